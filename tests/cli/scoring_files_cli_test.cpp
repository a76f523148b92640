// kelvara-cli score, imps and settings, run as a program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "files/settings_file.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

using testing::ReadAll;
using testing::RunResult;

using ScoringFilesCli = testing::CliRunner;

// The result is given from declarer's side, so a set contract is negative whichever side declares:
// 4SX by North with 6 tricks gives -800, while West's made 4SX gives +790.
TEST_F(ScoringFilesCli, ScoreOfAContract) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  // Each row is contract, declarer, vulnerability and tricks taken, then the line expected. For
  // 2HX by West with 8 tricks, the trick score of 60 doubles to 120, which is a game: 120 + 300 +
  // 50 for making a doubled contract = 470. The row in small letters shows that case does not
  // matter in any of the three word arguments.
  const std::vector<Case> cases = {
      {{"4S", "N", "None", "11"}, "450\n"},  {{"3NT", "S", "NS", "9"}, "600\n"},
      {{"3NT", "E", "NS", "9"}, "400\n"},  // only N-S are vulnerable
      {{"2HX", "W", "None", "8"}, "470\n"},  {{"7NTXX", "E", "All", "13"}, "2980\n"},
      {{"4SX", "N", "EW", "6"}, "-800\n"},   {{"4SX", "W", "EW", "10"}, "790\n"},
      {{"4sxx", "s", "all", "9"}, "-400\n"}, {{"1C", "N", "None", "0"}, "-350\n"},
  };
  for (const Case& c : cases) {
    // The command word has to come first, so the row's four arguments are appended after it.
    std::vector<std::string> args = {"score"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = Run(args);
    EXPECT_EQ(r.code, 0) << c.args[0] << " " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1] << " " << c.args[2] << " " << c.args[3];
  }
}

// The IMPs come from the first score minus the second: 420 - (-50) = 470, which is worth 10. The
// rows at 19 and 20 points sit on either side of the first step of the scale, and a difference of
// 15200 stops at the top value of 24.
TEST_F(ScoringFilesCli, ImpsOfABoard) {
  struct Case {
    const char* open;
    const char* close;
    const char* out;
  };
  for (const Case& c : {Case{"420", "-50", "10\n"}, Case{"-50", "420", "-10\n"}, Case{"620", "620", "0\n"},
                        Case{"0", "19", "0\n"}, Case{"0", "-20", "1\n"}, Case{"-7600", "7600", "-24\n"}}) {
    const RunResult r = Run({"imps", c.open, c.close});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.open << " " << c.close;
  }
}

// Covers too few and too many arguments, values just out of range such as level 0 or 8 and 14
// tricks, trailing characters, and full words where a letter is wanted. The row with 40000 shows
// that a well-formed number can still be refused for its size.
TEST_F(ScoringFilesCli, MalformedArgumentsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"score"},
      {"score", "4S", "N", "None"},
      {"score", "4S", "N", "None", "10", "extra"},
      {"score", "8S", "N", "None", "10"},
      {"score", "0S", "N", "None", "10"},
      {"score", "4Z", "N", "None", "10"},
      {"score", "4SXXX", "N", "None", "10"},
      {"score", "4NTX2", "N", "None", "10"},
      {"score", "4S", "Q", "None", "10"},
      {"score", "4S", "North", "None", "10"},
      {"score", "4S", "N", "Both", "10"},
      {"score", "4S", "N", "None", "14"},
      {"score", "4S", "N", "None", "-1"},
      {"score", "4S", "N", "None", "ten"},
      {"score", "4S", "N", "None", "10", "--verbose"},
      {"imps"},
      {"imps", "420"},
      {"imps", "420", "x"},
      {"imps", "420", "-50", "0"},
      {"imps", "40000", "0"},
      {"settings"},
      {"settings", "a", "b"},
  };
  // The expected text is built from the command word, for example "kelvara-cli imps" for the imps
  // rows, so a row must hold at least one argument.
  for (const auto& args : cases) ExpectRefused(args, "kelvara-cli " + args[0]);
}

// Stops just after the opening bracket of Reserved, so it can be compared only with the start of
// the output, not with all of it.
const char* const kDefaultJson = R"({
  "KeepNorthUp": 0,
  "ConfirmEachTrick": 0,
  "AskBeforeLog": 0,
  "CumStats": {
    "MatchWins": [0, 0],
    "MatchPoints": [0, 0],
    "MatchImps": [0, 0],
    "ByTrump": [
      [0, 0, 0, 0],
      [0, 0, 0, 0],
      [0, 0, 0, 0],
      [0, 0, 0, 0],
      [0, 0, 0, 0]
    ],
    "ByKind": [
      [0, 0, 0, 0],
      [0, 0, 0, 0],
      [0, 0, 0, 0],
      [0, 0, 0, 0],
      [0, 0, 0, 0],
      [0, 0, 0, 0]
    ]
  },
  "LogCounter": 0,
  "BidSettings": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "Reserved": [)";

TEST_F(ScoringFilesCli, SettingsOfAMissingOrEmptyFileAreTheDefaults) {
  const std::string path = PathOf("Bridge1.dat");
  RunResult r = Run({"settings", path});
  EXPECT_EQ(r.code, 0) << r.err;
  // Cuts the output to the length of the literal before comparing. Output shorter than that is no
  // error for substr; it simply compares unequal.
  EXPECT_EQ(r.out.substr(0, std::string(kDefaultJson).size()), kDefaultJson);
  EXPECT_FALSE(fs::exists(path));  // reading never creates the file
  // The temporary stream creates the file and closes it without writing, which gives the second
  // case: a file that exists with no bytes in it.
  std::ofstream(path, std::ios::binary).close();
  r = Run({"settings", path});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, std::string(kDefaultJson).size()), kDefaultJson);
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(ScoringFilesCli, SettingsOfAWrittenFile) {
  Settings s;
  s.ConfirmEachTrick = 1;
  s.CumStats.MatchWins = {3, 2};
  s.CumStats.MatchPoints = {-2340, 5610};
  s.CumStats.MatchImps = {77, 41};
  // The values differ from field to field and sit away from the start of their rows, so swapped
  // indexes or fields would show up in the JSON.
  s.CumStats.ByTrump[2][3] = 9;  // hearts, Close Room E-W
  s.CumStats.ByKind[5][0] = 1;   // a grand slam, Open Room N-S
  s.LogCounter = 12;
  s.BidSettings[1] = 1;
  s.Reserved[95] = 200;
  const std::string path = PathOf("Bridge1.dat");
  ASSERT_TRUE(WriteSettingsFile(path, s).ok());
  const std::string before = ReadAll(path);
  // The time is taken as well as the bytes, because a program that wrote the same bytes back would
  // pass a comparison of contents alone.
  const auto mtime = fs::last_write_time(path);
  const RunResult r = Run({"settings", path});
  ASSERT_EQ(r.code, 0) << r.err;
  // Fragments that run over several lines fix the position of a value: the 9 must be the fourth
  // number of the third ByTrump row. The last fragment shows that Reserved[95] is the final
  // element and that nothing follows the closing brace but a line end.
  for (const char* line :
       {"\"ConfirmEachTrick\": 1,", "\"MatchWins\": [3, 2],", "\"MatchPoints\": [-2340, 5610],",
        "\"MatchImps\": [77, 41],", "\"LogCounter\": 12,", "\"BidSettings\": [0, 1, 0, 0,",
        "\"ByKind\": [\n      [0, 0, 0, 0],\n      [0, 0, 0, 0],\n      [0, 0, 0, 0],\n      [0, 0, 0, 0],\n"
        "      [0, 0, 0, 0],\n      [1, 0, 0, 0]\n    ]",
        "\"ByTrump\": [\n      [0, 0, 0, 0],\n      [0, 0, 0, 0],\n      [0, 0, 0, 9],", ", 0, 200]\n}\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(fs::last_write_time(path), mtime);
}

TEST_F(ScoringFilesCli, DamagedSettingsFileExitsWithTwoAndStaysAsItWas) {
  const std::string path = PathOf("Bridge1.dat");
  // The braced list lives as long as the loop, so the reference to each temporary string stays
  // valid in the body.
  for (const std::string& content : {std::string(369, '\0'), std::string(372, '\x7f')}) {
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << content; }
    // The stream above is closed at the end of its own block, so the bytes are in the file before
    // the program opens it.
    const RunResult r = Run({"settings", path});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
    EXPECT_EQ(ReadAll(path), content);
  }
  // A folder is a path that exists but cannot be read as a settings file, and it must end with the
  // same exit code.
  const RunResult dir = Run({"settings", dir_.string()});
  EXPECT_EQ(dir.code, 2);
  EXPECT_FALSE(dir.err.empty());
}

}  // namespace
}  // namespace kelvara
