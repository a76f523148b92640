#pragma once
// The bidding engine: files every call of the auction by role, chooses the computer's
// calls through the decision procedures of each role and stage, and judges whether a
// call may be made. It reads the game state and writes only its own records.
//
// The table calls it like this for every call of an auction:
//   StartAuction()                          at the start of the auction
//   ++CallCount; ChooseCall(state, seat)    for the seat whose turn it is
//   IsIllegalCall(state, call, seat)        for the user's call
//   StoreCall(...); RecordCall(state, call, seat)   once the call stands in Auction

#include "bidding/bid_settings.h"
#include "bidding/call_trace.h"
#include "bidding/procedures.h"
#include "bidding/role_records.h"
#include "model/state.h"

namespace kelvara {

/// The 1-based number that the seat's next call will have in its own role record:
/// the first role of opener, responder, overcaller, advancer, doubler, doubler's
/// partner held by the seat decides; 10 when that record is full, 1 without a role.
int NextCallNumber(const BiddingRecords& records, int seat);

/// True when `call` may not be made as call number CallCount of the auction: a Double
/// needs an opponent's bid as the last call, or two passes after it; a Redouble an
/// opponent's Double likewise; a bid must be above the last earlier bid. Pass is always
/// allowed. Codes that are no call at all (0, 1, 2, 6..9, negative) are not allowed.
bool IsIllegalCall(const AuctionState& auction, int dealer, i16 call);

/// Files a call that stands in Auction as call number CallCount under the role of its
/// seat, and under the reopening pair's balancing records; updates LastBid.
void FileCall(BiddingRecords& records, const AuctionState& auction, int dealer, i16 call, int seat);

/// The dispatch row (1..13) that applies to `seat` under the current records.
int DispatchRow(const BiddingRecords& records, int seat);

class BiddingEngine {
 public:
  BiddingEngine();
  /// An engine that runs the given procedures in place of the game's own.
  explicit BiddingEngine(const ProcedureTable& procedures);

  /// Rebuilds the per-seat bidding values from the stored block.
  void ApplyBidSettings(const BidSettingsBlock& block);
  /// Clears the role records, their seats, PartnerShown and the slam state.
  void StartAuction();
  /// The call the engine makes for `seat` as call number CallCount (already advanced).
  /// Procedures may note what partner has shown; the role records stay unchanged.
  i16 ChooseCall(const GameState& state, int seat);
  /// Files `call` of `seat`, already stored in Auction as call number CallCount.
  void RecordCall(const GameState& state, i16 call, int seat);
  /// True when `call` may not be made now (see the free IsIllegalCall).
  bool IsIllegalCall(const GameState& state, i16 call, int seat) const;
  /// The reasons of the last call ChooseCall returned.
  const CallTrace& LastTrace() const { return trace_; }

  /// 1 while the Hint command asks for South's call, else 0.
  i16 HintMode() const { return hintMode_; }
  /// Sets the hint mode (1 during a hint, 0 otherwise).
  void SetHintMode(i16 mode) { hintMode_ = mode != 0 ? i16{1} : i16{0}; }

  /// The records by role of the current auction.
  const BiddingRecords& Records() const { return records_; }
  /// The per-seat bidding values in force.
  const BidSettingsTable& Settings() const { return settings_; }
  /// The 1-based number of the seat's next call in its role record.
  int NextCallNumber(int seat) const { return kelvara::NextCallNumber(records_, seat); }

 private:
  // The procedure and its name for a dispatch row; nullptr when the row gives Pass.
  struct Choice {
    BidProcedure procedure = nullptr;
    const char* name = "";
  };
  Choice ChooseProcedure(int row) const;

  ProcedureTable procedures_;
  BiddingRecords records_;
  BidSettingsTable settings_{};
  CallTrace trace_;
  i16 hintMode_ = 0;
};

}  // namespace kelvara
