#pragma once
// Double-dummy results of a deal: the tricks each seat takes as declarer in each strain with
// every card seen and perfect play on both sides, and the par of the board.

#include <array>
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
  /// The par contracts as texts, for example "4S-NS" or "5Dx-EW".
  std::vector<std::string> ParContracts;
};

}  // namespace kelvara
