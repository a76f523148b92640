// kelvara-cli eval: the evaluation records of the four hands of a deal, as JSON.
#include <array>
#include <string>

#include "cli/cli_common.h"
#include "cli/command.h"
#include "model/evaluation.h"

namespace kelvara::cli {
namespace {

// Turns the evaluation of a deal's four hands into one JSON object keyed by seat letter. RunEval
// evaluates the deal once and writes the outer braces, SeatJson builds the object of one seat, and
// JsonArray renders the fixed-size arrays in it. Keys are plain literals and values are numbers,
// so nothing needs escaping.
template <std::size_t N>
std::string JsonArray(const std::array<i16, N>& values) {
  std::string s = "[";
  for (std::size_t i = 0; i < N; ++i) s += (i ? "," : "") + std::to_string(values[i]);
  return s + "]";
}

std::string SeatJson(const SeatEval& e) {
  std::string s = "{";
  const auto field = [&s](const char* name, const std::string& value) {
    // A string longer than the opening brace already holds a field, so the comma precedes every
    // field but the first.
    if (s.size() > 1) s += ",";
    s += std::string("\"") + name + "\":" + value;
  };
  field("SuitHcp", JsonArray(e.SuitHcp));
  field("Hcp", std::to_string(e.Hcp));
  field("SuitLen", JsonArray(e.SuitLen));
  field("ShortPts", std::to_string(e.ShortPts));
  field("SupportShortPts", std::to_string(e.SupportShortPts));
  field("BalancedClass", std::to_string(e.BalancedClass));
  field("HasFiveMajor", std::to_string(e.HasFiveMajor));
  field("NoShortSuit", std::to_string(e.NoShortSuit));
  field("SuitTopClass", JsonArray(e.SuitTopClass));
  field("SuitQuality", JsonArray(e.SuitQuality));
  field("SuitTopRun", JsonArray(e.SuitTopRun));
  field("TopClassTotal", std::to_string(e.TopClassTotal));
  field("SuitsByLength", JsonArray(e.SuitsByLength));
  return s + "}";
}

int RunEval(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  CheckOptionsOnly(args, {"--deal"});
  const HandTable deal = DealOption(args);
  const auto evals = EvaluateHands(deal);
  out << "{";
  // The letters must follow the seat indices of evals, or a hand would be printed under another
  // seat.
  const char* seats[] = {"N", "E", "S", "W"};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    out << (seat ? "," : "") << "\"" << seats[seat]
        << "\":" << SeatJson(evals[static_cast<std::size_t>(seat)]);
  }
  out << "}\n";
  return 0;
}

KELVARA_CLI_COMMAND("eval", "eval --deal D   evaluate the four hands of a PBN deal; print JSON", RunEval);

}  // namespace
}  // namespace kelvara::cli
