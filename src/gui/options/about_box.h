#pragma once
// The About box "Kelvaraブリッジについて" (CopyForm1): the program icon, its name and version,
// and OK. It does not block the table window.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace kelvara::gui {

inline constexpr const char* kProgramName = "Kelvara Bridge";
inline constexpr const char* kProgramVersion = "Ver 2.1";

/// The program icon at `size` pixels: the application's window icon when one is set, else a
/// mark of the four card suits.
QPixmap ProgramIconPixmap(int size);

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QLabel* IconLabel() const { return icon_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  QLabel* icon_ = nullptr;
  QPushButton* ok_ = nullptr;
};

/// Shows the About box over the table window `parent` without blocking it; an About box
/// already open is brought forward instead of opening a second one.
AboutBox* ShowAboutBox(QWidget* parent);

}  // namespace kelvara::gui
