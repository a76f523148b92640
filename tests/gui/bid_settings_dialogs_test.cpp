// The bidding settings dialogs: what they load, the grayed Flannery 2D and Ogust boxes,
// what OK stores for the side, and that Cancel stores nothing.
#include "bidding/bid_settings_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "bidding/bid_settings.h"
#include "gui_test_helpers.h"

using namespace kelvara;
using namespace kelvara::gui;

namespace {

// Drives the three bidding settings dialogs and checks what they leave in a BidSettingsBlock. A
// typical test fills a local block, opens a dialog for one side, clicks its controls and then OK
// or Cancel, and reads the block back with BlockItem. The dialog writes into the test's own
// variable, so the block must outlive it, and a second dialog opened on the same block shows what
// the first one stored. Most dialogs here are never shown, because click() also works on a hidden
// button as long as it is enabled.
constexpr int kAllItems[] = {bid_block::kSystem,
                             bid_block::kWeak2,
                             bid_block::kNegativeDouble,
                             bid_block::kUnusualNT,
                             bid_block::kGerber,
                             bid_block::kFlannery,
                             bid_block::kOgust,
                             bid_block::kGambling3NT,
                             bid_block::kOneNTRange,
                             bid_block::kTwoNTRange,
                             bid_block::kOneClubOneNTRange,
                             bid_block::kRKCB,
                             bid_block::kDOPI,
                             bid_block::kJacoby,
                             bid_block::kTexas,
                             bid_block::kFlint,
                             bid_block::kMaximal};

// A block whose two sides differ in every item (N-S 0, E-W 1), so a write to the wrong
// side shows; the unused value holds 5.
BidSettingsBlock MixedBlock() {
  BidSettingsBlock block{};
  for (int offset : kAllItems) SetBlockItem(block, offset, kSideEW, 1);
  // The offset constants count bytes while the block is indexed by 16-bit value, hence the
  // division by 2.
  block[bid_block::kUnused / 2] = 5;
  return block;
}

// Collects the captions in index order, so that one list comparison checks both the texts and
// which box each index returns.
QStringList BoxCaptions(const ConventionsDialog& dialog) {
  QStringList captions;
  for (int i = 0; i < 13; ++i) captions << dialog.Box(i)->text();
  return captions;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The blocks and dialogs are locals of the
// slots, so no test depends on another having run. A slot whose name ends in _data supplies the
// rows for the slot of the same name without that ending.
class BidSettingsDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void captionsFollowTheSide() {
    BidSettingsBlock block{};
    QCOMPARE(SystemDialog(block, kSideNS).windowTitle(), QString::fromUtf8("N-S システム設定"));
    QCOMPARE(SystemDialog(block, kSideEW).windowTitle(), QString::fromUtf8("E-W システム設定"));
    QCOMPARE(ConventionsDialog(block, kSideNS).windowTitle(), QString::fromUtf8("N-S コンベンション設定"));
    QCOMPARE(ConventionsDialog(block, kSideEW).windowTitle(), QString::fromUtf8("E-W コンベンション設定"));
    QCOMPARE(TreatmentsDialog(block, kSideNS).windowTitle(), QString::fromUtf8("N-S トリートメント設定"));
    QCOMPARE(TreatmentsDialog(block, kSideEW).windowTitle(), QString::fromUtf8("E-W トリートメント設定"));
    ConventionsDialog dialog(block, kSideNS);
    QCOMPARE(dialog.OkButton()->text(), QString("OK"));
    QVERIFY(dialog.OkButton()->isDefault());
    QCOMPARE(dialog.CancelButton()->text(), QString::fromUtf8("ｷｬﾝｾﾙ"));
  }

  void controlsCarryTheirCaptions() {
    BidSettingsBlock block{};
    ConventionsDialog conventions(block, kSideNS);
    const QStringList expected{"ウィーク２",
                               "ネガティブダブル",
                               "アンユージュアルＮＴ",
                               "ガーバー",
                               "フラナリー２Ｄ",
                               "オーガスト",
                               "ギャンブリング３ＮＴ",
                               "ﾛｰﾏﾝｷｰｶｰﾄﾞ ﾌﾞﾗｯｸｳｯﾄﾞ",
                               "ＤＯＰＩ",
                               "ジャコビトランスファー",
                               "テキサストランスファー",
                               "フリント",
                               "ﾏｷｼﾏﾑ ｵｰﾊﾞｰｺｰﾙ ﾀﾞﾌﾞﾙ"};
    QCOMPARE(BoxCaptions(conventions), expected);
    // Top to bottom in that order.
    conventions.layout()->activate();
    // The dialog is not shown, so the boxes have their places only because the layout was
    // activated first. The loop stops at 11 since it also reads box i + 1, and the last box is 12.
    for (int i = 0; i < 12; ++i) QVERIFY(conventions.Box(i)->y() < conventions.Box(i + 1)->y());

    SystemDialog system(block, kSideNS);
    QCOMPARE(system.OptionS()->text(), QString::fromUtf8("JCBLスタンダード"));
    QCOMPARE(system.OptionP()->text(), QString::fromUtf8("プレシジョンクラブ"));

    TreatmentsDialog treatments(block, kSideNS);
    QStringList frames;
    for (auto* frame : treatments.findChildren<QGroupBox*>()) frames << frame->title();
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(frames, (QStringList{"1NT オープン", "2NT オープン", "1C-1NTレスポンス"}));
    // The second index is also the value stored for the choice: 0 for the higher range, 1 for the
    // lower one.
    const char* options[3][2] = {
        {"16 - 18 HCP", "15 - 17 HCP"}, {"22 - 24 HCP", "21 - 22 HCP"}, {"9 - 11 HCP", "8 - 10 HCP"}};
    for (int f = 0; f < 3; ++f) {
      for (int v = 0; v < 2; ++v) QCOMPARE(treatments.Option(f, v)->text(), QString(options[f][v]));
    }
    testing::SaveShot(&conventions, "conventions");
    testing::SaveShot(&system, "system");
    testing::SaveShot(&treatments, "treatments");
  }

  // The two sides get different items, so a dialog that read the wrong side would fail: DOPI is on
  // for N-S only, Weak 2, Gerber and Maximal for E-W only.
  void conventionsLoadTheSidesItems() {
    BidSettingsBlock block{};
    SetBlockItem(block, bid_block::kWeak2, kSideEW, 1);
    SetBlockItem(block, bid_block::kGerber, kSideEW, 1);
    SetBlockItem(block, bid_block::kMaximal, kSideEW, 1);
    SetBlockItem(block, bid_block::kDOPI, kSideNS, 1);
    // A value other than 1 shows unchecked.
    SetBlockItem(block, bid_block::kFlint, kSideEW, 2);
    ConventionsDialog ew(block, kSideEW);
    for (int i = 0; i < 13; ++i) {
      // Boxes 0, 3 and 12 are Weak 2, Gerber and Maximal. Because Weak 2 is on, Flannery (4) and
      // Ogust (5) show their stored 0 as unchecked instead of being grayed, and Flint (11) stays
      // unchecked with its 2.
      const bool on = i == 0 || i == 3 || i == 12;
      QVERIFY2(ew.Box(i)->isChecked() == on, qPrintable(ew.Box(i)->objectName()));
    }
    ConventionsDialog ns(block, kSideNS);
    QVERIFY(ns.findChild<QCheckBox*>("CheckDOPI")->isChecked());
    QVERIFY(!ns.CheckWeak2()->isChecked());
  }

  void flanneryAndOgustAreGrayedWithoutWeak2() {
    BidSettingsBlock block{};
    SetBlockItem(block, bid_block::kFlannery, kSideNS, 1);  // Weak 2 off, Flannery stored on
    ConventionsDialog dialog(block, kSideNS);
    for (QCheckBox* box : {dialog.CheckFlannery(), dialog.CheckOgust()}) {
      // The test compares checkState() because isChecked() is also true for a partially checked
      // box.
      QCOMPARE(box->checkState(), Qt::PartiallyChecked);
      QVERIFY(!box->isEnabled());
    }
    // Checking Weak 2 shows their stored items; unchecking grays them again.
    dialog.CheckWeak2()->click();
    QCOMPARE(dialog.CheckFlannery()->checkState(), Qt::Checked);
    QCOMPARE(dialog.CheckOgust()->checkState(), Qt::Unchecked);
    QVERIFY(dialog.CheckFlannery()->isEnabled());
    // The third state has to be switched off again along with the graying. In a tristate box the
    // next click on an unchecked Ogust would lead to partially checked, not to the checked state
    // expected below.
    QVERIFY(!dialog.CheckFlannery()->isTristate());
    dialog.CheckOgust()->click();
    QCOMPARE(dialog.CheckOgust()->checkState(), Qt::Checked);
    dialog.CheckWeak2()->click();
    QCOMPARE(dialog.CheckFlannery()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(dialog.CheckOgust()->checkState(), Qt::PartiallyChecked);
    // Checking Weak 2 again shows the stored Ogust (off), not the click made before.
    dialog.CheckWeak2()->click();
    QCOMPARE(dialog.CheckOgust()->checkState(), Qt::Unchecked);
  }

  void okWithoutWeak2KeepsFlanneryAndOgust() {
    BidSettingsBlock block{};
    SetBlockItem(block, bid_block::kFlannery, kSideNS, 1);
    SetBlockItem(block, bid_block::kOgust, kSideNS, 1);
    SetBlockItem(block, bid_block::kWeak2, kSideNS, 1);
    const BidSettingsBlock before = block;
    ConventionsDialog dialog(block, kSideNS);
    dialog.CheckWeak2()->click();  // off: Flannery and Ogust grayed
    // A change unrelated to Weak 2, from 0 to 1, shows that OK still stores the other boxes while
    // the grayed pair is left out.
    dialog.findChild<QCheckBox*>("CheckJacoby")->click();
    dialog.OkButton()->click();
    // QCOMPARE needs both sides to have the same type, and result() returns an int, so the enum
    // value is converted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(BlockItem(block, bid_block::kWeak2, kSideNS), i16{0});
    QCOMPARE(BlockItem(block, bid_block::kJacoby, kSideNS), i16{1});
    QCOMPARE(BlockItem(block, bid_block::kFlannery, kSideNS), i16{1});
    QCOMPARE(BlockItem(block, bid_block::kOgust, kSideNS), i16{1});
    // Nothing else changed, E-W least of all.
    for (std::size_t i = 0; i < block.size(); ++i) {
      // The N-S value of an item is at index offset / 2. Comparing for equality with this flag
      // fails in both directions: on an unexpected change and on a missing one.
      const bool changed = i == bid_block::kWeak2 / 2 || i == bid_block::kJacoby / 2;
      QVERIFY2((block[i] != before[i]) == changed, qPrintable(QString("value %1").arg(i)));
    }
  }

  // Weak 2 has to be clicked first, since click() does nothing on a disabled button and Flannery
  // is disabled until then.
  void okWithWeak2StoresFlanneryAndOgust() {
    BidSettingsBlock block = MixedBlock();
    ConventionsDialog dialog(block, kSideNS);
    dialog.CheckWeak2()->click();     // on: Flannery and Ogust show their stored 0
    dialog.CheckFlannery()->click();  // on
    dialog.OkButton()->click();
    QCOMPARE(BlockItem(block, bid_block::kWeak2, kSideNS), i16{1});
    QCOMPARE(BlockItem(block, bid_block::kFlannery, kSideNS), i16{1});
    QCOMPARE(BlockItem(block, bid_block::kOgust, kSideNS), i16{0});
    // Every E-W item keeps its 1, every other N-S item its 0, the unused value its 5.
    for (int offset : kAllItems) {
      QCOMPARE(BlockItem(block, offset, kSideEW), i16{1});
      if (offset != bid_block::kWeak2 && offset != bid_block::kFlannery) {
        QCOMPARE(BlockItem(block, offset, kSideNS), i16{0});
      }
    }
    QCOMPARE(block[bid_block::kUnused / 2], i16{5});
  }

  void cancelStoresNothing() {
    BidSettingsBlock block = MixedBlock();
    const BidSettingsBlock before = block;
    {
      ConventionsDialog dialog(block, kSideEW);
      // Every E-W item starts at 1. The click on box 0 turns Weak 2 off and grays boxes 4 and 5,
      // so their own clicks have no effect; the others now differ from the block when Cancel is
      // pressed.
      for (int i = 0; i < 13; ++i) dialog.Box(i)->click();
      dialog.CancelButton()->click();
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    {
      TreatmentsDialog dialog(block, kSideNS);
      // The N-S range is stored as 0, so this selects the other value.
      dialog.Option(0, 1)->click();
      dialog.CancelButton()->click();
    }
    {
      SystemDialog dialog(block, kSideEW);
      dialog.OptionS()->click();
      dialog.CancelButton()->click();
    }
    QCOMPARE(block, before);
  }

  void systemLoadsAndStoresTheSidesChoice() {
    BidSettingsBlock block{};
    SetBlockItem(block, bid_block::kSystem, kSideEW, 1);
    SystemDialog ew(block, kSideEW);
    QVERIFY(ew.OptionP()->isChecked());
    QVERIFY(!ew.OptionS()->isChecked());
    ew.OptionS()->click();
    ew.OkButton()->click();
    QCOMPARE(BlockItem(block, bid_block::kSystem, kSideEW), i16{0});

    // Opened on the block the E-W dialog has just written. N-S must still show its 0, and storing
    // 1 for it must leave the E-W value at 0.
    SystemDialog ns(block, kSideNS);
    QVERIFY(ns.OptionS()->isChecked());
    ns.OptionP()->click();
    ns.OkButton()->click();
    QCOMPARE(BlockItem(block, bid_block::kSystem, kSideNS), i16{1});
    QCOMPARE(BlockItem(block, bid_block::kSystem, kSideEW), i16{0});
  }

  void treatmentsLoadAndStoreEachFrame_data() {
    // The column names must match the QFETCH names in the test, and the values streamed into a row
    // must have the column's type.
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("offset");
    QTest::newRow("1NT opening") << 0 << bid_block::kOneNTRange;
    QTest::newRow("2NT opening") << 1 << bid_block::kTwoNTRange;
    QTest::newRow("1C-1NT response") << 2 << bid_block::kOneClubOneNTRange;
  }
  // Three dialogs in turn work on one block: the first takes a stored 7, the second switches N-S
  // to the higher range, the third sets E-W to the lower one. After each the stored values are
  // checked.
  void treatmentsLoadAndStoreEachFrame() {
    QFETCH(int, frame);
    QFETCH(int, offset);
    BidSettingsBlock block{};
    // Any non-zero stored value selects the lower range.
    SetBlockItem(block, offset, kSideNS, 7);
    {
      TreatmentsDialog dialog(block, kSideNS);
      QVERIFY(dialog.Option(frame, 1)->isChecked());
      QVERIFY(!dialog.Option(frame, 0)->isChecked());
      dialog.OkButton()->click();
    }
    // OK writes the value of the selected button, so the 7 becomes 1 although nothing was clicked.
    QCOMPARE(BlockItem(block, offset, kSideNS), i16{1});
    {
      TreatmentsDialog dialog(block, kSideNS);
      dialog.Option(frame, 0)->click();
      dialog.OkButton()->click();
    }
    QCOMPARE(BlockItem(block, offset, kSideNS), i16{0});
    QCOMPARE(BlockItem(block, offset, kSideEW), i16{0});
    {
      TreatmentsDialog dialog(block, kSideEW);
      QVERIFY(dialog.Option(frame, 0)->isChecked());
      dialog.Option(frame, 1)->click();
      dialog.OkButton()->click();
    }
    QCOMPARE(BlockItem(block, offset, kSideEW), i16{1});
    QCOMPARE(BlockItem(block, offset, kSideNS), i16{0});
    // The other frames of E-W are stored as shown: their higher ranges, 0.
    for (int other : {bid_block::kOneNTRange, bid_block::kTwoNTRange, bid_block::kOneClubOneNTRange}) {
      if (other != offset) QCOMPARE(BlockItem(block, other, kSideEW), i16{0});
    }
  }

  void dialogOpensBesideTheMainWindow() {
    QMainWindow main;
    main.move(100, 80);
    main.resize(300, 200);
    BidSettingsBlock block{};
    // The place is worked out from the parent while the dialog is constructed, so the main window
    // has to be moved before this line.
    TreatmentsDialog dialog(block, kSideNS, &main);
    // 2340 and 965 twips at 15 twips per pixel.
    const QPoint place = main.frameGeometry().topLeft() + QPoint(156, 64);
    // 2340 / 15 is 156, and 965 / 15 is 64.33 with the fraction dropped. From a main window at
    // (100, 80) this gives (256, 144).
    QCOMPARE(dialog.pos(), place);
    QVERIFY(dialog.isModal());
    // Placed with the size it shows with, so that an X11 window manager places its frame there.
    const QSize placed = dialog.size();
    dialog.show();
    // Size and position are compared again only once the window is exposed, when showing it could
    // have changed them.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), placed);
    QCOMPARE(dialog.pos(), place);
  }
};

// Widgets need a QApplication, which this macro creates before it runs the tests. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(BidSettingsDialogsTest)
#include "bid_settings_dialogs_test.moc"
