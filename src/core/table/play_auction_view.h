#pragma once
// The bridge from the bidding engine's records to the play engine: what the auction showed,
// copied once the auction has ended. The table and kelvara-cli both start a play this way.

#include "bidding/bidding_engine.h"
#include "bidding/role_records.h"
#include "play/auction_view.h"
#include "play/play_engine.h"

namespace kelvara {

/// The play engine's view of an auction from the bidding engine's records of it.
AuctionView AuctionViewOf(const BiddingRecords& records);

/// Readies the play engine for the play that follows the auction `bidding` has just filed:
/// fresh tables and the view of that auction.
void StartPlayAfterAuction(PlayEngine& play, const BiddingEngine& bidding);

}  // namespace kelvara
