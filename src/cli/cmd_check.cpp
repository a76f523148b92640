// kelvara-cli check: reads a hand file and checks each of its 16 boards.
#include "cli/command.h"
#include "model/hand_file.h"
#include "model/hand_text.h"

namespace kelvara::cli {
namespace {

// Loads one hand file into a table and runs the deal check over each board's row, printing ok or
// one line per finding. The exit code is 2 when the file cannot be read, 1 when a board has
// findings and 0 otherwise.
int RunCheck(const Args& args, std::ostream& out, std::ostream& err) {
  RejectUnknownOptions(args, {});
  const Args files = Positional(args, {});
  if (files.size() != 1) throw UsageError("expects exactly one hand file");
  BuiltInHandTable table;
  if (const auto failure = ReadHandFile(files.front(), table)) {
    err << failure->text << "\n";
    return 2;
  }
  bool allValid = true;
  for (int board = 1; board <= kBoardsPerMatch; ++board) {
    const auto findings = CheckDeal(TextToHand(HandTextOfRow(table, board)), true);
    if (findings.empty()) out << "Board " << board << ": ok\n";
    for (const auto& f : findings) out << "Board " << board << ": " << f << "\n";
    // One board with findings keeps this false, yet the loop goes on to report the rest.
    allValid = allValid && findings.empty();
  }
  return allValid ? 0 : 1;
}

KELVARA_CLI_COMMAND("check",
                    "check FILE   read a hand file and check its 16 boards (exit 1 if any is invalid)",
                    RunCheck);

}  // namespace
}  // namespace kelvara::cli
