// The settings record "Bridge1.dat" as the game reads it: a file shorter than the record is
// refused, a longer one is read for its first record; a record accepted must encode back to
// the same bytes.
#include <algorithm>

#include "common.h"
#include "files/settings_file.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsRecordSize) return 0;  // the reader refuses a short file before decoding
  const Bytes record = fuzz::AsBytes(data, std::min(size, kSettingsFileRecordLength));
  Settings settings;
  if (!DecodeSettings(record, settings).empty()) return 0;
  const Bytes again = EncodeSettings(settings);
  if (!std::equal(again.begin(), again.end(), record.begin()))
    fuzz::Broken("a settings record reads back changed");
  return 0;
}
