// The declarer side's analysis on known hands, read from the engine's tables after the engine
// chose a declarer-side card, and whole boards checking that every declarer-side card comes
// from a built chain and is legal.
#include "play/declarer_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/evaluation.h"
#include "play/chains.h"
#include "play/play_engine.h"
#include "play_fixture.h"

namespace kelvara {
namespace {

using testing::BoardWithContract;
using testing::C;
using testing::Play;

// North: S AKQJ H AQ3 D 876 C T92     East: S T987 H KJT D 5432 C 87
// South: S 6543 H 742 D AKQ C J65     West: S 2 H 9865 D JT9 C AKQ43
constexpr const char* kFinesseDeal = "N:AKQJ.AQ3.876.T92 T987.KJT.5432.87 6543.742.AKQ.J65 2.9865.JT9.AKQ43";

// North: S AK43 H 762 D 852 C 943     East: S T9 H QJT9 D QJT9 C KQJ
// South: S QJ765 H AK3 D AK3 C 52     West: S 82 H 854 D 764 C AT876
constexpr const char* kTrumpDeal = "N:AK43.762.852.943 T9.QJT9.QJT9.KQJ QJ765.AK3.AK3.52 82.854.764.AT876";

GameState Board(const char* pbn, int contract, int declarer) {
  GameState state = BoardWithContract(pbn, contract, declarer);
  EvaluateHands(state);
  return state;
}

// The engine's analysis after it chose the card of the seat to play now.
DeclarerAnalysis AnalysisNow(PlayEngine& engine, const GameState& state) {
  engine.ChooseCard(state, SeatToPlay(state.play, state.contract.Declarer));
  return engine.Tables().Analysis;
}

TEST(DeclarerAnalysis, NoTrumpFiguresAtTheFirstTrick) {
  // 3NT by South; West leads a club, dummy to play.
  GameState state = Board(kFinesseDeal, BidCode(3, NoTrump), South);
  Play(state, "CA");
  PlayEngine engine;
  const DeclarerAnalysis a = AnalysisNow(engine, state);
  // Sure tricks: four spades (the suit draws: 4 winners against 5 cards out), three diamonds
  // from the top (the suit does not draw: 7 cards out need 4 winners) and the heart ace.
  EXPECT_EQ(a.SureTricks, 8);
  EXPECT_EQ(a.CanDrawSuit, (std::array<i16, 4>{0, 0, 0, 1}));
  // Masters on top: the spade and heart aces are dummy's, the diamond ace declarer's.
  EXPECT_EQ(a.MasterTops, (std::array<i16, 4>{0, 1, 2, 2}));
  EXPECT_EQ(a.TrumpsOut, 13) << "no trump: every card counts as out";
  EXPECT_EQ(a.RuffValue, (std::array<i16, 4>{}));
  EXPECT_EQ(a.LoserCount, 0);
  // Dummy's A Q 3 of hearts with the king out: a finesse position in dummy, so declarer (the
  // other hand) leads toward it (1) and dummy itself has kind 2; no other suit has one.
  EXPECT_EQ(a.FinesseKind[0], (std::array<i16, 4>{0, 0, 1, 0}));
  EXPECT_EQ(a.FinesseKind[1], (std::array<i16, 4>{0, 0, 2, 0}));
  // Nothing to cash: every ace has smaller cards of the suit in the other hand.
  EXPECT_EQ(a.CashableSuit, (std::array<i16, 2>{NoTrump, NoTrump}));
}

TEST(DeclarerAnalysis, LosersAndTheFirstTrumpLead) {
  // 4S by South; West leads a diamond, South wins and leads to trick 2.
  GameState state = Board(kTrumpDeal, BidCode(4, Spades), South);
  PlayEngine engine;
  for (const char* card : {"D4", "D2", "DT", "DA"}) {
    engine.ChooseCard(state, SeatToPlay(state.play, South));
    Play(state, card);
  }
  const DeclarerAnalysis a = AnalysisNow(engine, state);
  // A K Q J of nine trumps, the ten out: no trump loser; a heart, a diamond and two clubs.
  EXPECT_EQ(a.LoserCount, 4);
  EXPECT_EQ(a.TrumpsOut, 4);
  // Five spades, two hearts, the diamond king.
  EXPECT_EQ(a.SureTricks, 8);
  EXPECT_EQ(a.RuffValue, (std::array<i16, 4>{0, 1, 1, 0})) << "equal lengths: declarer is the long hand";
  // Four losers against three that 4S affords: not safe; the short trump hand still has trumps
  // for every ruff, so trumps are drawn, low toward dummy's A K (the suit draws).
  EXPECT_EQ(engine.ChooseCard(state, South), C("S5"));
  EXPECT_EQ(engine.LastTrace().row, "R2 > LeadFromSuit 1 draws: low");
  EXPECT_EQ(engine.Tables().Memory.LeadKind[1], 1);
  EXPECT_EQ(engine.Tables().Memory.CashOut[2], 0) << "not safe: no cash-out";
}

TEST(DeclarerAnalysis, SafeSideMarksCashOutFromTheNextTrick) {
  // 2S by South on the same cards: four losers fit the five that 2S affords. Dummy's card at the
  // first trick finds the side safe and marks the cash-out from the second trick on.
  GameState state = Board(kTrumpDeal, BidCode(2, Spades), South);
  PlayEngine engine;
  Play(state, "D4");
  engine.ChooseCard(state, North);
  EXPECT_EQ(engine.Tables().Analysis.LoserCount, 4);
  const DeclarerMemory& memory = engine.Tables().Memory;
  EXPECT_EQ(memory.CashOut[0], 0) << "the trick of the safe check itself is not marked";
  EXPECT_EQ(memory.CashOut[1], 1);
  EXPECT_EQ(memory.CashOut[12], 1);
  for (const char* card : {"D2", "DT", "DA"}) {
    engine.ChooseCard(state, SeatToPlay(state.play, South));
    Play(state, card);
  }
  // Cashing out with trumps still out: trumps are drawn.
  EXPECT_EQ(engine.ChooseCard(state, South), C("S5"));
  EXPECT_EQ(engine.LastTrace().row, "1 safe > LeadFromSuit 1 draws: low");
}

// A rule that names a card the seat does not hold, or a revoke, still plays a legal card, and
// the trace row says what was mended.
TEST(DeclarerChains, ACardNotHeldOrARevokeIsMendedAndTraced) {
  GameState state = Board(kTrumpDeal, BidCode(4, Spades), South);
  Play(state, "D4");  // West leads a diamond; dummy (North: S AK43 H 762 D 852 C 943) follows
  PlayTables tables;
  CardTrace trace;
  PlayContext ctx{state, tables, trace};
  BuildSuitSummary(tables.DeclarerSummary, state.deal.Hands, South);
  BuildSuitSummary(tables.DeclarerSummary, state.deal.Hands, North);
  DeclarerSide side(ctx, North);
  struct Case {
    const char* chosen;
    const char* played;
    const char* note;  // what the row gains; empty when the card stands
  };
  const std::vector<Case> cases = {
      {"D8", "D8", ""},
      {"SA", "D2", "; mended SA (a revoke) to D2"},
      {"DA", "D2", "; mended DA (not held) to D2"},
  };
  for (const Case& c : cases) {
    trace.row = "R9";
    EXPECT_EQ(LegalCard(side, C(c.chosen)), C(c.played)) << c.chosen;
    EXPECT_EQ(trace.row, std::string("R9") + c.note) << c.chosen;
  }
  // No card at all is left to FallbackCard, which the trace shows on its own.
  trace.row = "DeclarerDiscard 6";
  EXPECT_EQ(LegalCard(side, kNoCard), kNoCard);
  EXPECT_EQ(trace.row, "DeclarerDiscard 6");
}

TEST(DeclarerChains, EnoughSureTricksCashOutToTheEndOfTheBoard) {
  // 3NT by South with twelve sure tricks: dummy's first card marks the cash-out for every trick,
  // and from then on every declarer-side card is plan play's.
  // North: S AK4 H 853 D KJ74 C 865     South: S Q75 H A72 D AQ3 C AKQJ
  GameState state = Board("N:AK4.853.KJ74.865 T9862.64.T62.974 Q75.A72.AQ3.AKQJ J3.KQJT9.985.T32",
                          BidCode(3, NoTrump), South);
  PlayEngine engine;
  engine.StartBoard();
  int planned = 0;
  for (int n = 0; n < 52; ++n) {
    const i16 seat = SeatToPlay(state.play, South);
    const Card card = engine.ChooseCard(state, seat);
    if (seat == North || seat == South) {
      const std::string& row = engine.LastTrace().row;
      // Leads and second hand: step 1 (cashing out) or 2 (the sure tricks); third and fourth
      // hand: step 1.
      const bool cashing = row.rfind("1 > PlanPlay", 0) == 0 || row.rfind("2 > PlanPlay", 0) == 0;
      EXPECT_TRUE(cashing) << "card " << n << ": " << engine.LastTrace().Text();
      planned += cashing ? 1 : 0;
      EXPECT_EQ(engine.Tables().Memory.CashOut,
                (std::array<i16, kTricks>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}))
          << "card " << n;
    }
    PlayCardToTrick(state.play, state.deal.Hands, seat, card, NoTrump);
  }
  EXPECT_EQ(planned, 26);
}

// Contracts and declarers over seeded deals: every card of the declarer side comes from a built
// chain with a named row, is held, follows suit, and needs neither FallbackCard nor a mend.
TEST(DeclarerChains, WholeBoardsPlayEveryDeclarerCardByARule) {
  const std::vector<int> contracts = {BidCode(3, NoTrump), BidCode(1, NoTrump),  BidCode(4, Spades),
                                      BidCode(2, Hearts),  BidCode(5, Diamonds), BidCode(6, Clubs)};
  int declarerCards = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::string deal = testing::SeededDeal(seed);
    for (const int contract : contracts) {
      const int declarer = static_cast<int>(seed % 4);
      GameState state = Board(deal.c_str(), contract, declarer);
      PlayEngine engine;
      engine.StartBoard();
      for (int n = 0; n < 52; ++n) {
        const i16 seat = SeatToPlay(state.play, declarer);
        ASSERT_GE(seat, 0);
        const Card card = engine.ChooseCard(state, seat);
        const CardTrace& trace = engine.LastTrace();
        const std::string where =
            deal + " " + CallText(contract) + " card " + std::to_string(n) + ": " + trace.Text();
        ASSERT_TRUE(Holds(state.deal.Hands, seat, card)) << where;
        ASSERT_FALSE(IsRevoke(state.play, state.deal.Hands, seat, card.suit)) << where;
        if (seat == state.contract.Declarer || seat == state.contract.Dummy) {
          ++declarerCards;
          EXPECT_FALSE(trace.notYetBuilt) << where;
          EXPECT_FALSE(trace.row.empty()) << where;
          EXPECT_EQ(trace.fallbackStep, 0) << where;
          EXPECT_EQ(trace.row.find("mended"), std::string::npos) << where;
        }
        PlayCardToTrick(state.play, state.deal.Hands, seat, card, TrumpStrain(contract));
      }
      EXPECT_EQ(state.play.TrickNo, 13);
    }
  }
  EXPECT_EQ(declarerCards, 40 * 6 * 26);
}

}  // namespace
}  // namespace kelvara
