#pragma once
// The score table of the match as the score window shows it: sixteen columns of texts,
// row 0 the headings, rows 1..16 the boards and row 17 the totals. Which text stands in
// which cell is decided here; the window only lays the cells out.

#include <array>
#include <string>

#include "scoring/scoring.h"

namespace kelvara {

constexpr int kScoreTableColumns = 16;                     // Vul., Bd, then seven columns per room
constexpr int kScoreTableTotalsRow = kBoardsPerMatch + 1;  // row 17
constexpr int kScoreTableRows = kScoreTableTotalsRow + 1;  // headings, 16 boards, totals

// Columns of the table (Label1 .. Label16 of the window, counted from 0).
constexpr int ScoreTableVul = 0;
constexpr int ScoreTableBoard = 1;
constexpr int ScoreTableOpenBase = 2;      // Contract, By, M, D, PLUS, MINUS, IMP of the Open Room
constexpr int ScoreTableCloseBase = 9;     // the same seven for the Close Room
constexpr int ScoreTableRoomContract = 0;  // offsets within a room's seven columns
constexpr int ScoreTableRoomBy = 1;
constexpr int ScoreTableRoomMade = 2;
constexpr int ScoreTableRoomDown = 3;
constexpr int ScoreTableRoomPlus = 4;
constexpr int ScoreTableRoomMinus = 5;
constexpr int ScoreTableRoomImp = 6;

/// The cells of the score table, indexed [row][column].
struct ScoreTableView {
  std::array<std::array<std::string, kScoreTableColumns>, kScoreTableRows> Cells;

  const std::string& Cell(int row, int column) const {
    return Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
};

/// The score table of the match: the column headings in row 0 ("Vul.", "Bd", "Contract",
/// "By", "M", "D", "PLUS", "MINUS", "IMP" and the Close Room's seven again), each board's
/// vulnerability, number, contracts, declarers, results and IMPs in rows 1..16 (numbers in
/// the Str form, only when not 0), and in row 17 the sums of PLUS, MINUS and IMP of both
/// rooms (each only when not 0).
ScoreTableView MakeScoreTableView(const ScoreRows& rows);

}  // namespace kelvara
