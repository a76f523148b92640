// The first call of the opener's partner after a suit opening, hand by hand through the
// dispatcher: each case replays a real auction on a whole deal and checks the call the
// responder chose, the procedures and rows that chose it, and the notes of the
// competitive rules that changed it (tests/data/bidding/responses_suit.txt). Then what
// the responses note about the opener's hand in PartnerShown.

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
  std::string call;   // the call ResponderFirstCall chose; "*": not checked
  std::string path;   // "ResponderFirstCall 2 > RespondToMinorOpening M3"; "Name *": any row of Name
  std::string notes;  // "-", or texts separated by ';' that the notes must contain
};

std::vector<ResponseCase> LoadCases() {
  return testing::LoadBoardCases<ResponseCase>(
      "responses_suit.txt", {&ResponseCase::call, &ResponseCase::path, &ResponseCase::notes});
}

class ResponsesSuitTable : public testing::CallCaseTest<ResponseCase> {};

TEST_P(ResponsesSuitTable, CallAndRows) {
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

INSTANTIATE_TEST_SUITE_P(Cases, ResponsesSuitTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<ResponseCase>);

// What the opening told the responder, noted for its later calls: PartnerShown of the
// responder's seat after its first call.
struct ShownCase {
  const char* opening;
  const char* settings;
  testing::ShownLimits want;
};

TEST(ResponsesSuitShown, OpeningNotedForTheResponder) {
  const ShownCase cases[] = {
      {"1C", "-", {{3, 0, 0, 0, 13}, 22}},
      {"1D", "-", {{0, 4, 0, 0, 13}, 22}},
      {"1H", "-", {{0, 0, 5, 0, 13}, 22}},
      {"1S", "NS:NegativeDouble", {{0, 0, 0, 5, 13}, 22}},
      {"2C", "-", {{5, 0, 0, 0, 23}, 27}},
      {"2D", "-", {{0, 5, 0, 0, 23}, 27}},
      {"2C", "NS:Weak2", {{0, 0, 0, 0, 23}, 27}},
      {"2D", "NS:Weak2 NS:Flannery", {{0, 0, 5, 4, 13}, 16}},
      {"2D", "NS:Weak2", {{0, 6, 0, 0, 6}, 10}},
      {"2H", "-", {{0, 0, 5, 0, 22}, 27}},
      {"2S", "NS:Weak2", {{0, 0, 0, 6, 6}, 10}},
      // a Precision Club responder notes nothing
      {"1H", "NS:Precision", {{0, 0, 0, 0, 0}, 0}},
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
