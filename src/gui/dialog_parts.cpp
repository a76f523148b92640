#include "dialog_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "table/card_painter.h"

namespace kelvara::gui {

void PlaceFrameAt(QWidget* window, const QPoint& place) {
  // X11 window managers put the client area, not the frame, where a window was moved when its
  // size was still to be worked out at showing; a window sized first keeps the frame's place.
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  window->move(place);
}

void PlaceOnTable(QWidget* window, QWidget* parent, int leftTwips, int topTwips) {
  if (parent == nullptr) return;
  PlaceFrameAt(window, parent->window()->frameGeometry().topLeft() +
                           QPoint(TwipsToPixels(leftTwips), TwipsToPixels(topTwips)));
}

OkCancelButtons FinishOkCancelDialog(QDialog* dialog, QLayout* content, std::function<void()> store) {
  OkCancelButtons made;
  made.ok = new QPushButton(QStringLiteral("OK"), dialog);
  made.ok->setObjectName(QStringLiteral("OKButton"));
  made.ok->setDefault(true);
  made.ok->setAutoDefault(true);
  made.cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), dialog);
  made.cancel->setObjectName(QStringLiteral("CancelButton"));
  made.cancel->setAutoDefault(false);
  QObject::connect(made.ok, &QPushButton::clicked, dialog, [dialog, store = std::move(store)] {
    store();
    dialog->accept();
  });
  // Escape also rejects the dialog, as a cancel button does.
  QObject::connect(made.cancel, &QPushButton::clicked, dialog, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(made.ok);
  buttons->addWidget(made.cancel);
  auto* outer = new QVBoxLayout(dialog);
  outer->addLayout(content);
  outer->addSpacing(6);
  outer->addLayout(buttons);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  return made;
}

}  // namespace kelvara::gui
