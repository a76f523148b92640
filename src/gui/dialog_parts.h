#pragma once
// Pieces the program's dialogs share: their place on the table window, and the "OK" and
// "ｷｬﾝｾﾙ" buttons of a dialog that stores its controls on OK.

#include <functional>

class QDialog;
class QLayout;
class QPoint;
class QPushButton;
class QWidget;

namespace kelvara::gui {

/// Moves the frame of the top-level `window` to `place` on the screen. Called once the window's
/// content is built: the window takes its size first, so that it is placed by its frame.
void PlaceFrameAt(QWidget* window, const QPoint& place);

/// PlaceFrameAt the top-left corner of the window of `parent` plus the offsets in twips; does
/// nothing without a parent.
void PlaceOnTable(QWidget* window, QWidget* parent, int leftTwips, int topTwips);

struct OkCancelButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};

/// Lays out `content` above a row of "OK" (the default button) and "ｷｬﾝｾﾙ", and fixes the
/// dialog's size. OK calls `store` and accepts the dialog; Cancel and Escape reject it.
OkCancelButtons FinishOkCancelDialog(QDialog* dialog, QLayout* content, std::function<void()> store);

}  // namespace kelvara::gui
