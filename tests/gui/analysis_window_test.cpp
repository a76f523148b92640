// The double-dummy analysis window: it appears at once with "解析中…", fills its grid, par
// and room lines when the worker's solve arrives, keeps the solve per board, and is reached
// from the Result menu once a board's Close Room is scored.
#include "scoring/analysis_window.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui_test_helpers.h"
#include "model/hand_text.h"
#include "model/pbn.h"
#include "table/table_app.h"
#include "table/table_engines.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

namespace {

// Long enough for a solve on a busy machine; the tests wait for results, never time them.
constexpr int kSolveWaitMs = 180000;

// DDS's first example deal (board 1: North deals, nobody vulnerable) and its published
// table: per declarer N, E, S, W the tricks in NT, S, H, D, C; par East-West 2S, -110.
const char kDeal[] = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3";
const int kTable[4][5] = {{6, 5, 6, 5, 7}, {6, 8, 6, 7, 5}, {6, 5, 6, 5, 7}, {6, 8, 6, 7, 5}};

HandTable DealOf(const char* pbn) {
  std::string error;
  return PbnToDeal(pbn, error).value_or(HandTable{});
}

// One room's columns of a score row.
void SetRoom(ScoreRow& row, int room, int contract, int doubled, int declarer, int made, int down) {
  const auto base = static_cast<std::size_t>(RoomBase(room));
  row[base + RoomContract] = static_cast<i16>(contract);
  row[base + RoomDoubled] = static_cast<i16>(doubled);
  row[base + RoomDeclarer] = static_cast<i16>(declarer);
  row[base + RoomMade] = static_cast<i16>(made);
  row[base + RoomDown] = static_cast<i16>(down);
}

// Board 1 of the example deal: West made 2S with eight tricks in the Open Room, North went
// three down in 3NT doubled in the Close Room.
AnalysisBoard ExampleBoard() {
  AnalysisBoard board;
  board.BoardNo = 1;
  board.Deal = DealOf(kDeal);
  board.Row = ScoreRow{};
  SetRoom(board.Row, OpenRoom, BidCode(2, Spades), 0, West, 2, 0);
  SetRoom(board.Row, CloseRoom, BidCode(3, NoTrump), 1, North, 0, 3);
  return board;
}

QString Text(QWidget& window, const char* name) {
  auto* label = window.findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<none>");
}
bool Shown(QWidget& window, const char* name) {
  auto* widget = window.findChild<QWidget*>(name);
  return widget != nullptr && widget->isVisible();
}

void ExpectExampleTable(QWidget& window) {
  const char* seats[] = {"N", "E", "S", "W"};
  const char* strains[] = {"NT", "S", "H", "D", "C"};
  for (int seat = 0; seat < 4; ++seat) {
    for (int col = 0; col < 5; ++col) {
      const QString name = QStringLiteral("Tricks_%1_%2").arg(seats[seat], strains[col]);
      QCOMPARE(Text(window, name.toLatin1().constData()), QString::number(kTable[seat][col]));
    }
  }
}

}  // namespace

class AnalysisWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void roomResultsReadAsContractDeclarerTricksAndDoubleDummy() {
    ScoreRow row{};
    SetRoom(row, OpenRoom, BidCode(4, Spades), 0, South, 4, 0);   // 4S made exactly
    SetRoom(row, CloseRoom, BidCode(6, NoTrump), 2, East, 0, 2);  // 6NT redoubled, two down
    DoubleDummyResult result;
    result.Tricks[South][Spades] = 11;
    result.Tricks[East][NoTrump] = 12;
    QCOMPARE(RoomResultText(row, OpenRoom, &result), QString("4S by S: 10 tricks, DD 11"));
    QCOMPARE(RoomResultText(row, CloseRoom, &result), QString("6NT** by E: 10 tricks, DD 12"));
    QCOMPARE(RoomResultText(row, OpenRoom, nullptr), QString("4S by S: 10 tricks"));
    SetRoom(row, OpenRoom, BidCode(1, Clubs), 1, West, 7, 0);  // 1C doubled, all thirteen
    QCOMPARE(RoomResultText(row, OpenRoom, nullptr), QString("1C* by W: 13 tricks"));
    SetRoom(row, OpenRoom, 0, 0, -1, 0, 0);
    QCOMPARE(RoomResultText(row, OpenRoom, &result), QString::fromUtf8("パスアウト"));
  }

  void windowAppearsAtOnceThenShowsTheSolve() {
    AnalysisWindow window;
    window.show();
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(5);

    window.ShowBoard(ExampleBoard());
    // Back from ShowBoard before the solve: the board and rooms are there, the grid is not.
    QCOMPARE(Text(window, "LabelStatus"), QString::fromUtf8("解析中…"));
    QVERIFY(Shown(window, "LabelStatus"));
    QVERIFY(!Shown(window, "GridTricks"));
    QVERIFY(!Shown(window, "LabelPar"));
    QCOMPARE(Text(window, "LabelBoard"), QString("Board 1   Dealer: North   Vul: NONE"));
    QCOMPARE(Text(window, "LabelOpenRoom"), QString::fromUtf8("オープンルーム: 2S by W: 8 tricks"));
    SaveShot(&window, "analysis_solving");

    QTRY_VERIFY_WITH_TIMEOUT(Shown(window, "GridTricks"), kSolveWaitMs);
    // The event loop kept running while the worker solved.
    QVERIFY(ticks > 0);
    QVERIFY(!Shown(window, "LabelStatus"));
    ExpectExampleTable(window);
    QCOMPARE(Text(window, "LabelPar"), QString::fromUtf8("パー: N-S -110  (2S-EW)"));
    QCOMPARE(Text(window, "LabelOpenRoom"), QString::fromUtf8("オープンルーム: 2S by W: 8 tricks, DD 8"));
    QCOMPARE(Text(window, "LabelCloseRoom"), QString::fromUtf8("クローズルーム: 3NT* by N: 6 tricks, DD 6"));
    SaveShot(&window, "analysis_solved");

    // A second look at the same board comes from the cache, with no wait.
    AnalysisBoard same = ExampleBoard();
    SetRoom(same.Row, OpenRoom, BidCode(3, Spades), 0, East, 0, 1);
    window.ShowBoard(same);
    QVERIFY(Shown(window, "GridTricks"));
    QCOMPARE(Text(window, "LabelOpenRoom"), QString::fromUtf8("オープンルーム: 3S by E: 8 tricks, DD 8"));

    // What the PBN export takes from the window: the solve of each board whose deal is in
    // the match record's row, and nothing for a board not solved (board 2, the same deal).
    MatchRecord record;
    StoreHandTextInRow(record.SavedHandTexts, 1, HandToText(DealOf(kDeal)));
    StoreHandTextInRow(record.SavedHandTexts, 2, HandToText(DealOf(kDeal)));
    auto known = KnownDoubleDummy(window.Cache(), record, 2);
    QVERIFY(known[1].has_value());
    QCOMPARE(known[1]->ParScoreNS, -110);
    QCOMPARE(DoubleDummyTricks(*known[1], West, Spades), 8);
    QVERIFY(!known[2].has_value());
    QVERIFY(!KnownDoubleDummy(window.Cache(), record, 0)[1].has_value());

    // The same deal as another board is another solve: board 2 has East deal, N-S vulnerable.
    AnalysisBoard other = ExampleBoard();
    other.BoardNo = 2;
    window.ShowBoard(other);
    QCOMPARE(Text(window, "LabelStatus"), QString::fromUtf8("解析中…"));
    QTRY_VERIFY_WITH_TIMEOUT(Shown(window, "GridTricks"), kSolveWaitMs);
    ExpectExampleTable(window);
    known = KnownDoubleDummy(window.Cache(), record, 2);
    QVERIFY(known[2].has_value());
    QCOMPARE(DoubleDummyTricks(*known[2], West, Spades), 8);
  }

  void anInvalidDealShowsTheDealCheckInsteadOfAGrid() {
    AnalysisWindow window;
    window.show();
    AnalysisBoard board = ExampleBoard();
    board.Deal[14][Spades][West] = 0;  // West's ace of spades is gone: 51 cards
    window.ShowBoard(board);
    QTRY_VERIFY_WITH_TIMEOUT(Text(window, "LabelStatus").startsWith("the deal is not valid"), kSolveWaitMs);
    QVERIFY(Text(window, "LabelStatus").contains(QString::fromUtf8("Westの枚数が不正です。")));
    QVERIFY(!Shown(window, "GridTricks"));
  }

  void resultMenuOpensTheAnalysisOfTheBoardJustPlayed() {
    // Every seat passes: board 1 is passed out in both rooms and board 2 starts.
    struct PassingEngines : StandardEngines {
      i16 ChooseCall(const GameState& state, int seat) override {
        StandardEngines::ChooseCall(state, seat);
        return Pass;
      }
    } engines;
    QTemporaryDir dir;
    TableApp app(dir.path().toStdString(), std::make_unique<SeededRandom>(11), &engines);
    app.Start();
    MessageAnswerer answers;
    QAction* analysis = app.Window().Action(MenuId::ResAnalysis);
    QCOMPARE(analysis->text(), QString::fromUtf8("ダブルダミー解析(&A)..."));
    QVERIFY(!analysis->isEnabled());

    app.Window().Action(MenuId::GameNew)->trigger();
    QVERIFY(!analysis->isEnabled());  // board 1's Open Room is under way
    const HandTable board1 = app.Controller().State().deal.DealWork;
    QTest::mouseClick(app.Window().findChild<QWidget*>("Command3DPA"), Qt::LeftButton);
    QTest::mouseClick(app.Window().findChild<QWidget*>("Command3DOK"), Qt::LeftButton);
    QCOMPARE(app.Controller().State().board.BoardNo, i16{2});
    QVERIFY(analysis->isEnabled());

    analysis->trigger();
    auto* window = app.Window().findChild<AnalysisWindow*>("AnalysisForm");
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(window->Board().has_value());
    QCOMPARE(window->Board()->BoardNo, 1);
    QVERIFY(window->Board()->Deal == board1);
    QCOMPARE(Text(*window, "LabelOpenRoom"), QString::fromUtf8("オープンルーム: パスアウト"));
    QCOMPARE(Text(*window, "LabelCloseRoom"), QString::fromUtf8("クローズルーム: パスアウト"));
    // The menu command came back before the solve, and the table takes the next click.
    QCOMPARE(Text(*window, "LabelStatus"), QString::fromUtf8("解析中…"));
    QTest::mouseClick(app.Window().findChild<QWidget*>("Command3DPA"), Qt::LeftButton);
    QCOMPARE(Text(app.Window(), "Panel3DMessage"), QString::fromUtf8("サウスのビットはPASSです。"));
    QTRY_VERIFY_WITH_TIMEOUT(Shown(*window, "GridTricks"), kSolveWaitMs);

    // The grid is the solver's own answer for the deal, seat by seat.
    const DoubleDummySolve direct = SolveDeal(board1, 1);
    QVERIFY2(direct.Ok(), direct.error.c_str());
    const char* seats[] = {"N", "E", "S", "W"};
    for (int seat = 0; seat < kSeatCount; ++seat) {
      for (int strain = 0; strain < kStrainCount; ++strain) {
        const QString name =
            QStringLiteral("Tricks_%1_%2").arg(seats[seat]).arg(QString::fromStdString(StrainLetter(strain)));
        QCOMPARE(Text(*window, name.toLatin1().constData()),
                 QString::number(DoubleDummyTricks(*direct.result, seat, strain)));
      }
    }
  }
};

QTEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
