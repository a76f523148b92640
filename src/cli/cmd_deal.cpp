// kelvara-cli deal: one board dealt with the game's own shuffle, as a PBN deal.
#include <limits>
#include <memory>

#include "cli/command.h"
#include "model/dealing.h"
#include "model/pbn.h"
#include "model/random_source.h"

namespace kelvara::cli {
namespace {

int RunDeal(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  for (const auto& a : args) {
    if (a.rfind("--", 0) == 0 && a != "--board" && a != "--seed") throw UsageError("unknown option " + a);
  }
  if (const Args extra = Positional(args, {"--board", "--seed"}); !extra.empty()) {
    throw UsageError("unexpected argument " + extra.front());
  }
  const long board = ParseNumber(OptionValue(args, "--board"), 1, kBoardsPerMatch, "--board");
  std::unique_ptr<RandomSource> random;
  if (HasFlag(args, "--seed")) {
    const long seed = ParseNumber(OptionValue(args, "--seed"), 0, std::numeric_limits<long>::max(), "--seed");
    random = std::make_unique<SeededRandom>(static_cast<std::uint64_t>(seed));
  } else {
    random = std::make_unique<ClockRandom>();
  }
  // A seed fixes a whole match: board B is the B-th deal drawn from it.
  HandTable deal{};
  for (long b = 1; b <= board; ++b) deal = DealRandomHands(*random);
  out << DealToPbn(deal) << "\n";
  return 0;
}

KELVARA_CLI_COMMAND(
    "deal", "deal --board B [--seed N]   deal board B (1..16) with the game's shuffle; print the PBN deal",
    RunDeal);

}  // namespace
}  // namespace kelvara::cli
