/*
 * Shows one display state on a scaled table and turns mouse presses and releases into click
 * signals. Render stores a copy of the state and updates the child panels and the bid box at once,
 * while the cards are drawn from that copy at the next paint. Relayout refits the scale whenever
 * the widget is resized and moves the children to match. Painting and hit testing share the same
 * image rectangles and the same image order, one walking it forwards and the other backwards, so a
 * change to either must be made in both.
 */
#include "table/table_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace kelvara::gui {
namespace {

const QColor kTableGreen(0, 100, 0);

// The smallest table the window can be shrunk to, as a share of the standard size.
constexpr double kSmallestFactor = 0.5;

// Sets the text only when it differs, so a render that changes nothing in a panel leaves its
// caption untouched.
void ShowPanel(Panel3D* panel, const PanelView& view) {
  const QString caption = QString::fromStdString(view.Caption);
  if (panel->text() != caption) panel->setText(caption);
  panel->setVisible(view.Visible);
}

// Fields that do not apply stay at -1 on both sides, so any two background hits are equal wherever
// they lie, and trick images differ by seat alone.
bool SameTarget(const TableHit& a, const TableHit& b) {
  return a.kind == b.kind && a.seat == b.seat && a.slot == b.slot && a.row == b.row;
}

}  // namespace

TableSurface::TableSurface(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TableSurface"));
  const QSize standard = sizeHint();
  // Half of the standard 644 x 476 pixels, that is 322 x 238.
  setMinimumSize(static_cast<int>(std::lround(standard.width() * kSmallestFactor)),
                 static_cast<int>(std::lround(standard.height() * kSmallestFactor)));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The leftover strips around a table that does not fill the widget are the table's colour.
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kTableGreen);
  setPalette(colours);

  board_ = AddPanel(QStringLiteral("Panel3DBoard"), BoardPanelTwips());
  dealer_ = AddPanel(QStringLiteral("Panel3DDe"), DealerPanelTwips());
  vul_ = AddPanel(QStringLiteral("Panel3DVul"), VulPanelTwips());
  contract_ = AddPanel(QStringLiteral("Panel3DContract"), ContractPanelTwips());
  tricksNS_ = AddPanel(QStringLiteral("Panel3DNS"), TricksNSPanelTwips());
  tricksEW_ = AddPanel(QStringLiteral("Panel3DEW"), TricksEWPanelTwips());
  message_ = AddPanel(QStringLiteral("Panel3DMessage"), MessagePanelTwips(), Panel3D::Look::Sunken);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  message_->setIndent(6);
  // The seat labels are made without a fixed place and so stay out of panels_; PlaceSeatLabels
  // positions them, as they swap ends when the table is turned.
  northLabel_ = NewPanel(QStringLiteral("Panel3D1N"), Panel3D::Look::Raised);
  southLabel_ = NewPanel(QStringLiteral("Panel3D1S"), Panel3D::Look::Raised);
  bidHistory_ = AddPanel(QStringLiteral("Panel3DBidHistory"), BidHistoryCaptionTwips());
  static const char* const kColumnNames[4] = {"Panel3DBidW", "Panel3DBidN", "Panel3DBidE", "Panel3DBidS"};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < kAuctionDisplayRows; ++row) {
      auction_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] =
          AddPanel(QStringLiteral("%1_%2").arg(QLatin1String(kColumnNames[column])).arg(row),
                   AuctionCellTwips(column, row));
    }
  }
  bidBox_ = new BidBox(this);
  // Comes after all children are made, because Relayout dereferences them. Qt may hold back the
  // resize event of a hidden widget until it is shown, hence the direct call to Relayout below.
  resize(standard);
  Relayout();
  Render(shown_);
}

QSize TableSurface::sizeHint() const {
  return TableScale{}.MapSize(ClientSizeTwips());
}

Panel3D* TableSurface::NewPanel(const QString& name, Panel3D::Look look) {
  auto* panel = new Panel3D(this, look);
  panel->setObjectName(name);
  panel->hide();
  return panel;
}

Panel3D* TableSurface::AddPanel(const QString& name, const QRect& twips, Panel3D::Look look) {
  Panel3D* panel = NewPanel(name, look);
  panels_.push_back({panel, twips});
  return panel;
}

void TableSurface::Relayout() {
  scale_ = TableScale::Fit(size(), ClientSizeTwips());
  laidOutRatio_ = devicePixelRatioF();
  for (const PlacedPanel& placed : panels_) {
    placed.panel->setGeometry(scale_.Map(placed.twips));
    placed.panel->ApplyScale(scale_.Factor());
  }
  // The loop above does not reach the seat labels, so they are scaled here.
  northLabel_->ApplyScale(scale_.Factor());
  southLabel_->ApplyScale(scale_.Factor());
  PlaceSeatLabels();
  bidBox_->Place(scale_);
  update();
}

// Reads both the scale and the turn, so it has to run again after either changes: Relayout calls
// it for the scale, Render for the turn.
void TableSurface::PlaceSeatLabels() {
  const bool turned = shown_.TableTurned != 0;
  northLabel_->setGeometry(scale_.Map(SeatLabelTwips(North, turned)));
  southLabel_->setGeometry(scale_.Map(SeatLabelTwips(South, turned)));
}

void TableSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

const CardPictures& TableSurface::Pictures() {
  // The pictures are drawn at the size they are shown and the screen's density, never
  // stretched from another size.
  const qreal dpr = devicePixelRatioF();
  const QSize card = scale_.MapSize({kCardWidthTwips, kCardHeightTwips});
  // The set is kept until the density or the rounded card size changes. A rebuild destroys the old
  // set, so a returned reference must not be held across calls.
  if (!pictures_ || pictures_->DevicePixelRatio() != dpr || pictures_->CardSize() != card) {
    pictures_ = std::make_unique<CardPictures>(dpr, card);
  }
  return *pictures_;
}

void TableSurface::Render(const DisplayState& display) {
  // Stored first because PlaceSeatLabels takes the turn from shown_, not from the argument. The
  // constructor passes shown_ itself, which makes this a harmless self-assignment.
  shown_ = display;
  ShowPanel(board_, display.Panel3DBoard);
  ShowPanel(dealer_, display.Panel3DDe);
  ShowPanel(vul_, display.Panel3DVul);
  ShowPanel(contract_, display.Panel3DContract);
  ShowPanel(tricksNS_, display.Panel3DNS);
  ShowPanel(tricksEW_, display.Panel3DEW);
  ShowPanel(message_, display.Panel3DMessage);
  PlaceSeatLabels();
  ShowPanel(northLabel_, display.Panel3D1N);
  ShowPanel(southLabel_, display.Panel3D1S);
  ShowPanel(bidHistory_, display.Panel3DBidHistory);
  // Same column order as auction_: West, North, East, South.
  const std::array<const std::array<PanelView, kAuctionDisplayRows>*, 4> columns{
      &display.Panel3DBidW, &display.Panel3DBidN, &display.Panel3DBidE, &display.Panel3DBidS};
  for (std::size_t column = 0; column < 4; ++column) {
    for (std::size_t row = 0; row < kAuctionDisplayRows; ++row) {
      ShowPanel(auction_[column][row], (*columns[column])[row]);
    }
  }
  bidBox_->setVisible(display.BidBox.Visible);
  bidBox_->ShowSelection(display.BidBox);
  update();
}

// Returns 0 for a slot without a card and for a seat, slot or row out of range; callers draw only
// values above 0.
int TableSurface::CardValue(const HandImage& image) const {
  const HandsView& hands = shown_.Hands;
  const auto slot = static_cast<std::size_t>(image.slot);
  const auto row = static_cast<std::size_t>(image.row);
  // A negative slot or row has become a huge unsigned number by now, so this test rejects it too.
  if (slot >= kHandSlots || row >= 4) return 0;
  switch (image.seat) {
    case North: return hands.NorthCards[slot];
    case South: return hands.SouthCards[slot];
    case East: return hands.EastCards[slot][row];
    case West: return hands.WestCards[slot][row];
    default: return 0;
  }
}

QRect TableSurface::HandImageRect(const HandImage& image) const {
  const QPoint twips = HandImagePosTwips(image, shown_.TableTurned != 0);
  // The size is mapped on its own rather than from the corners, so every card has the same pixel
  // size as the pictures made in Pictures, wherever rounding puts its corner.
  return {scale_.Map(twips), scale_.MapSize({kCardWidthTwips, kCardHeightTwips})};
}

QRect TableSurface::TrickImageRect(int seat) const {
  const QPoint twips = TrickImagePosTwips(seat, shown_.TableTurned != 0);
  return {scale_.Map(twips), scale_.MapSize({kCardWidthTwips, kCardHeightTwips})};
}

void TableSurface::paintEvent(QPaintEvent*) {
  // Moved to a screen of another density: the suit symbols of the bid box follow.
  if (devicePixelRatioF() != laidOutRatio_) {
    laidOutRatio_ = devicePixelRatioF();
    // The scale itself is unchanged here. The card pictures need no such step, since Pictures
    // compares the density on each call.
    bidBox_->Place(scale_);
  }
  QPainter painter(this);
  const CardPictures& pictures = Pictures();
  const auto& visible = shown_.Hands.Visible;
  // Neighbouring cards overlap, so the order decides which part of each stays visible.
  for (const HandImage& image : HandImagesInPaintOrder(visible, shown_.TableTurned != 0)) {
    const int value = CardValue(image);
    if (value > 0) painter.drawPixmap(HandImageRect(image).topLeft(), pictures.Picture(value));
  }
  if (shown_.TrickArea.Visible) {
    for (int seat = 0; seat < 4; ++seat) {
      const int value = shown_.TrickArea.Cards[static_cast<std::size_t>(seat)];
      if (value > 0) painter.drawPixmap(TrickImageRect(seat).topLeft(), pictures.Picture(value));
    }
  }
}

TableHit TableSurface::HitTest(const QPoint& point) const {
  // The trick area is drawn over the hands, so it is looked at first.
  if (shown_.TrickArea.Visible) {
    // Runs against the drawing order of paintEvent, seat 3 first, so the topmost image would win
    // if two overlapped.
    for (int seat = 3; seat >= 0; --seat) {
      if (TrickImageRect(seat).contains(point)) return {TableHit::Kind::TrickImage, seat, -1, -1};
    }
  }
  const auto& visible = shown_.Hands.Visible;
  const auto images = HandImagesInPaintOrder(visible, shown_.TableTurned != 0);
  // Last painted is topmost, so the first match from the end is the image on top. North's slots
  // are 480 twips apart: where slots 4 and 5 overlap, slot 5 is found.
  for (auto it = images.rbegin(); it != images.rend(); ++it) {
    if (HandImageRect(*it).contains(point)) return {TableHit::Kind::HandImage, it->seat, it->slot, it->row};
  }
  return {};
}

void TableSurface::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = HitTest(event->position().toPoint());
  QWidget::mousePressEvent(event);
}

// Qt sends the release to the widget that took the press even when the pointer has left it.
// HitTest reports a point outside as background, so without the check against rect() a background
// press dragged off the table would still count as a click.
void TableSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  const TableHit pressed = *pressed_;
  // Cleared before any of the exits below, so one press leads to at most one signal.
  pressed_.reset();
  // A click is a press and a release on the same image.
  if (!rect().contains(event->position().toPoint())) return;
  // The release is tested against the state shown now, so a render between press and release can
  // turn the click into a miss.
  if (!SameTarget(pressed, HitTest(event->position().toPoint()))) return;
  switch (pressed.kind) {
    case TableHit::Kind::HandImage: emit HandImageClicked(pressed.seat, pressed.slot, pressed.row); break;
    case TableHit::Kind::TrickImage: emit TrickImageClicked(pressed.seat); break;
    case TableHit::Kind::Background: emit BackgroundClicked(); break;
  }
}

}  // namespace kelvara::gui
