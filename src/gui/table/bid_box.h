#pragma once
// The bid box of the table window: level buttons "1".."7", the suit symbols (spades,
// hearts, diamonds, clubs from top to bottom), "NT", "D", "R", "PASS" and "OK". It only
// reports which button was clicked; the table controller decides what a click means.

#include <QPushButton>
#include <QWidget>
#include <array>
#include <vector>

#include "table/display_state.h"
#include "table/table_scale.h"

namespace kelvara::gui {

enum class BidButton { Level, Suit, NoTrump, Double, Redouble, Pass, Ok };

class BidBox : public QWidget {
  Q_OBJECT
 public:
  explicit BidBox(QWidget* parent = nullptr);

  /// Places the box and its buttons on a table drawn with this mapping, with captions and
  /// suit symbols sized to match.
  void Place(const TableScale& scale);

  /// Marks the chosen level, strain and other call of the selection.
  void ShowSelection(const BidBoxView& view);

  /// The buttons by their control names, for the window and its tests.
  QPushButton* LevelButton(int i) const { return levels_.at(static_cast<std::size_t>(i)); }
  QPushButton* SuitButton(int i) const { return suits_.at(static_cast<std::size_t>(i)); }
  QPushButton* NoTrumpButton() const { return noTrump_; }
  QPushButton* DoubleButton() const { return double_; }
  QPushButton* RedoubleButton() const { return redouble_; }
  QPushButton* PassButton() const { return pass_; }
  QPushButton* OkButton() const { return ok_; }

 signals:
  /// A button was clicked; `index` is the level button 0..6 or the suit button 0..3, else 0.
  void ButtonClicked(kelvara::gui::BidButton button, int index);

 private:
  QPushButton* AddButton(const QString& name, const QString& caption, const QRect& twips, BidButton kind,
                         int index);

  // A button and its place inside the box, in twips.
  struct Placed {
    QPushButton* button;
    QRect twips;
  };
  std::vector<Placed> placed_;
  QFont baseFont_;
  double iconFactor_ = 0;

  std::array<QPushButton*, 7> levels_{};
  std::array<QPushButton*, 4> suits_{};
  QPushButton* noTrump_ = nullptr;
  QPushButton* double_ = nullptr;
  QPushButton* redouble_ = nullptr;
  QPushButton* pass_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace kelvara::gui
