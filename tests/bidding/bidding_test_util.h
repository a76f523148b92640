#pragma once
// Helpers for the bidding tests: a board with a given hand, and auctions replayed
// through the engine as the table makes them.

#include <gtest/gtest.h>

#include <string>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "model/evaluation.h"
#include "model/state.h"

namespace kelvara::testing {

/// A procedure that always passes, for watching the frame apart from the real procedures.
inline i16 AlwaysPass(BidContext&, int) {
  return Pass;
}

/// A procedure table in which every procedure passes. The dispatcher still names in the
/// trace the procedure each row chose.
inline ProcedureTable PassingProcedures() {
  ProcedureTable t{};
  for (BidProcedure* p :
       {&t.OpeningCall, &t.BalancerPartnerFirstCall, &t.OpenerSecondCall, &t.OpenerLaterCall,
        &t.ResponderFirstCall, &t.ResponderSecondCall, &t.ResponderLaterCall, &t.OpponentEntryCall,
        &t.OvercallerSecondCall, &t.AdvancerFirstCall, &t.AdvancerSecondCall, &t.DoublerSecondCall,
        &t.DoublerAdvancerFirstCall, &t.DoublerAdvancerSecondCall, &t.PassOutSeatCall,
        &t.PenaltyDoubleCall}) {
    *p = &AlwaysPass;
  }
  return t;
}

/// A board numbered so that `dealer` deals (boards 1..4), with the standard vulnerability.
inline GameState BoardWithDealer(int dealer) {
  GameState state;
  state.board.BoardVul = StandardBoardVul();
  state.board.BoardNo = static_cast<i16>(dealer + 1);
  state.board.Dealer = static_cast<i16>(dealer);
  return state;
}

/// Puts `hand` ("spades.hearts.diamonds.clubs", T for ten, e.g. "AK32.QJ54.K876.2") into
/// `seat` and deals the remaining cards to the other seats in turn, then evaluates the hands.
inline void GiveHand(GameState& state, int seat, const std::string& hand) {
  HandTable deal{};
  const std::string ranks = "23456789TJQKA";
  int suit = Spades;
  for (char c : hand) {
    if (c == '.') {
      --suit;
      continue;
    }
    const auto pos = ranks.find(c);
    if (pos == std::string::npos || suit < Clubs) {
      ADD_FAILURE() << "bad hand text " << hand;
      return;
    }
    deal[pos + 2][static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)] = 1;
  }
  int next = (seat + 1) % 4;
  for (int s = 0; s < kSuitCount; ++s) {
    for (int rank = 2; rank <= kAce; ++rank) {
      auto& cell = deal[static_cast<std::size_t>(rank)][static_cast<std::size_t>(s)];
      bool held = false;
      for (i16 v : cell) held = held || v == 1;
      if (held) continue;
      cell[static_cast<std::size_t>(next)] = 1;
      next = (next + 1) % 4;
      if (next == seat) next = (next + 1) % 4;
    }
  }
  state.deal.DealWork = deal;
  state.deal.Hands = deal;
  EvaluateHands(state);
}

/// Replays `calls` from the start of the auction; fails the test when a call is refused.
inline void Replay(GameState& state, BiddingEngine& engine, const std::string& calls) {
  BeginAuction(state, engine);
  const ReplayResult r = ReplayCallText(state, engine, calls);
  ASSERT_TRUE(r.Ok()) << calls << ": " << r.message;
}

/// Replays `calls`, advances to the call now due and returns the engine's call for its seat.
inline i16 CallAfter(GameState& state, BiddingEngine& engine, const std::string& calls) {
  Replay(state, engine, calls);
  const NextCall next = AdvanceToNextCall(state);
  EXPECT_EQ(next.outcome, AuctionOutcome::Open) << calls;
  if (next.outcome != AuctionOutcome::Open) return -1;
  return engine.ChooseCall(state, next.seat);
}

}  // namespace kelvara::testing
