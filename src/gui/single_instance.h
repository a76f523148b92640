#pragma once
// The check that no other copy of the program is running: a lock file in the temporary
// directory, held for as long as the program runs and released by the system if it dies.

#include <QLockFile>
#include <QString>
#include <memory>

namespace kelvara::gui {

class SingleInstance {
 public:
  /// Tries to become the one running copy for `key`; see IsFirst.
  explicit SingleInstance(const QString& key);
  /// True when no other copy held the lock.
  bool IsFirst() const { return first_; }
  /// Path of the lock file.
  QString LockPath() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  bool first_ = false;
};

}  // namespace kelvara::gui
