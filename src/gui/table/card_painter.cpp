/*
 * Draws playing cards from vector outlines and text laid out in a fixed space of 73 x 97 units,
 * then scales that space onto the target rectangle, so one set of coordinates serves different
 * card sizes and screen densities. PaintCardPicture and PaintCardBack paint through InCardUnits,
 * which sets up the scaling. RenderPixmap and RenderCardImage run them on a transparent bitmap
 * sized in device pixels. CardPictures renders its whole set in the constructor, so later lookups
 * only hand out references.
 */
#include "table/card_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/encodings.h"

namespace kelvara::gui {
namespace {

// The card is drawn in its own coordinates of kCardWidth x kCardHeight units, then scaled.
constexpr qreal kW = kCardWidth;
constexpr qreal kH = kCardHeight;
constexpr qreal kCornerRadius = 4.0;
// The index (rank over a small suit symbol) stays inside the left 14 units, so it can
// be read on the 16-pixel strip that the overlapping East and West rows leave visible.
constexpr qreal kIndexLeft = 1.5;
constexpr qreal kIndexWidth = 12.0;
constexpr qreal kIndexTop = 2.0;
constexpr qreal kIndexHeight = 13.0;
// The rank text box ends at 2 + 13 = 15, so the symbol starts one unit below it and ends at 26.
constexpr qreal kIndexSymbolTop = 16.0;
constexpr qreal kIndexSymbolSize = 10.0;
// Pips of the number cards.
constexpr qreal kPipWidth = 12.0;
constexpr qreal kPipHeight = 13.0;
// The pip positions are centres. The left column covers 25 - 6 = 19 to 31, clear of the index,
// which ends at 13.5; the rows 20 and 77 lie evenly about the card's middle, 48.5.
constexpr qreal kPipLeft = 25.0;
constexpr qreal kPipCentre = 38.0;
constexpr qreal kPipRight = 51.0;
constexpr qreal kPipTop = 20.0;
constexpr qreal kPipBottom = 77.0;

QPainterPath Circle(qreal cx, qreal cy, qreal r) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), r, r);
  return p;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath p;
  p.addPolygon(QPolygonF(QList<QPointF>(points)));
  p.closeSubpath();
  return p;
}

// Suit outlines in a unit box (0..1 both ways).
QPainterPath UnitSuitPath(int suit) {
  switch (suit) {
    case Clubs: {
      // The parts overlap, and a path fills by the odd-even rule unless told otherwise, so merely
      // adding them together would leave holes. united() merges them into one outline.
      QPainterPath p = Circle(0.5, 0.26, 0.22);
      p = p.united(Circle(0.25, 0.58, 0.22));
      p = p.united(Circle(0.75, 0.58, 0.22));
      p = p.united(Polygon({{0.38, 0.3}, {0.62, 0.3}, {0.62, 0.62}, {0.38, 0.62}}));
      p = p.united(Polygon({{0.5, 0.5}, {0.68, 1.0}, {0.32, 1.0}}));
      return p;
    }
    case Diamonds: return Polygon({{0.5, 0.0}, {0.92, 0.5}, {0.5, 1.0}, {0.08, 0.5}});
    case Hearts: {
      QPainterPath p = Circle(0.27, 0.28, 0.25);
      p = p.united(Circle(0.73, 0.28, 0.25));
      p = p.united(Polygon({{0.035, 0.36}, {0.5, 1.0}, {0.965, 0.36}, {0.5, 0.3}}));
      return p;
    }
    case Spades: {
      QPainterPath p = Circle(0.27, 0.58, 0.23);
      p = p.united(Circle(0.73, 0.58, 0.23));
      p = p.united(Polygon({{0.045, 0.5}, {0.5, 0.0}, {0.955, 0.5}, {0.5, 0.62}}));
      p = p.united(Polygon({{0.5, 0.6}, {0.67, 1.0}, {0.33, 1.0}}));
      return p;
    }
    // An unknown suit gives an empty path, which fills nothing.
    default: return {};
  }
}

// Pip centres of the number cards 2..10, in card units.
std::vector<QPointF> PipCentres(int rank) {
  // With rows from 20 to 77, mid is 48.5, row1 is 39 and row2 is 58. Four rows of 13-unit pips
  // therefore stand 19 apart with 6 units between them.
  const qreal mid = (kPipTop + kPipBottom) / 2;
  const qreal third = (kPipBottom - kPipTop) / 3;
  const qreal row1 = kPipTop + third;
  const qreal row2 = kPipTop + 2 * third;
  std::vector<QPointF> pips;
  auto sides = [&pips](qreal y) {
    pips.emplace_back(kPipLeft, y);
    pips.emplace_back(kPipRight, y);
  };
  switch (rank) {
    case 2: pips = {{kPipCentre, kPipTop}, {kPipCentre, kPipBottom}}; break;
    case 3: pips = {{kPipCentre, kPipTop}, {kPipCentre, mid}, {kPipCentre, kPipBottom}}; break;
    case 4:
    case 5:
      sides(kPipTop);
      sides(kPipBottom);
      if (rank == 5) pips.emplace_back(kPipCentre, mid);
      break;
    case 6:
    case 7:
    case 8:
      sides(kPipTop);
      sides(mid);
      sides(kPipBottom);
      // The seventh pip sits between the top and middle rows, at (20 + 48.5) / 2 = 34.25; the
      // eighth mirrors it at 62.75.
      if (rank >= 7) pips.emplace_back(kPipCentre, (kPipTop + mid) / 2);
      if (rank == 8) pips.emplace_back(kPipCentre, (mid + kPipBottom) / 2);
      break;
    case 9:
    case 10:
      sides(kPipTop);
      sides(row1);
      sides(row2);
      sides(kPipBottom);
      if (rank == 9) pips.emplace_back(kPipCentre, mid);
      if (rank == 10) {
        // Eight pips stand in the side columns; the two centre ones go halfway between the outer
        // rows, at 29.5 and 67.5.
        pips.emplace_back(kPipCentre, (kPipTop + row1) / 2);
        pips.emplace_back(kPipCentre, (row2 + kPipBottom) / 2);
      }
      break;
    default: break;
  }
  return pips;
}

// Draws text centred in a box, squeezed sideways when it is wider than the box.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font) {
  // The saved state confines the font and the squeeze to this text. The pen is the caller's, so it
  // must be set before the call.
  painter.save();
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(text);
  // Text 15 units wide in a 12-unit box gets 12 / 15 = 0.8; narrower text is never stretched.
  const qreal squeeze = width > box.width() ? box.width() / width : 1.0;
  // The origin moves to the box's centre line before scaling, so the squeeze pulls both sides in
  // equally. The local rectangle keeps the unsqueezed width because the scale is applied to it
  // afterwards.
  painter.translate(box.center().x(), box.top());
  painter.scale(squeeze, 1.0);
  const QRectF local(-width / 2, 0, width, box.height());
  painter.drawText(local, Qt::AlignHCenter | Qt::AlignVCenter, text);
  painter.restore();
}

void FillSuit(QPainter& painter, int suit, const QRectF& box) {
  painter.fillPath(SuitSymbolPath(suit, box), SuitColor(suit));
}

QFont IndexFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

// Expects a painter already in card units with the blank card painted. Ranks 2 to 10 get pips, the
// ace one large symbol, and the remaining ranks the court panel.
void PaintFace(QPainter& painter, int suit, int rank) {
  const QColor colour = SuitColor(suit);
  // Corner index: rank above a small suit symbol, top left.
  painter.setPen(colour);
  DrawFittedText(painter, QRectF(kIndexLeft, kIndexTop, kIndexWidth, kIndexHeight), RankIndexText(rank),
                 IndexFont());
  FillSuit(painter, suit,
           QRectF(kIndexLeft + (kIndexWidth - kIndexSymbolSize) / 2, kIndexSymbolTop, kIndexSymbolSize,
                  kIndexSymbolSize));

  if (rank >= 2 && rank <= 10) {
    for (const QPointF& c : PipCentres(rank)) {
      // Turns a pip centre into its box: centre (25, 20) gives a box starting at (19, 13.5).
      FillSuit(painter, suit, QRectF(c.x() - kPipWidth / 2, c.y() - kPipHeight / 2, kPipWidth, kPipHeight));
    }
    return;
  }
  if (rank == kAce) {
    FillSuit(painter, suit, QRectF(kPipCentre - 14, kH / 2 - 15, 28, 30));
    return;
  }
  // Court cards: a framed panel with the rank letter over the suit symbol.
  const QRectF frame(17, 11, kW - 17 - 6, kH - 11 - 10);
  // The frame runs from (17, 11) to (67, 87), so its left edge stays clear of the index column.
  painter.setPen(QPen(colour, 1.0));
  painter.setBrush(QColor(255, 248, 220));
  painter.drawRect(frame);
  QFont big(QStringLiteral("Serif"));
  big.setPixelSize(28);
  big.setBold(true);
  painter.setPen(colour);
  // The letter takes 19 to 51 down the card and the symbol 55 to 79, so both stay inside the
  // frame.
  DrawFittedText(painter, QRectF(frame.left(), frame.top() + 8, frame.width(), 32), RankIndexText(rank), big);
  FillSuit(painter, suit, QRectF(frame.center().x() - 11, frame.top() + 44, 22, 24));
}

void PaintBlankCard(QPainter& painter) {
  painter.setPen(QPen(QColor(60, 60, 60), 1.0));
  painter.setBrush(Qt::white);
  // The half-unit inset keeps the whole width of the 1-unit outline inside the card; on the edge
  // itself, half of it would be cut off.
  painter.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), kCornerRadius, kCornerRadius);
}

// Runs a drawing in card units inside the target rectangle.
template <typename Draw>
void InCardUnits(QPainter& painter, const QRectF& rect, Draw draw) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(rect.topLeft());
  // Width and height scale separately, so a rectangle of other proportions stretches the card. A
  // 146 x 194 rectangle gives a factor of 2 both ways.
  painter.scale(rect.width() / kW, rect.height() / kH);
  draw();
  painter.restore();
}

// Device pixels of a card of `size` logical pixels.
QSize DeviceSize(const QSize& size, qreal dpr) {
  // Halves round up: 73 x 97 at a ratio of 1.5 gives 110 x 146.
  return {static_cast<int>(std::lround(size.width() * dpr)),
          static_cast<int>(std::lround(size.height() * dpr))};
}

QPixmap RenderPixmap(qreal dpr, const QSize& size, void (*draw)(QPainter&, const QRectF&, int), int value) {
  QPixmap pixmap(DeviceSize(size, dpr));
  // The ratio must be set before the painter opens; from then on the painter works in logical
  // pixels.
  pixmap.setDevicePixelRatio(dpr);
  // A new pixmap has undefined content, and what the drawing leaves untouched, such as the
  // corners, must stay transparent.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), value);
  return pixmap;
}

}  // namespace

QColor SuitColor(int suit) {
  return (suit == Hearts || suit == Diamonds) ? QColor(200, 0, 0) : QColor(0, 0, 0);
}

QPainterPath SuitSymbolPath(int suit, const QRectF& box) {
  QTransform toBox;
  // QTransform applies the later call to a point first, so unit points are scaled and then moved.
  // In the box (19, 13.5, 12, 13), the point (0.5, 0.5) lands on (25, 20).
  toBox.translate(box.left(), box.top());
  toBox.scale(box.width(), box.height());
  return toBox.map(UnitSuitPath(suit));
}

QString RankIndexText(int rank) {
  return QString::fromStdString(RankName(rank));
}

void PaintCardPicture(QPainter& painter, const QRectF& rect, int picture) {
  // Leaves before the white card is painted, so picture 0 stays fully transparent in a rendered
  // pixmap.
  if (picture < 1 || picture > 52) return;
  const DecodedCard card = DecodeCard(picture);
  InCardUnits(painter, rect, [&] {
    PaintBlankCard(painter);
    PaintFace(painter, card.CardSuit, card.CardRank);
  });
}

void PaintCardBack(QPainter& painter, const QRectF& rect) {
  InCardUnits(painter, rect, [&] {
    PaintBlankCard(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 60, 150));
    // The blue panel leaves a 4-unit white border, and the cross pattern starts 3 units further
    // in.
    painter.drawRoundedRect(QRectF(4, 4, kW - 8, kH - 8), 2.5, 2.5);
    painter.setBrush(QBrush(QColor(90, 130, 210), Qt::DiagCrossPattern));
    painter.drawRect(QRectF(7, 7, kW - 14, kH - 14));
  });
}

// A ratio that is not positive becomes 1.0 and an empty size the standard one, so the pixmaps
// rendered below have usable dimensions.
CardPictures::CardPictures(qreal devicePixelRatio, QSize cardSize)
    : dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1.0), size_(cardSize.isEmpty() ? kCardSize : cardSize) {
  for (int value = 0; value < kPictureCount; ++value) {
    pictures_[static_cast<std::size_t>(value)] = RenderPixmap(dpr_, size_, &PaintCardPicture, value);
  }
  // The lambda captures nothing, so it converts to the plain function pointer RenderPixmap takes;
  // the value 0 is ignored.
  back_ = RenderPixmap(
      dpr_, size_, [](QPainter& painter, const QRectF& rect, int) { PaintCardBack(painter, rect); }, 0);
}

const QPixmap& CardPictures::Picture(int value) const {
  // Clamping to the blank picture keeps the index inside the array. The returned reference lasts
  // only as long as this object.
  if (value < 0 || value >= kPictureCount) value = 0;
  return pictures_[static_cast<std::size_t>(value)];
}

QImage RenderCardImage(int picture, qreal devicePixelRatio, QSize cardSize) {
  if (cardSize.isEmpty()) cardSize = kCardSize;
  QImage image(DeviceSize(cardSize, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintCardPicture(painter, QRectF(QPointF(0, 0), QSizeF(cardSize)), picture);
  return image;
}

}  // namespace kelvara::gui
