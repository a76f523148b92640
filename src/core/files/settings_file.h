#pragma once
// The settings file "Bridge1.dat": environment options, cumulative statistics, the
// results log counter and the bidding settings of both sides, one fixed record.
//
// Layout (little-endian, byte offsets; the record is 370 bytes, written padded with
// zeros to the file's record length of 372):
//   0 KeepNorthUp, 2 ConfirmEachTrick, 4 AskBeforeLog (16-bit each)
//   6 CumStats.MatchWins(0..1) 16-bit, 10 MatchPoints(0..1) 32-bit, 18 MatchImps(0..1) 32-bit
//   26 ByTrump(strain 0..4, column 0..3) 32-bit, strain fastest
//   106 ByKind(kind 0..5, column 0..3) 32-bit, kind fastest
//   202 LogCounter, 204 BidSettings (35 16-bit values), 274 reserved (96 bytes)

#include <array>
#include <cstdint>
#include <string>

#include "files/data_file.h"
#include "model/state.h"

namespace kelvara {

inline constexpr const char* kSettingsFileName = "Bridge1.dat";
inline constexpr std::size_t kSettingsRecordSize = 370;
inline constexpr std::size_t kSettingsFileRecordLength = 372;
inline constexpr std::size_t kSettingsReservedSize = 96;

/// Statistics over all matches ever played. The columns of ByTrump and ByKind are 0 Open
/// Room N-S declarer, 1 Open Room E-W, 2 Close Room N-S, 3 Close Room E-W.
struct CumulativeStats {
  std::array<i16, 2> MatchWins{};    // matches won by Team A, by Team B
  std::array<i32, 2> MatchPoints{};  // summed N-S results of the Open Room, of the Close Room
  std::array<i32, 2> MatchImps{};    // summed IMPs of Team A, of Team B
  std::array<std::array<i32, 4>, kStrainCount> ByTrump{};  // [strain 0..4][column 0..3]
  std::array<std::array<i32, 4>, 6> ByKind{};  // [kind 0..5][column]: partial, NT game, major game,
                                               // minor game, small slam, grand slam

  bool operator==(const CumulativeStats&) const = default;
};

/// The settings record. All fields 0 are the defaults of a new installation.
struct Settings {
  i16 KeepNorthUp = 0;       // 1 = keep North at the top when North declares
  i16 ConfirmEachTrick = 0;  // 1 = the Close Room waits for a click after each trick
  i16 AskBeforeLog = 0;      // 1 = ask before writing the results log
  CumulativeStats CumStats;
  i16 LogCounter = 0;  // number of the next results log file
  BidSettingsBlock BidSettings{};
  std::array<std::uint8_t, kSettingsReservedSize> Reserved{};  // kept as read

  bool operator==(const Settings&) const = default;
};

/// The 370 bytes of the settings record.
Bytes EncodeSettings(const Settings& settings);

/// Fills `settings` from a record of at least 370 bytes. Returns an empty text when every
/// field is in range, else a description of the first bad field (settings is then left
/// with the values as read; the caller falls back to the defaults).
std::string DecodeSettings(const Bytes& record, Settings& settings);

/// Reads the settings file at `path`. An empty or missing file gives the defaults; so does
/// a damaged one, with an error and its message; the file itself is never changed.
DataFileResult ReadSettingsFile(const std::string& path, Settings& settings, IfMissing ifMissing);

/// Writes the settings file at `path` through a temporary file; returns the error, if any.
DataFileResult WriteSettingsFile(const std::string& path, const Settings& settings);

/// Reads "Bridge1.dat" in the start-up directory `appDir` (creating an empty file when
/// there is none, unless told to leave it).
DataFileResult ReadSettings(const std::string& appDir, Settings& settings,
                            IfMissing ifMissing = IfMissing::CreateEmpty);

/// Writes "Bridge1.dat" in the start-up directory `appDir`.
DataFileResult WriteSettings(const std::string& appDir, const Settings& settings);

}  // namespace kelvara
