#pragma once
// Dealing a board: the game's shuffle of a numbered deck, or the board's built-in hands
// when a built-in match is played.

#include <array>
#include <optional>
#include <string>

#include "model/hand_file.h"
#include "model/notice.h"
#include "model/random_source.h"
#include "model/state.h"

namespace kelvara {

/// The shuffled deck, positions 1..52 (entry 0 unused). Card number v stands for suit
/// (v - 1) / 13 and rank v - 13 * suit + 1: 1 is the two of clubs, 52 the ace of spades.
using DeckOrderTable = std::array<i16, 53>;

/// What the table window tells the deal about the board.
struct DealOptions {
  bool BuiltInMode = false;     // the match deals from the built-in hands
  bool RebidPending = false;    // the board is bid again on the same deal
  std::optional<DateTime> Now;  // time written into "Current.Hnd"; the clock when empty
};

/// Suit of a deck card number 1..52.
constexpr int DeckCardSuit(int v) {
  return (v - 1) / 13;
}
/// Rank slot 2..14 of a deck card number 1..52.
constexpr int DeckCardRank(int v) {
  return v - 13 * DeckCardSuit(v) + 1;
}

/// The deck after the game's shuffle: reseeds `random` once, then 10 passes in which
/// every position j = 1..52 is swapped with position k = int(1 + 52 r), r drawn in [0, 1).
DeckOrderTable ShuffleDeck(RandomSource& random);

/// The deal of a shuffled deck: positions 1..13 to North, 14..26 East, 27..39 South,
/// 40..52 West.
HandTable DistributeDeck(const DeckOrderTable& deck);

/// A random deal by the game's shuffle.
HandTable DealRandomHands(RandomSource& random);

/// Takes the board's deal from its row of the built-in hands into HandText and DealWork.
/// Returns 0 when the row holds a valid deal; 1 when it does not, with DealWork cleared
/// and `notice` set to the message to show.
i16 DealFromBuiltIn(GameState& state, std::optional<Notice>& notice);

/// Deals the current board: in the Open Room, unless the board is bid again, a new deal
/// (built-in or random) into DealWork and HandText; in every case the texts are copied
/// into the board's row of the built-in hands, DealWork into Hands, and "Current.Hnd" is
/// written in `appDir`. Returns the message to show, if any.
std::optional<Notice> DealBoard(GameState& state, const DealOptions& options, RandomSource& random,
                                const std::string& appDir);

}  // namespace kelvara
