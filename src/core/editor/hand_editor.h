#pragma once
// The built-in hand editor: the 16 hand texts of one board at a time, checked before
// the editor moves on, kept for all 16 boards and written as a hand file. The window
// shows the boxes, labels and caption the editor gives and forwards the user's typing
// and commands; the editor asks its questions through EditorScreen.

#include <array>
#include <string>
#include <vector>

#include "editor/editor_screen.h"
#include "model/state.h"

namespace kelvara {

/// The text boxes of one board: box k holds slot k + 1 of the built-in hands, so boxes
/// 0..3 are North's spades, hearts, diamonds and clubs, 4..7 East's, 8..11 South's and
/// 12..15 West's.
inline constexpr int kEditorBoxes = 16;
using EditorBoxTexts = std::array<std::string, kEditorBoxes>;
/// Texts kept per box and board: [box 0..16][board 0..16] (box 16 and board 0 unused).
using PendingTextTable = std::array<std::array<std::string, kBoardsPerMatch + 1>, kEditorBoxes + 1>;

/// Seat of a box: box / 4.
constexpr int BoxSeat(int box) {
  return box / 4;
}
/// Suit of a box: 3 - box mod 4 (spades first).
constexpr int BoxSuit(int box) {
  return 3 - box % 4;
}

// Texts of the editor.
inline constexpr const char* kEditorTitleCheck = "HandCheck";
inline constexpr const char* kEditorTitleError = "エラー";
inline constexpr const char* kEditorTitleSaveQuestion = "ハンド保存";
inline constexpr const char* kEditorBadDeal = "ハンドの内容が不正です。";
inline constexpr const char* kEditorUntitled = "無題";
inline constexpr const char* kEditorOpenTitle = "ファイルを開く";
inline constexpr const char* kEditorSaveTitle = "ファイル名をつけて保存";
inline constexpr const char* kEditorFilter = "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|";

/// The text of a box as the editor stores it: each card named keeps its place and is
/// written "A ", "K ", "Q ", "J ", "10 ", "9 " .. "2 "; every other character is dropped.
std::string NormaliseHandText(const std::string& text);
/// "Board:" and the board number with a leading blank ("Board: 1").
std::string EditorBoardLabel(int board);
/// "Dealer: N ", "Dealer: E ", "Dealer: S " or "Dealer: W " for the dealer of a board.
std::string EditorDealerLabel(int board);
/// "Vul: NONE", "Vul: N-S", "Vul: E-W" or "Vul: BOTH" for the vulnerability of a board.
std::string EditorVulLabel(int board);
/// The window caption: "組み込みハンドの作成（無題）" or "組み込みハンドの作成（path）".
std::string EditorCaption(const std::string& path);
/// The write failure question: "'path'に書き込みができません。再試行しますか？".
Notice EditorWriteErrorNotice(const std::string& path);
/// The exit question: "'name'は更新されています。保存しますか？" (name "無題" when untitled).
Notice EditorExitNotice(const std::string& path);

class HandEditor {
 public:
  explicit HandEditor(EditorScreen& screen);

  /// The state of a freshly opened window: board 1, no file, all texts empty, not dirty,
  /// detail errors off.
  void OpenWindow();

  /// Box `box` now holds `text` (typed by the user or loaded by the editor); a change
  /// marks the set as changed.
  void SetBox(int box, const std::string& text);
  /// "次のボード": checks the boxes as a deal; a valid deal is stored normalised and the
  /// editor moves on (board 16 stays 16). Returns true when the board was stored.
  bool NextBoard();
  /// "前のボード": keeps the boxes unchecked as the board's pending texts and moves back
  /// (board 1 stays 1).
  void PreviousBoard();
  /// "ファイルを開く": asks for a hand file and reads it. Returns true when a set was read;
  /// on cancel or a read error nothing changes.
  bool OpenFile();
  /// "上書き保存": writes the current file, or asks for a name when there is none.
  /// Returns true when the file was written.
  bool Save();
  /// "名前を付けて保存": asks for a name and writes the file there. Returns true when the
  /// file was written.
  bool SaveAs();
  /// "終了": asks whether to save a changed set and saves it on Yes. Returns true when the
  /// window may close (false only when a save the user asked for did not go through).
  bool Exit();
  /// The check mark of "エラー詳細表示".
  void SetDetailErrors(bool on) { detailErrors_ = on; }

  int EditBoard() const { return editBoard_; }
  const std::string& EditFile() const { return editFile_; }
  const BuiltInHandTable& EditHands() const { return editHands_; }
  const PendingTextTable& PendingTexts() const { return pendingTexts_; }
  bool EditDirty() const { return editDirty_; }
  bool DetailErrors() const { return detailErrors_; }
  const EditorBoxTexts& Boxes() const { return boxes_; }

  std::string BoardLabel() const { return EditorBoardLabel(editBoard_); }
  std::string DealerLabel() const { return EditorDealerLabel(editBoard_); }
  std::string VulLabel() const { return EditorVulLabel(editBoard_); }
  std::string Caption() const { return EditorCaption(editFile_); }

 private:
  // Shows the board's stored texts, or else its pending texts (which are then cleared).
  void ShowBoard();
  // Writes the set to EditFile, asking whether to retry after each failed step.
  bool WriteFile();
  // The boxes as hand texts [suit][seat].
  HandTextTable BoxesAsHandText() const;

  EditorScreen& screen_;
  int editBoard_ = 1;
  std::string editFile_;
  BuiltInHandTable editHands_;
  PendingTextTable pendingTexts_;
  bool editDirty_ = false;
  bool detailErrors_ = false;
  EditorBoxTexts boxes_;
};

}  // namespace kelvara
