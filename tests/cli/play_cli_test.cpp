// kelvara-cli play, run as a program.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "files/settings_file.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::CliRunner;
using testing::ReadAll;
using testing::RunResult;

// North: S AKQJ H 5432 D 876 C T9     East: S T987 H AKQ D 5432 C 87
// South: S 6543 H JT9 D AKQ C J65     West: S 2 H 876 D JT9 C AKQ432
constexpr const char* kDeal = "N:AKQJ.5432.876.T9 T987.AKQ.5432.87 6543.JT9.AKQ.J65 2.876.JT9.AKQ432";

// 3NT by South on board 1 (dealer North), and a whole play of it: West cashes four clubs,
// North runs the spades, South the diamonds, East takes the last two hearts.
constexpr const char* k3NTBySouth = "P P 3NT P P P";
const std::vector<std::string> kWholePlay = {"CA", "C9", "C7", "C5", "CK", "CT", "C8", "C6", "CQ", "H2", "D2",
                                             "CJ", "C4", "H3", "D3", "S3", "S2", "SA", "S7", "S4", "SK", "S8",
                                             "S5", "C3", "SQ", "S9", "S6", "C2", "SJ", "ST", "H9", "H6", "D6",
                                             "D4", "DA", "D9", "DK", "DT", "D7", "D5", "DQ", "DJ", "D8", "HQ",
                                             "HJ", "H7", "H4", "HA", "HK", "HT", "H8", "H5"};

std::string Join(const std::vector<std::string>& cards, std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n && i < cards.size(); ++i) text += (i ? " " : "") + cards[i];
  return text;
}

class PlayCli : public CliRunner {
 protected:
  PlayCli() : CliRunner("play") {}
};

TEST_F(PlayCli, TheSeatToPlayFollowsTheDeclarerAndTheTricks) {
  struct Case {
    const char* auction;
    std::string play;
    const char* traceStart;
  };
  const std::vector<Case> cases = {
      // 4S by North: East makes the opening lead.
      {"1S P 4S P P P", "", "East trick 1 card 1: OpeningLead"},
      {"1S P 4S P P P", "C7", "South trick 1 card 2: DeclarerSecondSuit"},
      {"1S P 4S P P P", "C7 C5", "West trick 1 card 3: DefenderThird"},
      {"1S P 4S P P P", "c7 c5 ca", "North trick 1 card 4: DeclarerFourthSuit"},
      // West's ace won trick 1, so West leads trick 2.
      {"1S P 4S P P P", "C7 C5 CA CT", "West trick 2 card 1: DefenderLead"},
      // 3NT by South: West leads, dummy is North.
      {k3NTBySouth, "", "West trick 1 card 1: OpeningLead"},
      {k3NTBySouth, "CA", "North trick 1 card 2: DeclarerSecondNT"},
      // North won the fifth trick with the spade ace and leads the sixth.
      {k3NTBySouth, Join(kWholePlay, 20), "North trick 6 card 1: DeclarerLeadNT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.auction) + " / " + c.play);
    const RunResult r =
        Run({"--deal", kDeal, "--board", "1", "--auction", c.auction, "--play", c.play, "--trace"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string card, trace;
    std::getline(lines, card);
    std::getline(lines, trace);
    EXPECT_EQ(trace.rfind(c.traceStart, 0), 0u) << trace;
    // The trace ends with the card printed on the first line.
    const std::string tail = "plays " + card;
    ASSERT_GE(trace.size(), tail.size());
    EXPECT_EQ(trace.substr(trace.size() - tail.size()), tail);
  }
}

TEST_F(PlayCli, TheOpeningLeadReadsWhatTheAuctionShowed) {
  // The deal and auctions of the table's test of the same: West leads partner East's diamonds
  // after East opened 1D, and its own hearts when East passed.
  const char* deal = "N:975.QT9.843.JT63 A2.AK3.AQJ65.K42 KQJ84.765.T92.A7 T63.J842.K7.Q985";
  struct Case {
    const char* auction;
    const char* out;
  };
  const std::vector<Case> cases = {
      {"P 1D 1S P 4S P P P", "DK\nWest trick 1 card 1: OpeningLead row S2 C2; chose DK; plays DK\n"},
      {"P P 1S P 4S P P P", "H2\nWest trick 1 card 1: OpeningLead row S5 C7; chose H2; plays H2\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = Run({"--deal", deal, "--board", "1", "--auction", c.auction, "--trace"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.auction;
  }
}

TEST_F(PlayCli, AWholePlayIsReplayedToTheLastCard) {
  // After 51 cards North has one card left, and the engine plays it.
  const RunResult last =
      Run({"--deal", kDeal, "--board", "1", "--auction", k3NTBySouth, "--play", Join(kWholePlay, 51)});
  ASSERT_EQ(last.code, 0) << last.err;
  EXPECT_EQ(last.out, "H5\n");
  // Ten written as T plays the same card as 10.
  std::vector<std::string> withT = kWholePlay;
  for (auto& card : withT) {
    if (card.size() == 3) card = card.substr(0, 1) + "T";
  }
  const RunResult t =
      Run({"--deal", kDeal, "--board", "1", "--auction", k3NTBySouth, "--play", Join(withT, 51)});
  EXPECT_EQ(t.code, 0) << t.err;
  EXPECT_EQ(t.out, "H5\n");
  // With all 52 cards played nobody is to play.
  const RunResult over =
      Run({"--deal", kDeal, "--board", "1", "--auction", k3NTBySouth, "--play", Join(kWholePlay, 52)});
  EXPECT_EQ(over.code, 2);
  EXPECT_NE(over.err.find("the play is over"), std::string::npos) << over.err;
  EXPECT_TRUE(over.out.empty());
}

TEST_F(PlayCli, WithoutTraceOnlyTheCardIsPrinted) {
  const RunResult r = Run({"--deal", kDeal, "--board", "1", "--auction", "1S P 4S P P P", "--play", "C7"});
  ASSERT_EQ(r.code, 0) << r.err;
  // South holds C J65 and must follow with a club.
  ASSERT_EQ(r.out.size(), 3u) << r.out;
  EXPECT_EQ(r.out[0], 'C');
  EXPECT_NE(std::string("J65").find(r.out[1]), std::string::npos) << r.out;
}

TEST_F(PlayCli, BadInputExitsWithTwoAndSaysWhy) {
  const std::string shortFile = WriteFile("short.dat", "0123456789");
  const std::string missing = PathOf("missing.dat");
  const std::string contract = "1S P 4S P P P";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--play", "C7 C5 CA H2"},
       "H2 by North is a revoke: CLUB was led"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--play", "C7 C5 CA HT"},
       "H10 is not held by North"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--play", "C2"}, "C2 is not held by East"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--play", "C7 C7"},
       "C7 is not held by South"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--play", "C7 Z5"}, "unknown card 'Z5'"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--play", "C7 C1"}, "unknown card 'C1'"},
      {{"--deal", kDeal, "--board", "1", "--auction", "1S P 4S P P"}, "the auction is not over"},
      {{"--deal", kDeal, "--board", "1", "--auction", "P P P P"}, "passed out"},
      {{"--deal", kDeal, "--board", "1", "--auction", "1S 1H"}, "1H by East is not allowed here"},
      {{"--deal", kDeal, "--board", "1", "--auction", "1S P P P P"}, "already over"},
      {{"--deal", kDeal, "--board", "1"}, "--auction is missing"},
      {{"--deal", kDeal, "--board", "17", "--auction", contract}, "--board"},
      {{"--board", "1", "--auction", contract}, "--deal is missing"},
      {{"--deal", "N:AKQ", "--board", "1", "--auction", contract}, "bad deal"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--colour", "red"},
       "unknown option --colour"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "extra"}, "unexpected argument extra"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--settings", missing},
       "settings file not found"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--settings", shortFile},
       "bad settings file"},
      {{"--deal", kDeal, "--board", "1", "--auction", contract, "--play"}, "--play needs a value"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, c.message);
  EXPECT_EQ(ReadAll(shortFile), "0123456789") << "a damaged settings file is only read";
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(PlayCli, ASettingsFileIsRead) {
  Settings s;
  const std::string path = PathOf("Bridge1.dat");
  ASSERT_TRUE(WriteSettingsFile(path, s).ok());
  const std::string before = ReadAll(path);
  const RunResult r = Run(
      {"--deal", kDeal, "--board", "1", "--auction", "1S P 4S P P P", "--play", "C7", "--settings", path});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.size(), 3u) << r.out;
  EXPECT_EQ(ReadAll(path), before);
}

}  // namespace
}  // namespace kelvara
