// The end of a room's play: claims and concessions, the result messages, and the counts
// of the cumulative statistics.

#include "table/end_of_board.h"

#include <gtest/gtest.h>

#include "table/table_texts.h"
#include "table_fixture.h"

namespace kelvara::test {
namespace {

// Checks how the play of a room is closed and reported, partly through the whole table and partly
// by direct calls. The fixture plays a board up to a chosen trick; the claim tests then give the
// command and read the messages, the display as it stood at a message, the play state and the
// saved match. Messages are cleared between the play and the command, so index 0 is the command's
// own question. The remaining tests need no table: they fill contract, play or score rows by hand
// and compare the texts and counters that come back.
class ClaimTest : public TableTest {
 protected:
  /// Board 1 of the one-suit deal, 1NT by South; plays until trick `trickNo` (0-based) has
  /// had West's lead, North's and East's cards, so South is to play its fourth card.
  void PlayUntilSouthInTrick(int trickNo) {
    Start();
    StartBuiltIn({kOneSuitEach});
    Bid(BidCode(1, NoTrump));
    // The auction leaves the table waiting at the contract prompt; this click lets the play begin.
    controller->ClickTable();
    // South plays fourth only while West keeps the lead. In notrump nobody can follow West's suit
    // or ruff it, so West wins trick after trick and the condition is reached for later tricks
    // too.
    PlayUntil([&] {
      return controller->Display().TableState == TableWaitSouth &&
             controller->State().play.TrickNo == trickNo;
    });
  }
};

TEST_F(ClaimTest, AClaimGivesNorthSouthTheRemainingTricksIncludingTheCurrentOne) {
  // Tricks 0 to 8 are complete, so 13 - 9 = 4 remain, the current one included. South ends with 4
  // of the 7 tricks needed: three down at 50 each, 150.
  PlayUntilSouthInTrick(9);
  ASSERT_TRUE(controller->Display().Menu.MnuPlayClaim.Enabled);
  screen.ClearMessages();
  controller->Claim();
  ASSERT_GE(screen.messages.size(), 2u);
  EXPECT_EQ(screen.messages[0].title, "クレイム");
  EXPECT_EQ(screen.messages[0].text, "残り 4をN-Sの勝ちにします。");
  EXPECT_EQ(screen.messages[0].buttons, NoticeButtons::YesNo);
  // West won nine tricks; the claim gives N-S four: 1NT three down.
  EXPECT_EQ(screen.messages[1].text, "N-S 1NT。 3ダウン。E-Wは、  150点獲得。");
  // Only the hands that were shown stay shown after a claim in the Open Room.
  const DisplayState& atResult = screen.atMessage[1];
  EXPECT_TRUE(atResult.Hands.Visible[North]);
  EXPECT_TRUE(atResult.Hands.Visible[South]);
  EXPECT_FALSE(atResult.Hands.Visible[East]);
  EXPECT_FALSE(atResult.Hands.Visible[West]);
  // The unfinished trick is kept in the Open Room play as it stood (saved with the board).
  MatchRecord saved;
  ASSERT_TRUE(ReadMatch(dir.string(), saved, IfMissing::Leave).ok());
  const PlayTable& open = saved.SavedOpenPlay[1];
  // West starts with the club 2 in trick 0 and goes up one rank per trick, so trick 9 holds rank 2
  // + 9 = 11. A seat that has not played yet is stored as -1.
  EXPECT_EQ(open[9][West], CardCode(Clubs, 11));
  EXPECT_NE(open[9][North], -1);
  EXPECT_NE(open[9][East], -1);
  EXPECT_EQ(open[9][South], -1);
  EXPECT_EQ(controller->Scores()[1][ScoreOpenBase + RoomDown], 3);
}

TEST_F(ClaimTest, AConcessionGivesEastWestTheRemainingTricks) {
  // Two tricks are complete and 11 remain. With all 13 going to E-W, 1NT is seven down: 7 x 50 =
  // 350.
  PlayUntilSouthInTrick(2);
  screen.ClearMessages();
  controller->Concede();
  ASSERT_GE(screen.messages.size(), 2u);
  EXPECT_EQ(screen.messages[0].title, "コンシード");
  EXPECT_EQ(screen.messages[0].text, "残り 11をE-Wの勝ちにします。");
  EXPECT_EQ(screen.messages[1].text, "N-S 1NT。 7ダウン。E-Wは、  350点獲得。");
}

TEST_F(ClaimTest, AnsweringNoLeavesThePlayWhereItWas) {
  PlayUntilSouthInTrick(4);
  screen.answers.push_back(MessageAnswer::No);
  screen.ClearMessages();
  controller->Claim();
  EXPECT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(controller->Display().TableState, TableWaitSouth);
  EXPECT_EQ(controller->State().play.TricksNS, 0);
  EXPECT_EQ(controller->State().play.TricksEW, 4);
  // South's card is the fourth of the trick, so the table moving on to the finished trick shows
  // that the refused claim left the play usable.
  PlayUserCard();
  EXPECT_EQ(controller->Display().TableState, TableWaitTrick);
}

TEST_F(ClaimTest, ClaimAndConcedeAreRefusedOutsideTheOpenRoomPlay) {
  Start();
  controller->StartNewMatch();
  screen.ClearMessages();
  ASSERT_EQ(controller->Display().TableState, TableWaitCall);
  EXPECT_FALSE(controller->Display().Menu.MnuPlayClaim.Enabled);
  // The calls go past the disabled menu item, so the commands themselves must refuse, without even
  // asking.
  controller->Claim();
  controller->Concede();
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(controller->Display().TableState, TableWaitCall);
}

TEST(BoardResultText, NamesContractTricksAndTheScoringSide) {
  ContractState c;
  PlayState p;
  c.Contract = BidCode(4, Spades);
  c.Declarer = North;
  c.Doubled = 1;
  p.TricksNS = 9;
  p.TricksEW = 4;
  EXPECT_EQ(BoardResultText(c, p, OpenRoom, 0, 0), "N-S 4SDouble。 1ダウン。E-Wは、  100点獲得。");
  // Doubled stays 1 under a redouble; the text then names only the redouble, and the penalty goes
  // from 100 to 200.
  c.Redoubled = 1;
  EXPECT_EQ(BoardResultText(c, p, OpenRoom, 0, 0), "N-S 4SRedouble。 1ダウン。E-Wは、  200点獲得。");
  // A made contract by E-W; the Close Room adds the IMPs of the board.
  c = ContractState{};
  c.Contract = BidCode(3, NoTrump);
  c.Declarer = West;
  c.DeclarerVul = 1;
  // Ten tricks are reported as 4 made, counted above the first six. Vulnerable 3NT scores 100 for
  // the tricks bid, 30 for the overtrick and 500 for game: 630.
  p.TricksEW = 10;
  p.TricksNS = 3;
  EXPECT_EQ(BoardResultText(c, p, CloseRoom, 0, 12),
            "E-W 3NT。 4メイク。E-Wは、  630点獲得。\nTeam Bは、  12 IMP 獲得。");
  EXPECT_EQ(BoardResultText(c, p, CloseRoom, 3, 0),
            "E-W 3NT。 4メイク。E-Wは、  630点獲得。\nTeam Aは、  3 IMP 獲得。");
  // The last two arguments are the IMPs of Team A and Team B. With both zero the Close Room still
  // gets its second line, while the Open Room texts have none.
  EXPECT_EQ(BoardResultText(c, p, CloseRoom, 0, 0),
            "E-W 3NT。 4メイク。E-Wは、  630点獲得。\n獲得 IMP なし。");
  // Passed out: no blank before IMP in the Close Room.
  c = ContractState{};
  EXPECT_EQ(BoardResultText(c, p, OpenRoom, 0, 0), "パスアウト。得点なし");
  EXPECT_EQ(BoardResultText(c, p, CloseRoom, 5, 0), "パスアウト。得点なし\nTeam Aは、  5IMP 獲得。");
}

TEST(MatchResultText, NamesTheWinnerOrTheDraw) {
  EXPECT_EQ(MatchResultText(23, 7), "Team AのIMP =  23 Team BのIMP =  7,\nTeam Aの勝ちです。");
  EXPECT_EQ(MatchResultText(0, 8), "Team AのIMP =  0 Team BのIMP =  8,\nTeam Bの勝ちです。");
  EXPECT_EQ(MatchResultText(4, 4), "両TeamのIMP =  4 ,引き分けです。");
}

TEST(ContractKind, SortsContractsIntoPartialsGamesAndSlams) {
  // The level decides slams before the strain is looked at, so 6NT is 4 and 7NT is 5, not the
  // notrump game's 1. Below that, games start at 3NT, four of a major and five of a minor;
  // contract 0, a pass-out, gives -1.
  const std::vector<std::pair<i16, int>> cases = {
      {BidCode(1, Clubs), 0},
      {BidCode(3, Spades), 0},
      {BidCode(4, Clubs), 0},
      {BidCode(4, Diamonds), 0},
      {BidCode(2, NoTrump), 0},
      {BidCode(3, NoTrump), 1},
      {BidCode(4, NoTrump), 1},
      {BidCode(5, NoTrump), 1},
      {BidCode(4, Hearts), 2},
      {BidCode(5, Spades), 2},
      {BidCode(5, Clubs), 3},
      {BidCode(5, Diamonds), 3},
      {BidCode(6, Clubs), 4},
      {BidCode(6, NoTrump), 4},
      {BidCode(7, Hearts), 5},
      {BidCode(7, NoTrump), 5},
      {0, -1},
  };
  for (const auto& [contract, kind] : cases) EXPECT_EQ(ContractKind(contract), kind) << CallText(contract);
}

TEST(UpdateCumStats, CountsPointsImpsAndContractsByRoomAndSide) {
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  ScoreRow& row = rows[3];
  // Open Room: 5D by North made, N-S +400. Close Room: 4H by West made, E-W +420.
  row[ScoreOpenBase + RoomContract] = BidCode(5, Diamonds);
  row[ScoreOpenBase + RoomDeclarer] = North;
  row[ScoreOpenBase + RoomScoreNS] = 400;
  row[ScoreCloseBase + RoomContract] = BidCode(4, Hearts);
  row[ScoreCloseBase + RoomDeclarer] = West;
  row[ScoreCloseBase + RoomScoreEW] = 420;
  // The IMPs are taken from the row as stored, not worked out from the points.
  row[ScoreTeamBImps] = 1;
  CumulativeStats stats;
  // Nonzero starting points show that the board is added: 100 + 400 = 500 for the Open Room and
  // -50 - 420 = -470 for the Close Room, both seen from N-S.
  stats.MatchPoints = {100, -50};
  UpdateCumStats(stats, rows, 3);
  EXPECT_EQ(stats.MatchPoints, (std::array<i32, 2>{500, -470}));
  EXPECT_EQ(stats.MatchImps, (std::array<i32, 2>{0, 1}));
  EXPECT_EQ(stats.ByTrump[Diamonds][0], 1);
  EXPECT_EQ(stats.ByKind[3][0], 1);
  // The second index joins room and side: 0 is Open Room N-S, 2 Close Room N-S and 3 Close Room
  // E-W.
  EXPECT_EQ(stats.ByTrump[Hearts][3], 1);
  EXPECT_EQ(stats.ByKind[2][3], 1);
  // The sum over all counters catches a contract that was also counted in a wrong place.
  int counted = 0;
  for (const auto& strain : stats.ByTrump)
    for (i32 n : strain) counted += n;
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(stats.MatchWins, (std::array<i16, 2>{0, 0}));  // not the last board
}

TEST(UpdateCumStats, APassedOutRoomCountsNoContractAndTheLastBoardDecidesTheMatch) {
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  rows[16][ScoreCloseBase + RoomContract] = BidCode(1, NoTrump);
  rows[16][ScoreCloseBase + RoomDeclarer] = South;
  rows[16][ScoreCloseBase + RoomScoreNS] = 90;
  rows[16][ScoreTeamBImps] = 3;
  rows[5][ScoreTeamAImps] = 2;
  CumulativeStats stats;
  UpdateCumStats(stats, rows, 16);
  EXPECT_EQ(stats.MatchWins, (std::array<i16, 2>{0, 1}));
  EXPECT_EQ(stats.ByTrump[NoTrump][2], 1);
  EXPECT_EQ(stats.ByKind[0][2], 1);
  EXPECT_EQ(stats.ByTrump[NoTrump][0], 0);  // the Open Room was passed out
  // A drawn match changes neither count.
  rows[5][ScoreTeamAImps] = 3;
  // The match is decided by the IMPs of all rows, here 3 to 3; board 16 alone would give it to
  // Team B.
  CumulativeStats drawn;
  UpdateCumStats(drawn, rows, 16);
  EXPECT_EQ(drawn.MatchWins, (std::array<i16, 2>{0, 0}));
}

TEST(TableTexts, PanelsAndSelectionsReadAsTheTableShowsThem) {
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-50), "-50");
  EXPECT_EQ(BoardPanelText(7), "Board :7");
  EXPECT_EQ(DealerPanelText(16), "Dealer:West");
  // The argument is a vulnerability code, not a board number: board 2 has N-S vulnerable, yet 2
  // reads E-W.
  EXPECT_EQ(VulPanelText(2), "Vul    :E-W");
  EXPECT_EQ(TricksPanelText(true, 10), "N-S:   10");
  ContractState c;
  c.Contract = BidCode(4, Spades);
  c.Doubled = 1;
  EXPECT_EQ(ContractPanelText(c), "Contract:4S*");
  c.Redoubled = 1;
  EXPECT_EQ(ContractPanelText(c), "Contract:4S**");
  // The level is passed times ten, and -1 means nothing is chosen. Suit names are singular only at
  // level 1; without a level they are plural and have no leading blank.
  EXPECT_EQ(BidSelectionText(10, Spades, -1), " 1SPADE");
  EXPECT_EQ(BidSelectionText(10, NoTrump, -1), " 1NT");
  EXPECT_EQ(BidSelectionText(20, Clubs, -1), " 2CLUBS");
  EXPECT_EQ(BidSelectionText(-1, Diamonds, -1), "DIAMONDS");
  EXPECT_EQ(BidSelectionText(70, -1, -1), " 7");
  EXPECT_EQ(BidSelectionText(-1, -1, Redouble), "REDOUBLE");
  EXPECT_EQ(RevokeText(Hearts, 12, Spades), "HEARTのQは、出せません。SPADEを出してください。");
  EXPECT_EQ(TrickResultPrompt(West, North), "Westのリードで、Northの勝ちです。");
}

}  // namespace
}  // namespace kelvara::test
