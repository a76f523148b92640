// The "オプション(&O)" menu: the environment options dialog (what it shows, what OK writes to
// the settings file, that Cancel writes nothing, that the computer's play option reaches the
// next Close Room) and the About box.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "bidding/bid_settings.h"
#include "files/settings_file.h"
#include "gui_test_helpers.h"
#include "options/about_box.h"
#include "options/environment_dialog.h"
#include "table/table_app.h"
#include "table/table_engines.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

namespace {

// North opens 1NT in the Close Room; every other call is Pass.
class CloseRoomNotrumpEngines : public StandardEngines {
 public:
  i16 ChooseCall(const GameState& state, int seat) override {
    StandardEngines::ChooseCall(state, seat);
    return state.board.Room == CloseRoom && state.auction.CallCount == 1 ? BidCode(1, NoTrump) : i16{Pass};
  }
};

struct Table {
  QTemporaryDir dir;
  CloseRoomNotrumpEngines engines;
  std::unique_ptr<TableApp> app;

  /// A table whose settings file holds `settings` (none when null).
  explicit Table(const Settings* settings = nullptr) {
    if (settings != nullptr) WriteSettings(dir.path().toStdString(), *settings);
    app = std::make_unique<TableApp>(dir.path().toStdString(), std::make_unique<SeededRandom>(5), &engines);
    app->Start();
  }
  QString SettingsPath() const { return dir.filePath(QString::fromLatin1(kSettingsFileName)); }
  QByteArray SettingsBytes() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  Settings StoredSettings() const {
    Settings read{};
    const DataFileResult result = ReadSettingsFile(SettingsPath().toStdString(), read, IfMissing::Leave);
    if (!result.ok()) qWarning("the settings file could not be read");
    return read;
  }
  /// Opens "環境(&E)..." from the menu and lets `act` work the dialog.
  void WithEnvironmentDialog(const std::function<void(EnvironmentDialog*)>& act) {
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
      auto* dialog = qobject_cast<EnvironmentDialog*>(modal);
      seen = dialog != nullptr;
      if (dialog != nullptr) act(dialog);
      if (modal->isVisible()) modal->close();
    });
    app->Window().Action(MenuId::OptEnvironment)->trigger();
    QVERIFY(seen);
  }
};

// The three options as (KeepNorthUp, ConfirmEachTrick, AskBeforeLog).
using Options = std::array<i16, 3>;

Options OptionsOf(const Settings& s) {
  return {s.KeepNorthUp, s.ConfirmEachTrick, s.AskBeforeLog};
}

Options Selected(const EnvironmentDialog& dialog) {
  Options selected{};
  for (int f = 0; f < 3; ++f) {
    const bool left = dialog.Option(f, 0)->isChecked();
    const bool right = dialog.Option(f, 1)->isChecked();
    selected[static_cast<std::size_t>(f)] = left == right ? i16{-1} : (right ? i16{1} : i16{0});
  }
  return selected;
}

void Choose(EnvironmentDialog& dialog, const Options& values) {
  for (int f = 0; f < 3; ++f)
    QTest::mouseClick(dialog.Option(f, values[static_cast<std::size_t>(f)]), Qt::LeftButton);
}

}  // namespace

class OptionsMenuTest : public QObject {
  Q_OBJECT
 private slots:
  void dialogShowsItsFramesAndTheLeftButtonsWithoutASettingsFile() {
    Table table;
    QVERIFY(table.app->Window().Action(MenuId::OptEnvironment)->isEnabled());
    table.WithEnvironmentDialog([](EnvironmentDialog* dialog) {
      QCOMPARE(dialog->objectName(), QString("EnvForm1"));
      QCOMPARE(dialog->windowTitle(), QString::fromUtf8("環境の設定"));
      QVERIFY(dialog->isModal());
      const QStringList frames{QString::fromUtf8("Northディクレアラー時"),
                               QString::fromUtf8("コンピュータプレイ"),
                               QString::fromUtf8("16ボード終了時の保存")};
      const QStringList captions{QString::fromUtf8("上下反転させ、Northを下にする。"),
                                 QString::fromUtf8("上下反転せず、Northを上のまま。"),
                                 QString::fromUtf8("確認せず自動実行する。"),
                                 QString::fromUtf8("1トリック毎確認する。"),
                                 QString::fromUtf8("自動的に保存する。"),
                                 QString::fromUtf8("問い合わせをおこなう。")};
      const QStringList names{"DecNDOption",  "DecNUOption",    "ComAutoOption",
                              "ComManOption", "AutoSaveOption", "ManSaveOption"};
      for (int f = 0; f < 3; ++f) {
        auto* frame = qobject_cast<QGroupBox*>(dialog->Option(f, 0)->parentWidget());
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->title(), frames[f]);
        for (int v = 0; v < 2; ++v) {
          QCOMPARE(dialog->Option(f, v)->text(), captions[2 * f + v]);
          QCOMPARE(dialog->Option(f, v)->objectName(), names[2 * f + v]);
          QCOMPARE(dialog->Option(f, v)->parentWidget(), frame);
        }
      }
      QCOMPARE(Selected(*dialog), (Options{0, 0, 0}));
      QCOMPARE(dialog->OkButton()->text(), QString("OK"));
      QVERIFY(dialog->OkButton()->isDefault());
      QCOMPARE(dialog->CancelButton()->text(), QString::fromUtf8("ｷｬﾝｾﾙ"));
      SaveShot(dialog, "environment_dialog");
      dialog->CancelButton()->click();
    });
  }

  void dialogSelectsTheStoredValues() {
    for (const Options& stored : {Options{1, 0, 0}, Options{0, 1, 0}, Options{0, 0, 1}, Options{1, 1, 1}}) {
      Settings settings{};
      settings.KeepNorthUp = stored[0];
      settings.ConfirmEachTrick = stored[1];
      settings.AskBeforeLog = stored[2];
      Table table(&settings);
      table.WithEnvironmentDialog([&](EnvironmentDialog* dialog) {
        QCOMPARE(Selected(*dialog), stored);
        dialog->CancelButton()->click();
      });
    }
  }

  void okWritesTheChosenValuesToTheSettingsFile() {
    Settings settings{};
    settings.LogCounter = 12;
    SetBlockItem(settings.BidSettings, bid_block::kWeak2, kSideEW, 1);
    Table table(&settings);
    // Each frame on its own and all together, there and back: a frame that wrote another
    // frame's option would show.
    for (const Options& chosen :
         {Options{1, 0, 0}, Options{0, 1, 0}, Options{0, 0, 1}, Options{1, 1, 1}, Options{0, 0, 0}}) {
      table.WithEnvironmentDialog([&](EnvironmentDialog* dialog) {
        Choose(*dialog, chosen);
        QCOMPARE(Selected(*dialog), chosen);
        dialog->OkButton()->click();
      });
      const Settings stored = table.StoredSettings();
      QCOMPARE(OptionsOf(stored), chosen);
      QCOMPARE(OptionsOf(table.app->Controller().GameSettings()), chosen);
      // The rest of the record is written as it was.
      QCOMPARE(stored.LogCounter, i16{12});
      QCOMPARE(stored.BidSettings, settings.BidSettings);
    }
  }

  void cancelAfterChangesStoresNothing() {
    Settings settings{};
    settings.ConfirmEachTrick = 1;
    settings.LogCounter = 4;
    Table table(&settings);
    const QByteArray before = table.SettingsBytes();
    QVERIFY(!before.isEmpty());
    table.WithEnvironmentDialog([](EnvironmentDialog* dialog) {
      Choose(*dialog, {1, 0, 1});
      dialog->CancelButton()->click();
    });
    QCOMPARE(table.SettingsBytes(), before);
    QCOMPARE(OptionsOf(table.app->Controller().GameSettings()), (Options{0, 1, 0}));
    // Escape works as the cancel button.
    table.WithEnvironmentDialog([](EnvironmentDialog* dialog) {
      Choose(*dialog, {1, 0, 1});
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(table.SettingsBytes(), before);
    QCOMPARE(OptionsOf(table.app->Controller().GameSettings()), (Options{0, 1, 0}));
  }

  void theComputerPlayOptionDecidesWhetherTheNextCloseRoomWaits() {
    // Board 1 is passed out in the Open Room; the Close Room bids 1NT by North. With
    // "1トリック毎確認する。" chosen in the dialog the Close Room waits after its auction with
    // the contract shown; with "確認せず自動実行する。" it plays through to board 2.
    for (const int confirm : {1, 0}) {
      Settings settings{};
      settings.ConfirmEachTrick = static_cast<i16>(1 - confirm);
      Table table(&settings);
      table.WithEnvironmentDialog([&](EnvironmentDialog* dialog) {
        QTest::mouseClick(dialog->Option(1, confirm), Qt::LeftButton);
        dialog->OkButton()->click();
      });
      MessageAnswerer answers;
      table.app->Window().Action(MenuId::GameNew)->trigger();
      QCOMPARE(table.app->Controller().Display().TableState, i16{TableWaitCall});
      QTest::mouseClick(table.app->Window().findChild<QPushButton*>("Command3DPA"), Qt::LeftButton);
      QTest::mouseClick(table.app->Window().findChild<QPushButton*>("Command3DOK"), Qt::LeftButton);
      const TableController& controller = table.app->Controller();
      if (confirm == 1) {
        QCOMPARE(controller.State().board.Room, i16{CloseRoom});
        QCOMPARE(controller.State().board.BoardNo, i16{1});
        QCOMPARE(controller.Display().TableState, i16{TableWaitPlay});
        QCOMPARE(QString::fromStdString(controller.Display().Panel3DMessage.Caption),
                 QString::fromUtf8("コントラクトはNorthの1NTです。"));
        auto* message = table.app->Window().findChild<QLabel*>("Panel3DMessage");
        QVERIFY(message != nullptr);
        QCOMPARE(message->text(), QString::fromUtf8("コントラクトはNorthの1NTです。"));
      } else {
        QCOMPARE(controller.State().board.Room, i16{OpenRoom});
        QCOMPARE(controller.State().board.BoardNo, i16{2});
        QCOMPARE(controller.Display().TableState, i16{TableWaitCall});
      }
    }
  }

  void aboutBoxShowsNameVersionAndIconWithoutBlockingTheTable() {
    Table table;
    QAction* about = table.app->Window().Action(MenuId::OptAbout);
    QVERIFY(about->isEnabled());
    about->trigger();
    auto* box = table.app->Window().findChild<AboutBox*>();
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->objectName(), QString("CopyForm1"));
    QCOMPARE(box->windowTitle(), QString::fromUtf8("Kelvaraブリッジについて"));
    QVERIFY(!box->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(box->findChild<QLabel*>("NameLabel")->text(), QString("Kelvara Bridge"));
    QCOMPARE(box->findChild<QLabel*>("VersionLabel")->text(), QString("Ver 2.1"));
    QVERIFY(!box->IconLabel()->pixmap().isNull());
    QCOMPARE(box->OkButton()->text(), QString("OK"));
    QVERIFY(box->OkButton()->isDefault());
    SaveShot(box, "about_box");

    // The table goes on taking commands while the box is open, and a second "バージョン情報..."
    // brings the same box forward.
    MessageAnswerer answers;
    table.app->Window().Action(MenuId::GameNew)->trigger();
    QCOMPARE(table.app->Controller().Display().TableState, i16{TableWaitCall});
    about->trigger();
    QCOMPARE(table.app->Window().findChildren<AboutBox*>().size(), 1);

    QPointer<AboutBox> watched(box);
    box->OkButton()->click();
    QTRY_VERIFY(watched.isNull());
  }

  // Both windows are placed with the size they show with: an X11 window manager places the
  // frame of such a window where it was moved, and the client area of one still to be sized.
  void dialogsArePlacedOnTheTableWithTheirFinalSize() {
    QMainWindow main;
    main.move(100, 80);
    main.resize(300, 200);
    Settings settings;
    EnvironmentDialog environment(settings, &main);
    AboutBox about(&main);
    // 2340 and 1965 twips at 15 twips per pixel.
    const QPoint place = main.frameGeometry().topLeft() + QPoint(156, 131);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&environment, &about}) {
      const QSize placed = dialog->size();
      QCOMPARE(dialog->pos(), place);
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      QCOMPARE(dialog->size(), placed);
      QCOMPARE(dialog->pos(), place);
      dialog->hide();
    }
  }

  void programIconIsTheApplicationIconOrTheSuitsMark() {
    // Without an application icon: a card with red and black suits on white.
    QApplication::setWindowIcon(QIcon());
    const QImage mark = ProgramIconPixmap(48).toImage();
    QCOMPARE(mark.size(), QSize(48, 48));
    QCOMPARE(mark.pixelColor(24, 3).alpha(), 255);  // the card's edge
    QCOMPARE(mark.pixelColor(0, 0).alpha(), 0);     // outside its rounded corner
    bool red = false;
    bool black = false;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        const QColor c = mark.pixelColor(x, y);
        red = red || (c.red() > 150 && c.green() < 80 && c.blue() < 80);
        black = black || (c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40);
      }
    }
    QVERIFY(red);
    QVERIFY(black);

    QPixmap blue(48, 48);
    blue.fill(Qt::blue);
    QApplication::setWindowIcon(QIcon(blue));
    QCOMPARE(ProgramIconPixmap(48).toImage().pixelColor(24, 24), QColor(Qt::blue));
    QApplication::setWindowIcon(QIcon());
  }
};

QTEST_MAIN(OptionsMenuTest)
#include "options_menu_test.moc"
