// A process killed at any moment while it saves leaves the settings file and the saved match
// as the old record or the new one, never a mixture, and the next start finds no temporary file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "file_fixture.h"
#include "files/match_file.h"
#include "files/settings_file.h"

namespace kelvara {
namespace {

using testing::ReadBytes;
using testing::TempDirTest;

// Two settings records that differ in every part of the record.
Settings SettingsVersion(int v) {
  Settings s;
  s.KeepNorthUp = static_cast<i16>(v);
  s.AskBeforeLog = static_cast<i16>(1 - v);
  s.CumStats.MatchWins = {static_cast<i16>(3 + v), static_cast<i16>(9 - v)};
  s.CumStats.MatchPoints = {-12340 * (v + 1), 5670 * (v + 2)};
  for (auto& strain : s.CumStats.ByTrump) strain = {v, 2 * v, 7, 100 + v};
  s.LogCounter = static_cast<i16>(40 + v);
  s.BidSettings.fill(static_cast<i16>(v));
  s.Reserved.fill(static_cast<std::uint8_t>(0xA0 + v));
  return s;
}

// Two saved matches that differ from the first byte to the last.
MatchRecord MatchVersion(int v) {
  MatchRecord m;
  m.SavedBoardNo = static_cast<i16>(3 + 9 * v);
  m.SavedBuiltInMode = static_cast<i16>(v);
  for (std::size_t b = 0; b < m.SavedScoreRows.size(); ++b)
    m.SavedScoreRows[b][1] = static_cast<i16>(static_cast<int>(b) * v);
  for (auto& slot : m.SavedHandTexts) {
    for (auto& text : slot) text = SavedHandText(v == 0 ? "A K 10 4 " : "Q J 9 8 7 6 5 4 3 2 ");
  }
  for (auto* plays : {&m.SavedOpenPlay, &m.SavedClosePlay}) {
    for (auto& board : *plays) {
      for (auto& trick : board) {
        trick.fill(static_cast<i16>(v == 0 ? -1 : 52));
        if (v == 1) trick[PlayColumnWinner] = trick[PlayColumnLeader] = 3;
      }
    }
  }
  for (auto* auctions : {&m.SavedOpenAuction, &m.SavedCloseAuction}) {
    for (auto& board : *auctions) {
      for (auto& row : board) row.fill(static_cast<i16>(v == 0 ? 3 : 74));
    }
  }
  return m;
}

// Saves both files over and over, switching between the two versions; once both files exist
// it says so on `ready`. Never returns: the parent kills it.
[[noreturn]] void SaveForever(const std::string& dir, int ready) {
  const Settings settings[2] = {SettingsVersion(0), SettingsVersion(1)};
  const MatchRecord matches[2] = {MatchVersion(0), MatchVersion(1)};
  for (int round = 0;; ++round) {
    const int v = round % 2;
    if (!WriteSettings(dir, settings[v]).ok() || !WriteMatch(dir, matches[v]).ok()) _exit(3);
    if (round == 0) {
      const char byte = 1;
      if (::write(ready, &byte, 1) != 1) _exit(4);
    }
  }
}

bool HasTemporaryFile(const std::string& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".tmp") return true;
  }
  return false;
}

using CrashSafeSave = TempDirTest;

TEST_F(CrashSafeSave, KilledWhileSavingLeavesTheOldOrTheNewRecord) {
  const Settings settings[2] = {SettingsVersion(0), SettingsVersion(1)};
  const MatchRecord matches[2] = {MatchVersion(0), MatchVersion(1)};
  ASSERT_NE(settings[0], settings[1]);
  ASSERT_NE(matches[0], matches[1]);
  const std::string settingsPath = PathOf(kSettingsFileName);
  const std::string matchPath = PathOf(kMatchFileName);

  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds into the saves
  int temporaryLeft = 0;
  for (int kill = 0; kill < 200; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      SaveForever(Dir(), pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char byte = 0;
    const bool started = ::read(pipeEnds[0], &byte, 1) == 1;
    ::close(pipeEnds[0]);
    if (started) ::usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the saving process stopped before its first round was saved, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed, status " << status;

    // The files read back as one of the two records, byte for byte as written.
    Settings readSettings;
    const DataFileResult s = ReadSettingsFile(settingsPath, readSettings, IfMissing::Leave);
    ASSERT_TRUE(s.ok()) << "kill " << kill << ": " << s.detail;
    ASSERT_TRUE(readSettings == settings[0] || readSettings == settings[1]) << "kill " << kill;
    ASSERT_EQ(ReadBytes(settingsPath).size(), kSettingsFileRecordLength);
    MatchRecord readMatch;
    const DataFileResult m = ReadMatchFile(matchPath, readMatch, IfMissing::Leave);
    ASSERT_TRUE(m.ok()) << "kill " << kill << ": " << m.detail;
    ASSERT_TRUE(readMatch == matches[0] || readMatch == matches[1]) << "kill " << kill;
    ASSERT_EQ(ReadBytes(matchPath).size(), kMatchFileRecordLength);

    // The game's next start reads the same records and clears what the cut-off save left.
    temporaryLeft += HasTemporaryFile(Dir()) ? 1 : 0;
    Settings started2;
    ASSERT_TRUE(ReadSettings(Dir(), started2).ok());
    EXPECT_EQ(started2, readSettings);
    MatchRecord resumed;
    ASSERT_TRUE(ReadMatch(Dir(), resumed).ok());
    EXPECT_EQ(resumed, readMatch);
    ASSERT_FALSE(HasTemporaryFile(Dir())) << "kill " << kill;
  }
  // The kills fell inside saves, not only between them.
  EXPECT_GT(temporaryLeft, 0);
}

// A temporary file left by an earlier crash, even one holding a whole newer record, is not
// taken for the record: the file in place is the last one saved.
TEST_F(CrashSafeSave, StaleTemporaryFileIsIgnoredAndRemovedAtStart) {
  ASSERT_TRUE(WriteSettings(Dir(), SettingsVersion(0)).ok());
  ASSERT_TRUE(WriteMatch(Dir(), MatchVersion(0)).ok());
  const std::string settingsTemp = TemporaryFilePath(PathOf(kSettingsFileName));
  const std::string matchTemp = TemporaryFilePath(PathOf(kMatchFileName));
  testing::WriteBytes(settingsTemp, testing::ByteVec(100, 0xFF));
  const Bytes newer = EncodeMatch(MatchVersion(1));
  testing::WriteBytes(matchTemp, testing::ByteVec(newer.begin(), newer.end()));

  // The tool's reads change nothing.
  Settings s;
  ASSERT_TRUE(ReadSettings(Dir(), s, IfMissing::Leave).ok());
  EXPECT_EQ(s, SettingsVersion(0));
  EXPECT_TRUE(std::filesystem::exists(settingsTemp));

  ASSERT_TRUE(ReadSettings(Dir(), s).ok());
  EXPECT_EQ(s, SettingsVersion(0));
  MatchRecord m;
  ASSERT_TRUE(ReadMatch(Dir(), m).ok());
  EXPECT_EQ(m, MatchVersion(0));
  EXPECT_FALSE(std::filesystem::exists(settingsTemp));
  EXPECT_FALSE(std::filesystem::exists(matchTemp));

  // A save after a crash replaces a stale temporary and leaves none.
  testing::WriteBytes(matchTemp, testing::ByteVec(30000, 0x55));
  ASSERT_TRUE(WriteMatch(Dir(), MatchVersion(1)).ok());
  ASSERT_TRUE(ReadMatch(Dir(), m, IfMissing::Leave).ok());
  EXPECT_EQ(m, MatchVersion(1));
  EXPECT_FALSE(HasTemporaryFile(Dir()));
}

}  // namespace
}  // namespace kelvara
