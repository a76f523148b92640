#include "cli/cli_common.h"

#include <filesystem>
#include <limits>

#include "bidding/auction_replay.h"
#include "files/settings_file.h"
#include "model/evaluation.h"
#include "model/pbn.h"

namespace kelvara::cli {

HandTable DealOption(const Args& args) {
  const std::string text = OptionValue(args, "--deal");
  if (text.empty()) throw UsageError("--deal is missing");
  std::string error;
  const auto deal = PbnToDeal(text, error);
  if (!deal) throw UsageError("bad deal: " + error);
  return *deal;
}

i16 BoardOption(const Args& args) {
  return static_cast<i16>(ParseNumber(OptionValue(args, "--board"), 1, kBoardsPerMatch, "--board"));
}

BidSettingsBlock ReadBidSettings(const std::string& path) {
  std::error_code ec;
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
  EvaluateHands(state);
  return state;
}

void ReplayAuction(GameState& state, BiddingEngine& engine, const BidSettingsBlock& block,
                   const std::string& calls) {
  engine.ApplyBidSettings(block);
  BeginAuction(state, engine);
  const ReplayResult replay = ReplayCallText(state, engine, calls);
  if (!replay.Ok()) throw UsageError(replay.message);
}

}  // namespace kelvara::cli
