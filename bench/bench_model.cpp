// Dealing and evaluating boards: the work done at the start of every board.
#include <benchmark/benchmark.h>

#include "model/dealing.h"
#include "model/evaluation.h"
#include "model/hand_text.h"

namespace {

using namespace kelvara;

void BM_ShuffleAndDistribute(benchmark::State& state) {
  SeededRandom random(1);
  for (auto _ : state) {
    HandTable deal = DealRandomHands(random);
    benchmark::DoNotOptimize(deal);
  }
}
BENCHMARK(BM_ShuffleAndDistribute);

void BM_EvaluateHands(benchmark::State& state) {
  SeededRandom random(2);
  const HandTable deal = DealRandomHands(random);
  for (auto _ : state) {
    auto evals = EvaluateHands(deal);
    benchmark::DoNotOptimize(evals);
  }
}
BENCHMARK(BM_EvaluateHands);

// One board as the game starts it: the deal with its texts, the hand check, the evaluation.
void BM_DealAndEvaluateBoard(benchmark::State& state) {
  SeededRandom random(3);
  for (auto _ : state) {
    GameState g;
    g.deal.DealWork = DealRandomHands(random);
    g.HandText = HandToText(g.deal.DealWork);
    g.deal.Hands = g.deal.DealWork;
    benchmark::DoNotOptimize(IsValidDeal(TextToHand(g.HandText)));
    EvaluateHands(g);
    benchmark::DoNotOptimize(g.Eval);
  }
}
BENCHMARK(BM_DealAndEvaluateBoard);

}  // namespace
