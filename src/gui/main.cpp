// kelvara: the table window of the duplicate bridge game.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app_info.h"
#include "single_instance.h"
#include "table/table_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
