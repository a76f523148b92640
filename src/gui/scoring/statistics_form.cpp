/*
 * Fills a window with three sheets, one of team totals and two of contract shares, from texts
 * already formatted in the view. Small lambdas in the constructor make the headings and captions,
 * and one generic lambda builds both share tables, which differ in their row names, values and
 * first index. Value labels are kept in totals_ by team and row and in shares_ by a single running
 * index, which the two share tables divide between them. The view is read during construction and
 * not kept.
 */
#include "scoring/statistics_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelvara::gui {
namespace {

constexpr int kLeftTwips = 50;
constexpr int kTopTwips = 700;
// Both share tables use the same widths, 96 + 4 * 64 = 352 pixels, so their columns line up one
// above the other; the totals sheet is narrower at 96 + 2 * 96 = 288.
constexpr int kRowHeadingWidth = 96;
constexpr int kValueWidth = 64;
constexpr int kTotalWidth = 96;
constexpr int kFirstKindShare = 20;  // Label5(20 + kind + 6 x column)

// A name's position is also the first index into the view's shares, so the order here must match
// TrumpShares, as that of kKindRows must match KindShares.
constexpr std::array<const char*, kStrainCount> kStrainRows{"Club", "Diamond", "Heart", "Spade", "NT"};
constexpr std::array<const char*, kContractKinds> kKindRows{"Partial",    "NT Game",    "Major Game",
                                                            "Minor Game", "Small Slam", "Grand Slam"};
constexpr std::array<const char*, kStatColumns> kSides{"N-S", "E-W", "N-S", "E-W"};

constexpr const char* kSheetStyle = R"(
QLabel { border-bottom: 1px solid #e4e4e4; padding: 0px 6px; }
QLabel[look="heading"] { background: #dcdcdc; border-bottom: 1px solid #a0a0a0; }
QLabel[look="rowHeading"] { background: #ececec; border-right: 1px solid #a0a0a0; }
QLabel[roomStart="true"] { border-left: 1px solid #808080; }
)";

}  // namespace

RuikeiForm1::RuikeiForm1(const StatisticsView& view, QWidget* mainForm)
    : ResultForm("RuikeiForm1", QString::fromUtf8("データ"), mainForm, kLeftTwips, kTopTwips) {
  // Labels register themselves in MakeLabel; registering the form too catches clicks in the
  // margins and gaps between them. A label's click is consumed by the filter, so it does not reach
  // the form a second time.
  CloseOnClick(this);
  auto heading = [this](const QString& name, const char* text, const char* look = "heading") {
    QLabel* label = MakeLabel(name, QString::fromUtf8(text), CellLook::Heading);
    label->setProperty("look", look);
    return label;
  };
  auto section = [this](const char* name, const char* text) {
    QLabel* label = MakeLabel(QString::fromLatin1(name), QString::fromUtf8(text), CellLook::Heading);
    // Overrides the centring of the Heading look, so the caption starts at the left edge above its
    // sheet.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
  };

  // "総 累計": the totals of Team A and Team B.
  const Sheet totalsSheet = MakeSheet(kSheetStyle);
  QGridLayout* totalsGrid = totalsSheet.grid;
  totalsGrid->addWidget(heading(QStringLiteral("LabelTotalsCorner"), ""), 0, 0);
  const std::array<const char*, 3> totalRows{"全勝敗", "全IMP", "全得点"};
  // Points at the view's own arrays instead of copying them. The order must match totalRows, since
  // both are indexed by row - 1: row 2 pairs "全IMP" with MatchImps.
  const std::array<const std::array<std::string, 2>*, 3> totalValues{&view.MatchWins, &view.MatchImps,
                                                                     &view.MatchPoints};
  for (int team = 0; team < 2; ++team) {
    const QString array = team == 0 ? QStringLiteral("Label2") : QStringLiteral("Label3");
    QLabel* top = heading(ElementName(array, 0), team == 0 ? "Team A" : "Team B");
    top->setFixedWidth(kTotalWidth);
    totalsGrid->addWidget(top, 0, team + 1);
    totals_[static_cast<std::size_t>(team)][0] = top;
    for (int row = 1; row <= 3; ++row) {
      const std::string& text =
          (*totalValues[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(team)];
      QLabel* value = MakeLabel(ElementName(array, row), QString::fromStdString(text), CellLook::Number);
      value->setFixedWidth(kTotalWidth);
      totalsGrid->addWidget(value, row, team + 1);
      totals_[static_cast<std::size_t>(team)][static_cast<std::size_t>(row)] = value;
    }
  }
  for (int row = 1; row <= 3; ++row) {
    QLabel* label = heading(ElementName(QStringLiteral("Label1"), row),
                            totalRows[static_cast<std::size_t>(row - 1)], "rowHeading");
    label->setFixedWidth(kRowHeadingWidth);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    totalsGrid->addWidget(label, row, 0);
  }

  // A share table: the room and side headings, then one row per strain or kind.
  auto shareTable = [&](const char* prefix, const auto& rowNames, const auto& values, int firstIndex) {
    const Sheet sheet = MakeSheet(kSheetStyle);
    QGridLayout* grid = sheet.grid;
    const QString p = QString::fromLatin1(prefix);
    QLabel* corner = heading(p + QStringLiteral("Corner"), "", "rowHeading");
    corner->setFixedHeight(2 * kResultRowHeight);  // over both heading rows
    grid->addWidget(corner, 0, 0, 2, 1);
    for (int room = 0; room < 2; ++room) {
      QLabel* label = heading(p + QStringLiteral("Room%1").arg(room), room == 0 ? "Open Room" : "Close Room");
      label->setProperty("roomStart", true);
      // Grid column 0 belongs to the row names, so the Open Room spans columns 1 and 2 and the
      // Close Room columns 3 and 4.
      grid->addWidget(label, 0, 1 + 2 * room, 1, 2);
    }
    const int rows = static_cast<int>(rowNames.size());
    for (int c = 0; c < kStatColumns; ++c) {
      QLabel* side = heading(p + QStringLiteral("Side%1").arg(c), kSides[static_cast<std::size_t>(c)]);
      side->setFixedWidth(kValueWidth);
      // Columns 0 and 2 are the first of each room and carry the dividing line on their left.
      side->setProperty("roomStart", c % 2 == 0);
      grid->addWidget(side, 1, 1 + c);
      for (int r = 0; r < rows; ++r) {
        // Counts down each column before moving to the next. Spade (3) in column 2, Close Room
        // N-S, is 0 + 3 + 5 * 2 = 13; Small Slam (4) in column 3 is 20 + 4 + 6 * 3 = 42. The five
        // strains fill 0 to 19, so the kinds can start at 20 without overlap, and their last
        // index, 43, is the end of shares_.
        const int index = firstIndex + r + rows * c;
        QLabel* value = MakeLabel(
            ElementName(QStringLiteral("Label5"), index),
            QString::fromStdString(values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]),
            CellLook::Number);
        value->setFixedWidth(kValueWidth);
        value->setProperty("roomStart", c % 2 == 0);
        grid->addWidget(value, 2 + r, 1 + c);
        shares_[static_cast<std::size_t>(index)] = value;
      }
    }
    for (int r = 0; r < rows; ++r) {
      QLabel* label =
          heading(p + QStringLiteral("Row%1").arg(r), rowNames[static_cast<std::size_t>(r)], "rowHeading");
      label->setFixedWidth(kRowHeadingWidth);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      grid->addWidget(label, 2 + r, 0);
    }
    return sheet.frame;
  };

  QVBoxLayout* outer = Layout();
  outer->addWidget(section("LabelTotals", "総 累計"));
  auto* totalsRow = new QHBoxLayout;
  totalsRow->addWidget(totalsSheet.frame);
  // Takes up the spare width, so the narrower totals sheet keeps its size and stays at the left.
  totalsRow->addStretch();
  outer->addLayout(totalsRow);
  outer->addSpacing(8);
  outer->addWidget(section("LabelByTrump", "切札別　%"));
  outer->addWidget(shareTable("LabelTrump", kStrainRows, view.TrumpShares, 0));
  outer->addSpacing(8);
  outer->addWidget(section("LabelByKind", "ｺﾝﾄﾗｸﾄ別　%"));
  outer->addWidget(shareTable("LabelKind", kKindRows, view.KindShares, kFirstKindShare));
  FinishLayout();
}

}  // namespace kelvara::gui
