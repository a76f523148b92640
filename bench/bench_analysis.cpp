// The cost of the double-dummy adapter against a direct call of the DDS library on the same
// deals: the adapter adds the deal check, the conversion of the deal, the lock and the copy
// of the results, and may add at most 5 % to the solve. Run with
//   --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// on a quiet machine and compare the medians.
#include <benchmark/benchmark.h>
#include <dds/dll.h>  // the direct call being compared; the game reaches DDS only through the adapter

#include <cstdio>
#include <vector>

#include "analysis/double_dummy_solver.h"
#include "model/dealing.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

constexpr int kDeals = 4;

// Seeded random deals, the same in every run, with their boards 1..kDeals.
std::vector<HandTable> Deals() {
  SeededRandom random(2026);
  std::vector<HandTable> deals;
  for (int i = 0; i < kDeals; ++i) deals.push_back(DealRandomHands(random));
  return deals;
}

void BM_AdapterSolveDeal(benchmark::State& state) {
  const std::vector<HandTable> deals = Deals();
  for (auto _ : state) {
    for (int i = 0; i < kDeals; ++i) {
      const DoubleDummySolve solve = SolveDeal(deals[static_cast<std::size_t>(i)], i + 1);
      if (!solve.Ok()) state.SkipWithError(solve.error.c_str());
      benchmark::DoNotOptimize(solve);
    }
  }
}
BENCHMARK(BM_AdapterSolveDeal)->Unit(benchmark::kMillisecond);

// The same work straight at the library: the table from the PBN text prepared beforehand,
// then the dealer par for the board's dealer and vulnerability in the library's codes.
void BM_DirectDds(benchmark::State& state) {
  const std::vector<HandTable> deals = Deals();
  std::vector<ddTableDealPBN> pbn(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i)
    std::snprintf(pbn[i].cards, sizeof pbn[i].cards, "%s", DealToPbn(deals[i]).c_str());
  constexpr int kLibraryVul[] = {0, 2, 3, 1};  // the game's none, N-S, E-W, both
  const auto boardVul = StandardBoardVul();
  SetMaxThreads(0);
  for (auto _ : state) {
    for (int i = 0; i < kDeals; ++i) {
      ddTableResults table{};
      parResultsDealer par{};
      const int board = i + 1;
      if (CalcDDtablePBN(pbn[static_cast<std::size_t>(i)], &table) != RETURN_NO_FAULT ||
          DealerPar(&table, &par, DealerOfBoard(board),
                    kLibraryVul[boardVul[static_cast<std::size_t>(board)]]) != RETURN_NO_FAULT) {
        state.SkipWithError("DDS failed");
      }
      benchmark::DoNotOptimize(table);
      benchmark::DoNotOptimize(par);
    }
  }
}
BENCHMARK(BM_DirectDds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvara
