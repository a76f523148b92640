// kelvara-cli score: the duplicate score of one contract.
#include <cctype>

#include "cli/command.h"
#include "model/encodings.h"
#include "model/state.h"
#include "scoring/scoring.h"

namespace kelvara::cli {
namespace {

// The cast to unsigned char matters because toupper is undefined for negative values, which a
// plain char can hold for non-ASCII bytes. The text comes in by value, so callers keep the
// original spelling for their messages.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

struct ContractArg {
  i16 code = 0;
  int doubledState = 0;
};

// "4S", "3NT", "2HX", "7NTXX": level 1..7, strain C D H S NT, then X or XX.
ContractArg ParseContract(const std::string& text) {
  const std::string t = Upper(text);
  const auto bad = [&text]() {
    return UsageError("CONTRACT must be a level 1-7, a strain C, D, H, S or NT and X or XX when doubled: " +
                      text);
  };
  // The size test comes first because the code below reads t[0] and t[1].
  if (t.size() < 2 || t[0] < '1' || t[0] > '7') throw bad();
  const int level = t[0] - '0';
  std::size_t pos = 1;
  int strain = -1;
  // A lone "N", as in "3N", does not match here, finds no place in the suit letters either, and is
  // rejected.
  if (t.compare(pos, 2, "NT") == 0) {
    strain = NoTrump;
    pos += 2;
  } else {
    // The position of the letter is the strain number, so the order must stay clubs 0 up to spades
    // 3: "4S" gives strain 3.
    const std::string letters = "CDHS";
    const std::size_t found = letters.find(t[pos]);
    if (found == std::string::npos) throw bad();
    strain = static_cast<int>(found);
    ++pos;
  }
  // The rest must match as a whole: "2HX" leaves "X", "4S" leaves nothing, and "4SXXX" is refused.
  const std::string marks = t.substr(pos);
  ContractArg contract;
  contract.code = BidCode(level, strain);
  if (marks == "X")
    contract.doubledState = 1;
  else if (marks == "XX")
    contract.doubledState = 2;
  else if (!marks.empty())
    throw bad();
  return contract;
}

i16 ParseSeat(const std::string& text) {
  const std::string t = Upper(text);
  const std::string seats = "NESW";
  if (t.size() != 1 || seats.find(t[0]) == std::string::npos) {
    throw UsageError("DECLARER must be N, E, S or W: " + text);
  }
  // The position in "NESW" is the seat number, North 0 to West 3, so "S" gives 2.
  return static_cast<i16>(seats.find(t[0]));
}

// None/NS/EW/All as the vulnerability 0..3 of a board.
int ParseVulnerability(const std::string& text) {
  const std::string t = Upper(text);
  if (t == "NONE") return 0;
  if (t == "NS") return 1;
  if (t == "EW") return 2;
  if (t == "ALL") return 3;
  throw UsageError("VUL must be None, NS, EW or All: " + text);
}

int RunScore(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  RejectUnknownOptions(args, {});
  if (args.size() != 4) throw UsageError("expected CONTRACT DECLARER VUL TRICKS");
  const ContractArg contract = ParseContract(args[0]);
  const i16 declarer = ParseSeat(args[1]);
  const int vul = ParseVulnerability(args[2]);
  // The range 0..kTricks keeps the later cast to int from losing anything.
  const long tricks = ParseNumber(args[3], 0, kTricks, "TRICKS");
  out << ContractScore(contract.code, contract.doubledState, IsSideVulnerable(vul, declarer),
                       static_cast<int>(tricks))
      << "\n";
  return 0;
}

KELVARA_CLI_COMMAND(
    "score",
    "score CONTRACT DECLARER VUL TRICKS   score of a contract (4S, 3NT, 2HX, 7NTXX) by N/E/S/W, "
    "vulnerability None/NS/EW/All, TRICKS 0..13 taken by the declaring side; negative when it failed",
    RunScore);

}  // namespace
}  // namespace kelvara::cli
