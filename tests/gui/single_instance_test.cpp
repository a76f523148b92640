// Only one copy of the program runs: a second copy ends at once and leaves the first running.
#include "single_instance.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace kelvara::gui;

class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void secondHolderOfTheKeyIsRefused() {
    const QString key = QStringLiteral("kelvara-test-%1").arg(QCoreApplication::applicationPid());
    std::optional<SingleInstance> first(std::in_place, key);
    QVERIFY(first->IsFirst());
    {
      const SingleInstance second(key);
      QVERIFY(!second.IsFirst());
      // Another key is another program.
      const SingleInstance other(key + QStringLiteral("-other"));
      QVERIFY(other.IsFirst());
    }
    // The refused copy did not take the lock away from the first.
    const SingleInstance third(key);
    QVERIFY(!third.IsFirst());
    first.reset();
    const SingleInstance afterFirstEnded(key);
    QVERIFY(afterFirstEnded.IsFirst());
  }

  void secondProgramEndsAndFirstKeepsRunning() {
    // Both copies use a temporary directory of their own for the lock and the game's files.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto start = [&](QProcess& process) {
      process.setProcessEnvironment(env);
      process.setWorkingDirectory(dir.path());
      process.start(QStringLiteral(KELVARA_GUI_PATH), {});
      return process.waitForStarted(10000);
    };
    QProcess first;
    QVERIFY(start(first));
    // The first copy is up once it has written its settings file.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("Bridge1.dat"))), 10000);

    QProcess second;
    QVERIFY(start(second));
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QTest::qWait(300);
    QCOMPARE(first.state(), QProcess::Running);
    // A copy that dies without cleaning up leaves its lock behind; the next copy takes it over.
    first.kill();
    QVERIFY(first.waitForFinished(5000));
    QVERIFY(!QDir(dir.path()).entryList({QStringLiteral("*.lock")}).isEmpty());
    QProcess third;
    QVERIFY(start(third));
    QVERIFY(!third.waitForFinished(1500));
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished(5000);
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
