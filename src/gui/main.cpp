// kelvara: the table window of the duplicate bridge game.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <iostream>

#include "app_icon.h"
#include "app_info.h"
#include "kelvara_version.h"
#include "single_instance.h"
#include "table/table_app.h"

int main(int argc, char** argv) {
  // Answered before the window system is touched, so it works without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "kelvara " << kelvara::kVersion << "\n";
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QString::fromLatin1(kelvara::kVersion));
  QApplication::setWindowIcon(kelvara::gui::AppIcon());
  // A second copy ends at once, without a message.
  const kelvara::gui::SingleInstance instance(QString::fromLatin1(kelvara::gui::kInstanceKey));
  if (!instance.IsFirst()) return 0;
  // The standard buttons of message boxes and file dialogs speak the user's language.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  // The game's files live in the directory current at start-up.
  kelvara::gui::TableApp table(QDir::currentPath().toStdString());
  table.Start();
  return QApplication::exec();
}
