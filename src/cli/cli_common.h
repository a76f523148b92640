#pragma once
// What several subcommands read from their arguments in the same way: the deal and
// board of a position, the bidding settings of a settings file and the random source
// of --seed, the board set up as the table sets it up before its auction, and the texts of
// deals, calls and cards replayed as the table replays the user's. Every failure is a
// UsageError, so these can be driven without the program exiting.

#include <memory>
#include <string>

#include "bidding/bidding_engine.h"
#include "cli/command.h"
#include "model/random_source.h"
#include "model/state.h"
#include "play/play_engine.h"

namespace kelvara::cli {

/// The deal of a PBN deal text; throws UsageError when it is malformed.
HandTable ParseDealText(const std::string& text);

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

/// ReplayAuction, then the contract the auction reached with its declarer's vulnerability;
/// throws UsageError when the auction is not over or was passed out.
void ReplayAuctionToContract(GameState& state, BiddingEngine& engine, const BidSettingsBlock& block,
                             const std::string& calls);

/// "South trick 3 card 2" for the seat to play now.
std::string PlayPosition(const PlayState& play, int seat);

/// Plays the given cards (SA H10 HT C2) as the table plays the user's: the engine is asked
/// first (its answer dropped, so its tables are refreshed as at the table), then the given
/// card is played. Throws UsageError naming the first card that cannot be played.
void ReplayPlay(GameState& state, PlayEngine& engine, const std::string& cards);

}  // namespace kelvara::cli
