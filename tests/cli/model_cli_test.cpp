// kelvara-cli deal, eval and check, run as a program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "model/dealing.h"
#include "model/hand_file.h"
#include "model/hand_text.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

using testing::RunResult;

using ModelCli = testing::CliRunner;

// The board-th deal drawn from a seed: the tool's --board and --seed.
std::string SeededDeal(std::uint64_t seed, int board) {
  // One random source serves the whole loop, so board 3 is the third deal drawn, the first two
  // being drawn and dropped. The line feed matches the one the tool prints after the deal.
  SeededRandom random(seed);
  HandTable deal{};
  for (int b = 1; b <= board; ++b) deal = DealRandomHands(random);
  return DealToPbn(deal) + "\n";
}

TEST_F(ModelCli, DealRepeatsForTheSameSeedAndBoard) {
  const RunResult first = Run({"deal", "--board", "3", "--seed", "42"});
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out, SeededDeal(42, 3));
  EXPECT_EQ(Run({"deal", "--seed", "42", "--board", "3"}).out, first.out);
  EXPECT_NE(Run({"deal", "--board", "4", "--seed", "42"}).out, first.out);
  EXPECT_NE(Run({"deal", "--board", "3", "--seed", "43"}).out, first.out);
  // Board 16 is the highest number accepted, and seed 0 counts as a given seed, not as a missing
  // one.
  EXPECT_EQ(Run({"deal", "--board", "16", "--seed", "0"}).out, SeededDeal(0, 16));
}

TEST_F(ModelCli, DealWithoutASeedIsANewValidDealEachTime) {
  const RunResult a = Run({"deal", "--board", "1"});
  const RunResult b = Run({"deal", "--board", "1"});
  ASSERT_EQ(a.code, 0) << a.err;
  ASSERT_EQ(b.code, 0) << b.err;
  std::string error;
  const auto deal = PbnToDeal(a.out, error);
  // The deal may only be dereferenced below once parsing has succeeded, hence ASSERT and not
  // EXPECT.
  ASSERT_TRUE(deal.has_value()) << a.out << error;
  EXPECT_TRUE(IsValidDeal(*deal));
  // Two random deals could in theory be equal, but with more than 10^28 possible deals that does
  // not happen in practice.
  EXPECT_NE(a.out, b.out);
}

TEST_F(ModelCli, MalformedArgumentsExitWithTwo) {
  // Boards 0 and 17 lie just outside the range 1 to 16. Of the eval deals, the first gives a
  // single incomplete hand and the second leaves West with 12 cards, the two of clubs missing; the
  // last two are complete deals, refused for the surplus argument after them.
  const std::vector<std::vector<std::string>> cases = {
      {"deal"},
      {"deal", "--board", "0"},
      {"deal", "--board", "17"},
      {"deal", "--board", "x1"},
      {"deal", "--board"},
      {"deal", "--board", "1", "--seed"},
      {"deal", "--board", "1", "--seed", "-3"},
      {"deal", "--board", "1", "--seed", "7x"},
      {"deal", "--board", "1", "--colour", "red"},
      {"deal", "--board", "1", "extra"},
      {"eval"},
      {"eval", "--deal", "N:AKQ"},
      {"eval", "--deal", "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT9876543"},
      {"eval", "--deal", "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", "more"},
      {"eval", "--deal", "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", "--x"},
      {"check"},
      {"check", "a.Hnd", "b.Hnd"},
      {"check", "--detail", "a.Hnd"},
  };
  // The first word of each case is the command, which the expected message has to name.
  for (const auto& args : cases) ExpectRefused(args, "kelvara-cli " + args[0] + ": ");
}

TEST_F(ModelCli, EvalPrintsEveryFieldOfTheFourRecords) {
  const std::string deal = "N:AKQJT9.432.32.32 8765.AKQ.AKQ.AKQ 432.JT98.JT9.JT9 .765.87654.87654";
  const std::string expected =
      "{\"N\":{\"SuitHcp\":[0,0,0,10],\"Hcp\":10,\"SuitLen\":[2,2,3,6,0,0],\"ShortPts\":2,"
      "\"SupportShortPts\":2,\"BalancedClass\":0,\"HasFiveMajor\":1,\"NoShortSuit\":1,"
      "\"SuitTopClass\":[0,0,0,4],\"SuitQuality\":[0,0,0,2],\"SuitTopRun\":[0,0,0,5],\"TopClassTotal\":4,"
      "\"SuitsByLength\":[3,2,0,1]},"
      "\"E\":{\"SuitHcp\":[9,9,9,0],\"Hcp\":27,\"SuitLen\":[3,3,3,4,0,0],\"ShortPts\":0,"
      "\"SupportShortPts\":0,\"BalancedClass\":1,\"HasFiveMajor\":0,\"NoShortSuit\":1,"
      "\"SuitTopClass\":[4,4,4,0],\"SuitQuality\":[0,0,0,0],\"SuitTopRun\":[3,3,3,0],\"TopClassTotal\":12,"
      "\"SuitsByLength\":[3,0,1,2]},"
      "\"S\":{\"SuitHcp\":[1,1,1,0],\"Hcp\":3,\"SuitLen\":[3,3,4,3,0,0],\"ShortPts\":0,"
      "\"SupportShortPts\":0,\"BalancedClass\":1,\"HasFiveMajor\":0,\"NoShortSuit\":1,"
      "\"SuitTopClass\":[0,0,0,0],\"SuitQuality\":[0,0,0,0],\"SuitTopRun\":[0,0,0,0],\"TopClassTotal\":0,"
      "\"SuitsByLength\":[2,0,1,3]},"
      "\"W\":{\"SuitHcp\":[0,0,0,0],\"Hcp\":0,\"SuitLen\":[5,5,3,0,0,0],\"ShortPts\":3,"
      "\"SupportShortPts\":5,\"BalancedClass\":0,\"HasFiveMajor\":0,\"NoShortSuit\":0,"
      "\"SuitTopClass\":[0,0,0,0],\"SuitQuality\":[0,0,0,0],\"SuitTopRun\":[0,0,0,0],\"TopClassTotal\":0,"
      "\"SuitsByLength\":[0,1,2,3]}}\n";
  const RunResult r = Run({"eval", "--deal", deal});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, expected);
  // The same deal written from West names the same seats.
  const RunResult fromWest =
      Run({"eval", "--deal", "W:.765.87654.87654 AKQJT9.432.32.32 8765.AKQ.AKQ.AKQ 432.JT98.JT9.JT9"});
  // PBN lists the hands clockwise from the seat named first, so after W: come West, North, East
  // and South, and the records must come out in the same order as before.
  EXPECT_EQ(fromWest.out, expected);
}

// The seed is fixed, so each call gives the same table, and a test can damage its own copy while
// the other boards stay valid.
BuiltInHandTable SixteenDeals() {
  BuiltInHandTable table;
  SeededRandom random(123);
  for (int board = 1; board <= 16; ++board)
    StoreHandTextInRow(table, board, HandToText(DealRandomHands(random)));
  return table;
}

// A fixed time keeps the text of the hand files the same from run to run.
const DateTime kTime{2024, 6, 9, 7, 5, 3};

TEST_F(ModelCli, CheckPassesAFileOfSixteenValidBoards) {
  const std::string path = WriteFile("good.Hnd", HandFileText(SixteenDeals(), kTime));
  const RunResult r = Run({"check", path});
  EXPECT_EQ(r.code, 0) << r.err;
  std::string expected;
  for (int b = 1; b <= 16; ++b) expected += "Board " + std::to_string(b) + ": ok\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, "");
}

TEST_F(ModelCli, CheckListsEveryFindingOfAnInvalidBoardInOrder) {
  // A row holds four slots a seat, spades first: East's spades are slot 1*4+1 = 5, West's are
  // 3*4+1 = 13 and North's clubs are slot 4. The second index is the board.
  BuiltInHandTable table = SixteenDeals();
  // Board 3: East's spades (slot 5) lose their cards, which West (slot 13) also gets.
  const std::string eastSpades = table[5][3];
  // Moving an empty suit would change nothing and leave board 3 valid, so the seed must give East
  // at least one spade.
  ASSERT_FALSE(eastSpades.empty());
  table[5][3] = "";
  table[13][3] += eastSpades;
  // Board 16: North's clubs (slot 4) get every club.
  table[4][16] = "AKQJT98765432";
  const std::string path = WriteFile("bad.Hnd", HandFileText(table, kTime));
  const RunResult r = Run({"check", path});
  // Exit code 1 means the file was read but has invalid boards; a file that cannot be read gives
  // 2.
  EXPECT_EQ(r.code, 1) << r.err;

  std::string expected;
  for (int b = 1; b <= 16; ++b) {
    // The expected findings come from CheckDeal itself, so this comparison covers the tool's
    // prefix, order and line ends. The literal texts further down pin the wording.
    const auto findings = CheckDeal(TextToHand(HandTextOfRow(table, b)), true);
    if (b != 3 && b != 16) {
      expected += "Board " + std::to_string(b) + ": ok\n";
      continue;
    }
    for (const auto& f : findings) expected += "Board " + std::to_string(b) + ": " + f + "\n";
  }
  EXPECT_EQ(r.out, expected);
  // Board 3 has only the two seat findings: every card is still there once.
  EXPECT_NE(
      r.out.find(
          "Board 2: ok\nBoard 3: Eastの枚数が不正です。\nBoard 3: Westの枚数が不正です。\nBoard 4: ok\n"),
      std::string::npos);
  EXPECT_NE(r.out.find("Board 16: Northの枚数が不正です。\nBoard 16: CLUBの枚数が不正です。\n"),
            std::string::npos);
}

TEST_F(ModelCli, CheckReportsAnEmptyBoardAsUnreadableHands) {
  BuiltInHandTable table = SixteenDeals();
  // With its 16 slots cleared board 7 has no cards at all. The checks below look at its first and
  // last findings together with the neighbouring lines, which shows that boards 6 and 8 are
  // unaffected.
  for (int slot = 1; slot <= 16; ++slot) table[static_cast<std::size_t>(slot)][7].clear();
  const RunResult r = Run({"check", WriteFile("gap.Hnd", HandFileText(table, kTime))});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("Board 6: ok\nBoard 7: Northの枚数が不正です。\n"), std::string::npos);
  EXPECT_NE(r.out.find("Board 7: SPADEのA がありません。\nBoard 8: ok\n"), std::string::npos);
}

TEST_F(ModelCli, CheckOfAnUnreadableFileExitsWithTwoAndTheGamesMessage) {
  const std::string missing = PathOf("missing.Hnd");
  RunResult r = Run({"check", missing});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, missing + "がオープンできません。\n");

  std::string text = HandFileText(SixteenDeals(), kTime);
  // Half of the text still opens as a file but ends too early, which gives the reading error and
  // not the message for a file that cannot be opened.
  text.resize(text.size() / 2);
  const std::string shortPath = WriteFile("short.Hnd", text);
  r = Run({"check", shortPath});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, shortPath + "読み込み中にエラー発生。\n");
}

}  // namespace
}  // namespace kelvara
