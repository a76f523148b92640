// kelvara-cli settings: the settings record of a file, as JSON. Reads only.
#include <sstream>

#include "cli/command.h"
#include "files/settings_file.h"

namespace kelvara::cli {
namespace {

// Joins the elements with a comma before each one but the first, so an empty sequence gives "[]".
// The cast to long long makes a narrow character-typed element print as a number, not as a
// character.
template <typename Sequence>
std::string JsonArray(const Sequence& values) {
  std::ostringstream s;
  s << "[";
  bool first = true;
  for (const auto& v : values) {
    if (!first) s << ", ";
    s << static_cast<long long>(v);
    first = false;
  }
  s << "]";
  return s.str();
}

// The indent is that of the line holding the key. The opening bracket gets none because the caller
// has already written the key, the rows sit two spaces deeper, and the closing bracket returns to
// the indent. The last row has no comma, as JSON demands.
template <typename Table>
std::string JsonTable(const Table& rows, const std::string& indent) {
  std::string text = "[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text += indent + "  " + JsonArray(rows[i]) + (i + 1 < rows.size() ? ",\n" : "\n");
  }
  return text + indent + "]";
}

void PrintSettings(const Settings& s, std::ostream& out) {
  const CumulativeStats& c = s.CumStats;
  // The keys and commas are written by hand: a field added to Settings shows up only when it is
  // added here, and the last entry of each object must stay without a comma.
  out << "{\n"
      << "  \"KeepNorthUp\": " << s.KeepNorthUp << ",\n"
      << "  \"ConfirmEachTrick\": " << s.ConfirmEachTrick << ",\n"
      << "  \"AskBeforeLog\": " << s.AskBeforeLog << ",\n"
      << "  \"CumStats\": {\n"
      << "    \"MatchWins\": " << JsonArray(c.MatchWins) << ",\n"
      << "    \"MatchPoints\": " << JsonArray(c.MatchPoints) << ",\n"
      << "    \"MatchImps\": " << JsonArray(c.MatchImps) << ",\n"
      << "    \"ByTrump\": " << JsonTable(c.ByTrump, "    ") << ",\n"
      << "    \"ByKind\": " << JsonTable(c.ByKind, "    ") << "\n"
      << "  },\n"
      << "  \"LogCounter\": " << s.LogCounter << ",\n"
      << "  \"BidSettings\": " << JsonArray(s.BidSettings) << ",\n"
      << "  \"Reserved\": " << JsonArray(s.Reserved) << "\n"
      << "}\n";
}

int RunSettings(const Args& args, std::ostream& out, std::ostream& err) {
  RejectUnknownOptions(args, {});
  if (args.size() != 1) throw UsageError("expected FILE, the settings file to show");
  // Built with its defaults before the read, which is what the usage text promises for a missing
  // or empty file.
  Settings settings;
  const DataFileResult result = ReadSettingsFile(args[0], settings, IfMissing::Leave);
  // A failed read leaves standard output empty, so a consumer gets no partial JSON, and exits with
  // 2 as a usage error does.
  if (!result.ok()) {
    err << "kelvara-cli settings: " << DataFileErrorName(result.error) << ": " << result.detail << "\n";
    return 2;
  }
  PrintSettings(settings, out);
  return 0;
}

KELVARA_CLI_COMMAND(
    "settings",
    "settings FILE   the settings record of FILE (Bridge1.dat) as JSON: ByTrump[strain][column], "
    "ByKind[kind][column]; a missing or empty file shows the defaults",
    RunSettings);

}  // namespace
}  // namespace kelvara::cli
