// kelvara-cli play: the engine's card for the seat whose turn it is after a given auction
// and a given play.
#include <sstream>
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
  ReplayAuction(state, bidding, block, auction);
  const NextCall next = AdvanceToNextCall(state);
  switch (next.outcome) {
    case AuctionOutcome::Open: throw UsageError("the auction is not over: no contract to play");
    case AuctionOutcome::PassedOut: throw UsageError("the board was passed out: no contract to play");
    case AuctionOutcome::Contract: break;
  }
  DecideContract(state.auction, state.board.Dealer, state.contract);
  state.contract.DeclarerVul =
      IsSideVulnerable(state.board.BoardVul[static_cast<std::size_t>(board)], state.contract.Declarer) ? 1
                                                                                                       : 0;
  return state;
}

// "South trick 3 card 2" for the seat to play now.
std::string Position(const PlayState& play, int seat) {
  return SeatName(seat) + " trick " + std::to_string(play.TrickNo + 1) + " card " +
         std::to_string(play.TrickCards + 1);
}

// Plays the given cards as the table plays the user's: the engine is asked first (its answer
// dropped, so its tables are refreshed as at the table), then the given card is played.
void ReplayPlay(GameState& state, PlayEngine& engine, const std::string& cards) {
  std::istringstream in(cards);
  std::string word;
  while (in >> word) {
    const auto card = ParseCardText(word);
    if (!card) throw UsageError("unknown card '" + word + "'");
    const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
    if (seat < 0) throw UsageError(word + ": the play is over");
    engine.ChooseCard(state, seat);
    if (!Holds(state.deal.Hands, seat, *card)) {
      throw UsageError(CardText(*card) + " is not held by " + SeatName(seat) + " (" +
                       Position(state.play, seat) + ")");
    }
    if (IsRevoke(state.play, state.deal.Hands, seat, card->suit)) {
      throw UsageError(CardText(*card) + " by " + SeatName(seat) + " is a revoke: " +
                       SuitName(CardLed(state.play).suit) + " was led (" + Position(state.play, seat) + ")");
    }
    PlayCardToTrick(state.play, state.deal.Hands, seat, *card, TrumpStrain(state.contract.Contract));
  }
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
  const std::string where = Position(state.play, seat);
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
