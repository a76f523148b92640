#pragma once
// Queries and updates of the auction table shared by the table flow, the
// bidding engine and the command-line tool.

#include "model/state.h"

namespace kelvara {

/// Seat that makes call number n (1-based) with the given dealer.
constexpr i16 SeatOfCall(int dealer, int n) { return static_cast<i16>((n + dealer - 1) % 4); }

/// Call code of call number n (1..32), or 0 when n is outside the table.
i16 CallNumber(const AuctionState& auction, int dealer, int n);

/// The call made k calls before the current one (CallCount): 1 = right-hand opponent's
/// last call, 2 = partner's, 3 = left-hand opponent's; 0 before the start of the auction.
i16 CallAgo(const AuctionState& auction, int dealer, int k);

/// Stores `call` as call number CallCount in its seat's column. CallCount must be 1..32.
void StoreCall(AuctionState& auction, int dealer, i16 call);

/// Updates PassRun for a call just made: a Pass adds one, any other call clears it.
void CountPass(AuctionState& auction, i16 call);

enum class AuctionOutcome { Open, Contract, PassedOut };

/// Decides whether the auction is over once CallCount has been advanced to the call now
/// due: a contract after more than four calls are due and three passes; passed out after
/// four passes (which overrides the first test).
AuctionOutcome AuctionStatus(const AuctionState& auction);

/// Sets Contract, Doubled, Redoubled, Declarer and Dummy from a finished auction
/// (CallCount is the number of the call that would be next).
void DecideContract(const AuctionState& auction, int dealer, ContractState& contract);

/// DecideContract for the board's finished auction, and DeclarerVul from the board's
/// vulnerability. Contract stays 0 when the auction holds no bid.
void DecideBoardContract(GameState& state);

/// Parses a call as typed: "P"/"Pass", "X"/"Dbl", "XX"/"Rdb", "1C".."7NT" ("1N" for 1NT).
/// Returns 0 for anything else.
i16 ParseCallText(const std::string& text);

}  // namespace kelvara
