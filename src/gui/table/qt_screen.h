#pragma once
// The controller's screen on Qt: repaint through the table window and the event loop,
// modal message boxes, the open-file dialog and the hourglass cursor.

#include <QString>
#include <memory>

#include "table/screen.h"

class QMessageBox;
class QWidget;

namespace kelvara::gui {

class TableWindow;

/// A message box with the title, text, icon and buttons of `notice`, not yet shown.
std::unique_ptr<QMessageBox> BuildMessageBox(const Notice& notice, QWidget* parent);
/// The answer of a message box from the button the user pressed.
MessageAnswer AnswerOf(int standardButton);
/// A filter of the open-file dialog ("caption|pattern|caption|pattern|") as Qt name filters
/// ("caption (pattern);;..."); the chosen entry (1-based index) comes back in `selected`.
QString QtNameFilters(const std::string& filter, int index, QString& selected);

class QtScreen : public Screen {
 public:
  explicit QtScreen(TableWindow& window);
  ~QtScreen() override;
  QtScreen(const QtScreen&) = delete;
  QtScreen& operator=(const QtScreen&) = delete;

  void Repaint(const DisplayState& display) override;
  MessageAnswer ShowMessage(const Notice& notice) override;
  std::optional<std::string> ChooseOpenFile(const OpenFileDialog& dialog) override;
  void SetBusyCursor(bool busy) override;

 private:
  TableWindow& window_;
  bool busy_ = false;
};

}  // namespace kelvara::gui
