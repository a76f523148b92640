/*
 * Turns twips into widget pixels. Fit picks a factor and an offset; lengths and sizes are
 * multiplied by the factor and rounded, while points and rectangles also get the offset added.
 * ScaledFont applies such a factor to text.
 */
#include "table/table_scale.h"

#include <algorithm>
#include <cmath>

#include "table/card_painter.h"

namespace kelvara::gui {
namespace {

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

TableScale TableScale::Fit(const QSize& widget, const QSize& tableTwips) {
  if (tableTwips.width() <= 0 || tableTwips.height() <= 0 || widget.isEmpty()) return {};
  const double across = static_cast<double>(widget.width()) * kTwipsPerPixel / tableTwips.width();
  const double down = static_cast<double>(widget.height()) * kTwipsPerPixel / tableTwips.height();
  // The tighter direction decides: a 9660 x 7140 table in a 1288 x 1000 widget gives 2.0 across
  // and about 2.1 down, so the factor is 2 and the offset (0, 24).
  const double factor = std::min(across, down);
  const TableScale sized(factor, {});
  const QSize table = sized.MapSize(tableTwips);
  return {factor, {(widget.width() - table.width()) / 2, (widget.height() - table.height()) / 2}};
}

int TableScale::MapLength(int twips) const {
  return Round(twips * factor_ / kTwipsPerPixel);
}

int TableScale::MapX(int twips) const {
  return offset_.x() + MapLength(twips);
}

int TableScale::MapY(int twips) const {
  return offset_.y() + MapLength(twips);
}

QPoint TableScale::Map(const QPoint& twips) const {
  return {MapX(twips.x()), MapY(twips.y())};
}

QRect TableScale::Map(const QRect& twips) const {
  const QPoint topLeft = Map(twips.topLeft());
  // The edges are rounded, not the width: at factor 1.1 with no offset, a cell from 4140 to 4980
  // runs from 304 to 365, 61 pixels, though 840 alone rounds to 62.
  const QPoint bottomRight(MapX(twips.x() + twips.width()), MapY(twips.y() + twips.height()));
  return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

QSize TableScale::MapSize(const QSize& twips) const {
  return {MapLength(twips.width()), MapLength(twips.height())};
}

QRect TableScale::MapRelative(const QRect& twips, const QPoint& origin) const {
  return Map(twips).translated(-origin);
}

QFont ScaledFont(const QFont& base, double factor) {
  QFont font = base;
  if (base.pointSizeF() > 0) {
    font.setPointSizeF(base.pointSizeF() * factor);
  } else if (base.pixelSize() > 0) {
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, Round(base.pixelSize() * factor)));
  }
  return font;
}

}  // namespace kelvara::gui
