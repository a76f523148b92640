/*
 * Builds the shared frame of the result windows and closes it on a click. A derived form's
 * constructor makes its labels and sheets, adds them to the layout and calls FinishLayout last,
 * which appends OK and moves the window to the position worked out at construction. Clicks on
 * registered widgets come back through the event filter and end in accept, just as OK does.
 */
#include "scoring/result_form.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "table/card_painter.h"

namespace kelvara::gui {
namespace {

const QColor kFormGrey(192, 192, 192);
// QLabel derives from QFrame, so the sheet property in the selector keeps the white box and its
// border on the outer frame; a bare QFrame rule would also draw them round each cell.
constexpr const char* kSheetFrameStyle =
    R"(QFrame[sheet="true"] { background: white; border: 1px solid #606060; })";

}  // namespace

QString ElementName(const QString& array, int index) {
  return QStringLiteral("%1_%2").arg(array).arg(index);
}

ResultForm::ResultForm(const char* name, const QString& caption, QWidget* mainForm, int leftTwips,
                       int topTwips)
    : QDialog(mainForm) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setModal(true);
  // A title bar without the close, minimise and maximise boxes: OK (or a click on the
  // window's labels) closes it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kFormGrey);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setFont(HeadingFont());
  const QPoint origin = mainForm ? mainForm->window()->frameGeometry().topLeft() : QPoint(0, 0);
  place_ = origin + QPoint(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(12, 8, 12, 10);
  layout_->setSpacing(6);
}

QFont ResultForm::HeadingFont() {
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPointSize(9);
  return font;
}

QFont ResultForm::NumberFont() {
  QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
  // Steers font matching to a fixed-pitch face when the named family is not installed, so that
  // digits still line up.
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(9);
  return font;
}

QLabel* ResultForm::MakeLabel(const QString& name, const QString& text, CellLook look, bool closes) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  // Shows the text literally; under Qt's automatic detection, text that looks like markup would be
  // rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setFixedHeight(kResultRowHeight);
  switch (look) {
    case CellLook::Title: {
      QFont font = HeadingFont();
      font.setPointSize(12);
      font.setBold(true);
      label->setFont(font);
      label->setAlignment(Qt::AlignCenter);
      // Replaces the height set above: a title is 20 + 6 = 26 pixels high, to hold its larger
      // type.
      label->setFixedHeight(kResultRowHeight + 6);
      break;
    }
    case CellLook::Heading: {
      QFont font = HeadingFont();
      font.setBold(true);
      label->setFont(font);
      label->setAlignment(Qt::AlignCenter);
      break;
    }
    case CellLook::Text:
      label->setFont(NumberFont());
      label->setAlignment(Qt::AlignCenter);
      break;
    case CellLook::Number:
      label->setFont(NumberFont());
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      break;
  }
  if (closes) CloseOnClick(label);
  return label;
}

ResultForm::Sheet ResultForm::MakeSheet(const char* cellStyle) {
  auto* frame = new QFrame(this);
  frame->setProperty("sheet", true);
  frame->setStyleSheet(QString::fromLatin1(kSheetFrameStyle) + QString::fromLatin1(cellStyle));
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  return {frame, grid};
}

void ResultForm::FinishLayout() {
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  ok_->setMinimumWidth(88);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addStretch();
  layout_->addLayout(buttons);
  // Ties the window to its layout's size hint, so the user cannot resize it.
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  PlaceFrameAt(this, place_);
}

void ResultForm::CloseOnClick(QWidget* widget) {
  widget->installEventFilter(this);
}

bool ResultForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // The position is relative to the watched widget, and the widget that was pressed receives the
    // release even when the pointer has left it. Testing the rectangle therefore lets a user
    // cancel by dragging off before letting go.
    if (mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint())) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kelvara::gui
