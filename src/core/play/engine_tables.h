#pragma once
// The play engine's own working tables, the trace of how a card was chosen, and the
// context every rule chain receives. The engine refreshes the tables at the times the
// dispatcher gives; the rule chains read and fill them.

#include <array>
#include <string>

#include "model/state.h"
#include "play/auction_view.h"
#include "play/card.h"
#include "play/play_state.h"

namespace kelvara {

/// Where every card of the deck is known to be, [rank 0..14][suit 0..3]:
/// -1 location open (a defender's, or lying in the current trick), 0..3 held by that seat,
/// 10..13 played in a completed trick by seat value - 10. Slots 0 and 1 stay -1.
using CardMap = std::array<std::array<i16, kSuitCount>, kRankSlots>;

constexpr i16 kCardMapOpen = -1;
constexpr i16 kCardMapPlayedBase = 10;

/// The declarer side's memory over the tricks of one board.
struct DeclarerMemory {
  std::array<i16, kTricks> CashOut{};   // 1 = from this trick on the side plays by PlanPlay
  std::array<i16, kTricks> LeadKind{};  // how the side led to each trick (0, 1, 2, 11)
  i16 CrossruffOn = 0;                  // 1 while a crossruff is under way
  i16 RuffSuitPartner = NoTrump;        // suit, or 4 for none
  i16 RuffSuitSelf = NoTrump;           // suit, or 4 for none

  friend bool operator==(const DeclarerMemory&, const DeclarerMemory&) = default;
};

/// The declarer side's analysis of the deal as it stands at the side's first card of a trick,
/// rebuilt with the card map. Figures that depend on the hand are kept for both hands, index
/// 0 the declarer and 1 dummy.
struct DeclarerAnalysis {
  std::array<i16, kStrainCount> UnplayedCount{};  // ranks of the suit not played in a completed trick
  std::array<i16, kSuitCount>
      MasterTops{};    // 3 both hands' tops are masters, 1 declarer's only, 2 dummy's only
  i16 TrumpsOut = 13;  // trumps the defenders may still hold; 13 in no trump
  std::array<i16, kSuitCount> RuffValue{};  // trumps the long hand has over the short one, 0 when no ruff
  std::array<i16, 2> CashableSuit{NoTrump, NoTrump};  // by hand: first suit with a master to cash, 4 none
  std::array<i16, kSuitCount> CanDrawSuit{};          // 1 when the side's top winners draw the suit
  i16 SureTricks = 0;                                 // tricks the side can take without losing the lead
  i16 LoserCount = 0;                                 // side-suit and trump losers (suit contracts)
  std::array<std::array<i16, 3>, kSuitCount> SuitTricksAfterLosing{};  // [suit][k - 1], k = 1..3
  std::array<std::array<i16, kSuitCount>, 2> FinesseKind{};            // [hand][suit], 0..5

  friend bool operator==(const DeclarerAnalysis&, const DeclarerAnalysis&) = default;
};

/// Everything the play engine owns and keeps between cards.
struct PlayTables {
  SuitSummary DeclarerSummary{};  // filled for Declarer and Dummy
  SuitSummary DefenderSummary{};  // filled for the defender to play and for Dummy
  CardMap Map = EmptyCardMap();
  DeclarerMemory Memory{};
  DeclarerAnalysis Analysis{};  // rebuilt with Map

  /// A card map with every entry open (-1).
  static CardMap EmptyCardMap();
};

/// Rebuilds the card map from the play record and the declarer side's hands: cards of
/// completed tricks as played by their seats, the declarer's and dummy's cards as theirs,
/// and every open card of a suit a defender showed out of as the other defender's.
void BuildCardMap(CardMap& map, const GameState& state);

/// Rebuilds the declarer side's analysis from the card map, the declarer side's summaries and
/// the hands; the map and summaries must be rebuilt first.
void BuildDeclarerAnalysis(PlayTables& tables, const GameState& state);

/// How the last card was chosen: the chain and row that decided, and what FallbackCard did.
struct CardTrace {
  std::string chain;         // the rule chain that ran, e.g. "DefenderSecond"; empty when none
  std::string row;           // the row that decided, e.g. "2.3"; empty when the chain named none
  bool notYetBuilt = false;  // the chain is not built yet and gave no card
  Card chosen{};             // the card the chain returned
  int fallbackStep = 0;      // 0 the chain's card was held; 2 lowest of the suit led; 3 lowest held
  Card card{};               // the card returned

  /// One line: chain, row, the chain's card and what FallbackCard made of it.
  std::string Text() const;
};

/// The view of an auction that showed nothing: no opener, no overcaller.
inline const AuctionView kNoAuctionView{};

/// What a rule chain works with: the board (read only), the engine's tables, the trace, and
/// what the auction showed (read only).
struct PlayContext {
  const GameState& state;
  PlayTables& tables;
  CardTrace& trace;
  const AuctionView& auction = kNoAuctionView;

  /// Marks the row that decided (e.g. "S2", "3.9") and returns its card.
  Card Row(const char* row, Card card) {
    trace.row = row;
    return card;
  }
};

}  // namespace kelvara
