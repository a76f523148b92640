/*
 * Converts cards to short text and typed text back to cards.
 */
#include "play/card.h"

#include <cctype>

namespace kelvara {

std::string CardText(Card card) {
  // ParseCardText does not read this "-" back; it is too short.
  if (!IsRealCard(card)) return "-";
  return StrainLetter(card.suit) + RankName(card.rank);
}

std::optional<Card> ParseCardText(const std::string& text) {
  // Keeps text[0] and the one or two rank characters below within bounds.
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  Card card;
  switch (std::toupper(static_cast<unsigned char>(text[0]))) {
    case 'C': card.suit = Clubs; break;
    case 'D': card.suit = Diamonds; break;
    case 'H': card.suit = Hearts; break;
    case 'S': card.suit = Spades; break;
    default: return std::nullopt;
  }
  const std::string rank = text.substr(1);
  // Must come before the length test, which turns away two-character ranks.
  if (rank == "10") {
    card.rank = 10;
    return card;
  }
  if (rank.size() != 1) return std::nullopt;
  const char r = static_cast<char>(std::toupper(static_cast<unsigned char>(rank[0])));
  // '7' - '0' gives 7. '0' and '1' fall to the switch and are refused.
  if (r >= '2' && r <= '9') {
    card.rank = static_cast<i16>(r - '0');
    return card;
  }
  switch (r) {
    case 'T': card.rank = 10; break;
    case 'J': card.rank = 11; break;
    case 'Q': card.rank = 12; break;
    case 'K': card.rank = 13; break;
    case 'A': card.rank = 14; break;
    default: return std::nullopt;
  }
  return card;
}

}  // namespace kelvara
