// kelvara-cli play: the engine's card for the seat whose turn it is after a given auction
// and a given play.
#include <filesystem>
#include <sstream>
#include <string>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "cli/command.h"
#include "files/settings_file.h"
#include "model/auction.h"
#include "model/evaluation.h"
#include "model/pbn.h"
#include "play/play_engine.h"
#include "play/play_state.h"

namespace kelvara::cli {
namespace {

const std::vector<std::string> kValued = {"--deal", "--board", "--auction", "--play", "--settings"};

// The stored bidding block of a settings file; a missing or damaged file is an error.
BidSettingsBlock ReadBidSettings(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw UsageError("settings file not found: " + path);
  Settings settings;
  const DataFileResult r = ReadSettingsFile(path, settings, IfMissing::Leave);
  if (!r.ok()) throw UsageError("bad settings file: " + r.detail);
  return settings.BidSettings;
}

void CheckOptions(const Args& args) {
  for (const auto& a : args) {
    if (a.rfind("--", 0) != 0) continue;
    bool known = a == "--trace";
    for (const auto& v : kValued) known = known || a == v;
    if (!known) throw UsageError("unknown option " + a);
  }
  if (const Args extra = Positional(args, kValued); !extra.empty()) {
    throw UsageError("unexpected argument " + extra.front());
  }
}

// The board with its deal, evaluated, and the auction replayed to its contract.
GameState BoardAfterAuction(const Args& args) {
  const std::string dealText = OptionValue(args, "--deal");
  if (dealText.empty()) throw UsageError("--deal is missing");
  std::string error;
  const auto deal = PbnToDeal(dealText, error);
  if (!deal) throw UsageError("bad deal: " + error);
  const auto board =
      static_cast<i16>(ParseNumber(OptionValue(args, "--board"), 1, kBoardsPerMatch, "--board"));
  const std::string auction = OptionValue(args, "--auction");
  if (auction.empty()) throw UsageError("--auction is missing");

  BidSettingsBlock block{};
  if (const std::string path = OptionValue(args, "--settings"); !path.empty()) block = ReadBidSettings(path);

  GameState state;
  state.board.BoardVul = StandardBoardVul();
  state.board.BoardNo = board;
  state.board.Dealer = DealerOfBoard(board);
  state.deal.DealWork = *deal;
  state.deal.Hands = *deal;
  EvaluateHands(state);

  BiddingEngine bidding;
  bidding.ApplyBidSettings(block);
  BeginAuction(state, bidding);
  const ReplayResult replay = ReplayCallText(state, bidding, auction);
  if (!replay.Ok()) throw UsageError(replay.message);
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
  CheckOptions(args);
  GameState state = BoardAfterAuction(args);
  StartPlayState(state.play);
  PlayEngine engine;
  engine.StartBoard();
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
