// kelvara: the table window of the duplicate bridge game.
#include <QApplication>

#include "app_info.h"
#include "single_instance.h"
#include "table/table_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // A second copy ends at once, without a message.
  const kelvara::gui::SingleInstance instance(QString::fromLatin1(kelvara::gui::kInstanceKey));
  if (!instance.IsFirst()) return 0;
  kelvara::gui::TableWindow window;
  window.CentreOnScreen();
  window.show();
  return QApplication::exec();
}
