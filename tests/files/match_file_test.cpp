/*
 * Checks the saved match record against its byte layout on disk, in both directions, and checks
 * what callers get when the file is missing, damaged or cannot be written. Seeded random records
 * supply valid data, and the offset helpers locate a cell in the raw bytes without calling the
 * encoder, so an encoder and decoder that share a mistake would still be caught. WriteMatchFile
 * and ReadMatchFile take a full path, while WriteMatch, ReadMatch and DeleteMatchFile take the
 * directory and work on Bridge1.sav inside it.
 */
#include "files/match_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "file_fixture.h"

namespace kelvara {
namespace {

using testing::ByteVec;
using testing::Get16;
using testing::Put16;
using testing::ReadBytes;
using testing::WriteBytes;

// Offsets of the saved match record, from the documented layout.
std::size_t ScoreAt(std::size_t col, std::size_t board) {
  // Two 16-bit fields come first, then 17 rows of 18 cells with the column running fastest. The
  // last cell, column 17 of board 16, is at 4 + 2 * 305 = 614, so the hand texts begin at 616.
  return 4 + 2 * (col + 18 * board);
}
std::size_t HandTextAt(std::size_t slot, std::size_t board) {
  // The file keeps the 17 slots of one board together, while the record in memory is indexed slot
  // first, as SavedHandTexts[slot][board].
  return 616 + 30 * (slot + 17 * board);
}
std::size_t OpenPlayAt(std::size_t col, std::size_t trick, std::size_t board) {
  // One room takes 17 boards of 13 tricks of 7 cells, 3094 bytes in all, which puts the Closed
  // Room's plays at 9286 + 3094 = 12380.
  return 9286 + 2 * (col + 7 * (trick + 13 * board));
}
std::size_t ClosePlayAt(std::size_t col, std::size_t trick, std::size_t board) {
  return 12380 + 2 * (col + 7 * (trick + 13 * board));
}
std::size_t OpenAuctionAt(std::size_t row, std::size_t seat, std::size_t board) {
  // Rows run faster than seats here, though memory is indexed [board][row][seat].
  // SavedOpenAuction[4][7][1] is therefore at 15474 + 2 * (7 + 8 * 17) = 15760. Swapping the two
  // would still round-trip, but would no longer match the file.
  return 15474 + 2 * (row + 8 * (seat + 4 * board));
}
std::size_t CloseAuctionAt(std::size_t row, std::size_t seat, std::size_t board) {
  return 16562 + 2 * (row + 8 * (seat + 4 * board));
}

// A full record of valid values, different from cell to cell, from a seed.
MatchRecord RandomMatch(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&random](int lo, int hi) {
    // Both ends are included: pick(-1, 3) takes random() % 5, which is 0 to 4, and adds -1.
    return static_cast<i16>(lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)));
  };
  MatchRecord m;
  m.SavedBoardNo = pick(0, 16);
  m.SavedBuiltInMode = pick(0, 1);
  // Columns not overwritten in the loop below keep the values of a new score table.
  m.SavedScoreRows = NewScoreRows(StandardBoardVul());
  for (auto& row : m.SavedScoreRows) {
    row[2] = BidCode(pick(1, 7), pick(0, 4));
    row[3] = pick(0, 2);
    row[4] = pick(-1, 3);
    row[7] = pick(0, 7600);
    row[9] = pick(0, 24);
    row[13] = pick(0, 7);
    row[14] = pick(0, 13);
    row[16] = pick(0, 7600);
    row[17] = pick(0, 24);
  }
  const std::string pieces = "AKQJ1098765432 ";
  for (auto& slot : m.SavedHandTexts) {
    for (auto& text : slot) {
      text.clear();
      // Texts are made exactly 30 characters long, so neither padding nor cutting changes them and
      // a record read back can equal the one written.
      for (int i = 0; i < 30; ++i) text += pieces[static_cast<std::size_t>(pick(0, 14))];
    }
  }
  for (auto* play : {&m.SavedOpenPlay, &m.SavedClosePlay}) {
    for (auto& board : *play) {
      for (auto& trick : board) {
        // Columns 5 and 6 hold a seat or -1, the others a card code up to 52 or -1, so the two
        // groups need different ranges.
        for (std::size_t col = 0; col < 7; ++col) trick[col] = col >= 5 ? pick(-1, 3) : pick(-1, 52);
      }
    }
  }
  // Valid call codes have gaps, so cells are drawn from a list instead of a range; 1 and 6, for
  // instance, are rejected in the damaged-file test.
  const std::vector<i16> calls = {0, 3, 4, 5, 10, 14, 23, 34, 52, 74};
  for (auto* auction : {&m.SavedOpenAuction, &m.SavedCloseAuction}) {
    for (auto& board : *auction) {
      for (auto& row : board) {
        for (auto& cell : row) cell = calls[static_cast<std::size_t>(pick(0, 9))];
      }
    }
  }
  return m;
}

class MatchFile : public testing::TempDirTest {};

TEST_F(MatchFile, WrittenRecordHasTheFileLayout) {
  MatchRecord m = RandomMatch(7);
  // Known values go into cells at or near the ends of each table, where a wrong stride or swapped
  // index moves them furthest. The random values around them make it unlikely that a misplaced
  // read matches by chance.
  m.SavedBoardNo = 9;
  m.SavedBuiltInMode = 1;
  m.SavedScoreRows[16][17] = 23;
  m.SavedScoreRows[3][4] = 2;
  m.SavedHandTexts[16][16] = "A K 10 2 ";
  // Ten characters too many: the file must hold the first 30 and leave the next text's bytes
  // alone.
  m.SavedHandTexts[1][0] = std::string(40, 'Q');
  m.SavedOpenPlay[5][12][6] = 3;
  m.SavedOpenPlay[16][0][0] = 52;
  m.SavedClosePlay[2][7][4] = 27;
  m.SavedOpenAuction[4][7][1] = 74;
  m.SavedCloseAuction[16][0][3] = 5;
  m.SavedCloseAuction[1][6][2] = 34;

  const std::string path = PathOf("Bridge1.sav");
  ASSERT_TRUE(WriteMatchFile(path, m).ok());
  const ByteVec b = ReadBytes(path);
  // The file on disk is longer than the encoded record: 26320 - 17650 = 8670 bytes of zeros follow
  // it, checked at the end of this test.
  ASSERT_EQ(b.size(), 26320u);
  EXPECT_EQ(EncodeMatch(m).size(), 17650u);
  EXPECT_EQ(Get16(b, 0), 9);
  EXPECT_EQ(Get16(b, 2), 1);
  EXPECT_EQ(Get16(b, ScoreAt(17, 16)), 23);
  EXPECT_EQ(Get16(b, ScoreAt(4, 3)), 2);
  EXPECT_EQ(Get16(b, ScoreAt(1, 16)), 16);
  auto textAt = [&b](std::size_t offset) {
    return std::string(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + 30));
  };
  // Checks the offset helpers themselves: the last hand text starts at 9256 and must end where the
  // open plays begin.
  EXPECT_EQ(HandTextAt(16, 16) + 30, 9286u);
  EXPECT_EQ(textAt(HandTextAt(16, 16)), "A K 10 2                      ");
  EXPECT_EQ(textAt(HandTextAt(1, 0)), std::string(30, 'Q'));
  EXPECT_EQ(Get16(b, OpenPlayAt(6, 12, 5)), 3);
  EXPECT_EQ(Get16(b, OpenPlayAt(0, 0, 16)), 52);
  EXPECT_EQ(Get16(b, ClosePlayAt(4, 7, 2)), 27);
  EXPECT_EQ(Get16(b, OpenAuctionAt(7, 1, 4)), 74);
  EXPECT_EQ(Get16(b, CloseAuctionAt(0, 3, 16)), 5);
  EXPECT_EQ(Get16(b, CloseAuctionAt(6, 2, 1)), 34);
  for (std::size_t i = 17650; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST_F(MatchFile, RecordWrittenAndReadBackIsTheSame) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    const MatchRecord m = RandomMatch(seed);
    ASSERT_TRUE(WriteMatch(Dir(), m).ok());
    MatchRecord read;
    const DataFileResult result = ReadMatch(Dir(), read);
    ASSERT_TRUE(result.ok()) << (result.notice ? result.notice->text : "");
    // Comparing field by field makes a failure name the table that differs.
    EXPECT_EQ(read.SavedBoardNo, m.SavedBoardNo);
    EXPECT_EQ(read.SavedBuiltInMode, m.SavedBuiltInMode);
    EXPECT_EQ(read.SavedScoreRows, m.SavedScoreRows);
    EXPECT_EQ(read.SavedHandTexts, m.SavedHandTexts);
    EXPECT_EQ(read.SavedOpenPlay, m.SavedOpenPlay);
    EXPECT_EQ(read.SavedClosePlay, m.SavedClosePlay);
    EXPECT_EQ(read.SavedOpenAuction, m.SavedOpenAuction);
    EXPECT_EQ(read.SavedCloseAuction, m.SavedCloseAuction);
  }
}

TEST_F(MatchFile, FileBuiltByHandReadsFieldByField) {
  // The buffer stops at the end of the record, without the zero tail, so this also shows that a
  // file of 17650 bytes is accepted.
  ByteVec b(17650, 0);
  // Hand texts of blanks, as the game stores empty ones.
  for (std::size_t i = HandTextAt(0, 0); i < OpenPlayAt(0, 0, 0); ++i) b[i] = ' ';
  Put16(b, 0, 16);
  Put16(b, 2, 1);
  Put16(b, ScoreAt(12, 0), -1);
  Put16(b, ScoreAt(8, 11), 7600);
  Put16(b, ScoreAt(10, 11), 74);
  const std::string text = "K Q 9 8 7 6 5 4 3 2";
  // Copies 19 characters over the blanks, leaving 11 of them as the padding expected below.
  std::copy(text.begin(), text.end(), b.begin() + static_cast<long>(HandTextAt(13, 11)));
  Put16(b, OpenPlayAt(5, 12, 16), 2);
  Put16(b, ClosePlayAt(3, 0, 1), -1);
  Put16(b, OpenAuctionAt(3, 2, 8), 4);
  Put16(b, CloseAuctionAt(7, 0, 16), 14);
  const std::string path = PathOf("Bridge1.sav");
  WriteBytes(path, b);

  MatchRecord m;
  ASSERT_TRUE(ReadMatchFile(path, m, IfMissing::Leave).ok());
  EXPECT_EQ(m.SavedBoardNo, 16);
  EXPECT_EQ(m.SavedBuiltInMode, 1);
  EXPECT_EQ(m.SavedScoreRows[0][12], -1);
  EXPECT_EQ(m.SavedScoreRows[11][8], 7600);
  EXPECT_EQ(m.SavedScoreRows[11][10], 74);
  EXPECT_EQ(m.SavedHandTexts[13][11], "K Q 9 8 7 6 5 4 3 2           ");
  EXPECT_EQ(m.SavedHandTexts[0][0], std::string(30, ' '));
  EXPECT_EQ(m.SavedOpenPlay[16][12][5], 2);
  EXPECT_EQ(m.SavedClosePlay[1][0][3], -1);
  EXPECT_EQ(m.SavedOpenAuction[8][3][2], 4);
  EXPECT_EQ(m.SavedCloseAuction[16][7][0], 14);
  EXPECT_EQ(m.SavedCloseAuction[16][0][0], 0);
}

TEST_F(MatchFile, HandTextsKeepThirtyCharacters) {
  MatchRecord m;
  const std::string exact = "A K Q J 10 9 8 7 6 5 4 3 2 xyz";  // 30 characters
  ASSERT_EQ(exact.size(), 30u);
  m.SavedHandTexts[1][1] = exact;
  m.SavedHandTexts[2][1] = "A 4 ";
  // Cutting at 30 characters drops LONGER, so this slot reads back the same as the exact text.
  m.SavedHandTexts[3][1] = exact + "LONGER";
  ASSERT_TRUE(WriteMatch(Dir(), m).ok());
  MatchRecord read;
  ASSERT_TRUE(ReadMatch(Dir(), read).ok());
  EXPECT_EQ(read.SavedHandTexts[1][1], exact);
  EXPECT_EQ(read.SavedHandTexts[2][1], "A 4                           ");
  EXPECT_EQ(read.SavedHandTexts[3][1], exact);
  EXPECT_EQ(read.SavedHandTexts[4][1], std::string(30, ' '));
  EXPECT_EQ(SavedHandText("A 4 "), read.SavedHandTexts[2][1]);
}

TEST_F(MatchFile, MissingOrEmptyFileGivesNoSavedBoard) {
  const std::string path = PathOf("Bridge1.sav");
  // Starting from a filled record proves that the read resets it; an untouched default record
  // would pass even if the read did nothing.
  MatchRecord m = RandomMatch(4);
  EXPECT_TRUE(ReadMatchFile(path, m, IfMissing::Leave).ok());
  EXPECT_EQ(m, MatchRecord{});
  EXPECT_FALSE(std::filesystem::exists(path));
  m = RandomMatch(4);
  // Without IfMissing::Leave the read creates the missing file, with a length of zero.
  EXPECT_TRUE(ReadMatch(Dir(), m).ok());
  EXPECT_EQ(m, MatchRecord{});
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// A valid file with one 16-bit field changed at `offset`.
ByteVec MatchBytesWith(std::size_t offset, int value) {
  // The seed is fixed and the unchanged record is valid, so the altered field is the one the
  // reader must report.
  ByteVec b = EncodeMatch(RandomMatch(11));
  Put16(b, offset, value);
  return b;
}

TEST_F(MatchFile, DamagedFilesGiveNoSavedBoardAndStayOnDisk) {
  struct Case {
    ByteVec bytes;
    DataFileError error;
    const char* mentions;
  };
  ByteVec shortFile = EncodeMatch(RandomMatch(11));
  // One byte less than the record needs, the longest length that must still count as short.
  shortFile.resize(17649);
  std::mt19937 random(99);
  // Full file length, so the bytes pass the length check and must fail on a value. The case
  // expects just the general out-of-range wording, because it does not pin down which field is
  // reported.
  ByteVec garbage(26320);
  for (auto& byte : garbage) byte = static_cast<std::uint8_t>(random() & 0xFF);
  // Many of the values lie one step outside their range, such as 17 for a board number that ends
  // at 16. The notice gives indices in file order, fastest first: SavedOpenPlay(0, 3, 2) is
  // SavedOpenPlay[2][3][0] in memory.
  const std::vector<Case> cases = {
      {shortFile, DataFileError::Short, "17649"},
      {ByteVec(4, 1), DataFileError::Short, "4 バイト"},
      {MatchBytesWith(0, 17), DataFileError::BadValue, "SavedBoardNo"},
      {MatchBytesWith(0, -1), DataFileError::BadValue, "SavedBoardNo"},
      {MatchBytesWith(2, 2), DataFileError::BadValue, "SavedBuiltInMode"},
      {MatchBytesWith(ScoreAt(0, 5), 4), DataFileError::BadValue, "SavedScoreRows(0, 5)"},
      {MatchBytesWith(ScoreAt(2, 3), 75), DataFileError::BadValue, "SavedScoreRows(2, 3)"},
      {MatchBytesWith(ScoreAt(10, 3), 6), DataFileError::BadValue, "SavedScoreRows(10, 3)"},
      {MatchBytesWith(ScoreAt(12, 16), 4), DataFileError::BadValue, "SavedScoreRows(12, 16)"},
      {MatchBytesWith(ScoreAt(9, 1), 25), DataFileError::BadValue, "SavedScoreRows(9, 1)"},
      {MatchBytesWith(ScoreAt(15, 2), -420), DataFileError::BadValue, "SavedScoreRows(15, 2)"},
      {MatchBytesWith(OpenPlayAt(0, 3, 2), 53), DataFileError::BadValue, "SavedOpenPlay(0, 3, 2)"},
      {MatchBytesWith(ClosePlayAt(4, 12, 16), -2), DataFileError::BadValue, "SavedClosePlay(4, 12, 16)"},
      {MatchBytesWith(ClosePlayAt(5, 0, 1), 4), DataFileError::BadValue, "SavedClosePlay(5, 0, 1)"},
      {MatchBytesWith(OpenAuctionAt(7, 3, 9), 6), DataFileError::BadValue, "SavedOpenAuction(7, 3, 9)"},
      {MatchBytesWith(CloseAuctionAt(0, 0, 1), 1), DataFileError::BadValue, "SavedCloseAuction(0, 0, 1)"},
      {MatchBytesWith(CloseAuctionAt(2, 1, 4), 75), DataFileError::BadValue, "SavedCloseAuction(2, 1, 4)"},
      {garbage, DataFileError::BadValue, "範囲外"},
  };
  const std::string path = PathOf("Bridge1.sav");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    WriteBytes(path, c.bytes);
    MatchRecord m = RandomMatch(5);
    const DataFileResult result = ReadMatch(Dir(), m);
    EXPECT_EQ(result.error, c.error) << DataFileErrorName(result.error);
    EXPECT_EQ(m, MatchRecord{});
    ASSERT_TRUE(result.notice.has_value());
    EXPECT_EQ(result.notice->title, "エラー");
    EXPECT_NE(result.notice->text.find(path), std::string::npos) << result.notice->text;
    EXPECT_NE(result.notice->text.find(c.mentions), std::string::npos) << result.notice->text;
    // A rejected file must keep its bytes; the read may neither repair nor replace it.
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
}

TEST_F(MatchFile, FailedWriteKeepsTheOldFile) {
  const MatchRecord old = RandomMatch(8);
  ASSERT_TRUE(WriteMatch(Dir(), old).ok());
  const ByteVec before = ReadBytes(PathOf("Bridge1.sav"));
  // A directory with content occupies the temporary file's path, so it can neither be opened for
  // writing nor removed by a plain delete. The save has to fail before it touches the record in
  // place.
  std::filesystem::create_directories(PathOf("Bridge1.sav.tmp/blocker"));
  const DataFileResult result = WriteMatch(Dir(), RandomMatch(9));
  EXPECT_EQ(result.error, DataFileError::Unwritable);
  EXPECT_TRUE(result.notice.has_value());
  EXPECT_EQ(ReadBytes(PathOf("Bridge1.sav")), before);
  MatchRecord read;
  EXPECT_TRUE(ReadMatch(Dir(), read).ok());
  // The old record must still decode, not merely have the same bytes.
  EXPECT_EQ(read, old);
}

TEST_F(MatchFile, DeleteSavedMatch) {
  EXPECT_TRUE(DeleteMatchFile(Dir()).ok());  // nothing to delete is fine
  ASSERT_TRUE(WriteMatch(Dir(), RandomMatch(3)).ok());
  EXPECT_TRUE(DeleteMatchFile(Dir()).ok());
  EXPECT_FALSE(std::filesystem::exists(PathOf("Bridge1.sav")));
  // A directory with content in its place cannot be deleted.
  std::filesystem::create_directories(PathOf("Bridge1.sav/inside"));
  const DataFileResult result = DeleteMatchFile(Dir());
  EXPECT_EQ(result.error, DataFileError::Undeletable);
  ASSERT_TRUE(result.notice.has_value());
  EXPECT_EQ(result.notice->title, "エラー");
  // The content surviving shows that the delete is not recursive.
  EXPECT_TRUE(std::filesystem::exists(PathOf("Bridge1.sav/inside")));
}

}  // namespace
}  // namespace kelvara
