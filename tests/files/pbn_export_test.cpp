// PBN export: the games of a small match written by hand checked line by line against the
// text expected (a passed-out board, a doubled and a redoubled contract, claims), the
// boards that belong to the match at the table, and the file written safely.
#include "files/pbn_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "model/auction.h"
#include "model/hand_text.h"
#include "model/pbn.h"
#include "model/pbn_import.h"

namespace kelvara {
namespace {

const DateTime kDate{2026, 12, 16, 9, 30, 0};
const char* const kDeal = "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432";

i16 C(const char* card) {  // "SA", "HT", "C2"
  const std::string suits = "CDHS";
  const std::string ranks = "23456789TJQKA";
  return CardCode(static_cast<int>(suits.find(card[0])), static_cast<int>(ranks.find(card[1])) + 2);
}

AuctionTable Calls(int dealer, const std::vector<std::string>& calls) {
  AuctionState auction;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    auction.CallCount = static_cast<i16>(i + 1);
    StoreCall(auction, dealer, ParseCallText(calls[i]));
  }
  return auction.Auction;
}

// A trick of the play record: the cards of North, East, South, West ("" = not played).
void SetTrick(PlayTable& play, int trick, std::vector<const char*> bySeat, int leader, int winner) {
  auto& row = play[static_cast<std::size_t>(trick)];
  for (int seat = 0; seat < 4; ++seat) {
    const char* card = bySeat[static_cast<std::size_t>(seat)];
    row[static_cast<std::size_t>(seat)] = card[0] == '\0' ? i16{-1} : C(card);
  }
  row[PlayColumnLed] = row[static_cast<std::size_t>(leader)];
  row[PlayColumnWinner] = static_cast<i16>(winner);
  row[PlayColumnLeader] = static_cast<i16>(leader);
}

void SetRoom(ScoreRow& row, int room, int contract, int doubled, int declarer, int made, int down) {
  const int base = RoomBase(room);
  row[static_cast<std::size_t>(base + RoomContract)] = static_cast<i16>(contract);
  row[static_cast<std::size_t>(base + RoomDoubled)] = static_cast<i16>(doubled);
  row[static_cast<std::size_t>(base + RoomDeclarer)] = static_cast<i16>(declarer);
  row[static_cast<std::size_t>(base + RoomMade)] = static_cast<i16>(made);
  row[static_cast<std::size_t>(base + RoomDown)] = static_cast<i16>(down);
}

// Two boards on one deal. Board 1: passed out in the Open Room; 1NT doubled by North in the
// Closed Room, two tricks played and the rest claimed. Board 2: 1C by South in the Open
// Room, claimed in the middle of the second trick; 1S redoubled by East in the Closed Room.
PbnExportMatch SmallMatch() {
  PbnExportMatch match;
  MatchRecord& r = match.Record;
  r.SavedBoardNo = 2;
  r.SavedScoreRows = NewScoreRows(StandardBoardVul());
  std::string error;
  const HandTable deal = *PbnToDeal(kDeal, error);
  for (int board = 1; board <= 2; ++board) {
    HandTextTable texts = HandToText(deal);
    for (auto& suit : texts)
      for (auto& text : suit) text = SavedHandText(text);  // as the saved match keeps them
    StoreHandTextInRow(r.SavedHandTexts, board, texts);
  }

  r.SavedOpenAuction[1] = Calls(North, {"P", "P", "P", "P"});
  r.SavedCloseAuction[1] = Calls(North, {"1NT", "X", "P", "P", "P"});
  SetRoom(r.SavedScoreRows[1], CloseRoom, 14, 1, North, 7, 0);
  SetTrick(r.SavedClosePlay[1], 0, {"HA", "HJ", "H5", "H2"}, East, North);
  SetTrick(r.SavedClosePlay[1], 1, {"SA", "S8", "S5", "S2"}, North, North);

  r.SavedOpenAuction[2] = Calls(East, {"P", "1C", "P", "P", "P"});
  SetRoom(r.SavedScoreRows[2], OpenRoom, 10, 0, South, 7, 0);
  SetTrick(r.SavedOpenPlay[2], 0, {"CA", "CJ", "C6", "C2"}, West, North);
  SetTrick(r.SavedOpenPlay[2], 1, {"DA", "DJ", "", ""}, North, -1);
  r.SavedCloseAuction[2] = Calls(East, {"1S", "X", "XX", "P", "P", "P"});
  SetRoom(r.SavedScoreRows[2], CloseRoom, 13, 2, East, 0, 2);
  match.Boards = 2;

  DoubleDummyResult dd;
  for (int seat = 0; seat < 4; ++seat)
    for (int strain = 0; strain < 5; ++strain)
      dd.Tricks[static_cast<std::size_t>(seat)][static_cast<std::size_t>(strain)] =
          IsNorthSouth(seat) ? 13 : 0;
  dd.Tricks[East][Spades] = 1;
  dd.ParScoreNS = 1520;
  dd.ParContracts = {"7N-NS"};
  match.DoubleDummy[1] = dd;
  return match;
}

std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The double-dummy lines of board 1, written in both of its games.
const std::string kBoard1DoubleDummy = R"([OptimumScore "NS 1520"]
[OptimumResultTable "Declarer;Denomination\2R;Result\2R"]
N NT 13
N  S 13
N  H 13
N  D 13
N  C 13
E NT  0
E  S  1
E  H  0
E  D  0
E  C  0
S NT 13
S  S 13
S  H 13
S  D 13
S  C 13
W NT  0
W  S  0
W  H  0
W  D  0
W  C  0
)";

const std::string kExpected = std::string(R"(% PBN 2.1
% EXPORT
[Event "Kelvara Bridge"]
[Site "?"]
[Date "2026.12.16"]
[Board "1"]
[West "Computer"]
[North "Computer"]
[East "Computer"]
[South "Player"]
[Dealer "N"]
[Vulnerable "None"]
[Deal "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432"]
[Scoring "IMP"]
[Declarer ""]
[Contract "Pass"]
[Result ""]
[Room "Open"]
[Auction "N"]
Pass Pass Pass Pass
)") + kBoard1DoubleDummy + R"(
[Event "Kelvara Bridge"]
[Site "?"]
[Date "2026.12.16"]
[Board "1"]
[West "Computer"]
[North "Computer"]
[East "Computer"]
[South "Computer"]
[Dealer "N"]
[Vulnerable "None"]
[Deal "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432"]
[Scoring "IMP"]
[Declarer "N"]
[Contract "1NTX"]
[Result "13"]
[Room "Closed"]
[Auction "N"]
1NT X AP
[Play "E"]
HJ H5 H2 HA
S8 S5 S2 SA
*
)" + kBoard1DoubleDummy + R"(
[Event "Kelvara Bridge"]
[Site "?"]
[Date "2026.12.16"]
[Board "2"]
[West "Computer"]
[North "Computer"]
[East "Computer"]
[South "Player"]
[Dealer "E"]
[Vulnerable "NS"]
[Deal "E:T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432 AKQJ.AKQ.AKQ.AKQ"]
[Scoring "IMP"]
[Declarer "S"]
[Contract "1C"]
[Result "13"]
[Room "Open"]
[Auction "E"]
Pass 1C AP
[Play "W"]
C2 CA CJ C6
- DA DJ -
*

[Event "Kelvara Bridge"]
[Site "?"]
[Date "2026.12.16"]
[Board "2"]
[West "Computer"]
[North "Computer"]
[East "Computer"]
[South "Computer"]
[Dealer "E"]
[Vulnerable "NS"]
[Deal "E:T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432 AKQJ.AKQ.AKQ.AKQ"]
[Scoring "IMP"]
[Declarer "E"]
[Contract "1SXX"]
[Result "5"]
[Room "Closed"]
[Auction "E"]
1S X XX AP
)";

TEST(PbnExport, ASmallMatchIsWrittenAsExpected) {
  const std::string text = PbnExportText({SmallMatch()}, kDate);
  EXPECT_EQ(text, CrLf(kExpected));
  // What the game reads back of it: the deal of every game.
  const auto deals = ReadPbnDeals(text);
  ASSERT_EQ(deals.size(), 4u);
  std::string error;
  for (const PbnDeal& d : deals) EXPECT_EQ(d.Hands, *PbnToDeal(kDeal, error));
}

TEST(PbnExport, AuctionsAreWrittenFourCallsALineFromTheDealer) {
  PbnExportMatch match = SmallMatch();
  match.Boards = 1;
  match.DoubleDummy[1].reset();
  match.Record.SavedCloseAuction[1] = Calls(
      North, {"P", "1C", "1H", "X", "XX", "2D", "P", "3NT", "P", "P", "X", "P", "P", "XX", "P", "P", "P"});
  const std::string game = PbnGameText(match, 1, CloseRoom, kDate);
  EXPECT_NE(
      game.find(
          "[Auction \"N\"]\r\nPass 1C 1H X\r\nXX 2D Pass 3NT\r\nPass Pass X Pass\r\nPass XX AP\r\n[Play"),
      std::string::npos)
      << game;
}

TEST(PbnExport, TheBoardsOfTheMatchAtTheTable) {
  MatchRecord record;
  struct Case {
    int saved;
    int boardNo;
    int boards;
  };
  // The board in progress is never written; at board 1 (or before any board) a match just
  // finished is, but not an abandoned one.
  for (const Case& c : std::vector<Case>{{0, 0, 0},
                                         {0, 1, 0},
                                         {4, 5, 4},
                                         {15, 16, 15},
                                         {16, 1, 16},
                                         {16, 0, 16},
                                         {7, 1, 0},
                                         {9, 3, 2},
                                         {-3, 5, 0}}) {
    record.SavedBoardNo = static_cast<i16>(c.saved);
    EXPECT_EQ(BoardsPlayed(record, c.boardNo), c.boards) << c.saved << " " << c.boardNo;
  }
}

class PbnFileTest : public testing::TempDirTest {};

TEST_F(PbnFileTest, TheFileIsWrittenWholeOrNotAtAll) {
  const std::string path = PathOf("match.pbn");
  const std::string text = PbnExportText({SmallMatch()}, kDate);
  ASSERT_TRUE(WritePbnFile(path, text).ok());
  const testing::ByteVec bytes = testing::ReadBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  // A file that cannot be written is reported, and the one already there stays.
  const DataFileResult failed = WritePbnFile(PathOf("no/such/dir/match.pbn"), text);
  EXPECT_FALSE(failed.ok());
  EXPECT_TRUE(failed.notice.has_value());
  std::filesystem::create_directory(PathOf("dir.pbn"));
  EXPECT_FALSE(WritePbnFile(PathOf("dir.pbn"), text).ok());
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("dir.pbn")));
}

}  // namespace
}  // namespace kelvara
