/*
 * Turns the match's numeric score rows into display texts, leaving the rows unchanged.
 * MakeScoreTableView makes one pass over the boards, in which FillRoom fills each room's block and
 * the raw columns are summed, then writes the totals from those sums. Score rows and table cells
 * have separate column offsets, so each value is read by one set and placed by the other.
 */
#include "scoring/score_table_view.h"

namespace kelvara {
namespace {

// The order must match the ScoreTable column constants. A missing entry would be a null pointer,
// from which no std::string may be built.
constexpr std::array<const char*, kScoreTableColumns> kHeadings{
    "Vul.", "Bd",       "Contract", "By", "M", "D",    "PLUS",  "MINUS",
    "IMP",  "Contract", "By",       "M",  "D", "PLUS", "MINUS", "IMP"};

// A declarer's letter; empty for -1 and any other value.
std::string SeatLetter(int seat) {
  static constexpr std::array<const char*, kSeatCount> letters{"N", "E", "S", "W"};
  if (seat < 0 || seat >= kSeatCount) return {};
  return letters[static_cast<std::size_t>(seat)];
}

// A number of the table: the Str form, or nothing for 0.
std::string NonZero(int value) {
  return value == 0 ? std::string() : Str(value);
}

// A room's seven cells of one row: score row columns base..base+6 and the team's IMPs.
void FillRoom(std::array<std::string, kScoreTableColumns>& cells, int firstColumn, const ScoreRow& row,
              int base, int impColumn) {
  auto at = [&row](int column) { return row[static_cast<std::size_t>(column)]; };
  auto cell = [&cells, firstColumn](int offset) -> std::string& {
    return cells[static_cast<std::size_t>(firstColumn + offset)];
  };
  // The doubled state has no column of its own but joins the contract text, so the declarer moves
  // from offset 2 to offset 1. South two down doubled, not vulnerable, shows D 2 and MINUS 300,
  // with M and PLUS empty.
  cell(ScoreTableRoomContract) = ContractText(at(base + RoomContract), at(base + RoomDoubled));
  cell(ScoreTableRoomBy) = SeatLetter(at(base + RoomDeclarer));
  cell(ScoreTableRoomMade) = NonZero(at(base + RoomMade));
  cell(ScoreTableRoomDown) = NonZero(at(base + RoomDown));
  cell(ScoreTableRoomPlus) = NonZero(at(base + RoomScoreNS));
  cell(ScoreTableRoomMinus) = NonZero(at(base + RoomScoreEW));
  cell(ScoreTableRoomImp) = NonZero(at(impColumn));
}

}  // namespace

ScoreTableView MakeScoreTableView(const ScoreRows& rows) {
  ScoreTableView view;
  for (int c = 0; c < kScoreTableColumns; ++c)
    view.Cells[0][static_cast<std::size_t>(c)] = kHeadings[static_cast<std::size_t>(c)];

  // Sums of PLUS, MINUS and IMP of both rooms; a sum of sixteen 16-bit values fits an int.
  std::array<int, kScoreColumns> sums{};
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    const ScoreRow& row = rows[static_cast<std::size_t>(b)];
    auto& cells = view.Cells[static_cast<std::size_t>(b)];
    cells[ScoreTableVul] = VulText(row[ScoreVul]);
    cells[ScoreTableBoard] = Str(b);
    FillRoom(cells, ScoreTableOpenBase, row, ScoreOpenBase, ScoreTeamAImps);
    FillRoom(cells, ScoreTableCloseBase, row, ScoreCloseBase, ScoreTeamBImps);
    // Contract and declarer codes are summed too, but only the PLUS, MINUS and IMP sums are read
    // below.
    for (int column = 0; column < kScoreColumns; ++column)
      sums[static_cast<std::size_t>(column)] += row[static_cast<std::size_t>(column)];
  }

  auto& totals = view.Cells[kScoreTableTotalsRow];
  auto total = [&sums](int column) { return NonZero(sums[static_cast<std::size_t>(column)]); };
  // Open Room PLUS: score column 2 + 5 = 7 goes to table column 2 + 4 = 6.
  totals[ScoreTableOpenBase + ScoreTableRoomPlus] = total(ScoreOpenBase + RoomScoreNS);
  totals[ScoreTableOpenBase + ScoreTableRoomMinus] = total(ScoreOpenBase + RoomScoreEW);
  totals[ScoreTableOpenBase + ScoreTableRoomImp] = total(ScoreTeamAImps);
  totals[ScoreTableCloseBase + ScoreTableRoomPlus] = total(ScoreCloseBase + RoomScoreNS);
  totals[ScoreTableCloseBase + ScoreTableRoomMinus] = total(ScoreCloseBase + RoomScoreEW);
  totals[ScoreTableCloseBase + ScoreTableRoomImp] = total(ScoreTeamBImps);
  return view;
}

}  // namespace kelvara
