#pragma once
// Double-dummy results of a deal: the tricks each seat takes as declarer in each strain with
// every card seen and perfect play on both sides, and the par of the board.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/encodings.h"

namespace kelvara {

/// The result of solving one deal.
struct DoubleDummyResult {
  /// Tricks[declarer seat 0..3 = N, E, S, W][strain 0..4 = clubs, diamonds, hearts, spades, NT].
  std::array<std::array<int, kStrainCount>, kSeatCount> Tricks{};
  /// The par score from North-South's side (negative when East-West score).
  int ParScoreNS = 0;
  /// The par contracts as the solver writes them, for example "4S-NS" or "4S*-EW-1".
  std::vector<std::string> ParContracts;
};

/// The tricks `declarer` (0..3) takes double dummy in `strain` (0 clubs .. 3 spades, 4 NT).
inline int DoubleDummyTricks(const DoubleDummyResult& result, int declarer, int strain) {
  return result.Tricks[static_cast<std::size_t>(declarer)][static_cast<std::size_t>(strain)];
}

}  // namespace kelvara
