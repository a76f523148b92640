#include "scoring/score_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelvara::gui {
namespace {

constexpr int kLeftTwips = 0;
constexpr int kTopTwips = 800;

// Column widths in pixels: Vul., Bd, then Contract, By, M, D, PLUS, MINUS, IMP per room.
constexpr std::array<int, kScoreTableColumns> kColumnWidths{52, 32, 72, 30, 30, 30, 60, 60,
                                                            42, 72, 30, 30, 30, 60, 60, 42};

// Whether a column holds a number (right-aligned) or a text (centred).
bool IsNumberColumn(int column) {
  if (column == ScoreTableVul) return false;
  if (column == ScoreTableBoard) return true;
  const int offset = (column - ScoreTableOpenBase) % (ScoreTableCloseBase - ScoreTableOpenBase);
  return offset >= ScoreTableRoomMade;
}

// The sheet: white cells with light rules, every other board row tinted, the rooms parted
// by a darker rule and the totals line set off by a double rule.
constexpr const char* kSheetStyle = R"(
QLabel { border-right: 1px solid #c8c8c8; border-bottom: 1px solid #e0e0e0; padding: 0px 4px; }
QLabel[look="heading"] { background: #dcdcdc; border-bottom: 1px solid #808080; }
QLabel[look="room"] { background: #c8d0dc; border-bottom: 1px solid #a0a0a0; }
QLabel[tint="true"] { background: #f2f5fa; }
QLabel[roomStart="true"] { border-left: 1px solid #606060; }
QLabel[look="total"] { border-top: 3px double #606060; font-weight: bold; }
)";

}  // namespace

ScoreForm::ScoreForm(const ScoreTableView& view, QWidget* mainForm)
    : ResultForm("ScoreForm", QStringLiteral("Score Table"), mainForm, kLeftTwips, kTopTwips) {
  QLabel* title = MakeLabel(QStringLiteral("LabelTitle"), QStringLiteral("Score Table"), CellLook::Title,
                            /*closes=*/false);

  const Sheet sheet = MakeSheet(kSheetStyle);
  QGridLayout* grid = sheet.grid;

  auto roomStart = [](int column) { return column == ScoreTableOpenBase || column == ScoreTableCloseBase; };

  // The room headings over their columns, a blank one over Vul. and Bd.
  struct RoomHeading {
    const char* name;
    const char* text;
    int first, span;
  };
  const RoomHeading rooms[] = {{"LabelRoomBlank", "", 0, ScoreTableOpenBase},
                               {"LabelOpenRoom", "Open Room (N-S)", ScoreTableOpenBase, 7},
                               {"LabelCloseRoom", "Close Room (N-S)", ScoreTableCloseBase, 7}};
  for (const RoomHeading& room : rooms) {
    QLabel* label =
        MakeLabel(QString::fromLatin1(room.name), QString::fromLatin1(room.text), CellLook::Heading);
    label->setProperty("look", "room");
    label->setProperty("roomStart", roomStart(room.first));
    grid->addWidget(label, 0, room.first, 1, room.span);
  }

  for (int row = 0; row < kScoreTableRows; ++row) {
    for (int column = 0; column < kScoreTableColumns; ++column) {
      const QString text = QString::fromStdString(view.Cell(row, column));
      const CellLook look =
          row == 0 ? CellLook::Heading : (IsNumberColumn(column) ? CellLook::Number : CellLook::Text);
      QLabel* label = MakeLabel(ElementName(QStringLiteral("Label%1").arg(column + 1), row), text, look);
      label->setFixedWidth(kColumnWidths[static_cast<std::size_t>(column)]);
      if (row == 0) label->setProperty("look", "heading");
      if (row == kScoreTableTotalsRow) label->setProperty("look", "total");
      if (row > 0 && row < kScoreTableTotalsRow && row % 2 == 0) label->setProperty("tint", true);
      label->setProperty("roomStart", roomStart(column));
      grid->addWidget(label, row + 1, column);
      cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = label;
    }
  }

  Layout()->addWidget(title);
  Layout()->addWidget(sheet.frame);
  FinishLayout();
}

}  // namespace kelvara::gui
