// kelvara-cli imps: Team A's IMPs on a board from the North-South results of both rooms.
#include "cli/command.h"
#include "scoring/scoring.h"

namespace kelvara::cli {
namespace {

// Stores a North-South result as the room's plus or minus column.
void PutResult(ScoreRow& row, int base, long result) {
  row[static_cast<std::size_t>(base + RoomScoreNS)] = static_cast<i16>(result > 0 ? result : 0);
  row[static_cast<std::size_t>(base + RoomScoreEW)] = static_cast<i16>(result < 0 ? -result : 0);
}

int RunImps(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  if (args.size() != 2) throw UsageError("expected OPEN CLOSE: the North-South results of both rooms");
  const long open = ParseNumber(args[0], -32767, 32767, "OPEN");
  const long close = ParseNumber(args[1], -32767, 32767, "CLOSE");
  ScoreRow row{};
  PutResult(row, ScoreOpenBase, open);
  PutResult(row, ScoreCloseBase, close);
  out << BoardImps(row) << "\n";
  return 0;
}

KELVARA_CLI_COMMAND("imps",
                    "imps OPEN CLOSE   Team A's IMPs from the North-South results of the Open and Close Room "
                    "(e.g. imps 420 -50)",
                    RunImps);

}  // namespace
}  // namespace kelvara::cli
