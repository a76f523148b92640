#include "table/bid_box.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "table/card_painter.h"
#include "table/table_layout.h"

namespace kelvara::gui {
namespace {

// Button places inside the box, in twips: the levels in the first column, the strains in
// the second (spades at the top), the other calls and "OK" in the third.
constexpr int kRowStep = 450;
constexpr int kButtonHeight = 405;
constexpr int kLevelLeft = 0;
constexpr int kLevelWidth = 600;
constexpr int kStrainLeft = 780;
constexpr int kStrainWidth = 720;
constexpr int kOtherLeft = 1680;
constexpr int kOtherWidth = 1320;
constexpr int kOkRow = 6;

// The colour of a chosen button.
const QColor kChosenColour(255, 236, 150);

// Suit order of the Command3DS buttons, top to bottom.
constexpr int kSuitOfButton[4] = {Spades, Hearts, Diamonds, Clubs};

QRect Cell(int left, int width, int row) {
  return {left, kRowStep * row, width, kButtonHeight};
}

// Side of a suit symbol at the standard size, in pixels.
constexpr int kSuitIconSize = 16;

int SuitIconSide(double factor) {
  return std::max(8, static_cast<int>(std::lround(kSuitIconSize * factor)));
}

// The symbol drawn at its shown size and the screen's density, so it stays sharp.
QIcon SuitIcon(int suit, int side, qreal dpr) {
  const int device = static_cast<int>(std::lround(side * dpr));
  QPixmap pixmap(device, device);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const qreal inset = side / static_cast<qreal>(kSuitIconSize);
  painter.fillPath(SuitSymbolPath(suit, QRectF(inset, inset, side - 2 * inset, side - 2 * inset)),
                   SuitColor(suit));
  return QIcon(pixmap);
}

}  // namespace

BidBox::BidBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BidBox"));
  baseFont_ = font();
  baseFont_.setBold(true);
  for (int i = 0; i < 7; ++i) {
    levels_[static_cast<std::size_t>(i)] =
        AddButton(QStringLiteral("Command3DN%1").arg(i), QString::number(i + 1),
                  Cell(kLevelLeft, kLevelWidth, i), BidButton::Level, i);
  }
  for (int i = 0; i < 4; ++i) {
    suits_[static_cast<std::size_t>(i)] = AddButton(QStringLiteral("Command3DS%1").arg(i), QString(),
                                                    Cell(kStrainLeft, kStrainWidth, i), BidButton::Suit, i);
  }
  noTrump_ = AddButton(QStringLiteral("Command3DNT"), QStringLiteral("NT"),
                       Cell(kStrainLeft, kStrainWidth, 4), BidButton::NoTrump, 0);
  double_ = AddButton(QStringLiteral("Command3DD"), QStringLiteral("D"), Cell(kOtherLeft, kOtherWidth, 0),
                      BidButton::Double, 0);
  redouble_ = AddButton(QStringLiteral("Command3DR"), QStringLiteral("R"), Cell(kOtherLeft, kOtherWidth, 1),
                        BidButton::Redouble, 0);
  pass_ = AddButton(QStringLiteral("Command3DPA"), QStringLiteral("PASS"), Cell(kOtherLeft, kOtherWidth, 2),
                    BidButton::Pass, 0);
  ok_ = AddButton(QStringLiteral("Command3DOK"), QStringLiteral("OK"), Cell(kOtherLeft, kOtherWidth, kOkRow),
                  BidButton::Ok, 0);
  ok_->setCheckable(false);
  Place(TableScale{});
}

void BidBox::Place(const TableScale& scale) {
  const QRect box = scale.Map(BidBoxTwips());
  setGeometry(box);
  const QPoint origin = BidBoxTwips().topLeft();
  for (const Placed& placed : placed_) {
    placed.button->setGeometry(scale.MapRelative(placed.twips.translated(origin), box.topLeft()));
    placed.button->setFont(ScaledFont(baseFont_, scale.Factor()));
  }
  // The symbols are drawn again only when their size changes.
  const qreal dpr = devicePixelRatioF();
  if (iconFactor_ == scale.Factor() * dpr) return;
  iconFactor_ = scale.Factor() * dpr;
  const int side = SuitIconSide(scale.Factor());
  for (int i = 0; i < 4; ++i) {
    QPushButton* button = suits_[static_cast<std::size_t>(i)];
    button->setIcon(SuitIcon(kSuitOfButton[i], side, dpr));
    button->setIconSize(QSize(side, side));
  }
}

QPushButton* BidBox::AddButton(const QString& name, const QString& caption, const QRect& twips,
                               BidButton kind, int index) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  // Checked marks the current selection; the window sets it from the controller's view.
  button->setCheckable(true);
  placed_.push_back({button, twips});
  connect(button, &QPushButton::clicked, this, [this, button, kind, index] {
    // The click itself does not change the mark: the next ShowSelection does.
    if (button->isCheckable()) button->setChecked(!button->isChecked());
    emit ButtonClicked(kind, index);
  });
  return button;
}

void BidBox::ShowSelection(const BidBoxView& view) {
  // A chosen button is shown pressed and lit.
  auto mark = [](QPushButton* button, bool chosen) {
    button->setChecked(chosen);
    QPalette colours = button->palette();
    colours.setColor(QPalette::Button,
                     chosen ? kChosenColour : QApplication::palette().color(QPalette::Button));
    button->setPalette(colours);
  };
  for (int i = 0; i < 7; ++i) mark(levels_[static_cast<std::size_t>(i)], view.BidLevelSel == 10 * (i + 1));
  for (int i = 0; i < 4; ++i)
    mark(suits_[static_cast<std::size_t>(i)], view.BidStrainSel == kSuitOfButton[i]);
  mark(noTrump_, view.BidStrainSel == NoTrump);
  mark(double_, view.BidOtherSel == Double);
  mark(redouble_, view.BidOtherSel == Redouble);
  mark(pass_, view.BidOtherSel == Pass);
}

}  // namespace kelvara::gui
