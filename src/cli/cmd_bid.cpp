// kelvara-cli bid: the engine's call for the seat whose turn it is after a given auction.
#include <filesystem>
#include <string>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "cli/command.h"
#include "files/settings_file.h"
#include "model/evaluation.h"
#include "model/pbn.h"

namespace kelvara::cli {
namespace {

const std::vector<std::string> kValued = {"--deal", "--board", "--auction", "--settings"};

// The stored bidding block of a settings file; a missing or damaged file is an error.
BidSettingsBlock ReadBidSettings(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw UsageError("settings file not found: " + path);
  Settings settings;
  const DataFileResult r = ReadSettingsFile(path, settings, IfMissing::Leave);
  if (!r.ok()) throw UsageError("bad settings file: " + r.detail);
  return settings.BidSettings;
}

int RunBid(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  for (const auto& a : args) {
    if (a.rfind("--", 0) != 0) continue;
    bool known = a == "--trace";
    for (const auto& v : kValued) known = known || a == v;
    if (!known) throw UsageError("unknown option " + a);
  }
  if (const Args extra = Positional(args, kValued); !extra.empty()) {
    throw UsageError("unexpected argument " + extra.front());
  }

  const std::string dealText = OptionValue(args, "--deal");
  if (dealText.empty()) throw UsageError("--deal is missing");
  std::string error;
  const auto deal = PbnToDeal(dealText, error);
  if (!deal) throw UsageError("bad deal: " + error);
  const auto board =
      static_cast<i16>(ParseNumber(OptionValue(args, "--board"), 1, kBoardsPerMatch, "--board"));

  BidSettingsBlock block{};
  if (const std::string path = OptionValue(args, "--settings"); !path.empty()) block = ReadBidSettings(path);

  GameState state;
  state.board.BoardVul = StandardBoardVul();
  state.board.BoardNo = board;
  state.board.Dealer = DealerOfBoard(board);
  state.deal.DealWork = *deal;
  state.deal.Hands = *deal;
  EvaluateHands(state);

  BiddingEngine engine;
  engine.ApplyBidSettings(block);
  BeginAuction(state, engine);
  const ReplayResult replay = ReplayCallText(state, engine, OptionValue(args, "--auction"));
  if (!replay.Ok()) throw UsageError(replay.message);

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
