#pragma once
// What the declarer side's chains share: the view of the hand to play (its partner, the
// right-hand opponent, the trump strain, the side's summaries, card map and analysis), the
// tests and estimates read from the analysis, the card choices they lead to (hold-up, ruff,
// discard, cheapest winner), and the general plan play that the chains fall back on.

#include <cstddef>
#include <string>

#include "play/chains.h"

namespace kelvara {

// Ranks the rules name.
constexpr int kTen = 10;
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

// How the side led to a trick (DeclarerMemory::LeadKind).
constexpr int kLeadTop = 0;            // a high card
constexpr int kLeadLow = 1;            // a low card toward a master or an honour in partner's hand
constexpr int kLeadFinesse = 2;        // a low card toward a finesse position
constexpr int kLeadMasterToVoid = 11;  // a master in a suit in which partner is void

/// A table index from a value the rules keep in a 16-bit integer.
constexpr std::size_t Ix(int value) {
  return static_cast<std::size_t>(value);
}

/// The declarer-side hand to play, with everything its chains read.
struct DeclarerSide {
  PlayContext& ctx;
  const GameState& state;
  PlayTables& tables;
  int seat = 0;
  int partner = 0;
  int rho = 0;  // the seat's right-hand opponent
  int declarer = 0;
  int dummy = 0;
  int trump = NoTrump;

  DeclarerSide(PlayContext& context, int hand);

  // The side's summaries (the partner's still counts its card of this trick).
  int Count(int who, int suit) const;
  int Top(int who, int suit) const;
  int Low(int who, int suit) const;
  // The hand's index in the analysis: 0 declarer, 1 dummy.
  int HandIndex(int who) const { return who == declarer ? 0 : 1; }
  const DeclarerAnalysis& Analysis() const { return tables.Analysis; }
  DeclarerMemory& Memory() { return tables.Memory; }
  bool NoTrumpContract() const { return trump == NoTrump; }

  // The current trick: the card led, a seat's card (kNoCard until it plays) and ranks.
  Card Led() const;
  Card CardOf(int who) const;
  bool Followed(int who) const;  // the seat played a card of the suit led
  bool Ruffed(int who) const;    // the seat played a trump to a side suit led
  bool IsTrump(Card card) const { return IsRealCard(card) && card.suit == trump; }

  // The seat's own cards (from the hands: the seat has not played to this trick).
  bool Holds(Card card) const;
  bool HoldsSuit(int suit) const { return Count(seat, suit) > 0; }
  Card Lowest(int suit) const;
  Card Highest(int suit) const;
  Card LowestAbove(int suit, int rank) const;  // kNoCard when none

  // Tricks: the side's so far, the defenders' so far, and what the contract needs.
  int Won() const;
  int Lost() const;
  int Need() const;
};

// Tests read from the card map.
/// 1 + the ranks of the suit above `rank` not played in a completed trick.
int RankAmongUnplayed(const CardMap& map, int suit, int rank);
/// True when the cards above `rank` played in completed tricks or held by the declarer side
/// number at least 14 - rank.
bool DeclarerMaster(const DeclarerSide& side, int rank, int suit);
/// True when the hand holds the suit and its highest card of it is a DeclarerMaster.
bool IsMasterTop(const DeclarerSide& side, int who, int suit);
/// True when some other suit gives the seat an entry by the side's master tops.
bool HasEntry(const DeclarerSide& side, int suit);
/// True when partner's card of this trick is winning it so far.
bool PartnerWinning(const DeclarerSide& side);
/// The seat's lowest card that beats the trick so far (in the suit led, or over a ruff in
/// trumps); kNoCard when it has none.
Card CheapestWinner(const DeclarerSide& side);
/// True when the seat should duck the suit in no trump (its lowest card).
bool HoldUp(const DeclarerSide& side, int suit);

// Card choices; each marks the trace with its own rule.
/// The seat's ruff or discard when void in the suit led; position 1, 2, 3 = second to fourth.
Card RuffChoice(DeclarerSide& side, int position);
/// The seat's discard.
Card DeclarerDiscard(DeclarerSide& side);

/// The play once the side's tricks are safe: mode 0 lead, 1..3 second to fourth hand.
Card PlanPlay(DeclarerSide& side, int mode);

// Leads that both contracts share; each records the trick's LeadKind.
/// The lead in a suit with a finesse kind: 4 the highest, 5 the lowest toward partner, else the
/// lowest toward the finesse position unless the suit draws.
Card FinesseLead(DeclarerSide& side, int suit, int finesse);
/// The lead in a suit by length: the highest when partner is longer or void, else the lowest.
Card LengthLead(DeclarerSide& side, int suit);
/// Plays `card` as the lead of this trick with the given LeadKind.
Card LeadWithKind(DeclarerSide& side, Card card, int kind);

/// Third hand after partner's low lead toward a finesse position: the card under the seat's
/// master when it can win, the master when RHO covered, else by the ranks.
Card ThirdAfterFinesseLead(DeclarerSide& side, const char* step);

/// The seat's finesse kind of a suit it holds (0 for a suit it does not hold).
int FinesseOf(const DeclarerSide& side, int suit);
/// SuitTricksAfterLosing(suit, k) from the analysis.
int TricksAfterLosing(const DeclarerSide& side, int suit, int k);

/// Marks CashOut from trick `from` to the end of the board.
void MarkCashOut(DeclarerMemory& memory, int from);

/// Marks the deciding row as `step` followed by the rule the inner routine marked, and returns
/// the card: "5 > DeclarerDiscard 2".
Card Via(PlayContext& ctx, const char* step, Card card);

/// Runs a declarer-side rule chain for the seat and hands its card through LegalCard.
Card RunDeclarerChain(PlayContext& ctx, int seat, Card (*chain)(DeclarerSide&));

/// Returns the card when it is legal for the seat; otherwise a legal one (the lowest of the suit
/// led when the seat holds it, else its lowest card), and the trace says what was mended.
Card LegalCard(DeclarerSide& side, Card card);

}  // namespace kelvara
