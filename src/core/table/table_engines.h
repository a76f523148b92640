#pragma once
// The computer's side of the table: the calls and cards of the seats the computer plays,
// and the bookkeeping of every call for the bidding engine. The controller talks to the
// engines only through this interface; StandardEngines holds the game's own bidding and
// play engines. A test or a simulation may derive from StandardEngines to decide some
// calls or cards itself.

#include "bidding/bidding_engine.h"
#include "model/state.h"
#include "play/card.h"
#include "play/play_engine.h"
#include "table/play_auction_view.h"

namespace kelvara {

class TableEngines {
 public:
  virtual ~TableEngines() = default;
  /// Gives the four seats their bidding settings from the stored block.
  virtual void ApplyBidSettings(const BidSettingsBlock& block) = 0;
  /// Clears the bidding engine's records for a new auction.
  virtual void StartAuction() = 0;
  /// The call the seat makes now (CallCount is the number of this call).
  virtual i16 ChooseCall(const GameState& state, int seat) = 0;
  /// Files a call that has been stored in the auction.
  virtual void RecordCall(const GameState& state, i16 call, int seat) = 0;
  /// True when the seat may not make the call now.
  virtual bool IsIllegalCall(const GameState& state, i16 call, int seat) = 0;
  /// 1 while the Hint command asks ChooseCall for South's call, else 0.
  virtual void SetHintMode(i16 mode) = 0;
  /// Resets the play engine's tables for a new play and gives it what the auction showed.
  virtual void StartBoard() = 0;
  /// The card the seat plays now.
  virtual Card ChooseCard(const GameState& state, int seat) = 0;
  /// Tricks from `trick` (0-based) on were taken back: the play engine forgets them.
  virtual void TakeBackTo(int trick) = 0;
};

/// The game's own engines.
class StandardEngines : public TableEngines {
 public:
  void ApplyBidSettings(const BidSettingsBlock& block) override { bidding_.ApplyBidSettings(block); }
  void StartAuction() override { bidding_.StartAuction(); }
  i16 ChooseCall(const GameState& state, int seat) override { return bidding_.ChooseCall(state, seat); }
  void RecordCall(const GameState& state, i16 call, int seat) override {
    bidding_.RecordCall(state, call, seat);
  }
  bool IsIllegalCall(const GameState& state, i16 call, int seat) override {
    return bidding_.IsIllegalCall(state, call, seat);
  }
  void SetHintMode(i16 mode) override { bidding_.SetHintMode(mode); }
  void StartBoard() override { StartPlayAfterAuction(play_, bidding_); }
  Card ChooseCard(const GameState& state, int seat) override { return play_.ChooseCard(state, seat); }
  void TakeBackTo(int trick) override { play_.TakeBackTo(trick); }

  /// The bidding engine, for its trace.
  const BiddingEngine& Bidding() const { return bidding_; }
  /// The play engine, for its trace.
  const PlayEngine& Play() const { return play_; }

 private:
  BiddingEngine bidding_;
  PlayEngine play_;
};

}  // namespace kelvara
