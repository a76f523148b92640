#pragma once
// The play engine: chooses the card for a seat. One entry, ChooseCard, dispatches by side
// and by position in the trick to a rule chain and passes the chain's card through
// FallbackCard, so the answer is always a card the seat holds.

#include <array>

#include "model/state.h"
#include "play/auction_view.h"
#include "play/card.h"
#include "play/engine_tables.h"

namespace kelvara {

class PlayEngine {
 public:
  /// The card the seat plays now: a card it holds (kNoCard only when it holds none).
  /// Reads the board; changes nothing but the engine's own tables.
  Card ChooseCard(const GameState& state, int seat);

  /// Resets the engine's tables for a new board and forgets the auction's view.
  void StartBoard();

  /// Forgets what the declarer side's memory took in from trick `trick` (0-based) on, for
  /// tricks the table has taken back: the memory is again as it was when that trick began.
  void TakeBackTo(int trick);

  /// Gives the engine what the auction of the board showed; set when the auction ends.
  void SetAuctionView(const AuctionView& view) { auction_ = view; }

  /// The view of the auction the rule chains read.
  const AuctionView& Auction() const { return auction_; }

  /// How the last card from ChooseCard was chosen.
  const CardTrace& LastTrace() const { return trace_; }

  /// The engine's working tables, as the rule chains left them.
  const PlayTables& Tables() const { return tables_; }

 private:
  Card DeclarerPlay(PlayContext& ctx, int seat);
  Card DefenderPlay(PlayContext& ctx, int seat);

  PlayTables tables_{};
  CardTrace trace_{};
  AuctionView auction_{};
  // The declarer side's memory as each trick began, kept for the first `tricksKept_` tricks.
  std::array<DeclarerMemory, kTricks> memoryAtTrick_{};
  int tricksKept_ = 0;
};

/// The chosen card when the seat holds it; otherwise, while following to a trick, the seat's
/// lowest card of the suit led; otherwise (leading, or void in the suit led) its lowest card
/// of the lowest-numbered suit it holds. kNoCard only when the seat holds no card at all.
/// Sets trace.fallbackStep (0, 2 or 3) and trace.card when a trace is given.
Card FallbackCard(const GameState& state, int seat, Card chosen, CardTrace* trace = nullptr);

}  // namespace kelvara
