#pragma once
// What the defenders' rule chains share: their view of the cards (own hand, dummy, the cards
// played), the small tests on it, and the choice of a discard. A defender sees nothing of
// partner's or declarer's hand; these tests read nothing else.

#include "play/card.h"
#include "play/engine_tables.h"

namespace kelvara {

/// Rebuilds DefenderSummary for the defender to play and for dummy, as every defender
/// routine does before it decides.
void RefreshDefenderView(PlayContext& ctx, int seat);

/// The seat's record of a strain in DefenderSummary (count, lowest, highest).
const SuitRecord& DefenderRecord(const PlayContext& ctx, int seat, int strain);

/// True when dummy plays right after the seat (dummy on the seat's left).
bool DummyOnLeft(const GameState& state, int seat);

/// True when no card of `suit` above `rank` can be outside what the defender sees: false at
/// once when dummy's highest card of the suit is `rank` or more; otherwise true when the cards
/// of the suit above `rank` already played (the current trick included) and those the seat
/// holds number at least 14 - rank.
bool DefenderMaster(const PlayContext& ctx, int seat, int rank, int suit);

/// How many cards of `suit` declarer may still hold, as far as the defender can tell: 13 less
/// the seat's cards, dummy's cards and every card of the suit played so far (the current
/// trick included); never below 0.
int DeclarerLengthGuess(const PlayContext& ctx, int seat, int suit);

/// True when the seat's cards of `suit` are all winners it can cash: its top is at least
/// dummy's highest (or dummy is void), every card it holds there is a master, and it holds at
/// least as many as declarer may.
bool EstablishedSuit(const PlayContext& ctx, int seat, int suit);

/// The rank of the seat's lowest card of `suit` that is `rank` or higher; 0 when its highest
/// card of the suit is below `rank`.
int CheapestAtLeast(const PlayContext& ctx, int seat, int suit, int rank);

/// The suit the seat now holds most cards of; equal counts go to the higher-ranking suit.
int LongestSuitNow(const PlayContext& ctx, int seat);

/// The suit of the seat's longest holding as dealt; equal lengths go to the higher-ranking suit.
int LongestSuit(const GameState& state, int seat);

/// How a discard values the suits: in no trump established suits and the suit of the opening
/// lead are kept harder.
enum class DiscardMode { NoTrump, Suit };

/// The card a defender throws when it neither follows suit nor ruffs: the lowest card of the
/// suit it most wants to keep least. A trump is thrown only when the seat holds nothing else.
Card ChooseDiscard(const PlayContext& ctx, int seat, DiscardMode mode);

/// The card (suit, rank).
constexpr Card CardOf(int suit, int rank) {
  return Card{static_cast<i16>(suit), static_cast<i16>(rank)};
}

/// The card of `seat` in trick `trick` of the play record, kNoCard when the entry is empty.
Card PlayedCard(const PlayState& play, int trick, int seat);

/// The card led to trick `trick`, kNoCard when none.
Card LedCard(const PlayState& play, int trick);

/// The seat that led trick `trick`, -1 when none.
int LeaderOf(const PlayState& play, int trick);

}  // namespace kelvara
