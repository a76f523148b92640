// What the program says about itself: `kelvara --version` (with no display at all) and the
// icon compiled into it.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "app_icon.h"

using namespace kelvara::gui;

class ProgramInfoTest : public QObject {
  Q_OBJECT
 private slots:
  void versionIsPrintedWithoutADisplay() {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      env.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KELVARA_GUI_PATH), {QStringLiteral("--version")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(
        QRegularExpression(QStringLiteral("^kelvara [0-9]+\\.[0-9]+\\.[0-9]+\\n$")).match(out).hasMatch(),
        qPrintable(out));
  }

  void iconHasAPictureForEveryThemeSize() {
    const QIcon icon = AppIcon();
    QVERIFY(!icon.isNull());
    for (int size : AppIconSizes()) {
      QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
      // Drawn for that size, not scaled from another one: the resource holds each size.
      const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
      QCOMPARE(image.size(), QSize(size, size));
      const QImage file(QStringLiteral(":/icons/kelvara-%1.png").arg(size));
      QCOMPARE(file.size(), QSize(size, size));
      // The green of the table below the cards.
      const QRgb edge = file.pixel(size / 2, size * 7 / 8);
      QVERIFY2(qGreen(edge) > qRed(edge) + 30 && qGreen(edge) > qBlue(edge) + 30,
               qPrintable(QString::number(size)));
    }
  }
};

QTEST_MAIN(ProgramInfoTest)
#include "program_info_test.moc"
