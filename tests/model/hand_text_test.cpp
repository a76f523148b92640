/*
 * Checks the two-way conversion between hand texts and card tables, the checks that a deal is
 * whole, and the storing of texts in a row of the built-in table. A card table is indexed by rank,
 * suit and seat, with ranks 2..14, suits from clubs to spades and seats from North round to West;
 * a cell other than 0 means the card is held. Most check tests start from one full deal, change a
 * few cells, and compare the findings word for word and in order, in a detailed and a brief form.
 */
#include "model/hand_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dealing.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

using Findings = std::vector<std::string>;

// A text that fails to parse marks the test as failed but still returns an empty table, so the
// test goes on without reading an empty optional.
HandTable Deal(const std::string& pbn) {
  std::string error;
  const auto deal = PbnToDeal(pbn, error);
  EXPECT_TRUE(deal.has_value()) << error;
  return deal.value_or(HandTable{});
}

// A full deal: North holds all spades, East hearts, South diamonds, West clubs, except
// that North and East swap their aces.
const char* const kSplitDeal = "N:KQJT98765432.A.. A.KQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// Returns a reference so that tests can change a card in place. The indexes aren't checked, so the
// caller must keep them inside the table; ranks 11 to 14 stand for J, Q, K and A.
i16& Cell(HandTable& h, int rank, int suit, int seat) {
  return h[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)];
}

HandTextTable OneSuitText(int suit, int seat, const std::string& text) {
  HandTextTable t;
  t[static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)] = text;
  return t;
}

TEST(HandText, WritesEachSuitHighestFirstWithABlankAfterEachCard) {
  // PBN lists the seats clockwise from the named one and each hand from spades down to clubs, the
  // reverse of the suit index. South's hand starts with a dot, so its spades are void and give an
  // empty text without a blank.
  const HandTable deal = Deal("N:KT52.875.A73.JT7 Q974.K96.J62.AK2 .AJT3.QT985.Q983 AJ863.Q42.K4.654");
  const HandTextTable t = HandToText(deal);
  EXPECT_EQ(t[Spades][North], "K 10 5 2 ");
  EXPECT_EQ(t[Hearts][North], "8 7 5 ");
  EXPECT_EQ(t[Diamonds][North], "A 7 3 ");
  EXPECT_EQ(t[Clubs][North], "J 10 7 ");
  EXPECT_EQ(t[Clubs][East], "A K 2 ");
  EXPECT_EQ(t[Spades][South], "");
  EXPECT_EQ(t[Diamonds][South], "Q 10 9 8 5 ");
  EXPECT_EQ(t[Spades][West], "A J 8 6 3 ");
  // Thirteen cards of one suit take 27 characters.
  const HandTextTable full = HandToText(Deal(kSplitDeal));
  EXPECT_EQ(full[Diamonds][South], "A K Q J 10 9 8 7 6 5 4 3 2 ");
  EXPECT_EQ(full[Diamonds][South].size(), 27u);
}

TEST(HandText, ParsesEveryWayOfNamingTheCards) {
  const std::string written = "A K Q J 10 9 8 7 6 5 4 3 2 ";
  struct Case {
    const char* text;
    std::vector<int> ranks;
  };
  const std::vector<Case> cases = {
      {"AKQJT98765432", {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
      {"A K Q J 10 9 8 7 6 5 4 3 2 ", {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
      {"akqjt", {14, 13, 12, 11, 10}},
      {"10", {10}},  // the "0" names nothing
      {"1", {10}},   // nor is it needed
      {"0", {}},     // a lone "0" is no card
      {"A,K;x-9/0", {14, 13, 9}},
      {"AA 22", {14, 2}},  // a card named twice is held once
      {"", {}},
      {"\xE3\x81\x82 Z*", {}},  // anything else is skipped
  };
  for (const Case& c : cases) {
    HandTable expected{};
    for (int r : c.ranks) Cell(expected, r, Hearts, East) = 1;
    EXPECT_EQ(TextToHand(OneSuitText(Hearts, East, c.text)), expected) << c.text;
  }
  EXPECT_EQ(TextToHand(OneSuitText(Clubs, West, "AKQJT98765432")),
            TextToHand(OneSuitText(Clubs, West, written)));
}

TEST(HandText, TextsRoundTripForManyDeals) {
  SeededRandom random(77);
  for (int i = 0; i < 200; ++i) {
    const HandTable deal = DealRandomHands(random);
    ASSERT_EQ(TextToHand(HandToText(deal)), deal) << DealToPbn(deal);
  }
}

TEST(HandText, TextToHandPutsEachTextAtItsSuitAndSeat) {
  HandTextTable t;
  // Spades of North and clubs of West lie at [3][0] and [0][3], so swapping suit and seat would
  // exchange these two cards and be noticed.
  t[Spades][North] = "A";
  t[Clubs][West] = "2";
  t[Diamonds][East] = "K";
  HandTable expected{};
  Cell(expected, 14, Spades, North) = 1;
  Cell(expected, 2, Clubs, West) = 1;
  Cell(expected, 13, Diamonds, East) = 1;
  EXPECT_EQ(TextToHand(t), expected);
}

TEST(CheckDeal, AValidDealHasNoFindings) {
  EXPECT_EQ(CheckDeal(Deal(kSplitDeal), true), Findings{});
  EXPECT_EQ(CheckDeal(Deal(kSplitDeal), false), Findings{});
  EXPECT_TRUE(IsValidDeal(Deal(kSplitDeal)));
}

TEST(CheckDeal, FindingsComeInCheckOrder) {
  // The findings come as seat counts, then suit counts, then single cards, with suits from clubs
  // up and ranks from 2 up. The brief form keeps the seat findings but stops at the first one
  // after them: in the last case it names DIAMOND and leaves out HEART and SPADE.
  struct Case {
    const char* name;
    void (*change)(HandTable&);
    Findings detailed;
    Findings brief;
  };
  const std::vector<Case> cases = {
      {"North 14 cards, South 12, every card once",
       [](HandTable& h) {
         Cell(h, 2, Diamonds, South) = 0;
         Cell(h, 2, Diamonds, North) = 1;
       },
       {"Northの枚数が不正です。", "Southの枚数が不正です。"},
       {"Northの枚数が不正です。", "Southの枚数が不正です。"}},
      {"one card missing, another held twice, seats still 13",
       [](HandTable& h) {
         // North gives up one card and takes another, so the seats stay at 13, while clubs rise to
         // 14 and hearts fall to 12.
         Cell(h, 14, Hearts, North) = 0;  // the ace of hearts is gone
         Cell(h, 2, Clubs, North) = 1;    // West also holds the two of clubs
       },
       {"CLUBの枚数が不正です。", "HEARTの枚数が不正です。", "CLUBの2 が2枚以上あります。",
        "HEARTのA がありません。"},
       {"CLUBの枚数が不正です。"}},
      {"missing and doubled card in other seats",
       [](HandTable& h) {
         Cell(h, 14, Hearts, North) = 0;
         Cell(h, 10, Clubs, South) = 1;
       },
       {"Northの枚数が不正です。", "Southの枚数が不正です。", "CLUBの枚数が不正です。",
        "HEARTの枚数が不正です。", "CLUBの10 が2枚以上あります。", "HEARTのA がありません。"},
       {"Northの枚数が不正です。", "Southの枚数が不正です。", "CLUBの枚数が不正です。"}},
      {"the ace of spades doubled and the king missing, suit counts intact",
       [](HandTable& h) {
         // East already holds this ace. The two of clubs moves from West to North to even out the
         // seats, and spades lose the king but gain a second ace, so seat and suit counts stay at
         // 13 and only the single cards show the change.
         Cell(h, 14, Spades, West) = 1;
         Cell(h, 13, Spades, North) = 0;
         Cell(h, 2, Clubs, West) = 0;
         Cell(h, 2, Clubs, North) = 1;
       },
       {"SPADEのK がありません。", "SPADEのA が2枚以上あります。"},
       {"SPADEのK がありません。"}},
      {"a card held by three seats",
       [](HandTable& h) {
         Cell(h, 11, Diamonds, North) = 1;  // South holds it too
         Cell(h, 11, Diamonds, East) = 1;
         Cell(h, 9, Spades, North) = 0;
         Cell(h, 8, Hearts, East) = 0;
       },
       {"DIAMONDの枚数が不正です。", "HEARTの枚数が不正です。", "SPADEの枚数が不正です。",
        "DIAMONDのJ が2枚以上あります。", "HEARTの8 がありません。", "SPADEの9 がありません。"},
       {"DIAMONDの枚数が不正です。"}},
  };
  for (const Case& c : cases) {
    HandTable h = Deal(kSplitDeal);
    c.change(h);
    EXPECT_EQ(CheckDeal(h, true), c.detailed) << c.name;
    EXPECT_EQ(CheckDeal(h, false), c.brief) << c.name;
  }
}

TEST(CheckDeal, AnEmptyDealReportsEverySeatSuitAndCard) {
  const Findings f = CheckDeal(HandTable{}, true);
  ASSERT_EQ(f.size(), 4u + 4u + 52u);
  EXPECT_EQ(f[0], "Northの枚数が不正です。");
  EXPECT_EQ(f[3], "Westの枚数が不正です。");
  EXPECT_EQ(f[4], "CLUBの枚数が不正です。");
  EXPECT_EQ(f[7], "SPADEの枚数が不正です。");
  // Card findings start at index 8, so a card is at 8 + suit * 13 + rank - 2: the ten of clubs at
  // 8 + 8 = 16, the ace of spades at 8 + 39 + 12 = 59.
  EXPECT_EQ(f[8], "CLUBの2 がありません。");
  EXPECT_EQ(f[16], "CLUBの10 がありません。");
  EXPECT_EQ(f[20], "CLUBのA がありません。");
  EXPECT_EQ(f[21], "DIAMONDの2 がありません。");
  EXPECT_EQ(f[59], "SPADEのA がありません。");
  EXPECT_EQ(CheckDeal(HandTable{}, false),
            (Findings{"Northの枚数が不正です。", "Eastの枚数が不正です。", "Southの枚数が不正です。",
                      "Westの枚数が不正です。", "CLUBの枚数が不正です。"}));
  EXPECT_FALSE(IsValidDeal(HandTable{}));
}

// The quick check reads the deal on its own; it must still say what the detailed check says.
TEST(CheckDeal, TheQuickCheckAgreesWithTheDetailedOne) {
  struct Case {
    const char* name;
    void (*change)(HandTable&);
    bool valid;
  };
  const Case cases[] = {
      {"unchanged", [](HandTable&) {}, true},
      {"a card given to a second seat", [](HandTable& h) { Cell(h, 14, Spades, South) = 1; }, false},
      {"a card taken away", [](HandTable& h) { Cell(h, 2, Clubs, West) = 0; }, false},
      {"a card moved to another seat",
       [](HandTable& h) {
         Cell(h, 13, Spades, North) = 0;
         Cell(h, 13, Spades, East) = 1;
       },
       false},
      // Two seats trade cards of different suits: every card once, 13 in each seat.
      {"a fair trade between two seats",
       [](HandTable& h) {
         Cell(h, 13, Spades, North) = 0;
         Cell(h, 13, Spades, East) = 1;
         Cell(h, 13, Hearts, East) = 0;
         Cell(h, 13, Hearts, North) = 1;
       },
       true},
      // A card moved within one seat: 13 cards each, but one card twice and one missing.
      {"a card moved within a seat",
       [](HandTable& h) {
         // Counting seats alone would pass this: North still has 13 cards, but East holds the two
         // of hearts too and the two of spades is gone.
         Cell(h, 2, Spades, North) = 0;
         Cell(h, 2, Hearts, North) = 1;
       },
       false},
      {"a cell holding 2 counts as held", [](HandTable& h) { Cell(h, 9, Diamonds, South) = 2; }, true},
      {"the unused rank rows are ignored", [](HandTable& h) { Cell(h, 1, Clubs, North) = 1; }, true},
  };
  for (const Case& c : cases) {
    HandTable h = Deal(kSplitDeal);
    c.change(h);
    EXPECT_EQ(IsValidDeal(h), c.valid) << c.name;
    EXPECT_EQ(CheckDeal(h, true).empty(), c.valid) << c.name;
  }
}

TEST(CheckDeal, FindingIsShownAsAHandCheckMessage) {
  const Notice n = HandCheckNotice("SPADEのA がありません。");
  EXPECT_EQ(n.title, "HandCheck");
  EXPECT_EQ(n.text, "SPADEのA がありません。");
  EXPECT_EQ(n.icon, NoticeIcon::Exclamation);
}

TEST(HandText, BuiltInRowSlotsRunSeatBySeatFromSpadesToClubs) {
  HandTextTable t;
  for (int suit = 0; suit < 4; ++suit) {
    for (int seat = 0; seat < 4; ++seat) {
      // Each text names its own seat and suit. The slot works out as seat * 4 + 4 - suit, so the
      // hearts of South, seat 2 and suit 2, land in slot 10.
      t[static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)] = SeatName(seat) + SuitName(suit);
    }
  }
  BuiltInHandTable table;
  StoreHandTextInRow(table, 7, t);
  EXPECT_EQ(table[1][7], "NorthSPADE");
  EXPECT_EQ(table[4][7], "NorthCLUB");
  EXPECT_EQ(table[5][7], "EastSPADE");
  EXPECT_EQ(table[10][7], "SouthHEART");
  EXPECT_EQ(table[16][7], "WestCLUB");
  EXPECT_EQ(table[0][7], "");
  EXPECT_EQ(table[1][6], "");
  EXPECT_EQ(HandTextOfRow(table, 7), t);

  // Rows outside the table are neither read nor written.
  const BuiltInHandTable before = table;
  StoreHandTextInRow(table, 17, t);
  StoreHandTextInRow(table, -1, t);
  EXPECT_EQ(table, before);
  EXPECT_EQ(HandTextOfRow(table, 17), HandTextTable{});
  EXPECT_EQ(HandTextOfRow(table, -3), HandTextTable{});
}

}  // namespace
}  // namespace kelvara
