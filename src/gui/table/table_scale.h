#pragma once
// The one mapping from the table's twips to the pixels of the table widget. The table keeps
// its proportions: it is scaled uniformly to the largest size that fits the widget and
// centred, the leftover strips showing the bare table colour. Painting, hit testing and the
// geometry of the panels and of the bid box all go through the same mapping, so a click
// lands on what is drawn under it at every size.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kelvara::gui {

class TableScale {
 public:
  /// The standard size: 15 twips per pixel, no offset.
  TableScale() = default;
  /// The largest uniform scale at which a table of `tableTwips` fits into a widget of
  /// `widget` pixels, centred in it.
  static TableScale Fit(const QSize& widget, const QSize& tableTwips);

  /// Widget pixels per pixel of the standard size (1 at 15 twips per pixel).
  double Factor() const { return factor_; }
  /// Where the table's twips origin lies in the widget.
  QPoint Offset() const { return offset_; }

  /// A point of the table in widget pixels.
  QPoint Map(const QPoint& twips) const;
  /// A rectangle of the table in widget pixels: its corners are mapped, so rectangles that
  /// touch in twips touch in pixels too.
  QRect Map(const QRect& twips) const;
  /// A length of the table in pixels, the same wherever it lies (the size of a card).
  int MapLength(int twips) const;
  QSize MapSize(const QSize& twips) const;
  /// A rectangle of `twips` mapped to its place relative to the mapped point `origin`
  /// (a child widget's geometry inside a parent placed at `origin`).
  QRect MapRelative(const QRect& twips, const QPoint& origin) const;

 private:
  TableScale(double factor, const QPoint& offset) : factor_(factor), offset_(offset) {}
  int MapX(int twips) const;
  int MapY(int twips) const;

  double factor_ = 1.0;
  QPoint offset_;
};

/// A font grown or shrunk by the table's factor: by point size where the font has one, so
/// the text is laid out afresh at the new size rather than stretched.
QFont ScaledFont(const QFont& base, double factor);

}  // namespace kelvara::gui
