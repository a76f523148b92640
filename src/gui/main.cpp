// kelvara: the table window of the duplicate bridge game.
#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include "app_info.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8(kelvara::gui::kCaption));
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
