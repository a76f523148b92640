#include "play/play_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/chains.h"
#include "play_fixture.h"

namespace kelvara {
namespace {

using testing::BoardWithContract;
using testing::C;
using testing::k3NT;
using testing::k4S;
using testing::kSampleDeal;
using testing::Play;
using testing::PlayLowest;

// North: S AKQJ H 5432 D 876 C T9     East: S T987 H AKQ D 5432 C 87
// South: S 6543 H JT9 D AKQ C J65     West: S 2 H 876 D JT9 C AKQ432

TEST(FallbackCard, KeepsAHeldCardAndRepairsEveryOtherAnswer) {
  GameState state = BoardWithContract(kSampleDeal, k4S, South);  // 4S by South, West leads
  Play(state, "H8");                                             // West leads a heart
  struct Case {
    const char* what;
    int seat;
    Card chosen;
    Card expected;
    int step;
  };
  const std::vector<Case> cases = {
      {"a held card stands", North, C("SA"), C("SA"), 0},
      {"a held card stands even when it does not follow suit", North, C("D8"), C("D8"), 0},
      {"no card: lowest of the suit led", North, kNoCard, C("H2"), 2},
      {"a strain-4 card is not held", North, Card{NoTrump, 14}, C("H2"), 2},
      {"a card another seat holds", North, C("HA"), C("H2"), 2},
      {"a card already played", North, C("H8"), C("H2"), 2},
      {"a rank outside 2..14", North, Card{Hearts, 15}, C("H2"), 2},
  };
  for (const Case& c : cases) {
    CardTrace trace;
    EXPECT_EQ(FallbackCard(state, c.seat, c.chosen, &trace), c.expected) << c.what;
    EXPECT_EQ(trace.fallbackStep, c.step) << c.what;
    EXPECT_EQ(trace.card, c.expected) << c.what;
  }
}

TEST(FallbackCard, VoidOrLeadingTakesTheLowestCardOfTheLowestSuit) {
  // Two rounds of clubs leave North and East void in clubs and South with the CJ.
  GameState state = BoardWithContract(kSampleDeal, k3NT, South);
  for (const char* card : {"CA", "C9", "C7", "C5", "CK", "CT", "C8", "C6"}) Play(state, card);
  // West leads: its lowest card of the lowest suit, a club.
  EXPECT_EQ(FallbackCard(state, West, kNoCard), C("C2"));
  Play(state, "CQ");
  // North and East are void in clubs: their lowest diamond (no clubs left).
  CardTrace trace;
  EXPECT_EQ(FallbackCard(state, North, kNoCard, &trace), C("D6"));
  EXPECT_EQ(trace.fallbackStep, 3);
  EXPECT_EQ(FallbackCard(state, East, C("CK"), &trace), C("D2"));
  // South still follows: its last club.
  EXPECT_EQ(FallbackCard(state, South, C("SA"), &trace), C("CJ"));
  EXPECT_EQ(trace.fallbackStep, 2);

  // A leader without clubs or diamonds leads its lowest heart.
  GameState lead = BoardWithContract(kSampleDeal, k3NT, South);
  for (int rank = 2; rank <= 14; ++rank) {
    lead.deal.Hands[static_cast<std::size_t>(rank)][Clubs][West] = 0;
    lead.deal.Hands[static_cast<std::size_t>(rank)][Diamonds][West] = 0;
  }
  EXPECT_EQ(FallbackCard(lead, West, kNoCard, &trace), C("H6"));
  EXPECT_EQ(trace.fallbackStep, 3);

  // A seat with no cards at all gets no card, and an unknown seat too.
  lead.deal.Hands = HandTable{};
  EXPECT_EQ(FallbackCard(lead, West, kNoCard), kNoCard);
  EXPECT_EQ(FallbackCard(state, 4, C("SA")), kNoCard);
}

// Which chain each position reaches, for a declarer South (dummy North) in a suit and in no trump.
TEST(Dispatch, EachPositionReachesItsChain) {
  struct Case {
    int contract;
    int cardsBefore;  // cards already played (the lowest legal card each) before the seat's turn
    const char* chain;
  };
  const std::vector<Case> cases = {
      {k4S, 0, "OpeningLead"},         // West, first card of the board
      {k4S, 1, "DeclarerSecondSuit"},  // North (dummy) at the first trick
      {k4S, 2, "DefenderThird"},       // East
      {k4S, 3, "DeclarerFourthSuit"},  // South (declarer)
      {k3NT, 0, "OpeningLead"},       {k3NT, 1, "DeclarerSecondNT"},
      {k3NT, 2, "DefenderThird"},     {k3NT, 3, "DeclarerFourthNT"},
  };
  for (const Case& c : cases) {
    GameState state = BoardWithContract(kSampleDeal, c.contract, South);
    PlayLowest(state, c.cardsBefore);
    PlayEngine engine;
    const i16 seat = SeatToPlay(state.play, South);
    engine.ChooseCard(state, seat);
    EXPECT_EQ(engine.LastTrace().chain, c.chain) << CallText(c.contract) << " after " << c.cardsBefore;
  }
}

TEST(Dispatch, LaterTricksByLeaderAndPosition) {
  // The lowest legal cards win the first tricks for different seats; at each later position the
  // declarer side reaches its own chains and the defenders theirs.
  for (const int contract : {k4S, k3NT}) {
    GameState state = BoardWithContract(kSampleDeal, contract, South);
    PlayLowest(state, 4);  // trick 1 done
    const bool nt = contract == k3NT;
    for (int k = 0; k < 4; ++k) {
      const i16 seat = SeatToPlay(state.play, South);
      const bool declarerSide = seat == North || seat == South;
      static const char* const kDefender[4] = {"DefenderLead", "DefenderSecond", "DefenderThird",
                                               "DefenderFourth"};
      static const char* const kSuit[4] = {"DeclarerLeadSuit", "DeclarerSecondSuit", "DeclarerThirdSuit",
                                           "DeclarerFourthSuit"};
      static const char* const kNT[4] = {"DeclarerLeadNT", "DeclarerSecondNT", "DeclarerThirdNT",
                                         "DeclarerFourthNT"};
      const char* expected = declarerSide ? (nt ? kNT[k] : kSuit[k]) : kDefender[k];
      PlayEngine engine;
      const Card card = engine.ChooseCard(state, seat);
      EXPECT_EQ(engine.LastTrace().chain, expected) << CallText(contract) << " position " << k;
      ASSERT_EQ(PlayCardToTrick(state.play, state.deal.Hands, seat, card, TrumpStrain(contract)),
                k == 3 ? CardPlayed::TrickSettled : CardPlayed::InTrick);
    }
  }
}

TEST(Dispatch, TheOpeningLeadIsOnlyADefendersFirstCard) {
  GameState state = BoardWithContract(kSampleDeal, k4S, South);
  PlayEngine engine;
  // The declarer side asked at the very first card (a hint out of turn) runs its lead chain.
  engine.ChooseCard(state, South);
  EXPECT_EQ(engine.LastTrace().chain, "DeclarerLeadSuit");
  engine.ChooseCard(state, North);
  EXPECT_EQ(engine.LastTrace().chain, "DeclarerLeadSuit");
  // A defender's lead at a later trick is DefenderLead, not the opening lead.
  PlayLowest(state, 4);
  state.play.PlayRecord[0][PlayColumnWinner] = East;  // let East lead trick 2
  engine.ChooseCard(state, East);
  EXPECT_EQ(engine.LastTrace().chain, "DefenderLead");
}

TEST(Dispatch, DeclarerViewIsRefreshedOnTheSidesFirstCardOfATrickOnly) {
  GameState state = BoardWithContract(kSampleDeal, k4S, South);
  PlayEngine engine;
  Play(state, "H8");                // West leads
  engine.ChooseCard(state, North);  // dummy, second hand: the view is rebuilt
  const PlayTables afterDummy = engine.Tables();
  EXPECT_EQ(afterDummy.DeclarerSummary[North][Hearts], (SuitRecord{4, 2, 5}));
  EXPECT_EQ(afterDummy.DeclarerSummary[South][Spades], (SuitRecord{4, 3, 6}));
  EXPECT_EQ(afterDummy.DeclarerSummary[East][Hearts], SuitRecord{}) << "only the declarer side is summarised";
  EXPECT_EQ(afterDummy.DeclarerSummary[North][NoTrump], SuitRecord{});
  EXPECT_EQ(afterDummy.Map[5][Hearts], North);
  EXPECT_EQ(afterDummy.Map[14][Hearts], kCardMapOpen) << "a defender's card is not placed";
  EXPECT_EQ(afterDummy.Memory, DeclarerMemory{});

  Play(state, "H2");  // dummy plays
  Play(state, "HA");  // East
  // Declarer plays fourth: nothing is rebuilt, so dummy still counts the heart it played.
  engine.ChooseCard(state, South);
  EXPECT_EQ(engine.LastTrace().chain, "DeclarerFourthSuit");
  EXPECT_EQ(engine.Tables().DeclarerSummary, afterDummy.DeclarerSummary);
  EXPECT_EQ(engine.Tables().Map, afterDummy.Map);

  // A defender's card does not touch the declarer side's tables.
  Play(state, "H9");
  engine.ChooseCard(state, East);  // East won with the ace and leads
  EXPECT_EQ(engine.LastTrace().chain, "DefenderLead");
  EXPECT_EQ(engine.Tables().DeclarerSummary, afterDummy.DeclarerSummary);

  // Declarer's first card of the next trick refreshes: dummy's heart is gone, the trick is placed.
  Play(state, "HK");
  engine.ChooseCard(state, South);
  EXPECT_EQ(engine.Tables().DeclarerSummary[North][Hearts], (SuitRecord{3, 3, 5}));
  EXPECT_EQ(engine.Tables().Map[2][Hearts], kCardMapPlayedBase + North);
  EXPECT_EQ(engine.Tables().Map[14][Hearts], kCardMapPlayedBase + East);

  // StartBoard clears everything.
  engine.StartBoard();
  EXPECT_EQ(engine.Tables().DeclarerSummary, SuitSummary{});
  EXPECT_EQ(engine.Tables().Map, PlayTables::EmptyCardMap());
  EXPECT_EQ(engine.LastTrace().chain, "");
}

TEST(CardMap, PlacesPlayedCardsHeldCardsAndShowOuts) {
  GameState state = BoardWithContract(kSampleDeal, k4S, South);         // 4S by South
  for (const char* card : {"H8", "H2", "HA", "H9"}) Play(state, card);  // East wins trick 1
  // West is made void in clubs, so that it shows out (ruffing) when East leads a club.
  for (int rank = 2; rank <= 14; ++rank) state.deal.Hands[static_cast<std::size_t>(rank)][Clubs][West] = 0;
  for (const char* card : {"C8", "C5", "S2", "C9"}) Play(state, card);

  CardMap map{};
  BuildCardMap(map, state);
  // Played cards by their seats.
  EXPECT_EQ(map[8][Hearts], kCardMapPlayedBase + West);
  EXPECT_EQ(map[14][Hearts], kCardMapPlayedBase + East);
  EXPECT_EQ(map[2][Spades], kCardMapPlayedBase + West);
  // Declarer's and dummy's cards.
  EXPECT_EQ(map[6][Clubs], South);
  EXPECT_EQ(map[10][Clubs], North);
  EXPECT_EQ(map[14][Spades], North);
  // West showed out of clubs: every open club is East's (the C7 it holds, and the clubs
  // removed from West's hand, which no one is known to hold otherwise).
  EXPECT_EQ(map[7][Clubs], East);
  EXPECT_EQ(map[14][Clubs], East);
  // Hearts: nobody showed out, the defenders' hearts stay open.
  EXPECT_EQ(map[13][Hearts], kCardMapOpen);
  EXPECT_EQ(map[0][Clubs], kCardMapOpen) << "slots 0 and 1 are never cards";
}

TEST(CardMap, AShowOutByTheDeclarerSideEndsTheLookAtThatTrick) {
  // North (dummy, seat 0) shows out before East (seat 1) in the same trick: East's show-out
  // tells nothing in that trick.
  GameState state = BoardWithContract(kSampleDeal, k4S, South);
  for (int rank = 2; rank <= 14; ++rank) {
    state.deal.Hands[static_cast<std::size_t>(rank)][Hearts][North] = 0;
    state.deal.Hands[static_cast<std::size_t>(rank)][Hearts][East] = 0;
  }
  for (const char* card : {"H8", "SA", "S7", "H9"}) Play(state, card);
  CardMap map{};
  BuildCardMap(map, state);
  EXPECT_EQ(map[6][Hearts], kCardMapOpen) << "West's hearts are not given to West by East's show-out";
  EXPECT_EQ(map[10][Hearts], South);

  // The same trick with dummy following: East's show-out places every open heart with West.
  GameState other = BoardWithContract(kSampleDeal, k4S, South);
  for (int rank = 2; rank <= 14; ++rank) other.deal.Hands[static_cast<std::size_t>(rank)][Hearts][East] = 0;
  for (const char* card : {"H8", "H2", "S7", "H9"}) Play(other, card);
  BuildCardMap(map, other);
  EXPECT_EQ(map[6][Hearts], West);
  EXPECT_EQ(map[14][Hearts], West);
  EXPECT_EQ(map[3][Hearts], North);
}

// Whole boards through the engine: every card is held, follows suit when it can, and is the
// only card when there is one. These hold for whatever the rule chains choose.
TEST(ChooseCard, WholeBoardsFollowTheRules) {
  const std::vector<int> contracts = {
      k3NT, k4S, BidCode(4, NoTrump), BidCode(1, Clubs), BidCode(6, Hearts), BidCode(7, Diamonds)};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const std::string deal = testing::SeededDeal(seed);
    for (const int contract : contracts) {
      const int declarer = static_cast<int>(seed % 4);
      GameState state = BoardWithContract(deal, contract, declarer);
      PlayEngine engine;
      engine.StartBoard();
      for (int n = 0; n < 52; ++n) {
        const i16 seat = SeatToPlay(state.play, declarer);
        ASSERT_GE(seat, 0);
        const Card only = FindOnlyCard(state.play, state.deal.Hands, seat);
        const Card card = engine.ChooseCard(state, seat);
        ASSERT_TRUE(Holds(state.deal.Hands, seat, card)) << deal << " card " << n;
        EXPECT_FALSE(IsRevoke(state.play, state.deal.Hands, seat, card.suit)) << deal << " card " << n;
        if (only != kNoCard) {
          EXPECT_EQ(card, only) << deal << " card " << n;
        }
        EXPECT_EQ(engine.LastTrace().card, card);
        ASSERT_NE(PlayCardToTrick(state.play, state.deal.Hands, seat, card, TrumpStrain(contract)),
                  CardPlayed::Refused);
      }
      EXPECT_EQ(state.play.TrickNo, 13);
      EXPECT_EQ(state.play.TricksNS + state.play.TricksEW, 13);
    }
  }
}

// Tricks taken back (the table's Undo): the declarer side's memory is again as it was when the
// earlier trick began, so playing on from there gives the cards the engine chose the first time,
// whatever it had planned in the tricks taken back.
TEST(TakeBackTo, PlayingOnFromATrickTakenBackGivesTheSameCards) {
  struct Board {
    GameState start;
    std::vector<GameState> atTrick;        // the board as each trick began
    std::vector<DeclarerMemory> memoryAt;  // the engine's memory then
    std::vector<Card> cards;               // the 52 cards from the first trick on
  };
  // Plays the board from `state` to its end with every seat by the engine.
  auto playOut = [](PlayEngine& engine, GameState state, Board* record) {
    std::vector<Card> cards;
    const int trump = TrumpStrain(state.contract.Contract);
    while (state.play.TrickNo < kTricks) {
      if (record != nullptr && state.play.TrickCards == 0) {
        record->atTrick.push_back(state);
        record->memoryAt.push_back(engine.Tables().Memory);
      }
      const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
      const Card card = engine.ChooseCard(state, seat);
      cards.push_back(card);
      if (PlayCardToTrick(state.play, state.deal.Hands, seat, card, trump) == CardPlayed::Refused) break;
    }
    return cards;
  };
  const std::vector<int> contracts = {k3NT, k4S, BidCode(6, NoTrump), BidCode(5, Diamonds)};
  bool memoryChangedMidBoard = false;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    for (const int contract : contracts) {
      const std::string deal = testing::SeededDeal(seed);
      SCOPED_TRACE(deal + " " + CallText(static_cast<i16>(contract)));
      const int declarer = static_cast<int>(seed % 4);
      PlayEngine engine;
      engine.StartBoard();
      Board board{BoardWithContract(deal, contract, declarer), {}, {}, {}};
      board.cards = playOut(engine, board.start, &board);
      ASSERT_EQ(board.cards.size(), 52U);
      ASSERT_EQ(board.atTrick.size(), static_cast<std::size_t>(kTricks));
      // Back to each trick in turn, latest first, as repeated Undo goes.
      for (int trick = kTricks - 1; trick >= 1; --trick) {
        const auto t = static_cast<std::size_t>(trick);
        if (!(board.memoryAt[t] == engine.Tables().Memory)) memoryChangedMidBoard = true;
        engine.TakeBackTo(trick);
        EXPECT_EQ(engine.Tables().Memory, board.memoryAt[t]) << "trick " << trick + 1;
        const std::vector<Card> again = playOut(engine, board.atTrick[t], nullptr);
        const std::vector<Card> first(board.cards.begin() + trick * 4, board.cards.end());
        EXPECT_EQ(again, first) << "from trick " << trick + 1;
        engine.TakeBackTo(trick);
      }
    }
  }
  // The boards above include plans made after the first trick, so the take-back is tested.
  EXPECT_TRUE(memoryChangedMidBoard);
}

TEST(CardTrace, TextNamesChainRowAndFallback) {
  CardTrace trace;
  trace.chain = "DefenderThird";
  trace.row = "3.9";
  trace.chosen = C("SQ");
  trace.card = C("SQ");
  EXPECT_EQ(trace.Text(), "DefenderThird row 3.9; chose SQ; plays SQ");
  trace.chosen = kNoCard;
  trace.row.clear();
  trace.notYetBuilt = true;
  trace.fallbackStep = 2;
  trace.card = C("S2");
  EXPECT_EQ(trace.Text(),
            "DefenderThird: not yet built; chose -; FallbackCard: lowest card of the suit led; plays S2");
  trace.fallbackStep = 3;
  EXPECT_NE(trace.Text().find("lowest card of the lowest suit held"), std::string::npos);
}

TEST(CardTrace, ARowMarkedByAChainIsKept) {
  GameState state = BoardWithContract(kSampleDeal, k4S, South);
  PlayTables tables;
  CardTrace trace;
  PlayContext ctx{state, tables, trace};
  EXPECT_EQ(ctx.Row("S2", C("HA")), C("HA"));
  EXPECT_EQ(trace.row, "S2");
}

}  // namespace
}  // namespace kelvara
