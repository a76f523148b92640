/*
 * Turns the settings into one flat record and back, and moves that record to and from the settings
 * file. EncodeSettings and DecodeSettings hold the layout only as the order of their calls, so a
 * field added, dropped or moved in one must change the same way in the other. Reading hands
 * DecodeSettings to ReadRecordFile as the step that fills and checks the settings, while writing
 * encodes first and passes on the bytes.
 */
#include "files/settings_file.h"

#include "files/value_check.h"

namespace kelvara {
namespace {

// The stored bidding item that the settings do not use (block offset 44); any value.
constexpr std::size_t kUnusedBidItem = 22;

}  // namespace

Bytes EncodeSettings(const Settings& s) {
  RecordWriter w;
  w.I16(s.KeepNorthUp);
  w.I16(s.ConfirmEachTrick);
  w.I16(s.AskBeforeLog);
  const CumulativeStats& c = s.CumStats;
  for (const i16 v : c.MatchWins) w.I16(v);
  for (const i32 v : c.MatchPoints) w.I32(v);
  for (const i32 v : c.MatchImps) w.I32(v);
  // The array is [strain][column] but the record runs through the strains first, so the column
  // loop must stay outside: ByTrump[1][0] lands at byte 26 + 4 = 30, ByTrump[0][1] at 26 + 5 * 4 =
  // 46.
  for (std::size_t col = 0; col < 4; ++col) {
    for (const auto& strain : c.ByTrump) w.I32(strain[col]);
  }
  for (std::size_t col = 0; col < 4; ++col) {
    for (const auto& kind : c.ByKind) w.I32(kind[col]);
  }
  w.I16(s.LogCounter);
  for (const i16 v : s.BidSettings) w.I16(v);
  w.Raw(s.Reserved.data(), s.Reserved.size());
  return w.bytes();
}

std::string DecodeSettings(const Bytes& record, Settings& s) {
  RecordReader r(record);
  s.KeepNorthUp = r.I16();
  s.ConfirmEachTrick = r.I16();
  s.AskBeforeLog = r.I16();
  CumulativeStats& c = s.CumStats;
  for (i16& v : c.MatchWins) v = r.I16();
  for (i32& v : c.MatchPoints) v = r.I32();
  for (i32& v : c.MatchImps) v = r.I32();
  for (std::size_t col = 0; col < 4; ++col) {
    for (auto& strain : c.ByTrump) strain[col] = r.I32();
  }
  for (std::size_t col = 0; col < 4; ++col) {
    for (auto& kind : c.ByKind) kind[col] = r.I32();
  }
  s.LogCounter = r.I16();
  for (i16& v : s.BidSettings) v = r.I16();
  r.Raw(s.Reserved.data(), s.Reserved.size());

  // Checks start once the whole record is read, so a bad field still leaves the later ones filled.
  // MatchPoints has no check because summed N-S results may be negative.
  ValueCheck check;
  check.Flag("KeepNorthUp", s.KeepNorthUp);
  check.Flag("ConfirmEachTrick", s.ConfirmEachTrick);
  check.Flag("AskBeforeLog", s.AskBeforeLog);
  for (std::size_t i = 0; i < 2; ++i) {
    // The upper limit is the largest value the field's type can hold, so only a negative number
    // fails.
    check.Range("CumStats.MatchWins", {i}, s.CumStats.MatchWins[i], 0, kI16Max);
    check.Range("CumStats.MatchImps", {i}, s.CumStats.MatchImps[i], 0, kI32Max);
  }
  for (std::size_t strain = 0; strain < c.ByTrump.size(); ++strain) {
    for (std::size_t col = 0; col < 4; ++col) {
      check.Range("CumStats.ByTrump", {strain, col}, c.ByTrump[strain][col], 0, kI32Max);
    }
  }
  for (std::size_t kind = 0; kind < c.ByKind.size(); ++kind) {
    for (std::size_t col = 0; col < 4; ++col) {
      check.Range("CumStats.ByKind", {kind, col}, c.ByKind[kind][col], 0, kI32Max);
    }
  }
  check.Range("LogCounter", {}, s.LogCounter, 0, kI16Max);
  for (std::size_t i = 0; i < s.BidSettings.size(); ++i) {
    if (i != kUnusedBidItem) check.Range("BidSettings", {i}, s.BidSettings[i], 0, 1);
  }
  return check.Problem();
}

DataFileResult ReadSettingsFile(const std::string& path, Settings& settings, IfMissing ifMissing) {
  return ReadRecordFile(path, kSettingsRecordSize, kSettingsFileRecordLength, ifMissing, settings,
                        DecodeSettings);
}

DataFileResult WriteSettingsFile(const std::string& path, const Settings& settings) {
  return WriteRecordBytes(path, EncodeSettings(settings), kSettingsFileRecordLength);
}

DataFileResult ReadSettings(const std::string& appDir, Settings& settings, IfMissing ifMissing) {
  return ReadSettingsFile(DataFilePath(appDir, kSettingsFileName), settings, ifMissing);
}

DataFileResult WriteSettings(const std::string& appDir, const Settings& settings) {
  return WriteSettingsFile(DataFilePath(appDir, kSettingsFileName), settings);
}

}  // namespace kelvara
