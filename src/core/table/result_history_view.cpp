/*
 * Builds the grid of texts for a board's history, either its calls or its plays, with one half for
 * each room. The same filler serves both halves: first the record in progress, then, in the Close
 * Room, the saved Open Room record. During the Open Room the other half is left unfilled.
 */
#include "table/result_history_view.h"

#include "play/card.h"

namespace kelvara {
namespace {

void FillAuction(ResultHalf& half, const AuctionTable& auction, int dealer) {
  for (int round = 0; round < kAuctionRows; ++round) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const i16 call = auction[static_cast<std::size_t>(round)][static_cast<std::size_t>(seat)];
      const auto row = static_cast<std::size_t>(ResultAuctionRow(round, seat, dealer));
      ResultCell& cell = half.Cells[row][static_cast<std::size_t>(ResultColumnOfSeat(seat))];
      cell.Text = CallText(call);
      // A call that is not a bid has no strain and gets -1.
      cell.Strain = IsBid(call) ? CallStrain(call) : i16{-1};
    }
  }
}

void FillPlay(ResultHalf& half, const PlayTable& record) {
  for (int trick = 0; trick < kTricks; ++trick) {
    const auto& entry = record[static_cast<std::size_t>(trick)];
    for (int seat = 0; seat < kSeatCount; ++seat) {
      ResultCell& cell =
          half.Cells[static_cast<std::size_t>(trick)][static_cast<std::size_t>(ResultColumnOfSeat(seat))];
      // A cell not played yet, or emptied by an undo, holds no real card and gives an empty text.
      const Card card = CardOfCode(entry[static_cast<std::size_t>(seat)]);
      cell.Text = IsRealCard(card) ? CardText(card) : std::string();
      cell.Strain = IsRealCard(card) ? card.suit : i16{-1};
      // An undone trick has winner -1, which equals no seat, so none of its cells is marked.
      cell.Winner = entry[PlayColumnWinner] == seat;
    }
  }
}

}  // namespace

ResultHistoryView MakeResultHistoryView(const GameState& state, int resultView) {
  ResultHistoryView view;
  const bool plays = resultView == ResultPlays;
  view.Title = plays ? "プレイ結果" : "ビット結果";
  view.RowCount = plays ? kResultPlayRows : kResultAuctionRows;
  const bool closeRoom = state.board.Room == CloseRoom;
  // The board in progress goes to its own room's half; in the Close Room the Open Room's
  // copies fill the left half.
  ResultHalf& current = closeRoom ? view.CloseRoom : view.OpenRoom;
  if (plays) {
    FillPlay(current, state.play.PlayRecord);
    if (closeRoom) FillPlay(view.OpenRoom, state.play.OpenRoomPlay);
  } else {
    // The calls are recorded by seat, so the dealer is needed to place them in rows.
    const int dealer = state.board.Dealer;
    FillAuction(current, state.auction.Auction, dealer);
    if (closeRoom) FillAuction(view.OpenRoom, state.auction.OpenAuction, dealer);
  }
  return view;
}

}  // namespace kelvara
