#pragma once
// The match as a PBN 2.1 file in export format: one game per board and room (Open Room
// first), each with the 15 tags of the mandatory set in their order, the Room tag, the
// auction and the play as recorded in the saved match, and the double-dummy table and
// par score where they are known. Lines end in CR LF; games are separated by an empty line.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/double_dummy.h"
#include "files/data_file.h"
#include "files/match_file.h"
#include "model/hand_file.h"

namespace kelvara {

/// One match to export.
struct PbnExportMatch {
  MatchRecord Record;  // boards 1..Boards are written from it
  int Boards = 0;      // the boards played to their end, 0..16
  std::string Event = "Kelvara Bridge";
  std::string UserName = "Player";  // the Open Room's South; the other seats are the computer's
  /// The double-dummy solve of each board 1..16, where one was made.
  std::array<std::optional<DoubleDummyResult>, kBoardsPerMatch + 1> DoubleDummy{};
};

/// The boards of the saved match record `match` that belong to the match at the table
/// whose board in progress is `boardNo`: the boards before it, or, while board 1 of the
/// next match is being played (or none), the 16 boards of a match just finished.
int BoardsPlayed(const MatchRecord& match, int boardNo);

/// The PBN text of one board in one room (a game without the file's header lines).
std::string PbnGameText(const PbnExportMatch& match, int boardNo, int room, const DateTime& date);

/// The whole PBN file: "% PBN 2.1", "% EXPORT", then every board of every match, the
/// Open Room's game before the Closed Room's. `date` is written in every Date tag.
std::string PbnExportText(const std::vector<PbnExportMatch>& matches, const DateTime& date);

/// Writes `text` at `path` through a temporary file renamed over it: a failure leaves any
/// file already at `path` as it was.
DataFileResult WritePbnFile(const std::string& path, const std::string& text);

}  // namespace kelvara
