#pragma once
// The results log of a finished match: "BR" + six digits + ".TXT" in the start-up
// directory. Its first section is a hand file of the 16 deals; every other line starts
// with "#", so the log reads back as a built-in hand set.

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/match_file.h"
#include "files/settings_file.h"
#include "model/hand_file.h"
#include "model/notice.h"
#include "scoring/scoring.h"

namespace kelvara {

/// Vulnerability of boards 1..16 (entry 0 unused), as in BoardState::BoardVul.
using BoardVulTable = std::array<i16, kBoardsPerMatch + 1>;

/// The largest LogCounter the settings record can hold.
inline constexpr int kMaxLogCounter = 32767;

/// File name of the results log with number `counter`: "BR" + six digits + ".TXT".
std::string ResultsLogName(int counter);

/// The first counter from `counter` (negative counts as 0) up to kMaxLogCounter whose log
/// file does not exist in `appDir`; nothing when every one of them exists.
std::optional<int> FreeLogCounter(const std::string& appDir, int counter);

/// The lines of the results log, without line ends: header, deals, the results of each
/// board and the IMP totals.
std::vector<std::string> ResultsLogLines(const MatchRecord& match, const ScoreRows& rows,
                                         const BoardVulTable& boardVul, const DateTime& time);

/// What the user answers to a failure while the log is written.
enum class LogAnswer { Abort, Retry, Ignore };

/// Writes one results log: its whole text in one write, then one fsync. A failure stops the
/// writer and is handed back as the question for the user; Retry goes on from the first
/// byte that was not written, Abort and Ignore end the log with the whole lines written so far.
class ResultsLogWriter {
 public:
  /// Chooses the file from `logCounter` (the first free name from it) in `appDir`.
  ResultsLogWriter(std::string appDir, int logCounter, const std::vector<std::string>& lines);
  ~ResultsLogWriter();
  ResultsLogWriter(const ResultsLogWriter&) = delete;
  ResultsLogWriter& operator=(const ResultsLogWriter&) = delete;

  /// Full path of the log file.
  const std::string& Path() const { return path_; }
  /// Creates the file on the first call and writes the lines not yet written. Returns
  /// nothing once the log is complete and closed, else the question to ask (title "エラー",
  /// Abort/Retry/Ignore); answer it with Answer.
  std::optional<Notice> Write();
  /// Takes the user's answer to the last question: Retry writes on from the failed step;
  /// Abort and Ignore close the file and end the log. Returns the next question, if any.
  std::optional<Notice> Answer(LogAnswer answer);
  /// True when every line was written and the file closed.
  bool Complete() const { return complete_; }
  /// True when the log is complete or was ended by Abort or Ignore.
  bool Finished() const { return complete_ || abandoned_; }
  /// The LogCounter to store after a complete log: the number of the file written + 1
  /// (kept at kMaxLogCounter at the top).
  int NextLogCounter() const;

 private:
  std::optional<Notice> Failure();

  std::string path_;
  int counter_ = 0;
  bool nameFree_ = true;
  std::string text_;         // the whole log, CR LF line ends
  std::size_t written_ = 0;  // bytes of text_ in the file
  int fd_ = -1;
  bool complete_ = false;
  bool abandoned_ = false;
};

/// What WriteResultsLog did.
struct ResultsLogOutcome {
  std::string path;                     // the log file chosen
  bool complete = false;                // every line was written
  std::optional<Notice> settingsError;  // saving the advanced LogCounter failed
};

/// Writes the results log of a finished match into `appDir`, asking `ask` about each
/// failure. After a complete log advances settings.LogCounter past the file written and
/// writes the settings file; an ended log leaves the counter alone.
ResultsLogOutcome WriteResultsLog(const std::string& appDir, Settings& settings, const MatchRecord& match,
                                  const ScoreRows& rows, const BoardVulTable& boardVul, const DateTime& time,
                                  const std::function<LogAnswer(const Notice&)>& ask);

}  // namespace kelvara
