/*
 * Checks how cumulative match statistics become display text. The rounding rule is tested first on
 * bare part and total pairs, then through MakeStatisticsView, which turns counts into strings.
 * Each test builds its own CumulativeStats, so no state carries over and the tests can run in any
 * order.
 */
#include "table/statistics_view.h"

#include <gtest/gtest.h>

namespace kelvara {
namespace {

TEST(SharePercent, RoundsToTheNearestWithHalvesToEven) {
  struct Case {
    std::int64_t part, total;
    int share;
  };
  // A zero total must give 0 rather than divide. Exact halves go to the even neighbour: 1/8 is
  // 12.5 and gives 12, while 3/8 is 37.5 and gives 38. 1/201 is about 0.498, just under a half, so
  // it gives 0.
  const Case cases[] = {
      {0, 0, 0},   {1, 3, 33},  {2, 3, 67},  {5, 5, 100}, {200, 201, 100},  // 99.5 -> 100
      {1, 201, 0}, {1, 2, 50},  {1, 8, 12},  {3, 8, 38},  {1, 200, 0},      // 0.5 -> 0
      {3, 200, 2}, {5, 200, 2}, {7, 200, 4}, {2, 7, 29},  {2147483647, 2147483647, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(SharePercent(c.part, c.total), c.share) << c.part << "/" << c.total;
}

TEST(StatisticsView, NoMatchPlayedShowsZeroEverywhere) {
  const StatisticsView view = MakeStatisticsView(CumulativeStats{});
  for (int team = 0; team < 2; ++team) {
    EXPECT_EQ(view.MatchWins[static_cast<std::size_t>(team)], " 0");
    EXPECT_EQ(view.MatchImps[static_cast<std::size_t>(team)], " 0");
    EXPECT_EQ(view.MatchPoints[static_cast<std::size_t>(team)], " 0");
  }
  for (const auto& row : view.TrumpShares)
    for (const auto& cell : row) EXPECT_EQ(cell, "0");
  for (const auto& row : view.KindShares)
    for (const auto& cell : row) EXPECT_EQ(cell, "0");
}

TEST(StatisticsView, TotalsAndSharesPerColumn) {
  CumulativeStats stats;
  stats.MatchWins = {3, 1};
  stats.MatchImps = {87, 41};
  // A negative total puts its minus sign where other totals have a leading space, so -120 reads
  // "-120" and 4530 reads " 4530".
  stats.MatchPoints = {-120, 4530};
  // Column 0: one club, one heart and one notrump contract.
  stats.ByTrump[Clubs][0] = 1;
  stats.ByTrump[Hearts][0] = 1;
  stats.ByTrump[NoTrump][0] = 1;
  // Column 3: all spades.
  stats.ByTrump[Spades][3] = 7;
  // Column 2: 200 partials and one grand slam of 201 contracts; column 1: empty.
  stats.ByKind[0][2] = 200;
  stats.ByKind[5][2] = 1;
  // The counts of different columns never mix.
  stats.ByKind[1][3] = 4;
  const StatisticsView view = MakeStatisticsView(stats);

  EXPECT_EQ(view.MatchWins, (std::array<std::string, 2>{" 3", " 1"}));
  EXPECT_EQ(view.MatchImps, (std::array<std::string, 2>{" 87", " 41"}));
  EXPECT_EQ(view.MatchPoints, (std::array<std::string, 2>{"-120", " 4530"}));

  // The tables are indexed by strain or kind first, so a column has to be gathered across the rows
  // before it can be compared.
  auto trumpColumn = [&view](std::size_t c) {
    std::array<std::string, kStrainCount> out;
    for (std::size_t s = 0; s < out.size(); ++s) out[s] = view.TrumpShares[s][c];
    return out;
  };
  auto kindColumn = [&view](std::size_t c) {
    std::array<std::string, kContractKinds> out;
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = view.KindShares[k][c];
    return out;
  };
  using Strains = std::array<std::string, kStrainCount>;
  using Kinds = std::array<std::string, kContractKinds>;
  // Each share is rounded on its own, so three equal counts show 33 each and the column adds up to
  // 99, not 100.
  EXPECT_EQ(trumpColumn(0), (Strains{"33", "0", "33", "0", "33"}));
  EXPECT_EQ(trumpColumn(1), (Strains{"0", "0", "0", "0", "0"}));
  EXPECT_EQ(trumpColumn(3), (Strains{"0", "0", "0", "100", "0"}));
  EXPECT_EQ(kindColumn(2), (Kinds{"100", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(kindColumn(3), (Kinds{"0", "100", "0", "0", "0", "0"}));
  EXPECT_EQ(kindColumn(0), (Kinds{"0", "0", "0", "0", "0", "0"}));
}

TEST(StatisticsView, LargestCountsDoNotOverflowTheColumnTotal) {
  CumulativeStats stats;
  // The column total is 10737418235, which needs 64-bit addition; each strain is then exactly a
  // fifth, or 20.
  for (auto& strain : stats.ByTrump) strain[1] = 2147483647;  // five times the 32-bit maximum
  const StatisticsView view = MakeStatisticsView(stats);
  for (const auto& strain : view.TrumpShares) EXPECT_EQ(strain[1], "20");
}

}  // namespace
}  // namespace kelvara
