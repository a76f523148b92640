/*
 * Drives a HandEditor with a scripted screen in place of a user and checks the boxes, the stored
 * hands and the files that result. A test sets the screen's answers and paths beforehand, acts on
 * the editor, then reads back the messages and dialogs the screen recorded. Typed texts go in with
 * SetBox; NextBoard checks the deal, stores it normalised and moves on; saving and opening work on
 * the whole set. Boxes count from 0 but the slots of the stored table from 1, so box k on board b
 * is EditHands()[k + 1][b].
 */
#include "editor/hand_editor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/dealing.h"
#include "model/hand_file.h"
#include "model/hand_text.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// Turns the int box, slot and board numbers into an index type. The value must not be negative,
// since a negative one would wrap to a huge index.
constexpr std::size_t U(int v) {
  return static_cast<std::size_t>(v);
}

// Answers the editor's questions from a script and records what it was asked.
class ScriptedEditorScreen : public EditorScreen {
 public:
  MessageAnswer ShowMessage(const Notice& notice) override {
    messages.push_back(notice);
    // Runs after the notice is recorded and before an answer is taken, so a hook can count the
    // current question in messages and change the disk before the editor acts on the reply.
    if (onMessage) onMessage(notice);
    // A test that expects plain notices need not script answers for them: with the queue empty,
    // each message is answered Ok.
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // The path is not used up by the call, so later open dialogs get the same reply until the test
  // changes it.
  std::optional<std::string> ChooseOpenFile(const HandFileDialog& dialog) override {
    dialogs.push_back(dialog);
    return openPath;
  }
  std::optional<std::string> ChooseSaveFile(const HandFileDialog& dialog) override {
    dialogs.push_back(dialog);
    return savePath;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const Notice& notice : messages) texts.push_back(notice.text);
    return texts;
  }

  // Used from the front, one for each message shown, whatever its kind. A plain notice that comes
  // up before a question would therefore take the question's answer.
  std::deque<MessageAnswer> answers;
  std::function<void(const Notice&)> onMessage;
  // Left unset, these two paths stand for a dialog the user cancelled.
  std::optional<std::string> openPath;
  std::optional<std::string> savePath;
  std::vector<Notice> messages;
  std::vector<HandFileDialog> dialogs;
};

// The boxes of a deal: box k holds the text of its seat and suit.
EditorBoxTexts BoxesOf(const HandTable& deal) {
  const HandTextTable texts = HandToText(deal);
  EditorBoxTexts boxes;
  // The text table is indexed by suit and then seat, while the boxes run seat by seat. Box 7, for
  // example, takes texts[Clubs][East].
  for (int box = 0; box < kEditorBoxes; ++box) boxes[U(box)] = texts[U(BoxSuit(box))][U(BoxSeat(box))];
  return boxes;
}

// North holds every spade, East every heart, South every diamond, West every club.
HandTable SuitPerSeat() {
  // Starts with every card held by nobody; the loop then gives each of the 52 cards to exactly one
  // seat, which makes the deal valid.
  HandTable deal{};
  for (std::size_t rank = 2; rank <= 14; ++rank) {
    deal[rank][Spades][North] = 1;
    deal[rank][Hearts][East] = 1;
    deal[rank][Diamonds][South] = 1;
    deal[rank][Clubs][West] = 1;
  }
  return deal;
}

// Sets all the boxes, so an empty text in the argument clears whatever that box held before.
void Type(HandEditor& editor, const EditorBoxTexts& boxes) {
  for (int box = 0; box < kEditorBoxes; ++box) editor.SetBox(box, boxes[U(box)]);
}

std::string ReadAll(const std::string& path) {
  // Binary mode keeps the CR LF line ends as they are in the file. A file that cannot be opened
  // gives an empty string, not a failure.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class HandEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep tests that run at the same time out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("kelvara_editor_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process number may have left behind; a folder that
    // does not exist is no error here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // A different valid deal for every call.
  HandTable NextDeal() { return DealRandomHands(random_); }

  // Types a fresh deal on the current board and stores it; returns the boxes typed.
  EditorBoxTexts StoreDeal() {
    const EditorBoxTexts boxes = BoxesOf(NextDeal());
    Type(editor_, boxes);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not compile
    // in a function that returns one.
    EXPECT_TRUE(editor_.NextBoard());
    return boxes;
  }

  fs::path dir_;
  // The fixed seed gives the same deals on every run, so a failure can be repeated.
  SeededRandom random_{11};
  // Must stay declared before editor_, because members are built in this order and the editor is
  // given a reference to the screen.
  ScriptedEditorScreen screen_;
  HandEditor editor_{screen_};
};

TEST(NormaliseHandText, WritesEachCardNamedInTheOrderTyped) {
  // Each card is written with a blank after it and anything unknown is dropped, with no sorting:
  // "2ak" stays 2 A K. A "1" or a "T" alone stands for the ten, and a "0" adds nothing, which is
  // why "10" gives one ten and "xyz0" gives none.
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"akq", "A K Q "},
      {"AKQ", "A K Q "},
      {"1", "10 "},
      {"10", "10 "},
      {"T", "10 "},
      {"t", "10 "},
      {"j 9 8", "J 9 8 "},
      {"2ak", "2 A K "},
      {"a,x-k  *q0", "A K Q "},
      {"A K Q J 10 9 8 7 6 5 4 3 2 ", "A K Q J 10 9 8 7 6 5 4 3 2 "},
      {"AKQJT98765432", "A K Q J 10 9 8 7 6 5 4 3 2 "},
      {"xyz0", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NormaliseHandText(c.typed), c.stored) << "typed: " << c.typed;
}

TEST(EditorTexts, LabelsAndCaption) {
  EXPECT_EQ(EditorBoardLabel(1), "Board: 1");
  EXPECT_EQ(EditorBoardLabel(16), "Board: 16");
  const char* dealers[] = {"Dealer: N ", "Dealer: E ", "Dealer: S ", "Dealer: W "};
  // The dealer moves round the table every four boards: board 7 gives (7 - 1) % 4 = 2, which is
  // South.
  for (int board = 1; board <= 16; ++board) EXPECT_EQ(EditorDealerLabel(board), dealers[(board - 1) % 4]);
  EXPECT_EQ(EditorVulLabel(1), "Vul: NONE");
  EXPECT_EQ(EditorVulLabel(2), "Vul: N-S");
  EXPECT_EQ(EditorVulLabel(3), "Vul: E-W");
  EXPECT_EQ(EditorVulLabel(4), "Vul: BOTH");
  EXPECT_EQ(EditorVulLabel(13), "Vul: BOTH");
  EXPECT_EQ(EditorVulLabel(16), "Vul: E-W");
  // An empty file name is shown as 無題, "untitled", in the place where the path would stand.
  EXPECT_EQ(EditorCaption(""), "組み込みハンドの作成（無題）");
  EXPECT_EQ(EditorCaption("/h/set.Hnd"), "組み込みハンドの作成（/h/set.Hnd）");
}

TEST_F(HandEditorTest, OpensOnAnEmptyUntitledBoardOne) {
  EXPECT_EQ(editor_.EditBoard(), 1);
  EXPECT_EQ(editor_.EditFile(), "");
  EXPECT_FALSE(editor_.EditDirty());
  EXPECT_FALSE(editor_.DetailErrors());
  EXPECT_EQ(editor_.Caption(), "組み込みハンドの作成（無題）");
  EXPECT_EQ(editor_.BoardLabel(), "Board: 1");
  EXPECT_EQ(editor_.DealerLabel(), "Dealer: N ");
  EXPECT_EQ(editor_.VulLabel(), "Vul: NONE");
  for (const std::string& box : editor_.Boxes()) EXPECT_EQ(box, "");
}

TEST_F(HandEditorTest, NextStoresTheBoardNormalisedAndMovesOn) {
  EditorBoxTexts boxes = BoxesOf(SuitPerSeat());
  boxes[0] = "akqjt98765432";  // North's spades in lower case, without blanks
  // East's hearts with the ten typed as a lone 1, which must be stored as the same text as the
  // other three suits.
  boxes[5] = "A K Q J 1 9 8 7 6 5 4 3 2";
  Type(editor_, boxes);
  EXPECT_TRUE(editor_.EditDirty());

  ASSERT_TRUE(editor_.NextBoard());
  EXPECT_TRUE(screen_.messages.empty());
  const std::string allThirteen = "A K Q J 10 9 8 7 6 5 4 3 2 ";
  // These are boxes 0, 5, 10 and 15 plus one: North's spades, East's hearts, South's diamonds and
  // West's clubs.
  for (const int slot : {1, 6, 11, 16})
    EXPECT_EQ(editor_.EditHands()[U(slot)][1], allThirteen) << "slot " << slot;
  for (const int slot : {2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15})
    EXPECT_EQ(editor_.EditHands()[U(slot)][1], "");
  EXPECT_EQ(editor_.EditBoard(), 2);
  EXPECT_EQ(editor_.BoardLabel(), "Board: 2");
  EXPECT_EQ(editor_.DealerLabel(), "Dealer: E ");
  EXPECT_EQ(editor_.VulLabel(), "Vul: N-S");
  for (const std::string& box : editor_.Boxes()) EXPECT_EQ(box, "");
}

TEST_F(HandEditorTest, AnInvalidDealStaysWithTheMessage) {
  HandTable deal = SuitPerSeat();
  // East is left with twelve cards while the other three hands stay complete.
  deal[kAce][Hearts][East] = 0;
  const EditorBoxTexts boxes = BoxesOf(deal);
  Type(editor_, boxes);

  EXPECT_FALSE(editor_.NextBoard());
  ASSERT_EQ(screen_.messages.size(), 1u);
  EXPECT_EQ(screen_.messages[0], (Notice{"HandCheck", "ハンドの内容が不正です。", NoticeIcon::Exclamation}));
  EXPECT_EQ(editor_.EditBoard(), 1);
  EXPECT_EQ(editor_.Boxes(), boxes);
  // Nothing at all is stored for board 1, not even the three hands that are correct by themselves.
  for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(editor_.EditHands()[U(slot)][1], "");
}

TEST_F(HandEditorTest, DetailErrorsReportTheSeatAndTheMissingCardFirst) {
  // East without the ace of hearts: twelve cards, and the ace is nowhere.
  HandTable deal = SuitPerSeat();
  deal[kAce][Hearts][East] = 0;
  Type(editor_, BoxesOf(deal));
  editor_.SetDetailErrors(true);

  EXPECT_FALSE(editor_.NextBoard());
  // The order is part of the check: the seat with a wrong number of cards, the suit with a wrong
  // number, the missing card, and last the general notice, which is the one shown when detail
  // errors are off.
  const std::vector<std::string> expected = {"Eastの枚数が不正です。", "HEARTの枚数が不正です。",
                                             "HEARTのA がありません。", "ハンドの内容が不正です。"};
  EXPECT_EQ(screen_.MessageTexts(), expected);
  for (const Notice& notice : screen_.messages) {
    EXPECT_EQ(notice.title, "HandCheck");
    EXPECT_EQ(notice.icon, NoticeIcon::Exclamation);
  }
  EXPECT_EQ(editor_.EditBoard(), 1);
}

TEST_F(HandEditorTest, BoardSixteenStaysSixteen) {
  for (int board = 1; board <= 15; ++board) StoreDeal();
  ASSERT_EQ(editor_.EditBoard(), 16);
  EXPECT_EQ(editor_.DealerLabel(), "Dealer: W ");
  // The sixteenth deal is stored like the others and NextBoard still returns true; the board
  // number alone does not move.
  const EditorBoxTexts typed = StoreDeal();
  EXPECT_EQ(editor_.EditBoard(), 16);
  // Board 16 is stored now, so the boxes show its stored texts.
  for (int box = 0; box < kEditorBoxes; ++box) {
    EXPECT_EQ(editor_.Boxes()[U(box)], NormaliseHandText(typed[U(box)]));
    EXPECT_EQ(editor_.EditHands()[U(box + 1)][16], NormaliseHandText(typed[U(box)]));
  }
}

TEST_F(HandEditorTest, PreviousKeepsPendingTextsWhileAStoredBoardShowsItsStoredTexts) {
  const EditorBoxTexts first = StoreDeal();  // board 1 stored, now on board 2
  EditorBoxTexts half;
  // Two boxes of an unfinished board: North's spades and, in box 7, East's clubs. PreviousBoard
  // leaves the board without checking the deal, so no message stands in the way.
  half[0] = "akq";
  half[7] = "x 2";
  Type(editor_, half);

  editor_.PreviousBoard();  // back to board 1: its stored texts, normalised
  EXPECT_EQ(editor_.EditBoard(), 1);
  for (int box = 0; box < kEditorBoxes; ++box)
    EXPECT_EQ(editor_.Boxes()[U(box)], NormaliseHandText(first[U(box)]));
  // Pending texts are read as [box][board], with the box counted from 0, unlike the slots of
  // EditHands. They are kept exactly as typed, not normalised.
  EXPECT_EQ(editor_.PendingTexts()[0][2], "akq");

  // Changes to a stored board left with Previous are not kept.
  editor_.SetBox(0, "junk");
  // Board 1 is the lowest board, so this call stays on it and loads the stored texts over the
  // edit.
  editor_.PreviousBoard();
  EXPECT_EQ(editor_.EditBoard(), 1);
  EXPECT_EQ(editor_.Boxes()[0], NormaliseHandText(first[0]));

  // Going on to board 2 shows the pending texts as they were typed, and clears them.
  ASSERT_TRUE(editor_.NextBoard());
  EXPECT_EQ(editor_.EditBoard(), 2);
  EXPECT_EQ(editor_.Boxes(), half);
  // Once the texts are back in the boxes, the pending copy is emptied.
  EXPECT_EQ(editor_.PendingTexts()[0][2], "");
  EXPECT_EQ(editor_.PendingTexts()[7][2], "");
}

TEST_F(HandEditorTest, SavedSetReadsBackAndDealsBoardsFourToSixteenAtRandom) {
  std::vector<HandTable> deals;
  std::vector<EditorBoxTexts> typedBoxes;
  for (int board = 1; board <= 3; ++board) {
    deals.push_back(NextDeal());
    typedBoxes.push_back(BoxesOf(deals.back()));
    Type(editor_, typedBoxes.back());
    ASSERT_TRUE(editor_.NextBoard());
  }
  const std::string path = PathOf("three.Hnd");
  screen_.savePath = path;
  ASSERT_TRUE(editor_.Save());  // untitled: asks for a name first
  ASSERT_EQ(screen_.dialogs.size(), 1u);
  EXPECT_EQ(screen_.dialogs[0].Title, "ファイル名をつけて保存");
  EXPECT_EQ(screen_.dialogs[0].Filter, "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|");
  EXPECT_EQ(screen_.dialogs[0].DefaultExt, "Hnd");
  EXPECT_TRUE(screen_.dialogs[0].ConfirmOverwrite);
  EXPECT_EQ(editor_.EditFile(), path);
  EXPECT_EQ(editor_.Caption(), "組み込みハンドの作成（" + path + "）");
  EXPECT_FALSE(editor_.EditDirty());
  // The set is first written to a temporary file beside the target, and none may remain after a
  // save that worked.
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // 16 blocks of 21 lines after the header; every block from 4 on holds empty hand lines.
  const std::string text = ReadAll(path);
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find("\r\n", pos);
    // Fails on any line that does not end in CR LF, the last one included, and so also keeps end +
    // 2 within reach of the text.
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  // A block is one board title and four seats of one title and four suit lines: 1 + 4 * 5 = 21.
  // With the file's header that makes 337 lines.
  ASSERT_EQ(lines.size(), 1u + 16 * 21);
  for (int board = 1; board <= 16; ++board) {
    const std::size_t first = 1 + static_cast<std::size_t>(board - 1) * 21;
    EXPECT_EQ(lines[first], "# [HAND " + std::to_string(board) + "]");
    for (std::size_t i = 1; i < 21; ++i) {
      // Line i = 7 of a block gives seat 6 / 5 = 1 and remainder 1, so slot 1 * 4 + 1 = 5, East's
      // spades, typed in box 4. A remainder of 0 marks the seat's title line.
      const std::size_t seat = (i - 1) / 5;
      if ((i - 1) % 5 == 0) {
        EXPECT_EQ(lines[first + i], std::string("# ") + "NESW"[seat] + " DATA");
        continue;
      }
      const std::size_t slot = seat * 4 + (i - 1) % 5;
      const std::string expected = board >= 4 ? "" : NormaliseHandText(typedBoxes[U(board - 1)][slot - 1]);
      EXPECT_EQ(lines[first + i], expected) << "board " << board << " line " << i;
    }
  }

  GameState state;
  // ReadHandFile returns something that tests true on an error, so success is the false case, the
  // opposite of WriteHandFile.
  ASSERT_FALSE(ReadHandFile(path, state.BuiltInHands));
  EXPECT_EQ(state.BuiltInHands, editor_.EditHands());

  SeededRandom random(3);
  const std::string appDir = dir_.string();
  for (int board = 1; board <= 16; ++board) {
    state.board.BoardNo = static_cast<i16>(board);
    // Boards 1 to 3 must come out as the deals typed, with no notice. The empty boards give a
    // notice that the built-in hands are invalid, and a random deal takes their place, so every
    // board ends with a valid one.
    const std::optional<Notice> notice =
        DealBoard(state, DealOptions{true, false, DateTime{}}, random, appDir);
    EXPECT_TRUE(IsValidDeal(state.deal.DealWork)) << "board " << board;
    if (board <= 3) {
      EXPECT_FALSE(notice) << "board " << board;
      EXPECT_EQ(state.deal.DealWork, deals[U(board - 1)]);
    } else {
      ASSERT_TRUE(notice) << "board " << board;
      EXPECT_EQ(notice->text, "組み込みハンドの内容が不正です。\nハンドをランダムに作成します。");
    }
  }
}

TEST_F(HandEditorTest, OpenReadsTheSetAndShowsTheCurrentBoard) {
  StoreDeal();
  StoreDeal();  // now on board 3, nothing typed
  BuiltInHandTable set;
  SeededRandom random(8);
  for (int board = 1; board <= 16; ++board)
    StoreHandTextInRow(set, board, HandToText(DealRandomHands(random)));
  const std::string path = PathOf("full.Hnd");
  ASSERT_TRUE(WriteHandFile(path, set, DateTime{}));

  screen_.openPath = path;
  ASSERT_TRUE(editor_.OpenFile());
  ASSERT_EQ(screen_.dialogs.size(), 1u);
  EXPECT_EQ(screen_.dialogs[0].Title, "ファイルを開く");
  EXPECT_EQ(screen_.dialogs[0].FilterIndex, 1);
  EXPECT_FALSE(screen_.dialogs[0].ConfirmOverwrite);
  // The whole table is replaced, including boards 1 and 2 that were stored before the file was
  // opened.
  EXPECT_EQ(editor_.EditHands(), set);
  EXPECT_EQ(editor_.EditBoard(), 3);
  // The board number is kept, and the boxes are filled from the opened set's texts for board 3.
  for (int box = 0; box < kEditorBoxes; ++box) EXPECT_EQ(editor_.Boxes()[U(box)], set[U(box + 1)][3]);
  EXPECT_EQ(editor_.EditFile(), path);
  EXPECT_EQ(editor_.Caption(), "組み込みハンドの作成（" + path + "）");
  EXPECT_FALSE(editor_.EditDirty());
  EXPECT_TRUE(screen_.messages.empty());
}

TEST_F(HandEditorTest, OpenErrorsShowTheMessageAndChangeNothing) {
  StoreDeal();
  // Gives the editor an unsaved board and a half-typed one, so that any part changed by a failed
  // open would be noticed.
  editor_.SetBox(0, "akq");
  const BuiltInHandTable before = editor_.EditHands();
  const EditorBoxTexts boxes = editor_.Boxes();

  const std::string missing = PathOf("missing.Hnd");
  const std::string shortFile = PathOf("short.Hnd");
  {
    std::ofstream out(shortFile, std::ios::binary);
    // The file breaks off after one hand line. It can be opened, so it must give the message for
    // an error while reading, not the one for a file that cannot be opened.
    out << "#01-01-2024 00:00:00\r\n# [HAND 1]\r\nA K Q \r\n";
  }
  const struct {
    std::string path;
    std::string text;
  } cases[] = {
      {missing, missing + "がオープンできません。"},
      {dir_.string(), dir_.string() + "がオープンできません。"},
      {shortFile, shortFile + "読み込み中にエラー発生。"},
  };
  // The cases share one editor: each failed open has to leave the state as it was, so the same
  // copies serve for all three.
  for (const auto& c : cases) {
    screen_.messages.clear();
    screen_.openPath = c.path;
    EXPECT_FALSE(editor_.OpenFile());
    ASSERT_EQ(screen_.messages.size(), 1u);
    EXPECT_EQ(screen_.messages[0], (Notice{"エラー", c.text, NoticeIcon::Exclamation}));
    EXPECT_EQ(editor_.EditHands(), before);
    EXPECT_EQ(editor_.Boxes(), boxes);
    EXPECT_EQ(editor_.EditFile(), "");
    EXPECT_TRUE(editor_.EditDirty());
  }
}

TEST_F(HandEditorTest, CancelledDialogsKeepEverything) {
  StoreDeal();
  editor_.SetBox(3, "9 8");
  const EditorBoxTexts boxes = editor_.Boxes();
  const BuiltInHandTable hands = editor_.EditHands();

  EXPECT_FALSE(editor_.OpenFile());
  EXPECT_FALSE(editor_.SaveAs());
  EXPECT_FALSE(editor_.Save());
  // Three dialogs for three calls: Save on a set without a name asks for one just as SaveAs does.
  EXPECT_EQ(screen_.dialogs.size(), 3u);
  EXPECT_TRUE(screen_.messages.empty());
  EXPECT_EQ(editor_.Boxes(), boxes);
  EXPECT_EQ(editor_.EditHands(), hands);
  EXPECT_EQ(editor_.EditFile(), "");
  EXPECT_EQ(editor_.EditBoard(), 2);
  EXPECT_TRUE(editor_.EditDirty());
}

TEST_F(HandEditorTest, AFailedWriteAsksToRetryAndKeepsTheOldFile) {
  StoreDeal();
  const std::string path = PathOf("set.Hnd");
  {
    std::ofstream out(path, std::ios::binary);
    out << "old set";
  }
  // A directory in the way of the temporary file: every try fails at its first step.
  fs::create_directory(path + ".tmp");
  screen_.savePath = path;
  screen_.answers = {MessageAnswer::Retry, MessageAnswer::Retry, MessageAnswer::Abort};

  EXPECT_FALSE(editor_.SaveAs());
  const Notice question{"エラー", "'" + path + "'に書き込みができません。再試行しますか？", NoticeIcon::None,
                        NoticeButtons::AbortRetryIgnore};
  // One question for each failed try: the first two are answered with Retry, and the Abort on the
  // third ends the write.
  EXPECT_EQ(screen_.messages, std::vector<Notice>(3, question));
  EXPECT_EQ(ReadAll(path), "old set");
  EXPECT_TRUE(fs::is_directory(path + ".tmp"));  // not ours: left alone
  EXPECT_TRUE(editor_.EditDirty());
  // The chosen name is kept although the write failed, so the Save below goes to the same path
  // without a dialog.
  EXPECT_EQ(editor_.EditFile(), path);

  // Ignore ends the write the same way.
  screen_.messages.clear();
  screen_.answers = {MessageAnswer::Ignore};
  EXPECT_FALSE(editor_.Save());
  EXPECT_EQ(screen_.messages.size(), 1u);
  EXPECT_EQ(ReadAll(path), "old set");
  EXPECT_TRUE(editor_.EditDirty());
}

TEST_F(HandEditorTest, RetryRepeatsTheFailedStepUntilItGoesThrough) {
  StoreDeal();
  // The target is a directory: the temporary file is written but cannot replace it.
  const std::string path = PathOf("blocked.Hnd");
  fs::create_directory(path);
  // Makes the folder non-empty, so it takes remove_all, not a plain remove, to clear the way.
  fs::create_directory(path + "/inside");
  screen_.savePath = path;
  screen_.answers = {MessageAnswer::Retry, MessageAnswer::Retry};
  // At the second question the user clears the way.
  screen_.onMessage = [&](const Notice&) {
    // The count already includes the question now being shown. The first Retry meets the same
    // folder again; the second finds it gone and succeeds, which gives two questions in all.
    if (screen_.messages.size() == 2) fs::remove_all(path);
  };

  EXPECT_TRUE(editor_.SaveAs());
  EXPECT_EQ(screen_.messages.size(), 2u);
  EXPECT_FALSE(editor_.EditDirty());
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  BuiltInHandTable read;
  ASSERT_FALSE(ReadHandFile(path, read));
  EXPECT_EQ(read, editor_.EditHands());
}

TEST_F(HandEditorTest, AWriteIntoAMissingFolderFailsAndLeavesNothing) {
  StoreDeal();
  const std::string path = PathOf("no/such/folder/set.Hnd");
  screen_.savePath = path;
  screen_.answers = {MessageAnswer::Abort};
  EXPECT_FALSE(editor_.SaveAs());
  EXPECT_EQ(screen_.messages.size(), 1u);
  // An empty test folder shows that neither the missing folders nor a temporary file were created.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 0);
}

TEST_F(HandEditorTest, DirtyMarkAndTheExitQuestion) {
  // Nothing changed: exit without a question.
  EXPECT_TRUE(editor_.Exit());
  EXPECT_TRUE(screen_.messages.empty());

  // Setting a box to the text it holds is no change.
  editor_.SetBox(0, "");
  EXPECT_FALSE(editor_.EditDirty());
  editor_.SetBox(0, "a");
  EXPECT_TRUE(editor_.EditDirty());

  // No: close without saving.
  screen_.answers = {MessageAnswer::No};
  EXPECT_TRUE(editor_.Exit());
  ASSERT_EQ(screen_.messages.size(), 1u);
  // The question reads "'untitled' has been changed. Save it?", with 無題 standing in for the
  // missing file name.
  EXPECT_EQ(screen_.messages[0], (Notice{"ハンド保存", "'無題'は更新されています。保存しますか？",
                                         NoticeIcon::None, NoticeButtons::YesNo}));
  EXPECT_TRUE(screen_.dialogs.empty());

  // Yes on an untitled set whose save dialog is cancelled: the window stays open.
  screen_.messages.clear();
  screen_.answers = {MessageAnswer::Yes};
  // savePath is still unset, so the save dialog counts as cancelled. The failed save must make
  // Exit return false, or the changes would be lost.
  EXPECT_FALSE(editor_.Exit());
  EXPECT_EQ(screen_.dialogs.size(), 1u);
  EXPECT_TRUE(editor_.EditDirty());

  // Yes with a file name: saves there and closes.
  editor_.SetBox(0, "");
  StoreDeal();
  const std::string path = PathOf("exit.Hnd");
  screen_.savePath = path;
  ASSERT_TRUE(editor_.SaveAs());
  // Leaves a half-typed board 2 after the save. It marks the set as changed but does not block the
  // exit: the single message below is the save question, with no notice about an invalid deal.
  editor_.SetBox(0, "k");
  screen_.messages.clear();
  screen_.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(editor_.Exit());
  ASSERT_EQ(screen_.messages.size(), 1u);
  EXPECT_EQ(screen_.messages[0].text, "'" + path + "'は更新されています。保存しますか？");
  EXPECT_FALSE(editor_.EditDirty());
  EXPECT_EQ(screen_.dialogs.size(), 2u);  // no new dialog: saved under its name
  BuiltInHandTable read;
  ASSERT_FALSE(ReadHandFile(path, read));
  EXPECT_EQ(read, editor_.EditHands());
}

TEST_F(HandEditorTest, MovingBetweenBoardsMarksTheSetChanged) {
  StoreDeal();
  screen_.savePath = PathOf("moves.Hnd");
  ASSERT_TRUE(editor_.SaveAs());
  ASSERT_FALSE(editor_.EditDirty());
  // Board 1's stored texts are loaded into the empty boxes of board 2.
  editor_.PreviousBoard();
  // No one has typed anything since the save; loading board 1 into the boxes is enough to change
  // their texts and set the mark.
  EXPECT_TRUE(editor_.EditDirty());
}

TEST(BoxMapping, BoxesFollowTheSlotsOfTheBuiltInHands) {
  // Slots run seat by seat with four suits each: box 13 is 3 * 4 + 1, West's hearts, and its slot
  // is 14.
  for (int box = 0; box < kEditorBoxes; ++box) EXPECT_EQ(HandSlot(BoxSeat(box), BoxSuit(box)), box + 1);
  EXPECT_EQ(BoxSeat(0), North);
  EXPECT_EQ(BoxSuit(0), Spades);
  EXPECT_EQ(BoxSeat(7), East);
  EXPECT_EQ(BoxSuit(7), Clubs);
  EXPECT_EQ(BoxSeat(13), West);
  EXPECT_EQ(BoxSuit(13), Hearts);
}

}  // namespace
}  // namespace kelvara
