#pragma once
// The cumulative statistics window as plain data: the totals of both teams over all
// matches and, for each room and side, the share in percent of the contracts by strain
// and by kind. Which text stands in which cell is decided here; the window only lays it out.

#include <array>
#include <cstdint>
#include <string>

#include "files/settings_file.h"

namespace kelvara {

constexpr int kStatColumns = 4;  // Open Room N-S, Open Room E-W, Close Room N-S, Close Room E-W
constexpr int kContractKinds = 6;

/// `part` of `total` in percent, rounded to the nearest whole number with halves to the
/// even number (99.5 gives 100, 0.5 gives 0); 0 when the total is 0 or less. Counts are
/// never negative.
int SharePercent(std::int64_t part, std::int64_t total);

struct StatisticsView {
  /// Totals in the Str form, [team 0 A, 1 B]: "全勝敗", "全IMP", "全得点".
  std::array<std::string, 2> MatchWins;
  std::array<std::string, 2> MatchImps;
  std::array<std::string, 2> MatchPoints;
  /// Shares by strain 0..4 (Club .. NT) and by kind 0..5 (Partial .. Grand Slam), [row][column].
  std::array<std::array<std::string, kStatColumns>, kStrainCount> TrumpShares;
  std::array<std::array<std::string, kStatColumns>, kContractKinds> KindShares;
};

/// The statistics window's cells from the cumulative statistics.
StatisticsView MakeStatisticsView(const CumulativeStats& stats);

}  // namespace kelvara
