#pragma once
// What a decision procedure sees while it decides one call: the game state, the
// engine's records by role, the seat settings, and the trace it marks its rows in.
//
// A procedure reads everything but writes only PartnerShown and the slam state; it
// never writes the role records. Each procedure opens a trace scope with its own name
// and marks the row of its table that decided:
//
//   i16 WeakOpeningCall(BidContext& ctx, int seat) {
//     auto scope = ctx.Enter("WeakOpeningCall");
//     ...
//     if (isGambling) { ctx.Row(1); return BidCode(3, NoTrump); }
//   }

#include <string_view>
#include <vector>

#include "bidding/bid_settings.h"
#include "bidding/call_trace.h"
#include "bidding/role_records.h"
#include "model/state.h"

namespace kelvara {

class BidContext;

/// Marks a procedure as the one deciding until the scope ends.
class [[nodiscard]] TraceScope {
 public:
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;
  ~TraceScope();

 private:
  friend class BidContext;
  explicit TraceScope(BidContext& ctx) : ctx_(ctx) {}
  BidContext& ctx_;
};

class BidContext {
 public:
  BidContext(const GameState& state, BiddingRecords& records, const BidSettingsTable& settings,
             CallTrace& trace, i16 hintMode);

  /// The whole game state of the board.
  const GameState& State() const { return state_; }
  /// The records by role of the current auction.
  const BiddingRecords& Records() const { return records_; }
  /// The evaluation of a seat's hand (seat taken mod 4).
  const SeatEval& Eval(int seat) const;
  /// The bidding settings of a seat (seat taken mod 4).
  const SeatBidSettings& Settings(int seat) const;
  /// True when the seat was dealt the card (suit 0..3, rank 2..14).
  bool Holds(int seat, int suit, int rank) const;
  /// The call made k calls before the current one; 0 when there is none.
  i16 CallAgo(int k) const;
  /// The number of the call being decided.
  i16 CallCount() const { return state_.auction.CallCount; }
  /// Consecutive passes just before the call being decided.
  i16 PassRun() const { return state_.auction.PassRun; }
  /// True when the seat's side is vulnerable on this board.
  bool Vulnerable(int seat) const;
  /// 1 while the Hint command asks for South's call, else 0.
  i16 HintMode() const { return hintMode_; }

  /// PartnerShown[bound][item][seat]; 0 for indexes outside the table.
  i16 Shown(int bound, int item, int seat) const;
  /// Sets an entry of PartnerShown (indexes outside the table change nothing).
  void SetShown(int bound, int item, int seat, int value);
  /// Raises an entry to `value` when it is lower (a lower limit).
  void RaiseShown(int bound, int item, int seat, int value);
  /// Lowers an entry to `value` when it is higher (an upper limit).
  void LowerShown(int bound, int item, int seat, int value);
  /// The slam exploration state, which slam routines may change.
  SlamState& Slam() { return records_.Slam; }
  const SlamState& Slam() const { return records_.Slam; }

  /// Enters a procedure in the trace; the rows marked until the scope ends are its own.
  /// Entering the procedure that is already innermost adds no second step.
  TraceScope Enter(std::string_view procedure);
  /// Marks the row of the innermost procedure that decided the call.
  void Row(int row);
  void Row(std::string_view label);
  /// Adds a remark to the innermost procedure's step.
  void Note(std::string_view text);
  /// Marks the procedure as not built yet.
  void NotYetBuilt(std::string_view procedure);

  /// The trace of the call being decided.
  const CallTrace& Trace() const { return trace_; }

 private:
  friend class TraceScope;
  TraceStep* Innermost();

  const GameState& state_;
  BiddingRecords& records_;
  const BidSettingsTable& settings_;
  CallTrace& trace_;
  i16 hintMode_;
  std::vector<std::size_t> open_;  // indexes into trace_.Steps of the procedures entered
};

}  // namespace kelvara
