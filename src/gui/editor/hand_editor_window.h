#pragma once
// The built-in hand editor window "組み込みハンド作成": the 16 hand text boxes around a
// picture of the table, the board labels, the two buttons that move between boards and
// the File and Options menus. The HandEditor holds the texts and decides; the window
// shows what it gives and answers its questions with Qt message boxes and file dialogs.

#include <QDialog>
#include <array>

#include "editor/editor_screen.h"
#include "editor/hand_editor.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kelvara::gui {

class HandEditorWindow : public QDialog, public EditorScreen {
  Q_OBJECT
 public:
  /// A window in the state of a fresh editor, placed over the parent's top left corner.
  explicit HandEditorWindow(QWidget* parent = nullptr);

  HandEditor& Editor() { return editor_; }
  /// The text box k (TextN(k)): slot k + 1 of the board.
  QLineEdit* Box(int k) const { return boxes_.at(static_cast<std::size_t>(k)); }

  MessageAnswer ShowMessage(const Notice& notice) override;
  std::optional<std::string> ChooseOpenFile(const HandFileDialog& dialog) override;
  std::optional<std::string> ChooseSaveFile(const HandFileDialog& dialog) override;

 protected:
  /// Closes the window, and the help viewer with it.
  void done(int result) override;
  /// The close box asks about a changed set as "終了(&X)" does, so typed boards are never
  /// lost unasked.
  void closeEvent(QCloseEvent* event) override;
  /// Escape presses "前のボード", the window's cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus(QVBoxLayout* layout);
  QWidget* BuildSeat(int seat);
  QWidget* BuildBoardInfo();
  // Shows the editor's caption, labels and box texts.
  void Render();
  void NextBoard();
  void PreviousBoard();
  void OpenCommand();
  void SaveCommand();
  void SaveAsCommand();
  void ExitCommand();
  std::optional<std::string> RunFileDialog(const HandFileDialog& dialog, bool save);

  HandEditor editor_;
  std::array<QLineEdit*, kEditorBoxes> boxes_{};
  QLabel* labelBoard_ = nullptr;
  QLabel* labelDealer_ = nullptr;
  QLabel* labelVul_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* before_ = nullptr;
  QAction* detail_ = nullptr;
};

}  // namespace kelvara::gui
