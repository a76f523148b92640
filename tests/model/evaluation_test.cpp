/*
 * Checks the evaluation of a hand: points, lengths, shortness, shape and honour strength. SeatHand
 * turns a short text into a table, EvaluateHands produces one SeatEval per seat, and ExpectEval
 * compares it with a row of kCases. Two further tests cover the overload that fills a GameState
 * and the totals that must hold for any full deal.
 */
#include "model/evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dealing.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

using A4 = std::array<i16, 4>;
using A6 = std::array<i16, 6>;

// One seat's hand written as spades.hearts.diamonds.clubs, in an otherwise empty table.
HandTable SeatHand(int seat, const std::string& hand) {
  HandTable t{};
  // The text starts with spades and every dot steps one suit down, so a hand may have no more than
  // three dots.
  int suit = Spades;
  for (const char c : hand) {
    if (c == '.') {
      --suit;
      continue;
    }
    const std::string ranks = "23456789TJQKA";
    const auto at = ranks.find(c);
    EXPECT_NE(at, std::string::npos) << hand;
    // The position in the rank string plus 2 is the rank: '2' at 0 gives 2, 'A' at 12 gives 14.
    t[at + 2][static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)] = 1;
  }
  return t;
}

// The rows of kCases fill this by position, so a field that is moved or inserted shifts the values
// after it. A new field also needs a line in ExpectEval.
struct Expected {
  A4 SuitHcp;
  i16 Hcp;
  // Indexed by suit in the first four entries; the last two are expected to stay 0.
  A6 SuitLen;
  // A doubleton counts 1, a singleton 2 and a void 3, so thirteen spades give 3 * 3 = 9.
  i16 ShortPts;
  // Same count with steeper values: 1 for a doubleton, 3 for a singleton, 5 for a void. Two voids
  // give 10.
  i16 SupportShortPts;
  // 1 for 4-3-3-3, 2 for 4-4-3-2, 3 for 5-3-3-2 and 0 for the other shapes.
  i16 BalancedClass;
  // Five or more hearts or spades; five clubs leave it 0.
  i16 HasFiveMajor;
  // Doubletons are allowed: 5-4-2-2 gives 1, while a singleton or a void gives 0.
  i16 NoShortSuit;
  // A K gives 4, A Q 3, an ace without either 2, K Q 2 and a king without ace or queen 1. A queen
  // and jack alone give 0, and a bare king still counts 1.
  A4 SuitTopClass;
  // Needs six cards: with all of the top five it is 2, and A K Q 10 without the jack gives 1.
  A4 SuitQuality;
  // Counts honours downwards from the ace until the first gap, at most five: A K J gives 2, K Q J
  // gives 0.
  A4 SuitTopRun;
  // The sum of SuitTopClass; in the second case 1 + 3 + 2 + 2 = 8.
  i16 TopClassTotal;
  // Suit numbers, longest first; equal lengths keep the lower suit first, so lengths 2, 2, 3, 6
  // give 3, 2, 0, 1.
  A4 SuitsByLength;
};

struct Case {
  const char* hand;  // spades.hearts.diamonds.clubs
  Expected e;
};

// EXPECT lets the comparison go on after a mismatch, so one run reports each field that differs.
void ExpectEval(const SeatEval& got, const Expected& e, const std::string& name) {
  EXPECT_EQ(got.SuitHcp, e.SuitHcp) << name;
  EXPECT_EQ(got.Hcp, e.Hcp) << name;
  EXPECT_EQ(got.SuitLen, e.SuitLen) << name;
  EXPECT_EQ(got.ShortPts, e.ShortPts) << name;
  EXPECT_EQ(got.SupportShortPts, e.SupportShortPts) << name;
  EXPECT_EQ(got.BalancedClass, e.BalancedClass) << name;
  EXPECT_EQ(got.HasFiveMajor, e.HasFiveMajor) << name;
  EXPECT_EQ(got.NoShortSuit, e.NoShortSuit) << name;
  EXPECT_EQ(got.SuitTopClass, e.SuitTopClass) << name;
  EXPECT_EQ(got.SuitQuality, e.SuitQuality) << name;
  EXPECT_EQ(got.SuitTopRun, e.SuitTopRun) << name;
  EXPECT_EQ(got.TopClassTotal, e.TopClassTotal) << name;
  EXPECT_EQ(got.SuitsByLength, e.SuitsByLength) << name;
}

// Arrays run clubs, diamonds, hearts, spades.
const std::vector<Case> kCases = {
    // A K Q J 10 9 of spades: top class 4, quality 2, run 5.
    {"AKQJT9.432.32.32",
     {{0, 0, 0, 10},
      10,
      {2, 2, 3, 6, 0, 0},
      2,
      2,
      0,
      1,
      1,
      {0, 0, 0, 4},
      {0, 0, 0, 2},
      {0, 0, 0, 5},
      4,
      {3, 2, 0, 1}}},
    // 4-4-4-1: not balanced, a singleton; K Q / A J / A Q / K.
    {"KQ32.AJ32.AQ32.K",
     {{3, 6, 5, 5},
      19,
      {1, 4, 4, 4, 0, 0},
      2,
      3,
      0,
      0,
      0,
      {1, 3, 2, 2},
      {0, 0, 0, 0},
      {0, 1, 1, 0},
      8,
      {1, 2, 3, 0}}},
    // 5-3-3-2 with five clubs A K Q J 10: five cards are too few for a quality.
    {"32.654.543.AKQJT",
     {{10, 0, 0, 0},
      10,
      {5, 3, 3, 2, 0, 0},
      1,
      1,
      3,
      0,
      1,
      {4, 0, 0, 0},
      {0, 0, 0, 0},
      {5, 0, 0, 0},
      4,
      {0, 1, 2, 3}}},
    // 4-4-3-2 with four diamonds and four spades: diamonds come first among the fours.
    {"QJ32.K32.AK32.A2",
     {{4, 7, 3, 3},
      17,
      {2, 4, 3, 4, 0, 0},
      1,
      1,
      2,
      0,
      1,
      {2, 4, 1, 0},
      {0, 0, 0, 0},
      {1, 2, 0, 0},
      7,
      {1, 3, 2, 0}}},
    // K Q J alone: class 2, run 0. A J 10 9 8 7: three of the top five, quality 0.
    {"AJT987.KQJ.2.543",
     {{0, 0, 6, 5},
      11,
      {3, 1, 3, 6, 0, 0},
      2,
      3,
      0,
      1,
      0,
      {0, 0, 2, 2},
      {0, 0, 0, 0},
      {0, 0, 0, 1},
      4,
      {3, 0, 2, 1}}},
    // Two voids; A K Q 10 of six hearts: quality 1, run 3.
    {"AKQJT98.AKQT54..",
     {{0, 0, 9, 10},
      19,
      {0, 0, 6, 7, 0, 0},
      6,
      10,
      0,
      1,
      0,
      {0, 0, 4, 4},
      {0, 0, 1, 2},
      {0, 0, 3, 5},
      8,
      {3, 2, 0, 1}}},
    // 4-3-3-3.
    {"543.432.J32.Q432",
     {{2, 1, 0, 0},
      3,
      {4, 3, 3, 3, 0, 0},
      0,
      0,
      1,
      0,
      1,
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      0,
      {0, 1, 2, 3}}},
    // 5-4-2-2: not balanced.
    {"AKJ43.5432.32.32",
     {{0, 0, 0, 8},
      8,
      {2, 2, 4, 5, 0, 0},
      2,
      2,
      0,
      1,
      1,
      {0, 0, 0, 4},
      {0, 0, 0, 0},
      {0, 0, 0, 2},
      4,
      {3, 2, 0, 1}}},
    // 5-4-3-1 has a three-card suit but a singleton: not balanced.
    {"Q5432.KJ32.A32.2",
     {{0, 4, 4, 2},
      10,
      {1, 3, 4, 5, 0, 0},
      2,
      3,
      0,
      1,
      0,
      {0, 2, 1, 0},
      {0, 0, 0, 0},
      {0, 1, 0, 0},
      3,
      {3, 2, 1, 0}}},
    // All thirteen spades.
    {"AKQJT98765432...",
     {{0, 0, 0, 10},
      10,
      {0, 0, 0, 13, 0, 0},
      9,
      15,
      0,
      1,
      0,
      {0, 0, 0, 4},
      {0, 0, 0, 2},
      {0, 0, 0, 5},
      4,
      {3, 0, 1, 2}}},
    // Every honour: the most points a hand can hold.
    {"AKQJ.AKQ.AKQ.AKQ",
     {{9, 9, 9, 10},
      37,
      {3, 3, 3, 4, 0, 0},
      0,
      0,
      1,
      0,
      1,
      {4, 4, 4, 4},
      {0, 0, 0, 0},
      {3, 3, 3, 4},
      16,
      {3, 0, 1, 2}}},
};

TEST(EvaluateHands, EveryFieldOfATableOfHands) {
  for (const Case& c : kCases) {
    // The result must not depend on the seat, so each hand is tried at all four.
    for (int seat = 0; seat < 4; ++seat) {
      const auto evals = EvaluateHands(SeatHand(seat, c.hand));
      ExpectEval(evals[static_cast<std::size_t>(seat)], c.e, std::string(c.hand) + " at " + SeatName(seat));
      // Partner's hand is empty here, so points there would mean that cards were counted for the
      // wrong seat.
      EXPECT_EQ(evals[static_cast<std::size_t>(PartnerOf(seat))].Hcp, 0);
    }
  }
}

TEST(EvaluateHands, FillsTheRecordsOfTheGameStateFromTheDealAsDealt) {
  std::string error;
  const auto deal = PbnToDeal("N:AKQJT9.432.32.32 8765.AKQ.AKQ.AKQ 432.JT98.JT9.JT9 .765.87654.87654", error);
  ASSERT_TRUE(deal.has_value()) << error;
  GameState g;
  g.deal.DealWork = *deal;
  g.deal.Hands = HandTable{};  // the cards already played do not count
  // A leftover value: West holds no honour, so the record must come back as 0 rather than be added
  // to or skipped.
  g.Eval[3].Hcp = 99;
  EvaluateHands(g);
  ExpectEval(g.Eval[0], kCases[0].e, "North");
  EXPECT_EQ(g.Eval[1].Hcp, 27);
  EXPECT_EQ(g.Eval[1].SuitLen, (A6{3, 3, 3, 4, 0, 0}));
  EXPECT_EQ(g.Eval[1].SuitTopClass, (A4{4, 4, 4, 0}));
  EXPECT_EQ(g.Eval[1].SuitsByLength, (A4{3, 0, 1, 2}));
  // Three jacks at 1 point each; with 10 for North and 27 for East this makes the 40 of the deal.
  EXPECT_EQ(g.Eval[2].Hcp, 3);
  EXPECT_EQ(g.Eval[2].SuitsByLength, (A4{2, 0, 1, 3}));
  EXPECT_EQ(g.Eval[2].BalancedClass, 1);
  EXPECT_EQ(g.Eval[3].Hcp, 0);
  EXPECT_EQ(g.Eval[3].SuitLen, (A6{5, 5, 3, 0, 0, 0}));
  EXPECT_EQ(g.Eval[3].SuitsByLength, (A4{0, 1, 2, 3}));
  // West's void in spades is the one short suit, worth 3 here and 5 in the support count.
  EXPECT_EQ(g.Eval[3].ShortPts, 3);
  EXPECT_EQ(g.Eval[3].SupportShortPts, 5);
  EXPECT_EQ(g.Eval[3].NoShortSuit, 0);
}

TEST(EvaluateHands, PointsOfEveryDealAddUpToForty) {
  SeededRandom random(8);
  for (int i = 0; i < 300; ++i) {
    const auto evals = EvaluateHands(DealRandomHands(random));
    int hcp = 0;
    std::array<int, 4> lengths{};
    for (const SeatEval& e : evals) {
      hcp += e.Hcp;
      int cards = 0;
      for (int s = 0; s < 4; ++s) {
        lengths[static_cast<std::size_t>(s)] += e.SuitLen[static_cast<std::size_t>(s)];
        cards += e.SuitLen[static_cast<std::size_t>(s)];
      }
      EXPECT_EQ(cards, 13);
      EXPECT_EQ(e.SuitLen[4], 0);
      EXPECT_EQ(e.SuitLen[5], 0);
      // SuitsByLength is a permutation, longest first.
      for (int k = 1; k < 4; ++k) {
        EXPECT_GE(e.SuitLen[static_cast<std::size_t>(e.SuitsByLength[static_cast<std::size_t>(k - 1)])],
                  e.SuitLen[static_cast<std::size_t>(e.SuitsByLength[static_cast<std::size_t>(k)])]);
      }
    }
    // Each suit holds 4 + 3 + 2 + 1 = 10 points. A card counted twice or missed would also upset
    // the suit lengths below.
    EXPECT_EQ(hcp, 40);
    EXPECT_EQ(lengths, (std::array<int, 4>{13, 13, 13, 13}));
  }
}

}  // namespace
}  // namespace kelvara
