// One whole headless match through the table controller: 16 boards in both rooms, the
// engine playing South, with the saved match, statistics and results log written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/random_source.h"
#include "table/screen.h"
#include "table/table_controller.h"

namespace {

using namespace kelvara;

class SilentScreen final : public Screen {
 public:
  void Repaint(const DisplayState& /*display*/) override {}
  MessageAnswer ShowMessage(const Notice& notice) override {
    return notice.buttons == NoticeButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
  }
  std::optional<std::string> ChooseOpenFile(const OpenFileDialog& /*dialog*/) override {
    return std::nullopt;
  }
  void SetBusyCursor(bool /*busy*/) override {}
};

void BM_WholeMatch(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "kelvara_bench_match";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  SilentScreen screen;
  SeededRandom random(2024);
  TableController table(screen, random, dir.string());
  table.SetEnginePlaysSouth(true);
  table.StartUp();
  int boards = 0;
  table.SetBoardListener([&](int /*boardNo*/) { ++boards; });
  table.SetMatchListener([&](int /*teamA*/, int /*teamB*/) { table.RequestStop(); });
  for (auto _ : state) {
    table.StartNewMatch();
    benchmark::DoNotOptimize(table.Scores());
  }
  state.SetItemsProcessed(boards);  // boards per second
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
