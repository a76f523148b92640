#pragma once
// ScoreForm, the window of "スコア (&S)...": the match so far, one line per board with both
// rooms' contracts, results and IMPs, and a totals line. Sixteen label columns (Label1
// "Vul." .. Label16 "IMP"), element 0 the heading and elements 1..17 the rows; it shows the
// score table view it is given and changes nothing.

#include <array>

#include "scoring/result_form.h"
#include "scoring/score_table_view.h"

namespace kelvara::gui {

class ScoreForm : public ResultForm {
  Q_OBJECT
 public:
  /// The window over `mainForm` (800 twips below its top, at its left edge).
  explicit ScoreForm(const ScoreTableView& view, QWidget* mainForm = nullptr);

  /// Element `row` (0 the heading, 1..16 the boards, 17 the totals) of column array
  /// Label<column + 1>.
  QLabel* Cell(int row, int column) const {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

 private:
  std::array<std::array<QLabel*, kScoreTableColumns>, kScoreTableRows> cells_{};
};

}  // namespace kelvara::gui
