/*
 * Gives a QLabel the look of a grey raised or sunken panel and resizes it with the table.
 * ApplyScale works from the standard sizes and the font kept by the constructor, not from its last
 * result, so repeated resizing does not add up rounding errors.
 */
#include "table/panel3d.h"

#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "table/table_scale.h"

namespace kelvara::gui {
namespace {

// Frame and side margins of the standard size, in pixels.
constexpr int kFrameWidth = 2;
constexpr int kSideMargin = 2;

int Scaled(int pixels, double factor) {
  // At least one pixel remains: 2 at a factor of 0.2 rounds to 0 and becomes 1.
  return std::max(1, static_cast<int>(std::lround(pixels * factor)));
}

}  // namespace

Panel3D::Panel3D(QWidget* parent, Look look) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | (look == Look::Raised ? QFrame::Raised : QFrame::Sunken));
  setLineWidth(kFrameWidth);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(192, 192, 192));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Light, Qt::white);
  colours.setColor(QPalette::Dark, QColor(128, 128, 128));
  setPalette(colours);
  setContentsMargins(kSideMargin, 0, kSideMargin, 0);
  baseFont_ = font();
}

void Panel3D::ApplyScale(double factor) {
  // The indent set for the standard size (the prompt's) grows with the table.
  if (baseIndent_ < 0) baseIndent_ = indent();
  setLineWidth(Scaled(kFrameWidth, factor));
  const int margin = Scaled(kSideMargin, factor);
  setContentsMargins(margin, 0, margin, 0);
  // An indent never set reads as -1 and is left to Qt. Once one is recorded, a later setIndent is
  // overwritten here.
  if (baseIndent_ > 0) setIndent(Scaled(baseIndent_, factor));
  setFont(ScaledFont(baseFont_, factor));
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace kelvara::gui
