// Opening bids hand by hand through the dispatcher: each case puts a whole deal on a
// board, replays the passes before the opening, and checks the call OpeningCall chose
// and the rows that chose it (tests/data/bidding/opening_bids.txt).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "call_case_table.h"
#include "model/auction.h"

namespace kelvara {
namespace {

struct OpeningCase : testing::BoardCase {
  std::string call;
  std::string path;  // procedures and rows: "OpeningCall 5 > WeakOpeningCall 3"
};

std::vector<OpeningCase> LoadCases() {
  return testing::LoadBoardCases<OpeningCase>("opening_bids.txt", {&OpeningCase::call, &OpeningCase::path});
}

class OpeningBidTable : public testing::CallCaseTest<OpeningCase> {};

TEST_P(OpeningBidTable, CallAndRows) {
  const OpeningCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  ChooseAndCheck({.dispatchRow = 1, .call = c.call, .path = c.path});
  const CallTrace& t = engine_.LastTrace();
  EXPECT_FALSE(t.NotYetBuilt() && t.Replacement.empty()) << t.Text();
}

INSTANTIATE_TEST_SUITE_P(OpeningBids, OpeningBidTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<OpeningCase>);

// The opening stage never writes what partner has shown: nobody has bid yet.
TEST(OpeningBids, LeaveThePartnerRecordsAlone) {
  GameState state;
  std::string error;
  ASSERT_TRUE(testing::SetUpBoard(
      state, "N:AKQ2.KQ2.AQ2.K32 J85.A963.T74.Q96 T74.J85.K963.J85 963.T74.J85.AT74", 1, error))
      << error;
  BiddingEngine engine;
  BeginAuction(state, engine);
  ASSERT_EQ(AdvanceToNextCall(state).seat, North);
  EXPECT_EQ(engine.ChooseCall(state, North), BidCode(2, NoTrump));
  EXPECT_EQ(engine.Records().PartnerShown, PartnerShownTable{});
  EXPECT_EQ(engine.Records().Slam.SlamAskSeat, -1);
}

// A change of settings takes effect from the next call, also for the same deal.
TEST(OpeningBids, FollowTheSettingsInForce) {
  GameState state;
  std::string error;
  ASSERT_TRUE(testing::SetUpBoard(
      state, "N:32.KQ5432.Q32.32 AKQ.A76.AK4.A654 JT9.JT9.JT98.KQJ 87654.8.765.T987", 1, error))
      << error;
  BiddingEngine engine;
  BeginAuction(state, engine);
  ASSERT_EQ(AdvanceToNextCall(state).seat, North);
  EXPECT_EQ(engine.ChooseCall(state, North), Pass);
  BidSettingsBlock block{};
  SetBlockItem(block, bid_block::kWeak2, kSideNS, 1);
  engine.ApplyBidSettings(block);
  EXPECT_EQ(engine.ChooseCall(state, North), BidCode(2, Hearts));
}

}  // namespace
}  // namespace kelvara
