#pragma once
// The environment options dialog "環境の設定" (EnvForm1) of the "オプション(&O)" menu: three
// frames of two option buttons, one frame per option of the settings record. OK stores the
// buttons into the record it is given; Cancel stores nothing. Writing the settings file is
// the caller's job.

#include <QDialog>
#include <array>

#include "files/settings_file.h"

class QPushButton;
class QRadioButton;

namespace kelvara::gui {

class EnvironmentDialog : public QDialog {
  Q_OBJECT
 public:
  /// A dialog over `settings`, placed on the table window `parent`.
  explicit EnvironmentDialog(Settings& settings, QWidget* parent = nullptr);

  /// The button of frame 0..2 (KeepNorthUp, ConfirmEachTrick, AskBeforeLog) for the value 0
  /// (left) or 1 (right).
  QRadioButton* Option(int frame, int value) const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  /// Writes the selected buttons into the settings record (OK).
  void Store();

  Settings& settings_;
  std::array<std::array<QRadioButton*, 2>, 3> options_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace kelvara::gui
