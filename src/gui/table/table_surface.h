#pragma once
// The green table of the main window: draws the hands and the trick area from the display
// state, holds the 3-D panels and the bid box, and reports clicks on cards, on the trick
// area and on the table background. The whole table grows and shrinks with the widget,
// keeping its proportions (see TableScale).

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "table/bid_box.h"
#include "table/card_painter.h"
#include "table/display_state.h"
#include "table/panel3d.h"
#include "table/table_layout.h"
#include "table/table_scale.h"

namespace kelvara::gui {

/// What lies under a point of the table.
struct TableHit {
  enum class Kind { Background, HandImage, TrickImage };
  Kind kind = Kind::Background;
  int seat = -1;
  int slot = -1;  // hand image: slot 0..12
  int row = -1;   // hand image: display position 0..3 (East and West), 0 otherwise
};

class TableSurface : public QWidget {
  Q_OBJECT
 public:
  explicit TableSurface(QWidget* parent = nullptr);

  /// Draws the display state: panels, auction, hands, trick area and bid box.
  void Render(const DisplayState& display);
  /// The topmost image under a point (in the widget's pixels); empty slots of a shown hand
  /// count, as their images are there even without a card.
  TableHit HitTest(const QPoint& point) const;
  /// Rectangle in pixels of a hand image.
  QRect HandImageRect(const HandImage& image) const;
  /// Rectangle in pixels of a seat's trick-area image.
  QRect TrickImageRect(int seat) const;
  /// The mapping from twips to this widget's pixels at its present size.
  const TableScale& Scale() const { return scale_; }
  /// The standard size: 15 twips per pixel.
  QSize sizeHint() const override;

  BidBox* Bids() const { return bidBox_; }
  const DisplayState& Shown() const { return shown_; }

 signals:
  void HandImageClicked(int seat, int slot, int row);
  void TrickImageClicked(int seat);
  void BackgroundClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Panel3D* NewPanel(const QString& name, Panel3D::Look look);
  /// A panel that keeps one place on the table.
  Panel3D* AddPanel(const QString& name, const QRect& twips, Panel3D::Look look = Panel3D::Look::Raised);
  const CardPictures& Pictures();
  int CardValue(const HandImage& image) const;
  /// Fits the table to the widget's size and places the panels and the bid box on it.
  void Relayout();
  void PlaceSeatLabels();

  // A panel and its place on the table, in twips (the seat labels, which move with the
  // table's turn, are placed apart).
  struct PlacedPanel {
    Panel3D* panel;
    QRect twips;
  };

  DisplayState shown_;
  TableScale scale_;
  qreal laidOutRatio_ = 0;
  std::vector<PlacedPanel> panels_;
  std::unique_ptr<CardPictures> pictures_;
  std::optional<TableHit> pressed_;

  Panel3D* board_ = nullptr;
  Panel3D* dealer_ = nullptr;
  Panel3D* vul_ = nullptr;
  Panel3D* contract_ = nullptr;
  Panel3D* tricksNS_ = nullptr;
  Panel3D* tricksEW_ = nullptr;
  Panel3D* message_ = nullptr;
  Panel3D* northLabel_ = nullptr;
  Panel3D* southLabel_ = nullptr;
  Panel3D* bidHistory_ = nullptr;
  std::array<std::array<Panel3D*, kAuctionDisplayRows>, 4> auction_{};  // [column W,N,E,S][row]
  BidBox* bidBox_ = nullptr;
};

}  // namespace kelvara::gui
