/*
 * Checks that hand files are written in one exact layout and read back tolerantly, using real
 * files in a temporary directory made afresh for each test. A table is indexed slot first, then
 * row: the slots 1..16 run through the suits of North, East, South and West, and rows 1..16 are
 * the boards. Deals from a fixed seed or specially marked cells go through the writer or a
 * hand-built text and are compared after reading. Row 0 lies outside the file, so some tests plant
 * text there and check that it is neither written nor lost.
 */
#include "model/hand_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/dealing.h"
#include "model/hand_text.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The month, day, hour, minute and second are single digits, so a header that drops a leading zero
// fails.
const DateTime kTime{2024, 6, 9, 7, 5, 3};

class HandFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kelvara_hand_file_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left behind by an earlier process with the same id would bring old files into
    // the test; removing one that doesn't exist is no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Binary mode keeps CR LF, NUL and stray bytes as given. The stream closes when the function
  // returns, so its buffer is flushed before the caller opens the path.
  std::string Write(const std::string& name, const std::string& content) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << content;
    return PathOf(name);
  }

  fs::path dir_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits a text at CR LF; every line must end so.
Lines CrLfLines(const std::string& text) {
  Lines lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end in CR LF: " << text.substr(pos);
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    // Skips both end characters, so a blank line becomes an empty string. Voids are stored as such
    // lines, and losing one would shift the hands after it.
    pos = end + 2;
  }
  return lines;
}

// Sixteen boards of real deals, with voids, in rows 1..16.
BuiltInHandTable SixteenDeals() {
  BuiltInHandTable table;
  SeededRandom random(99);
  for (int board = 1; board <= 16; ++board) {
    StoreHandTextInRow(table, board, HandToText(DealRandomHands(random)));
  }
  return table;
}

// The 256 hand lines of rows 1..16, in file order.
Lines HandLines(const BuiltInHandTable& table) {
  Lines lines;
  for (int board = 1; board <= 16; ++board) {
    for (int slot = 1; slot <= 16; ++slot) {
      // The slot is the first index and the board the second, so board b, slot s ends up at index
      // (b - 1) * 16 + s - 1; board 7, slot 5 is index 100.
      lines.push_back(table[static_cast<std::size_t>(slot)][static_cast<std::size_t>(board)]);
    }
  }
  return lines;
}

std::string Join(const Lines& lines, const std::string& end) {
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

// Clears row 0 of each slot and the whole of slot 0, cells a hand file doesn't carry, so that a
// table with a marker in row 0 can be compared with the one written.
BuiltInHandTable OnlyRows1To16(const BuiltInHandTable& t) {
  BuiltInHandTable out = t;
  for (auto& slot : out) slot[0].clear();
  out[0].fill("");
  return out;
}

TEST_F(HandFileTest, HeaderCarriesDateAndTimeWithTwoDigitFields) {
  EXPECT_EQ(HandFileHeader(kTime), "#06-09-2024 07:05:03");
  EXPECT_EQ(HandFileHeader(DateTime{1999, 12, 31, 23, 59, 59}), "#12-31-1999 23:59:59");
  const DateTime now = LocalDateTime();
  EXPECT_GE(now.Year, 2024);
  EXPECT_GE(now.Month, 1);
  EXPECT_LE(now.Month, 12);
}

TEST_F(HandFileTest, FileHoldsAHeaderThenSixteenBlocksOfTwentyOneLines) {
  BuiltInHandTable table;
  for (int board = 1; board <= 16; ++board) {
    for (int slot = 1; slot <= 16; ++slot) {
      table[static_cast<std::size_t>(slot)][static_cast<std::size_t>(board)] =
          std::to_string(board) + "/" + std::to_string(slot);
    }
  }
  table[3][0] = "row 0 is not written";
  const Lines lines = CrLfLines(HandFileText(table, kTime));
  // A block is one title plus four seats of one seat line and four hand lines, 1 + 4 * 5 = 21,
  // which makes 337 lines with the header.
  ASSERT_EQ(lines.size(), 1u + 16u * 21u);
  EXPECT_EQ(lines[0], "#06-09-2024 07:05:03");
  const char* const seatLines[] = {"# N DATA", "# E DATA", "# S DATA", "# W DATA"};
  for (int board = 1; board <= 16; ++board) {
    const std::size_t at = 1 + static_cast<std::size_t>(board - 1) * 21;
    EXPECT_EQ(lines[at], "# [HAND " + std::to_string(board) + "]");
    for (int seat = 0; seat < 4; ++seat) {
      // For board 2, at is 22, and South, seat 2, starts at 22 + 1 + 10 = 33; its third hand line,
      // k = 3, holds slot 2 * 4 + 3 = 11.
      const std::size_t seatAt = at + 1 + static_cast<std::size_t>(seat) * 5;
      EXPECT_EQ(lines[seatAt], seatLines[seat]);
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(lines[seatAt + static_cast<std::size_t>(k)],
                  std::to_string(board) + "/" + std::to_string(seat * 4 + k));
      }
    }
  }
  EXPECT_EQ(lines[1], "# [HAND 1]");
  EXPECT_EQ(lines[316], "# [HAND 16]");
}

TEST_F(HandFileTest, WrittenFileReadsBackTheSameHands) {
  const BuiltInHandTable table = SixteenDeals();
  const std::string path = PathOf("set.Hnd");
  ASSERT_TRUE(WriteHandFile(path, table, kTime));
  EXPECT_EQ(ReadAll(path), HandFileText(table, kTime));

  BuiltInHandTable read;
  read[5][0] = "row 0 stays";
  EXPECT_EQ(ReadHandFile(path, read), std::nullopt);
  EXPECT_EQ(OnlyRows1To16(read), table);
  EXPECT_EQ(read[5][0], "row 0 stays");
}

TEST_F(HandFileTest, ReadingDependsOnlyOnTheOrderOfTheHandLines) {
  const BuiltInHandTable table = SixteenDeals();
  const Lines hands = HandLines(table);
  Lines interleaved = {"#a header of another kind"};
  // Puts a note before hands 0, 7, 14 and so on, and a bare # before 0, 11, 22 and so on, so
  // comments also fall inside a seat's four lines.
  for (std::size_t i = 0; i < hands.size(); ++i) {
    if (i % 7 == 0) interleaved.push_back("# note " + std::to_string(i));
    if (i % 11 == 0) interleaved.push_back("#");
    interleaved.push_back(hands[i]);
  }
  Lines commentsAtEnd = hands;
  commentsAtEnd.push_back("# [HAND 1]");
  Lines extra = hands;
  extra.push_back("A K Q");  // lines after the 256th are not read
  extra.push_back("garbage");
  std::string lastWithoutEnd = Join(hands, "\r\n");
  lastWithoutEnd.resize(lastWithoutEnd.size() - 2);

  struct Case {
    const char* name;
    std::string content;
  };
  const std::vector<Case> cases = {
      {"as written", HandFileText(table, kTime)},
      {"LF line ends",
       [&] {
         std::string s = HandFileText(table, kTime);
         std::string out;
         for (char c : s) {
           if (c != '\r') out += c;
         }
         return out;
       }()},
      {"no comment lines", Join(hands, "\r\n")},
      {"comment lines moved and added", Join(interleaved, "\n")},
      {"comment lines after the hands", Join(commentsAtEnd, "\r\n")},
      {"more lines after the 256th", Join(extra, "\r\n")},
      {"last line without its end", lastWithoutEnd},
      {"byte-order mark before the header", "\xEF\xBB\xBF" + HandFileText(table, kTime)},
  };
  for (const Case& c : cases) {
    BuiltInHandTable read;
    // The same file name serves each case because opening the stream truncates it, and read starts
    // empty, so hands of the previous case can't hide a failure.
    EXPECT_EQ(ReadHandFile(Write("case.Hnd", c.content), read), std::nullopt) << c.name;
    EXPECT_EQ(OnlyRows1To16(read), table) << c.name;
  }
}

TEST_F(HandFileTest, AShortFileIsAReadErrorAndKeepsTheRowsReadSoFar) {
  const BuiltInHandTable table = SixteenDeals();
  Lines hands = HandLines(table);
  hands.resize(100);  // boards 1..6 whole, board 7 slots 1..4
  const std::string path = Write("short.Hnd", "#06-09-2024 07:05:03\r\n" + Join(hands, "\r\n"));
  BuiltInHandTable read;
  // Slot 5 of row 7 is the first cell the 100 lines don't reach, 6 * 16 + 4 = 100, so its old text
  // must survive the failed read.
  read[5][7] = "before";
  const auto failure = ReadHandFile(path, read);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->title, "エラー");
  EXPECT_EQ(failure->text, path + "読み込み中にエラー発生。");
  EXPECT_EQ(failure->icon, NoticeIcon::Exclamation);
  for (int board = 1; board <= 6; ++board) {
    EXPECT_EQ(HandTextOfRow(read, board), HandTextOfRow(table, board)) << board;
  }
  for (std::size_t slot = 1; slot <= 4; ++slot) EXPECT_EQ(read[slot][7], table[slot][7]);
  EXPECT_EQ(read[5][7], "before");
  EXPECT_EQ(read[1][8], "");

  BuiltInHandTable empty;
  EXPECT_EQ(ReadHandFile(Write("empty.Hnd", ""), empty)->text,
            PathOf("empty.Hnd") + "読み込み中にエラー発生。");
  EXPECT_EQ(empty, BuiltInHandTable{});
}

TEST_F(HandFileTest, AFileThatCannotBeOpenedIsReported) {
  // The second path is the directory itself: it exists, and on Linux opening it for reading can
  // succeed with the error coming only at the first read, yet it must give the same notice as a
  // missing file.
  for (const std::string& path : {PathOf("missing.Hnd"), dir_.string()}) {
    BuiltInHandTable read;
    const auto failure = ReadHandFile(path, read);
    ASSERT_TRUE(failure.has_value()) << path;
    EXPECT_EQ(failure->title, "エラー");
    EXPECT_EQ(failure->text, path + "がオープンできません。");
    EXPECT_EQ(failure->icon, NoticeIcon::Exclamation);
    EXPECT_EQ(read, BuiltInHandTable{});
  }
}

TEST_F(HandFileTest, GarbageAndHugeLinesNeverCrashTheReader) {
  std::mt19937 gen(4);
  std::string garbage(200000, '\0');
  for (char& c : garbage) c = static_cast<char>(gen() & 0xFF);
  BuiltInHandTable read;
  // Random bytes hold about one LF in 256, some 780 in this file, so the read may well find enough
  // lines; either outcome is accepted as long as no row forms a valid deal.
  const auto result = ReadHandFile(Write("garbage.Hnd", garbage), read);
  // Whatever was read must still go through the checks safely.
  for (int board = 1; board <= 16; ++board) {
    EXPECT_FALSE(IsValidDeal(TextToHand(HandTextOfRow(read, board)))) << board;
  }
  if (result) {
    EXPECT_EQ(result->title, "エラー");
  }

  BuiltInHandTable huge;
  const std::string path = Write("huge.Hnd", std::string(5'000'000, 'A') + "\r\n");
  const auto failure = ReadHandFile(path, huge);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->text, path + "読み込み中にエラー発生。");

  // Long lines that are not absurd are read as they are.
  BuiltInHandTable longLines;
  const Lines many(256, std::string(10000, 'k'));
  EXPECT_EQ(ReadHandFile(Write("long.Hnd", Join(many, "\n")), longLines), std::nullopt);
  EXPECT_EQ(longLines[16][16].size(), 10000u);
}

TEST_F(HandFileTest, WritingToAMissingDirectoryFails) {
  EXPECT_FALSE(WriteHandFile((dir_ / "no" / "such" / "set.Hnd").string(), SixteenDeals(), kTime));
}

TEST_F(HandFileTest, CurrentHndHoldsTheHeaderAndTheBoardLineByLine) {
  BuiltInHandTable table;
  // The outer index is the suit from clubs to spades and the inner one the seat. Going through
  // TextToHand and HandToText turns the short form into the written one, so T becomes 10 and a
  // blank follows each card.
  const HandTextTable texts =
      HandToText(TextToHand(HandTextTable{{{"", "", "", "AKQJT98765432"},      // clubs: West
                                           {"", "", "AKQJT98765432", ""},      // diamonds: South
                                           {"A", "KQJT98765432", "", ""},      // hearts
                                           {"KQJT98765432", "A", "", ""}}}));  // spades
  StoreHandTextInRow(table, 7, texts);
  // Row 6 holds empty texts, so taking the neighbouring row by mistake would leave the expected
  // hand lines blank.
  StoreHandTextInRow(table, 6, HandToText(TextToHand(HandTextTable{})));
  WriteCurrentHand(dir_.string(), 7, table, kTime);
  const Lines expected = {
      "#06-09-2024 07:05:03",
      "# [HAND 7]",
      "# N DATA",
      "K Q J 10 9 8 7 6 5 4 3 2 ",
      "A ",
      "",
      "",
      "# E DATA",
      "A ",
      "K Q J 10 9 8 7 6 5 4 3 2 ",
      "",
      "",
      "# S DATA",
      "",
      "",
      "A K Q J 10 9 8 7 6 5 4 3 2 ",
      "",
      "# W DATA",
      "",
      "",
      "",
      "A K Q J 10 9 8 7 6 5 4 3 2 ",
  };
  EXPECT_EQ(CrLfLines(ReadAll(PathOf("Current.Hnd"))), expected);

  // The next deal overwrites the file, and the board number has two digits at 16.
  table[1][16] = "A ";
  WriteCurrentHand(dir_.string() + "/", 16, table, kTime);
  const Lines second = CrLfLines(ReadAll(PathOf("Current.Hnd")));
  ASSERT_EQ(second.size(), 22u);
  EXPECT_EQ(second[1], "# [HAND 16]");
  EXPECT_EQ(second[3], "A ");
  // Index 9 is East's hearts, which the previous deal filled with twelve cards; an empty line
  // shows that the old content is gone.
  EXPECT_EQ(second[9], "");
}

TEST_F(HandFileTest, CurrentHndErrorsAreIgnored) {
  const BuiltInHandTable table = SixteenDeals();
  WriteCurrentHand((dir_ / "missing").string(), 1, table, kTime);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  // A board outside the match writes its block with empty hand lines.
  const Lines lines = CrLfLines(CurrentHandText(0, table, kTime));
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[1], "# [HAND 0]");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(CurrentHandPath(""), "Current.Hnd");
  EXPECT_EQ(CurrentHandPath("/tmp/app"), "/tmp/app/Current.Hnd");
  EXPECT_EQ(CurrentHandPath("/tmp/app/"), "/tmp/app/Current.Hnd");
}

}  // namespace
}  // namespace kelvara
