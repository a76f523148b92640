#include "files/data_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define KELVARA_HAS_FSYNC 1
#endif

namespace kelvara {
namespace {

namespace fs = std::filesystem;

const char* const kErrorTitle = "エラー";

DataFileResult Failure(DataFileError kind, const std::string& text, const std::string& detail) {
  return {kind, Notice{kErrorTitle, text, NoticeIcon::None, NoticeButtons::Ok}, detail};
}

// The system's own description of an error, after the path it concerns.
DataFileResult SystemFailure(DataFileError kind, const std::string& path, const std::error_code& ec) {
  const std::string text = path + ": " + ec.message();
  return Failure(kind, text, text);
}

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// Closes the file on every path out of a function.
struct FileCloser {
  std::FILE* file;
  ~FileCloser() {
    if (file) std::fclose(file);
  }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const int rc = std::fclose(file);
    file = nullptr;
    return rc == 0;
  }
};

bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef KELVARA_HAS_FSYNC
  if (fsync(fileno(file)) != 0) return false;
#endif
  return true;
}

}  // namespace

std::string_view DataFileErrorName(DataFileError error) {
  switch (error) {
    case DataFileError::None: return "none";
    case DataFileError::Unreadable: return "unreadable";
    case DataFileError::Short: return "short";
    case DataFileError::BadValue: return "bad value";
    case DataFileError::Unwritable: return "unwritable";
    case DataFileError::Undeletable: return "undeletable";
  }
  return "unknown";
}

std::string DataFilePath(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

DataFileResult ReadRecordBytes(const std::string& path, std::size_t recordSize, std::size_t fileRecordLength,
                               IfMissing ifMissing, Bytes& bytes) {
  bytes.clear();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) {
    if (ifMissing == IfMissing::Leave) return {};
    std::FILE* created = std::fopen(path.c_str(), "ab");
    if (created == nullptr) return SystemFailure(DataFileError::Unreadable, path, LastError());
    std::fclose(created);
    return {};
  }
  if (ec) return SystemFailure(DataFileError::Unreadable, path, ec);
  if (status.type() == fs::file_type::directory) {
    return SystemFailure(DataFileError::Unreadable, path, std::make_error_code(std::errc::is_a_directory));
  }

  FileCloser in{std::fopen(path.c_str(), "rb")};
  if (in.file == nullptr) return SystemFailure(DataFileError::Unreadable, path, LastError());
  bytes.resize(fileRecordLength);
  const std::size_t got = std::fread(bytes.data(), 1, fileRecordLength, in.file);
  if (got < fileRecordLength && std::ferror(in.file)) {
    const std::error_code readError = LastError();
    bytes.clear();
    return SystemFailure(DataFileError::Unreadable, path, readError);
  }
  bytes.resize(got);
  if (got > 0 && got < recordSize) {
    const std::size_t size = got;
    bytes.clear();
    return DamagedRecord(path, DataFileError::Short,
                         "ファイルが短すぎます: " + std::to_string(size) + " バイト (" +
                             std::to_string(recordSize) + " バイト必要)");
  }
  return {};
}

DataFileResult WriteRecordBytes(const std::string& path, const Bytes& record, std::size_t fileRecordLength) {
  Bytes padded = record;
  if (padded.size() < fileRecordLength) padded.resize(fileRecordLength, 0);
  const std::string temp = path + ".tmp";
  std::error_code ec;

  FileCloser out{std::fopen(temp.c_str(), "wb")};
  if (out.file == nullptr) return SystemFailure(DataFileError::Unwritable, path, LastError());
  const std::size_t written = std::fwrite(padded.data(), 1, padded.size(), out.file);
  bool good = written == padded.size() && FlushToDisk(out.file);
  std::error_code writeError = good ? std::error_code{} : LastError();
  if (!out.Close() && good) {
    good = false;
    writeError = LastError();
  }
  if (!good) {
    fs::remove(temp, ec);
    if (!writeError) writeError = std::make_error_code(std::errc::io_error);
    return SystemFailure(DataFileError::Unwritable, path, writeError);
  }
  fs::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return SystemFailure(DataFileError::Unwritable, path, ec);
  }
  return {};
}

DataFileResult DamagedRecord(const std::string& path, DataFileError kind, const std::string& detail) {
  return Failure(kind, path + "の内容が不正です。\n" + detail + "\n既定の値で続けます。",
                 path + ": " + detail);
}

void RecordWriter::I16(i16 v) {
  const auto u = static_cast<std::uint16_t>(v);
  bytes_.push_back(static_cast<std::uint8_t>(u & 0xFFu));
  bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
}

void RecordWriter::I32(i32 v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8)
    bytes_.push_back(static_cast<std::uint8_t>((u >> shift) & 0xFFu));
}

void RecordWriter::FixedText(const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    bytes_.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '});
  }
}

void RecordWriter::Raw(const std::uint8_t* data, std::size_t size) {
  bytes_.insert(bytes_.end(), data, data + size);
}

i16 RecordReader::I16() {
  std::uint16_t u = 0;
  for (int i = 0; i < 2; ++i) {
    const std::uint16_t byte = offset_ < bytes_.size() ? bytes_[offset_] : 0;
    u = static_cast<std::uint16_t>(u | (byte << (8 * i)));
    ++offset_;
  }
  return static_cast<i16>(u);
}

i32 RecordReader::I32() {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t byte = offset_ < bytes_.size() ? bytes_[offset_] : 0u;
    u |= byte << (8 * i);
    ++offset_;
  }
  return static_cast<i32>(u);
}

std::string RecordReader::FixedText(std::size_t width) {
  std::string text(width, ' ');
  for (std::size_t i = 0; i < width; ++i, ++offset_) {
    if (offset_ < bytes_.size()) text[i] = static_cast<char>(bytes_[offset_]);
  }
  return text;
}

void RecordReader::Raw(std::uint8_t* out, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i, ++offset_) out[i] = offset_ < bytes_.size() ? bytes_[offset_] : 0;
}

}  // namespace kelvara
