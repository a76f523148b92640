// Replaying calls through the engine as the table makes the user's calls.

#include "bidding/auction_replay.h"

#include <gtest/gtest.h>

#include <string>

#include "bidding_test_util.h"

namespace kelvara {
namespace {

using testing::BoardWithDealer;

// The first replay leaves calls and an opener behind, so the zeros and the -1 below show a real
// reset.
TEST(AuctionReplay, BeginAuctionClearsTheAuctionAndTakesTheDealerFromTheBoard) {
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(testing::PassingProcedures());
  ASSERT_TRUE(ReplayCallText(state, engine, "1S P 2S").Ok());
  // Only the number changes here; Dealer still says North until BeginAuction derives it again: (7
  // - 1) % 4 = 2, which is South.
  state.board.BoardNo = 7;
  BeginAuction(state, engine);
  EXPECT_EQ(state.board.Dealer, South);
  EXPECT_EQ(state.auction.CallCount, 0);
  EXPECT_EQ(state.auction.PassRun, 0);
  EXPECT_EQ(state.auction.Auction, AuctionTable{});
  EXPECT_EQ(engine.Records().OpenerSeat, -1);
}

// With West dealing, the calls fall to West, North, East, South and West again. Rows of the table
// count rounds from the dealer, so call 5 lands in row (5 - 1) / 4 = 1.
TEST(AuctionReplay, StoresFilesAndCountsPassesLikeTheTable) {
  GameState state = BoardWithDealer(West);
  BiddingEngine engine(testing::PassingProcedures());
  BeginAuction(state, engine);
  ASSERT_TRUE(ReplayCallText(state, engine, "P 1S X P P").Ok());
  EXPECT_EQ(state.auction.CallCount, 5);
  EXPECT_EQ(state.auction.PassRun, 2);
  EXPECT_EQ(state.auction.Auction[0][West], Pass);
  // A bid is coded as level times ten plus strain, from clubs 0 to no trump 4, so 1S is 13.
  EXPECT_EQ(state.auction.Auction[0][North], 13);
  EXPECT_EQ(state.auction.Auction[0][East], Double);
  EXPECT_EQ(state.auction.Auction[1][West], Pass);  // call 5, second row
  EXPECT_EQ(engine.Records().OpenerSeat, North);
  EXPECT_EQ(engine.Records().DoublerSeat, East);
  // The engine was asked for the last call's seat before the call was made.
  EXPECT_EQ(engine.LastTrace().CallNumber, 5);
  EXPECT_EQ(engine.LastTrace().Seat, West);
  // West is the partner of East, who doubled, so the dispatcher chooses this row. The trace names
  // the row even though the procedure behind it just passes.
  EXPECT_EQ(engine.LastTrace().Procedure, "DoublerAdvancerFirstCall");
  // Another call that is not a Pass clears the run.
  ASSERT_TRUE(ReplayCall(state, engine, 23).Ok());
  EXPECT_EQ(state.auction.PassRun, 0);
}

// The index counts from 0 and is -1 on success. For a refused call it equals callsMade; a parse
// error gives the position of the bad word while callsMade stays 0.
struct FailureCase {
  const char* calls;
  ReplayError error;
  int index;
  int callsMade;  // CallCount after the failure: the calls before it stand
};

TEST(AuctionReplay, StopsAtTheFirstCallThatCannotBeMade) {
  // After a bid, three passes end the auction, so in "1S P P P P" the pass at index 4 is one too
  // many. Without a bid it takes four passes, which is why "P P P P 1C" fails at the same index.
  const FailureCase cases[] = {
      {"1S 1H", ReplayError::IllegalCall, 1, 1},
      {"1S P X", ReplayError::IllegalCall, 2, 2},  // double of the own side
      {"XX", ReplayError::IllegalCall, 0, 0},
      {"1S P P P P", ReplayError::AuctionOver, 4, 4},
      {"P P P P 1C", ReplayError::AuctionOver, 4, 4},
      {"1S P P P", ReplayError::None, -1, 4},
      {"1S ZZ P", ReplayError::UnknownCall, 1, 0},  // nothing is replayed from a list that does not parse
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.calls);
    GameState state = BoardWithDealer(North);
    BiddingEngine engine(testing::PassingProcedures());
    BeginAuction(state, engine);
    const ReplayResult r = ReplayCallText(state, engine, c.calls);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.index, c.index);
    EXPECT_EQ(r.Ok(), c.error == ReplayError::None);
    // A message is present exactly when the replay failed.
    EXPECT_EQ(r.message.empty(), r.Ok());
    EXPECT_EQ(state.auction.CallCount, c.callsMade);
    // Nothing of the refused call is stored.
    for (int n = c.callsMade + 1; n <= 32; ++n) EXPECT_EQ(CallNumber(state.auction, North, n), 0) << n;
  }
}

TEST(AuctionReplay, AnIllegalCallIsReportedWithItsSeat) {
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(testing::PassingProcedures());
  BeginAuction(state, engine);
  const ReplayResult r = ReplayCallText(state, engine, "1S 1H");
  EXPECT_EQ(r.call, 12);
  // The message counts calls from 1, unlike the index, so the call at index 1 is "call 2".
  EXPECT_EQ(r.message, "call 2 (1H by East is not allowed here)");
}

// Uses 32 rising bids, so each one is legal and no run of passes can end the auction before the
// limit does.
TEST(AuctionReplay, ThirtyTwoCallsEndTheAuction) {
  std::string calls;
  for (int code = 10, made = 0; made < 32; ++code) {
    // Strain digits stop at 4, so 14 is followed by 20. Six full levels give 30 bids, and 7C and
    // 7D (70 and 71) complete the 32.
    if (code % 10 > 4) continue;
    calls += CallText(code) + " ";
    ++made;
  }
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(testing::PassingProcedures());
  BeginAuction(state, engine);
  ASSERT_TRUE(ReplayCallText(state, engine, calls).Ok());
  EXPECT_EQ(state.auction.CallCount, 32);
  // A 33rd call is refused and nothing moves.
  const ReplayResult r = ReplayCall(state, engine, Pass);
  EXPECT_EQ(r.error, ReplayError::CallLimit);
  EXPECT_EQ(state.auction.CallCount, 32);
  const NextCall next = AdvanceToNextCall(state);
  EXPECT_TRUE(next.callLimit);
  // The outcome reads PassedOut although bids stand; callLimit is what marks this ending.
  EXPECT_EQ(next.outcome, AuctionOutcome::PassedOut);
}

TEST(AuctionReplay, AdvanceToNextCallTellsTheSeatOrTheEnd) {
  GameState state = BoardWithDealer(East);
  BiddingEngine engine(testing::PassingProcedures());
  BeginAuction(state, engine);
  ASSERT_TRUE(ReplayCallText(state, engine, "1H P 1S").Ok());
  NextCall next = AdvanceToNextCall(state);
  EXPECT_EQ(next.outcome, AuctionOutcome::Open);
  EXPECT_EQ(next.seat, North);
  // Three calls were replayed, so the advance has already counted the call North is about to make.
  EXPECT_EQ(state.auction.CallCount, 4);

  BeginAuction(state, engine);
  ASSERT_TRUE(ReplayCallText(state, engine, "1H P 1S P 2S P P P").Ok());
  next = AdvanceToNextCall(state);
  EXPECT_EQ(next.outcome, AuctionOutcome::Contract);
  EXPECT_FALSE(next.callLimit);
  ContractState contract;
  DecideContract(state.auction, state.board.Dealer, contract);
  EXPECT_EQ(contract.Contract, 23);
  // East made the final 2S bid, but West was the first of that side to name spades and so
  // declares.
  EXPECT_EQ(contract.Declarer, West);

  BeginAuction(state, engine);
  ASSERT_TRUE(ReplayCallText(state, engine, "P P P P").Ok());
  EXPECT_EQ(AdvanceToNextCall(state).outcome, AuctionOutcome::PassedOut);
}

TEST(AuctionReplay, ParseCallListReadsEveryForm) {
  ReplayResult failure;
  const auto calls = ParseCallList("p Pass X dbl XX Rdb 1N 1nt 7NT 2c", failure);
  ASSERT_TRUE(calls.has_value());
  EXPECT_EQ(*calls, (std::vector<i16>{Pass, Pass, Double, Double, Redouble, Redouble, 14, 14, 74, 20}));
  // Empty text is a valid list with no calls, not a failure.
  EXPECT_TRUE(ParseCallList("", failure).value().empty());
  EXPECT_FALSE(ParseCallList("1S 8C", failure).has_value());
  EXPECT_EQ(failure.error, ReplayError::UnknownCall);
  EXPECT_EQ(failure.index, 1);
  EXPECT_EQ(failure.message, "unknown call '8C'");
}

}  // namespace
}  // namespace kelvara
