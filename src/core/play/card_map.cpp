// The declarer side's card map: where every card of the deck is known to be.
#include "play/engine_tables.h"

namespace kelvara {
namespace {

std::size_t Index(int value) {
  return static_cast<std::size_t>(value);
}

void PlaceHeldCards(CardMap& map, const HandTable& hands, int seat) {
  if (seat < 0 || seat >= kSeatCount) return;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    for (int rank = 2; rank <= kAce; ++rank) {
      if (hands[Index(rank)][Index(suit)][Index(seat)] != 0)
        map[Index(rank)][Index(suit)] = static_cast<i16>(seat);
    }
  }
}

}  // namespace

void BuildCardMap(CardMap& map, const GameState& state) {
  const PlayState& play = state.play;
  const int declarer = state.contract.Declarer;
  const int dummy = state.contract.Dummy;
  const int completed = play.TrickNo < 0 ? 0 : (play.TrickNo > kTricks ? kTricks : play.TrickNo);

  // 1: every location open.
  map = PlayTables::EmptyCardMap();
  // 2: cards of completed tricks belong to the seat that played them.
  for (int t = 0; t < completed; ++t) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const Card c = CardOfCode(play.PlayRecord[Index(t)][Index(seat)]);
      if (IsRealCard(c)) map[Index(c.rank)][Index(c.suit)] = static_cast<i16>(kCardMapPlayedBase + seat);
    }
  }
  // 3: the declarer's and then dummy's cards are theirs.
  PlaceHeldCards(map, state.deal.Hands, declarer);
  PlaceHeldCards(map, state.deal.Hands, dummy);
  // 4: a defender who showed out of the suit led leaves every open card of it to its partner;
  // a show-out by declarer or dummy ends the look at that trick.
  for (int t = 0; t < completed; ++t) {
    const auto& trick = play.PlayRecord[Index(t)];
    const Card led = CardOfCode(trick[PlayColumnLed]);
    if (!IsRealCard(led)) continue;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const Card c = CardOfCode(trick[Index(seat)]);
      if (!IsRealCard(c) || c.suit == led.suit) continue;
      if (seat == declarer || seat == dummy) break;
      for (int rank = 2; rank <= kAce; ++rank) {
        i16& entry = map[Index(rank)][Index(led.suit)];
        if (entry == kCardMapOpen) entry = PartnerOf(seat);
      }
    }
  }
}

}  // namespace kelvara
