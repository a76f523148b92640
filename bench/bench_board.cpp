// One whole computer board through the engines, with no table and no files: a seeded deal, the
// hands evaluated, a four-seat auction by the bidding engine, all 52 cards by the play engine,
// and the room's score.
#include <benchmark/benchmark.h>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "model/auction.h"
#include "model/dealing.h"
#include "model/evaluation.h"
#include "model/random_source.h"
#include "play/play_engine.h"
#include "play/play_state.h"
#include "scoring/scoring.h"

namespace {

using namespace kelvara;

// Plays one board; returns North-South's score (0 when passed out) and counts the cards played.
int PlayOneBoard(RandomSource& random, BiddingEngine& bidding, PlayEngine& play, int boardNo, long& cards) {
  GameState state;
  state.board.BoardVul = StandardBoardVul();
  state.board.BoardNo = static_cast<i16>(boardNo);
  state.board.Dealer = DealerOfBoard(boardNo);
  state.deal.DealWork = DealRandomHands(random);
  state.deal.Hands = state.deal.DealWork;
  EvaluateHands(state);

  // The auction: every seat by the engine, each call stored and filed as the table does.
  BeginAuction(state, bidding);
  NextCall next = AdvanceToNextCall(state);
  while (next.outcome == AuctionOutcome::Open) {
    const i16 call = bidding.ChooseCall(state, next.seat);
    StoreCall(state.auction, state.board.Dealer, call);
    bidding.RecordCall(state, call, next.seat);
    CountPass(state.auction, call);
    next = AdvanceToNextCall(state);
  }
  if (next.outcome != AuctionOutcome::Contract) return 0;
  DecideBoardContract(state);

  // The play: 52 cards chosen by the engine.
  StartPlayState(state.play);
  play.StartBoard();
  const int trump = TrumpStrain(state.contract.Contract);
  for (int n = 0; n < 52; ++n) {
    const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
    const Card card = play.ChooseCard(state, seat);
    if (PlayCardToTrick(state.play, state.deal.Hands, seat, card, trump) != CardPlayed::Refused) ++cards;
  }
  const int score = ContractScore(state.contract, state.play.TricksNS, state.play.TricksEW);
  return IsNorthSouth(state.contract.Declarer) ? score : -score;
}

void BM_WholeBoard(benchmark::State& state) {
  SeededRandom random(2024);
  BiddingEngine bidding;
  PlayEngine play;
  int boardNo = 0;
  long cards = 0;
  for (auto _ : state) {
    boardNo = boardNo % kBoardsPerMatch + 1;
    benchmark::DoNotOptimize(PlayOneBoard(random, bidding, play, boardNo, cards));
  }
  state.SetItemsProcessed(state.iterations());  // boards per second
  // Cards played per board: 52 unless boards were passed out.
  state.counters["cards_per_board"] = static_cast<double>(cards) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
