// The table window: caption, size, menu bar, panels, card images, clicks and the bid box.
#include "table/table_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "gui_test_helpers.h"
#include "table/card_painter.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

Q_DECLARE_METATYPE(kelvara::gui::MenuId)
Q_DECLARE_METATYPE(kelvara::gui::BidButton)

namespace {

// The menu bar as text: one line per menu, submenu or command, indented by depth.
void ListMenu(const QMenu* menu, int depth, QStringList& lines) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    lines << QString(depth * 2, QLatin1Char(' ')) + action->text();
    if (action->menu()) ListMenu(action->menu(), depth + 1, lines);
  }
}

QStringList MenuBarListing(QMenuBar* bar) {
  QStringList lines;
  for (QAction* action : bar->actions()) {
    lines << action->text();
    if (action->menu()) ListMenu(action->menu(), 1, lines);
  }
  return lines;
}

QLabel* Panel(TableWindow& window, const QString& name) {
  auto* panel = window.findChild<QLabel*>(name);
  if (panel == nullptr) qFatal("no panel %s", qPrintable(name));
  return panel;
}

bool IsTableGreen(QRgb p) {
  return qGreen(p) > 80 && qRed(p) < 30 && qBlue(p) < 30;
}

// The colour at a point given in the window's logical pixels (a grab has device pixels).
QRgb PixelAt(const QImage& image, int x, int y) {
  const qreal dpr = image.devicePixelRatio();
  return image.pixel(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}
QRgb PixelAt(const QImage& image, const QPoint& p) {
  return PixelAt(image, p.x(), p.y());
}

i16& CardOfImage(DisplayState& display, const HandImage& image) {
  HandsView& hands = display.Hands;
  const auto slot = static_cast<std::size_t>(image.slot);
  const auto row = static_cast<std::size_t>(image.row);
  switch (image.seat) {
    case North: return hands.NorthCards[slot];
    case South: return hands.SouthCards[slot];
    case East: return hands.EastCards[slot][row];
    default: return hands.WestCards[slot][row];
  }
}

// Where a hand image's card shows on screen, found from the drawing alone: the centre of the
// pixels that change when that card is taken off the table (logical pixels of the table
// widget), and how many there are.
QPoint DrawnCentre(TableWindow& window, DisplayState display, const HandImage& image, int& changedPixels) {
  window.Render(display);
  const QImage with = window.Surface()->grab().toImage();
  CardOfImage(display, image) = 0;
  window.Render(display);
  const QImage without = window.Surface()->grab().toImage();
  qint64 sumX = 0;
  qint64 sumY = 0;
  changedPixels = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      sumX += x;
      sumY += y;
      ++changedPixels;
    }
  }
  if (changedPixels == 0) return {};
  const qreal dpr = with.devicePixelRatio();
  const auto mean = [&](qint64 sum) { return qFloor(static_cast<double>(sum) / changedPixels / dpr); };
  return {mean(sumX), mean(sumY)};
}

// The card a click on an image plays: its own, or on an empty image the nearest card to its
// left in the row (the last card of a shortened row).
int CardPlayedBy(DisplayState display, HandImage image) {
  for (; image.slot >= 0; --image.slot) {
    if (const int card = CardOfImage(display, image); card != 0) return card;
  }
  return 0;
}

// A click that the window system delivers to whatever widget lies under the point.
void ClickInWindow(TableWindow& window, QWidget* widget, const QPoint& point) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&window, point));
}

// All four hands shown in full, nothing in the trick area.
DisplayState AllHandsDisplay() {
  DisplayState display = SamplePlayDisplay();
  display.Hands.Visible = {true, true, true, true};
  display.TrickArea.Visible = false;
  return display;
}

}  // namespace

class TableWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    qRegisterMetaType<MenuId>();
    qRegisterMetaType<BidButton>();
  }

  void captionAndSizeComeFromTheTwips() {
    TableWindow window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Kelvaraブリッジ"));
    // 15 twips per pixel: the client area is 9660 x 7140 twips.
    QCOMPARE(window.Surface()->size(), QSize(644, 476));
    // The green of the table.
    const QColor green = window.Surface()->palette().color(QPalette::Window);
    QVERIFY(green.green() > 80 && green.red() < 30 && green.blue() < 30);
  }

  void menuBarHasEveryCommandWithItsCaption() {
    TableWindow window;
    const QStringList expected{
        "ゲーム(&G)",
        "  開始(&S)",
        "  組み込みハンドで開始(&K)...",
        "  新規開始(&N)",
        "  終了(&X)",
        "ビット(&B)",
        "  N-S 設定",
        "    システム(&S)...",
        "    コンベンション(&C)...",
        "    トリートメント(&T)...",
        "  E-W 設定",
        "    システム(&S)...",
        "    コンベンション(&C)...",
        "    トリートメント(&T)...",
        "プレイ(&P)",
        "  クレイム(&C)...",
        "  コンシード(&K)...",
        "結果(&K)",
        "  スコア (&S)...",
        "  ビット履歴(&B)...",
        "  プレイ結果(&P)...",
        "  データ(&D)...",
        "  ダブルダミー解析(&A)...",
        "  PBN に書き出す(&E)...",
        "練習(&L)",
        "  アンドゥ(&U)",
        "  ヒント(&H)...",
        "  リビット(&B)...",
        "  リプレイ(&P)...",
        "  リディール(&D)...",
        "ツール(&T)",
        "  組み込みハンド作成(&M)...",
        "オプション(&O)",
        "  環境(&E)...",
        "  バージョン情報...",
        "  ヘルプ(&H)",
    };
    QCOMPARE(MenuBarListing(window.menuBar()), expected);
  }

  void menuStateFollowsTheDisplayAndTheAvailableCommands() {
    TableWindow window;
    // Nothing is handled yet: every command is disabled.
    for (const MenuCommandInfo& info : MenuCommands()) QVERIFY(!window.Action(info.id)->isEnabled());

    for (const MenuCommandInfo& info : MenuCommands()) window.SetCommandAvailable(info.id, true);
    window.Render(DisplayState{});
    // At start-up: practice commands, claim and concede disabled, system items hidden (and so
    // not enabled either).
    const MenuId disabledAtStart[] = {MenuId::PlayClaim, MenuId::PlayConcede, MenuId::PraUndo,
                                      MenuId::PraHint,   MenuId::PraRebid,    MenuId::PraReplay,
                                      MenuId::PraRedeal, MenuId::BidNSSystem, MenuId::BidEWSystem};
    for (const MenuCommandInfo& info : MenuCommands()) {
      const bool disabled = std::find(std::begin(disabledAtStart), std::end(disabledAtStart), info.id) !=
                            std::end(disabledAtStart);
      QVERIFY2(window.Action(info.id)->isEnabled() == !disabled, info.name);
    }
    QVERIFY(!window.Action(MenuId::BidNSSystem)->isVisible());
    QVERIFY(!window.Action(MenuId::BidEWSystem)->isVisible());
    QVERIFY(window.Action(MenuId::BidNSConvention)->isVisible());

    DisplayState display;
    display.Menu.MnuPraHint.Enabled = true;
    display.Menu.MnuGameStart.Enabled = false;
    window.Render(display);
    QVERIFY(window.Action(MenuId::PraHint)->isEnabled());
    QVERIFY(!window.Action(MenuId::GameStart)->isEnabled());

    // A command without a handler stays disabled whatever the display says.
    window.SetCommandAvailable(MenuId::PraHint, false);
    QVERIFY(!window.Action(MenuId::PraHint)->isEnabled());
  }

  void everyMenuCommandIsReported() {
    TableWindow window;
    for (const MenuCommandInfo& info : MenuCommands()) window.SetCommandAvailable(info.id, true);
    window.Render(DisplayState{});
    QSignalSpy spy(&window, &TableWindow::MenuCommandTriggered);
    for (const MenuCommandInfo& info : MenuCommands()) {
      window.Action(info.id)->setEnabled(true);
      window.Action(info.id)->trigger();
      QCOMPARE(spy.size(), 1);
      QCOMPARE(spy.takeFirst().at(0).value<MenuId>(), info.id);
      QCOMPARE(window.Action(info.id)->objectName(), QString::fromLatin1(info.name));
    }
  }

  void panelsShowTheirCaptions() {
    TableWindow window;
    window.Render(SamplePlayDisplay());
    QCOMPARE(Panel(window, "Panel3DBoard")->text(), QString("Board :3"));
    QCOMPARE(Panel(window, "Panel3DDe")->text(), QString("Declarer:South"));
    QCOMPARE(Panel(window, "Panel3DVul")->text(), QString("Vul    :E-W"));
    QCOMPARE(Panel(window, "Panel3DContract")->text(), QString("Contract:4S*"));
    QCOMPARE(Panel(window, "Panel3DNS")->text(), QString("N-S:   2"));
    QCOMPARE(Panel(window, "Panel3DEW")->text(), QString("E-W:   1"));
    QCOMPARE(Panel(window, "Panel3DMessage")->text(), QString::fromUtf8("Southのリードです。"));
    QCOMPARE(Panel(window, "Panel3D1N")->text(), QString("NORTH"));
    QVERIFY(!Panel(window, "Panel3DBidHistory")->isVisibleTo(&window));
    QVERIFY(!window.Surface()->Bids()->isVisibleTo(&window));

    window.Render(SampleAuctionDisplay());
    QVERIFY(Panel(window, "Panel3DBidHistory")->isVisibleTo(&window));
    QCOMPARE(Panel(window, "Panel3DBidHistory")->text(), QString("Bidding History"));
    QCOMPARE(Panel(window, "Panel3DBidW_0")->text(), QString("West"));
    QCOMPARE(Panel(window, "Panel3DBidS_0")->text(), QString("South"));
    QCOMPARE(Panel(window, "Panel3DBidE_1")->text(), QString("1H"));
    QVERIFY(Panel(window, "Panel3DBidN_9")->isVisibleTo(&window));
    QVERIFY(!Panel(window, "Panel3DContract")->isVisibleTo(&window));
    QVERIFY(window.Surface()->Bids()->isVisibleTo(&window));
    // The auction columns run West, North, East, South from left to right.
    QVERIFY(Panel(window, "Panel3DBidW_1")->x() < Panel(window, "Panel3DBidN_1")->x());
    QVERIFY(Panel(window, "Panel3DBidN_1")->x() < Panel(window, "Panel3DBidE_1")->x());
    QVERIFY(Panel(window, "Panel3DBidE_1")->x() < Panel(window, "Panel3DBidS_1")->x());
    QVERIFY(Panel(window, "Panel3DBidS_1")->y() > Panel(window, "Panel3DBidS_0")->y());
    SaveShot(&window, "auction");
  }

  void handImagesSitAtTheirTwipsPositions_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("North slot 0") << 0 << 0 << 0 << false << QPoint(120, 0);
    QTest::newRow("North slot 12") << 0 << 12 << 0 << false << QPoint(504, 0);
    QTest::newRow("South slot 3") << 2 << 3 << 0 << false << QPoint(216, 348);
    QTest::newRow("East row 0 slot 0") << 1 << 0 << 0 << false << QPoint(568, 100);
    QTest::newRow("East row 3 slot 12") << 1 << 12 << 3 << false << QPoint(376, 220);
    QTest::newRow("West row 0 slot 0") << 3 << 0 << 0 << false << QPoint(0, 220);
    QTest::newRow("West row 3 slot 2") << 3 << 2 << 3 << false << QPoint(32, 100);
    QTest::newRow("turned North slot 0") << 0 << 0 << 0 << true << QPoint(120, 348);
    QTest::newRow("turned South slot 12") << 2 << 12 << 0 << true << QPoint(504, 0);
    QTest::newRow("turned East row 0 slot 0") << 1 << 0 << 0 << true << QPoint(0, 220);
    QTest::newRow("turned West row 3 slot 0") << 3 << 0 << 3 << true << QPoint(568, 220);
  }
  void handImagesSitAtTheirTwipsPositions() {
    QFETCH(int, seat);
    QFETCH(int, slot);
    QFETCH(int, row);
    QFETCH(bool, turned);
    QFETCH(QPoint, topLeft);
    TableWindow window;
    DisplayState display;
    display.TableTurned = turned ? 1 : 0;
    window.Render(display);
    const QRect rect = window.Surface()->HandImageRect({seat, slot, row});
    QCOMPARE(rect.topLeft(), topLeft);
    QCOMPARE(rect.size(), QSize(73, 97));
  }

  void trickAreaAndLabelsSwapWhenTheTableTurns() {
    TableWindow window;
    DisplayState display = SamplePlayDisplay();
    window.Render(display);
    QCOMPARE(window.Surface()->TrickImageRect(North).topLeft(), QPoint(280, 113));
    QCOMPARE(window.Surface()->TrickImageRect(West).topLeft(), QPoint(208, 153));
    const int northLabelY = Panel(window, "Panel3D1N")->y();
    const int southLabelY = Panel(window, "Panel3D1S")->y();
    QVERIFY(northLabelY < southLabelY);
    display.TableTurned = 1;
    window.Render(display);
    QCOMPARE(window.Surface()->TrickImageRect(North).topLeft(), QPoint(280, 220));
    QCOMPARE(window.Surface()->TrickImageRect(West).topLeft(), QPoint(352, 153));
    QCOMPARE(Panel(window, "Panel3D1N")->y(), southLabelY);
    QCOMPARE(Panel(window, "Panel3D1S")->y(), northLabelY);
  }

  void hitTestFindsTheTopmostImage() {
    TableWindow window;
    DisplayState display = SamplePlayDisplay();
    display.Hands.Visible = {true, true, true, false};
    // South has played three cards: slots 10..12 are empty but their images are there.
    display.Hands.SouthCards[10] = display.Hands.SouthCards[11] = display.Hands.SouthCards[12] = 0;
    window.Render(display);
    TableSurface* surface = window.Surface();
    auto hit = [surface](int x, int y) { return surface->HitTest({x, y}); };

    // The visible strip of a card belongs to that card, the rest to the card lying over it.
    TableHit h = hit(125, 360);
    QCOMPARE(int(h.kind), int(TableHit::Kind::HandImage));
    QCOMPARE(h.seat, int{South});
    QCOMPARE(h.slot, 0);
    QCOMPARE(hit(160, 360).slot, 1);
    // Right of the last card: the empty slot 12, which the controller turns into the last card.
    h = hit(570, 400);
    QCOMPARE(h.seat, int{South});
    QCOMPARE(h.slot, 12);
    // East: the rightmost slot lies on top, and lower rows over upper rows.
    h = hit(630, 105);
    QCOMPARE(h.seat, int{East});
    QCOMPARE(h.slot, 0);
    QCOMPARE(h.row, 0);
    h = hit(491, 145);
    QCOMPARE(h.seat, int{East});
    QCOMPARE(h.slot, 5);
    QCOMPARE(h.row, 1);
    // West is hidden: its place is table background.
    QCOMPARE(int(hit(5, 230).kind), int(TableHit::Kind::Background));
    // The trick area lies over the hands.
    h = hit(300, 130);
    QCOMPARE(int(h.kind), int(TableHit::Kind::TrickImage));
    QCOMPARE(h.seat, int{North});
    QCOMPARE(int(hit(320, 330).kind), int(TableHit::Kind::Background));
  }

  void turnedTableRestacksEveryRowWithItsRightmostCardOnTop_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("row");
    // North's row at the bottom, slot 0 at the left.
    QTest::newRow("North slot 0") << QPoint(125, 360) << int{North} << 0 << 0;
    QTest::newRow("North slot 1 over slot 0") << QPoint(160, 360) << int{North} << 1 << 0;
    // East's rows at the left, its first display position lowest, slot 0 at the left edge
    // and covered by slot 1 where they overlap.
    QTest::newRow("East slot 0") << QPoint(5, 230) << int{East} << 0 << 0;
    QTest::newRow("East slot 1 over slot 0") << QPoint(20, 230) << int{East} << 1 << 0;
    QTest::newRow("East row 3 at the top") << QPoint(5, 105) << int{East} << 0 << 3;
    // West's rows at the right, its first display position highest, slot 0 at the right
    // and lying over the slots to its left.
    QTest::newRow("West slot 0") << QPoint(636, 105) << int{West} << 0 << 0;
    QTest::newRow("West slot 0 over slot 1") << QPoint(600, 105) << int{West} << 0 << 0;
    QTest::newRow("West slot 1") << QPoint(560, 105) << int{West} << 1 << 0;
    // South's row at the top.
    QTest::newRow("South slot 12") << QPoint(570, 40) << int{South} << 12 << 0;
  }
  void turnedTableRestacksEveryRowWithItsRightmostCardOnTop() {
    QFETCH(QPoint, point);
    QFETCH(int, seat);
    QFETCH(int, slot);
    QFETCH(int, row);
    TableWindow window;
    DisplayState display = SamplePlayDisplay();
    display.Hands.Visible = {true, true, true, true};
    display.TrickArea.Visible = false;
    display.TableTurned = 1;
    window.Render(display);
    const TableHit hit = window.Surface()->HitTest(point);
    QCOMPARE(int(hit.kind), int(TableHit::Kind::HandImage));
    QCOMPARE(hit.seat, seat);
    QCOMPARE(hit.slot, slot);
    QCOMPARE(hit.row, row);
  }

  void clicksAreReportedWithSeatSlotAndRow() {
    TableWindow window;
    DisplayState display = SamplePlayDisplay();
    window.Render(display);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TableSurface* surface = window.Surface();
    QSignalSpy cards(surface, &TableSurface::HandImageClicked);
    QSignalSpy tricks(surface, &TableSurface::TrickImageClicked);
    QSignalSpy table(surface, &TableSurface::BackgroundClicked);

    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(230, 400));  // South slot 3
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.at(0).at(0).toInt(), int{South});
    QCOMPARE(cards.at(0).at(1).toInt(), 3);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(125, 20));  // North slot 0
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards.at(1).at(0).toInt(), int{North});
    QCOMPARE(cards.at(1).at(1).toInt(), 0);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(300, 150));
    QCOMPARE(tricks.size(), 1);
    QCOMPARE(tricks.at(0).at(0).toInt(), int{North});
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, 200));
    QCOMPARE(table.size(), 1);
    // A panel is not the table: a click on it reaches nothing.
    QLabel* contract = Panel(window, "Panel3DContract");
    QTest::mouseClick(contract, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(table.size(), 1);
    // The gaps between the bid box buttons are table background.
    DisplayState auction = SampleAuctionDisplay();
    window.Render(auction);
    BidBox* bids = surface->Bids();
    const QPoint gap = bids->LevelButton(0)->geometry().topRight() + QPoint(4, 2);
    QVERIFY(bids->childAt(gap) == nullptr);
    QTest::mouseClick(bids, Qt::LeftButton, {}, gap);
    QCOMPARE(table.size(), 2);
    // The right button is no click of the game.
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(30, 200));
    QCOMPARE(table.size(), 2);
    QCOMPARE(cards.size(), 2);
  }

  void cardsAreDrawnOnlyForShownHands() {
    TableWindow window;
    DisplayState display = SamplePlayDisplay();
    window.Render(display);
    const QImage image = window.Surface()->grab().toImage();
    SaveShot(&window, "play");
    // South's last card is fully visible: white card face at its right part.
    const QRect southLast = window.Surface()->HandImageRect({South, 12, 0});
    QVERIFY(!IsTableGreen(PixelAt(image, southLast.right() - 5, southLast.top() + 5)));
    // North (dummy) shown, East hidden: green where East's first row would be.
    const QRect northFirst = window.Surface()->HandImageRect({North, 0, 0});
    QVERIFY(!IsTableGreen(PixelAt(image, northFirst.left() + 5, northFirst.top() + 5)));
    const QRect eastFirst = window.Surface()->HandImageRect({East, 0, 0});
    QVERIFY(IsTableGreen(PixelAt(image, eastFirst.right() - 5, eastFirst.top() + 5)));
    // The spade two in North's trick place: a black pip on white.
    const QRect trick = window.Surface()->TrickImageRect(North);
    QVERIFY(!IsTableGreen(PixelAt(image, trick.center())));
    // The same place is empty once the trick area is hidden.
    display.TrickArea.Visible = false;
    window.Render(display);
    const QImage cleared = window.Surface()->grab().toImage();
    QVERIFY(IsTableGreen(PixelAt(cleared, trick.center())));
  }

  void bidBoxButtonsReportTheirKindAndIndex_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    for (int i = 0; i < 7; ++i) {
      QTest::newRow(qPrintable(QString("level %1").arg(i + 1)))
          << QString("Command3DN%1").arg(i) << int(BidButton::Level) << i << QString::number(i + 1);
    }
    for (int i = 0; i < 4; ++i) {
      QTest::newRow(qPrintable(QString("suit %1").arg(i)))
          << QString("Command3DS%1").arg(i) << int(BidButton::Suit) << i << QString();
    }
    QTest::newRow("NT") << "Command3DNT" << int(BidButton::NoTrump) << 0 << "NT";
    QTest::newRow("D") << "Command3DD" << int(BidButton::Double) << 0 << "D";
    QTest::newRow("R") << "Command3DR" << int(BidButton::Redouble) << 0 << "R";
    QTest::newRow("PASS") << "Command3DPA" << int(BidButton::Pass) << 0 << "PASS";
    QTest::newRow("OK") << "Command3DOK" << int(BidButton::Ok) << 0 << "OK";
  }
  void bidBoxButtonsReportTheirKindAndIndex() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QString, caption);
    TableWindow window;
    window.Render(SampleAuctionDisplay());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* button = window.findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    QSignalSpy spy(window.Surface()->Bids(), &BidBox::ButtonClicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(int(spy.at(0).at(0).value<BidButton>()), kind);
    QCOMPARE(spy.at(0).at(1).toInt(), index);
  }

  void suitButtonsRunSpadesToClubsFromTheTop() {
    TableWindow window;
    window.Render(SampleAuctionDisplay());
    BidBox* box = window.Surface()->Bids();
    for (int i = 0; i < 3; ++i) QVERIFY(box->SuitButton(i)->y() < box->SuitButton(i + 1)->y());
    QVERIFY(box->SuitButton(3)->y() < box->NoTrumpButton()->y());
    // The symbols are pictures: red for hearts and diamonds, black for spades and clubs.
    auto hasRed = [](QPushButton* b) {
      const QImage icon = b->icon().pixmap(16, 16).toImage();
      for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
          const QRgb p = icon.pixel(x, y);
          if (qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 80) return true;
        }
      }
      return false;
    };
    QVERIFY(!hasRed(box->SuitButton(0)));
    QVERIFY(hasRed(box->SuitButton(1)));
    QVERIFY(hasRed(box->SuitButton(2)));
    QVERIFY(!hasRed(box->SuitButton(3)));
  }

  void windowOpensAtTheStandardSizeAndCanBeResized() {
    TableWindow window;
    window.CentreOnScreen();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.Surface()->size(), QSize(644, 476));
    QCOMPARE(window.Surface()->Scale().Factor(), 1.0);
    QVERIFY(window.minimumSize() != window.maximumSize());
    QVERIFY(window.Surface()->minimumSize().width() < 644 * 0.8);
    window.showMaximized();
    QTRY_VERIFY(window.Surface()->width() > 644 || window.Surface()->height() > 476);
  }

  // The table drawn at another size is the standard table magnified and centred: every panel
  // and bid box button lies where its standard place, times the factor, puts it.
  void resizedTableKeepsItsProportions_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("factor");
    QTest::newRow("1.7") << TableSizeAt(1.7) << 1.7;
    QTest::newRow("0.8") << TableSizeAt(0.8) << 0.8;
    QTest::newRow("wide, 1.5") << QSize(1300, 714) << 1.5;
    QTest::newRow("tall, 1.25") << QSize(805, 900) << 1.25;
  }
  void resizedTableKeepsItsProportions() {
    QFETCH(QSize, size);
    QFETCH(double, factor);
    TableWindow standard;
    standard.Render(SampleAuctionDisplay());
    ShowWithTableSize(standard, {644, 476});
    TableWindow window;
    window.Render(SampleAuctionDisplay());
    ShowWithTableSize(window, size);
    TableSurface* surface = window.Surface();
    QVERIFY(qAbs(surface->Scale().Factor() - factor) < 0.002);
    // Centred: the leftover space is shared equally by the two sides.
    const QPoint offset((size.width() - qRound(644 * factor)) / 2,
                        (size.height() - qRound(476 * factor)) / 2);
    QVERIFY(qAbs(surface->Scale().Offset().x() - offset.x()) <= 1);
    QVERIFY(qAbs(surface->Scale().Offset().y() - offset.y()) <= 1);

    auto expected = [&](const QRect& r) {
      return QRectF(offset.x() + r.x() * factor, offset.y() + r.y() * factor, r.width() * factor,
                    r.height() * factor);
    };
    auto near = [](const QRect& got, const QRectF& want) {
      return qAbs(got.x() - want.x()) <= 1.5 && qAbs(got.y() - want.y()) <= 1.5 &&
             qAbs(got.width() - want.width()) <= 1.5 && qAbs(got.height() - want.height()) <= 1.5;
    };
    auto inTable = [](QWidget* w, TableWindow& in) {
      return QRect(w->mapTo(in.Surface(), QPoint(0, 0)), w->size());
    };
    int compared = 0;
    for (auto* panel : standard.Surface()->findChildren<QLabel*>()) {
      auto* scaled = window.Surface()->findChild<QLabel*>(panel->objectName());
      QVERIFY(scaled != nullptr);
      QVERIFY2(near(scaled->geometry(), expected(panel->geometry())), qPrintable(panel->objectName()));
      // The text grows with the table.
      QVERIFY(qAbs(scaled->font().pointSizeF() - panel->font().pointSizeF() * factor) < 0.01);
      ++compared;
    }
    for (auto* button : standard.Surface()->findChildren<QPushButton*>()) {
      auto* scaled = window.Surface()->findChild<QPushButton*>(button->objectName());
      QVERIFY(scaled != nullptr);
      QVERIFY2(near(inTable(scaled, window), expected(inTable(button, standard))),
               qPrintable(button->objectName()));
      ++compared;
    }
    // Every panel (ten of the table, forty of the auction) and every bid box button.
    QCOMPARE(compared, 50 + 16);
    // A card keeps its shape.
    const QRect card = surface->HandImageRect({South, 0, 0});
    QVERIFY(near(card, expected(standard.Surface()->HandImageRect({South, 0, 0}))));
    // Outside the table: bare table colour.
    const QImage image = surface->grab().toImage();
    if (offset.x() > 2) QVERIFY(IsTableGreen(PixelAt(image, offset.x() / 2, size.height() / 2)));
    if (offset.y() > 2) QVERIFY(IsTableGreen(PixelAt(image, size.width() / 2, offset.y() / 2)));
  }

  // At every size a click on a card reaches that card. Where the card shows is taken from
  // the drawing (the pixels that change without it), not from the layout.
  void clickAtAScaledSizeReachesTheCardDrawnThere_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("turned");
    QTest::newRow("1.7") << TableSizeAt(1.7) << false;
    QTest::newRow("0.8") << TableSizeAt(0.8) << false;
    QTest::newRow("wide 1.3") << QSize(1100, 619) << false;
    QTest::newRow("1.7 turned") << TableSizeAt(1.7) << true;
  }
  void clickAtAScaledSizeReachesTheCardDrawnThere() {
    QFETCH(QSize, size);
    QFETCH(bool, turned);
    TableWindow window;
    DisplayState display = AllHandsDisplay();
    display.TableTurned = turned ? 1 : 0;
    window.Render(display);
    ShowWithTableSize(window, size);
    QSignalSpy cards(window.Surface(), &TableSurface::HandImageClicked);
    // The user plays North's and South's cards; East's and West's matter as "any card". A
    // card of East or West shown below a shorter row lies under that row's empty images, as
    // on the standard table, so those targets are cards the next row covers, or the last row.
    const HandImage targets[] = {{South, 0, 0}, {South, 5, 0}, {South, 12, 0}, {North, 6, 0}, {North, 0, 0},
                                 {East, 0, 0},  {East, 1, 1},  {West, 0, 3},   {West, 1, 0}};
    for (const HandImage& target : targets) {
      const QString name =
          QString("seat %1 slot %2 row %3").arg(target.seat).arg(target.slot).arg(target.row);
      if (CardOfImage(display, target) == 0) qFatal("no card at %s", qPrintable(name));
      int changed = 0;
      const QPoint centre = DrawnCentre(window, display, target, changed);
      QVERIFY2(changed > 100, qPrintable(name));
      window.Render(display);
      cards.clear();
      ClickInWindow(window, window.Surface(), centre);
      QVERIFY2(cards.size() == 1, qPrintable(name));
      const HandImage hit{cards.at(0).at(0).toInt(), cards.at(0).at(1).toInt(), cards.at(0).at(2).toInt()};
      QVERIFY2(hit.seat == target.seat && hit.row == target.row, qPrintable(name));
      QVERIFY2(CardPlayedBy(display, hit) == CardOfImage(display, target), qPrintable(name));
    }
  }

  void bidBoxButtonsAreClickableAtAScaledSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1.7") << TableSizeAt(1.7);
    QTest::newRow("0.8") << TableSizeAt(0.8);
    QTest::newRow("wide 1.3") << QSize(1100, 619);
  }
  void bidBoxButtonsAreClickableAtAScaledSize() {
    QFETCH(QSize, size);
    TableWindow window;
    window.Render(SampleAuctionDisplay());
    ShowWithTableSize(window, size);
    BidBox* box = window.Surface()->Bids();
    QSignalSpy spy(box, &BidBox::ButtonClicked);
    struct Expect {
      QPushButton* button;
      BidButton kind;
      int index;
    };
    std::vector<Expect> expected;
    for (int i = 0; i < 7; ++i) expected.push_back({box->LevelButton(i), BidButton::Level, i});
    for (int i = 0; i < 4; ++i) expected.push_back({box->SuitButton(i), BidButton::Suit, i});
    expected.push_back({box->NoTrumpButton(), BidButton::NoTrump, 0});
    expected.push_back({box->DoubleButton(), BidButton::Double, 0});
    expected.push_back({box->RedoubleButton(), BidButton::Redouble, 0});
    expected.push_back({box->PassButton(), BidButton::Pass, 0});
    expected.push_back({box->OkButton(), BidButton::Ok, 0});
    for (const Expect& e : expected) {
      spy.clear();
      // Near a corner as well as in the middle: the whole button answers.
      for (const QPoint& at : {e.button->rect().center(), e.button->rect().topLeft() + QPoint(2, 2)}) {
        ClickInWindow(window, e.button, at);
      }
      QVERIFY2(spy.size() == 2, qPrintable(e.button->objectName()));
      QCOMPARE(int(spy.at(1).at(0).value<BidButton>()), int(e.kind));
      QCOMPARE(spy.at(1).at(1).toInt(), e.index);
    }
    // The suit symbols are drawn at the size they are shown.
    const int side = box->SuitButton(0)->iconSize().width();
    QVERIFY(qAbs(side - 16 * window.Surface()->Scale().Factor()) <= 1);
    const QPixmap symbol = box->SuitButton(0)->icon().pixmap(box->SuitButton(0)->iconSize());
    QCOMPARE(symbol.deviceIndependentSize().toSize(), QSize(side, side));
    SaveShot(&window, QString("auction_%1x%2").arg(size.width()).arg(size.height()));
  }

  void bidBoxMarksTheControllersSelection() {
    TableWindow window;
    DisplayState display = SampleAuctionDisplay();
    display.BidBox.BidLevelSel = 30;
    display.BidBox.BidStrainSel = Hearts;
    window.Render(display);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BidBox* box = window.Surface()->Bids();
    for (int i = 0; i < 7; ++i) QCOMPARE(box->LevelButton(i)->isChecked(), i == 2);
    for (int i = 0; i < 4; ++i) QCOMPARE(box->SuitButton(i)->isChecked(), i == 1);
    QVERIFY(!box->PassButton()->isChecked());
    // A click alone does not move the mark; the controller's next view does.
    QTest::mouseClick(box->PassButton(), Qt::LeftButton);
    QVERIFY(!box->PassButton()->isChecked());
    QVERIFY(box->LevelButton(2)->isChecked());
    display.BidBox = {true, -1, -1, Pass};
    window.Render(display);
    QVERIFY(box->PassButton()->isChecked());
    QVERIFY(!box->LevelButton(2)->isChecked());
    QVERIFY(!box->SuitButton(1)->isChecked());
  }
};

QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
