#pragma once
// The double-dummy solver: the 20 results and the par of a deal, from the DDS library.
// Every deal is checked with the game's own deal check before the library sees it, and
// calls are made one at a time (the library keeps global state), so any thread may call.

#include <optional>
#include <string>

#include "analysis/double_dummy.h"
#include "model/state.h"

namespace kelvara {

/// The outcome of one solve: the result, or the reason there is none.
struct DoubleDummySolve {
  std::optional<DoubleDummyResult> result;
  /// Why the deal was not solved: the deal check's findings or the library's error text.
  std::string error;

  bool Ok() const { return result.has_value(); }
};

/// The double-dummy results of `deal` and its par for board `boardNo` (1..16), whose dealer
/// and vulnerability follow the standard board cycle.
DoubleDummySolve SolveDeal(const HandTable& deal, int boardNo);

/// The double-dummy results of `deal` and its par for `dealer` (0..3, North first) and the
/// vulnerability `vul` (0 none, 1 N-S, 2 E-W, 3 both).
DoubleDummySolve SolveDealFor(const HandTable& deal, int dealer, int vul);

}  // namespace kelvara
