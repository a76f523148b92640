#pragma once
// Hand files ("*.Hnd"): a header line with the date and time, then for each board a
// block of 21 lines: "# [HAND n]", and for each seat "# N DATA" etc. followed by its
// spades, hearts, diamonds and clubs texts. Lines end in CR LF. Reading skips every
// line that starts with "#" and takes the others in order as the 256 hand texts. A PBN
// file is read in place of a hand file wherever one is asked for.

#include <istream>
#include <optional>
#include <string>

#include "model/notice.h"
#include "model/state.h"

namespace kelvara {

/// A local date and time as written in the header of a hand file.
struct DateTime {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

/// The local date and time now.
DateTime LocalDateTime();

/// The header line of a hand file, without its line end: "#mm-dd-yyyy hh:mm:ss".
std::string HandFileHeader(const DateTime& time);

/// The whole text of a hand file holding boards 1..16 of `table`, CR LF line ends.
std::string HandFileText(const BuiltInHandTable& table, const DateTime& time);

/// The text of "Current.Hnd": the header and the one block of board `boardNo` (empty hand
/// lines when the board is outside 1..16).
std::string CurrentHandText(int boardNo, const BuiltInHandTable& table, const DateTime& time);

/// Reads the 256 hand texts of a hand file into rows 1..16 of `table`. Returns nothing
/// on success, else the message to show (title "エラー"): path + "がオープンできません。"
/// or path + "読み込み中にエラー発生。". Rows stored before a read error stay stored.
/// A PBN file, recognised by its content whatever its name, gives its first 16 deals as
/// boards 1..16 (a deal that is not valid leaves its row empty); with fewer than 16 deals
/// it is refused with its own message and `table` is left as it was.
std::optional<Notice> ReadHandFile(const std::string& path, BuiltInHandTable& table);

/// Reads an opened hand file from `in` as ReadHandFile does (the same rows, the same
/// messages, naming `path`); `in` must be able to seek back to its start.
std::optional<Notice> ReadHandStream(std::istream& in, const std::string& path, BuiltInHandTable& table);

/// Writes boards 1..16 of `table` as a hand file at `path`. Returns false when the file
/// could not be created or written completely.
bool WriteHandFile(const std::string& path, const BuiltInHandTable& table, const DateTime& time);

/// Writes "Current.Hnd" in `appDir` (the current directory when empty) with board
/// `boardNo`. Any file error is ignored.
void WriteCurrentHand(const std::string& appDir, int boardNo, const BuiltInHandTable& table,
                      const DateTime& time);

/// The path of "Current.Hnd" in `appDir`.
std::string CurrentHandPath(const std::string& appDir);

}  // namespace kelvara
