// The hand editor window: opened from the table's Tools menu, the boxes typed and stored
// with "次のボード", the boxes placed around the table by seat, the messages of a check.
#include "editor/hand_editor_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "gui_test_helpers.h"
#include "model/hand_text.h"
#include "table/table_app.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

namespace {

// std::array indexes with std::size_t while the box helpers take and return int, so the cast sits
// here once instead of at each subscript.
std::size_t U(int index) {
  return static_cast<std::size_t>(index);
}

// The hand texts of the sample deal in box order.
std::array<QString, kEditorBoxes> SampleBoxes() {
  // HandToText gives its texts by suit, then seat; the editor numbers its boxes 0 to kEditorBoxes
  // - 1. BoxSuit and BoxSeat translate a box number into that pair, so the test doesn't repeat the
  // layout: box 6 reads the entry for Diamonds, East.
  const HandTextTable texts = HandToText(SampleDeal());
  std::array<QString, kEditorBoxes> boxes;
  for (int k = 0; k < kEditorBoxes; ++k) {
    boxes[U(k)] = QString::fromStdString(texts[U(BoxSuit(k))][U(BoxSeat(k))]);
  }
  return boxes;
}

// Types the texts into the boxes as the user would.
void TypeBoxes(HandEditorWindow& window, const std::array<QString, kEditorBoxes>& texts) {
  // Key clicks go through the line edit's own input handling, as setText() would not. Each box is
  // cleared first, because typing inserts at the cursor and would otherwise mix with text left
  // from an earlier board.
  for (int k = 0; k < kEditorBoxes; ++k) {
    window.Box(k)->clear();
    QTest::keyClicks(window.Box(k), texts[static_cast<std::size_t>(k)]);
  }
}

QString LabelText(QWidget& window, const char* name) {
  auto* label = window.findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<none>");
}

// Gives the child's rectangle in the window's coordinates, so widgets with different parents can
// be compared. mapTo() needs the window to be an ancestor of the child.
QRect PlaceIn(QWidget& window, QWidget* child) {
  return QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Apart from the first, which goes through
// the table's menu, the tests build a fresh HandEditorWindow, so no typed text or board number
// carries over.
class HandEditorWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensFromTheToolsMenuAndStoresATypedBoard() {
    // Declared before the app, so the directory is removed only after the app that uses it has
    // been destroyed.
    QTemporaryDir dir;
    TableApp app(dir.path().toStdString(), std::make_unique<SeededRandom>(3));
    app.Start();
    QAction* command = app.Window().Action(MenuId::ToolHandEditor);
    QVERIFY(command->isEnabled());

    // The handler copies what it sees into these locals, and the checks wait until trigger() has
    // returned: a QVERIFY inside the lambda would leave only the lambda, not the test.
    bool seen = false;
    BuiltInHandTable stored;
    QString caption, board, dealer, vul;
    // Set up before the command is triggered, since the editor has to be worked while it is open.
    WhenModalOpens([&](QWidget* modal) {
      auto* editor = qobject_cast<HandEditorWindow*>(modal);
      if (editor == nullptr) return;
      seen = true;
      caption = editor->windowTitle();
      TypeBoxes(*editor, SampleBoxes());
      QTest::keyClick(editor->Box(kEditorBoxes - 1), Qt::Key_Return);  // the default button
      // Read after Return has stored the board. The labels below already describe the board moved
      // to, which is why they are expected to show 2 and not 1.
      stored = editor->Editor().EditHands();
      board = LabelText(*editor, "LabelBoard");
      dealer = LabelText(*editor, "LabelDel");
      vul = LabelText(*editor, "LabelVul");
      editor->reject();
    });
    command->trigger();

    QVERIFY(seen);
    QCOMPARE(caption, QString::fromUtf8("組み込みハンドの作成（無題）"));
    const HandTextTable texts = HandToText(SampleDeal());
    // Stored slots count from 1 and boxes from 0, hence k + 1: box 6 is found in slot 7. The
    // second index is the board number, here board 1.
    for (int k = 0; k < kEditorBoxes; ++k) QCOMPARE(stored[U(k + 1)][1], texts[U(BoxSuit(k))][U(BoxSeat(k))]);
    QCOMPARE(board, QString("Board: 2"));
    QCOMPARE(dealer, QString("Dealer: E "));
    QCOMPARE(vul, QString("Vul: N-S"));
  }

  void boxesSitAroundTheTableBySeat() {
    HandEditorWindow window;
    window.show();
    // The geometry is only meaningful once the window has been shown and laid out, so the places
    // are measured after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QWidget*>("ImageTable");
    QVERIFY(table != nullptr);
    const QRect middle = PlaceIn(window, table);
    for (int k = 0; k < kEditorBoxes; ++k) {
      QLineEdit* box = window.Box(k);
      QCOMPARE(box->objectName(), QStringLiteral("TextN%1").arg(k));
      const QRect place = PlaceIn(window, box);
      // QRect's bottom() and right() are the last pixels inside the rectangle, so the strict
      // comparisons demand that box and table don't overlap, while still letting them touch. The
      // default case is West.
      switch (BoxSeat(k)) {
        case North: QVERIFY2(place.bottom() < middle.top(), qPrintable(box->objectName())); break;
        case East: QVERIFY2(place.left() > middle.right(), qPrintable(box->objectName())); break;
        case South: QVERIFY2(place.top() > middle.bottom(), qPrintable(box->objectName())); break;
        default: QVERIFY2(place.right() < middle.left(), qPrintable(box->objectName())); break;
      }
      // Within a seat the suits run spades, hearts, diamonds, clubs from the top, each
      // with its symbol on the left.
      if (k % 4 != 0) QVERIFY(place.top() > PlaceIn(window, window.Box(k - 1)).bottom());
      auto* symbol = window.findChild<QWidget*>(QStringLiteral("ImageSuit%1").arg(k));
      QVERIFY(symbol != nullptr);
      const QRect symbolPlace = PlaceIn(window, symbol);
      QVERIFY(symbolPlace.right() < place.left());
      // The symbol's middle must fall within the height of its box, which ties it to that row
      // without requiring equal heights.
      QVERIFY(symbolPlace.center().y() > place.top() && symbolPlace.center().y() < place.bottom());
    }
    QCOMPARE(LabelText(window, "Label1_0"), QString("NORTH"));
    QCOMPARE(LabelText(window, "Label1_3"), QString("WEST"));
    SaveShot(&window, "hand_editor_empty");

    // What is typed into a box reaches the slot of its seat and suit.
    QTest::keyClicks(window.Box(6), "kq");
    // The text arrives as typed, still in lower case.
    QCOMPARE(window.Editor().Boxes()[6], std::string("kq"));
    QVERIFY(window.Editor().EditDirty());
    QCOMPARE(HandSlot(East, Diamonds), 7);
  }

  void aCheckShowsItsFindingsAndKeepsTheBoard() {
    HandEditorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::array<QString, kEditorBoxes> boxes = SampleBoxes();
    boxes[4] = boxes[4].mid(2);  // East's jack of spades left out
    TypeBoxes(window, boxes);
    // The option is off in a new window, so one trigger switches it on; a second would switch it
    // off again.
    window.findChild<QAction*>("MnuOptDetail")->trigger();
    QVERIFY(window.Editor().DetailErrors());

    // Must exist before the click, because the message boxes come up while the click is being
    // handled.
    MessageAnswerer answers;
    window.findChild<QPushButton*>("CommandNext")->click();
    // One missing card is reported from several sides, in this order: East's number of cards, the
    // number of spades, the jack itself, and last the verdict on the whole hand.
    const QStringList expected{
        QString::fromUtf8("HandCheck: Eastの枚数が不正です。"),
        QString::fromUtf8("HandCheck: SPADEの枚数が不正です。"),
        QString::fromUtf8("HandCheck: SPADEのJ がありません。"),
        QString::fromUtf8("HandCheck: ハンドの内容が不正です。"),
    };
    QCOMPARE(answers.Seen(), expected);
    // A failed check leaves the editor on board 1 with the typed text untouched, and the focus
    // goes to the first box.
    QCOMPARE(LabelText(window, "LabelBoard"), QString("Board: 1"));
    QCOMPARE(window.Box(4)->text(), boxes[4]);
    QCOMPARE(window.focusWidget(), static_cast<QWidget*>(window.Box(0)));
  }

  void escapeGoesBackAndMenusCarryTheirItems() {
    HandEditorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TypeBoxes(window, SampleBoxes());
    window.findChild<QPushButton*>("CommandNext")->click();
    QCOMPARE(window.Editor().EditBoard(), 2);
    // Typed on board 2 and not stored. Escape then steps back to board 1 without closing the
    // window, and the unfinished text is kept under box 0, board 2. PendingTexts counts boxes from
    // 0, unlike the slots of EditHands.
    QTest::keyClicks(window.Box(0), "a");
    QTest::keyClick(window.Box(0), Qt::Key_Escape);
    QCOMPARE(window.Editor().EditBoard(), 1);
    QVERIFY(window.isVisible());
    QCOMPARE(window.Editor().PendingTexts()[0][2], std::string("a"));

    for (const char* name : {"MnuFileOpen", "MnuFileSave", "MnuFileSaveAs", "MnuFileExit", "MnuOptDetail"}) {
      auto* action = window.findChild<QAction*>(name);
      QVERIFY2(action != nullptr && action->isEnabled(), name);
    }
    QVERIFY(window.findChild<QAction*>("MnuOptDetail")->isCheckable());
    QVERIFY(!window.findChild<QAction*>("MnuOptDetail")->isChecked());
  }

  void exitAsksAboutAChangedSet() {
    HandEditorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.Box(0), "a");
    QString asked;
    WhenModalOpens([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Title and text are joined so that one comparison covers both. If no message box appears,
        // the string stays empty and the comparison fails.
        asked = box->windowTitle() + ": " + box->text();
        PressMessageButton(modal, QMessageBox::No);
      }
    });
    window.findChild<QAction*>("MnuFileExit")->trigger();
    QCOMPARE(asked, QString::fromUtf8("ハンド保存: '無題'は更新されています。保存しますか？"));
    QVERIFY(!window.isVisible());
  }

  void theCloseBoxAsksAboutAChangedSetToo() {
    HandEditorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.Box(0), "a");
    // Yes, then the save dialog cancelled: nothing was saved, so the window stays open.
    QStringList asked;
    WhenModalOpens([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) asked << box->text();
      // Registered before Yes is pressed, because the save dialog opens as a consequence of that
      // press.
      WhenModalOpens([](QWidget* files) {
        if (auto* dialog = qobject_cast<QDialog*>(files)) dialog->reject();
      });
      PressMessageButton(modal, QMessageBox::Yes);
    });
    // close() returns false when the window refuses the close event, which is how a cancelled save
    // shows here.
    QVERIFY(!window.close());
    // Comparing the whole list also proves that the question was asked once, not repeated after
    // the cancelled save.
    QCOMPARE(asked, QStringList{QString::fromUtf8("'無題'は更新されています。保存しますか？")});
    QVERIFY(window.isVisible());
    QCOMPARE(window.Editor().Boxes()[0], std::string("a"));

    // No: the window closes without saving.
    WhenModalOpens([&](QWidget* modal) { PressMessageButton(modal, QMessageBox::No); });
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(HandEditorWindowTest)
#include "hand_editor_window_test.moc"
