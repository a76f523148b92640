// kelvara-cli's card list (--play, "SA H10 HT C2 ..."): the cards replayed through the play
// engine as the table replays the user's, then the engine's card for the next seat. The first
// byte picks one of a few contracts on the fixed deal.
#include "bidding/bidding_engine.h"
#include "cli/cli_common.h"
#include "common.h"
#include "play/play_engine.h"
#include "play/play_state.h"
#include "table/play_auction_view.h"

using namespace kelvara;

namespace {

// Auctions on the fixed deal with North dealing (board 1): two notrump games, a part score
// after an overcall, a slam.
const char* const kAuctions[] = {
    "1D P 1H P 3NT P P P",
    "1C P 1D P 1NT P 3NT P P P",
    "1C 1S 2D 2S P P 3D P P P",
    "1C P 2D 2S 3D P 3S P 4NT P 5H P 6D P P P",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char* auction = kAuctions[data[0] % (sizeof kAuctions / sizeof kAuctions[0])];
  GameState state = cli::BoardWithDeal(1, fuzz::FixedDeal());
  BiddingEngine bidding;
  try {
    cli::ReplayAuctionToContract(state, bidding, BidSettingsBlock{}, auction);
  } catch (const cli::UsageError&) {
    return 0;  // an auction the replay refuses is not what this target is about
  }
  StartPlayState(state.play);
  PlayEngine engine;
  StartPlayAfterAuction(engine, bidding);
  try {
    cli::ReplayPlay(state, engine, fuzz::AsText(data + 1, size - 1));
  } catch (const cli::UsageError&) {
    return 0;
  }
  const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
  if (seat < 0) return 0;
  const Card card = engine.ChooseCard(state, seat);
  if (!Holds(state.deal.Hands, seat, card) || IsRevoke(state.play, state.deal.Hands, seat, card.suit)) {
    fuzz::Broken("the engine chose a card the seat cannot play");
  }
  return 0;
}
