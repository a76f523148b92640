#pragma once
// The hand editor's only link to its window: modal message boxes and the open and save
// dialogs for hand files. The window implements it with its toolkit; tests use a
// scripted screen that answers the questions.

#include <optional>
#include <string>

#include "model/notice.h"

namespace kelvara {

/// A file dialog for hand files as the editor uses it.
struct HandFileDialog {
  std::string Title;       // "ファイルを開く" or "ファイル名をつけて保存"
  std::string Filter;      // "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|": caption|pattern pairs
  int FilterIndex = 1;     // 1-based entry selected first
  std::string DefaultExt;  // "Hnd", added when the name typed has no extension
  bool HideReadOnly = true;
  bool ConfirmOverwrite = false;  // ask before a save replaces an existing file
};

class EditorScreen {
 public:
  virtual ~EditorScreen() = default;
  /// Shows the notice as a modal message box; returns the button the user pressed.
  virtual MessageAnswer ShowMessage(const Notice& notice) = 0;
  /// Runs the open dialog; returns the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const HandFileDialog& dialog) = 0;
  /// Runs the save dialog (with its overwrite question); returns the chosen path, or
  /// nothing when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const HandFileDialog& dialog) = 0;
};

}  // namespace kelvara
