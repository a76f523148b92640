#pragma once
// Writing a whole text file so that a failure never harms the file already there: the
// text goes into a temporary file beside the target, which is flushed to disk and then
// renamed over the target. The write runs as steps so that a caller can ask the user
// after a failed step and run that step again.

#include <cstdio>
#include <string>
#include <system_error>

namespace kelvara {

/// The steps of a safe write, in order.
enum class WriteStep { Create, Write, Close, Replace, Done };

class SafeFileWrite {
 public:
  SafeFileWrite(std::string path, std::string text);
  ~SafeFileWrite();
  SafeFileWrite(const SafeFileWrite&) = delete;
  SafeFileWrite& operator=(const SafeFileWrite&) = delete;

  /// Runs the next step. Returns false when it failed; the same step then runs again on
  /// the next call (a failed close starts over from creating the temporary file).
  bool RunStep();
  /// True once the text has replaced the target.
  bool Done() const { return step_ == WriteStep::Done; }
  /// The step that runs next (the one that failed after RunStep returned false).
  WriteStep Step() const { return step_; }
  /// The system's description of the last failure.
  const std::error_code& LastError() const { return error_; }
  /// Gives the write up: closes and removes the temporary file; the target is untouched.
  void Abandon();
  /// The temporary file beside the target: path + ".tmp".
  const std::string& TempPath() const { return temp_; }

 private:
  bool Fail();

  std::string path_;
  std::string temp_;
  std::string text_;
  std::FILE* file_ = nullptr;
  bool created_ = false;  // the temporary file exists and is ours
  WriteStep step_ = WriteStep::Create;
  std::error_code error_;
};

}  // namespace kelvara
