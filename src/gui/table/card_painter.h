#pragma once
// The card pictures of the table: drawn by the program, not loaded from files.
// Picture 0 is blank, pictures 1..52 are the cards by card code, and a plain back
// stands for a card whose face is not shown.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>

class QPainter;

namespace kelvara::gui {

/// Twips per logical pixel of the table window.
inline constexpr int kTwipsPerPixel = 15;
/// A card picture is 1095 x 1455 twips.
inline constexpr int kCardWidthTwips = 1095;
inline constexpr int kCardHeightTwips = 1455;
/// Logical pixels of a twips length (rounded to the nearest pixel).
constexpr int TwipsToPixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
/// Card width and height in logical pixels (73 x 97).
inline constexpr int kCardWidth = TwipsToPixels(kCardWidthTwips);
inline constexpr int kCardHeight = TwipsToPixels(kCardHeightTwips);
/// Number of pictures: blank + 52 cards.
inline constexpr int kPictureCount = 53;

/// Red for hearts and diamonds, black for clubs and spades.
QColor SuitColor(int suit);
/// Outline of a suit symbol (0 clubs .. 3 spades) filling the given box; empty for other values.
QPainterPath SuitSymbolPath(int suit, const QRectF& box);
/// Text of a rank index: "2".."10", "J", "Q", "K", "A".
QString RankIndexText(int rank);

/// Paints picture 0..52 into the rectangle: nothing for 0 and for values outside 1..52.
void PaintCardPicture(QPainter& painter, const QRectF& rect, int picture);
/// Paints the plain back of a card into the rectangle.
void PaintCardBack(QPainter& painter, const QRectF& rect);

/// The card size of the standard table, in logical pixels.
inline constexpr QSize kCardSize{kCardWidth, kCardHeight};

/// The 53 card pictures and the back, drawn once for a device pixel ratio and a card size in
/// logical pixels: a table shown larger draws its pictures afresh at the larger size.
class CardPictures {
 public:
  explicit CardPictures(qreal devicePixelRatio = 1.0, QSize cardSize = kCardSize);
  /// The picture of a display value 0..52; values outside give the blank picture.
  const QPixmap& Picture(int value) const;
  /// The back of a card.
  const QPixmap& Back() const { return back_; }
  qreal DevicePixelRatio() const { return dpr_; }
  QSize CardSize() const { return size_; }

 private:
  qreal dpr_;
  QSize size_;
  std::array<QPixmap, kPictureCount> pictures_;
  QPixmap back_;
};

/// One picture as an image of the card size times the ratio, transparent outside the card.
QImage RenderCardImage(int picture, qreal devicePixelRatio = 1.0, QSize cardSize = kCardSize);

}  // namespace kelvara::gui
