#pragma once
// KBidForm1, the window of "ビット履歴(&B)..." and "プレイ結果(&P)...": the auctions or the
// plays of the current board, the Open Room in the left half and the Close Room in the
// right half, columns West, North, East, South in each. The data columns are the control
// arrays Label5, Label2, Label3, Label4 (Open Room) and Label9, Label6, Label7, Label8
// (Close Room); the trick winner's card is underlined. It shows the view it is given and
// changes nothing.

#include <array>

#include "scoring/result_form.h"
#include "table/result_history_view.h"

namespace kelvara::gui {

class KBidForm1 : public ResultForm {
  Q_OBJECT
 public:
  /// The window over `mainForm` (800 twips below its top, 1600 twips right of its left edge).
  explicit KBidForm1(const ResultHistoryView& view, QWidget* mainForm = nullptr);

  /// The cell of `row` and `column` (0 West .. 3 South) in a half (0 Open Room, 1 Close
  /// Room); rows beyond the view's row count do not exist (null).
  QLabel* Cell(int room, int row, int column) const {
    return cells_[static_cast<std::size_t>(room)][static_cast<std::size_t>(row)]
                 [static_cast<std::size_t>(column)];
  }
  /// Label1(10), the title.
  QLabel* Title() const { return title_; }

 private:
  std::array<std::array<std::array<QLabel*, kResultColumns>, kResultMaxRows>, 2> cells_{};
  QLabel* title_ = nullptr;
};

}  // namespace kelvara::gui
