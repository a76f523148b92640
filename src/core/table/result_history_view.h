#pragma once
// The bid history and play result window as plain data: the auctions or the plays of the
// current board, the Open Room in the left half and the Close Room in the right half, each
// half four columns West, North, East, South. Which text stands in which cell, and which
// cell is underlined as the trick's winner, is decided here; the window only lays it out.

#include <array>
#include <string>

#include "model/state.h"

namespace kelvara {

/// What the window shows (`ResultView`): 0 the auctions, 1 the plays.
enum ResultViewValue : i16 { ResultAuctions = 0, ResultPlays = 1 };

constexpr int kResultColumns = 4;                     // West, North, East, South
constexpr int kResultAuctionRows = kAuctionRows + 1;  // a seat before the dealer moves a row down
constexpr int kResultPlayRows = kTricks;
constexpr int kResultMaxRows = kResultPlayRows;

/// Column of a seat in a half of the window: West 0, North 1, East 2, South 3.
constexpr int ResultColumnOfSeat(int seat) {
  return (seat + 1) % kSeatCount;
}

/// Row of the window that shows a seat's call of auction row `round`: one row further down
/// for the seats left of the dealer in the order West, North, East, South, so the dealer's
/// first call opens row 0 and the calls read left to right in the order they were made.
constexpr int ResultAuctionRow(int round, int seat, int dealer) {
  return ResultColumnOfSeat(seat) < ResultColumnOfSeat(dealer) ? round + 1 : round;
}

struct ResultCell {
  std::string Text;     // CallText of the call, or the card as "S10", "HA"; empty for none
  i16 Strain = -1;      // the card's suit or the bid's strain 0..4; -1 for Pass, Dbl, Rdb, empty
  bool Winner = false;  // the seat won this trick (the play view only)
};

/// One room's half: cells [row][column], `RowCount` rows in use.
struct ResultHalf {
  std::array<std::array<ResultCell, kResultColumns>, kResultMaxRows> Cells{};

  const ResultCell& Cell(int row, int column) const {
    return Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
};

struct ResultHistoryView {
  std::string Title;  // "ビット結果" or "プレイ結果"
  int RowCount = 0;   // 9 for the auctions, 13 for the plays
  ResultHalf OpenRoom;
  ResultHalf CloseRoom;
};

/// The auctions (`resultView` 0) or the plays (1) of the board in `state`. During the Open
/// Room the left half shows the board in progress and the right half is empty; during the
/// Close Room the left half shows the Open Room's copies (OpenAuction, OpenRoomPlay) and the
/// right half the board in progress.
ResultHistoryView MakeResultHistoryView(const GameState& state, int resultView);

}  // namespace kelvara
