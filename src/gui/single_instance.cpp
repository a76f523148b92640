#include "single_instance.h"

#include <QDir>

namespace kelvara::gui {

SingleInstance::SingleInstance(const QString& key)
    : path_(QDir(QDir::tempPath()).filePath(key + QStringLiteral(".lock"))),
      lock_(std::make_unique<QLockFile>(path_)) {
  // A lock left by a copy that crashed is taken over at once.
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

}  // namespace kelvara::gui
