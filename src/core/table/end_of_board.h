#pragma once
// The counts the end of a Close Room board adds to the cumulative statistics.

#include "files/settings_file.h"
#include "scoring/scoring.h"

namespace kelvara {

/// Kind of a contract for the statistics: 0 partial, 1 no-trump game, 2 major game,
/// 3 minor game, 4 small slam, 5 grand slam; -1 for a code that is not a bid.
int ContractKind(int contract);

/// Adds board `boardNo` (1..16) of the score rows to the statistics: the match won
/// after board 16, the N-S results of both rooms, both teams' IMPs, and each room's
/// contract by strain and by kind in the column of its room and declaring side.
void UpdateCumStats(CumulativeStats& stats, const ScoreRows& rows, int boardNo);

}  // namespace kelvara
