// The responder's second and later calls after a suit opening, hand by hand through the
// dispatcher: each case replays a real auction on a whole deal (the opener's calls given
// in it, so the cases do not depend on how the opener chooses them) and checks the call
// the responder chose and the procedures and rows that chose it
// (tests/data/bidding/responder_suit_second.txt and responder_suit_later.txt). Then what
// the responder notes in PartnerShown about the opener's hand from the opener's rebid
// and from its later calls.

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

struct ResponderCallCase : testing::BoardCase {
  std::string call;   // the call the responder chose
  std::string path;   // "ResponderSecondCall 2 > ResponderSecondCallAfterSuit G1 > ..."
  std::string notes;  // "-", or texts separated by ';' that the notes must contain
};

std::vector<ResponderCallCase> LoadCases(const std::string& table) {
  return testing::LoadBoardCases<ResponderCallCase>(
      table, {&ResponderCallCase::call, &ResponderCallCase::path, &ResponderCallCase::notes});
}

class ResponderSuitTable : public testing::CallCaseTest<ResponderCallCase> {};

TEST_P(ResponderSuitTable, CallAndRows) {
  const ResponderCallCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  ASSERT_EQ(next_.seat, engine_.Records().ResponderSeat) << "the responder is not the seat to call";
  // the second call's table holds second calls only, the later calls' table third and later
  const int callNumber = engine_.NextCallNumber(next_.seat);
  const bool secondTable = c.table == "responder_suit_second.txt";
  ASSERT_TRUE(secondTable ? callNumber == 2 : callNumber >= 3)
      << "the responder's call number is " << callNumber;
  ChooseAndCheck({.dispatchRow = 7,
                  .procedure = secondTable ? "ResponderSecondCall" : "ResponderLaterCall",
                  .call = c.call,
                  .path = c.path,
                  .notes = c.notes});
}

INSTANTIATE_TEST_SUITE_P(Second, ResponderSuitTable,
                         ::testing::ValuesIn(LoadCases("responder_suit_second.txt")),
                         testing::LineName<ResponderCallCase>);
INSTANTIATE_TEST_SUITE_P(Later, ResponderSuitTable,
                         ::testing::ValuesIn(LoadCases("responder_suit_later.txt")),
                         testing::LineName<ResponderCallCase>);

// PartnerShown of South after `procedure` chose the call now due in `calls` (North opens
// on board 1 with all the high cards; South is the responder).
PartnerShownTable ShownAfterResponderCall(const std::string& calls, const std::string& settings,
                                          const std::string& procedure, bool hint = false) {
  const std::string deal = "N:AKQJ.AKQ.AKQ.AKQ T987.T98.T98.T98 6543.J76.J76.J76 2.5432.5432.5432";
  GameState state;
  BiddingEngine engine;
  NextCall next;
  std::string error;
  EXPECT_TRUE(testing::ReplayToNextCall(state, engine, deal, 1, settings, calls, next, error)) << error;
  EXPECT_EQ(next.seat, South);
  if (next.seat != South) return {};
  engine.SetHintMode(hint ? 1 : 0);
  engine.ChooseCall(state, South);
  EXPECT_EQ(engine.LastTrace().Procedure, procedure);
  return engine.Records().PartnerShown;
}

// What the opener's rebid told the responder, after its second call.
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
  for (const RebidShownCase& sc : cases) {
    SCOPED_TRACE(std::string(sc.calls) + " with " + sc.settings);
    const PartnerShownTable shown = ShownAfterResponderCall(sc.calls, sc.settings, "ResponderSecondCall");
    for (std::size_t suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(shown[kShownMin][suit][South], sc.minLength[suit]) << "lower limit of suit " << suit;
      EXPECT_EQ(shown[kShownMax][suit][South], sc.maxLength[suit]) << "upper limit of suit " << suit;
    }
    EXPECT_EQ(shown[kShownMin][kShownHcp][South], sc.minHcp);
    EXPECT_EQ(shown[kShownMax][kShownHcp][South], sc.maxHcp);
  }
}

// What the opener's latest call told the responder, after its third call: the lower
// limits of the suit lengths and of the HCP.
struct LaterShownCase {
  const char* calls;
  std::array<int, 4> minLength;  // clubs, diamonds, hearts, spades
  int minHcp;
};

TEST(OpenerLaterCallReading, RecordsWhatTheLatestCallShowed) {
  const LaterShownCase cases[] = {
      // a suit named again: one card longer; five when three were known
      {"1H P 1S P 2C P 2D P 2H P", {4, 0, 6, 0}, 13},
      {"1C P 1H P 1S P 2D P 3C P", {5, 0, 0, 4}, 13},
      // the same suit twice running: one card longer
      {"1H P 1S P 2H P 2S P 3H P", {0, 0, 6, 0}, 13},
      // a suit of the responder's supported: four cards
      {"1D P 1H P 1S P 2C P 2H P", {0, 4, 4, 4}, 13},
      // a new notrump bid at the two level: every suit at least doubleton
      {"1H P 1S P 2C P 2D P 2NT P", {4, 2, 5, 2}, 13},
      // a new suit: four cards
      {"1H P 1S P 1NT P 2C P 2D P", {2, 4, 5, 2}, 13},
      // notrump again: nothing, neither a length nor the HCP
      {"1H P 1S P 1NT P 2C P 2NT P", {2, 2, 5, 2}, 13},
      // after the responder's own 4NT nothing is read from the answer
      {"1H P 1S P 2S P 4NT P 5D P", {0, 0, 5, 4}, 13},
  };
  for (const LaterShownCase& sc : cases) {
    SCOPED_TRACE(sc.calls);
    const PartnerShownTable shown = ShownAfterResponderCall(sc.calls, "-", "ResponderLaterCall");
    for (std::size_t suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(shown[kShownMin][suit][South], sc.minLength[suit]) << "lower limit of suit " << suit;
    }
    EXPECT_EQ(shown[kShownMin][kShownHcp][South], sc.minHcp);
  }
}

// While the Hint command asks for South's call, a suit bid twice running is not noted
// longer again (the table asks for the same call once more); a suit named earlier is.
TEST(OpenerLaterCallReading, HintLeavesTheRepeatedSuitAlone) {
  const PartnerShownTable twiceRunning =
      ShownAfterResponderCall("1H P 1S P 2H P 2S P 3H P", "-", "ResponderLaterCall", true);
  EXPECT_EQ(twiceRunning[kShownMin][Hearts][South], 5);
  const PartnerShownTable namedBefore =
      ShownAfterResponderCall("1H P 1S P 2C P 2D P 2H P", "-", "ResponderLaterCall", true);
  EXPECT_EQ(namedBefore[kShownMin][Hearts][South], 6);
}

}  // namespace
}  // namespace kelvara
