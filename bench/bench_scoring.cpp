// Speed of the duplicate scoring: every contract, doubled state, vulnerability and trick count.
#include <benchmark/benchmark.h>

#include <vector>

#include "scoring/scoring.h"

namespace kelvara {
namespace {

struct ScoreInput {
  i16 contract;
  int doubledState;
  bool vulnerable;
  int made;
};

// Builds 7 levels x 5 strains x 3 doubled states x 2 vulnerabilities x 14 trick counts = 2940
// inputs, so contracts that go down are scored as well as those that make.
std::vector<ScoreInput> AllScoreInputs() {
  std::vector<ScoreInput> inputs;
  for (int level = 1; level <= 7; ++level) {
    for (int strain = 0; strain <= 4; ++strain) {
      for (int doubledState = 0; doubledState <= 2; ++doubledState) {
        for (const bool vulnerable : {false, true}) {
          for (int made = 0; made <= 13; ++made)
            inputs.push_back({BidCode(level, strain), doubledState, vulnerable, made});
        }
      }
    }
  }
  return inputs;
}

void BM_ContractScore(benchmark::State& state) {
  const std::vector<ScoreInput> inputs = AllScoreInputs();
  // The inputs are built before the loop, so only the scoring is timed; the sum gives every result
  // a use, which keeps the calls from being optimized away.
  for (auto _ : state) {
    int sum = 0;
    for (const ScoreInput& in : inputs)
      sum += ContractScore(in.contract, in.doubledState, in.vulnerable, in.made);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}
BENCHMARK(BM_ContractScore);

void BM_BoardImps(benchmark::State& state) {
  std::vector<ScoreRow> rows;
  // 401 rows, with the open room running from -2000 to 2000 in steps of 10 against a fixed close
  // room.
  for (int open = -2000; open <= 2000; open += 10) {
    ScoreRow row{};
    // A score goes unsigned into the column of the side that earned it: open = -50 stores 0 for NS
    // and 50 for EW.
    row[ScoreOpenBase + RoomScoreNS] = static_cast<i16>(open > 0 ? open : 0);
    row[ScoreOpenBase + RoomScoreEW] = static_cast<i16>(open < 0 ? -open : 0);
    row[ScoreCloseBase + RoomScoreEW] = 620;
    rows.push_back(row);
  }
  for (auto _ : state) {
    int sum = 0;
    for (const ScoreRow& row : rows) sum += BoardImps(row);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_BoardImps);

}  // namespace
}  // namespace kelvara
