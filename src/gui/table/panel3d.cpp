#include "table/panel3d.h"

#include <QMouseEvent>
#include <QPalette>

namespace kelvara::gui {

Panel3D::Panel3D(QWidget* parent, Look look) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | (look == Look::Raised ? QFrame::Raised : QFrame::Sunken));
  setLineWidth(2);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(192, 192, 192));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Light, Qt::white);
  colours.setColor(QPalette::Dark, QColor(128, 128, 128));
  setPalette(colours);
  setContentsMargins(2, 0, 2, 0);
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace kelvara::gui
