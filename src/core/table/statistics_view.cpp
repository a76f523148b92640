#include "table/statistics_view.h"

namespace kelvara {
namespace {

// The shares of each column of a [row][column] table of counts, as plain whole numbers.
template <std::size_t Rows>
std::array<std::array<std::string, kStatColumns>, Rows> Shares(
    const std::array<std::array<i32, kStatColumns>, Rows>& counts) {
  std::array<std::array<std::string, kStatColumns>, Rows> shares;
  for (std::size_t column = 0; column < kStatColumns; ++column) {
    // Counts are 32-bit each; their sum and the count times 100 need 64 bits.
    std::int64_t total = 0;
    for (const auto& row : counts) total += row[column];
    for (std::size_t r = 0; r < Rows; ++r)
      shares[r][column] = std::to_string(SharePercent(counts[r][column], total));
  }
  return shares;
}

}  // namespace

int SharePercent(std::int64_t part, std::int64_t total) {
  if (total <= 0) return 0;
  const std::int64_t scaled = part * 100;
  std::int64_t quotient = scaled / total;
  const std::int64_t remainder = scaled % total;
  // Round to nearest; an exact half goes to the even neighbour.
  if (2 * remainder > total || (2 * remainder == total && quotient % 2 != 0)) ++quotient;
  return static_cast<int>(quotient);
}

StatisticsView MakeStatisticsView(const CumulativeStats& stats) {
  StatisticsView view;
  for (std::size_t team = 0; team < 2; ++team) {
    view.MatchWins[team] = Str(stats.MatchWins[team]);
    view.MatchImps[team] = Str(stats.MatchImps[team]);
    view.MatchPoints[team] = Str(stats.MatchPoints[team]);
  }
  view.TrumpShares = Shares(stats.ByTrump);
  view.KindShares = Shares(stats.ByKind);
  return view;
}

}  // namespace kelvara
