#include "single_instance.h"

#include <QDir>

namespace kelvara::gui {

namespace {

// One lock per user: the temporary directory may be shared by every user of the machine.
QString LockName(const QString& key) {
  QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
  user.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
  return key + (user.isEmpty() ? QString() : QLatin1Char('-') + user) + QStringLiteral(".lock");
}

}  // namespace

SingleInstance::SingleInstance(const QString& key)
    : path_(QDir(QDir::tempPath()).filePath(LockName(key))), lock_(std::make_unique<QLockFile>(path_)) {
  // A lock left by a copy that crashed is taken over at once.
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

}  // namespace kelvara::gui
