#include "editor/safe_file_write.h"

#include <cerrno>
#include <filesystem>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define KELVARA_EDITOR_HAS_FSYNC 1
#endif

namespace kelvara {

SafeFileWrite::SafeFileWrite(std::string path, std::string text)
    : path_(std::move(path)), temp_(path_ + ".tmp"), text_(std::move(text)) {}

SafeFileWrite::~SafeFileWrite() {
  if (!Done()) Abandon();
}

bool SafeFileWrite::Fail() {
  error_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  return false;
}

bool SafeFileWrite::RunStep() {
  errno = 0;
  switch (step_) {
    case WriteStep::Create:
      file_ = std::fopen(temp_.c_str(), "wb");
      if (file_ == nullptr) return Fail();
      created_ = true;
      step_ = WriteStep::Write;
      return true;
    case WriteStep::Write: {
      // Run again after a failure, the step writes the whole text from the start.
      std::clearerr(file_);
      if (std::fseek(file_, 0, SEEK_SET) != 0) return Fail();
      const std::size_t written = std::fwrite(text_.data(), 1, text_.size(), file_);
      if (written != text_.size() || std::fflush(file_) != 0) return Fail();
#ifdef KELVARA_EDITOR_HAS_FSYNC
      if (fsync(fileno(file_)) != 0) return Fail();
#endif
      step_ = WriteStep::Close;
      return true;
    }
    case WriteStep::Close: {
      const int rc = std::fclose(file_);
      file_ = nullptr;
      if (rc != 0) {
        // The stream is gone whatever the close said: the next try starts afresh.
        step_ = WriteStep::Create;
        return Fail();
      }
      step_ = WriteStep::Replace;
      return true;
    }
    case WriteStep::Replace: {
      std::error_code ec;
      std::filesystem::rename(temp_, path_, ec);
      if (ec) {
        error_ = ec;
        return false;
      }
      created_ = false;
      step_ = WriteStep::Done;
      return true;
    }
    case WriteStep::Done: return true;
  }
  return true;
}

void SafeFileWrite::Abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  // Only a temporary file this write made is removed, never something else of that name.
  if (created_) {
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
    created_ = false;
  }
  if (step_ != WriteStep::Done) step_ = WriteStep::Create;
}

}  // namespace kelvara
