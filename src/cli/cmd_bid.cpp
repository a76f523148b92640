// kelvara-cli bid: the engine's call for the seat whose turn it is after a given auction.
#include <string>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "cli/cli_common.h"
#include "cli/command.h"

namespace kelvara::cli {
namespace {

// Rebuilds a position from the arguments, replays the given calls through a bidding engine, then
// asks that same engine for one further call and prints it. Deal, board and settings are all read
// before the replay, so a bad value in them ends the run first.
const std::vector<std::string> kValued = {"--deal", "--board", "--auction", "--settings"};

int RunBid(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  CheckOptionsOnly(args, kValued, {"--trace"});
  const HandTable deal = DealOption(args);
  const i16 board = BoardOption(args);
  const BidSettingsBlock block = BidSettingsOption(args);

  GameState state = BoardWithDeal(board, deal);
  BiddingEngine engine;
  ReplayAuction(state, engine, block, OptionValue(args, "--auction"));

  // A finished auction and the 32-call limit both come back as an outcome other than Open;
  // callLimit only picks the message.
  const NextCall next = AdvanceToNextCall(state);
  if (next.outcome != AuctionOutcome::Open) {
    throw UsageError(next.callLimit ? "the auction has reached 32 calls" : "the auction is over");
  }
  const i16 call = engine.ChooseCall(state, next.seat);
  out << CallText(call) << "\n";
  if (HasFlag(args, "--trace")) out << engine.LastTrace().Text() << "\n";
  return 0;
}

KELVARA_CLI_COMMAND(
    "bid",
    "bid --deal D --board B [--auction CALLS] [--settings FILE] [--trace]   the engine's call "
    "for the next seat after CALLS (P X XX 1C..7NT)",
    RunBid);

}  // namespace
}  // namespace kelvara::cli
