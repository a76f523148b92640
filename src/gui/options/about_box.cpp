/*
 * Builds and shows the small box with the program's icon, name and version. ShowAboutBox is the
 * way in: it consults the guarded pointer kept by OpenBox, constructs an AboutBox when that
 * pointer is empty and brings the window to the front in both cases. The constructor takes its
 * picture from ProgramIconPixmap, which has SuitsMark paint one when the application has no window
 * icon.
 */
#include "options/about_box.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "model/encodings.h"
#include "table/card_painter.h"

namespace kelvara::gui {
namespace {

// The box opens at the table window's left + 2340 and top + 1965 twips.
constexpr int kBoxLeftTwips = 2340;
constexpr int kBoxTopTwips = 1965;
constexpr int kIconSize = 48;

// A white card with the four suits, spades and hearts above, diamonds and clubs below.
QPixmap SuitsMark(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap starts with undefined contents, which would show in the corners outside the
  // rounded card.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // At 48 pixels the edge is 3 and the card spans 3 to 45; the pen is centred on that outline and
  // stays inside the pixmap.
  const qreal edge = size / 16.0;
  const QRectF card(edge, edge, size - 2 * edge, size - 2 * edge);
  painter.setPen(QPen(QColor(0x1f, 0x5f, 0x3a), edge));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(card, size / 8.0, size / 8.0);
  painter.setPen(Qt::NoPen);
  // At 48 pixels the cells are (42 - 6) / 2 = 18 wide, and a pad of 2.16 leaves 13.68 for the
  // symbol.
  const qreal cell = (card.width() - 2 * edge) / 2;
  const qreal pad = cell * 0.12;
  constexpr int kSuitAt[4] = {Spades, Hearts, Diamonds, Clubs};
  for (int i = 0; i < 4; ++i) {
    // i % 2 is the column and the integer division i / 2 the row, so diamonds at i = 2 land in
    // column 0, row 1.
    const QRectF box(card.left() + edge + (i % 2) * cell + pad, card.top() + edge + (i / 2) * cell + pad,
                     cell - 2 * pad, cell - 2 * pad);
    painter.setBrush(SuitColor(kSuitAt[i]));
    painter.drawPath(SuitSymbolPath(kSuitAt[i], box));
  }
  return pixmap;
}

// The pointer turns null by itself when the box is destroyed; callers get a reference so that they
// can store a new box in it.
QPointer<AboutBox>& OpenBox() {
  static QPointer<AboutBox> box;
  return box;
}

}  // namespace

QPixmap ProgramIconPixmap(int size) {
  const QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) return icon.pixmap(size, size);
  return SuitsMark(size);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CopyForm1"));
  setWindowTitle(QString::fromUtf8("Kelvaraブリッジについて"));
  setModal(false);
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint &
                 ~Qt::WindowMinMaxButtonsHint);

  icon_ = new QLabel(this);
  icon_->setObjectName(QStringLiteral("IconLabel"));
  icon_->setPixmap(ProgramIconPixmap(kIconSize));
  icon_->setFixedSize(kIconSize, kIconSize);

  auto* name = new QLabel(QString::fromLatin1(kProgramName), this);
  name->setObjectName(QStringLiteral("NameLabel"));
  QFont nameFont = name->font();
  nameFont.setBold(true);
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
  name->setFont(nameFont);
  auto* version = new QLabel(QString::fromLatin1(kProgramVersion), this);
  version->setObjectName(QStringLiteral("VersionLabel"));

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OKButton"));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QWidget::close);

  auto* texts = new QVBoxLayout;
  texts->addWidget(name);
  texts->addWidget(version);
  texts->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(icon_, 0, Qt::AlignTop);
  top->addSpacing(16);
  top->addLayout(texts);
  top->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(20, 18, 20, 14);
  outer->addLayout(top);
  outer->addSpacing(14);
  outer->addLayout(buttons);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  PlaceOnTable(this, parent, kBoxLeftTwips, kBoxTopTwips);
}

AboutBox* ShowAboutBox(QWidget* parent) {
  QPointer<AboutBox>& box = OpenBox();
  if (box.isNull()) {
    box = new AboutBox(parent);
    // Closing, by OK or otherwise, destroys the box and so empties the pointer, and the next call
    // builds a new one over its own parent.
    box->setAttribute(Qt::WA_DeleteOnClose);
  }
  box->show();
  box->raise();
  box->activateWindow();
  return box.data();
}

}  // namespace kelvara::gui
