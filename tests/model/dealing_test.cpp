/*
 * Checks how a deck is shuffled, split into four hands and recorded for a board. The Shuffle tests
 * feed ShuffleDeck and DealRandomHands from a RandomSource whose draws are scripted, seeded or
 * taken from the clock, and compare deals as tables or PBN text. The DealBoard tests set up a
 * GameState, mostly with a fresh directory, and then look at the places that must agree: DealWork,
 * Hands, HandText, the board's row in BuiltInHands and the Current.Hnd file. Two sources with the
 * same seed let a test predict a random deal by drawing it a second time.
 */
#include "model/dealing.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/hand_file.h"
#include "model/hand_text.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// Hands out a fixed sequence of draws (cycling) and counts what the shuffle asks of it.
class ScriptedRandom final : public RandomSource {
 public:
  // The list must not be empty, because Next takes its index modulo the size.
  explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  void Reseed() override { ++reseeds; }
  double Next() override {
    const double r = draws_[next_ % draws_.size()];
    ++next_;
    return r;
  }
  int reseeds = 0;
  std::size_t draws() const { return next_; }

 private:
  std::vector<double> draws_;
  std::size_t next_ = 0;
};

// Uses EXPECT since an ASSERT cannot leave a function that returns a value; text that does not
// parse fails the test and yields an empty table.
HandTable Deal(const std::string& pbn) {
  std::string error;
  const auto deal = PbnToDeal(pbn, error);
  EXPECT_TRUE(deal.has_value()) << error;
  return deal.value_or(HandTable{});
}

// Binary mode keeps the line ends as they are on disk, so the comparison is byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The process id and test name in the path keep tests in parallel processes apart. Two objects
// alive in the same test would share one directory and the second would wipe it, so the loops
// below create theirs inside the body. It needs a running test, since current_test_info is null
// outside one.
class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("kelvara_dealing_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before the destructor may have left an old Current.Hnd here, which a test
    // could take for its own.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

// Here the ace closes its suit, at 13 for clubs and 52 for spades, whereas CardCode gives the ace
// of clubs 1. The two numberings must not be mixed.
TEST(Shuffle, DeckNumbersRunFromTheTwoOfClubsToTheAceOfSpades) {
  EXPECT_EQ(DeckCardSuit(1), Clubs);
  EXPECT_EQ(DeckCardRank(1), 2);
  EXPECT_EQ(DeckCardRank(13), 14);
  EXPECT_EQ(DeckCardSuit(14), Diamonds);
  EXPECT_EQ(DeckCardRank(14), 2);
  EXPECT_EQ(DeckCardSuit(52), Spades);
  EXPECT_EQ(DeckCardRank(52), 14);
}

TEST(Shuffle, DrawsThatPickTheSamePositionLeaveTheDeckInOrder) {
  // r = (j - 0.5) / 52 gives k = int(1 + j - 0.5) = j: every swap is with itself.
  std::vector<double> draws;
  // The half puts each draw in the middle of its step: 1 + 52 * r is 1.5 for j = 1 and 52.5 for j
  // = 52, so floating-point rounding cannot tip the truncated result to a neighbour.
  for (int j = 1; j <= 52; ++j) draws.push_back((j - 0.5) / 52.0);
  ScriptedRandom random(draws);
  const DeckOrderTable deck = ShuffleDeck(random);
  for (int i = 1; i <= 52; ++i) EXPECT_EQ(deck[static_cast<std::size_t>(i)], i);
  // One reseed covers the whole shuffle, not one for each pass.
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_EQ(random.draws(), 520u);  // 10 passes of 52 draws
  // Positions 1..13 go to North, and so on: each seat gets one whole suit.
  EXPECT_EQ(DealToPbn(DistributeDeck(deck)),
            "N:...AKQJT98765432 ..AKQJT98765432. .AKQJT98765432.. AKQJT98765432...");
}

TEST(Shuffle, TenPassesOfSwapsWithTheFirstPositionRotateTheDeckByTen) {
  // r = 0 gives k = 1: one pass moves every card one place on, ten passes ten places.
  ScriptedRandom random({0.0});
  const DeckOrderTable deck = ShuffleDeck(random);
  // Position p holds card p - 10, wrapped round: p = 1 gives (0 + 42) % 52 + 1 = 43, and p = 11
  // gives 52 % 52 + 1 = 1.
  for (int p = 1; p <= 52; ++p) EXPECT_EQ(deck[static_cast<std::size_t>(p)], (p - 1 + 42) % 52 + 1) << p;
  // North: deck cards 43..52 (spades five to ace) and 1..3 (clubs two to four).
  const HandTable deal = DistributeDeck(deck);
  EXPECT_EQ(DealToPbn(deal), "N:AKQJT98765...432 ..432.AKQJT98765 .432.AKQJT98765. 432.AKQJT98765..");
}

// The formula int(1 + 52 * r) gives 52 for the first value, but 53, 79 and -12 for the other
// three, which are not deck positions. The deal must still hold each card once.
TEST(Shuffle, DrawsAtTheTopOfTheRangeStayInsideTheDeck) {
  for (const double r : {0.9999999999999999, 1.0, 1.5, -0.25}) {
    ScriptedRandom random({r});
    const HandTable deal = DistributeDeck(ShuffleDeck(random));
    EXPECT_TRUE(IsValidDeal(deal)) << r;
  }
}

TEST(Shuffle, ASeedGivesAKnownDeal) {
  // Seeded deals are what bug reports replay; this pins the sequence of seed 1.
  SeededRandom random(1);
  EXPECT_EQ(DealToPbn(DealRandomHands(random)),
            "N:Q97.T.AJT84.T732 AK42.AK98762.K.6 863.QJ53.952.A95 JT5.4.Q763.KQJ84");
  // The second deal carries on from where the first stopped; a generator restarted for each deal
  // would repeat the first text.
  EXPECT_EQ(DealToPbn(DealRandomHands(random)),
            "N:KQ2.A982.98.Q542 AJ.T54.542.AK973 854.KQJ.AKQJ76.J T9763.763.T3.T86");
  SeededRandom other(2);
  EXPECT_NE(DealToPbn(DealRandomHands(other)),
            "N:Q97.T.AJT84.T732 AK42.AK98762.K.6 863.QJ53.952.A95 JT5.4.Q763.KQJ84");
}

TEST(Shuffle, EveryCardReachesEverySeatAboutAQuarterOfTheTime) {
  constexpr int kDeals = 8000;
  SeededRandom random(20240611);
  // With 53 rows the card codes 1 to 52 index directly, and row 0 stays unused.
  std::array<std::array<int, 4>, 53> atSeat{};  // [card code][seat]
  std::set<std::string> distinct;
  for (int d = 0; d < kDeals; ++d) {
    const HandTable deal = DealRandomHands(random);
    ASSERT_TRUE(IsValidDeal(deal));
    distinct.insert(DealToPbn(deal));
    for (int seat = 0; seat < 4; ++seat) {
      for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
          if (deal[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)]
                  [static_cast<std::size_t>(seat)]) {
            ++atSeat[static_cast<std::size_t>(CardCode(suit, rank))][static_cast<std::size_t>(seat)];
          }
        }
      }
    }
  }
  // Chance would practically never repeat a deal among 8000, so a smaller set points to a
  // generator that restarts or runs in a short cycle.
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kDeals));
  // Expected 2000 per cell, standard deviation about 39: allow five of them.
  for (int card = 1; card <= 52; ++card) {
    for (int seat = 0; seat < 4; ++seat) {
      const int n = atSeat[static_cast<std::size_t>(card)][static_cast<std::size_t>(seat)];
      EXPECT_NEAR(n, kDeals / 4, 195) << "card " << card << " seat " << seat;
    }
  }
}

// The deals follow each other at once, so a source depending only on a coarse clock reading could
// produce the same one twice.
TEST(Shuffle, ClockSeededDealsDifferFromOneDealToTheNext) {
  ClockRandom random;
  const HandTable first = DealRandomHands(random);
  const HandTable second = DealRandomHands(random);
  EXPECT_TRUE(IsValidDeal(first));
  EXPECT_NE(first, second);
}

const char* const kBoardDeal = "N:KT52.875.A73.JT7 Q974.K96.J62.AK2 .AJT3.QT985.Q983 AJ863.Q42.K4.654";
// Fixed, because the expected file text is built from the same time and would differ if the clock
// were read.
const DateTime kTime{2024, 6, 9, 7, 5, 3};

GameState StateAtBoard(int boardNo, int room) {
  GameState g;
  g.board.BoardNo = static_cast<i16>(boardNo);
  g.board.Room = static_cast<i16>(room);
  return g;
}

TEST(DealBoard, ARandomDealFillsTheDealTheTextsTheRowAndCurrentHnd) {
  TempDir dir;
  GameState g = StateAtBoard(5, OpenRoom);
  g.deal.DealWork = Deal(kBoardDeal);  // the previous board's deal is replaced
  SeededRandom random(3);
  // The first flag asks for the built-in row and the second marks a rebid; with both off the board
  // gets a new random deal.
  const auto notice = DealBoard(g, DealOptions{false, false, kTime}, random, dir.str());
  EXPECT_FALSE(notice.has_value());

  // A second source with the same seed gives the same deal only if DealBoard made no other draws
  // before its own.
  SeededRandom same(3);
  EXPECT_EQ(g.deal.DealWork, DealRandomHands(same));
  EXPECT_EQ(g.deal.Hands, g.deal.DealWork);
  EXPECT_EQ(g.HandText, HandToText(g.deal.DealWork));
  EXPECT_EQ(HandTextOfRow(g.BuiltInHands, 5), g.HandText);
  EXPECT_EQ(HandTextOfRow(g.BuiltInHands, 4), HandTextTable{});
  EXPECT_EQ(ReadAll(dir.path() / "Current.Hnd"), CurrentHandText(5, g.BuiltInHands, kTime));
}

TEST(DealBoard, AValidBuiltInRowIsDealtAsTyped) {
  TempDir dir;
  GameState g = StateAtBoard(9, OpenRoom);
  HandTextTable typed = HandToText(Deal(kBoardDeal));
  typed[Spades][North] = "kt52";  // typed in lower case without blanks
  typed[Clubs][East] = "A K 2";
  StoreHandTextInRow(g.BuiltInHands, 9, typed);
  // Serves as a witness here: a shuffle would show up in its reseed count.
  ScriptedRandom random({0.0});
  const auto notice = DealBoard(g, DealOptions{true, false, kTime}, random, dir.str());

  EXPECT_FALSE(notice.has_value());
  EXPECT_EQ(random.reseeds, 0);  // no shuffle
  EXPECT_EQ(g.deal.DealWork, Deal(kBoardDeal));
  EXPECT_EQ(g.deal.Hands, g.deal.DealWork);
  EXPECT_EQ(g.HandText, typed);  // the texts stay as typed
  EXPECT_EQ(HandTextOfRow(g.BuiltInHands, 9), typed);
  EXPECT_EQ(ReadAll(dir.path() / "Current.Hnd"), CurrentHandText(9, g.BuiltInHands, kTime));
}

TEST(DealBoard, AnInvalidBuiltInRowFallsBackToARandomDealWithAMessage) {
  TempDir dir;
  GameState g = StateAtBoard(2, OpenRoom);
  HandTextTable texts = HandToText(Deal(kBoardDeal));
  texts[Hearts][South] = "A J 10";  // the three of hearts is missing
  StoreHandTextInRow(g.BuiltInHands, 2, texts);
  SeededRandom random(11);
  const auto notice = DealBoard(g, DealOptions{true, false, kTime}, random, dir.str());

  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->title, "HandCheck");
  EXPECT_EQ(notice->text, "組み込みハンドの内容が不正です。\nハンドをランダムに作成します。");
  EXPECT_EQ(notice->icon, NoticeIcon::Exclamation);
  // Matching the first deal of seed 11 also shows that the rejected row used up no draws.
  SeededRandom same(11);
  EXPECT_EQ(g.deal.DealWork, DealRandomHands(same));
  EXPECT_EQ(g.HandText, HandToText(g.deal.DealWork));
  EXPECT_EQ(HandTextOfRow(g.BuiltInHands, 2), g.HandText);  // the row now holds the random deal
}

TEST(DealBoard, TheCloseRoomAndARebidKeepTheDealAndRestoreTheHands) {
  struct Case {
    int room;
    bool rebid;
  };
  // The remaining pair, the open room without a rebid, is the one that gets a new deal. Built-in
  // hands are switched on while row 12 is empty, so trying to deal from that row would show up as
  // a notice.
  for (const Case c : {Case{CloseRoom, false}, Case{CloseRoom, true}, Case{OpenRoom, true}}) {
    TempDir dir;
    GameState g = StateAtBoard(12, c.room);
    g.deal.DealWork = Deal(kBoardDeal);
    g.deal.Hands = HandTable{};  // every card played
    g.HandText = HandToText(g.deal.DealWork);
    ScriptedRandom random({0.0});
    const auto notice = DealBoard(g, DealOptions{true, c.rebid, kTime}, random, dir.str());

    EXPECT_FALSE(notice.has_value());
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(g.deal.DealWork, Deal(kBoardDeal));
    EXPECT_EQ(g.deal.Hands, g.deal.DealWork);
    // Row 12 started empty, so the kept texts must have been written into it even though nothing
    // was dealt.
    EXPECT_EQ(HandTextOfRow(g.BuiltInHands, 12), g.HandText);
    EXPECT_EQ(ReadAll(dir.path() / "Current.Hnd"), CurrentHandText(12, g.BuiltInHands, kTime))
        << c.room << c.rebid;
  }
}

TEST(DealBoard, ABoardOutsideTheMatchIsDealtAtRandomWithoutTouchingTheRows) {
  for (const int board : {0, 17, -1}) {
    TempDir dir;
    GameState g = StateAtBoard(board, OpenRoom);
    SeededRandom random(5);
    const auto notice = DealBoard(g, DealOptions{true, false, kTime}, random, dir.str());
    EXPECT_TRUE(notice.has_value()) << board;  // no valid row to take
    EXPECT_TRUE(IsValidDeal(g.deal.DealWork)) << board;
    // Row 0 exists and takes the texts, although it belongs to no board of the match; for 17 and
    // -1 only rows 1 to 16 are checked.
    if (board == 0) {
      EXPECT_EQ(HandTextOfRow(g.BuiltInHands, 0), g.HandText);
    }
    for (int b = 1; b <= 16; ++b) EXPECT_EQ(HandTextOfRow(g.BuiltInHands, b), HandTextTable{}) << board;
  }
}

TEST(DealBoard, DealFromBuiltInReportsWhetherTheRowWasTaken) {
  GameState g = StateAtBoard(1, OpenRoom);
  StoreHandTextInRow(g.BuiltInHands, 1, HandToText(Deal(kBoardDeal)));
  std::optional<Notice> notice;
  // The result is 0 when the row was dealt and 1 when it was rejected.
  EXPECT_EQ(DealFromBuiltIn(g, notice), 0);
  EXPECT_FALSE(notice.has_value());
  EXPECT_EQ(g.deal.DealWork, Deal(kBoardDeal));

  g.BuiltInHands[1][1] += "A";  // North now also holds the ace of spades
  EXPECT_EQ(DealFromBuiltIn(g, notice), 1);
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->title, "HandCheck");
  // A rejected row leaves the deal empty but its texts in HandText, so the caller has to supply
  // another deal.
  EXPECT_EQ(g.deal.DealWork, HandTable{});
  EXPECT_EQ(g.HandText[Spades][North], "K 10 5 2 A");
}

}  // namespace
}  // namespace kelvara
