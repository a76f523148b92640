/*
 * Turns option values and typed deals, calls and cards into a game state, throwing UsageError with
 * a readable reason when a text cannot be used. A board is built in order: BoardWithDeal sets it
 * up, ReplayAuction or ReplayAuctionToContract runs the calls, and ReplayPlay then plays cards
 * under the contract those calls decided. The caller's GameState and engines carry the position
 * from one step to the next.
 */
#include "cli/cli_common.h"

#include <filesystem>
#include <limits>
#include <sstream>

#include "bidding/auction_replay.h"
#include "files/settings_file.h"
#include "model/auction.h"
#include "model/evaluation.h"
#include "model/pbn.h"
#include "play/play_state.h"

namespace kelvara::cli {

HandTable ParseDealText(const std::string& text) {
  std::string error;
  const auto deal = PbnToDeal(text, error);
  if (!deal) throw UsageError("bad deal: " + error);
  return *deal;
}

HandTable DealOption(const Args& args) {
  const std::string text = OptionValue(args, "--deal");
  if (text.empty()) throw UsageError("--deal is missing");
  return ParseDealText(text);
}

i16 BoardOption(const Args& args) {
  return static_cast<i16>(ParseNumber(OptionValue(args, "--board"), 1, kBoardsPerMatch, "--board"));
}

BidSettingsBlock ReadBidSettings(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw, so a path that cannot be examined is reported like a
  // missing one; a directory is refused here too.
  if (!std::filesystem::is_regular_file(path, ec)) throw UsageError("settings file not found: " + path);
  Settings settings;
  const DataFileResult r = ReadSettingsFile(path, settings, IfMissing::Leave);
  if (!r.ok()) throw UsageError("bad settings file: " + r.detail);
  return settings.BidSettings;
}

BidSettingsBlock BidSettingsOption(const Args& args) {
  const std::string path = OptionValue(args, "--settings");
  return path.empty() ? BidSettingsBlock{} : ReadBidSettings(path);
}

std::unique_ptr<RandomSource> RandomOption(const Args& args) {
  // The flag decides, not the value, so seed 0 is still a fixed seed. The lower bound of 0 lets
  // the cast to unsigned keep the number as typed.
  if (!HasFlag(args, "--seed")) return std::make_unique<ClockRandom>();
  const long seed = ParseNumber(OptionValue(args, "--seed"), 0, std::numeric_limits<long>::max(), "--seed");
  return std::make_unique<SeededRandom>(static_cast<std::uint64_t>(seed));
}

GameState BoardWithDeal(i16 board, const HandTable& deal) {
  GameState state;
  state.board.BoardVul = StandardBoardVul();
  state.board.BoardNo = board;
  state.board.Dealer = DealerOfBoard(board);
  state.deal.DealWork = deal;
  state.deal.Hands = deal;
  // Evaluation gets nothing but the state, so the deal has to be stored first.
  EvaluateHands(state);
  return state;
}

void ReplayAuction(GameState& state, BiddingEngine& engine, const BidSettingsBlock& block,
                   const std::string& calls) {
  // The settings go into the engine before the auction begins, so they apply from the first call.
  // An empty call text leaves the auction at its start.
  engine.ApplyBidSettings(block);
  BeginAuction(state, engine);
  const ReplayResult replay = ReplayCallText(state, engine, calls);
  if (!replay.Ok()) throw UsageError(replay.message);
}

void ReplayAuctionToContract(GameState& state, BiddingEngine& engine, const BidSettingsBlock& block,
                             const std::string& calls) {
  ReplayAuction(state, engine, block, calls);
  const NextCall next = AdvanceToNextCall(state);
  switch (next.outcome) {
    case AuctionOutcome::Open: throw UsageError("the auction is not over: no contract to play");
    case AuctionOutcome::PassedOut: throw UsageError("the board was passed out: no contract to play");
    case AuctionOutcome::Contract: break;
  }
  DecideBoardContract(state);
}

// Both counters start from zero and count what is already complete: TrickNo 0 with TrickCards 2
// reads "trick 1 card 3".
std::string PlayPosition(const PlayState& play, int seat) {
  return SeatName(seat) + " trick " + std::to_string(play.TrickNo + 1) + " card " +
         std::to_string(play.TrickCards + 1);
}

// Needs a decided contract and a started play state. Each card is checked before it is played, so
// when one is refused the cards before it stay played in the state.
void ReplayPlay(GameState& state, PlayEngine& engine, const std::string& cards) {
  std::istringstream in(cards);
  std::string word;
  while (in >> word) {
    const auto card = ParseCardText(word);
    if (!card) throw UsageError("unknown card '" + word + "'");
    const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
    if (seat < 0) throw UsageError(word + ": the play is over");
    // The engine is asked at every turn while the hand still holds the card, and its choice is
    // dropped: the typed card is the one played.
    engine.ChooseCard(state, seat);
    // Holding is tested before following suit, so a card from another hand is reported as not
    // held, never as a revoke.
    if (!Holds(state.deal.Hands, seat, *card)) {
      throw UsageError(CardText(*card) + " is not held by " + SeatName(seat) + " (" +
                       PlayPosition(state.play, seat) + ")");
    }
    if (IsRevoke(state.play, state.deal.Hands, seat, card->suit)) {
      throw UsageError(CardText(*card) + " by " + SeatName(seat) +
                       " is a revoke: " + SuitName(CardLed(state.play).suit) + " was led (" +
                       PlayPosition(state.play, seat) + ")");
    }
    PlayCardToTrick(state.play, state.deal.Hands, seat, *card, TrumpStrain(state.contract.Contract));
  }
}

}  // namespace kelvara::cli
