#pragma once
// What several subcommands read from their arguments in the same way: the deal and
// board of a position, the bidding settings of a settings file and the random source
// of --seed, and the board set up as the table sets it up before its auction.

#include <memory>
#include <string>

#include "bidding/bidding_engine.h"
#include "cli/command.h"
#include "model/random_source.h"
#include "model/state.h"

namespace kelvara::cli {

/// The deal of "--deal D" (PBN); throws UsageError when it is missing or malformed.
HandTable DealOption(const Args& args);

/// The board number of "--board B"; throws UsageError unless it is 1..16.
i16 BoardOption(const Args& args);

/// The bidding block of a settings file; throws UsageError when the file is missing or damaged.
BidSettingsBlock ReadBidSettings(const std::string& path);

/// The bidding block of the file of "--settings FILE", or the default block when no file is named.
BidSettingsBlock BidSettingsOption(const Args& args);

/// A source seeded by "--seed N" so deals repeat, or one reseeded from the clock without it.
std::unique_ptr<RandomSource> RandomOption(const Args& args);

/// The state of a board with its vulnerability, dealer and deal, the hands evaluated.
GameState BoardWithDeal(i16 board, const HandTable& deal);

/// Sets the engine to the block, begins the board's auction and replays the calls as the
/// table makes the user's; throws UsageError naming the first call that cannot be made.
void ReplayAuction(GameState& state, BiddingEngine& engine, const BidSettingsBlock& block,
                   const std::string& calls);

}  // namespace kelvara::cli
