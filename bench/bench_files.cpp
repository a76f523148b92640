// The file work of the game: one board's files (the deal's "Current.Hnd" in both rooms and the
// saved match after the Close Room), each data file on its own, and the results log of a match.
// The files go to a fresh directory under the system's temporary directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/match_file.h"
#include "files/results_log.h"
#include "files/settings_file.h"
#include "model/dealing.h"
#include "model/hand_file.h"
#include "model/hand_text.h"
#include "model/random_source.h"

namespace {

using namespace kelvara;

const DateTime kWhen{2026, 12, 16, 10, 30, 0};

// A directory of its own for one benchmark, removed at the end.
class BenchDir {
 public:
  explicit BenchDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("kelvara_bench_" + name + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A saved match with every board filled: the largest record the game writes.
MatchRecord FullMatch() {
  SeededRandom random(7);
  MatchRecord match;
  match.SavedBoardNo = 15;
  for (int board = 1; board <= kBoardsPerMatch; ++board) {
    StoreHandTextInRow(match.SavedHandTexts, board, HandToText(DealRandomHands(random)));
  }
  for (auto& slot : match.SavedHandTexts) {
    for (auto& text : slot) text = SavedHandText(text);
  }
  return match;
}

// What the table writes for one board: "Current.Hnd" when each room is dealt, and the saved
// match at the end of the Close Room.
void BM_OneBoardFiles(benchmark::State& state) {
  const BenchDir dir("board");
  const MatchRecord match = FullMatch();
  for (auto _ : state) {
    WriteCurrentHand(dir.str(), 5, match.SavedHandTexts, kWhen);
    WriteCurrentHand(dir.str(), 5, match.SavedHandTexts, kWhen);
    const DataFileResult saved = WriteMatch(dir.str(), match);
    if (!saved.ok()) state.SkipWithError(saved.detail.c_str());
  }
}
BENCHMARK(BM_OneBoardFiles)->Unit(benchmark::kMicrosecond);

void BM_WriteMatch(benchmark::State& state) {
  const BenchDir dir("match");
  const MatchRecord match = FullMatch();
  for (auto _ : state) {
    const DataFileResult saved = WriteMatch(dir.str(), match);
    if (!saved.ok()) state.SkipWithError(saved.detail.c_str());
  }
}
BENCHMARK(BM_WriteMatch)->Unit(benchmark::kMicrosecond);

void BM_WriteSettings(benchmark::State& state) {
  const BenchDir dir("settings");
  Settings settings;
  settings.LogCounter = 12;
  settings.CumStats.MatchPoints = {-1230, 4560};
  for (auto _ : state) {
    const DataFileResult saved = WriteSettings(dir.str(), settings);
    if (!saved.ok()) state.SkipWithError(saved.detail.c_str());
  }
}
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMicrosecond);

void BM_ReadMatch(benchmark::State& state) {
  const BenchDir dir("read");
  const MatchRecord match = FullMatch();
  if (!WriteMatch(dir.str(), match).ok()) state.SkipWithError("cannot write the match");
  for (auto _ : state) {
    MatchRecord read;
    const DataFileResult got = ReadMatch(dir.str(), read, IfMissing::Leave);
    benchmark::DoNotOptimize(read);
    if (!got.ok()) state.SkipWithError(got.detail.c_str());
  }
}
BENCHMARK(BM_ReadMatch)->Unit(benchmark::kMicrosecond);

// The results log of a finished match, written into a new file each time (the old one is
// removed outside the timing).
void BM_WriteResultsLog(benchmark::State& state) {
  const BenchDir dir("log");
  const MatchRecord match = FullMatch();
  const ScoreRows rows = NewScoreRows(StandardBoardVul());
  const BoardVulTable vul = StandardBoardVul();
  const auto lines = ResultsLogLines(match, rows, vul, kWhen);
  for (auto _ : state) {
    ResultsLogWriter writer(dir.str(), 0, lines);
    if (writer.Write()) state.SkipWithError("the log could not be written");
    state.PauseTiming();
    std::filesystem::remove(writer.Path());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriteResultsLog)->Unit(benchmark::kMicrosecond);

}  // namespace
