// The table controller: construction, the loop that runs the computer's chain of steps,
// start-up, the Game menu, the board start and the end of a match, and shutdown.

#include "table/table_controller.h"

#include <exception>
#include <stdexcept>

#include "files/results_log.h"
#include "model/dealing.h"
#include "model/evaluation.h"
#include "table/table_texts.h"

namespace kelvara {

namespace {

// The auction columns of the display, left to right West, North, East, South.
constexpr const char* kAuctionCaptions[] = {"West", "North", "East", "South"};

}  // namespace

// Both references are kept for the controller's whole life, so the screen and the random source
// must outlive it, and so must engines passed by the caller.
TableController::TableController(Screen& screen, RandomSource& random, std::string appDir,
                                 TableEngines* engines)
    : screen_(screen), random_(random), appDir_(std::move(appDir)), engines_(engines) {
  // ownEngines_ is filled only when the caller passes no engines, so the controller destroys the
  // set it made itself and leaves the caller's set alone.
  if (engines_ == nullptr) {
    ownEngines_ = std::make_unique<StandardEngines>();
    engines_ = ownEngines_.get();
  }
  clock_ = [] { return LocalDateTime(); };
  ResetMatch();
}

TableController::~TableController() = default;

// ---------------------------------------------------------------------------------------
// The loop of the computer's chain and the link to the screen.

void TableController::Run() {
  // From here Busy() is true, so a menu command that arrives through a Repaint inside a step
  // returns without touching the state.
  running_ = true;
  display_.Acting = true;
  try {
    // shutDown_ is tested as well as next_, because a step interrupted by ShutDown may still set a
    // new next_ before it returns.
    while (next_ != Step::None && !shutDown_ && !stopRequested_) {
      const Step step = next_;
      // Cleared before the step runs: a step that names no successor thereby ends the loop, and
      // the table waits for the user.
      next_ = Step::None;
      switch (step) {
        case Step::NextBoard: NextBoard(); break;
        case Step::AuctionStep: AuctionStep(); break;
        case Step::StartPlay: StartPlay(); break;
        case Step::StartTrick: StartTrick(); break;
        case Step::PlayCard: PlayCard(nextSeat_); break;
        case Step::EndOfBoard: EndOfBoard(); break;
        case Step::None: break;
      }
    }
  } catch (const std::exception& e) {
    // A fault inside the chain ends the chain, not the program: the user can start again.
    next_ = Step::None;
    // running_ is still true while this message is open, so commands arriving meanwhile stay
    // blocked until the state has settled.
    ReportError(e.what());
  }
  // A stop drops the step already queued. The flag is then reset, or the next command's chain
  // would end before its first step.
  if (stopRequested_) next_ = Step::None;
  stopRequested_ = false;
  running_ = false;
  display_.Acting = false;
  // Comes after Acting is cleared, so the window draws the table as ready for input.
  Repaint();
}

void TableController::Repaint() {
  if (!shutDown_) screen_.Repaint(display_);
}

MessageAnswer TableController::Show(const Notice& notice) {
  // After shutdown nothing may reach the window. A yes/no question counts as No, so whatever it
  // would have started does not happen.
  if (shutDown_) return notice.buttons == NoticeButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
  screen_.Repaint(display_);  // the table is up to date behind the message
  return screen_.ShowMessage(notice);
}

void TableController::ReportError(const std::string& text) {
  Show({kTitleError, text, NoticeIcon::None, NoticeButtons::Ok});
}

void TableController::SetPrompt(const std::string& text) {
  display_.Panel3DMessage.Caption = text;
}

void TableController::SetBusyCursor(bool busy) {
  // The screen is told only about changes, so repeated calls with the same value cost nothing.
  if (display_.Busy == busy) return;
  display_.Busy = busy;
  if (!shutDown_) screen_.SetBusyCursor(busy);
}

DateTime TableController::Now() const {
  return clock_();
}

// ---------------------------------------------------------------------------------------
// Start-up, the Game menu and shutdown.

void TableController::StartUp() {
  // The settings must be loaded before ApplyBidSettings below hands their bidding block to the
  // engines.
  LoadSettings();
  ResetMatch();
  engines_->ApplyBidSettings(settings_.BidSettings);
  Repaint();
}

void TableController::ResumeMatch() {
  if (Busy() || !display_.Menu.MnuGameStart.Enabled) return;
  MatchRecord saved;
  const DataFileResult read = ReadMatch(appDir_, saved);
  if (read.notice) Show(*read.notice);
  int boardNo = read.ok() ? saved.SavedBoardNo : 0;
  // A saved board outside 1..15 starts a new match: 0 is no match, and a saved board 16
  // is a finished match whose next board would not exist.
  if (boardNo < 1 || boardNo >= kBoardsPerMatch) boardNo = 0;
  // The record is taken over only with a usable board number; otherwise the scores and flags in
  // memory stay as they are.
  if (boardNo != 0) {
    match_ = saved;
    scores_ = saved.SavedScoreRows;
    flags_.BuiltInMode = saved.SavedBuiltInMode;
    state_.BuiltInHands = saved.SavedHandTexts;
  }
  // This is the last completed board, and NextBoard adds one in the Open Room: a saved 5 starts
  // board 6, and 0 starts board 1.
  state_.board.BoardNo = static_cast<i16>(boardNo);
  display_.Menu.MnuGameStart.Enabled = false;
  state_.board.Room = OpenRoom;
  next_ = Step::NextBoard;
  Run();
}

void TableController::StartBuiltInMatch() {
  if (Busy()) return;
  const OpenFileDialog dialog{kTitleOpenFile, kHandFileFilter, 1, "Hnd", true};
  const auto path = screen_.ChooseOpenFile(dialog);
  if (!path) return;
  // The file is read into a copy, so a failed read or a No to the question below leaves the
  // current hands untouched.
  BuiltInHandTable loaded = state_.BuiltInHands;
  if (const auto failure = ReadHandFile(*path, loaded)) {
    Show(*failure);
    return;
  }
  if (Show({kTitleBridge, kBuiltInMatchQuestion, NoticeIcon::None, NoticeButtons::YesNo}) !=
      MessageAnswer::Yes) {
    return;
  }
  // The old match file goes first: if it cannot be deleted, the error is shown and the match in
  // memory is still unchanged.
  if (!DeleteSavedMatch(true)) return;
  state_.BuiltInHands = loaded;
  flags_.BuiltInMode = 1;
  ResetMatch();
  state_.board.BoardNo = 0;
  state_.board.Room = OpenRoom;
  next_ = Step::NextBoard;
  Run();
}

void TableController::StartNewMatch() {
  if (Busy()) return;
  if (Show({kTitleBridge, kNewMatchQuestion, NoticeIcon::None, NoticeButtons::YesNo}) != MessageAnswer::Yes)
    return;
  if (!DeleteSavedMatch(true)) return;
  // ResetMatch renews only the vulnerability, the score rows and the play record, so the mode,
  // board number and room are set separately.
  ResetMatch();
  flags_.BuiltInMode = 0;
  state_.board.BoardNo = 0;
  state_.board.Room = OpenRoom;
  next_ = Step::NextBoard;
  Run();
}

void TableController::ShutDown() {
  if (shutDown_) return;
  const int boardNo = state_.board.BoardNo;
  // On board 1 no board is complete yet, and 0 means no match, so neither is saved. Closing during
  // board 6 stores 5, and board 16 stores 15, the highest number ResumeMatch accepts.
  if (boardNo >= 2 && boardNo <= kBoardsPerMatch) {
    // The board in progress is played again from its start on resume.
    match_.SavedBoardNo = static_cast<i16>(boardNo - 1);
    match_.SavedBuiltInMode = flags_.BuiltInMode;
    match_.SavedScoreRows = scores_;
    StoreHandTexts();
    SaveMatch();
  }
  SaveSettings();
  // Set only after both saves, because SaveMatch, SaveSettings and Show do nothing once it is
  // true.
  shutDown_ = true;
  next_ = Step::None;
}

void TableController::SettingsChanged() {
  SaveSettings();
  engines_->ApplyBidSettings(settings_.BidSettings);
}

bool TableController::DeleteSavedMatch(bool reportErrors) {
  const DataFileResult result = DeleteMatchFile(appDir_);  // a missing file is no error
  if (result.ok()) return true;
  if (reportErrors && result.notice) Show(*result.notice);
  return false;
}

void TableController::LoadSettings() {
  Settings read{};
  const DataFileResult result = ReadSettings(appDir_, read);
  if (result.notice) Show(*result.notice);
  // A failed read gives default settings, not a partly filled record.
  settings_ = result.ok() ? read : Settings{};
}

void TableController::SaveSettings() {
  if (shutDown_) return;
  const DataFileResult result = WriteSettings(appDir_, settings_);
  if (result.notice) Show(*result.notice);
}

void TableController::SaveMatch() {
  if (shutDown_) return;
  const DataFileResult result = WriteMatch(appDir_, match_);
  if (result.notice) Show(*result.notice);
}

// ---------------------------------------------------------------------------------------
// The match and the start of every board.

void TableController::ResetMatch() {
  // The vulnerability comes first because the score rows are built from it.
  state_.board.BoardVul = StandardBoardVul();
  scores_ = NewScoreRows(state_.board.BoardVul);
  state_.play.PlayRecord = EmptyPlayTable();
}

void TableController::NextBoard() {
  BoardState& board = state_.board;
  // The Close Room replays the number of the Open Room, and a pending rebid or redeal repeats the
  // board, so none of these counts up.
  if (board.Room == OpenRoom && flags_.RebidPending == 0 && flags_.RedealPending == 0) ++board.BoardNo;
  // The number indexes the score rows and the vulnerability table in PrepareTable, so a bad one
  // must stop here. Run catches the exception, reports it and ends the chain.
  if (board.BoardNo < 1 || board.BoardNo > kBoardsPerMatch) {
    throw std::logic_error("board " + std::to_string(board.BoardNo) + " is outside the match");
  }
  Repaint();
  PrepareTable();
  DealOptions options;
  options.BuiltInMode = flags_.BuiltInMode != 0;
  // Only a rebid is passed on. RedealPending needs no option, since its one effect here is to hold
  // the board number.
  options.RebidPending = flags_.RebidPending != 0;
  options.Now = Now();
  if (const auto notice = DealBoard(state_, options, random_, appDir_)) Show(*notice);
  ResetHandDisplay();
  // Cleared once the number and the deal have used them; left set, they would keep the next Open
  // Room start on this board.
  flags_.RebidPending = 0;
  flags_.RedealPending = 0;
  EvaluateHands(state_);
  StartAuction();
  Repaint();
  next_ = Step::AuctionStep;
}

void TableController::PrepareTable() {
  const bool open = state_.board.Room == OpenRoom;
  const int boardNo = state_.board.BoardNo;
  state_.contract.Contract = 0;

  display_.Panel3DBidHistory.Visible = true;
  auto showColumn = [](std::array<PanelView, kAuctionDisplayRows>& column, const char* caption) {
    column[0].Caption = caption;
    for (auto& panel : column) panel.Visible = true;
  };
  showColumn(display_.Panel3DBidW, kAuctionCaptions[0]);
  showColumn(display_.Panel3DBidN, kAuctionCaptions[1]);
  showColumn(display_.Panel3DBidE, kAuctionCaptions[2]);
  showColumn(display_.Panel3DBidS, kAuctionCaptions[3]);

  MenuView& menu = display_.Menu;
  menu.MnuPraReplay.Enabled = false;
  menu.MnuPraUndo.Enabled = false;
  menu.MnuPlayClaim.Enabled = false;
  menu.MnuPlayConcede.Enabled = false;
  menu.MnuPraRebid.Enabled = open;
  menu.MnuPraHint.Enabled = open;
  // A built-in match takes its deals from the hand file, so a random redeal is not offered there.
  menu.MnuPraRedeal.Enabled = open && flags_.BuiltInMode == 0;

  state_.play.PlayRecord = EmptyPlayTable();
  // The Open Room copies are wiped only when that room starts; in the Close Room they still hold
  // the first result for the history window.
  if (open) {
    for (auto& row : state_.auction.OpenAuction) row.fill(0);
    state_.play.OpenRoomPlay = EmptyPlayTable();
    // The board starts afresh in the Open Room (also when it is played again after a
    // resume): its row loses any result of an earlier, unfinished play, so that a board
    // passed out now is not compared with a contract of that earlier play.
    ScoreRow& row = scores_[static_cast<std::size_t>(boardNo)];
    // Rows are indexed by the board number itself, without subtracting one.
    const ScoreRow fresh = NewScoreRows(state_.board.BoardVul)[static_cast<std::size_t>(boardNo)];
    row = fresh;
  }

  display_.Panel3DDe = {DealerPanelText(boardNo), true};
  display_.Panel3DVul = {VulPanelText(state_.board.BoardVul[static_cast<std::size_t>(boardNo)]), true};
  display_.Panel3DContract.Visible = false;
  display_.Panel3DNS.Visible = false;
  display_.Panel3DEW.Visible = false;
  display_.Panel3DBoard = {BoardPanelText(boardNo), true};

  display_.Panel3DMessage.Visible = true;
  display_.BidBox.Visible = true;

  display_.TrickArea.Visible = false;
  display_.Hands.Visible.fill(false);
  display_.Panel3D1N.Visible = true;
  display_.Panel3D1S.Visible = true;
}

void TableController::WriteMatchLog() {
  // Any answer but Retry or Abort counts as Ignore. That includes the fixed answer Show gives
  // after shutdown, so a failing write is not retried endlessly.
  const auto ask = [this](const Notice& notice) {
    switch (Show(notice)) {
      case MessageAnswer::Retry: return LogAnswer::Retry;
      case MessageAnswer::Abort: return LogAnswer::Abort;
      default: return LogAnswer::Ignore;
    }
  };
  const ResultsLogOutcome outcome =
      WriteResultsLog(appDir_, settings_, match_, scores_, state_.board.BoardVul, Now(), ask);
  if (outcome.settingsError) Show(*outcome.settingsError);
}

void TableController::EndOfMatch() {
  // Taken before ResetMatch replaces the score rows, because the listener at the end still needs
  // the totals.
  const MatchImpTotals totals = MatchTotals(scores_);
  Show({kTitleFinal, MatchResultText(totals.TeamA, totals.TeamB), NoticeIcon::None, NoticeButtons::Ok});
  // With AskBeforeLog at 0 the log is written without a question.
  const bool writeLog =
      settings_.AskBeforeLog == 0 ||
      Show({kTitleSaveLog, kSaveLogQuestion, NoticeIcon::None, NoticeButtons::YesNo}) == MessageAnswer::Yes;
  // The window may have closed during the messages above, and without a question writeLog would
  // still be true.
  if (writeLog && !shutDown_) WriteMatchLog();
  DeleteSavedMatch(false);
  // With the number at 0, a later ShutDown does not save the finished match again.
  state_.board.BoardNo = 0;
  flags_.BuiltInMode = 0;
  ResetMatch();
  if (matchListener_) matchListener_(totals.TeamA, totals.TeamB);
}

}  // namespace kelvara
