// The match at the table: start commands, the saved match after every board, resuming,
// quitting, the end of a match with its message, log and statistics, and whole matches
// run headless by the game's own engines.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/results_log.h"
#include "table/table_texts.h"
#include "table_fixture.h"

namespace kelvara::test {
namespace {

using MatchFlowTest = TableTest;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

MatchRecord SavedMatch(const std::filesystem::path& dir) {
  MatchRecord saved;
  EXPECT_TRUE(ReadMatch(dir.string(), saved, IfMissing::Leave).ok());
  return saved;
}

TEST_F(MatchFlowTest, StartUpWaitsWithAnEmptyTableAndResumeWithoutASavedMatchStartsBoardOne) {
  Start();
  const auto& d = controller->Display();
  EXPECT_EQ(d.TableState, TableIdle);
  EXPECT_FALSE(d.Panel3DBoard.Visible);
  EXPECT_FALSE(d.BidBox.Visible);
  EXPECT_EQ(controller->State().board.BoardNo, 0);
  EXPECT_TRUE(d.Menu.MnuGameStart.Enabled);
  EXPECT_FALSE(d.Menu.MnuBidNSSystem.Visible);
  EXPECT_FALSE(d.Menu.MnuPraHint.Enabled);

  controller->ResumeMatch();
  EXPECT_EQ(controller->State().board.BoardNo, 1);
  EXPECT_EQ(d.TableState, TableWaitCall);
  EXPECT_FALSE(d.Menu.MnuGameStart.Enabled);
  // The table of board 1: panels, auction captions, South's hand shown, the others hidden.
  EXPECT_EQ(d.Panel3DBoard.Caption, "Board :1");
  EXPECT_EQ(d.Panel3DDe.Caption, "Dealer:North");
  EXPECT_EQ(d.Panel3DVul.Caption, "Vul    :NONE");
  EXPECT_FALSE(d.Panel3DContract.Visible);
  EXPECT_TRUE(d.BidBox.Visible);
  EXPECT_TRUE(d.Panel3DBidHistory.Visible);
  EXPECT_EQ(d.Panel3DBidN[0].Caption, "North");
  EXPECT_EQ(d.Hands.Visible, (std::array<bool, 4>{false, false, true, false}));
  int southCards = 0;
  for (i16 code : d.Hands.SouthCards) southCards += code != 0 ? 1 : 0;
  EXPECT_EQ(southCards, 13);
  EXPECT_TRUE(d.Menu.MnuPraHint.Enabled);
  EXPECT_TRUE(d.Menu.MnuPraRebid.Enabled);
  EXPECT_TRUE(d.Menu.MnuPraRedeal.Enabled);
  EXPECT_FALSE(d.Menu.MnuPraUndo.Enabled);
  // The deal was written to Current.Hnd.
  EXPECT_TRUE(std::filesystem::exists(dir / "Current.Hnd"));

  // A stop asked for while nothing runs does not hold up the next chain.
  controller->RequestStop();
  controller->ClickPass();
  controller->ClickOk();
  EXPECT_EQ(controller->State().board.BoardNo, 2);
  EXPECT_EQ(d.TableState, TableWaitCall);

  // Used once, the command is refused until the program ends.
  controller->ResumeMatch();
  EXPECT_EQ(controller->State().board.BoardNo, 2);
}

TEST_F(MatchFlowTest, TheMatchIsSavedAfterEveryBoardAndResumesAfterTheLastCompletedBoard) {
  Start();
  StartBuiltIn({kOneSuitEach});
  // Board 1: 1NT by South, seven down; boards 2 to 4 passed out.
  Bid(BidCode(1, NoTrump));
  PlayOutUserSeats();
  EXPECT_EQ(SavedMatch(dir).SavedBoardNo, 1);
  for (int board = 2; board <= 4; ++board) {
    ASSERT_EQ(controller->State().board.BoardNo, board);
    Bid(Pass);
    EXPECT_EQ(SavedMatch(dir).SavedBoardNo, board);
  }
  const MatchRecord afterFour = SavedMatch(dir);
  EXPECT_EQ(afterFour.SavedBuiltInMode, 1);
  EXPECT_EQ(afterFour.SavedScoreRows, controller->Scores());
  EXPECT_EQ(afterFour.SavedHandTexts[HandSlot(North, Spades)][1],
            SavedHandText("A K Q J 10 9 8 7 6 5 4 3 2 "));
  EXPECT_EQ(afterFour.SavedOpenPlay[1][0][West], CardCode(Clubs, 2));
  EXPECT_EQ(afterFour.SavedOpenAuction[1][0][South], BidCode(1, NoTrump));
  ASSERT_EQ(controller->State().board.BoardNo, 5);
  const ScoreRows scores = controller->Scores();

  // Quitting while board 5 waits saves board 4 as the last completed one.
  controller->ShutDown();
  EXPECT_EQ(SavedMatch(dir).SavedBoardNo, 4);
  Settings written;
  ASSERT_TRUE(ReadSettings(dir.string(), written, IfMissing::Leave).ok());
  EXPECT_EQ(written.CumStats.MatchImps[1], 8);

  ScriptedScreen second;
  TableController resumed(second, random, dir.string(), &engines);
  resumed.StartUp();
  resumed.ResumeMatch();
  EXPECT_EQ(resumed.State().board.BoardNo, 5);
  EXPECT_EQ(resumed.State().board.Room, OpenRoom);
  EXPECT_EQ(resumed.Flags().BuiltInMode, 1);
  EXPECT_EQ(resumed.Scores(), scores);
  EXPECT_EQ(resumed.Display().TableState, TableWaitCall);
  EXPECT_EQ(resumed.GameSettings().CumStats.MatchImps[1], 8);
  // The built-in hands came back in their stored form and still deal board 5.
  EXPECT_EQ(resumed.State().BuiltInHands[HandSlot(North, Spades)][1].size(), 30u);
  EXPECT_FALSE(resumed.Display().Menu.MnuPraRedeal.Enabled);  // a built-in match
}

TEST_F(MatchFlowTest, QuittingDuringTheCloseRoomReplaysTheBoardFromItsOpenRoom) {
  Settings settings;
  settings.ConfirmEachTrick = 1;  // the Close Room waits after its auction
  ASSERT_TRUE(WriteSettings(dir.string(), settings).ok());
  engines.Call(CloseRoom, 1, BidCode(1, NoTrump));
  Start();
  StartBuiltIn({kPlainDeal, kPlainDeal, kOneSuitEach});
  Bid(Pass);
  controller->ClickTable();
  PlayOutUserSeats();  // board 1's Close Room
  Bid(Pass);
  controller->ClickTable();
  PlayOutUserSeats();  // board 2's Close Room
  ASSERT_EQ(controller->State().board.BoardNo, 3);
  // Board 3, dealer South: South opens 1NT in the Open Room and goes seven down.
  Bid(BidCode(1, NoTrump));
  controller->ClickTable();
  while (controller->State().board.Room == OpenRoom) {
    const i16 st = controller->Display().TableState;
    if (st == TableWaitTrick)
      controller->ClickTable();
    else
      PlayUserCard();
  }
  ASSERT_EQ(controller->Display().TableState, TableWaitPlay);  // the Close Room waits
  EXPECT_EQ(controller->Scores()[3][ScoreOpenBase + RoomContract], BidCode(1, NoTrump));
  controller->ShutDown();
  const MatchRecord saved = SavedMatch(dir);
  EXPECT_EQ(saved.SavedBoardNo, 2);
  // The score rows as they were at the moment of quitting.
  EXPECT_EQ(saved.SavedScoreRows[3][ScoreOpenBase + RoomScoreEW], 350);

  // Resumed, board 3 starts again in the Open Room; passed out this time, it is compared
  // with nothing of the earlier, unfinished play.
  ScriptedScreen second;
  ScriptedEngines passing;
  TableController resumed(second, random, dir.string(), &passing);
  resumed.StartUp();
  resumed.ResumeMatch();
  ASSERT_EQ(resumed.State().board.BoardNo, 3);
  EXPECT_EQ(resumed.State().board.Room, OpenRoom);
  EXPECT_EQ(resumed.Scores()[3][ScoreOpenBase + RoomContract], 0);
  EXPECT_EQ(resumed.Scores()[2], saved.SavedScoreRows[2]);
  resumed.ClickPass();
  resumed.ClickOk();
  EXPECT_EQ(second.TextsTitled("得点").back(), "パスアウト。得点なし\n獲得 IMP なし。");
  EXPECT_EQ(resumed.Scores()[3][ScoreTeamAImps], 0);
  EXPECT_EQ(resumed.Scores()[3][ScoreTeamBImps], 0);
}

TEST_F(MatchFlowTest, QuittingDuringBoardOneLeavesTheSavedFileAsItWas) {
  // A saved match whose last board is 16 is a finished one: resume starts a new match.
  MatchRecord finished;
  finished.SavedBoardNo = 16;
  finished.SavedScoreRows = NewScoreRows(StandardBoardVul());
  finished.SavedScoreRows[4][ScoreTeamAImps] = 9;
  ASSERT_TRUE(WriteMatch(dir.string(), finished).ok());
  const std::string before = FileBytes(dir / kMatchFileName);
  Start();
  controller->ResumeMatch();
  EXPECT_EQ(controller->State().board.BoardNo, 1);
  EXPECT_EQ(controller->Scores()[4][ScoreTeamAImps], 0);
  controller->ShutDown();
  EXPECT_EQ(FileBytes(dir / kMatchFileName), before);
}

TEST_F(MatchFlowTest, AnsweringNoOrCancellingLeavesTheRunningMatchAsItWas) {
  Start();
  controller->StartNewMatch();
  Bid(Pass);
  ASSERT_EQ(controller->State().board.BoardNo, 2);
  const GameState before = controller->State();
  const ScoreRows scores = controller->Scores();

  screen.fileToOpen.reset();  // the file dialog is cancelled
  screen.ClearMessages();
  controller->StartBuiltInMatch();
  ASSERT_EQ(screen.dialogs.size(), 1u);
  EXPECT_EQ(screen.dialogs[0].Title, "ファイルを開く");
  EXPECT_EQ(screen.dialogs[0].Filter, "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|");
  EXPECT_EQ(screen.dialogs[0].FilterIndex, 1);
  EXPECT_EQ(screen.dialogs[0].DefaultExt, "Hnd");
  EXPECT_TRUE(screen.dialogs[0].HideReadOnly);
  EXPECT_TRUE(screen.messages.empty());

  screen.fileToOpen = WriteHands({kOneSuitEach});
  screen.answers.push_back(MessageAnswer::No);
  controller->StartBuiltInMatch();
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].title, "ブリッジ");
  EXPECT_EQ(screen.messages[0].text,
            "組み込みハンドでゲームを開始します。今までのデータがある場合、クリアされます。");
  EXPECT_EQ(screen.messages[0].buttons, NoticeButtons::YesNo);

  screen.answers.push_back(MessageAnswer::No);
  controller->StartNewMatch();
  EXPECT_EQ(screen.messages[1].text, "新規にゲームを開始します。今までのデータがある場合、クリアされます。");

  EXPECT_EQ(controller->State().board.BoardNo, 2);
  EXPECT_EQ(controller->Flags().BuiltInMode, 0);
  EXPECT_EQ(controller->State().deal.DealWork, before.deal.DealWork);
  EXPECT_EQ(controller->State().BuiltInHands, before.BuiltInHands);
  EXPECT_EQ(controller->Scores(), scores);
  EXPECT_EQ(SavedMatch(dir).SavedBoardNo, 1);
  EXPECT_EQ(controller->Display().TableState, TableWaitCall);
}

TEST_F(MatchFlowTest, AHandFileThatCannotBeReadStartsNothing) {
  Start();
  screen.fileToOpen = (dir / "missing.Hnd").string();
  controller->StartBuiltInMatch();
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].title, "エラー");
  EXPECT_EQ(screen.messages[0].text, (dir / "missing.Hnd").string() + "がオープンできません。");
  EXPECT_EQ(controller->State().board.BoardNo, 0);
}

TEST_F(MatchFlowTest, AnInvalidBuiltInBoardIsDealtAtRandomWithAMessage) {
  Start();
  BuiltInHandTable table;
  for (int b = 1; b <= kBoardsPerMatch; ++b) StoreHandTextInRow(table, b, TextsOfPbn(kPlainDeal));
  table[HandSlot(North, Spades)][1] = "A K Q";  // board 1: the spade two is missing
  const std::string path = (dir / "bad.Hnd").string();
  ASSERT_TRUE(WriteHandFile(path, table, DateTime{}));
  screen.fileToOpen = path;
  controller->StartBuiltInMatch();
  const auto checks = screen.TextsTitled("HandCheck");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0], "組み込みハンドの内容が不正です。\nハンドをランダムに作成します。");
  EXPECT_EQ(controller->State().board.BoardNo, 1);
  EXPECT_TRUE(IsValidDeal(controller->State().deal.DealWork));
  EXPECT_EQ(controller->Display().TableState, TableWaitCall);
}

class EndOfMatchTest : public TableTest {
 protected:
  /// A built-in match whose boards 1..15 are passed out and whose board 16 is 1NT by
  /// South seven down in the Open Room and passed out in the Close Room.
  void PlayWholeMatch() {
    Start();
    std::vector<std::string> deals(kBoardsPerMatch, kPlainDeal);
    deals[15] = kOneSuitEach;
    StartBuiltIn(deals);
    for (int board = 1; board <= 15; ++board) {
      ASSERT_EQ(controller->State().board.BoardNo, board);
      Bid(Pass);
    }
    ASSERT_EQ(controller->State().board.BoardNo, 16);
    Bid(BidCode(1, NoTrump));
    PlayOutUserSeats();
  }
};

TEST_F(EndOfMatchTest, TheMatchResultIsAnnouncedLoggedCountedAndANewRandomMatchBegins) {
  PlayWholeMatch();
  const auto& c = *controller;
  // The last board's result, then the match result.
  const auto finals = screen.TextsTitled("最終結果");
  ASSERT_EQ(finals.size(), 1u);
  EXPECT_EQ(finals[0], "Team AのIMP =  0 Team BのIMP =  8,\nTeam Bの勝ちです。");
  std::size_t finalAt = 0;
  while (screen.messages[finalAt].title != "最終結果") ++finalAt;
  EXPECT_EQ(screen.messages[finalAt - 1].text, "パスアウト。得点なし\nTeam Bは、  8IMP 獲得。");
  // The log was written without asking, the counter advanced, the saved match deleted.
  EXPECT_TRUE(screen.TextsTitled("結果保存").empty());
  EXPECT_TRUE(std::filesystem::exists(dir / ResultsLogName(0)));
  EXPECT_EQ(c.GameSettings().LogCounter, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / kMatchFileName));
  // The statistics of the match.
  const CumulativeStats& stats = c.GameSettings().CumStats;
  EXPECT_EQ(stats.MatchWins, (std::array<i16, 2>{0, 1}));
  EXPECT_EQ(stats.MatchImps, (std::array<i32, 2>{0, 8}));
  EXPECT_EQ(stats.MatchPoints, (std::array<i32, 2>{-350, 0}));
  EXPECT_EQ(stats.ByTrump[NoTrump][0], 1);
  EXPECT_EQ(stats.ByKind[0][0], 1);
  // Board 1 of a new random match has begun at once.
  EXPECT_EQ(c.State().board.BoardNo, 1);
  EXPECT_EQ(c.Flags().BuiltInMode, 0);
  EXPECT_EQ(c.Display().TableState, TableWaitCall);
  EXPECT_EQ(c.Scores()[16][ScoreTeamBImps], 0);
  EXPECT_TRUE(c.Display().Menu.MnuPraRedeal.Enabled);
  // The statistics reach the settings file at shutdown.
  controller->ShutDown();
  Settings written;
  ASSERT_TRUE(ReadSettings(dir.string(), written, IfMissing::Leave).ok());
  EXPECT_EQ(written.CumStats, stats);
  EXPECT_EQ(written.LogCounter, 1);
}

TEST_F(EndOfMatchTest, WithAskBeforeLogTheUsersAnswerDecidesTheLog) {
  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
    std::filesystem::remove(dir / ResultsLogName(0));
    Settings settings;
    settings.AskBeforeLog = 1;
    ASSERT_TRUE(WriteSettings(dir.string(), settings).ok());
    screen = ScriptedScreen{};
    screen.answers = {MessageAnswer::Yes, answer};  // the built-in question, then the log question
    PlayWholeMatch();
    const auto asked = screen.TextsTitled("結果保存");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "結果を保存しますか？");
    const bool written = answer == MessageAnswer::Yes;
    EXPECT_EQ(std::filesystem::exists(dir / ResultsLogName(0)), written);
    EXPECT_EQ(controller->GameSettings().LogCounter, written ? 1 : 0);
    EXPECT_EQ(controller->State().board.BoardNo, 1);
  }
}

// Whole matches with the game's own engines, the engine standing in for South.
TEST_F(MatchFlowTest, WholeMatchesRunHeadlessWithoutGrowingTheStack) {
  Start();
  StandardEngines own;
  ScriptedScreen quiet;
  SeededRandom seeded(11);
  TableController table(quiet, seeded, dir.string(), &own);
  table.StartUp();
  table.SetEnginePlaysSouth(true);
  std::vector<std::uintptr_t> deepestByMatch;
  std::vector<std::pair<int, int>> totals;
  int boardsSeen = 0;
  table.SetBoardListener([&](int boardNo) {
    ++boardsSeen;
    EXPECT_EQ(boardNo, (boardsSeen - 1) % kBoardsPerMatch + 1);
  });
  table.SetMatchListener([&](int a, int b) {
    totals.emplace_back(a, b);
    deepestByMatch.push_back(quiet.deepest);
    quiet.deepest = 0;
    if (totals.size() == 3) table.RequestStop();
  });
  table.StartNewMatch();
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(boardsSeen, 3 * kBoardsPerMatch);
  EXPECT_EQ(quiet.TextsTitled("得点").size(), 3u * 2 * kBoardsPerMatch);
  const auto finals = quiet.TextsTitled("最終結果");
  ASSERT_EQ(finals.size(), 3u);
  for (std::size_t m = 0; m < 3; ++m)
    EXPECT_EQ(finals[m], MatchResultText(totals[m].first, totals[m].second));
  // A chain that recursed from card to card would reach far deeper in the third match
  // than in the first; the loop repaints from the same depth.
  const auto spread = deepestByMatch[0] > deepestByMatch[2] ? deepestByMatch[0] - deepestByMatch[2]
                                                            : deepestByMatch[2] - deepestByMatch[0];
  EXPECT_LT(spread, 4096u);
  // Three logs were written, and the table waits for a Game command.
  EXPECT_TRUE(std::filesystem::exists(dir / ResultsLogName(2)));
  EXPECT_EQ(table.Display().TableState, TableIdle);
}

}  // namespace
}  // namespace kelvara::test
