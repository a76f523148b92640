// kelvara-cli bid, run as a program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bidding/bid_settings.h"
#include "cli/cli_runner.h"
#include "files/settings_file.h"
#include "model/auction.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::CliRunner;
using testing::Lines;
using testing::ReadAll;
using testing::RunResult;

// North: 16 HCP, 4-4-2-3 (a 1NT opening under the 16-18 range).
constexpr const char* kDeal = "N:AKQ2.AK32.32.432 J43.QJ4.KQJ4.KQJ T987.T98.T98.T98 65.765.A765.A765";

class BidCli : public CliRunner {
 protected:
  BidCli() : CliRunner("bid") {}

  // Writes settings that hold the defaults except for the given block, and returns the path for
  // --settings. The file name is the same on each call, so a test must run the tool with one block
  // before it writes the next.
  std::string WriteSettings(const BidSettingsBlock& block) const {
    Settings s;
    s.BidSettings = block;
    const std::string path = PathOf("Bridge1.dat");
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a string cannot do.
    EXPECT_TRUE(WriteSettingsFile(path, s).ok());
    return path;
  }
};

// North deals board 1, so the seven calls given end with South and the turn is West's. The number
// in the trace counts the calls of the whole auction: this is only West's second.
TEST_F(BidCli, PrintsTheCallAndWithTraceWhyItWasMade) {
  // West's eighth call, nobody of E-W having acted: the dispatcher itself passes.
  const RunResult r = Run({"--deal", kDeal, "--board", "1", "--auction", "1C P 1D P 1H P 1S", "--trace"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The whole output is compared: the call alone on the first line, then the trace on one line,
  // both on standard output.
  EXPECT_EQ(r.out, "Pass\nWest call 8: dispatch row 8 (Pass by the row) -> Pass; call Pass\n");
  EXPECT_TRUE(r.err.empty());

  // Without --trace only the call is printed.
  const RunResult plain = Run({"--deal", kDeal, "--board", "1", "--auction", "1C P 1D P 1H P 1S"});
  ASSERT_EQ(plain.code, 0) << plain.err;
  EXPECT_EQ(plain.out, "Pass\n");
}

TEST_F(BidCli, TheNextSeatFollowsTheBoardsDealerAndTheCalls) {
  struct Case {
    const char* board;
    const char* auction;
    const char* traceStart;
  };
  // Boards 1, 2 and 4 are dealt by North, East and West, so one pass on board 4 brings the turn to
  // North as call 2. The row with "p", "2s" and "PASS" also shows that calls are read in either
  // case and that a pass may be written out.
  for (const Case& c : {Case{"1", "", "North call 1: dispatch row 1 OpeningCall"},
                        Case{"2", "", "East call 1: dispatch row 1 OpeningCall"},
                        Case{"4", "P", "North call 2: dispatch row 1 OpeningCall"},
                        Case{"1", "1S P", "South call 3: dispatch row 7 ResponderFirstCall"},
                        Case{"1", "1S p 2s PASS", "North call 5: dispatch row 6 OpenerSecondCall"},
                        Case{"1", "1S X", "South call 3: dispatch row 7 ResponderFirstCall"}}) {
    SCOPED_TRACE(std::string(c.board) + ": " + c.auction);
    // An empty auction still reaches the program as an empty quoted word, so --auction has a value
    // and the dealer is to call.
    const RunResult r = Run({"--deal", kDeal, "--board", c.board, "--auction", c.auction, "--trace"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    // rfind from position 0 can match only at the start, which makes this a prefix test; the rest
    // of the trace is left open.
    EXPECT_EQ(lines[1].rfind(c.traceStart, 0), 0u) << lines[1];
    // The first line is a call, and the trace ends with that same call.
    EXPECT_NE(ParseCallText(lines[0]), 0) << lines[0];
    const std::string tail = "; call " + lines[0];
    // The min keeps the start at 0 when the line is shorter than the tail. Without it the unsigned
    // subtraction would wrap and substr would throw instead of the comparison failing.
    EXPECT_EQ(lines[1].substr(lines[1].size() - std::min(lines[1].size(), tail.size())), tail);
  }
}

TEST_F(BidCli, TheSettingsFileGivesEachSideItsAgreements) {
  // North's balanced 16 count opens 1NT under the default range; with N-S playing
  // Precision Club no opening bid is made at all.
  const RunResult standard = Run({"--deal", kDeal, "--board", "1"});
  ASSERT_EQ(standard.code, 0) << standard.err;
  EXPECT_EQ(standard.out, "1NT\n");

  // The braces zero the whole block, so the system item of one side is all that differs from a
  // zeroed block.
  BidSettingsBlock block{};
  SetBlockItem(block, bid_block::kSystem, kSideNS, 1);
  const RunResult precision = Run({"--deal", kDeal, "--board", "1", "--settings", WriteSettings(block)});
  ASSERT_EQ(precision.code, 0) << precision.err;
  EXPECT_EQ(precision.out, "Pass\n");

  // The E-W system does not touch North.
  BidSettingsBlock ew{};
  // The same item and value as before, set for the other side: an unchanged 1NT shows that the two
  // sides' items are kept apart.
  SetBlockItem(ew, bid_block::kSystem, kSideEW, 1);
  const RunResult other = Run({"--deal", kDeal, "--board", "1", "--settings", WriteSettings(ew)});
  ASSERT_EQ(other.code, 0) << other.err;
  EXPECT_EQ(other.out, "1NT\n");

  // An empty settings file holds the defaults.
  const std::string empty = WriteFile("empty.dat", "");
  // No bytes at all is accepted, unlike the ten-byte file of the next test, which is refused as
  // bad.
  const RunResult defaults = Run({"--deal", kDeal, "--board", "1", "--settings", empty});
  ASSERT_EQ(defaults.code, 0) << defaults.err;
  EXPECT_EQ(defaults.out, "1NT\n");
}

TEST_F(BidCli, BadInputExitsWithTwoAndSaysWhy) {
  // This file exists but is cut short, while the other path is never created, so the two settings
  // errors can be told apart.
  const std::string shortFile = WriteFile("short.dat", "0123456789");
  const std::string missing = PathOf("missing.dat");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each message need only appear somewhere in standard error. Three passes after 1S, or four from
  // the start, leave nobody to call; one pass more is a call after the end and gets a different
  // message.
  const std::vector<Case> cases = {
      {{"--deal", kDeal, "--board", "1", "--auction", "1S 1H"}, "1H by East is not allowed here"},
      {{"--deal", kDeal, "--board", "1", "--auction", "1S P X"}, "Dbl by South is not allowed here"},
      {{"--deal", kDeal, "--board", "1", "--auction", "1S P P P"}, "the auction is over"},
      {{"--deal", kDeal, "--board", "1", "--auction", "P P P P"}, "the auction is over"},
      {{"--deal", kDeal, "--board", "1", "--auction", "1S P P P P"}, "already over"},
      {{"--deal", kDeal, "--board", "1", "--auction", "1S 9C"}, "unknown call '9C'"},
      {{"--deal", kDeal, "--board", "0"}, "--board"},
      {{"--deal", kDeal, "--board", "17"}, "--board"},
      {{"--deal", kDeal}, "--board"},
      {{"--board", "1"}, "--deal is missing"},
      {{"--deal", "N:AKQ", "--board", "1"}, "bad deal"},
      {{"--deal", kDeal, "--board", "1", "--colour", "red"}, "unknown option --colour"},
      {{"--deal", kDeal, "--board", "1", "extra"}, "unexpected argument extra"},
      {{"--deal", kDeal, "--board", "1", "--settings", missing}, "settings file not found"},
      {{"--deal", kDeal, "--board", "1", "--settings", shortFile}, "bad settings file"},
      {{"--deal", kDeal, "--board", "1", "--auction"}, "--auction needs a value"},
  };
  // Each row must exit with code 2 and leave standard output empty, so no call is printed beside
  // an error.
  for (const Case& c : cases) ExpectRefused(c.args, c.message);
  // A damaged settings file is only read, never changed.
  EXPECT_EQ(ReadAll(shortFile), "0123456789");
  // Asking for a settings file that does not exist must not create one.
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace kelvara
