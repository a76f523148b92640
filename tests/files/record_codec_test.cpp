#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "files/data_file.h"

namespace kelvara {
namespace {

TEST(RecordCodec, FieldsReadBackInOrderAndTextsAreCutOrPadded) {
  RecordWriter w;
  w.I16(-2);
  w.FixedText("Open Room", 6);  // cut
  w.I32(70000);
  w.FixedText("AK", 5);  // padded with blanks
  const std::array<std::uint8_t, 3> raw{1, 2, 3};
  w.Raw(raw.data(), raw.size());
  ASSERT_EQ(w.bytes().size(), 2u + 6u + 4u + 5u + 3u);
  EXPECT_EQ(w.bytes()[0], 0xFE);
  EXPECT_EQ(w.bytes()[1], 0xFF);

  RecordReader r(w.bytes());
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.FixedText(6), "Open R");
  EXPECT_EQ(r.I32(), 70000);
  EXPECT_EQ(r.FixedText(5), "AK   ");
  std::array<std::uint8_t, 3> back{};
  r.Raw(back.data(), back.size());
  EXPECT_EQ(back, raw);
  EXPECT_EQ(r.offset(), w.bytes().size());
}

// A record shorter than its fields reads its missing end as blanks and zeros, whether a field
// starts inside the record or after its end, and the offset still moves past every field.
TEST(RecordCodec, FieldsBeyondTheEndOfARecordReadAsBlanksAndZeros) {
  const Bytes record{'N', 'S', 7, 9};
  RecordReader r(record);
  EXPECT_EQ(r.FixedText(3), "NS\x07");
  std::array<std::uint8_t, 4> raw{0xAA, 0xAA, 0xAA, 0xAA};
  r.Raw(raw.data(), raw.size());
  EXPECT_EQ(raw, (std::array<std::uint8_t, 4>{9, 0, 0, 0}));
  EXPECT_EQ(r.FixedText(4), "    ");
  raw.fill(0xAA);
  r.Raw(raw.data(), raw.size());
  EXPECT_EQ(raw, (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(r.I16(), 0);
  EXPECT_EQ(r.offset(), 3u + 4u + 4u + 4u + 2u);
}

}  // namespace
}  // namespace kelvara
