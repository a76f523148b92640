/*
 * Gives file tests an isolated directory and byte-level access to what the code under test reads
 * and writes. SetUp must run before Dir and PathOf mean anything, since it fills the path both
 * build on. Tests place bytes with WriteBytes or inspect them with ReadBytes, while the Put and
 * Get helpers convert single fields in such a buffer.
 */
#pragma once
// A fresh directory per test and small byte helpers for building data files by hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kelvara::testing {

using ByteVec = std::vector<std::uint8_t>;

inline void WriteBytes(const std::string& path, const ByteVec& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed ASSERT returns from this helper alone, so the calling test still runs on.
  ASSERT_TRUE(out.good()) << path;
}

inline ByteVec ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return ByteVec(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep tests running in parallel out of each other's
    // directories.
    dir_ = std::filesystem::temp_directory_path() / ("kelvara_files_" + std::string(info->test_suite_name()) +
                                                     "_" + info->name() + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Dir() const { return dir_.string(); }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// Little-endian values at byte offsets, written independently of the code under test.
inline void Put16(ByteVec& b, std::size_t offset, int v) {
  const auto u = static_cast<std::uint16_t>(v);
  b.at(offset) = static_cast<std::uint8_t>(u & 0xFF);
  b.at(offset + 1) = static_cast<std::uint8_t>(u >> 8);
}
inline void Put32(ByteVec& b, std::size_t offset, long v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) b.at(offset + i) = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}
inline int Get16(const ByteVec& b, std::size_t offset) {
  // The signed cast restores negatives: bytes 9C FF join to 0xFF9C, read as -100.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(b.at(offset) | (b.at(offset + 1) << 8)));
}
inline long Get32(const ByteVec& b, std::size_t offset) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b.at(offset + i)) << (8 * i);
  return static_cast<std::int32_t>(u);
}

}  // namespace kelvara::testing
