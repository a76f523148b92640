#pragma once
// A card as the play engine and the table flow pass it around: (suit, rank).
// Rank 0 stands for "no card"; FallbackCard repairs it into a held card.

#include <optional>
#include <string>

#include "model/encodings.h"

namespace kelvara {

struct Card {
  i16 suit = 0;  // 0 clubs .. 3 spades (4 no trump owns no cards)
  i16 rank = 0;  // 2..14; 0 = no card

  friend constexpr bool operator==(const Card&, const Card&) = default;
};

/// The "no card" answer of a rule chain: (0, 0).
constexpr Card kNoCard{0, 0};

/// True when the card names a real card: suit 0..3 and rank 2..14.
constexpr bool IsRealCard(Card card) {
  return card.suit >= 0 && card.suit < kSuitCount && card.rank >= 2 && card.rank <= kAce;
}

/// The card of a card code 1..52, or kNoCard for any other code (0, the empty entry -1).
constexpr Card CardOfCode(int code) {
  if (code < 1 || code > 52) return kNoCard;
  const DecodedCard d = DecodeCard(code);
  return Card{d.CardSuit, d.CardRank};
}

/// The card code 1..52 of a real card, 0 for anything else.
constexpr i16 CodeOfCard(Card card) {
  return IsRealCard(card) ? CardCode(card.suit, card.rank) : i16{0};
}

/// Short text of a card: suit letter and rank, "S10", "HA", "C2"; "-" for no card.
std::string CardText(Card card);

/// Parses a card as typed: suit letter C/D/H/S then 2..9, 10 or T, J, Q, K, A (either case).
/// Returns nothing for anything else.
std::optional<Card> ParseCardText(const std::string& text);

}  // namespace kelvara
