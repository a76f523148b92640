#pragma once
// The rules on the play record that the table flow and the play engine share: playing a
// card, settling a trick, whose turn it is, revokes, a seat's only legal card, and the
// per-seat suit summaries. Pure functions on the model's tables.

#include <array>

#include "model/state.h"
#include "play/card.h"

namespace kelvara {

/// The trump strain of a contract: its strain 0..3, or 4 (no trump, owns no cards) for a
/// no-trump contract and for anything that is not a bid.
constexpr i16 TrumpStrain(int contract) {
  return IsBid(contract) ? CallStrain(contract) : i16{NoTrump};
}

/// The seat that leads the first trick: the one after the declarer.
constexpr i16 FirstLeader(int declarer) {
  return NextSeat(declarer);
}

/// True when the seat holds the card in `hands`. Strain 4, rank 0 and any value outside the
/// table are never held.
bool Holds(const HandTable& hands, int seat, Card card);

/// Number of cards the seat holds in a suit; 0 for strain 4 or a seat outside 0..3.
int CountInSuit(const HandTable& hands, int seat, int suit);

/// Number of cards the seat holds in all.
int CardsHeld(const HandTable& hands, int seat);

/// Sets the play state for the first card of a board's play: TrickNo, TrickCards and both
/// trick totals 0, the whole PlayRecord -1. OpenRoomPlay is left alone.
void StartPlayState(PlayState& play);

/// The card led to the current trick, or kNoCard while nobody has led (or the play is over).
Card CardLed(const PlayState& play);

/// The seat that leads the current trick: the leader recorded in it once a card is led;
/// otherwise the seat after the declarer at the first trick, else the winner of the previous
/// trick. -1 once the play is over.
i16 TrickLeader(const PlayState& play, int declarer);

/// The seat whose turn it is: the trick's leader plus the cards already played; -1 once the
/// play is over.
i16 SeatToPlay(const PlayState& play, int declarer);

/// Winner of one trick row by the trick-winner rule: with a trump strain 0..3, the seat
/// holding the highest trump when any card is a trump; otherwise the seat holding the highest
/// card of the suit led; the first such seat in the order 0..3. Empty entries (-1) are no card
/// of any suit. -1 when the row has no card led.
i16 TrickWinner(const std::array<i16, 7>& trick, int trumpStrain);

/// What happened to a card handed to PlayCardToTrick.
enum class CardPlayed {
  Refused,       // the seat does not hold the card, or the play is over: nothing changed
  InTrick,       // the card was played and the trick goes on (TrickCards grew by one)
  TrickSettled,  // the card was the fourth: the trick was settled (see SettleTrick)
};

/// Plays one card for a seat as the table does: clears it from `hands`, writes the seat's
/// column of the current trick and, for the first card, the card led and the leader; then
/// settles the trick after the fourth card, else adds one to TrickCards.
CardPlayed PlayCardToTrick(PlayState& play, HandTable& hands, int seat, Card card, int trumpStrain);

/// Settles the current trick: its winner goes into column 5 and adds one to TricksNS or
/// TricksEW, TrickNo grows by one and TrickCards returns to 0. Returns the winner, or -1 (and
/// changes nothing) when the trick has no card led.
i16 SettleTrick(PlayState& play, int trumpStrain);

/// True when the seat may not play a card of `suit` now: a card has been led, the suit differs
/// from the suit led, and the seat still holds a card of the suit led.
bool IsRevoke(const PlayState& play, const HandTable& hands, int seat, int suit);

/// The card the seat must play without a choice, or kNoCard: at the last trick the one card
/// it holds; otherwise, when it follows to a trick and holds exactly one card of the suit led,
/// that card.
Card FindOnlyCard(const PlayState& play, const HandTable& hands, int seat);

/// One seat's holding in one strain: number of cards, lowest and highest rank (0 when void).
struct SuitRecord {
  i16 count = 0;
  i16 lowest = 0;
  i16 highest = 0;

  friend constexpr bool operator==(const SuitRecord&, const SuitRecord&) = default;
};

/// Suit summary records [seat 0..3][strain 0..4]; strain 4 is always all zero.
using SuitSummary = std::array<std::array<SuitRecord, kStrainCount>, kSeatCount>;

/// Rebuilds the seat's five records of `summary` from `hands`; other seats are left alone.
void BuildSuitSummary(SuitSummary& summary, const HandTable& hands, int seat);

}  // namespace kelvara
