// The first call of the opener's partner after a notrump opening or a preempt, hand by
// hand through the dispatcher: each case replays a real auction on a whole deal and
// checks the call the responder chose, the procedures and rows that chose it, and the
// notes of the rules that changed it (tests/data/bidding/responses_notrump.txt). Then
// what these responses note about the opener's hand in PartnerShown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "call_case_table.h"
#include "model/auction.h"

namespace kelvara {
namespace {

struct ResponseCase : testing::BoardCase {
  std::string call;   // the call ResponderFirstCall chose
  std::string path;   // "ResponderFirstCall 6 > RespondToNotrumpOpening N1"
  std::string notes;  // "-", or texts separated by ';' that the notes must contain
};

std::vector<ResponseCase> LoadCases() {
  return testing::LoadBoardCases<ResponseCase>(
      "responses_notrump.txt", {&ResponseCase::call, &ResponseCase::path, &ResponseCase::notes});
}

class ResponsesNotrumpTable : public testing::CallCaseTest<ResponseCase> {};

TEST_P(ResponsesNotrumpTable, CallAndRows) {
  const ResponseCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  ASSERT_EQ(next_.seat, engine_.Records().ResponderSeat) << "the responder is not the seat to call";
  ChooseAndCheck({.dispatchRow = 7,
                  .procedure = "ResponderFirstCall",
                  .call = c.call,
                  .path = c.path,
                  .notes = c.notes});
}

INSTANTIATE_TEST_SUITE_P(Cases, ResponsesNotrumpTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<ResponseCase>);

// What the opening told the responder: PartnerShown of the responder's seat after its
// first call. The ranges are the responder's own side's.
struct ShownCase {
  const char* opening;
  const char* settings;
  testing::ShownLimits want;
};

TEST(ResponsesNotrumpShown, OpeningNotedForTheResponder) {
  const ShownCase cases[] = {
      {"1NT", "-", {{2, 2, 2, 2, 16}, 18}},
      {"1NT", "NS:1NT1517", {{2, 2, 2, 2, 15}, 17}},
      {"1NT", "EW:1NT1517", {{2, 2, 2, 2, 16}, 18}},
      {"2NT", "-", {{2, 2, 2, 2, 22}, 24}},
      {"2NT", "NS:2NT2122", {{2, 2, 2, 2, 21}, 22}},
      {"3NT", "-", {{2, 2, 2, 2, 25}, 27}},
      // a Gambling 3NT shows a long minor, which these records cannot hold
      {"3NT", "NS:Gambling3NT", {{0, 0, 0, 0, 0}, 0}},
      {"3NT", "EW:Gambling3NT", {{2, 2, 2, 2, 25}, 27}},
      {"3H", "-", {{0, 0, 7, 0, 4}, 10}},
      {"4S", "-", {{0, 0, 0, 7, 4}, 10}},
      {"5C", "-", {{7, 0, 0, 0, 4}, 10}},
  };
  // North opens on board 1, East passes, South responds with an average hand
  const std::string deal = "N:AKQJ.AKQ.AKQ.AKQ T987.T98.T98.T98 6543.J76.J76.J76 2.5432.5432.5432";
  for (const ShownCase& sc : cases) {
    testing::ExpectShownAfterSouthCall(deal, sc.settings, std::string(sc.opening) + " P",
                                       "ResponderFirstCall", sc.want);
  }
}

}  // namespace
}  // namespace kelvara
