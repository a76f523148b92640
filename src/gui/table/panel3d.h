#pragma once
// A 3-D panel of the table: a raised grey frame around one line of centred text, used for
// the auction cells, the board and play information, the seat labels and the prompt.

#include <QLabel>

namespace kelvara::gui {

class Panel3D : public QLabel {
  Q_OBJECT
 public:
  enum class Look { Raised, Sunken };
  explicit Panel3D(QWidget* parent = nullptr, Look look = Look::Raised);

  /// Sizes the frame, the margins and the text for a table shown `factor` times its
  /// standard size.
  void ApplyScale(double factor);

 protected:
  // A click on a panel is not a click on the table under it.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QFont baseFont_;
  int baseIndent_ = -1;
};

}  // namespace kelvara::gui
