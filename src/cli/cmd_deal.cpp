// kelvara-cli deal: one board dealt with the game's own shuffle, as a PBN deal.
#include <memory>

#include "cli/cli_common.h"
#include "cli/command.h"
#include "model/dealing.h"
#include "model/pbn.h"

namespace kelvara::cli {
namespace {

int RunDeal(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  CheckOptionsOnly(args, {"--board", "--seed"});
  const i16 board = BoardOption(args);
  const std::unique_ptr<RandomSource> random = RandomOption(args);
  // A seed fixes a whole match: board B is the B-th deal drawn from it.
  HandTable deal{};
  for (int b = 1; b <= board; ++b) deal = DealRandomHands(*random);
  out << DealToPbn(deal) << "\n";
  return 0;
}

KELVARA_CLI_COMMAND(
    "deal", "deal --board B [--seed N]   deal board B (1..16) with the game's shuffle; print the PBN deal",
    RunDeal);

}  // namespace
}  // namespace kelvara::cli
