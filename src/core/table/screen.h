#pragma once
// The table controller's only link to the window: repaint, modal messages and
// questions, the open-file dialog and the busy cursor. The window implements it with
// its toolkit; headless runs and tests use a scripted screen that answers questions.
//
// Every call blocks until it is done. Repaint lets the window process pending events,
// so a click can reach the controller while it is acting; the controller ignores such
// clicks and commands (DisplayState::Acting) except ShutDown.

#include <optional>
#include <string>

#include "model/notice.h"
#include "table/display_state.h"

namespace kelvara {

/// The open-file dialog as the game uses it.
struct OpenFileDialog {
  std::string Title;       // "ファイルを開く"
  std::string Filter;      // "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|": caption|pattern pairs
  int FilterIndex = 1;     // 1-based entry selected first
  std::string DefaultExt;  // "Hnd", added when the name typed has no extension
  bool HideReadOnly = true;
};

class Screen {
 public:
  virtual ~Screen() = default;
  /// Draws the display state and lets the window process pending events.
  virtual void Repaint(const DisplayState& display) = 0;
  /// Shows the notice as a modal message box (text lines joined by "\n"); returns the
  /// button the user pressed (Ok for an OK box).
  virtual MessageAnswer ShowMessage(const Notice& notice) = 0;
  /// Runs the open-file dialog; returns the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const OpenFileDialog& dialog) = 0;
  /// Turns the hourglass cursor on or off.
  virtual void SetBusyCursor(bool busy) = 0;
};

}  // namespace kelvara
