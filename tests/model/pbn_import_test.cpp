// PBN import: the deals of PBN files written by other programs and by hand, the 16 boards
// a match takes from them, hand files told apart from PBN by their content, and damaged
// input that must give a clear error and never a crash.
#include "model/pbn_import.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/dealing.h"
#include "model/hand_file.h"
#include "model/hand_text.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

const fs::path kPbnData = fs::path(KELVARA_TEST_DATA) / "pbn";

// Binary mode keeps the CR LF ends, which the line count checked below relies on. A file that
// can't be opened gives an empty text, so callers check for that or for the number of deals.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives the expected hands by way of PbnToDeal, so the importer's results are compared with a
// parse of the single deal. A failure is reported and an empty table returned.
HandTable Deal(const std::string& pbn) {
  std::string error;
  const auto deal = PbnToDeal(pbn, error);
  EXPECT_TRUE(deal.has_value()) << pbn << ": " << error;
  return deal.value_or(HandTable{});
}

// The values of the Deal tags of a file written one tag a line, as the dealer program writes.
std::vector<std::string> DealLines(const std::string& text) {
  std::vector<std::string> deals;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::string head = "[Deal \"";
    // rfind at position 0 tests whether the line starts with the tag. The value runs from after
    // the opening quote to the next quote, so a CR that getline leaves at the line end is not part
    // of it.
    if (line.rfind(head, 0) == 0)
      deals.push_back(line.substr(head.size(), line.find('"', head.size()) - head.size()));
  }
  return deals;
}

// A PBN text of the given deal values, one game each, as a program would write it.
std::string GamesOf(const std::vector<std::string>& deals) {
  std::string text = "% PBN 2.1\r\n";
  for (std::size_t i = 0; i < deals.size(); ++i) {
    text += "[Board \"" + std::to_string(i + 1) + "\"]\r\n[Deal \"" + deals[i] + "\"]\r\n\r\n";
  }
  return text;
}

// One seeded stream feeds the deals, so a shorter list with the same seed is the beginning of a
// longer one: 15 deals of seed 8 are the first 15 of 16.
std::vector<std::string> RandomDeals(int n, std::uint64_t seed) {
  SeededRandom random(seed);
  std::vector<std::string> deals;
  for (int i = 0; i < n; ++i) deals.push_back(DealToPbn(DealRandomHands(random)));
  return deals;
}

TEST(PbnImport, TheDealerProgramsFilesGiveTheirDealsWhateverTheFirstSeat) {
  for (const char* name : {"dealer_east.pbn", "dealer_west.pbn"}) {
    const std::string text = ReadAll(kPbnData / name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_TRUE(LooksLikePbn(text)) << name;
    // The expected values come from a plain line scan, not from the importer, and at least 16 are
    // needed because the board loop below takes one for each board.
    const std::vector<std::string> expected = DealLines(text);
    ASSERT_GE(expected.size(), 16u) << name;
    const std::vector<PbnDeal> deals = ReadPbnDeals(text);
    ASSERT_EQ(deals.size(), expected.size()) << name;
    for (std::size_t i = 0; i < deals.size(); ++i) {
      EXPECT_TRUE(deals[i].Valid) << name << " deal " << i + 1 << ": " << deals[i].Problem;
      EXPECT_EQ(deals[i].Hands, Deal(expected[i])) << name << " deal " << i + 1;
    }
    // The 16 boards are the first 16 deals.
    const PbnBoards boards = PbnTextToBoards(text);
    ASSERT_EQ(boards.Error, "") << name;
    EXPECT_TRUE(boards.InvalidBoards.empty()) << name;
    for (int b = 1; b <= kBoardsPerMatch; ++b) {
      EXPECT_EQ(TextToHand(HandTextOfRow(boards.Rows, b)), Deal(expected[static_cast<std::size_t>(b - 1)]))
          << name << " board " << b;
    }
  }
}

TEST(PbnImport, AHandWrittenFileWithCommentsEscapesAndJunkGivesExactlyItsDeals) {
  const std::string text = ReadAll(kPbnData / "handwritten.pbn");
  std::vector<std::string> expected;
  std::istringstream in(ReadAll(kPbnData / "handwritten_expected.txt"));
  for (std::string line; std::getline(in, line);) {
    // Blank lines and those starting with # are notes in the expected file; the others hold one
    // deal value each.
    if (!line.empty() && line[0] != '#') expected.push_back(line);
  }
  ASSERT_EQ(expected.size(), 16u);
  const std::vector<PbnDeal> deals = ReadPbnDeals(text);
  // Neither the deal quoted in a {} commentary nor the one after ";" is read.
  ASSERT_EQ(deals.size(), 16u);
  for (std::size_t i = 0; i < deals.size(); ++i) {
    EXPECT_TRUE(deals[i].Valid) << "deal " << i + 1 << ": " << deals[i].Problem;
    EXPECT_EQ(deals[i].Hands, Deal(expected[i])) << "deal " << i + 1;
  }
  EXPECT_EQ(deals[0].Line, 12);  // lines are counted from 1, CR LF ends included
}

TEST(PbnImport, DealValuesAreReadLeniently) {
  const std::string north = "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432";
  const HandTable deal = Deal(north);
  struct Case {
    const char* name;
    std::string value;
  };
  // The value from West names the same hands moved round one place: West, North, East, South. With
  // one hand given as -, the other three hold 39 cards, and the 13 left over can only be South's.
  const std::vector<Case> cases = {
      {"as written", north},
      {"from West", "W:432.432.432.5432 AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876"},
      {"lower case", "n:akqj.akq.akq.akq t98.jt98.jt9.jt9 765.765.8765.876 432.432.432.5432"},
      {"blanks around and between",
       "  N:AKQJ.AKQ.AKQ.AKQ   T98.JT98.JT9.JT9\t765.765.8765.876 432.432.432.5432 "},
      {"no first seat: North", "AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432"},
      {"10 for the ten", "N:AKQJ.AKQ.AKQ.AKQ 1098.J1098.J109.J109 765.765.8765.876 432.432.432.5432"},
      {"one hand unknown", "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 - 432.432.432.5432"},
  };
  for (const Case& c : cases) {
    const auto deals = ReadPbnDeals("[Deal \"" + c.value + "\"]");
    ASSERT_EQ(deals.size(), 1u) << c.name;
    EXPECT_TRUE(deals[0].Valid) << c.name << ": " << deals[0].Problem;
    EXPECT_EQ(deals[0].Hands, deal) << c.name;
  }
  // "#" repeats the deal of the game before.
  const auto inherited = ReadPbnDeals("[Deal \"" + north + "\"]\n\n[Deal \"#\"]\n");
  ASSERT_EQ(inherited.size(), 2u);
  EXPECT_EQ(inherited[1].Hands, deal);
}

TEST(PbnImport, DealsThatAreNotFiftyTwoDistinctCardsAreReadAsNotValid) {
  // Each value fails for its own reason. Two unknown hands leave 26 cards with no way to tell
  // whose they are, and in the case that can't be completed West repeats four spades of North,
  // which leaves 17 cards for a hand of 13.
  const std::vector<std::string> bad = {
      "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.543",    // 51 cards
      "N:AKQJ.AKQ.AKQ.AKQ AKQJ.AKQ.AKQ.AKQ 765.765.8765.876 432.432.432.5432",   // a hand twice
      "N:AAKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432",  // ace twice
      "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876",                    // three hands
      "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 - -",                                 // two unknown
      "N:AKQJ.AKQ.AKQ.AKQ.2 T98.JT98.JT9.JT9 765.765.8765.876 432.432.5432",     // five suits
      "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5X32",   // not a card
      "N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 - AKQJ.432.432.543",                  // cannot complete
      "",
      "X:garbage",
  };
  for (const std::string& value : bad) {
    const auto deals = ReadPbnDeals("[Deal \"" + value + "\"]");
    // A bad value still takes its place in the result, marked as not valid and with a reason, so
    // the deals after it keep their numbers.
    ASSERT_EQ(deals.size(), 1u) << value;
    EXPECT_FALSE(deals[0].Valid) << value;
    EXPECT_FALSE(deals[0].Problem.empty()) << value;
  }
}

TEST(PbnImport, TheFirstSixteenDealsBecomeTheBoardsAndABadOneLeavesItsRowEmpty) {
  std::vector<std::string> deals = RandomDeals(18, 3);
  // East repeats North's hand. Index 4 is board 5, as boards count from 1.
  deals[4] = "N:AKQJ.AKQ.AKQ.AKQ AKQJ.AKQ.AKQ.AKQ 765.765.8765.876 432.432.432.5432";
  const PbnBoards boards = PbnTextToBoards(GamesOf(deals));
  ASSERT_EQ(boards.Error, "");
  // The text holds 18 deals, but the count ends at the 16 a match needs. The bad deal is one of
  // them, so it neither makes the whole file an error nor lets the 17th move up.
  EXPECT_EQ(boards.DealsRead, 16);
  EXPECT_EQ(boards.InvalidBoards, std::vector<int>{5});
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    const HandTable dealt = TextToHand(HandTextOfRow(boards.Rows, b));
    if (b == 5) {
      // The table's check rejects the row, so the board is dealt at random.
      EXPECT_FALSE(IsValidDeal(dealt));
    } else {
      EXPECT_EQ(dealt, Deal(deals[static_cast<std::size_t>(b - 1)])) << b;
    }
  }
}

TEST(PbnImport, TooFewDealsTruncationAndJunkAreErrorsNeverCrashes) {
  const std::string sixteen = GamesOf(RandomDeals(16, 8));
  std::mt19937 gen(12);
  std::string binary(300000, '\0');
  for (char& c : binary) c = static_cast<char>(gen() & 0xFF);
  struct Case {
    const char* name;
    std::string text;
    int deals;
  };
  // Thirty characters from the last [Deal leave its value without a closing quote, so that deal
  // isn't counted and 15 remain. The brace that is never closed turns the text after it into
  // commentary, so 0 deals are found. For random bytes, -1 leaves the count unchecked.
  const std::vector<Case> cases = {
      {"fifteen deals", GamesOf(RandomDeals(15, 8)), 15},
      {"cut inside the last Deal tag", sixteen.substr(0, sixteen.rfind("[Deal") + 30), 15},
      {"cut before the last deal", sixteen.substr(0, sixteen.rfind("[Board")), 15},
      {"a brace comment never closed", "{ \n" + sixteen, 0},
      {"empty", "", 0},
      {"binary junk", binary, -1},
      {"binary junk behind a tag", "[Event \"x\"]\n" + binary, -1},
  };
  for (const Case& c : cases) {
    const PbnBoards boards = PbnTextToBoards(c.text);
    EXPECT_FALSE(boards.Error.empty()) << c.name;
    if (c.deals >= 0) {
      EXPECT_EQ(boards.DealsRead, c.deals) << c.name;
    }
    // An error leaves the rows empty even where fifteen good deals were read, so a caller can't
    // take over part of a match.
    EXPECT_EQ(boards.Rows, BuiltInHandTable{}) << c.name;
  }
  // Every prefix of a good file is read safely.
  for (std::size_t n = 0; n < sixteen.size(); n += 7) (void)ReadPbnDeals(sixteen.substr(0, n));
}

TEST(PbnImport, HandFilesAndPbnAreToldApartByTheirContent) {
  BuiltInHandTable table;
  SeededRandom random(4);
  for (int b = 1; b <= kBoardsPerMatch; ++b)
    StoreHandTextInRow(table, b, HandToText(DealRandomHands(random)));
  EXPECT_FALSE(LooksLikePbn(HandFileText(table, DateTime{2024, 6, 9, 7, 5, 3})));
  EXPECT_FALSE(LooksLikePbn("# [HAND 1]\r\nA K Q \r\n"));
  EXPECT_FALSE(LooksLikePbn(""));
  EXPECT_TRUE(LooksLikePbn("% PBN 2.1\r\n"));
  EXPECT_TRUE(LooksLikePbn("\xEF\xBB\xBF[Event \"x\"]\n"));
  // One tag is enough, even indented and behind a line of other text.
  EXPECT_TRUE(LooksLikePbn("junk first\n  [Deal \"N:...\"]\n"));
}

// Gives each test its own directory for files read through ReadHandFile, which takes both formats;
// the tests above hand their texts straight to the importer.
class PbnHandFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kelvara_pbn_import_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& content) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << content;
    return (dir_ / name).string();
  }

  fs::path dir_;
};

TEST_F(PbnHandFileTest, AHandFileReaderTakesAPbnFileWhateverItsName) {
  const std::vector<std::string> deals = RandomDeals(20, 6);
  // The format is judged by content, so a PBN text in set.Hnd or in a file without an extension
  // must read the same.
  for (const char* name : {"set.pbn", "set.Hnd", "no_extension"}) {
    BuiltInHandTable read;
    read[3][0] = "row 0 stays";
    EXPECT_EQ(ReadHandFile(Write(name, GamesOf(deals)), read), std::nullopt) << name;
    for (int b = 1; b <= kBoardsPerMatch; ++b) {
      EXPECT_EQ(TextToHand(HandTextOfRow(read, b)), Deal(deals[static_cast<std::size_t>(b - 1)]))
          << name << b;
    }
    EXPECT_EQ(read[3][0], "row 0 stays");
  }
}

TEST_F(PbnHandFileTest, APbnFileWithTooFewDealsIsRefusedAndTheTableKeepsItsHands) {
  BuiltInHandTable read;
  // Row 2 holds a hand beforehand, so the final comparison can show that the nine good deals
  // overwrote nothing.
  StoreHandTextInRow(read, 2, HandToText(Deal(RandomDeals(1, 9)[0])));
  const BuiltInHandTable before = read;
  const std::string path = Write("few.Hnd", GamesOf(RandomDeals(9, 10)));
  const auto failure = ReadHandFile(path, read);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->title, "エラー");
  EXPECT_EQ(failure->text, path + "には組み込みハンドにするPBNのディールが16ありません（9ディール）。");
  EXPECT_EQ(failure->icon, NoticeIcon::Exclamation);
  // Unlike a short hand file, which leaves the rows read so far in the table, a refused PBN file
  // changes nothing.
  EXPECT_EQ(read, before);
}

}  // namespace
}  // namespace kelvara
