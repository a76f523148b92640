#pragma once
// Small boards for the play tests: a deal from PBN text, a contract, and helpers that play
// cards through the play-state rules the way the table does.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/evaluation.h"
#include "model/pbn.h"
#include "model/state.h"
#include "play/card.h"
#include "play/play_engine.h"
#include "play/play_state.h"

namespace kelvara::testing {

// North: S AKQJ H 5432 D 876 C T9     East: S T987 H AKQ D 5432 C 87
// South: S 6543 H JT9 D AKQ C J65     West: S 2 H 876 D JT9 C AKQ432
inline constexpr const char* kSampleDeal =
    "N:AKQJ.5432.876.T9 T987.AKQ.5432.87 6543.JT9.AKQ.J65 2.876.JT9.AKQ432";

inline constexpr int k4S = BidCode(4, Spades);
inline constexpr int k3NT = BidCode(3, NoTrump);

// A board ready for the first card: the deal in DealWork and Hands and evaluated, the contract
// set, the play state at its start.
inline GameState BoardWithContract(const std::string& pbn, int contract, int declarer, int doubled = 0) {
  std::string error;
  const auto deal = PbnToDeal(pbn, error);
  EXPECT_TRUE(deal.has_value()) << error;
  GameState state;
  if (deal) {
    state.deal.DealWork = *deal;
    state.deal.Hands = *deal;
    EvaluateHands(state);
  }
  state.contract.Contract = static_cast<i16>(contract);
  state.contract.Declarer = static_cast<i16>(declarer);
  state.contract.Dummy = PartnerOf(declarer);
  state.contract.Doubled = static_cast<i16>(doubled);
  StartPlayState(state.play);
  return state;
}

// A deal shuffled from a fixed seed, as a PBN text.
inline std::string SeededDeal(unsigned seed) {
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 1);
  std::mt19937 engine(seed);
  std::shuffle(deck.begin(), deck.end(), engine);
  HandTable hands{};
  for (std::size_t i = 0; i < deck.size(); ++i) {
    const Card c = CardOfCode(deck[i]);
    hands[static_cast<std::size_t>(c.rank)][static_cast<std::size_t>(c.suit)][i / 13] = 1;
  }
  return DealToPbn(hands);
}

// Parses a card as the tests write it ("SA", "H10").
inline Card C(const char* text) {
  const auto card = ParseCardText(text);
  EXPECT_TRUE(card.has_value()) << text;
  return card.value_or(kNoCard);
}

// Plays one card for the seat whose turn it is and checks that the rules took it.
inline CardPlayed Play(GameState& state, const char* text) {
  const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
  const CardPlayed result =
      PlayCardToTrick(state.play, state.deal.Hands, seat, C(text), TrumpStrain(state.contract.Contract));
  EXPECT_NE(result, CardPlayed::Refused) << text << " by " << SeatName(seat);
  return result;
}

// Plays n cards, each seat its lowest legal card (what FallbackCard gives for "no card").
inline void PlayLowest(GameState& state, int n) {
  for (int i = 0; i < n; ++i) {
    const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
    const Card card = FallbackCard(state, seat, kNoCard);
    ASSERT_NE(PlayCardToTrick(state.play, state.deal.Hands, seat, card, TrumpStrain(state.contract.Contract)),
              CardPlayed::Refused);
  }
}

}  // namespace kelvara::testing
