// The windows of the "結果(&K)" menu: each opens from its command over the table window,
// shows the cells of its view, and closes on OK or on a click on its labels.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "files/settings_file.h"
#include "gui_test_helpers.h"
#include "scoring/result_history_form.h"
#include "scoring/score_form.h"
#include "scoring/statistics_form.h"
#include "table/table_app.h"
#include "table/table_engines.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

namespace {

// North opens 1NT in each room; every other computer call is a Pass.
class OneNoTrumpEngines : public StandardEngines {
 public:
  i16 ChooseCall(const GameState& state, int seat) override {
    StandardEngines::ChooseCall(state, seat);
    return state.auction.CallCount == 1 ? BidCode(1, NoTrump) : i16{Pass};
  }
};

QString Text(QWidget* parent, const QString& name) {
  auto* label = parent->findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<none>");
}

// Runs a menu command of the table; `look` sees the modal window it opens, then OK is
// clicked. Returns the object name of the window that opened.
QString OpenFromMenu(TableApp& app, MenuId id, const std::function<void(QWidget*)>& look) {
  auto opened = std::make_shared<QString>();
  WhenModalOpens([opened, look](QWidget* modal) {
    *opened = modal->objectName();
    look(modal);
    if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OK")))
      QTest::mouseClick(ok, Qt::LeftButton);
  });
  QAction* action = app.Window().Action(id);
  if (!action->isEnabled()) return QStringLiteral("<disabled>");
  action->trigger();
  return *opened;
}

ScoreRows SampleRows() {
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  auto& board3 = rows[3];  // 4S doubled by South, made 10 tricks; the Close Room passed out
  board3[ScoreOpenBase + RoomContract] = BidCode(4, Spades);
  board3[ScoreOpenBase + RoomDoubled] = 1;
  board3[ScoreOpenBase + RoomDeclarer] = South;
  board3[ScoreOpenBase + RoomMade] = 4;
  board3[ScoreOpenBase + RoomScoreNS] = 590;
  board3[ScoreTeamAImps] = 11;
  return rows;
}

}  // namespace

class ResultWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void eachCommandOpensItsWindowOverTheTableAndOkClosesIt() {
    QTemporaryDir dir;
    Settings settings;
    settings.CumStats.MatchWins = {2, 1};
    settings.CumStats.ByTrump[Spades][0] = 3;
    settings.CumStats.ByTrump[NoTrump][0] = 1;
    QVERIFY(WriteSettings(dir.path().toStdString(), settings).ok());
    OneNoTrumpEngines engines;
    TableApp app(dir.path().toStdString(), std::make_unique<SeededRandom>(3), &engines);
    app.Start();
    MessageAnswerer answers;
    app.Window().Action(MenuId::GameNew)->trigger();
    // Board 1: North has opened 1NT and East passed; South is to call.
    QCOMPARE(app.Controller().Display().TableState, i16{TableWaitCall});
    const QPoint mainTopLeft = app.Window().frameGeometry().topLeft();

    QPoint at;
    QCOMPARE(OpenFromMenu(app, MenuId::ResScore,
                          [&at](QWidget* w) {
                            at = w->pos();
                            QCOMPARE(Text(w, "Label1_1"), QString("NONE"));
                            QCOMPARE(Text(w, "Label2_16"), QString(" 16"));
                            QCOMPARE(Text(w, "Label1_16"), QString("E-W"));
                          }),
             QString("ScoreForm"));
    QCOMPARE(at, mainTopLeft + QPoint(0, 53));  // 800 twips below the top

    QCOMPARE(OpenFromMenu(app, MenuId::ResBidHistory,
                          [&at](QWidget* w) {
                            at = w->pos();
                            QCOMPARE(Text(w, "Label1_10"), QString::fromUtf8("ビット結果"));
                            QCOMPARE(Text(w, "Label2_0"), QString("1NT"));  // North, dealer
                            QCOMPARE(Text(w, "Label3_0"), QString("Pass"));
                            QCOMPARE(Text(w, "Label4_0"), QString(""));  // South still to call
                            QCOMPARE(Text(w, "Label5_8"), QString(""));
                            QVERIFY(w->findChild<QLabel*>("Label5_9") == nullptr);
                          }),
             QString("KBidForm1"));
    QCOMPARE(at, mainTopLeft + QPoint(107, 53));  // 1600 twips right, 800 below

    QCOMPARE(OpenFromMenu(app, MenuId::ResPlayResult,
                          [](QWidget* w) {
                            QCOMPARE(Text(w, "Label1_10"), QString::fromUtf8("プレイ結果"));
                            QCOMPARE(Text(w, "Label5_12"), QString(""));
                            QCOMPARE(Text(w, "Label9_12"), QString(""));
                          }),
             QString("KBidForm1"));

    QCOMPARE(OpenFromMenu(app, MenuId::ResData,
                          [&at](QWidget* w) {
                            at = w->pos();
                            QCOMPARE(Text(w, "Label2_1"), QString(" 2"));
                            QCOMPARE(Text(w, "Label3_1"), QString(" 1"));
                            QCOMPARE(Text(w, "Label5_3"), QString("75"));  // spades, Open Room N-S
                            QCOMPARE(Text(w, "Label5_4"), QString("25"));
                            QCOMPARE(Text(w, "Label5_20"), QString("0"));
                          }),
             QString("RuikeiForm1"));
    QCOMPARE(at, mainTopLeft + QPoint(3, 47));  // 50 twips right, 700 below
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The windows only read: the table still waits for South's call.
    QCOMPARE(app.Controller().Display().TableState, i16{TableWaitCall});
  }

  void scoreTableShowsEveryCellOfItsViewAndClosesOnALabel() {
    const ScoreTableView view = MakeScoreTableView(SampleRows());
    ScoreForm form(view);
    for (int row = 0; row < kScoreTableRows; ++row) {
      for (int column = 0; column < kScoreTableColumns; ++column) {
        QLabel* cell = form.Cell(row, column);
        QCOMPARE(cell->objectName(), QStringLiteral("Label%1_%2").arg(column + 1).arg(row));
        QCOMPARE(cell->text(), QString::fromStdString(view.Cell(row, column)));
      }
    }
    QCOMPARE(form.Cell(3, ScoreTableOpenBase)->text(), QString("4S*"));
    QCOMPARE(form.Cell(3, ScoreTableOpenBase + 1)->text(), QString("S"));
    QCOMPARE(form.Cell(kScoreTableTotalsRow, ScoreTableOpenBase + ScoreTableRoomImp)->text(), QString(" 11"));
    // Placed with the size it shows with, so that an X11 window manager places its frame there.
    const QSize placed = form.size();
    QCOMPARE(form.pos(), QPoint(0, 53));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), placed);
    SaveShot(&form, "score_form");
    // A click on the title leaves the window open; a click on any cell closes it.
    QTest::mouseClick(form.findChild<QLabel*>("LabelTitle"), Qt::LeftButton);
    QVERIFY(form.isVisible());
    QTest::mouseClick(form.Cell(5, ScoreTableVul), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }

  void playResultUnderlinesOnlyTheTrickWinners() {
    GameState state;
    state.board.Room = CloseRoom;
    // The Open Room's first trick, won by East; the Close Room in the middle of its first.
    auto& open = state.play.OpenRoomPlay[0];
    open = {CardCode(Spades, 2),
            CardCode(Spades, kAce),
            CardCode(Spades, 5),
            CardCode(Spades, 9),
            CardCode(Spades, 2),
            East,
            North};
    auto& close = state.play.PlayRecord[0];
    close[West] = CardCode(Hearts, 10);
    close[North] = CardCode(Hearts, 3);
    close[PlayColumnLed] = CardCode(Hearts, 10);
    close[PlayColumnLeader] = West;
    KBidForm1 form(MakeResultHistoryView(state, ResultPlays));
    QCOMPARE(form.Title()->text(), QString::fromUtf8("プレイ結果"));
    // Open Room: West, North, East, South = Label5, Label2, Label3, Label4.
    QCOMPARE(Text(&form, "Label3_0"), QString("SA"));
    QVERIFY(form.Cell(0, 0, 2)->font().underline());
    for (int c : {0, 1, 3}) QVERIFY(!form.Cell(0, 0, c)->font().underline());
    QCOMPARE(Text(&form, "Label9_0"), QString("H10"));
    QCOMPARE(Text(&form, "Label6_0"), QString("H3"));
    QCOMPARE(Text(&form, "Label7_0"), QString(""));
    for (int c = 0; c < 4; ++c) QVERIFY(!form.Cell(1, 0, c)->font().underline());
    QVERIFY(form.Cell(1, 12, 3) != nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SaveShot(&form, "play_result_form");
    QTest::mouseClick(form.Title(), Qt::LeftButton);
    QVERIFY(!form.isVisible());
  }

  void statisticsCloseOnAClickOnTheWindow() {
    CumulativeStats stats;
    stats.MatchPoints = {-340, 1210};
    stats.ByKind[0][2] = 200;
    stats.ByKind[5][2] = 1;
    RuikeiForm1 form(MakeStatisticsView(stats));
    QCOMPARE(form.Total(0, 3)->text(), QString("-340"));
    QCOMPARE(form.Total(1, 3)->text(), QString(" 1210"));
    QCOMPARE(form.Share(20 + 0 + 6 * 2)->text(), QString("100"));
    QCOMPARE(form.Share(20 + 5 + 6 * 2)->text(), QString("0"));
    QCOMPARE(form.Share(20 + 5 + 6 * 2)->objectName(), QString("Label5_37"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SaveShot(&form, "statistics_form");
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(ResultWindowsTest)
#include "result_windows_test.moc"
