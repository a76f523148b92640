#include "table/result_history_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/auction.h"
#include "table_fixture.h"

namespace kelvara {
namespace {

using Row = std::vector<std::string>;

// The texts of one row of a half, West to South.
Row Texts(const ResultHalf& half, int row) {
  Row texts;
  for (int c = 0; c < kResultColumns; ++c) texts.push_back(half.Cell(row, c).Text);
  return texts;
}

// Stores calls in the auction table as the auction does: call n by seat dealer + n - 1.
AuctionTable AuctionOf(int dealer, const std::vector<i16>& calls) {
  AuctionTable auction{};
  for (std::size_t n = 0; n < calls.size(); ++n) {
    const auto seat = static_cast<std::size_t>((dealer + static_cast<int>(n)) % kSeatCount);
    auction[n / 4][seat] = calls[n];
  }
  return auction;
}

TEST(ResultHistoryView, DealerEastAuctionReadsInTheOrderOfTheCalls) {
  GameState state;
  state.board.BoardNo = 2;
  state.board.Dealer = East;
  state.auction.Auction = AuctionOf(
      East, {BidCode(1, Hearts), Pass, BidCode(2, Hearts), Pass, BidCode(4, Hearts), Pass, Pass, Pass});
  const ResultHistoryView view = MakeResultHistoryView(state, ResultAuctions);
  EXPECT_EQ(view.Title, "ビット結果");
  EXPECT_EQ(view.RowCount, 9);
  EXPECT_EQ(Texts(view.OpenRoom, 0), (Row{"", "", "1H", "Pass"}));
  EXPECT_EQ(Texts(view.OpenRoom, 1), (Row{"2H", "Pass", "4H", "Pass"}));
  EXPECT_EQ(Texts(view.OpenRoom, 2), (Row{"Pass", "Pass", "", ""}));
  // The bid's strain goes with it (the window colours by it); a Pass has none.
  EXPECT_EQ(view.OpenRoom.Cell(0, 2).Strain, Hearts);
  EXPECT_EQ(view.OpenRoom.Cell(0, 3).Strain, -1);
  for (int row = 0; row < view.RowCount; ++row) EXPECT_EQ(Texts(view.CloseRoom, row), (Row{"", "", "", ""}));
}

// For every dealer, a full table of 32 calls reads back row by row, left to right, in the
// order the calls were made, starting in the dealer's column of row 0.
TEST(ResultHistoryView, EveryDealerPlacesTheCallsInTheOrderMade) {
  std::vector<i16> calls;
  for (int level = 1; calls.size() < 32; ++level) {
    for (int strain = 0; strain < kStrainCount && calls.size() < 32; ++strain)
      calls.push_back(BidCode(level, strain));
  }
  // Seats left of the dealer in the order West, North, East, South move one row down.
  const int movedSeats[kSeatCount] = {1, 2, 3, 0};  // dealer North, East, South, West
  for (int dealer = 0; dealer < kSeatCount; ++dealer) {
    SCOPED_TRACE(SeatName(dealer));
    GameState state;
    state.board.Dealer = static_cast<i16>(dealer);
    state.auction.Auction = AuctionOf(dealer, calls);
    const ResultHistoryView view = MakeResultHistoryView(state, ResultAuctions);
    std::vector<std::string> read;
    int firstColumn = -1;
    for (int row = 0; row < view.RowCount; ++row) {
      for (int c = 0; c < kResultColumns; ++c) {
        const std::string& text = view.OpenRoom.Cell(row, c).Text;
        if (text.empty()) continue;
        if (firstColumn < 0) firstColumn = c;
        read.push_back(text);
      }
    }
    std::vector<std::string> expected;
    for (const i16 call : calls) expected.push_back(CallText(call));
    EXPECT_EQ(read, expected);
    EXPECT_EQ(firstColumn, ResultColumnOfSeat(dealer));
    // The last row holds only the moved seats' last calls.
    int lastRowCells = 0;
    for (int c = 0; c < kResultColumns; ++c)
      lastRowCells += view.OpenRoom.Cell(kAuctionRows, c).Text.empty() ? 0 : 1;
    EXPECT_EQ(lastRowCells, movedSeats[dealer]);
  }
}

// Cards of a trick led by `leader`, in the order played, with its winner (-1 while the
// trick is not complete).
void PutTrick(PlayTable& record, int trick, int leader, const std::vector<i16>& cards, int winner) {
  auto& entry = record[static_cast<std::size_t>(trick)];
  for (std::size_t i = 0; i < cards.size(); ++i)
    entry[static_cast<std::size_t>((leader + static_cast<int>(i)) % kSeatCount)] = cards[i];
  entry[PlayColumnLed] = cards.front();
  entry[PlayColumnLeader] = static_cast<i16>(leader);
  entry[PlayColumnWinner] = static_cast<i16>(winner);
}

// Which columns of a row are underlined.
std::vector<bool> Winners(const ResultHalf& half, int row) {
  std::vector<bool> flags;
  for (int c = 0; c < kResultColumns; ++c) flags.push_back(half.Cell(row, c).Winner);
  return flags;
}

TEST(ResultHistoryView, PlayInTheMiddleOfATrickUnderlinesNothingInThatRow) {
  GameState state;
  // Trick 0: West leads the heart king, North plays the ace and wins.
  PutTrick(state.play.PlayRecord, 0, West,
           {CardCode(Hearts, 13), CardCode(Hearts, kAce), CardCode(Hearts, 2), CardCode(Hearts, 10)}, North);
  // Trick 1: North leads the spade two, East follows with the ten; South and West to play.
  PutTrick(state.play.PlayRecord, 1, North, {CardCode(Spades, 2), CardCode(Spades, 10)}, -1);
  const ResultHistoryView view = MakeResultHistoryView(state, ResultPlays);
  EXPECT_EQ(view.Title, "プレイ結果");
  EXPECT_EQ(view.RowCount, 13);
  EXPECT_EQ(Texts(view.OpenRoom, 0), (Row{"HK", "HA", "H2", "H10"}));
  EXPECT_EQ(Winners(view.OpenRoom, 0), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(view.OpenRoom.Cell(0, 0).Strain, Hearts);
  EXPECT_EQ(view.OpenRoom.Cell(1, 0).Strain, -1);
  EXPECT_EQ(Texts(view.OpenRoom, 1), (Row{"", "S2", "S10", ""}));
  EXPECT_EQ(Winners(view.OpenRoom, 1), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(Texts(view.OpenRoom, 2), (Row{"", "", "", ""}));
  EXPECT_EQ(Texts(view.CloseRoom, 0), (Row{"", "", "", ""}));
}

// A board driven through the table: the Open Room played out, the Close Room stopped
// after three tricks (the table waits after each trick).
class ResultHistoryAtTable : public test::TableTest {};

TEST_F(ResultHistoryAtTable, CloseRoomShowsTheOpenRoomCopiesBesideTheBoardInProgress) {
  Start();
  controller->MutableSettings().ConfirmEachTrick = 1;
  engines.Call(OpenRoom, 1, BidCode(1, NoTrump));   // North opens 1NT, all pass
  engines.Call(CloseRoom, 1, BidCode(3, NoTrump));  // North opens 3NT, all pass
  controller->StartNewMatch();
  ASSERT_EQ(controller->Display().TableState, TableWaitCall);
  Bid(Pass);
  // Answer the Open Room's waits, then the Close Room's clicks until three tricks are in.
  auto there = [this] {
    return controller->State().board.Room == CloseRoom && controller->State().play.TrickNo == 3;
  };
  for (int guard = 0; guard < 200 && !there(); ++guard) {
    const i16 st = controller->Display().TableState;
    if (st == TableWaitNorth || st == TableWaitSouth)
      PlayUserCard();
    else
      controller->ClickTable();
  }
  ASSERT_EQ(controller->State().board.Room, CloseRoom);
  ASSERT_EQ(controller->State().play.TrickNo, 3);

  const GameState& state = controller->State();
  const ResultHistoryView auctions = MakeResultHistoryView(state, ResultAuctions);
  // Board 1, dealer North: North's opening starts row 0 in the second column.
  EXPECT_EQ(Texts(auctions.OpenRoom, 0), (Row{"", "1NT", "Pass", "Pass"}));
  EXPECT_EQ(Texts(auctions.OpenRoom, 1), (Row{"Pass", "", "", ""}));
  EXPECT_EQ(Texts(auctions.CloseRoom, 0), (Row{"", "3NT", "Pass", "Pass"}));
  EXPECT_EQ(Texts(auctions.CloseRoom, 1), (Row{"Pass", "", "", ""}));

  const ResultHistoryView plays = MakeResultHistoryView(state, ResultPlays);
  for (int trick = 0; trick < kTricks; ++trick) {
    SCOPED_TRACE(trick);
    const auto& open = state.play.OpenRoomPlay[static_cast<std::size_t>(trick)];
    int underlined = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const ResultCell& cell = plays.OpenRoom.Cell(trick, ResultColumnOfSeat(seat));
      EXPECT_EQ(cell.Text, CardText(CardOfCode(open[static_cast<std::size_t>(seat)])));
      EXPECT_EQ(cell.Winner, open[PlayColumnWinner] == seat);
      underlined += cell.Winner ? 1 : 0;
    }
    EXPECT_EQ(underlined, 1);
    // The Close Room's half: its three tricks so far, then nothing.
    int cards = 0;
    for (int c = 0; c < kResultColumns; ++c) cards += plays.CloseRoom.Cell(trick, c).Text.empty() ? 0 : 1;
    EXPECT_EQ(cards, trick < 3 ? 4 : 0);
  }
  // The Close Room's cells come from its own record, not the Open Room's copy.
  const auto& close = state.play.PlayRecord[0];
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(plays.CloseRoom.Cell(0, ResultColumnOfSeat(seat)).Text,
              CardText(CardOfCode(close[static_cast<std::size_t>(seat)])));
  }
}

}  // namespace
}  // namespace kelvara
