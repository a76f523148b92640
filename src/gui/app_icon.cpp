#include "app_icon.h"

#include <QString>

// The icon's resource lives in the static library of the windows; a program that links the
// library registers it once before the first use.
static void RegisterIconResource() {
  Q_INIT_RESOURCE(app_icon);
}

namespace kelvara::gui {

const std::vector<int>& AppIconSizes() {
  static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
  return sizes;
}

QIcon AppIcon() {
  static const bool registered = (RegisterIconResource(), true);
  (void)registered;
  QIcon icon;
  for (int size : AppIconSizes())
    icon.addFile(QStringLiteral(":/icons/kelvara-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace kelvara::gui
