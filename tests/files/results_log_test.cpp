/*
 * Tests the text log of a finished match, first as lines in memory and then as a file on disk.
 * FixedMatch builds one match by hand, ResultsLogLines turns it into lines, BoardBlock cuts out
 * the lines of one board and ExpectLines compares them with text typed in full. The file tests run
 * WriteResultsLog, or ResultsLogWriter step by step, in a temporary directory and compare the
 * bytes with those same lines joined by CR LF. Failures are provoked with a missing directory or a
 * limit on file size, and the answers to the resulting questions decide whether the log is
 * completed and the counter moves on.
 */
#include "files/results_log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "model/hand_text.h"
#include "scoring/score_fixture.h"

namespace kelvara {
namespace {

using testing::ReadBytes;

std::string Sp(std::size_t n) {
  return std::string(n, ' ');
}
// The text must be at most 30 characters long, because the subtraction is unsigned and would wrap
// round.
std::string Pad30(const std::string& text) {
  return text + Sp(30 - text.size());
}
// A row has eight cells, W N E S for each room. The first seven are padded to 5 characters, giving
// 35, and the last is not padded, so an empty row ends after 35 blanks.
const std::string kBlankRow = "#" + Sp(35);

// Board 1's deal, [seat][spades, hearts, diamonds, clubs]; board b gives seat s the hand
// of seat (s + b - 1) mod 4 of board 1.
const std::array<std::array<const char*, 4>, 4> kBoardOneHands = {{
    {"A K Q 2 ", "K 7 5 ", "A 10 4 ", "J 9 3 "},
    {"J 10 9 ", "A Q J 10 ", "K 8 7 6 ", "4 2 "},
    {"8 7 6 ", "9 8 6 2 ", "Q J 5 ", "A K 8 "},
    {"5 4 3 ", "4 3 ", "9 3 2 ", "Q 10 7 6 5 "},
}};

// Stores calls by round and seat, with rounds counted from the dealer's first call. With dealer
// South, calls[2] goes to round 0 of North. Bids are level times 10 plus strain, from 0 for clubs
// to 4 for no trump, so 13 is 1S and 34 is 3NT; 3, 4 and 5 print as Pass, Dbl and Rdb. Entries
// after the last call are not touched.
void SetAuction(AuctionTable& table, int dealer, const std::vector<i16>& calls) {
  for (std::size_t n = 0; n < calls.size(); ++n) {
    const auto seat = static_cast<std::size_t>((dealer + static_cast<int>(n)) % 4);
    table[n / 4][seat] = calls[n];
  }
}

using test::Score;

// A small finished match: four boards with auctions, a few tricks of play and results;
// the other boards hold no calls or cards.
struct FixedMatch {
  MatchRecord match;
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  BoardVulTable vul = StandardBoardVul();

  // The empty play tables must be set before the few tricks are filled in, since the loop would
  // otherwise wipe them.
  FixedMatch() {
    for (std::size_t b = 0; b <= 16; ++b) {
      match.SavedOpenPlay[b] = EmptyPlayTable();
      match.SavedClosePlay[b] = EmptyPlayTable();
    }
    for (int b = 1; b <= 16; ++b) {
      for (int seat = 0; seat < 4; ++seat) {
        for (int k = 1; k <= 4; ++k) {
          // On board 2 North gets row (0 + 2 - 1) % 4 = 1, which is East's hand of board 1 and
          // starts with "J 10 9 ".
          const auto& hand = kBoardOneHands[static_cast<std::size_t>((seat + b - 1) % 4)];
          // Slots count from 1, four to a seat: North has 1 to 4, East 5 to 8, South 9 to 12 and
          // West 13 to 16.
          match.SavedHandTexts[static_cast<std::size_t>(seat * 4 + k)][static_cast<std::size_t>(b)] =
              SavedHandText(hand[static_cast<std::size_t>(k - 1)]);
        }
      }
    }
    // Board 1, dealer North: 1S P 2S P 4S P P P; in the Close Room East doubles twice.
    SetAuction(match.SavedOpenAuction[1], North, {13, 3, 23, 3, 43, 3, 3, 3});
    // Nine calls, so the last pass falls in a third round, at North.
    SetAuction(match.SavedCloseAuction[1], North, {13, 4, 23, 3, 43, 4, 3, 3, 3});
    auto& open1 = match.SavedOpenPlay[1];
    // The first four entries are the cards of N, E, S and W. The fifth repeats the card led, not
    // the winning one: in the second trick it is 38, the HQ, although the HK wins. The sixth
    // matches the winner's seat and the seventh the leader's. Within a suit the ace comes first,
    // so hearts run from 27 (HA) to 39 (HK).
    open1[0] = {31, 27, 28, 29, 27, 1, 1};                    // N H5, E HA (led), S H2, W H3
    open1[1] = {39, 38, 32, 30, 38, 0, 1};                    // N HK, E HQ (led), S H6, W H4
    match.SavedClosePlay[1][0] = {14, 26, 18, 15, 26, 0, 1};  // N DA, E DK (led), S D5, W D2
    // After the room come contract, declarer, doubling (0 to 2) and the tricks won by North-South,
    // whoever declares. Here 11 tricks in 4S are one more than needed.
    Score(rows, 1, OpenRoom, 43, North, 0, 11);
    Score(rows, 1, CloseRoom, 43, North, 1, 9);
    // Board 2, dealer East: passed out; in the Close Room 1NT P 3NT X XX P P P.
    SetAuction(match.SavedOpenAuction[2], East, {3, 3, 3, 3});
    SetAuction(match.SavedCloseAuction[2], East, {14, 3, 34, 4, 5, 3, 3, 3});
    // A passed-out board is scored with contract 0 and declarer -1.
    Score(rows, 2, OpenRoom, 0, -1, 0, 0);
    // North-South take 4 tricks, which leaves East 13 - 4 = 9, just enough for 3NT.
    Score(rows, 2, CloseRoom, 34, East, 2, 4);
    // Board 3, dealer South: 1C 1H 1S P 2S P P P, one down; passed out in the Close Room.
    SetAuction(match.SavedOpenAuction[3], South, {10, 12, 13, 3, 23, 3, 3, 3});
    SetAuction(match.SavedCloseAuction[3], South, {3, 3, 3, 3});
    Score(rows, 3, OpenRoom, 23, North, 0, 7);
    Score(rows, 3, CloseRoom, 0, -1, 0, 0);
    // Board 4, dealer West: passed out in both rooms.
    SetAuction(match.SavedOpenAuction[4], West, {3, 3, 3, 3});
    SetAuction(match.SavedCloseAuction[4], West, {3, 3, 3, 3});
    Score(rows, 4, OpenRoom, 0, -1, 0, 0);
    Score(rows, 4, CloseRoom, 0, -1, 0, 0);
  }
};

// The one-digit month, day, hour, minute and second show that the log pads each of them to two
// digits.
const DateTime kWhen{2024, 3, 7, 9, 5, 2};

// The 50 lines of a board's results, from "# Board :" on.
std::vector<std::string> BoardBlock(const std::vector<std::string>& lines, int boardNo) {
  const std::string title = "# Board : " + std::to_string(boardNo);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The whole line must match, so that a search for board 1 does not stop at board 10 or 16.
    if (lines[i] == title) {
      return {lines.begin() + static_cast<long>(i),
              lines.begin() + static_cast<long>(std::min(lines.size(), i + 50))};
    }
  }
  // The failure is recorded but does not end the test. The empty result then makes ExpectLines
  // stop at its first bounds check.
  ADD_FAILURE() << "no line " << title;
  return {};
}

// Compares only as many lines as are wanted and ignores what follows them, so a test that cares
// about the total checks the size itself.
void ExpectLines(const std::vector<std::string>& got, std::size_t from,
                 const std::vector<std::string>& want) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    // A failed assertion leaves this function only; the calling test carries on.
    ASSERT_LT(from + i, got.size());
    EXPECT_EQ(got[from + i], want[i]) << "line " << from + i;
  }
}

const std::vector<std::string> kEmptyPlayRows(13, kBlankRow);

TEST(ResultsLog, HeaderAndDeals) {
  const FixedMatch m;
  const auto lines = ResultsLogLines(m.match, m.rows, m.vul, kWhen);
  // One date line, 21 lines for each deal (a title and, for each of four seats, a heading and four
  // suits), 50 lines for each board and 5 lines of totals make 1142.
  ASSERT_EQ(lines.size(), 1u + 16 * 21 + 16 * 50 + 5);
  ExpectLines(
      lines, 0,
      {"#03-07-2024 09:05:02", "# [HAND 1]",         "# N DATA",   Pad30("A K Q 2 "), Pad30("K 7 5 "),
       Pad30("A 10 4 "),       Pad30("J 9 3 "),      "# E DATA",   Pad30("J 10 9 "),  Pad30("A Q J 10 "),
       Pad30("K 8 7 6 "),      Pad30("4 2 "),        "# S DATA",   Pad30("8 7 6 "),   Pad30("9 8 6 2 "),
       Pad30("Q J 5 "),        Pad30("A K 8 "),      "# W DATA",   Pad30("5 4 3 "),   Pad30("4 3 "),
       Pad30("9 3 2 "),        Pad30("Q 10 7 6 5 "), "# [HAND 2]", "# N DATA",        Pad30("J 10 9 ")});
  EXPECT_EQ(lines[1 + 15 * 21], "# [HAND 16]");
}

// This fixes the positions inside a block which the other tests use: the auction starts at 18 and
// has eight rows, "# Play " is at 26, the thirteen tricks start at 29, and the results run from
// the contract at 44 to the IMPs at 48.
TEST(ResultsLog, BoardOneInFull) {
  const FixedMatch m;
  const auto block = BoardBlock(ResultsLogLines(m.match, m.rows, m.vul, kWhen), 1);
  std::vector<std::string> want = {
      "# Board : 1",
      "# Dealer: North ",
      "# Vul   : NONE",
      "#" + Sp(15) + Pad30("A K Q 2 "),
      "#" + Sp(15) + Pad30("K 7 5 "),
      "#" + Sp(15) + Pad30("A 10 4 "),
      "#" + Sp(15) + Pad30("J 9 3 "),
      "#" + Pad30("5 4 3 ") + Pad30("J 10 9 "),
      "#" + Pad30("4 3 ") + Pad30("A Q J 10 "),
      "#" + Pad30("9 3 2 ") + Pad30("K 8 7 6 "),
      "#" + Pad30("Q 10 7 6 5 ") + Pad30("4 2 "),
      "#" + Sp(15) + Pad30("8 7 6 "),
      "#" + Sp(15) + Pad30("9 8 6 2 "),
      "#" + Sp(15) + Pad30("Q J 5 "),
      "#" + Sp(15) + Pad30("A K 8 "),
      "# Bid ",
      "#Open Room" + Sp(11) + "Close Room",
      "#W    N    E    S    W    N    E    S",
      "#     1S   Pass 2S        1S   Dbl  2S",
      "#Pass 4S   Pass Pass Pass 4S   Dbl  Pass",
      "#Pass" + Sp(16) + "Pass Pass" + Sp(6),
      kBlankRow,
      kBlankRow,
      kBlankRow,
      kBlankRow,
      kBlankRow,
      "# Play ",
      "#Open Room" + Sp(11) + "Close Room",
      "#W    N    E    S    W    N    E    S",
      "#H3   H5   HA   H2   D2   DA   DK   D5",
      "#H4   HK   HQ   H6" + Sp(18),
  };
  // Two tricks are listed above, so eleven blank rows bring the play to thirteen.
  for (int t = 2; t < 13; ++t) want.push_back(kBlankRow);
  // Trick counts are shown relative to the contract: 11 tricks print as "5make", 11 - 6, and 9
  // tricks in 4S as "1down". One star marks a doubled contract. The scores 450 and -100 differ by
  // 550, which is worth 11 IMPs.
  for (const std::string& line :
       {std::string("#"), "#" + Sp(9) + "Open Room  Close Room", "#Contract: 4S" + Sp(8) + " 4S*",
        "#Declarer: North" + Sp(5) + " North", "#Trick   : 5make" + Sp(5) + " 1down",
        "#Score   : 450" + Sp(7) + "-100", "#IMP     : 11" + Sp(8) + " 0", std::string("#")}) {
    want.push_back(line);
  }
  ASSERT_EQ(want.size(), 50u);
  ExpectLines(block, 0, want);
}

TEST(ResultsLog, AuctionsLineUpUnderEachDealerAndResultsOfEveryKind) {
  const FixedMatch m;
  const auto lines = ResultsLogLines(m.match, m.rows, m.vul, kWhen);
  // Board 2: dealer East, N-S vulnerable; passed out, then 3NT redoubled by East.
  auto block = BoardBlock(lines, 2);
  ExpectLines(block, 1, {"# Dealer: East ", "# Vul   : N-S"});
  // East's first call stands in the third column of its room, with blanks before it, and the
  // auction goes on under West in the next row.
  ExpectLines(
      block, 18,
      {"#" + Sp(10) + "Pass Pass " + Sp(10) + "1NT  Pass", "#Pass Pass " + Sp(10) + "3NT  Dbl  Rdb  Pass",
       "#" + Sp(20) + "Pass Pass" + Sp(6), kBlankRow, kBlankRow, kBlankRow, kBlankRow, kBlankRow});
  // Scores are given from the North-South side, so East's made contract shows as -800. Against 0
  // in the Open Room that is a difference of 800, or 13 IMPs in the first column.
  ExpectLines(block, 44,
              {"#Contract: " + Sp(10) + " 3NT**", "#Declarer:" + Sp(11) + " East",
               "#Trick   : 0down" + Sp(5) + " 3make", "#Score   : 0" + Sp(9) + "-800",
               "#IMP     : 13" + Sp(8) + " 0", "#"});
  // Board 3: dealer South, E-W vulnerable; one down, then passed out.
  block = BoardBlock(lines, 3);
  ExpectLines(block, 1, {"# Dealer: South ", "# Vul   : E-W"});
  ExpectLines(block, 18,
              {"#" + Sp(15) + "1C" + Sp(18) + "Pass", "#1H   1S   Pass 2S   Pass Pass Pass ",
               "#Pass Pass Pass" + Sp(21), kBlankRow});
  // A minus sign takes the place of the blank before a score. The difference of 50 gives 2 IMPs in
  // the second column, so the totals below are 11 + 13 = 24 and 2.
  ExpectLines(
      block, 44,
      {"#Contract: 2S" + Sp(8) + " ", "#Declarer: North" + Sp(5), "#Trick   : 1down" + Sp(5) + " 0down",
       "#Score   :-50" + Sp(8) + " 0", "#IMP     : 0" + Sp(9) + " 2"});
  // Board 4: dealer West, both vulnerable; passed out in both rooms.
  block = BoardBlock(lines, 4);
  ExpectLines(block, 1, {"# Dealer: West ", "# Vul   : BOTH"});
  ExpectLines(block, 18, {"#Pass Pass Pass Pass Pass Pass Pass Pass", kBlankRow});
  ExpectLines(block, 44,
              {"#Contract: " + Sp(10) + " ", "#Declarer:" + Sp(11), "#Trick   : 0down" + Sp(5) + " 0down",
               "#Score   : 0" + Sp(9) + " 0", "#IMP     : 0" + Sp(9) + " 0"});
  // Board 16: nothing recorded at all; eight blank auction rows, thirteen blank play rows.
  block = BoardBlock(lines, 16);
  ExpectLines(block, 1, {"# Dealer: West ", "# Vul   : E-W"});
  ExpectLines(block, 18, std::vector<std::string>(8, kBlankRow));
  ExpectLines(block, 29, kEmptyPlayRows);
  // Totals.
  ExpectLines(lines, lines.size() - 5,
              {"#", "#TOTAL IMP", "#Team A" + Sp(14) + "Team B", "# 24" + Sp(17) + " 2", "#"});
}

TEST(ResultsLog, LongAuctionKeepsEveryCall) {
  FixedMatch m;
  // 32 calls: every round of every seat is filled. With dealer North, West's eighth call
  // needs a ninth row; with dealer West eight rows hold all.
  std::vector<i16> calls;
  // The calls need not form a legal auction; they only have to fill the table. The redouble put in
  // last makes the final call easy to tell from the others.
  for (int n = 0; n < 32; ++n) calls.push_back(n % 2 == 0 ? i16{3} : i16{4});
  calls[31] = 5;
  m.match.SavedOpenAuction[1] = AuctionTable{};
  SetAuction(m.match.SavedOpenAuction[1], North, calls);
  m.match.SavedOpenAuction[4] = AuctionTable{};
  SetAuction(m.match.SavedOpenAuction[4], West, calls);
  const auto lines = ResultsLogLines(m.match, m.rows, m.vul, kWhen);
  // Only board 1 grows by a line. North starts in the second column, so one blank cell and 32
  // calls need 33 cells, more than the 32 of eight rows.
  EXPECT_EQ(lines.size(), 1u + 16 * 21 + 16 * 50 + 5 + 1);
  auto block = BoardBlock(lines, 1);
  // West's call here is number 27, counted from 0, and North, East and South follow with 28, 29
  // and 30.
  EXPECT_EQ(block[25], "#Dbl  Pass Dbl  Pass" + Sp(16));  // round 6 of W, round 7 of N E S
  EXPECT_EQ(block[26], "#Rdb" + Sp(32));                  // West's last call
  EXPECT_EQ(block[27], "# Play ");
  block = BoardBlock(lines, 4);
  EXPECT_EQ(block[25], "#Pass Dbl  Pass Rdb" + Sp(17));
  EXPECT_EQ(block[26], "# Play ");
}

// The number is padded with zeros to six digits. 32767 is the largest value of a signed 16-bit
// counter.
TEST(ResultsLog, FileNames) {
  EXPECT_EQ(ResultsLogName(12), "BR000012.TXT");
  EXPECT_EQ(ResultsLogName(0), "BR000000.TXT");
  EXPECT_EQ(ResultsLogName(32767), "BR032767.TXT");
}

class ResultsLogFile : public testing::TempDirTest {
 protected:
  // The log text as it must appear on disk: every line ended by CR LF.
  static std::string DiskText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
  }
  static std::string FileText(const std::string& path) {
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }
};

// Numbers 7 and 8 are taken, so the log gets 9 and the counter moves to 10, one past the name used
// and not one past its old value. No question is asked, even with AskBeforeLog set.
TEST_F(ResultsLogFile, SkipsExistingNamesAndAdvancesTheCounter) {
  const FixedMatch m;
  testing::WriteBytes(PathOf("BR000007.TXT"), {'x'});
  testing::WriteBytes(PathOf("BR000008.TXT"), {'y'});
  Settings settings;
  settings.LogCounter = 7;
  settings.AskBeforeLog = 1;
  int questions = 0;
  const ResultsLogOutcome outcome =
      WriteResultsLog(Dir(), settings, m.match, m.rows, m.vul, kWhen, [&questions](const Notice&) {
        ++questions;
        return LogAnswer::Abort;
      });
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(outcome.complete);
  EXPECT_FALSE(outcome.settingsError.has_value());
  EXPECT_EQ(outcome.path, PathOf("BR000009.TXT"));
  EXPECT_EQ(settings.LogCounter, 10);
  EXPECT_EQ(FileText(PathOf("BR000009.TXT")), DiskText(ResultsLogLines(m.match, m.rows, m.vul, kWhen)));
  EXPECT_EQ(FileText(PathOf("BR000007.TXT")), "x");
  // The advanced counter is saved with the rest of the settings.
  Settings saved;
  // A missing file would also read as ok here, with the defaults, so it is the comparison below
  // that shows the counter was saved.
  ASSERT_TRUE(ReadSettings(Dir(), saved, IfMissing::Leave).ok());
  EXPECT_EQ(saved, settings);
}

// The suit lines of the deals carry no leading "#", and the log as a whole can be read as a hand
// file that gives back the same texts, trailing blanks included.
TEST_F(ResultsLogFile, ReadsBackAsABuiltInHandSet) {
  const FixedMatch m;
  Settings settings;
  const ResultsLogOutcome outcome = WriteResultsLog(Dir(), settings, m.match, m.rows, m.vul, kWhen,
                                                    [](const Notice&) { return LogAnswer::Abort; });
  ASSERT_TRUE(outcome.complete);
  BuiltInHandTable table;
  const auto error = ReadHandFile(outcome.path, table);
  ASSERT_FALSE(error.has_value()) << error->text;
  for (int b = 1; b <= 16; ++b) {
    for (int slot = 1; slot <= 16; ++slot) {
      EXPECT_EQ(table[static_cast<std::size_t>(slot)][static_cast<std::size_t>(b)],
                m.match.SavedHandTexts[static_cast<std::size_t>(slot)][static_cast<std::size_t>(b)])
          << "board " << b << " slot " << slot;
    }
    EXPECT_TRUE(IsValidDeal(TextToHand(HandTextOfRow(table, b)))) << "board " << b;
  }
}

TEST_F(ResultsLogFile, RetryAfterTheFileCouldNotBeCreated) {
  const FixedMatch m;
  const std::string dir = PathOf("later");
  Settings settings;
  settings.LogCounter = 3;
  std::vector<Notice> asked;
  const ResultsLogOutcome outcome =
      WriteResultsLog(dir, settings, m.match, m.rows, m.vul, kWhen, [&](const Notice& question) {
        asked.push_back(question);
        // The directory is missing at first, so creating the file fails. Making it inside the
        // callback lets the retry succeed under the same name, still with number 3.
        std::filesystem::create_directory(dir);  // the user makes room, then retries
        return LogAnswer::Retry;
      });
  ASSERT_EQ(asked.size(), 1u);
  const std::string path = dir + "/BR000003.TXT";
  EXPECT_EQ(asked[0].title, "エラー");
  EXPECT_EQ(asked[0].text, "'" + path + "'に書き込みができません。再試行しますか？");
  EXPECT_EQ(asked[0].buttons, NoticeButtons::AbortRetryIgnore);
  EXPECT_TRUE(outcome.complete);
  EXPECT_EQ(settings.LogCounter, 4);
  EXPECT_EQ(FileText(path), DiskText(ResultsLogLines(m.match, m.rows, m.vul, kWhen)));
}

TEST_F(ResultsLogFile, AbortLeavesTheCounterAlone) {
  const FixedMatch m;
  Settings settings;
  settings.LogCounter = 5;
  // Before anything is written both answers end the same way: one question, no log and the counter
  // unchanged. The settings are shared by both rounds, so a change in the first would show in the
  // second.
  for (const LogAnswer answer : {LogAnswer::Abort, LogAnswer::Ignore}) {
    int questions = 0;
    const ResultsLogOutcome outcome =
        WriteResultsLog(PathOf("missing"), settings, m.match, m.rows, m.vul, kWhen, [&](const Notice&) {
          ++questions;
          return answer;
        });
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(settings.LogCounter, 5);
  }
  EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
}

// Limits the size of files this process may write, for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default a write beyond the limit raises SIGXFSZ, which ends the process. With the signal
    // ignored the write fails with an error instead, which is what these tests need.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit is lowered. The hard limit keeps its value, so the process may raise the
    // soft one again.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit even when a failed assertion leaves the scope early.
  ~FileSizeLimit() { Lift(); }
  void Lift() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(ResultsLogFile, WriteFailureMidwayThenRetryFinishesTheSameText) {
  const FixedMatch m;
  const auto lines = ResultsLogLines(m.match, m.rows, m.vul, kWhen);
  // Write() and each Answer() return the next question, or nothing once the writer has stopped, so
  // the caller goes on answering until no question comes back.
  ResultsLogWriter writer(Dir(), 0, lines);
  std::optional<Notice> question;
  {
    // The log has 1142 lines of at least 3 bytes each with CR LF, so it cannot fit into 2000
    // bytes.
    FileSizeLimit limit(2000);
    question = writer.Write();
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->buttons, NoticeButtons::AbortRetryIgnore);
    EXPECT_FALSE(writer.Finished());
    // Retrying while the disk is still full asks again.
    question = writer.Answer(LogAnswer::Retry);
    ASSERT_TRUE(question.has_value());
  }
  // The limit is gone now, and this retry has to carry on from the interrupted write. A line lost
  // or written twice would show in the comparison of the whole text.
  question = writer.Answer(LogAnswer::Retry);
  EXPECT_FALSE(question.has_value());
  EXPECT_TRUE(writer.Complete());
  EXPECT_EQ(writer.NextLogCounter(), 1);
  EXPECT_EQ(FileText(writer.Path()), DiskText(lines));
}

TEST_F(ResultsLogFile, IgnoreKeepsTheLinesWrittenSoFar) {
  const FixedMatch m;
  const auto lines = ResultsLogLines(m.match, m.rows, m.vul, kWhen);
  Settings settings;
  settings.LogCounter = 2;
  ResultsLogOutcome outcome;
  {
    FileSizeLimit limit(3000);
    outcome = WriteResultsLog(Dir(), settings, m.match, m.rows, m.vul, kWhen,
                              [](const Notice&) { return LogAnswer::Ignore; });
  }
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(settings.LogCounter, 2);
  // An incomplete log does not advance the counter, and the settings are not saved either.
  EXPECT_FALSE(std::filesystem::exists(PathOf("Bridge1.dat")));
  const std::string text = FileText(PathOf("BR000002.TXT"));
  // The lower bound shows that the text written before the failure stays on disk, and the
  // comparison below that it is an unbroken start of the full log.
  EXPECT_GT(text.size(), 2000u);
  EXPECT_LE(text.size(), 3000u);
  EXPECT_EQ(text, DiskText(lines).substr(0, text.size()));
}

}  // namespace
}  // namespace kelvara
