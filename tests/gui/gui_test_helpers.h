#pragma once
// Helpers shared by the window tests: a sample table in the middle of a play, answering
// modal windows from a timer, and saving grabs for a look when KELVARA_GUI_SHOTS is set.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <string>

#include "model/pbn.h"
#include "table/display_state.h"
#include "table/table_window.h"

namespace kelvara::gui::testing {

/// The deal used by the window tests.
inline HandTable SampleDeal() {
  std::string error;
  const auto deal = PbnToDeal("N:AKQ2.J93.K84.AT6 J97.AQ2.T9532.82 T843.K87.AJ6.KQ5 65.T654.Q7.J9743", error);
  return deal ? *deal : HandTable{};
}

/// Fills the display tables of the four hands from a deal in the given suit order.
inline void FillHands(DisplayState& display, const HandTable& deal) {
  HandsView& hands = display.Hands;
  hands = HandsView{.SuitDisplayOrder = hands.SuitDisplayOrder, .Visible = hands.Visible};
  for (int seat = 0; seat < 4; ++seat) {
    int next = 0;
    for (int p = 0; p < 4; ++p) {
      const int suit = hands.SuitDisplayOrder[static_cast<std::size_t>(p)];
      int inRow = 0;
      for (int rank = kAce; rank >= 2; --rank) {
        if (deal[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)]
                [static_cast<std::size_t>(seat)] == 0) {
          continue;
        }
        const i16 code = CardCode(suit, rank);
        switch (seat) {
          case North: hands.NorthCards[static_cast<std::size_t>(next++)] = code; break;
          case South: hands.SouthCards[static_cast<std::size_t>(next++)] = code; break;
          case East:
            hands.EastCards[static_cast<std::size_t>(inRow++)][static_cast<std::size_t>(p)] = code;
            break;
          default:
            hands.WestCards[static_cast<std::size_t>(inRow++)][static_cast<std::size_t>(p)] = code;
            break;
        }
      }
    }
  }
}

/// A table during the play of 4S by South: all panels filled, the dummy North shown, one
/// card on the table.
inline DisplayState SamplePlayDisplay() {
  DisplayState display;
  display.TableState = TableWaitSouth;
  display.Panel3DBoard = {"Board :3", true};
  display.Panel3DDe = {"Declarer:South", true};
  display.Panel3DVul = {"Vul    :E-W", true};
  display.Panel3DContract = {"Contract:4S*", true};
  display.Panel3DNS = {"N-S:   2", true};
  display.Panel3DEW = {"E-W:   1", true};
  display.Panel3DMessage = {"Southのリードです。", true};
  display.Panel3D1N.Visible = true;
  display.Panel3D1S.Visible = true;
  display.Hands.Visible = {true, false, true, false};
  FillHands(display, SampleDeal());
  display.TrickArea = {{CardCode(Spades, 2), 0, 0, 0}, true};
  return display;
}

/// A table during the auction: bid box and auction panels shown, South's hand shown.
inline DisplayState SampleAuctionDisplay() {
  DisplayState display;
  display.TableState = TableWaitCall;
  display.Panel3DBoard = {"Board :2", true};
  display.Panel3DDe = {"Dealer:East", true};
  display.Panel3DVul = {"Vul    :N-S", true};
  display.Panel3DMessage = {"ビットを入力してください。", true};
  display.Panel3D1N.Visible = true;
  display.Panel3D1S.Visible = true;
  display.Panel3DBidHistory.Visible = true;
  const char* captions[4] = {"West", "North", "East", "South"};
  std::array<std::array<PanelView, kAuctionDisplayRows>*, 4> columns{
      &display.Panel3DBidW, &display.Panel3DBidN, &display.Panel3DBidE, &display.Panel3DBidS};
  for (std::size_t c = 0; c < 4; ++c) {
    for (auto& cell : *columns[c]) cell.Visible = true;
    (*columns[c])[0].Caption = captions[c];
  }
  display.Panel3DBidE[1].Caption = "1H";
  display.BidBox.Visible = true;
  display.Hands.Visible = {false, false, true, false};
  FillHands(display, SampleDeal());
  return display;
}

/// The table widget's size at the standard size times a factor.
inline QSize TableSizeAt(double factor) {
  return {qRound(644 * factor), qRound(476 * factor)};
}

/// Shows the window and resizes it so that its table widget gets exactly `size`.
inline void ShowWithTableSize(TableWindow& window, const QSize& size) {
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.resize(window.size() + size - window.Surface()->size());
  QTRY_COMPARE(window.Surface()->size(), size);
}

/// Calls `act` on the next modal window that opens (checked every 20 ms, for 5 s at most).
inline void WhenModalOpens(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      if (++*tries > 250) timer->deleteLater();
      return;
    }
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start(20);
}

/// Presses the button of a message box that has the given standard role.
inline void PressMessageButton(QWidget* modal, QMessageBox::StandardButton which) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (QAbstractButton* button = box->button(which)) button->click();
  }
}

/// Answers every message box that opens while it lives: Yes to a question, OK otherwise,
/// and keeps the title and text of each.
class MessageAnswerer {
 public:
  MessageAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      seen_ << box->windowTitle() + QStringLiteral(": ") + box->text();
      QAbstractButton* button = box->button(QMessageBox::Yes);
      if (button == nullptr) button = box->button(QMessageBox::Ok);
      if (button != nullptr) button->click();
    });
    timer_.start(10);
  }
  /// "title: text" of every message answered so far.
  const QStringList& Seen() const { return seen_; }

 private:
  QTimer timer_;
  QStringList seen_;
};

/// Saves a grab of the widget as NAME.png in $KELVARA_GUI_SHOTS, when that is set.
inline void SaveShot(QWidget* widget, const QString& name) {
  const QString dir = qEnvironmentVariable("KELVARA_GUI_SHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace kelvara::gui::testing
