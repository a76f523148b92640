// kelvara-cli match, run as a program: whole headless matches, their output, and the
// game's files they leave in the directory given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "files/match_file.h"
#include "files/results_log.h"
#include "files/settings_file.h"
#include "model/dealing.h"
#include "model/hand_file.h"
#include "model/hand_text.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

using testing::Lines;
using testing::ReadAll;
using testing::RunResult;

using MatchCli = testing::CliRunner;

// The hand texts of the deal of a PBN text, as a row of built-in hands holds them.
HandTable DealOfRow(const BuiltInHandTable& table, int board) {
  return TextToHand(HandTextOfRow(table, board));
}

TEST_F(MatchCli, TheSameSeedGivesTheSameMatchsOneLinePerBoardAndATotalPerMatch) {
  const RunResult first = Run({"match", "--seed", "21", "--matches", "2"});
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(Run({"match", "--matches", "2", "--seed", "21"}).out, first.out);

  const std::vector<std::string> lines = Lines(first.out);
  ASSERT_EQ(lines.size(), 2u * 17);
  const std::regex boardLine(R"(Board (\d+): Open (.+); Close (.+); IMP A (\d+) B (\d+))");
  const std::regex roomText(
      R"((passed out|\d(C|D|H|S|NT)\*{0,2} by (North|East|South|West) (=|[+-]\d+)) \(N-S [+-]?\d+\))");
  const std::regex totalLine(R"(Team A IMP (\d+), Team B IMP (\d+))");
  for (int match = 0; match < 2; ++match) {
    int teamA = 0;
    int teamB = 0;
    for (int b = 1; b <= kBoardsPerMatch; ++b) {
      const std::string& line = lines[static_cast<std::size_t>(match * 17 + b - 1)];
      std::smatch m;
      ASSERT_TRUE(std::regex_match(line, m, boardLine)) << line;
      EXPECT_EQ(std::stoi(m[1]), b);
      const std::string open = m[2];
      const std::string close = m[3];
      EXPECT_TRUE(std::regex_match(open, roomText)) << open;
      EXPECT_TRUE(std::regex_match(close, roomText)) << close;
      teamA += std::stoi(m[4]);
      teamB += std::stoi(m[5]);
    }
    std::smatch t;
    const std::string& total = lines[static_cast<std::size_t>(match * 17 + 16)];
    ASSERT_TRUE(std::regex_match(total, t, totalLine)) << total;
    EXPECT_EQ(std::stoi(t[1]), teamA);
    EXPECT_EQ(std::stoi(t[2]), teamB);
  }
}

TEST_F(MatchCli, TheGamesFilesGoToTheDirectoryGivenAndTheDealsComeFromTheSeed) {
  const fs::path game = dir_ / "game";
  const RunResult r = Run({"match", "--seed", "5", "--dir", game.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::exists(game / kSettingsFileName));
  EXPECT_TRUE(fs::exists(game / "Current.Hnd"));
  EXPECT_FALSE(fs::exists(game / kMatchFileName));  // deleted at the end of the match
  ASSERT_TRUE(fs::exists(game / ResultsLogName(0)));
  // The log's deals are the seed's deals, board b being the b-th deal drawn.
  BuiltInHandTable logged;
  ASSERT_FALSE(ReadHandFile((game / ResultsLogName(0)).string(), logged).has_value());
  SeededRandom random(5);
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    EXPECT_EQ(DealOfRow(logged, b), DealRandomHands(random)) << "board " << b;
  }
  Settings settings;
  ASSERT_TRUE(ReadSettings(game.string(), settings, IfMissing::Leave).ok());
  EXPECT_EQ(settings.LogCounter, 1);
  // A second run in the same directory counts on: the next log and the statistics.
  ASSERT_EQ(Run({"match", "--seed", "6", "--dir", game.string()}).code, 0);
  EXPECT_TRUE(fs::exists(game / ResultsLogName(1)));
  Settings after;
  ASSERT_TRUE(ReadSettings(game.string(), after, IfMissing::Leave).ok());
  EXPECT_EQ(after.LogCounter, 2);
  int contracts = 0;
  for (const auto& strain : after.CumStats.ByTrump)
    for (i32 n : strain) contracts += n;
  int kinds = 0;
  for (const auto& kind : after.CumStats.ByKind)
    for (i32 n : kind) kinds += n;
  EXPECT_EQ(contracts, kinds);
  EXPECT_LE(contracts, 2 * 2 * kBoardsPerMatch);
}

TEST_F(MatchCli, TheDefaultDirectoryIsTemporaryAndRemoved) {
  // The tool's temporary directory goes under a TMPDIR of this test's own, so other runs
  // of the tool at the same time cannot disturb the check.
  const fs::path tmp = dir_ / "tmp";
  fs::create_directories(tmp);
  const char* oldTmp = std::getenv("TMPDIR");
  const std::string saved = oldTmp != nullptr ? oldTmp : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  const fs::path cwd = dir_ / "cwd";
  fs::create_directories(cwd);
  const RunResult r = Run({"match", "--seed", "1"}, cwd);
  if (oldTmp != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Team A IMP"), std::string::npos);
  // The match's files went to a directory under TMPDIR that is gone again, and nothing was
  // written where the tool was started.
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_TRUE(fs::is_empty(cwd));
}

TEST_F(MatchCli, SettingsAreCopiedFromTheFileGivenWhichStaysUntouched) {
  Settings mine;
  mine.BidSettings[2] = 1;  // weak two bids for N-S and for E-W
  mine.BidSettings[3] = 1;
  mine.KeepNorthUp = 1;
  mine.LogCounter = 40;
  const fs::path file = dir_ / "mine.dat";
  ASSERT_TRUE(WriteSettingsFile(file.string(), mine).ok());
  const std::string bytes = ReadAll(file);
  const fs::path game = dir_ / "game";
  const RunResult r = Run({"match", "--seed", "2", "--settings", file.string(), "--dir", game.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadAll(file), bytes);
  Settings used;
  ASSERT_TRUE(ReadSettings(game.string(), used, IfMissing::Leave).ok());
  EXPECT_EQ(used.BidSettings, mine.BidSettings);
  EXPECT_EQ(used.KeepNorthUp, 0);  // only the bidding settings are copied
  EXPECT_EQ(used.LogCounter, 1);

  const RunResult missing = Run({"match", "--settings", (dir_ / "none.dat").string()});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("settings file not found"), std::string::npos) << missing.err;
}

// The audit counts every call and card the engines chose: 52 cards for each room that was
// played, the auctions of both rooms, and no illegal call or card.
TEST_F(MatchCli, TheAuditCountsEveryCallAndCardOfTheMatch) {
  const RunResult r = Run({"match", "--seed", "8", "--matches", "2", "--audit"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 2u * 17 + 2);
  int playedRooms = 0;
  for (int match = 0; match < 2; ++match) {
    for (int b = 0; b < kBoardsPerMatch; ++b) {
      const std::string& line = lines[static_cast<std::size_t>(match * 17 + b)];
      playedRooms += 2;
      for (std::size_t at = line.find("passed out"); at != std::string::npos;
           at = line.find("passed out", at + 1))
        --playedRooms;
    }
  }
  std::smatch m;
  const std::regex callLine(
      R"(audit: calls (\d+), illegal 0; auctions (\d+), opener speaks again in (\d+), full table (\d+))");
  const std::regex cardLine(R"(audit: cards (\d+), illegal 0)");
  const std::string& calls = lines[2u * 17];
  const std::string& cards = lines[2u * 17 + 1];
  ASSERT_TRUE(std::regex_match(calls, m, callLine)) << calls;
  EXPECT_EQ(std::stoi(m[2]), 2 * 2 * kBoardsPerMatch);
  EXPECT_GE(std::stoi(m[1]), 4 * std::stoi(m[2]));  // at least four calls an auction
  ASSERT_TRUE(std::regex_match(cards, m, cardLine)) << cards;
  EXPECT_EQ(std::stoi(m[1]), 52 * playedRooms);
  for (std::size_t i = 2u * 17 + 2; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].rfind("audit: ", 0), 0u) << lines[i];
}

// Assorted settings are drawn per match from the seed: the run repeats, and the settings
// the last match used are not the defaults.
TEST_F(MatchCli, AssortedSettingsRepeatWithTheSeed) {
  const fs::path game = dir_ / "game";
  const RunResult r = Run({"match", "--seed", "4", "--matches", "3", "--assorted", "--dir", game.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Run({"match", "--seed", "4", "--matches", "3", "--assorted"}).out, r.out);
  Settings used;
  ASSERT_TRUE(ReadSettings(game.string(), used, IfMissing::Leave).ok());
  EXPECT_NE(used.BidSettings, Settings{}.BidSettings);
}

TEST_F(MatchCli, EveryMatchOfAHandFileIsDealtFromIt) {
  BuiltInHandTable table;
  SeededRandom random(77);
  for (int b = 1; b <= kBoardsPerMatch; ++b)
    StoreHandTextInRow(table, b, HandToText(DealRandomHands(random)));
  const fs::path hands = dir_ / "set.Hnd";
  ASSERT_TRUE(WriteHandFile(hands.string(), table, DateTime{}));
  const fs::path game = dir_ / "game";
  const RunResult r = Run({"match", "--hands", hands.string(), "--matches", "2", "--dir", game.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 2u * 17);
  for (int log = 0; log < 2; ++log) {
    BuiltInHandTable logged;
    ASSERT_FALSE(ReadHandFile((game / ResultsLogName(log)).string(), logged).has_value());
    for (int b = 1; b <= kBoardsPerMatch; ++b) {
      EXPECT_EQ(DealOfRow(logged, b), DealOfRow(table, b)) << "log " << log << " board " << b;
    }
  }
  // Without a seed the built-in deals still repeat the whole output.
  EXPECT_EQ(Run({"match", "--hands", hands.string(), "--matches", "2"}).out, r.out);
}

TEST_F(MatchCli, AHandFileThatCannotBeReadIsReportedWithTheGamesMessage) {
  const fs::path shortFile = dir_ / "short.Hnd";
  std::ofstream(shortFile) << "# a hand file that ends early\nAKQ\n";
  const RunResult r = Run({"match", "--hands", shortFile.string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(shortFile.string() + "読み込み中にエラー発生。"), std::string::npos) << r.err;
  EXPECT_EQ(Run({"match", "--hands", (dir_ / "none.Hnd").string()}).code, 2);
}

TEST_F(MatchCli, MalformedArgumentsAreRefusedWithAMessage) {
  const std::vector<std::vector<std::string>> bad = {
      {"match", "--matches", "0"},
      {"match", "--matches", "x"},
      {"match", "--seed", "-1"},
      {"match", "--seed"},
      {"match", "--colour"},
      {"match", "extra"},
      {"match", "--assorted", "--settings", "any.dat"},
      {"match", "--audit", "yes"},
  };
  for (const auto& args : bad) ExpectRefused(args, "kelvara-cli match: ");
}

}  // namespace
}  // namespace kelvara
