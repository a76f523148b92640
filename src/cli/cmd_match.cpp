// kelvara-cli match: whole matches played headless through the table controller, the
// engine standing in for South. One line per board, one line per match total.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "cli/cli_common.h"
#include "cli/command.h"
#include "cli/match_audit.h"
#include "cli/match_invariants.h"
#include "files/pbn_export.h"
#include "scoring/scoring.h"
#include "table/screen.h"
#include "table/table_controller.h"

namespace kelvara::cli {
namespace {

// Runs whole matches through a TableController without a display and reports them from callbacks.
// RunMatch checks the options, settles on a data directory and gives the table a screen that
// answers its questions, a random source and auditing engines. During a start call the board
// listener prints the result, gathers the match for PBN export and runs the audit, and the match
// listener prints the totals and asks the table to stop. The counters set by these listeners tell
// the loop whether a match finished, broke off or never started.
const std::vector<std::string> kValued = {"--seed", "--matches", "--hands", "--settings", "--dir", "--pbn"};
const std::vector<std::string> kFlags = {"--audit", "--assorted"};

// The game's questions are answered as a player who wants the match to go on would:
// Yes to starting a match and to saving the log, Ignore to a failed log line. Errors
// and hand check findings go to standard error.
class HeadlessScreen final : public Screen {
 public:
  HeadlessScreen(std::string handFile, std::ostream& err) : handFile_(std::move(handFile)), err_(err) {}
  void Repaint(const DisplayState& /*display*/) override {}
  MessageAnswer ShowMessage(const Notice& notice) override {
    // The title alone decides what counts as an error; a notice with another title is answered
    // without being printed. One counted error makes the exit code 1 even when every match
    // finishes.
    if (notice.title == "エラー" || notice.title == "HandCheck") {
      err_ << "kelvara-cli match: " << notice.text << "\n";
      ++errors_;
    }
    switch (notice.buttons) {
      case NoticeButtons::YesNo: return MessageAnswer::Yes;
      case NoticeButtons::AbortRetryIgnore: return MessageAnswer::Ignore;
      case NoticeButtons::Ok: break;
    }
    return MessageAnswer::Ok;
  }
  // Whatever the dialog asks for, the answer is the path given at construction, which RunMatch
  // takes from --hands.
  std::optional<std::string> ChooseOpenFile(const OpenFileDialog& /*dialog*/) override { return handFile_; }
  void SetBusyCursor(bool /*busy*/) override {}

  int Errors() const { return errors_; }

 private:
  std::string handFile_;
  std::ostream& err_;
  int errors_ = 0;
};

// A fresh directory under the system's temporary directory, removed when done.
class TemporaryDirectory {
 public:
  // Tries up to 100 random names. create_directory returns false for a directory that already
  // exists as well as for a failure, so path_ is set only to a directory made here; that matters
  // because the destructor deletes it with all its contents.
  TemporaryDirectory() {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      const auto candidate = base / ("kelvara-match-" + std::to_string(entropy()));
      std::error_code ec;
      if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
    }
    if (path_.empty()) throw UsageError("cannot create a temporary directory");
  }
  ~TemporaryDirectory() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the directory while the other object still relies on it.
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One room of a board's score row: "4S* by North -1 (N-S -100)" or "passed out (N-S 0)".
std::string RoomText(const ScoreRow& row, int room) {
  const int base = RoomBase(room);
  const int contract = row[static_cast<std::size_t>(base + RoomContract)];
  // The two columns hold plus and minus scores, so their difference is the signed North-South
  // result: 0 and 100 give -100.
  const int ns =
      row[static_cast<std::size_t>(base + RoomScoreNS)] - row[static_cast<std::size_t>(base + RoomScoreEW)];
  const std::string score = "(N-S " + std::string(ns > 0 ? "+" : "") + std::to_string(ns) + ")";
  if (!IsBid(contract)) return "passed out " + score;
  const int made = row[static_cast<std::size_t>(base + RoomMade)];
  const int down = row[static_cast<std::size_t>(base + RoomDown)];
  // Undertricks are tested first. Otherwise RoomMade is compared with the contract's level: for
  // 4S, a value of 5 gives "+1" and 4 gives "=".
  std::string result;
  if (down > 0)
    result = "-" + std::to_string(down);
  else if (made > CallLevel(contract))
    result = "+" + std::to_string(made - CallLevel(contract));
  else
    result = "=";
  return ContractText(contract, row[static_cast<std::size_t>(base + RoomDoubled)]) + " by " +
         SeatName(row[static_cast<std::size_t>(base + RoomDeclarer)]) + " " + result + " " + score;
}

// Writes the boards played to the PBN file of --pbn; false (with the reason on standard
// error) when it cannot be written.
bool WritePbn(const std::string& path, const std::vector<PbnExportMatch>& played, std::ostream& err) {
  const DataFileResult written = WritePbnFile(path, PbnExportText(played, LocalDateTime()));
  if (written.ok()) return true;
  err << "kelvara-cli match: " << written.detail << "\n";
  return false;
}

int RunMatch(const Args& args, std::ostream& out, std::ostream& err) {
  CheckOptionsOnly(args, kValued, kFlags);
  const std::unique_ptr<RandomSource> random = RandomOption(args);
  const long matches =
      HasFlag(args, "--matches") ? ParseNumber(OptionValue(args, "--matches"), 1, 100000, "--matches") : 1;
  const std::string hands = OptionValue(args, "--hands");
  // The flag is tested, not the text, so --hands with an empty name is refused here instead of
  // passing on to random deals.
  if (HasFlag(args, "--hands")) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(hands, ec)) throw UsageError("hand file not found: " + hands);
  }
  std::optional<BidSettingsBlock> bidSettings;
  if (HasFlag(args, "--settings")) bidSettings = ReadBidSettings(OptionValue(args, "--settings"));

  // Declared ahead of the engines and the table, so the directory is removed only after they are
  // destroyed. It stays null with --dir, whose directory is kept.
  std::unique_ptr<TemporaryDirectory> temporary;
  std::string dir;
  if (HasFlag(args, "--dir")) {
    dir = OptionValue(args, "--dir");
    std::error_code ec;
    // Its error is ignored because the is_directory test that follows decides; a directory that
    // already exists passes.
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) throw UsageError("not a directory: " + dir);
  } else {
    temporary = std::make_unique<TemporaryDirectory>();
    dir = temporary->path().string();
  }

  const bool audit = HasFlag(args, "--audit");
  const bool assorted = HasFlag(args, "--assorted");
  if (assorted && bidSettings) throw UsageError("--assorted and --settings exclude each other");
  // The assorted settings draw from their own sequence, so the deals stay those of the seed.
  const std::uint64_t settingsSeed =
      HasFlag(args, "--seed")
          ? static_cast<std::uint64_t>(
                ParseNumber(OptionValue(args, "--seed"), 0, std::numeric_limits<long>::max(), "--seed"))
          : std::random_device{}();
  SeededRandom settingsRandom(settingsSeed);

  // The screen and the engines are handed to the table by reference and pointer, so they are
  // declared first and outlive it.
  HeadlessScreen screen(hands, err);
  AuditingEngines engines;
  TableController table(screen, *random, dir, &engines);
  table.SetEnginePlaysSouth(true);
  table.StartUp();
  if (bidSettings) {
    table.MutableSettings().BidSettings = *bidSettings;
    table.SettingsChanged();
  }
  long finished = 0;
  int boardsThisMatch = 0;
  const std::string pbnPath = OptionValue(args, "--pbn");
  const bool pbn = HasFlag(args, "--pbn");
  if (pbn && pbnPath.empty()) throw UsageError("--pbn needs a file name");
  std::vector<PbnExportMatch> played;  // every board played, for --pbn
  table.SetBoardListener([&](int boardNo) {
    ++boardsThisMatch;
    if (pbn) {
      // Board 1 opens a new entry; the empty test covers a first call with another number, since
      // back() needs an element. Later boards replace the entry's record and raise its count, so a
      // match that breaks off after board 5 is exported with 5 boards.
      if (boardNo == 1 || played.empty()) {
        played.emplace_back();
        played.back().Event = "Kelvara Bridge match " + std::to_string(played.size());
        played.back().UserName = "Computer";  // the engine plays South
      }
      played.back().Record = table.Match();
      played.back().Boards = boardNo;
    }
    // Rows are indexed by the board number itself, not by the number less one.
    const ScoreRow& row = table.Scores()[static_cast<std::size_t>(boardNo)];
    out << "Board " << boardNo << ": Open " << RoomText(row, OpenRoom) << "; Close "
        << RoomText(row, CloseRoom) << "; IMP A " << row[ScoreTeamAImps] << " B " << row[ScoreTeamBImps]
        << "\n";
    if (audit) {
      engines.CheckBoard({boardNo, &table.Match(), &table.Scores(), &table.State().deal.DealWork,
                          DataFilePath(dir, kMatchFileName)});
    }
  });
  table.SetMatchListener([&](int teamA, int teamB) {
    out << "Team A IMP " << teamA << ", Team B IMP " << teamB << "\n";
    ++finished;
    // Brings control back to the loop below after one match, so that new settings can be drawn
    // before the next start.
    table.RequestStop();
  });
  while (finished < matches) {
    boardsThisMatch = 0;
    // Compared after the start call: an unchanged count means that the match listener did not run.
    const long before = finished;
    if (assorted) {
      table.MutableSettings().BidSettings = AssortedBidSettings(settingsRandom);
      table.SettingsChanged();
    }
    if (hands.empty())
      table.StartNewMatch();
    else
      table.StartBuiltInMatch();
    // The count covers this pass only, while the export list may still hold earlier matches, which
    // are written before leaving.
    if (boardsThisMatch == 0) {
      err << "kelvara-cli match: the match did not start\n";
      table.ShutDown();
      if (pbn && !played.empty()) WritePbn(pbnPath, played, err);
      return 2;
    }
    if (finished == before) {  // the chain stopped inside the match (its error was shown)
      err << "kelvara-cli match: the match stopped after board " << boardsThisMatch << "\n";
      table.ShutDown();
      // At least one board was played to get here, so the list has an entry and needs no empty
      // test. The result of the write is dropped because the exit code is 1 either way.
      if (pbn) WritePbn(pbnPath, played, err);
      return 1;
    }
  }
  table.ShutDown();
  // A failed export returns here, before the audit counts are printed.
  if (pbn && !WritePbn(pbnPath, played, err)) return 1;
  if (audit) PrintAudit(engines.Counts(), out);
  const bool auditClean = !audit || !AuditFailed(engines.Counts());
  return finished == matches && screen.Errors() == 0 && auditClean ? 0 : 1;
}

KELVARA_CLI_COMMAND(
    "match",
    "match [--seed N] [--matches M] [--hands FILE] [--settings FILE | --assorted] [--dir DIR] [--audit] "
    "[--pbn FILE]   play whole matches headless, the engine playing South; one line per board and per "
    "match; --hands takes a hand file or a PBN file (its first 16 deals); --pbn writes every board of "
    "every match played as PBN; --assorted draws new bidding settings for every match; --audit counts "
    "illegal calls and cards and what the engines have not built, and checks every board's deal, "
    "auctions, plays, scores, IMPs and saved match (exit 1 on an illegal call or card or a broken "
    "invariant)",
    RunMatch);

}  // namespace
}  // namespace kelvara::cli
