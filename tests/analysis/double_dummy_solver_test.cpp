// The double-dummy adapter: tables and par of published deals and of deals built so their
// results are plain, the mapping of seats, strains and vulnerability, and deals that must
// never reach the solver.
#include "analysis/double_dummy_solver.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "model/pbn.h"

namespace kelvara {
namespace {

HandTable Deal(const std::string& pbn) {
  std::string error;
  const auto deal = PbnToDeal(pbn, error);
  EXPECT_TRUE(deal.has_value()) << pbn << ": " << error;
  return deal.value_or(HandTable{});
}

// A published deal with its table as the solver's authors print it: for spades, hearts,
// diamonds, clubs, no trump in turn, the tricks of North, East, South, West.
struct PublishedDeal {
  const char* pbn;
  int dealer;
  int vul;  // the game's code: 0 none, 1 N-S, 2 E-W, 3 both
  std::array<int, 20> table;
  int parScore;
  std::vector<std::string> parContracts;
};

// The three example deals that come with DDS, with the tables and dealer par its examples
// expect.
const std::vector<PublishedDeal> kPublished = {
    {"N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3",
     North,
     0,
     {5, 8, 5, 8, 6, 6, 6, 6, 5, 7, 5, 7, 7, 5, 7, 5, 6, 6, 6, 6},
     -110,
     {"2S-EW"}},
    {"E:QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 AK96.KQ8.A98.K63",
     East,
     1,
     {4, 9, 4, 9, 10, 2, 10, 2, 8, 3, 8, 3, 6, 7, 6, 7, 9, 3, 9, 3},
     100,
     {"4S*-EW-1"}},
    {"N:73.QJT.AQ54.T752 QT6.876.KJ9.AQ84 5.A95432.7632.K6 AKJ9842.K.T8.J93",
     North,
     0,
     {3, 10, 3, 10, 9, 4, 9, 4, 8, 4, 8, 4, 3, 9, 3, 9, 4, 8, 4, 8},
     -300,
     {"5H*-NS-2"}},
};

void ExpectPublished(const DoubleDummySolve& solve, const PublishedDeal& deal) {
  ASSERT_TRUE(solve.Ok()) << solve.error;
  const DoubleDummyResult& r = *solve.result;
  constexpr std::array<int, 5> kTableStrains = {Spades, Hearts, Diamonds, Clubs, NoTrump};
  for (std::size_t row = 0; row < kTableStrains.size(); ++row) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      EXPECT_EQ(DoubleDummyTricks(r, seat, kTableStrains[row]),
                deal.table[row * 4 + static_cast<std::size_t>(seat)])
          << SeatName(seat) << " in " << StrainLetter(kTableStrains[row]);
    }
  }
  EXPECT_EQ(r.ParScoreNS, deal.parScore);
  EXPECT_EQ(r.ParContracts, deal.parContracts);
}

TEST(DoubleDummySolver, PublishedDealsGiveTheirTablesAndDealerPar) {
  for (const PublishedDeal& deal : kPublished) {
    SCOPED_TRACE(deal.pbn);
    ExpectPublished(SolveDealFor(Deal(deal.pbn), deal.dealer, deal.vul), deal);
  }
}

TEST(DoubleDummySolver, BoardNumberGivesTheDealerAndVulnerabilityOfTheCycle) {
  // Board 1: North deals, nobody vulnerable; board 2: East deals, North-South vulnerable.
  ExpectPublished(SolveDeal(Deal(kPublished[0].pbn), 1), kPublished[0]);
  ExpectPublished(SolveDeal(Deal(kPublished[1].pbn), 2), kPublished[1]);
}

TEST(DoubleDummySolver, VulnerabilityCodesReachTheParAsTheGameMeansThem) {
  // North-South make 4H; East-West sacrifice in 4S doubled, one down: 100 non-vulnerable,
  // 200 vulnerable, whatever North-South's own vulnerability.
  const HandTable deal = Deal(kPublished[1].pbn);
  const std::array<int, 4> expected = {100, 100, 200, 200};  // none, N-S, E-W, both
  for (int vul = 0; vul < 4; ++vul) {
    const DoubleDummySolve solve = SolveDealFor(deal, East, vul);
    ASSERT_TRUE(solve.Ok()) << solve.error;
    EXPECT_EQ(solve.result->ParScoreNS, expected[static_cast<std::size_t>(vul)]) << VulText(vul);
  }
}

// Each seat holds one whole suit. No trump: the opening leader runs his suit, so no declarer
// takes a trick. In a suit: the trumps' holder ruffs the opening lead and draws trumps, so the
// side holding the trump suit takes all thirteen, unless the holder is the opening leader.
TEST(DoubleDummySolver, OneWholeSuitEachGivesTheTableTheCardsForce) {
  struct Case {
    const char* pbn;
    std::array<int, kSuitCount> holder;  // the seat holding each suit, clubs first
    int parScore;                        // board 1: North deals, nobody vulnerable
    std::vector<std::string> parContracts;
  };
  const std::vector<Case> cases = {
      {"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
       {West, South, East, North},
       1510,
       {"7S-NS"}},
      {"N:...AKQJT98765432 ..AKQJT98765432. .AKQJT98765432.. AKQJT98765432...",
       {North, East, South, West},
       -1510,
       {"7S-EW"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pbn);
    const DoubleDummySolve solve = SolveDeal(Deal(c.pbn), 1);
    ASSERT_TRUE(solve.Ok()) << solve.error;
    for (int declarer = 0; declarer < kSeatCount; ++declarer) {
      EXPECT_EQ(DoubleDummyTricks(*solve.result, declarer, NoTrump), 0) << SeatName(declarer);
      for (int suit = 0; suit < kSuitCount; ++suit) {
        const int holder = c.holder[static_cast<std::size_t>(suit)];
        const bool declaringSide = IsNorthSouth(holder) == IsNorthSouth(declarer);
        EXPECT_EQ(DoubleDummyTricks(*solve.result, declarer, suit), declaringSide ? 13 : 0)
            << SeatName(declarer) << " in " << StrainLetter(suit);
      }
    }
    EXPECT_EQ(solve.result->ParScoreNS, c.parScore);
    EXPECT_EQ(solve.result->ParContracts, c.parContracts);
  }
}

// Moves one card of `deal` to `toSeat` (or out of the deal when toSeat is -1), or gives
// `toSeat` a copy of it.
HandTable WithCard(HandTable deal, int rank, int suit, int fromSeat, int toSeat, bool copy) {
  auto& cell = deal[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)];
  if (!copy) cell[static_cast<std::size_t>(fromSeat)] = 0;
  if (toSeat >= 0) cell[static_cast<std::size_t>(toSeat)] = 1;
  return deal;
}

TEST(DoubleDummySolver, AnInvalidDealIsRefusedByTheDealCheckBeforeTheSolver) {
  const HandTable valid = Deal(kPublished[0].pbn);  // North holds the queen of spades
  struct Case {
    const char* what;
    HandTable deal;
    std::string finding;
  };
  const std::vector<Case> cases = {
      {"51 cards", WithCard(valid, 12, Spades, North, -1, false), "Northの枚数が不正です。"},
      {"a card twice", WithCard(valid, 12, Spades, North, East, true),
       "SPADEの" + RankName(12) + " が2枚以上あります。"},
      {"a 12-card hand", WithCard(valid, 12, Spades, North, South, false), "Southの枚数が不正です。"},
      {"no cards at all", HandTable{}, "Northの枚数が不正です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DoubleDummySolve solve = SolveDeal(c.deal, 1);
    EXPECT_FALSE(solve.Ok());
    EXPECT_EQ(solve.error.rfind("the deal is not valid: ", 0), 0U) << solve.error;
    EXPECT_NE(solve.error.find(c.finding), std::string::npos) << solve.error;
  }
}

TEST(DoubleDummySolver, ABoardDealerOrVulnerabilityOutOfRangeIsAnError) {
  const HandTable deal = Deal(kPublished[0].pbn);
  for (const int board : {0, 17, -1}) {
    const DoubleDummySolve solve = SolveDeal(deal, board);
    EXPECT_FALSE(solve.Ok()) << board;
    EXPECT_NE(solve.error.find("board"), std::string::npos) << solve.error;
  }
  EXPECT_NE(SolveDealFor(deal, 4, 0).error.find("dealer"), std::string::npos);
  EXPECT_NE(SolveDealFor(deal, North, 4).error.find("vulnerability"), std::string::npos);
}

TEST(DoubleDummySolver, SolvesFromSeveralThreadsAtOnceEachGetTheirOwnResult) {
  std::vector<DoubleDummySolve> solves(kPublished.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < kPublished.size(); ++i) {
    threads.emplace_back([&solves, i] {
      solves[i] = SolveDealFor(Deal(kPublished[i].pbn), kPublished[i].dealer, kPublished[i].vul);
    });
  }
  for (std::thread& t : threads) t.join();
  for (std::size_t i = 0; i < kPublished.size(); ++i) {
    SCOPED_TRACE(kPublished[i].pbn);
    ExpectPublished(solves[i], kPublished[i]);
  }
}

}  // namespace
}  // namespace kelvara
