#pragma once
// The saved match file "Bridge1.sav": the match in progress, so that it can be resumed.
//
// Layout (little-endian, byte offsets; the record is 17650 bytes, written padded with
// zeros to the file's record length of 26320):
//   0 SavedBoardNo, 2 SavedBuiltInMode (16-bit each)
//   4 SavedScoreRows(column 0..17, board 0..16), column fastest
//   616 SavedHandTexts(slot 0..16, board 0..16), 30 one-byte characters each, slot fastest
//   9286 SavedOpenPlay, 12380 SavedClosePlay (column 0..6, trick 0..12, board 0..16),
//        column fastest, then trick
//   15474 SavedOpenAuction, 16562 SavedCloseAuction (row 0..7, seat 0..3, board 0..16),
//        row fastest, then seat

#include <array>
#include <string>

#include "files/data_file.h"
#include "model/state.h"
#include "scoring/scoring.h"

namespace kelvara {

inline constexpr const char* kMatchFileName = "Bridge1.sav";
inline constexpr std::size_t kMatchRecordSize = 17650;
inline constexpr std::size_t kMatchFileRecordLength = 26320;
inline constexpr std::size_t kSavedHandTextWidth = 30;

/// Play records of boards 0..16, indexed [board][trick][column] like PlayRecord.
using BoardPlayTables = std::array<PlayTable, kBoardsPerMatch + 1>;
/// Auctions of boards 0..16, indexed [board][row][seat] like Auction.
using BoardAuctionTables = std::array<AuctionTable, kBoardsPerMatch + 1>;

/// The saved match. All fields 0 (texts empty) are the record of a missing file.
struct MatchRecord {
  i16 SavedBoardNo = 0;      // last completed board, 0 = none
  i16 SavedBuiltInMode = 0;  // BuiltInMode of the match
  ScoreRows SavedScoreRows{};
  BuiltInHandTable SavedHandTexts;  // [slot][board]; a text read back has its 30 stored characters
  BoardPlayTables SavedOpenPlay{};
  BoardPlayTables SavedClosePlay{};
  BoardAuctionTables SavedOpenAuction{};
  BoardAuctionTables SavedCloseAuction{};

  bool operator==(const MatchRecord&) const = default;
};

/// A hand text in its stored form: cut to 30 characters, or filled with blanks to 30.
std::string SavedHandText(const std::string& text);

/// The 17650 bytes of the saved match record.
Bytes EncodeMatch(const MatchRecord& match);

/// Fills `match` from a record of at least 17650 bytes. Returns an empty text when every
/// field is in range, else a description of the first bad field.
std::string DecodeMatch(const Bytes& record, MatchRecord& match);

/// Reads the saved match file at `path`. An empty or missing file gives the empty record
/// (SavedBoardNo 0); so does a damaged one, with an error and its message; the file itself
/// is never changed.
DataFileResult ReadMatchFile(const std::string& path, MatchRecord& match, IfMissing ifMissing);

/// Writes the saved match file at `path` through a temporary file; returns the error, if any.
DataFileResult WriteMatchFile(const std::string& path, const MatchRecord& match);

/// Reads "Bridge1.sav" in the start-up directory (creating an empty file when there is none,
/// unless told to leave it).
DataFileResult ReadMatch(const std::string& appDir, MatchRecord& match,
                         IfMissing ifMissing = IfMissing::CreateEmpty);

/// Writes "Bridge1.sav" in the start-up directory.
DataFileResult WriteMatch(const std::string& appDir, const MatchRecord& match);

/// Deletes "Bridge1.sav" in the start-up directory. A missing file is not an error; any
/// other failure gives the error Undeletable with the system's description.
DataFileResult DeleteMatchFile(const std::string& appDir);

}  // namespace kelvara
