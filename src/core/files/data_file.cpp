/*
 * Loads and saves records as whole files of little-endian integers, blank-padded texts and raw
 * bytes. ReadRecordBytes fetches a file's bytes and RecordReader decodes them field by field,
 * moving one offset forward, so fields must be read in the order they were written. RecordWriter
 * appends fields to a byte buffer, which WriteRecordBytes pads and WriteFileAtomically puts in
 * place through a temporary file and a rename. Failures come back as a DataFileResult holding a
 * kind, a notice for the user and a detail text.
 */
#include "files/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <system_error>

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

// Reads errno, so it must run straight after the failed call, before another call can change it.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

// Closes the file on every path out of a function.
struct FileCloser {
  std::FILE* file;
  ~FileCloser() {
    if (file) std::fclose(file);
  }
};

// Writes all of `data` at the file's position: one write unless the system takes less at once.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  // A short write is continued: if 60 of 100 bytes are taken, the next round offers the remaining
  // 40. A signal before any byte was taken just repeats the round.
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      // A write of zero bytes sets no errno, so one is supplied for the caller's LastError.
      errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename in the file's directory last through a power cut. The file is already in
// place when this runs, so a directory that cannot be synced changes nothing for the game.
void SyncDirectoryOf(const std::string& path) {
  // A bare file name has an empty parent, which means the current directory.
  const fs::path parent = fs::path(path).parent_path();
  const std::string dir = parent.empty() ? std::string(".") : parent.string();
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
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

// An empty `bytes` with a successful result means the file is missing or has no content. With
// recordSize 100 and fileRecordLength 128, a file of 1 to 99 bytes is Short, 100 to 128 bytes are
// returned as they are, and of a longer file only the first 128 are read.
DataFileResult ReadRecordBytes(const std::string& path, std::size_t recordSize, std::size_t fileRecordLength,
                               IfMissing ifMissing, Bytes& bytes) {
  bytes.clear();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ifMissing == IfMissing::CreateEmpty) {
    // A save cut off before its rename leaves its temporary file behind; the record in
    // place is the last one saved, and the next save starts its temporary afresh.
    const std::string temp = TemporaryFilePath(path);
    std::error_code ignored;
    // symlink_status looks at the name itself, so a link or a directory of that name stays.
    if (fs::symlink_status(temp, ignored).type() == fs::file_type::regular) fs::remove(temp, ignored);
  }
  // A missing file can set `ec` as well, so this test has to come before the one on `ec`.
  if (status.type() == fs::file_type::not_found) {
    if (ifMissing == IfMissing::Leave) return {};
    // Append mode creates the file but would not empty one that appeared since the status check.
    std::FILE* created = std::fopen(path.c_str(), "ab");
    if (created == nullptr) return SystemFailure(DataFileError::Unreadable, path, LastError());
    std::fclose(created);
    return {};
  }
  if (ec) return SystemFailure(DataFileError::Unreadable, path, ec);
  // Opening a directory for reading can succeed and fail only at the read, so it is turned away
  // here.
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

std::string TemporaryFilePath(const std::string& path) {
  return path + ".tmp";
}

// The order matters: the data is synced before the rename, so the target name never refers to
// content still waiting to reach the disk. Until the rename succeeds, the old file stays as it
// was.
DataFileResult WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const std::string temp = TemporaryFilePath(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return SystemFailure(DataFileError::Unwritable, path, LastError());
  bool good = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  // Taken before close, which may overwrite errno; a failing close counts only when nothing failed
  // earlier, so the first cause is reported.
  std::error_code writeError = good ? std::error_code{} : LastError();
  if (::close(fd) != 0 && good) {
    good = false;
    writeError = LastError();
  }
  if (good && ::rename(temp.c_str(), path.c_str()) != 0) {
    good = false;
    writeError = LastError();
  }
  if (!good) {
    ::unlink(temp.c_str());
    if (!writeError) writeError = std::make_error_code(std::errc::io_error);
    return SystemFailure(DataFileError::Unwritable, path, writeError);
  }
  SyncDirectoryOf(path);
  return {};
}

// Pads a short record with zeros, so 100 bytes become 128 when fileRecordLength is 128; a longer
// record is written uncut.
DataFileResult WriteRecordBytes(const std::string& path, Bytes record, std::size_t fileRecordLength) {
  if (record.size() < fileRecordLength) record.resize(fileRecordLength, 0);
  return WriteFileAtomically(path, record.data(), record.size());
}

DataFileResult DamagedRecord(const std::string& path, DataFileError kind, const std::string& detail) {
  return Failure(kind, path + "の内容が不正です。\n" + detail + "\n既定の値で続けます。",
                 path + ": " + detail);
}

// Low byte first: 258 (0x0102) is stored as 02 01, and -2 (0xFFFE) as FE FF.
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

// Width counts bytes: "AB" at width 4 gains two blanks, and a longer text is cut.
void RecordWriter::FixedText(const std::string& text, std::size_t width) {
  const std::size_t kept = std::min(text.size(), width);
  bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(kept));
  bytes_.insert(bytes_.end(), width - kept, std::uint8_t{' '});
}

void RecordWriter::Raw(const std::uint8_t* data, std::size_t size) {
  bytes_.insert(bytes_.end(), data, data + size);
}

i16 RecordReader::I16() {
  std::uint16_t u = 0;
  if (offset_ + 2 <= bytes_.size()) {  // the usual case, a field the record holds
    u = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return static_cast<i16>(u);
  }
  // Bytes past the end count as zero: a lone last byte 0x34 gives 52. The offset moves on
  // regardless, so later fields read as zero too.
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

// Copies only what the record still holds and leaves the rest of `out` alone, so callers fill it
// beforehand. At offset 8 of 10 bytes, a request for 4 copies 2 and moves to 12. Testing the
// offset first keeps the unsigned subtraction from wrapping.
void RecordReader::CopyOut(std::uint8_t* out, std::size_t size) {
  const std::size_t present = offset_ < bytes_.size() ? std::min(size, bytes_.size() - offset_) : 0;
  if (present > 0) std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_), present, out);
  offset_ += size;
}

// Starts from blanks, the writer's own padding, so a cut-off field looks like a short text;
// trailing blanks are kept.
std::string RecordReader::FixedText(std::size_t width) {
  std::string text(width, ' ');
  CopyOut(reinterpret_cast<std::uint8_t*>(text.data()), width);
  return text;
}

void RecordReader::Raw(std::uint8_t* out, std::size_t size) {
  std::fill(out, out + size, std::uint8_t{0});
  CopyOut(out, size);
}

}  // namespace kelvara
