// The controller's screen on Qt: message boxes, answers, file filters, busy cursor, repaint.
#include "table/qt_screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include "gui_test_helpers.h"
#include "table/table_window.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

// The slots share no fields, so each builds the boxes or windows it needs. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same base name once for each row. ShowMessage
// blocks until its box is answered, so a handler is armed with WhenModalOpens before the call.
class QtScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void messageBoxHasTitleTextButtonsAndIcon_data() {
    // Enum values travel as int, a type Qt's meta-type system already knows, so the columns need
    // no registration.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("qtButtons");
    QTest::addColumn<int>("qtIcon");
    QTest::newRow("OK, stop") << int(NoticeButtons::Ok) << int(NoticeIcon::Stop) << int(QMessageBox::Ok)
                              << int(QMessageBox::Critical);
    QTest::newRow("Yes/No, none") << int(NoticeButtons::YesNo) << int(NoticeIcon::None)
                                  << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::NoIcon);
    // The expected buttons form one bit mask, so a missing or an extra button fails the
    // comparison.
    QTest::newRow("Abort/Retry/Ignore, exclamation")
        << int(NoticeButtons::AbortRetryIgnore) << int(NoticeIcon::Exclamation)
        << int(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore) << int(QMessageBox::Warning);
    QTest::newRow("OK, information") << int(NoticeButtons::Ok) << int(NoticeIcon::Information)
                                     << int(QMessageBox::Ok) << int(QMessageBox::Information);
  }
  void messageBoxHasTitleTextButtonsAndIcon() {
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, qtButtons);
    QFETCH(int, qtIcon);
    // Notice takes the icon before the buttons, the reverse of the column order.
    const Notice box{"エラー", "正しく、入力してください。", static_cast<NoticeIcon>(icon),
                     static_cast<NoticeButtons>(buttons)};
    // The box is built but never shown, so its properties can be read without an event loop
    // waiting for an answer.
    const auto message = BuildMessageBox(box, nullptr);
    QCOMPARE(message->windowTitle(), QString::fromUtf8("エラー"));
    QCOMPARE(message->text(), QString::fromUtf8("正しく、入力してください。"));
    QCOMPARE(int(message->standardButtons()), qtButtons);
    QCOMPARE(int(message->icon()), qtIcon);
    // Japanese captions on the buttons; the first button is the default.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Yes, "はい(&Y)"},
        {QMessageBox::No, "いいえ(&N)"},
        {QMessageBox::Abort, "中止(&A)"},
        {QMessageBox::Retry, "再試行(&R)"},
        {QMessageBox::Ignore, "無視(&I)"}};
    // button() gives null for a button the box lacks, and that caption is skipped. Nothing is
    // hidden by this, since the mask check above has already fixed the set of buttons.
    for (const auto& [which, caption] : captions) {
      if (message->button(which) != nullptr)
        QCOMPARE(message->button(which)->text(), QString::fromUtf8(caption));
    }
    // Needed before the comparison below: with no default button, null would equal the null
    // returned for an absent button. A Yes/No box can then match only through Yes.
    QVERIFY(message->defaultButton() != nullptr);
    QVERIFY(message->defaultButton() == message->button(QMessageBox::Ok) ||
            message->defaultButton() == message->button(QMessageBox::Yes) ||
            message->defaultButton() == message->button(QMessageBox::Abort));
  }

  void twoLineTextKeepsItsLineBreak() {
    const Notice box{"得点", "パスアウト。得点なし\n獲得 IMP なし。", NoticeIcon::None, NoticeButtons::Ok};
    const auto message = BuildMessageBox(box, nullptr);
    // Rich text would treat the newline as plain white space, so the format is checked as well as
    // the text.
    QCOMPARE(message->textFormat(), Qt::PlainText);
    QVERIFY(message->text().contains(QLatin1Char('\n')));
  }

  void answersFollowThePressedButton() {
    TableWindow window;
    QtScreen screen(window);
    const Notice question{"ブリッジ", "新規にゲームを開始します。", NoticeIcon::None, NoticeButtons::YesNo};
    // The same question is answered No and then Yes, so the result has to come from the button
    // pressed and not from the notice.
    WhenModalOpens([](QWidget* modal) { PressMessageButton(modal, QMessageBox::No); });
    QCOMPARE(int(screen.ShowMessage(question)), int(MessageAnswer::No));
    WhenModalOpens([](QWidget* modal) { PressMessageButton(modal, QMessageBox::Yes); });
    QCOMPARE(int(screen.ShowMessage(question)), int(MessageAnswer::Yes));
    const Notice retry{"エラー", "disk", NoticeIcon::Exclamation, NoticeButtons::AbortRetryIgnore};
    WhenModalOpens([](QWidget* modal) { PressMessageButton(modal, QMessageBox::Retry); });
    QCOMPARE(int(screen.ShowMessage(retry)), int(MessageAnswer::Retry));
    WhenModalOpens([](QWidget* modal) { PressMessageButton(modal, QMessageBox::Ignore); });
    QCOMPARE(int(screen.ShowMessage(retry)), int(MessageAnswer::Ignore));
    const Notice note{"得点", "N-S 4S。", NoticeIcon::None, NoticeButtons::Ok};
    WhenModalOpens([](QWidget* modal) { PressMessageButton(modal, QMessageBox::Ok); });
    QCOMPARE(int(screen.ShowMessage(note)), int(MessageAnswer::Ok));
  }

  void fileFiltersBecomeQtNameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selected");
    // The input alternates captions and patterns between bars, and the closing bar adds no filter.
    // Qt wants ";;" between filters. The index counts from 1, so 1 selects the hand files and 2
    // selects all files.
    QTest::newRow("hand files first")
        << "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|" << 1 << "Hand File (*.Hnd);;All Files (*.*)"
        << "Hand File (*.Hnd)";
    QTest::newRow("second chosen") << "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|" << 2
                                   << "Hand File (*.Hnd);;All Files (*.*)"
                                   << "All Files (*.*)";
    // A caption that lacks its patterns gets them in brackets, with the semicolon turned into the
    // space Qt expects: "*.Hnd;*.hnd" becomes "(*.Hnd *.hnd)".
    QTest::newRow("caption without patterns") << "Hands|*.Hnd;*.hnd" << 1 << "Hands (*.Hnd *.hnd)"
                                              << "Hands (*.Hnd *.hnd)";
    // Index 5 with a single filter falls back to that filter instead of leaving the selection
    // empty.
    QTest::newRow("index out of range") << "Hands|*.Hnd|" << 5 << "Hands (*.Hnd)"
                                        << "Hands (*.Hnd)";
    QTest::newRow("empty") << "" << 1 << ""
                           << "";
  }
  void fileFiltersBecomeQtNameFilters() {
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QFETCH(QString, selected);
    QString chosen;
    // The call fills chosen as an output argument, so it is compared only afterwards.
    QCOMPARE(QtNameFilters(filter.toStdString(), index, chosen), expected);
    QCOMPARE(chosen, selected);
  }

  void busyCursorIsSetOnceAndRestored() {
    TableWindow window;
    {
      QtScreen screen(window);
      // The override cursor belongs to the whole application, so one left over from elsewhere
      // would spoil the checks below.
      QVERIFY(QApplication::overrideCursor() == nullptr);
      screen.SetBusyCursor(true);
      // Qt keeps override cursors on a stack. If the second call pushed another one, the single
      // SetBusyCursor(false) below would leave a wait cursor behind.
      screen.SetBusyCursor(true);
      QVERIFY(QApplication::overrideCursor() != nullptr);
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
      // A message shows the normal cursor while it waits, then the hourglass comes back.
      Qt::CursorShape during = Qt::WaitCursor;
      // The shape can only be read while the box is open. The variable starts as the wait cursor,
      // so the arrow check fails if the handler never runs.
      WhenModalOpens([&during](QWidget* modal) {
        during = QApplication::overrideCursor()->shape();
        PressMessageButton(modal, QMessageBox::Ok);
      });
      screen.ShowMessage({"得点", "x", NoticeIcon::None, NoticeButtons::Ok});
      QCOMPARE(during, Qt::ArrowCursor);
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
      screen.SetBusyCursor(false);
      QVERIFY(QApplication::overrideCursor() == nullptr);
      // Clearing a cursor that is not set must change nothing.
      screen.SetBusyCursor(false);
      QVERIFY(QApplication::overrideCursor() == nullptr);
      // A screen destroyed while busy gives the cursor back.
      screen.SetBusyCursor(true);
    }
    // The inner block has ended, so the screen's destructor has already run while the window still
    // exists.
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void repaintDrawsTheDisplay() {
    TableWindow window;
    QtScreen screen(window);
    DisplayState display = SamplePlayDisplay();
    // The sample's caption is replaced, so the label can match only if this display was drawn.
    display.Panel3DMessage.Caption = "Westのリードで、Northの勝ちです。";
    screen.Repaint(display);
    // The label's object name is the same as the display field's name.
    auto* message = window.findChild<QLabel*>("Panel3DMessage");
    QVERIFY(message != nullptr);
    QCOMPARE(message->text(), QString::fromUtf8("Westのリードで、Northの勝ちです。"));
    QCOMPARE(window.Surface()->Shown().Hands.SouthCards, display.Hands.SouthCards);
  }
};

QTEST_MAIN(QtScreenTest)
#include "qt_screen_test.moc"
