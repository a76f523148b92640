// The first action of an opponent of the opener, hand by hand through the dispatcher:
// each case replays a real auction on a whole deal and checks the call and the row of
// OpponentEntryCall that decided it (tests/data/bidding/overcalls.txt).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "bidding/shared_routines.h"
#include "bidding_test_util.h"
#include "call_case_table.h"
#include "model/auction.h"

namespace kelvara {
namespace {

struct EntryCase : testing::BoardCase {
  std::string seat;  // N, E, S or W: the seat the case is written for
  std::string call;
  std::string path;  // "OpponentEntryCall E4"; "-" when the dispatcher passes without asking
  std::string note;  // words the note of OpponentEntryCall must contain; "-" for none
};

std::vector<EntryCase> LoadCases() {
  return testing::LoadBoardCases<EntryCase>(
      "overcalls.txt", {&EntryCase::seat, &EntryCase::call, &EntryCase::path, &EntryCase::note});
}

class OpponentEntryTable : public testing::CallCaseTest<EntryCase> {};

TEST_P(OpponentEntryTable, CallAndRow) {
  const EntryCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  ASSERT_EQ(std::string(1, "NESW"[next_.seat]), c.seat) << "the case is written for another seat";

  // From the eighth call on the dispatcher passes for the seat and asks nobody.
  const bool asksNobody = c.path == "-";
  const i16 call = ChooseAndCheck({.dispatchRow = 8,
                                   .procedure = asksNobody ? "" : "OpponentEntryCall",
                                   .call = c.call,
                                   .path = asksNobody ? "" : c.path,
                                   .notes = c.note,
                                   .notesOfFirstStep = true});
  if (asksNobody) {
    EXPECT_EQ(call, Pass) << engine_.LastTrace().Text();
  }
}

INSTANTIATE_TEST_SUITE_P(Overcalls, OpponentEntryTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<EntryCase>);

struct OtherSuitCase {
  const char* hand;  // spades.hearts.diamonds.clubs
  int excluded;
  int expected;
};

// The longest suit other than a given one, as the competitive calls use it.
TEST(LongestOtherSuit, LeavesOutTheGivenSuitAndBreaksTiesUpward) {
  const std::vector<OtherSuitCase> cases = {
      {"AK854.QJ743.52.3", Spades, Hearts},    // 5-5: the other five-card suit
      {"AK854.QJ743.52.3", Hearts, Spades},    //
      {"AK854.QJ743.52.3", Clubs, Spades},     // tie of the majors: the higher
      {"AK854.QJ743.52.3", NoTrump, Spades},   // no trump excludes nothing
      {"AK854.QJ743.52.3", -1, Spades},        // nor does a value below the suits
      {"AQ54.KJ54.KJ54.3", Spades, Hearts},    // 4-4-4-1: the next of the equal suits
      {"AQ54.KJ54.KJ54.3", Diamonds, Spades},  //
      {"3.KJ54.KJ5.AQ9854", Clubs, Hearts},    // six clubs left out: the four hearts
      {"3.KJ54.KJ5.AQ9854", Hearts, Clubs},    // the six clubs themselves
      {"J3.KJ5.KJ54.AQ98", Spades, Diamonds},  // four clubs and four diamonds: the diamonds
      {"J3.KJ5.KJ54.AQ98", Diamonds, Clubs},   // without the diamonds, the clubs
  };
  for (const OtherSuitCase& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " without " + std::to_string(c.excluded));
    GameState state = testing::BoardWithDealer(North);
    testing::GiveHand(state, East, c.hand);
    BiddingRecords records;
    const BidSettingsTable settings{};
    CallTrace trace;
    const BidContext ctx(state, records, settings, trace, 0);
    EXPECT_EQ(LongestOtherSuit(ctx, East, c.excluded), c.expected);
  }
}

}  // namespace
}  // namespace kelvara
