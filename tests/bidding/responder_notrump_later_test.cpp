// The responder's second and later calls after a notrump opening, hand by hand through
// the dispatcher: each case replays a real auction on a whole deal and checks the call
// the responder chose, the procedures and rows that chose it, and the notes they left
// (tests/data/bidding/responder_notrump_later.txt). Then what the second call notes
// about the opener's hand in PartnerShown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "call_case_table.h"
#include "model/auction.h"

namespace kelvara {
namespace {

struct LaterCase : testing::BoardCase {
  std::string call;   // the call the responder chose
  std::string path;   // "ResponderSecondCall 1 > ResponderSecondCallAfterNotrump S1"
  std::string notes;  // "-", or texts separated by ';' that the notes must contain
};

std::vector<LaterCase> LoadCases() {
  return testing::LoadBoardCases<LaterCase>("responder_notrump_later.txt",
                                            {&LaterCase::call, &LaterCase::path, &LaterCase::notes});
}

class ResponderNotrumpLaterTable : public testing::CallCaseTest<LaterCase> {};

TEST_P(ResponderNotrumpLaterTable, CallAndRows) {
  const LaterCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  ASSERT_EQ(next_.seat, engine_.Records().ResponderSeat) << "the responder is not the seat to call";
  // the dispatcher's procedure is the first of the path
  const std::string procedure = c.path.substr(0, c.path.find(' '));
  ChooseAndCheck(
      {.dispatchRow = 7, .procedure = procedure, .call = c.call, .path = c.path, .notes = c.notes});
}

INSTANTIATE_TEST_SUITE_P(Cases, ResponderNotrumpLaterTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<LaterCase>);

// What the opener's second call told the responder, on top of the opening's two cards
// in every suit: PartnerShown of the responder's seat after its second call.
struct ShownCase {
  const char* calls;
  testing::ShownLimits want;
};

TEST(ResponderNotrumpLaterShown, OpenerSecondCallNoted) {
  const ShownCase cases[] = {
      // Stayman denied: nothing new
      {"1NT P 2C P 2D P", {{2, 2, 2, 2, 16}, 18}},
      // Stayman answered: four cards in the major
      {"1NT P 2C P 2H P", {{2, 2, 4, 2, 16}, 18}},
      {"1NT P 2C P 2S P", {{2, 2, 2, 4, 16}, 18}},
      // the minor jump raised: three cards; a new suit facing three-card support: five
      {"1NT P 3C P 4C P", {{3, 2, 2, 2, 16}, 18}},
      {"1NT P 3C P 3H P", {{2, 2, 5, 2, 16}, 18}},
      // the major jump: supported by a cue bid, four cards
      {"1NT P 3S P 4C P", {{2, 2, 2, 4, 16}, 18}},
      // Stayman over 2NT
      {"2NT P 3C P 3S P", {{2, 2, 2, 4, 22}, 24}},
  };
  // South holds three cards in every suit but spades
  const std::string deal = "N:AKQJ.AKQ.AKQ.AKQ T987.T98.T98.T98 6543.J76.J76.J76 2.5432.5432.5432";
  for (const ShownCase& sc : cases) {
    testing::ExpectShownAfterSouthCall(deal, "-", sc.calls, "ResponderSecondCall", sc.want);
  }
}

}  // namespace
}  // namespace kelvara
