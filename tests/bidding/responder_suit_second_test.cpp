// The responder's second call after a suit opening, hand by hand through the
// dispatcher: each case replays a real auction on a whole deal (the opener's rebid given
// in the calls) and checks the call the responder chose and the procedures and rows
// that chose it (tests/data/bidding/responder_suit_second.txt). Then what the
// responder notes about the opener's hand from the rebid, in PartnerShown.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "call_case_table.h"
#include "model/auction.h"

namespace kelvara {
namespace {

struct SecondCallCase : testing::BoardCase {
  std::string call;   // the call ResponderSecondCall chose
  std::string path;   // "ResponderSecondCall 2 > ResponderSecondCallAfterSuit G1 > ..."
  std::string notes;  // "-", or texts separated by ';' that the notes must contain
};

std::vector<SecondCallCase> LoadCases() {
  return testing::LoadBoardCases<SecondCallCase>(
      "responder_suit_second.txt", {&SecondCallCase::call, &SecondCallCase::path, &SecondCallCase::notes});
}

class ResponderSuitSecondTable : public testing::CallCaseTest<SecondCallCase> {};

TEST_P(ResponderSuitSecondTable, CallAndRows) {
  const SecondCallCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  ASSERT_EQ(next_.seat, engine_.Records().ResponderSeat) << "the responder is not the seat to call";
  ChooseAndCheck({.dispatchRow = 7,
                  .procedure = "ResponderSecondCall",
                  .call = c.call,
                  .path = c.path,
                  .notes = c.notes});
}

INSTANTIATE_TEST_SUITE_P(Cases, ResponderSuitSecondTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<SecondCallCase>);

// What the opener's rebid told the responder: PartnerShown of the responder's seat
// after its second call. North opens on board 1 and South responds.
struct RebidShownCase {
  const char* calls;
  const char* settings;
  std::array<int, 4> minLength;  // clubs, diamonds, hearts, spades
  std::array<int, 4> maxLength;
  int minHcp;
  int maxHcp;
};

TEST(OpenerRebidReading, RecordsWhatTheRebidShowed) {
  const RebidShownCase cases[] = {
      // the opening suit repeated: five, six or seven cards, the range by the level
      {"1H P 1S P 2H P", "-", {0, 0, 5, 0}, {0, 0, 5, 0}, 13, 15},
      {"1H P 1S P 3H P", "-", {0, 0, 6, 0}, {0, 0, 6, 0}, 16, 18},
      {"1H P 1S P 4H P", "-", {0, 0, 7, 0}, {0, 0, 7, 0}, 19, 22},
      // the responder's suit raised: four cards
      {"1D P 1H P 2H P", "-", {0, 4, 4, 0}, {0, 0, 4, 0}, 13, 15},
      {"1D P 1H P 4H P", "-", {0, 4, 4, 0}, {0, 0, 4, 0}, 19, 22},
      // a new suit: four cards; a reverse shows 17..20; both minors four each
      {"1C P 1H P 2D P", "-", {4, 4, 0, 0}, {4, 4, 0, 0}, 17, 20},
      {"1D P 1S P 2H P", "-", {0, 4, 4, 0}, {0, 0, 4, 0}, 17, 20},
      {"1S P 2C P 2D P", "-", {0, 4, 0, 5}, {0, 4, 0, 0}, 13, 17},
      // notrump: every suit at least two; 2NT over 1NT shows 19..20
      {"1S P 1NT P 2NT P", "-", {2, 2, 2, 5}, {0, 0, 0, 0}, 19, 20},
      {"1H P 1S P 1NT P", "-", {2, 2, 5, 2}, {0, 0, 0, 0}, 13, 15},
      // a help-suit try over the single raise; a notrump try records no length
      {"1H P 2H P 3C P", "-", {3, 0, 5, 0}, {5, 0, 0, 0}, 16, 18},
      {"1H P 2H P 2NT P", "-", {0, 0, 5, 0}, {0, 0, 0, 0}, 16, 18},
      // a Pass of the responder reads as spades: after 1S nothing is recorded; after 1H
      // the repeat is read as usual
      {"1S P P 2C 2S P", "-", {0, 0, 0, 5}, {0, 0, 0, 0}, 13, 22},
      {"1H P P 2C 2H P", "-", {0, 0, 5, 0}, {0, 0, 5, 0}, 13, 15},
      // a guard: a strong two's 22 HCP stays above the raise's 16..18
      {"2H P 2S P 3S P", "-", {0, 0, 5, 4}, {0, 0, 0, 4}, 22, 27},
      // the answer to the 2NT ask over a weak two records nothing here, but an Ogust
      // answer sets the opener's range
      {"2S P 2NT P 3C P", "NS:Weak2", {0, 0, 0, 6}, {0, 0, 0, 0}, 6, 10},
      {"2S P 2NT P 3C P", "NS:Weak2 NS:Ogust", {0, 0, 0, 6}, {0, 0, 0, 0}, 6, 7},
      {"2S P 2NT P 3S P", "NS:Weak2 NS:Ogust", {0, 0, 0, 6}, {0, 0, 0, 0}, 8, 10},
      // Flannery's answer to 2NT: the minors it shows (3D: one club, three diamonds)
      {"2D P 2NT P 3D P", "NS:Weak2 NS:Flannery", {1, 3, 5, 4}, {0, 0, 0, 0}, 13, 16},
  };
  const std::string deal = "N:AKQJ.AKQ.AKQ.AKQ T987.T98.T98.T98 6543.J76.J76.J76 2.5432.5432.5432";
  for (const RebidShownCase& sc : cases) {
    SCOPED_TRACE(std::string(sc.calls) + " with " + sc.settings);
    GameState state;
    BiddingEngine engine;
    NextCall next;
    std::string error;
    ASSERT_TRUE(testing::ReplayToNextCall(state, engine, deal, 1, sc.settings, sc.calls, next, error))
        << error;
    ASSERT_EQ(next.seat, South);
    engine.ChooseCall(state, South);
    ASSERT_EQ(engine.LastTrace().Procedure, "ResponderSecondCall");
    const PartnerShownTable& shown = engine.Records().PartnerShown;
    for (std::size_t suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(shown[kShownMin][suit][South], sc.minLength[suit]) << "lower limit of suit " << suit;
      EXPECT_EQ(shown[kShownMax][suit][South], sc.maxLength[suit]) << "upper limit of suit " << suit;
    }
    EXPECT_EQ(shown[kShownMin][kShownHcp][South], sc.minHcp);
    EXPECT_EQ(shown[kShownMax][kShownHcp][South], sc.maxHcp);
  }
}

}  // namespace
}  // namespace kelvara
