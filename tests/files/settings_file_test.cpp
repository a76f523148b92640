/*
 * Tests the reading and writing of the settings file at the level of bytes. DistinctSettings and
 * DistinctSettingsBytes describe one record twice, as fields and as bytes at fixed offsets, so
 * encoding and decoding are each checked against data the code under test did not produce. The
 * other tests damage, shorten, lengthen or block the file. They expect a failed read to give the
 * defaults with a notice and leave the file as it was, and a failed write to keep the old
 * contents.
 */
#include "files/settings_file.h"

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
using testing::Get32;
using testing::Put16;
using testing::Put32;
using testing::ReadBytes;
using testing::WriteBytes;

// Offsets of the settings record.
constexpr std::size_t kByTrumpAt = 26;
// Each offset follows from the field before it: 26 + 5 * 4 * 4 = 106, then 106 + 6 * 4 * 4 = 202
// for the counter, 2 bytes more for the bid settings and 35 * 2 more for the reserved bytes. Those
// are 96 long, so the record ends at 370.
constexpr std::size_t kByKindAt = 106;
constexpr std::size_t kLogCounterAt = 202;
constexpr std::size_t kBidSettingsAt = 204;
constexpr std::size_t kReservedAt = 274;

// A record in which every field holds its own value.
Settings DistinctSettings() {
  // Different values in neighbouring fields make a swapped field or index visible. ByTrump[2][3]
  // is 1023, for example, while ByTrump[3][2] is 1032.
  Settings s;
  s.KeepNorthUp = 1;
  s.ConfirmEachTrick = 0;
  s.AskBeforeLog = 1;
  s.CumStats.MatchWins = {12, 7};
  s.CumStats.MatchPoints = {-123456, 98765};
  s.CumStats.MatchImps = {412, 388};
  for (int strain = 0; strain < 5; ++strain) {
    for (int col = 0; col < 4; ++col) {
      s.CumStats.ByTrump[static_cast<std::size_t>(strain)][static_cast<std::size_t>(col)] =
          1000 + 10 * strain + col;
    }
  }
  // Values above 65535 show that these counts take four bytes in the file.
  for (int kind = 0; kind < 6; ++kind) {
    for (int col = 0; col < 4; ++col) {
      s.CumStats.ByKind[static_cast<std::size_t>(kind)][static_cast<std::size_t>(col)] =
          70000 + 10 * kind + col;
    }
  }
  s.LogCounter = 321;
  for (std::size_t i = 0; i < s.BidSettings.size(); ++i)
    s.BidSettings[i] = static_cast<i16>(i % 3 == 0 ? 1 : 0);
  s.BidSettings[22] = 4660;  // the unused item keeps whatever it holds
  // The last of the 96 bytes is 0xA0 + 95 = 0xFF, so no value wraps round or repeats.
  for (std::size_t i = 0; i < s.Reserved.size(); ++i) s.Reserved[i] = static_cast<std::uint8_t>(0xA0 + i);
  return s;
}

// The same record built byte by byte at the documented offsets.
ByteVec DistinctSettingsBytes() {
  // The record takes 370 bytes, and the file ends with two more that stay zero.
  ByteVec b(372, 0);
  Put16(b, 0, 1);
  Put16(b, 2, 0);
  Put16(b, 4, 1);
  Put16(b, 6, 12);
  Put16(b, 8, 7);
  Put32(b, 10, -123456);
  Put32(b, 14, 98765);
  Put32(b, 18, 412);
  Put32(b, 22, 388);
  for (int strain = 0; strain < 5; ++strain) {
    for (int col = 0; col < 4; ++col) {
      // In the file the first index runs fastest, unlike the [strain][col] arrays in memory.
      // ByTrump(2, 3) lies at 26 + 4 * (2 + 5 * 3) = 94.
      Put32(b, kByTrumpAt + 4 * static_cast<std::size_t>(strain + 5 * col), 1000 + 10 * strain + col);
    }
  }
  for (int kind = 0; kind < 6; ++kind) {
    for (int col = 0; col < 4; ++col) {
      // There are six kinds, so a step in the column skips six values: ByKind(4, 1) lies at 106 +
      // 4 * (4 + 6) = 146.
      Put32(b, kByKindAt + 4 * static_cast<std::size_t>(kind + 6 * col), 70000 + 10 * kind + col);
    }
  }
  Put16(b, kLogCounterAt, 321);
  for (std::size_t i = 0; i < 35; ++i) Put16(b, kBidSettingsAt + 2 * i, i % 3 == 0 ? 1 : 0);
  // Item 22, at 204 + 2 * 22, overwrites the 0 that the loop has just put there.
  Put16(b, kBidSettingsAt + 44, 4660);
  for (std::size_t i = 0; i < 96; ++i) b[kReservedAt + i] = static_cast<std::uint8_t>(0xA0 + i);
  return b;
}

class SettingsFile : public testing::TempDirTest {};

TEST_F(SettingsFile, WrittenRecordHasTheFileLayout) {
  const std::string path = PathOf("Bridge1.dat");
  ASSERT_TRUE(WriteSettingsFile(path, DistinctSettings()).ok());
  const ByteVec bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), 372u);
  EXPECT_EQ(bytes, DistinctSettingsBytes());
  // The encoder yields the bare record; the two padding bytes appear only in the file.
  EXPECT_EQ(EncodeSettings(DistinctSettings()).size(), 370u);
  // Spot checks against the offsets as listed.
  EXPECT_EQ(Get32(bytes, 10), -123456);
  EXPECT_EQ(Get32(bytes, kByTrumpAt + 4 * (2 + 5 * 3)), 1023);  // ByTrump(2, 3)
  EXPECT_EQ(Get32(bytes, kByKindAt + 4 * (4 + 6 * 1)), 70041);  // ByKind(4, 1)
  EXPECT_EQ(Get16(bytes, kLogCounterAt), 321);
  EXPECT_EQ(bytes[370], 0);
  EXPECT_EQ(bytes[371], 0);
}

TEST_F(SettingsFile, FileBuiltByHandReadsFieldByField) {
  const std::string path = PathOf("Bridge1.dat");
  WriteBytes(path, DistinctSettingsBytes());
  Settings s;
  const DataFileResult result = ReadSettingsFile(path, s, IfMissing::Leave);
  ASSERT_TRUE(result.ok()) << (result.notice ? result.notice->text : "");
  EXPECT_FALSE(result.notice.has_value());
  const Settings want = DistinctSettings();
  // The fields are checked one by one before the whole record, so that a failure names the field
  // that went wrong.
  EXPECT_EQ(s.KeepNorthUp, 1);
  EXPECT_EQ(s.ConfirmEachTrick, 0);
  EXPECT_EQ(s.AskBeforeLog, 1);
  EXPECT_EQ(s.CumStats.MatchWins, want.CumStats.MatchWins);
  EXPECT_EQ(s.CumStats.MatchPoints[0], -123456);
  EXPECT_EQ(s.CumStats.MatchPoints[1], 98765);
  EXPECT_EQ(s.CumStats.MatchImps, want.CumStats.MatchImps);
  EXPECT_EQ(s.CumStats.ByTrump[4][0], 1040);
  EXPECT_EQ(s.CumStats.ByTrump, want.CumStats.ByTrump);
  EXPECT_EQ(s.CumStats.ByKind[5][3], 70053);
  EXPECT_EQ(s.CumStats.ByKind, want.CumStats.ByKind);
  EXPECT_EQ(s.LogCounter, 321);
  EXPECT_EQ(s.BidSettings, want.BidSettings);
  EXPECT_EQ(s.Reserved, want.Reserved);
  EXPECT_EQ(s, want);
}

TEST_F(SettingsFile, RoundTripThroughTheStartUpDirectory) {
  Settings written = DistinctSettings();
  // Points may be negative down to the smallest 32-bit value. It is written as a subtraction
  // because 2147483648 does not fit an int literal.
  written.CumStats.MatchPoints = {-1, -2147483647 - 1};
  ASSERT_TRUE(WriteSettings(Dir(), written).ok());
  EXPECT_TRUE(std::filesystem::exists(PathOf("Bridge1.dat")));
  // The temporary file used for writing must be gone once the write has succeeded.
  EXPECT_FALSE(std::filesystem::exists(PathOf("Bridge1.dat.tmp")));
  Settings read;
  ASSERT_TRUE(ReadSettings(Dir(), read).ok());
  EXPECT_EQ(read, written);
}

TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsCreatedOnlyWhenAsked) {
  const std::string path = PathOf("Bridge1.dat");
  // Starting from other values shows that the read really sets the defaults and does not just
  // leave the record alone.
  Settings s = DistinctSettings();
  DataFileResult result = ReadSettingsFile(path, s, IfMissing::Leave);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(s, Settings{});
  EXPECT_FALSE(std::filesystem::exists(path));

  s = DistinctSettings();
  // Without a third argument ReadSettings creates the missing file, empty, and still reports
  // success.
  result = ReadSettings(Dir(), s);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(s, Settings{});
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);

  // The empty file reads as the defaults too.
  s = DistinctSettings();
  EXPECT_TRUE(ReadSettingsFile(path, s, IfMissing::Leave).ok());
  EXPECT_EQ(s, Settings{});
}

TEST_F(SettingsFile, LongerFileReadsItsFirstRecord) {
  const std::string path = PathOf("Bridge1.dat");
  ByteVec bytes = DistinctSettingsBytes();
  bytes.resize(370);  // exactly the record, no padding
  WriteBytes(path, bytes);
  Settings s;
  EXPECT_TRUE(ReadSettingsFile(path, s, IfMissing::Leave).ok());
  EXPECT_EQ(s, DistinctSettings());
  bytes = DistinctSettingsBytes();
  // Extra length is not an error; only the first 370 bytes count.
  bytes.resize(1000, 0xFF);  // a second record of garbage is never read
  WriteBytes(path, bytes);
  EXPECT_TRUE(ReadSettingsFile(path, s, IfMissing::Leave).ok());
  EXPECT_EQ(s, DistinctSettings());
}

// Reads a damaged file and checks the common outcome: defaults, an error naming the file
// and the problem, and the file unchanged.
void ExpectDamaged(const std::string& path, DataFileError kind, const std::string& mentions) {
  const ByteVec before = testing::ReadBytes(path);
  Settings s = DistinctSettings();
  // CreateEmpty is passed on purpose: even the mode that may create a file must not replace one
  // that exists but is damaged.
  const DataFileResult result = ReadSettingsFile(path, s, IfMissing::CreateEmpty);
  EXPECT_EQ(result.error, kind) << DataFileErrorName(result.error);
  EXPECT_EQ(s, Settings{});
  ASSERT_TRUE(result.notice.has_value());
  EXPECT_EQ(result.notice->title, "エラー");
  EXPECT_EQ(result.notice->buttons, NoticeButtons::Ok);
  EXPECT_NE(result.notice->text.find(path), std::string::npos) << result.notice->text;
  EXPECT_NE(result.notice->text.find(mentions), std::string::npos) << result.notice->text;
  EXPECT_EQ(testing::ReadBytes(path), before);
}

TEST_F(SettingsFile, ShortFileIsReportedAndLeftAlone) {
  const std::string path = PathOf("Bridge1.dat");
  // The sizes are a single byte, a cut just before LogCounter, and one byte less than the full
  // record. The notice must give the actual size.
  for (const std::size_t size : {std::size_t{1}, std::size_t{202}, std::size_t{369}}) {
    ByteVec bytes = DistinctSettingsBytes();
    bytes.resize(size);
    WriteBytes(path, bytes);
    ExpectDamaged(path, DataFileError::Short, std::to_string(size) + " バイト");
  }
}

TEST_F(SettingsFile, OutOfRangeValuesAreReportedAndLeftAlone) {
  struct Case {
    std::size_t offset;
    int width;  // bytes of the field: 2 or 4
    int value;
    const char* field;
  };
  // Flags and bid settings accept only 0 and 1, and counts must not be negative. The value 256 has
  // a low byte of 0, so it is caught only if both bytes are checked. Match points are not listed,
  // since they may be negative.
  const std::vector<Case> cases = {
      {0, 2, 2, "KeepNorthUp"},
      {2, 2, -1, "ConfirmEachTrick"},
      {4, 2, 256, "AskBeforeLog"},
      {8, 2, -3, "CumStats.MatchWins(1)"},
      {22, 4, -1, "CumStats.MatchImps(1)"},
      {kByTrumpAt + 4 * (4 + 5 * 2), 4, -5, "CumStats.ByTrump(4, 2)"},
      {kByKindAt + 4 * (0 + 6 * 3), 4, -1, "CumStats.ByKind(0, 3)"},
      {kLogCounterAt, 2, -1, "LogCounter"},
      {kBidSettingsAt, 2, 2, "BidSettings(0)"},
      {kBidSettingsAt + 68, 2, -1, "BidSettings(34)"},
  };
  const std::string path = PathOf("Bridge1.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Each case starts from a good record, so the one changed field must be the one the notice
    // names.
    ByteVec bytes = DistinctSettingsBytes();
    if (c.width == 2)
      Put16(bytes, c.offset, c.value);
    else
      Put32(bytes, c.offset, c.value);
    WriteBytes(path, bytes);
    ExpectDamaged(path, DataFileError::BadValue, c.field);
  }
}

TEST_F(SettingsFile, GarbageIsReportedAndLeftAlone) {
  // The fixed seed gives the same bytes on each run. The files have the full length, so they fail
  // on their values and not on their size.
  std::mt19937 random(20240611);
  const std::string path = PathOf("Bridge1.dat");
  for (int round = 0; round < 5; ++round) {
    ByteVec bytes(372);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random() & 0xFF);
    WriteBytes(path, bytes);
    ExpectDamaged(path, DataFileError::BadValue, "範囲外");
  }
}

TEST_F(SettingsFile, DamagedFileIsReplacedByTheNextWrite) {
  const std::string path = PathOf("Bridge1.dat");
  WriteBytes(path, ByteVec(100, 0x55));
  Settings s;
  EXPECT_EQ(ReadSettingsFile(path, s, IfMissing::CreateEmpty).error, DataFileError::Short);
  // The failed read has left the defaults in s, and they are changed and saved as a normal record.
  s.AskBeforeLog = 1;
  ASSERT_TRUE(WriteSettingsFile(path, s).ok());
  Settings again;
  EXPECT_TRUE(ReadSettingsFile(path, again, IfMissing::Leave).ok());
  EXPECT_EQ(again, s);
}

TEST_F(SettingsFile, FailedWriteKeepsTheOldFile) {
  const std::string path = PathOf("Bridge1.dat");
  ASSERT_TRUE(WriteSettingsFile(path, DistinctSettings()).ok());
  const ByteVec before = ReadBytes(path);
  // Something in the way of the temporary file makes the write fail before the file is replaced.
  std::filesystem::create_directory(path + ".tmp");
  // The entry inside keeps the directory from being empty, so a plain remove cannot clear it out
  // of the way.
  std::filesystem::create_directory(path + ".tmp/blocker");
  Settings changed;
  changed.LogCounter = 9;
  const DataFileResult result = WriteSettingsFile(path, changed);
  EXPECT_EQ(result.error, DataFileError::Unwritable);
  ASSERT_TRUE(result.notice.has_value());
  EXPECT_EQ(result.notice->title, "エラー");
  EXPECT_NE(result.notice->text.find(path), std::string::npos);
  // The old file must be identical byte for byte, which holds only if it is not touched before the
  // new contents are complete.
  EXPECT_EQ(ReadBytes(path), before);
  Settings read;
  EXPECT_TRUE(ReadSettingsFile(path, read, IfMissing::Leave).ok());
  EXPECT_EQ(read, DistinctSettings());
}

TEST_F(SettingsFile, WriteIntoMissingDirectoryFails) {
  // The write does not create missing directories.
  const DataFileResult result = WriteSettings(PathOf("no/such/dir"), Settings{});
  EXPECT_EQ(result.error, DataFileError::Unwritable);
  EXPECT_TRUE(result.notice.has_value());
}

TEST_F(SettingsFile, UnreadablePathIsReported) {
  // A directory where the file should be.
  std::filesystem::create_directory(PathOf("Bridge1.dat"));
  Settings s = DistinctSettings();
  // The path exists, so this is not the missing-file case that quietly gives the defaults.
  const DataFileResult result = ReadSettings(Dir(), s);
  EXPECT_EQ(result.error, DataFileError::Unreadable);
  EXPECT_EQ(s, Settings{});
  ASSERT_TRUE(result.notice.has_value());
  // A missing file that cannot be created is reported too, with the defaults.
  s = DistinctSettings();
  const DataFileResult create = ReadSettings(PathOf("no/such/dir"), s);
  // Failing to create the file counts as a read error here, not as Unwritable, which the tests
  // above expect from a failed write.
  EXPECT_EQ(create.error, DataFileError::Unreadable);
  EXPECT_EQ(s, Settings{});
}

}  // namespace
}  // namespace kelvara
