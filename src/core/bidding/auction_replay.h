#pragma once
// Replaying a given list of calls through the bidding engine exactly as the table
// makes the user's calls: for each call the engine is asked for the seat's call first
// (and its answer is dropped, so the engine's notes happen as at the table), then the
// call is checked, stored, filed by role, and PassRun is brought up to date.
//
//   BeginAuction(state, engine);
//   ReplayResult r = ReplayCalls(state, engine, calls);   // CallCount = calls made
//   NextCall next = AdvanceToNextCall(state);             // CallCount = the call now due
//   if (next.outcome == AuctionOutcome::Open) engine.ChooseCall(state, next.seat);
//   else if (next.outcome == AuctionOutcome::Contract) DecideContract(...);

#include <optional>
#include <string>
#include <vector>

#include "bidding/bidding_engine.h"
#include "model/auction.h"
#include "model/state.h"

namespace kelvara {

enum class ReplayError {
  None,
  UnknownCall,  // a text that is no call
  AuctionOver,  // the auction had already ended (a contract or four passes)
  CallLimit,    // 32 calls had already been made
  IllegalCall,  // the call may not be made at that point
};

/// The outcome of a replay: which call failed and why.
struct ReplayResult {
  ReplayError error = ReplayError::None;
  int index = -1;       // 0-based position of the call that failed in the list
  i16 call = 0;         // its code (0 for an unknown text)
  std::string message;  // one line for the user

  /// True when every call was made.
  bool Ok() const { return error == ReplayError::None; }
};

/// The call now due after AdvanceToNextCall.
struct NextCall {
  AuctionOutcome outcome = AuctionOutcome::Open;  // Open: `seat` is to call
  bool callLimit = false;                         // 32 calls were made: the board is passed out
  i16 seat = -1;
};

/// Clears the auction of the board in `state` as the table does at its start
/// (CallCount, PassRun, Auction, Dealer from BoardNo) and the engine's records.
void BeginAuction(GameState& state, BiddingEngine& engine);

/// Advances CallCount to the call now due and returns whether the auction is over
/// (a contract, four passes, or the limit of 32 calls) or which seat calls.
NextCall AdvanceToNextCall(GameState& state);

/// Makes one call for the seat whose turn it is, as the table makes the user's.
/// On failure nothing is stored and CallCount is left as it was.
ReplayResult ReplayCall(GameState& state, BiddingEngine& engine, i16 call);

/// Replays the calls in order, stopping at the first that fails (its index is set).
ReplayResult ReplayCalls(GameState& state, BiddingEngine& engine, const std::vector<i16>& calls);

/// Parses space-separated call texts (P/Pass, X/Dbl, XX/Rdb, 1C..7NT, 1N for 1NT).
/// Returns nothing and fills `failure` (UnknownCall, its index and message) on a word
/// that is no call.
std::optional<std::vector<i16>> ParseCallList(const std::string& text, ReplayResult& failure);

/// Parses and replays a space-separated list of calls.
ReplayResult ReplayCallText(GameState& state, BiddingEngine& engine, const std::string& text);

}  // namespace kelvara
