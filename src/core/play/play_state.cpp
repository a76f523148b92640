/*
 * Keeps the play of one board: the hands lose each card as it is played, and the play record gains
 * it in the row of the current trick. PlayCardToTrick drives this, and the fourth card makes
 * SettleTrick name the winner, count the trick and move on to the next row. The winner stored
 * there is what TrickLeader reads to find who leads next, so tricks must be settled in order. The
 * other functions only read the record and hands, or summarise a hand by suit.
 */
#include "play/play_state.h"

namespace kelvara {
namespace {

bool ValidSeat(int seat) {
  return seat >= 0 && seat < kSeatCount;
}
bool ValidSuit(int suit) {
  return suit >= 0 && suit < kSuitCount;
}

std::size_t Index(int value) {
  return static_cast<std::size_t>(value);
}

i16 HandCell(const HandTable& hands, int rank, int suit, int seat) {
  return hands[Index(rank)][Index(suit)][Index(seat)];
}

// The current trick's row, or nullptr once the play is over.
const std::array<i16, 7>* CurrentTrick(const PlayState& play) {
  // TrickNo reaches kTricks once the last trick is settled, so this test also keeps callers from
  // indexing past the record.
  if (play.TrickNo < 0 || play.TrickNo >= kTricks) return nullptr;
  return &play.PlayRecord[Index(play.TrickNo)];
}

}  // namespace

bool Holds(const HandTable& hands, int seat, Card card) {
  if (!ValidSeat(seat) || !IsRealCard(card)) return false;
  return HandCell(hands, card.rank, card.suit, seat) != 0;
}

int CountInSuit(const HandTable& hands, int seat, int suit) {
  if (!ValidSeat(seat) || !ValidSuit(suit)) return 0;
  int n = 0;
  for (int rank = 2; rank <= kAce; ++rank) n += HandCell(hands, rank, suit, seat) != 0 ? 1 : 0;
  return n;
}

int CardsHeld(const HandTable& hands, int seat) {
  int n = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) n += CountInSuit(hands, seat, suit);
  return n;
}

void StartPlayState(PlayState& play) {
  play.TrickNo = 0;
  play.TrickCards = 0;
  play.TricksNS = 0;
  play.TricksEW = 0;
  play.PlayRecord = EmptyPlayTable();
}

Card CardLed(const PlayState& play) {
  const auto* trick = CurrentTrick(play);
  if (trick == nullptr) return kNoCard;
  return CardOfCode((*trick)[PlayColumnLed]);
}

// The leader column is filled only by the first card of a trick. Before that the leader is worked
// out: from the declarer on the first trick, later from the winner of the trick before.
i16 TrickLeader(const PlayState& play, int declarer) {
  const auto* trick = CurrentTrick(play);
  if (trick == nullptr) return -1;
  const i16 recorded = (*trick)[PlayColumnLeader];
  if (ValidSeat(recorded)) return recorded;
  if (play.TrickNo == 0) return ValidSeat(declarer) ? FirstLeader(declarer) : i16{-1};
  const i16 winner = play.PlayRecord[Index(play.TrickNo - 1)][PlayColumnWinner];
  return ValidSeat(winner) ? winner : i16{-1};
}

i16 SeatToPlay(const PlayState& play, int declarer) {
  const i16 leader = TrickLeader(play, declarer);
  if (leader < 0 || play.TrickCards < 0 || play.TrickCards > 3) return -1;
  // Seats wrap round after 3: with seat 3 on lead and two cards played, (3 + 2) % 4 gives seat 1.
  return static_cast<i16>((leader + play.TrickCards) % kSeatCount);
}

i16 TrickWinner(const std::array<i16, 7>& trick, int trumpStrain) {
  const Card led = CardOfCode(trick[PlayColumnLed]);
  if (!IsRealCard(led)) return -1;
  // A trump in the trick beats the suit led; no trump (4) owns no cards, so it never applies.
  int winningSuit = led.suit;
  if (ValidSuit(trumpStrain)) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const Card c = CardOfCode(trick[Index(seat)]);
      if (IsRealCard(c) && c.suit == trumpStrain) winningSuit = trumpStrain;
    }
  }
  // Only cards of the winning suit compete, so a discard can't win however high it is. With the
  // king of hearts led and ruffed by the two of spades, spades become the winning suit and best
  // ends at 2.
  i16 best = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Card c = CardOfCode(trick[Index(seat)]);
    if (IsRealCard(c) && c.suit == winningSuit && c.rank > best) best = c.rank;
  }
  // The first seat 0..3 whose card has that rank in that suit.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Card c = CardOfCode(trick[Index(seat)]);
    if (IsRealCard(c) && c.suit == winningSuit && c.rank == best) return static_cast<i16>(seat);
  }
  return -1;
}

// A refused card leaves the hands and the record untouched, as both tests come before the first
// write. Following suit is not tested here; that is IsRevoke's question.
CardPlayed PlayCardToTrick(PlayState& play, HandTable& hands, int seat, Card card, int trumpStrain) {
  if (CurrentTrick(play) == nullptr || play.TrickCards < 0 || play.TrickCards > 3) return CardPlayed::Refused;
  if (!Holds(hands, seat, card)) return CardPlayed::Refused;
  hands[Index(card.rank)][Index(card.suit)][Index(seat)] = 0;
  auto& trick = play.PlayRecord[Index(play.TrickNo)];
  const i16 code = CodeOfCard(card);
  trick[Index(seat)] = code;
  if (play.TrickCards == 0) {
    trick[PlayColumnLed] = code;
    trick[PlayColumnLeader] = static_cast<i16>(seat);
  }
  if (play.TrickCards == 3) {
    // TrickCards is still 3 here, and SettleTrick sets it back to 0. The fourth card must already
    // be in the row, because the winner is worked out from the record alone.
    SettleTrick(play, trumpStrain);
    return CardPlayed::TrickSettled;
  }
  ++play.TrickCards;
  return CardPlayed::InTrick;
}

i16 SettleTrick(PlayState& play, int trumpStrain) {
  if (CurrentTrick(play) == nullptr) return -1;
  auto& trick = play.PlayRecord[Index(play.TrickNo)];
  const i16 winner = TrickWinner(trick, trumpStrain);
  // Without a readable led card there is no winner, and neither the counts nor TrickNo move.
  if (winner < 0) return -1;
  trick[PlayColumnWinner] = winner;
  if (IsNorthSouth(winner)) {
    ++play.TricksNS;
  } else {
    ++play.TricksEW;
  }
  ++play.TrickNo;
  play.TrickCards = 0;
  return winner;
}

// Ask before the card is played: once a fourth card settles the trick, TrickCards is 0 and the
// answer is false.
bool IsRevoke(const PlayState& play, const HandTable& hands, int seat, int suit) {
  if (play.TrickCards <= 0) return false;
  const Card led = CardLed(play);
  if (!IsRealCard(led) || suit == led.suit) return false;
  return CountInSuit(hands, seat, led.suit) > 0;
}

Card FindOnlyCard(const PlayState& play, const HandTable& hands, int seat) {
  if (!ValidSeat(seat)) return kNoCard;
  if (play.TrickNo == kTricks - 1) {
    // The last trick: the one card left.
    for (int suit = 0; suit < kSuitCount; ++suit) {
      for (int rank = 2; rank <= kAce; ++rank) {
        if (HandCell(hands, rank, suit, seat) != 0)
          return Card{static_cast<i16>(suit), static_cast<i16>(rank)};
      }
    }
    return kNoCard;
  }
  if (play.TrickCards <= 0) return kNoCard;
  const Card led = CardLed(play);
  // A void gives no card as well, since the seat may then throw from other suits and its choice is
  // open.
  if (!IsRealCard(led) || CountInSuit(hands, seat, led.suit) != 1) return kNoCard;
  for (int rank = 2; rank <= kAce; ++rank) {
    if (HandCell(hands, rank, led.suit, seat) != 0) return Card{led.suit, static_cast<i16>(rank)};
  }
  return kNoCard;
}

void BuildSuitSummary(SuitSummary& summary, const HandTable& hands, int seat) {
  if (!ValidSeat(seat)) return;
  auto& records = summary[Index(seat)];
  // Only this seat's records are cleared, so one summary can hold several seats, each rebuilt by
  // its own call.
  records.fill(SuitRecord{});
  for (int suit = 0; suit < kSuitCount; ++suit) {
    SuitRecord& r = records[Index(suit)];
    for (int rank = 2; rank <= kAce; ++rank) {
      if (HandCell(hands, rank, suit, seat) == 0) continue;
      ++r.count;
      // Ranks rise, so the last card met is the highest and the first sets the lowest; 0 means
      // unset, as ranks start at 2. Holding 5, 9 and king gives count 3, lowest 5, highest 13.
      r.highest = static_cast<i16>(rank);
      if (r.lowest == 0) r.lowest = static_cast<i16>(rank);
    }
  }
}

}  // namespace kelvara
