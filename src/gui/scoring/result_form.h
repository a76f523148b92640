#pragma once
// The frame the three windows of the "結果(&K)" menu share: a modal, fixed-size window on
// a grey background without a close box, placed at an offset (in twips) from the table
// window, with an "OK" button. A click on OK, or on any widget registered with
// CloseOnClick, closes it. The cells are plain labels; the texts come from the core's views.

#include <QDialog>
#include <QFont>
#include <QPoint>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kelvara::gui {

/// Height of one row of labels in the result windows: 300 twips.
inline constexpr int kResultRowHeight = 20;

/// How a cell of a result window looks.
enum class CellLook {
  Title,    // the window's title line
  Heading,  // a room, side or column heading
  Text,     // a text cell (contract, seat, call, card)
  Number,   // a number, right-aligned in a monospaced face
};

class ResultForm : public QDialog {
  Q_OBJECT
 public:
  QPushButton* OkButton() const { return ok_; }

 protected:
  /// A form called `name` whose frame FinishLayout places `leftTwips` right of and `topTwips`
  /// below the top left corner of `mainForm`'s frame (of the screen when there is none).
  ResultForm(const char* name, const QString& caption, QWidget* mainForm, int leftTwips, int topTwips);

  /// A label named `name` with `text`, in the given look; a click on it closes the window
  /// when `closes` is set.
  QLabel* MakeLabel(const QString& name, const QString& text, CellLook look, bool closes = true);
  /// A white sheet of cells: a framed grid without spacing, styled by `cellStyle`.
  struct Sheet {
    QFrame* frame;
    QGridLayout* grid;
  };
  Sheet MakeSheet(const char* cellStyle);
  /// The window's layout, top to bottom; FinishLayout adds the "OK" button under it, fixes
  /// the window's size and places it.
  QVBoxLayout* Layout() const { return layout_; }
  void FinishLayout();
  /// A click on `widget` closes the window.
  void CloseOnClick(QWidget* widget);

  /// The face of headings (Japanese in Noto CJK) and of numbers (monospaced).
  static QFont HeadingFont();
  static QFont NumberFont();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* ok_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
  QPoint place_;  // where FinishLayout puts the frame
};

/// Object name of element `index` of the control array `array` ("Label7_3").
QString ElementName(const QString& array, int index);

}  // namespace kelvara::gui
