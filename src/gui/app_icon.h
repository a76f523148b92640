#pragma once
// The program's icon, compiled into it: two cards on the green table.

#include <QIcon>
#include <vector>

namespace kelvara::gui {

/// The sizes in pixels at which the icon is drawn (the desktop icon theme's sizes).
const std::vector<int>& AppIconSizes();
/// The program's icon with a picture for each of those sizes.
QIcon AppIcon();

}  // namespace kelvara::gui
