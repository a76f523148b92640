#pragma once
// The two fixed-record data files in the start-up directory: reading a whole record with
// its failure cases, writing it whole through a temporary file, and the little-endian fields
// the records are made of.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/encodings.h"
#include "model/notice.h"

namespace kelvara {

using Bytes = std::vector<std::uint8_t>;

/// Why reading or writing a data file did not give a good record.
enum class DataFileError {
  None,        // the record was read or written (an empty or missing file reads as defaults)
  Unreadable,  // the file exists but could not be opened or read, or could not be created
  Short,       // the file is not empty but shorter than its record
  BadValue,    // a field holds a value the game never writes
  Unwritable,  // the record could not be written; the previous file is left as it was
  Undeletable  // the saved match file exists but could not be deleted
};

/// A short English name of the error, for logs and tests.
std::string_view DataFileErrorName(DataFileError error);

/// What reading or writing a data file gave: the error and the message for the user.
struct DataFileResult {
  DataFileError error = DataFileError::None;
  std::optional<Notice> notice;  // set whenever error is not None; title "エラー", OK only
  std::string detail;            // the file and the problem on one line, for tools and logs

  /// True when the operation went through.
  bool ok() const { return error == DataFileError::None; }
};

/// What a reader does when the file does not exist.
enum class IfMissing {
  Leave,       // read the defaults and create nothing (the command-line tool)
  CreateEmpty  // create the empty file, as the game does at start-up and on resume
};

/// Path of a data file in the start-up directory: dir + "/" + name (just the name when
/// dir is empty).
std::string DataFilePath(const std::string& dir, std::string_view name);

/// Reads the first `fileRecordLength` bytes of the file at `path` into `bytes`.
/// A missing file gives no bytes (and is created empty with IfMissing::CreateEmpty); a
/// file shorter than `recordSize` but not empty is an error of kind Short. With
/// IfMissing::CreateEmpty (the game itself) a temporary file left by a save that was cut
/// off is removed; the tool's reads change nothing.
DataFileResult ReadRecordBytes(const std::string& path, std::size_t recordSize, std::size_t fileRecordLength,
                               IfMissing ifMissing, Bytes& bytes);

/// The temporary file beside `path` that a save writes before renaming it over `path`.
std::string TemporaryFilePath(const std::string& path);

/// Replaces the file at `path` with `size` bytes as one step that a crash cannot cut in two:
/// one write into the temporary file beside it, one fsync, one rename over `path`, then an
/// fsync of the directory. On any failure the old file is unchanged and no temporary is left.
DataFileResult WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size);

/// Writes `record` padded with zeros to `fileRecordLength` bytes with WriteFileAtomically.
DataFileResult WriteRecordBytes(const std::string& path, Bytes record, std::size_t fileRecordLength);

/// The result for a record whose content is damaged: kind BadValue, or Short, with a
/// message naming the file and `detail`.
DataFileResult DamagedRecord(const std::string& path, DataFileError kind, const std::string& detail);

/// Reads a whole record file into `record`: the defaults (a value-initialised record) for
/// an empty or missing file and on any error; `decode` fills a record from its bytes and
/// returns the description of a bad field, or an empty text.
template <typename Record, typename Decode>
DataFileResult ReadRecordFile(const std::string& path, std::size_t recordSize, std::size_t fileRecordLength,
                              IfMissing ifMissing, Record& record, Decode decode) {
  record = Record();
  Bytes bytes;
  DataFileResult result = ReadRecordBytes(path, recordSize, fileRecordLength, ifMissing, bytes);
  if (!result.ok() || bytes.empty()) return result;
  Record read;
  const std::string problem = decode(bytes, read);
  if (!problem.empty()) return DamagedRecord(path, DataFileError::BadValue, problem);
  record = read;
  return result;
}

/// Appends little-endian fields to a record.
class RecordWriter {
 public:
  /// Makes room for a record of `size` bytes, so writing it grows the buffer once.
  void Reserve(std::size_t size) { bytes_.reserve(size); }
  void I16(i16 v);
  void I32(i32 v);
  /// A fixed text of `width` one-byte characters: cut when longer, blanks on the right.
  void FixedText(const std::string& text, std::size_t width);
  void Raw(const std::uint8_t* data, std::size_t size);
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

/// Reads little-endian fields of a record in order. The caller checks the length first.
class RecordReader {
 public:
  explicit RecordReader(const Bytes& bytes) : bytes_(bytes) {}
  i16 I16();
  i32 I32();
  std::string FixedText(std::size_t width);
  void Raw(std::uint8_t* out, std::size_t size);
  std::size_t offset() const { return offset_; }

 private:
  /// Copies the next `size` bytes the record holds to `out` (which keeps its filling, blanks
  /// or zeros, beyond the end of the record) and moves past all `size`.
  void CopyOut(std::uint8_t* out, std::size_t size);

  const Bytes& bytes_;
  std::size_t offset_ = 0;
};

}  // namespace kelvara
