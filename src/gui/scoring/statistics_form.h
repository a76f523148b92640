#pragma once
// RuikeiForm1, the window of "データ(&D)...": the statistics of all matches ever played.
// "総 累計" holds the matches won, IMPs and points of Team A (Label2) and Team B (Label3);
// "切札別　%" and "ｺﾝﾄﾗｸﾄ別　%" the share of contracts by strain and by kind for each room
// and side (Label5(strain + 5 x column) and Label5(20 + kind + 6 x column)). It shows the
// view it is given and changes nothing; a click anywhere on it closes it.

#include <array>

#include "scoring/result_form.h"
#include "table/statistics_view.h"

namespace kelvara::gui {

class RuikeiForm1 : public ResultForm {
  Q_OBJECT
 public:
  /// The window over `mainForm` (700 twips below its top, 50 twips right of its left edge).
  explicit RuikeiForm1(const StatisticsView& view, QWidget* mainForm = nullptr);

  /// Label2(row) (Team A) or Label3(row) (Team B): row 0 the heading, 1 "全勝敗", 2 "全IMP",
  /// 3 "全得点".
  QLabel* Total(int team, int row) const {
    return totals_[static_cast<std::size_t>(team)][static_cast<std::size_t>(row)];
  }
  /// Label5(index): 0..19 the strain shares, 20..43 the kind shares.
  QLabel* Share(int index) const { return shares_[static_cast<std::size_t>(index)]; }

 private:
  std::array<std::array<QLabel*, 4>, 2> totals_{};
  std::array<QLabel*, 44> shares_{};
};

}  // namespace kelvara::gui
