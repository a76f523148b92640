/*
 * Lays out two halves side by side, each a room heading above a sheet with a column per seat and a
 * line per row of the view. The constructor does the work: it copies the view's texts into labels,
 * marks them with properties that the sheet's style rules turn into colours, and stores the data
 * cells by room, row and column for Cell. Nothing is refreshed afterwards, so a changed view needs
 * a new window.
 */
#include "scoring/result_history_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelvara::gui {
namespace {

constexpr int kLeftTwips = 1600;
constexpr int kTopTwips = 800;
constexpr int kCellWidth = 58;
constexpr int kHalfGap = 18;  // between the two rooms

// The data arrays of each half, West, North, East, South.
constexpr std::array<std::array<const char*, kResultColumns>, 2> kArrays{{
    {"Label5", "Label2", "Label3", "Label4"},
    {"Label9", "Label6", "Label7", "Label8"},
}};
constexpr std::array<const char*, kResultColumns> kSeatHeadings{"West", "North", "East", "South"};

constexpr const char* kSheetStyle = R"(
QLabel { border-bottom: 1px solid #e4e4e4; }
QLabel[look="heading"] { background: #dcdcdc; border-bottom: 1px solid #808080; }
QLabel[tint="true"] { background: #f2f5fa; }
QLabel[red="true"] { color: #c00000; }
)";

}  // namespace

KBidForm1::KBidForm1(const ResultHistoryView& view, QWidget* mainForm)
    : ResultForm("KBidForm1", QString::fromStdString(view.Title), mainForm, kLeftTwips, kTopTwips) {
  title_ = MakeLabel(ElementName(QStringLiteral("Label1"), 10), QString::fromStdString(view.Title),
                     CellLook::Title);

  auto* halves = new QHBoxLayout;
  halves->setSpacing(kHalfGap);
  for (int room = 0; room < 2; ++room) {
    const ResultHalf& half = room == 0 ? view.OpenRoom : view.CloseRoom;
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(MakeLabel(ElementName(QStringLiteral("Label1"), 8 + room),
                                QString::fromLatin1(room == 0 ? "Open Room" : "Close Room"),
                                CellLook::Heading));
    const Sheet sheet = MakeSheet(kSheetStyle);
    QGridLayout* grid = sheet.grid;
    for (int c = 0; c < kResultColumns; ++c) {
      // Label1 numbers the headings of both halves in one run: 0 to 3 are the Open Room seats, 4
      // to 7 the Close Room seats, 8 and 9 the room names and 10 the title. Close Room East is 4 *
      // 1 + 2 = 6.
      QLabel* heading =
          MakeLabel(ElementName(QStringLiteral("Label1"), 4 * room + c),
                    QString::fromLatin1(kSeatHeadings[static_cast<std::size_t>(c)]), CellLook::Heading);
      heading->setProperty("look", "heading");
      heading->setFixedWidth(kCellWidth);
      grid->addWidget(heading, 0, c);
    }
    // RowCount must not exceed kResultMaxRows, the size of the cell array; a smaller count leaves
    // the remaining pointers null.
    for (int row = 0; row < view.RowCount; ++row) {
      for (int c = 0; c < kResultColumns; ++c) {
        const ResultCell& entry = half.Cell(row, c);
        QLabel* cell = MakeLabel(
            ElementName(
                QString::fromLatin1(kArrays[static_cast<std::size_t>(room)][static_cast<std::size_t>(c)]),
                row),
            QString::fromStdString(entry.Text), CellLook::Text);
        cell->setFixedWidth(kCellWidth);
        if (entry.Winner) {
          // Starts from the label's own font, so the winner's card keeps the monospaced number
          // face.
          QFont font = cell->font();
          font.setUnderline(true);
          font.setBold(true);
          cell->setFont(font);
        }
        // Hearts and diamonds, cards and bids, in red.
        cell->setProperty("red", entry.Strain == Hearts || entry.Strain == Diamonds);
        cell->setProperty("tint", row % 2 == 1);
        // Grid row 0 holds the seat headings, so data row 0 goes to grid row 1.
        grid->addWidget(cell, row + 1, c);
        cells_[static_cast<std::size_t>(room)][static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] =
            cell;
      }
    }
    column->addWidget(sheet.frame);
    halves->addLayout(column);
  }

  Layout()->addWidget(title_);
  Layout()->addLayout(halves);
  FinishLayout();
}

}  // namespace kelvara::gui
