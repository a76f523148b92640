#include "scoring/score_table_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "scoring/score_fixture.h"

namespace kelvara {
namespace {

constexpr int kOpen = ScoreTableOpenBase;
constexpr int kClose = ScoreTableCloseBase;

using test::Score;

// The seven cells of a room in one row.
std::vector<std::string> RoomCells(const ScoreTableView& view, int row, int base) {
  std::vector<std::string> cells;
  for (int c = 0; c < 7; ++c) cells.push_back(view.Cell(row, base + c));
  return cells;
}

using Cells = std::vector<std::string>;

TEST(ScoreTableView, EmptyMatchShowsOnlyTheVulnerabilityCycleAndBoardNumbers) {
  const ScoreTableView view = MakeScoreTableView(NewScoreRows(StandardBoardVul()));
  const std::vector<std::string> vul = {"NONE", "N-S",  "E-W",  "BOTH", "N-S",  "E-W",  "BOTH", "NONE",
                                        "E-W",  "BOTH", "NONE", "N-S",  "BOTH", "NONE", "N-S",  "E-W"};
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(view.Cell(b, ScoreTableVul), vul[static_cast<std::size_t>(b - 1)]);
    EXPECT_EQ(view.Cell(b, ScoreTableBoard), " " + std::to_string(b));
    // The declarer columns hold -1 in every row: By stays empty.
    for (int c = kOpen; c < kScoreTableColumns; ++c) EXPECT_EQ(view.Cell(b, c), "") << "column " << c;
  }
  for (int c = 0; c < kScoreTableColumns; ++c) EXPECT_EQ(view.Cell(kScoreTableTotalsRow, c), "");
}

TEST(ScoreTableView, HeadingsNameTheColumnsOfBothRooms) {
  const ScoreTableView view = MakeScoreTableView(NewScoreRows(StandardBoardVul()));
  const Cells room = {"Contract", "By", "M", "D", "PLUS", "MINUS", "IMP"};
  EXPECT_EQ(view.Cell(0, ScoreTableVul), "Vul.");
  EXPECT_EQ(view.Cell(0, ScoreTableBoard), "Bd");
  EXPECT_EQ(RoomCells(view, 0, kOpen), room);
  EXPECT_EQ(RoomCells(view, 0, kClose), room);
}

TEST(ScoreTableView, BoardsAfterBothRoomsAndTheTotals) {
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  // Board 3 (E-W vulnerable): 4S doubled by South made in the Open Room (590), passed out
  // in the Close Room: 11 IMPs to Team A.
  Score(rows, 3, OpenRoom, BidCode(4, Spades), South, 1, 10);
  Score(rows, 3, CloseRoom, 0, -1, 0, 0);
  // Board 4 (both vulnerable): passed out in the Open Room; 3NT by West two down in the
  // Close Room (200 to N-S): 5 IMPs to Team B.
  Score(rows, 4, OpenRoom, 0, -1, 0, 0);
  Score(rows, 4, CloseRoom, BidCode(3, NoTrump), West, 0, 6);
  // Board 5 (N-S vulnerable): 2H redoubled by East made with an overtrick in the Open Room
  // (840 to E-W), 1NT by North made in the Close Room (90): 14 IMPs to Team B.
  Score(rows, 5, OpenRoom, BidCode(2, Hearts), East, 2, 4);
  Score(rows, 5, CloseRoom, BidCode(1, NoTrump), North, 0, 7);
  const ScoreTableView view = MakeScoreTableView(rows);

  EXPECT_EQ(RoomCells(view, 3, kOpen), (Cells{"4S*", "S", " 4", "", " 590", "", " 11"}));
  EXPECT_EQ(RoomCells(view, 3, kClose), (Cells{"", "", "", "", "", "", ""}));
  EXPECT_EQ(RoomCells(view, 4, kOpen), (Cells{"", "", "", "", "", "", ""}));
  EXPECT_EQ(RoomCells(view, 4, kClose), (Cells{"3NT", "W", "", " 2", " 200", "", " 5"}));
  EXPECT_EQ(RoomCells(view, 5, kOpen), (Cells{"2H**", "E", " 3", "", "", " 840", ""}));
  EXPECT_EQ(RoomCells(view, 5, kClose), (Cells{"1NT", "N", " 1", "", " 90", "", " 14"}));
  EXPECT_EQ(view.Cell(5, ScoreTableVul), "N-S");
  EXPECT_EQ(view.Cell(5, ScoreTableBoard), " 5");

  // Totals: PLUS, MINUS and IMP of each room, each only when not 0.
  EXPECT_EQ(RoomCells(view, kScoreTableTotalsRow, kOpen), (Cells{"", "", "", "", " 590", " 840", " 11"}));
  EXPECT_EQ(RoomCells(view, kScoreTableTotalsRow, kClose), (Cells{"", "", "", "", " 290", "", " 19"}));
  EXPECT_EQ(view.Cell(kScoreTableTotalsRow, ScoreTableVul), "");
  EXPECT_EQ(view.Cell(kScoreTableTotalsRow, ScoreTableBoard), "");
}

TEST(ScoreTableView, TotalsBeyondSixteenBitsAreSummedWhole) {
  // Sixteen boards of 7NT redoubled vulnerable in both rooms' plus columns: 16 x 2980
  // passes the range of a 16-bit number.
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    rows[static_cast<std::size_t>(b)][ScoreOpenBase + RoomScoreNS] = 2980;
    rows[static_cast<std::size_t>(b)][ScoreCloseBase + RoomScoreEW] = 2980;
  }
  const ScoreTableView view = MakeScoreTableView(rows);
  EXPECT_EQ(view.Cell(kScoreTableTotalsRow, kOpen + ScoreTableRoomPlus), " 47680");
  EXPECT_EQ(view.Cell(kScoreTableTotalsRow, kClose + ScoreTableRoomMinus), " 47680");
}

}  // namespace
}  // namespace kelvara
