// Whether a call may be made at a point of the auction, and the auction queries the
// procedures use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding_test_util.h"

namespace kelvara {
namespace {

using testing::BoardWithDealer;
using testing::Replay;

struct LegalCase {
  const char* calls;  // the calls before the one judged (dealer North)
  const char* call;
  bool illegal;
};

TEST(IsIllegalCall, JudgesEachCallByTheCallsBeforeIt) {
  const std::vector<LegalCase> cases = {
      // The first call: anything but a double or redouble.
      {"", "P", false},
      {"", "X", true},
      {"", "XX", true},
      {"", "1C", false},
      {"", "7NT", false},
      // Bids must outbid the last bid, however far back it was.
      {"1S", "1H", true},
      {"1S", "1S", true},
      {"1S", "1NT", false},
      {"1S P P", "1NT", false},
      {"1S P P", "1S", true},
      {"1S 2H 2S", "2H", true},
      {"1S 2H 2S", "3H", false},
      {"1S X XX", "1H", true},
      // Double: the right-hand opponent's bid, or the left-hand opponent's bid and two passes.
      {"1S", "X", false},
      {"1S P", "X", true},  // partner's bid: a double of the own side
      {"1S P P", "X", false},
      {"1S X", "X", true},
      {"1S X P", "X", true},        // left-hand opponent's bid, partner doubled it
      {"1S P P X P P", "X", true},  // the last bid is doubled already
      {"P P P", "X", true},         // nothing to double after three passes
      // Redouble: the right-hand opponent's double, or the left-hand opponent's double and two passes.
      {"1S", "XX", true},  // redouble without a double
      {"1S X", "XX", false},
      {"1S X P", "XX", true},
      {"1S X P P", "XX", false},
      {"1S P P X P P", "XX", false},
      {"1S X XX", "XX", true},
      {"1S X P P XX P P", "XX", true},
      // Pass is always allowed.
      {"1S X XX", "P", false},
      {"P P P", "P", false},
  };
  for (const LegalCase& c : cases) {
    SCOPED_TRACE(std::string(c.calls) + " | " + c.call);
    GameState state = BoardWithDealer(North);
    BiddingEngine engine(testing::PassingProcedures());
    Replay(state, engine, c.calls);
    ++state.auction.CallCount;
    const i16 call = ParseCallText(c.call);
    ASSERT_NE(call, 0);
    EXPECT_EQ(engine.IsIllegalCall(state, call, SeatOfCall(North, state.auction.CallCount)), c.illegal);
    EXPECT_EQ(IsIllegalCall(state.auction, North, call), c.illegal);
  }
}

TEST(IsIllegalCall, CodesThatAreNoCallAreRefusedButHighBidsAreLeftToTheBidCheck) {
  GameState state = BoardWithDealer(East);
  BiddingEngine engine(testing::PassingProcedures());
  Replay(state, engine, "1S");
  ++state.auction.CallCount;
  for (i16 code : {i16{0}, i16{1}, i16{2}, i16{6}, i16{9}, i16{-1}}) {
    EXPECT_TRUE(IsIllegalCall(state.auction, East, code)) << code;
  }
  // A bid above 7NT passes this check; the limits of a procedure's bid turn it into Pass.
  EXPECT_FALSE(IsIllegalCall(state.auction, East, 80));
}

TEST(CallAgo, CountsBackFromTheCallBeingDecided) {
  GameState state = BoardWithDealer(East);
  BiddingEngine engine(testing::PassingProcedures());
  Replay(state, engine, "1C P 1H P 1S P");
  ++state.auction.CallCount;  // call 7 is due
  BiddingRecords records;
  const BidSettingsTable settings{};
  CallTrace trace;
  const BidContext ctx(state, records, settings, trace, 0);
  EXPECT_EQ(ctx.CallAgo(1), Pass);  // right-hand opponent
  EXPECT_EQ(ctx.CallAgo(2), 13);    // partner's 1S
  EXPECT_EQ(ctx.CallAgo(3), Pass);  // left-hand opponent
  EXPECT_EQ(ctx.CallAgo(4), 12);    // own 1H
  EXPECT_EQ(ctx.CallAgo(6), 10);    // call 1
  EXPECT_EQ(ctx.CallAgo(7), 0);     // k = CallCount: before the auction
  EXPECT_EQ(ctx.CallAgo(40), 0);
}

}  // namespace
}  // namespace kelvara
