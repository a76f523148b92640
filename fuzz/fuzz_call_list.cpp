// kelvara-cli's call list (--auction, "1C P 1H X ..."): the calls replayed through the bidding
// engine as the table replays the user's, then the engine's call for the next seat. The first
// byte picks the board (dealer and vulnerability) and the bidding settings.
#include "bidding/auction_replay.h"
#include "bidding/bid_settings.h"
#include "bidding/bidding_engine.h"
#include "cli/cli_common.h"
#include "common.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int board = data[0] % kBoardsPerMatch + 1;
  BidSettingsBlock block{};
  if (data[0] & 0x10) {
    for (const int side : {kSideNS, kSideEW}) {
      for (const int offset : bid_block::kConventions) SetBlockItem(block, offset, side, 1);
    }
  }
  if (data[0] & 0x20) SetBlockItem(block, bid_block::kSystem, kSideEW, 1);
  GameState state = cli::BoardWithDeal(static_cast<i16>(board), fuzz::FixedDeal());
  BiddingEngine engine;
  try {
    cli::ReplayAuction(state, engine, block, fuzz::AsText(data + 1, size - 1));
  } catch (const cli::UsageError&) {
    return 0;
  }
  const NextCall next = AdvanceToNextCall(state);
  if (next.outcome != AuctionOutcome::Open) return 0;
  const i16 call = engine.ChooseCall(state, next.seat);
  if (engine.IsIllegalCall(state, call, next.seat)) fuzz::Broken("the engine chose an illegal call");
  return 0;
}
