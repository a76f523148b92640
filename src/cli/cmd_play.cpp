// kelvara-cli play: the engine's card for the seat whose turn it is after a given auction
// and a given play.
#include <string>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "cli/cli_common.h"
#include "cli/command.h"
#include "model/auction.h"
#include "play/play_engine.h"
#include "play/play_state.h"
#include "table/play_auction_view.h"

namespace kelvara::cli {
namespace {

const std::vector<std::string> kValued = {"--deal", "--board", "--auction", "--play", "--settings"};

// The board with its deal, evaluated, and the auction replayed to its contract by `bidding`.
GameState BoardAfterAuction(const Args& args, BiddingEngine& bidding) {
  const HandTable deal = DealOption(args);
  const i16 board = BoardOption(args);
  const std::string auction = OptionValue(args, "--auction");
  if (auction.empty()) throw UsageError("--auction is missing");
  const BidSettingsBlock block = BidSettingsOption(args);

  GameState state = BoardWithDeal(board, deal);
  ReplayAuctionToContract(state, bidding, block, auction);
  return state;
}

int RunPlay(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  CheckOptionsOnly(args, kValued, {"--trace"});
  BiddingEngine bidding;
  GameState state = BoardAfterAuction(args, bidding);
  StartPlayState(state.play);
  PlayEngine engine;
  StartPlayAfterAuction(engine, bidding);
  ReplayPlay(state, engine, OptionValue(args, "--play"));

  const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
  if (seat < 0) throw UsageError("the play is over");
  const std::string where = PlayPosition(state.play, seat);
  const Card card = engine.ChooseCard(state, seat);
  out << CardText(card) << "\n";
  if (HasFlag(args, "--trace")) out << where << ": " << engine.LastTrace().Text() << "\n";
  return 0;
}

KELVARA_CLI_COMMAND(
    "play",
    "play --deal D --board B --auction CALLS [--play CARDS] [--settings FILE] [--trace]   the "
    "engine's card for the next seat after the auction and CARDS (SA H10 HT C2)",
    RunPlay);

}  // namespace
}  // namespace kelvara::cli
