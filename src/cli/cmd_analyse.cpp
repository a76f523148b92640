// kelvara-cli analyse: the double-dummy table and the par of a deal, as one JSON object.
#include <string>

#include "analysis/double_dummy_solver.h"
#include "cli/cli_common.h"
#include "cli/command.h"

namespace kelvara::cli {
namespace {

// The text as a JSON string, quotes and backslashes escaped, control characters as \u00XX.
std::string JsonString(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string s = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (u < 0x20) {
      s += "\\u00";
      s += kHex[u >> 4];
      s += kHex[u & 0xF];
    } else {
      s += c;
    }
  }
  return s + "\"";
}

// {"NT": n, "S": n, "H": n, "D": n, "C": n}: the tricks of one declarer, no trump first.
std::string SeatTricksJson(const DoubleDummyResult& result, int seat) {
  static const int kStrainOrder[] = {NoTrump, Spades, Hearts, Diamonds, Clubs};
  std::string s = "{";
  for (const int strain : kStrainOrder) {
    if (s.size() > 1) s += ", ";
    s += JsonString(StrainLetter(strain)) + ": " + std::to_string(DoubleDummyTricks(result, seat, strain));
  }
  return s + "}";
}

std::string AnalysisJson(const DoubleDummyResult& result) {
  static const char* const kSeats[] = {"N", "E", "S", "W"};
  std::string s = "{\"tricks\": {";
  for (int seat = 0; seat < kSeatCount; ++seat) {
    s += (seat ? ", " : "") + JsonString(kSeats[seat]) + ": " + SeatTricksJson(result, seat);
  }
  s += "}, \"par\": {\"score\": " + std::to_string(result.ParScoreNS) + ", \"contracts\": [";
  for (std::size_t i = 0; i < result.ParContracts.size(); ++i) {
    s += (i ? ", " : "") + JsonString(result.ParContracts[i]);
  }
  return s + "]}}";
}

int RunAnalyse(const Args& args, std::ostream& out, std::ostream& err) {
  CheckOptionsOnly(args, {"--deal", "--board"});
  const HandTable deal = DealOption(args);
  const i16 board = BoardOption(args);
  const DoubleDummySolve solve = SolveDeal(deal, board);
  if (!solve.Ok()) {
    err << "kelvara-cli analyse: " << solve.error << "\n";
    return 1;
  }
  out << AnalysisJson(*solve.result) << "\n";
  return 0;
}

KELVARA_CLI_COMMAND(
    "analyse",
    "analyse --deal D --board B   the double-dummy tricks of each declarer and strain and the "
    "par for the board's dealer and vulnerability, as JSON",
    RunAnalyse);

}  // namespace
}  // namespace kelvara::cli
