#include "editor/hand_editor.h"

#include "editor/safe_file_write.h"
#include "model/hand_file.h"
#include "model/hand_text.h"

namespace kelvara {
namespace {

using std::size_t;

constexpr size_t Idx(int v) {
  return static_cast<size_t>(v);
}

constexpr bool IsBoard(int board) {
  return board >= 1 && board <= kBoardsPerMatch;
}

constexpr const char kDealerLetters[] = "NESW";

// Empties every text of a table of texts.
template <typename Table>
void ClearTexts(Table& table) {
  for (auto& row : table) {
    for (std::string& text : row) text.clear();
  }
}

HandFileDialog OpenDialog() {
  return HandFileDialog{kEditorOpenTitle, kEditorFilter, 1, "Hnd", true, false};
}

HandFileDialog SaveDialog() {
  return HandFileDialog{kEditorSaveTitle, kEditorFilter, 1, "Hnd", true, true};
}

}  // namespace

std::string NormaliseHandText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const int rank = RankOfTextChar(c);
    if (rank != 0) out += RankName(rank) + " ";
  }
  return out;
}

std::string EditorBoardLabel(int board) {
  // A number that is not negative is written with a leading blank.
  return std::string("Board:") + (board >= 0 ? " " : "") + std::to_string(board);
}

std::string EditorDealerLabel(int board) {
  if (!IsBoard(board)) return "Dealer: ";
  return std::string("Dealer: ") + kDealerLetters[DealerOfBoard(board)] + " ";
}

std::string EditorVulLabel(int board) {
  if (!IsBoard(board)) return "Vul: ";
  return "Vul: " + VulText(StandardBoardVul()[Idx(board)]);
}

std::string EditorCaption(const std::string& path) {
  return "組み込みハンドの作成（" + (path.empty() ? std::string(kEditorUntitled) : path) + "）";
}

Notice EditorWriteErrorNotice(const std::string& path) {
  return Notice{kEditorTitleError, "'" + path + "'に書き込みができません。再試行しますか？", NoticeIcon::None,
                NoticeButtons::AbortRetryIgnore};
}

Notice EditorExitNotice(const std::string& path) {
  const std::string name = path.empty() ? std::string(kEditorUntitled) : path;
  return Notice{kEditorTitleSaveQuestion, "'" + name + "'は更新されています。保存しますか？",
                NoticeIcon::None, NoticeButtons::YesNo};
}

HandEditor::HandEditor(EditorScreen& screen) : screen_(screen) {
  OpenWindow();
}

void HandEditor::OpenWindow() {
  editBoard_ = 1;
  editFile_.clear();
  ClearTexts(editHands_);
  ClearTexts(pendingTexts_);
  for (std::string& box : boxes_) box.clear();
  detailErrors_ = false;
  editDirty_ = false;
}

void HandEditor::SetBox(int box, const std::string& text) {
  if (box < 0 || box >= kEditorBoxes) return;
  std::string& current = boxes_[Idx(box)];
  if (current == text) return;
  current = text;
  editDirty_ = true;
}

HandTextTable HandEditor::BoxesAsHandText() const {
  HandTextTable texts;
  for (int box = 0; box < kEditorBoxes; ++box) texts[Idx(BoxSuit(box))][Idx(BoxSeat(box))] = boxes_[Idx(box)];
  return texts;
}

void HandEditor::ShowBoard() {
  const size_t board = Idx(editBoard_);
  bool stored = false;
  for (int slot = 1; slot <= 4; ++slot) stored = stored || !editHands_[Idx(slot)][board].empty();
  for (int box = 0; box < kEditorBoxes; ++box) {
    if (stored) {
      SetBox(box, editHands_[Idx(box + 1)][board]);
    } else {
      SetBox(box, pendingTexts_[Idx(box)][board]);
      pendingTexts_[Idx(box)][board].clear();
    }
  }
}

bool HandEditor::NextBoard() {
  // 1: the boxes as a deal, checked with the detail setting
  const std::vector<std::string> findings = CheckDeal(TextToHand(BoxesAsHandText()), detailErrors_);
  if (!findings.empty()) {
    // 2: each finding in its own message when details are wanted, then the verdict
    if (detailErrors_) {
      for (const std::string& finding : findings) screen_.ShowMessage(HandCheckNotice(finding));
    }
    screen_.ShowMessage(Notice{kEditorTitleCheck, kEditorBadDeal, NoticeIcon::Exclamation});
    return false;
  }
  // 3: store the normalised texts and move on; board 16 stays where it is
  for (int box = 0; box < kEditorBoxes; ++box) {
    editHands_[Idx(box + 1)][Idx(editBoard_)] = NormaliseHandText(boxes_[Idx(box)]);
  }
  if (editBoard_ < kBoardsPerMatch) ++editBoard_;
  ShowBoard();
  return true;
}

void HandEditor::PreviousBoard() {
  for (int box = 0; box < kEditorBoxes; ++box) pendingTexts_[Idx(box)][Idx(editBoard_)] = boxes_[Idx(box)];
  if (editBoard_ > 1) --editBoard_;
  ShowBoard();
}

bool HandEditor::OpenFile() {
  const std::optional<std::string> path = screen_.ChooseOpenFile(OpenDialog());
  if (!path) return false;
  // The set is read into a copy, so a file that cannot be read leaves the texts typed so
  // far, the current file and the changed mark as they were.
  BuiltInHandTable read = editHands_;
  if (const std::optional<Notice> error = ReadHandFile(*path, read)) {
    screen_.ShowMessage(*error);
    return false;
  }
  editFile_ = *path;
  editHands_ = read;
  ShowBoard();
  editDirty_ = false;
  return true;
}

bool HandEditor::WriteFile() {
  SafeFileWrite write(editFile_, HandFileText(editHands_, LocalDateTime()));
  while (!write.Done()) {
    if (write.RunStep()) continue;
    if (screen_.ShowMessage(EditorWriteErrorNotice(editFile_)) != MessageAnswer::Retry) {
      write.Abandon();
      return false;
    }
  }
  editDirty_ = false;
  return true;
}

bool HandEditor::Save() {
  if (editFile_.empty()) return SaveAs();
  return WriteFile();
}

bool HandEditor::SaveAs() {
  const std::optional<std::string> path = screen_.ChooseSaveFile(SaveDialog());
  if (!path) return false;
  editFile_ = *path;
  return WriteFile();
}

bool HandEditor::Exit() {
  if (!editDirty_) return true;
  if (screen_.ShowMessage(EditorExitNotice(editFile_)) != MessageAnswer::Yes) return true;
  // A save the user asked for that did not happen keeps the window, and the texts, open.
  return Save();
}

}  // namespace kelvara
