#pragma once
// The table controller: owns the game state, the engines, the settings, the saved match
// and the score rows, and runs the flow of a match at the table. Every user action at
// the table has an entry point here; the controller answers through the Screen and keeps
// the DisplayState up to date.
//
// The computer's chain of actions (calls, cards, tricks, whole Close Rooms, the next
// board) runs as a loop of steps that advances the state until the table waits for the
// user in one of the states of TableState, so no chain grows the stack however long it
// runs. Entry points called while the chain runs (from a Repaint that lets the window
// process its events) are ignored, except ShutDown.

#include <functional>
#include <memory>
#include <string>

#include "files/match_file.h"
#include "files/settings_file.h"
#include "model/hand_file.h"
#include "model/notice.h"
#include "model/random_source.h"
#include "model/state.h"
#include "play/card.h"
#include "scoring/scoring.h"
#include "table/display_state.h"
#include "table/screen.h"
#include "table/table_engines.h"

namespace kelvara {

/// The table window's flags besides TableState and TableTurned (in DisplayState).
struct TableFlags {
  i16 BuiltInMode = 0;    // 1 when the match deals from BuiltInHands
  i16 RebidPending = 0;   // the next board start keeps the board number and the deal
  i16 RedealPending = 0;  // the next board start keeps the board number and deals again
  i16 ReplayPending = 0;  // the next start of the play restores the full hands
  i16 OnlySuit = 0;       // the card waiting to be played for the seat to play next:
  i16 OnlyRank = 0;       // its only legal card, or the card the user clicked; rank 0 = none
};

class TableController {
 public:
  /// A controller that writes the game's files into `appDir` and deals with `random`.
  /// With no `engines` it uses the game's own bidding and play engines.
  TableController(Screen& screen, RandomSource& random, std::string appDir, TableEngines* engines = nullptr);
  ~TableController();
  TableController(const TableController&) = delete;
  TableController& operator=(const TableController&) = delete;

  // Start-up and the Game menu.
  /// Reads the settings file, sets up a fresh match and gives the seats their bidding
  /// settings; the table then waits for a Game command.
  void StartUp();
  /// "開始(&S)": resumes the saved match after its last completed board, or starts board 1.
  void ResumeMatch();
  /// "組み込みハンドで開始(&K)...": a match dealt from a hand file the user chooses.
  void StartBuiltInMatch();
  /// "新規開始(&N)": a new match with random deals.
  void StartNewMatch();
  /// Runs when the window closes: saves a match in progress and writes the settings file.
  void ShutDown();

  // The bid box.
  /// Command3DN(i), i = 0..6: the levels 1..7.
  void ClickLevel(int i);
  /// Command3DS(i), i = 0..3 top to bottom: spades, hearts, diamonds, clubs.
  void ClickSuit(int i);
  /// Command3DNT.
  void ClickNoTrump();
  /// Command3DD.
  void ClickDouble();
  /// Command3DR.
  void ClickRedouble();
  /// Command3DPA.
  void ClickPass();
  /// Command3DOK: submits South's call, or starts the play while the table waits for it.
  void ClickOk();

  // The table.
  /// A click on a card image of `seat`: for North and South `slot` is the slot 0..12 of the
  /// row; for East and West any card (the slot is not used).
  void ClickCard(int seat, int slot);
  /// A click on the table background or on the trick area.
  void ClickTable();

  // The "プレイ(&P)" menu.
  /// "クレイム(&C)...": the remaining tricks go to N-S after the user agrees.
  void Claim();
  /// "コンシード(&K)...": the remaining tricks go to E-W after the user agrees.
  void Concede();

  // The "練習(&L)" menu: the Open Room only, while the table waits for the user.
  /// "アンドゥ(&U)": takes back the trick on the table (complete or not) and the trick
  /// before it; in the first three tricks the play starts again from the opening lead.
  void Undo();
  /// "ヒント(&H)...": shows the call or the card the computer would choose for the user,
  /// without making it.
  void Hint();
  /// "リビット(&B)...": the board is bid again on the same deal after the user agrees.
  void Rebid();
  /// "リプレイ(&P)...": the play starts again from the first trick after the user agrees.
  void Replay();
  /// "リディール(&D)...": the board gets a new random deal after the user agrees.
  void Redeal();

  /// Writes the settings file after a dialog changed the settings, and gives the seats
  /// their bidding settings again.
  void SettingsChanged();

  // Simulation.
  /// When on, the engine's call and card (asked once per call and card, as for the
  /// computer's seats) stand in for the user's, and the table never waits for a click:
  /// whole matches run through headless.
  void SetEnginePlaysSouth(bool on) { enginePlaysSouth_ = on; }
  /// Called after every Close Room board has been scored, saved and counted (before the
  /// end of the match after board 16), with the board number.
  void SetBoardListener(std::function<void(int boardNo)> listener) { boardListener_ = std::move(listener); }
  /// Called at the end of every match, after its result message, with the IMP totals.
  void SetMatchListener(std::function<void(int teamA, int teamB)> listener) {
    matchListener_ = std::move(listener);
  }
  /// Ends the running chain of computer actions after its current step; the table then
  /// waits for a Game command. Does nothing while no chain runs.
  void RequestStop() {
    if (running_) stopRequested_ = true;
  }
  /// The clock for the times written into the game's files (the local time by default).
  void SetClock(std::function<DateTime()> clock) { clock_ = std::move(clock); }

  // What the windows read.
  /// The display state of the table window.
  const DisplayState& Display() const { return display_; }
  /// The game state of the current board.
  const GameState& State() const { return state_; }
  /// The table's flags.
  const TableFlags& Flags() const { return flags_; }
  /// The score rows of the match.
  const ScoreRows& Scores() const { return scores_; }
  /// The saved match record as kept in memory.
  const MatchRecord& Match() const { return match_; }
  /// The settings record.
  const Settings& GameSettings() const { return settings_; }
  /// The settings record, for the option and bidding dialogs (call SettingsChanged after).
  Settings& MutableSettings() { return settings_; }
  /// The directory of the game's files.
  const std::string& AppDir() const { return appDir_; }

 private:
  // The steps of the computer's chain, run one after another by Run.
  enum class Step { None, NextBoard, AuctionStep, StartPlay, StartTrick, PlayCard, EndOfBoard };

  // Flow machinery (table_controller.cpp).
  void Run();
  bool Busy() const { return running_ || shutDown_; }
  void Repaint();
  MessageAnswer Show(const Notice& notice);
  void SetPrompt(const std::string& text);
  void SetBusyCursor(bool busy);
  DateTime Now() const;

  // Match flow (table_controller.cpp).
  void ResetMatch();
  void NextBoard();
  void PrepareTable();
  void EndOfMatch();
  bool DeleteSavedMatch(bool reportErrors);
  void ReportError(const std::string& text);
  void LoadSettings();
  void SaveSettings();
  void SaveMatch();
  void WriteMatchLog();

  // Auction flow (auction_flow.cpp).
  void StartAuction();
  void AuctionStep();
  void ShowCall(i16 call);
  void AnnounceContract();
  void EndPassedOut();
  void ClearSelection();
  bool BidBoxTakesClicks() const;
  void SelectBidPart(i16 levelSel, i16 strainSel);
  void SelectOtherCall(i16 call);
  void ShowSelection();
  void SubmitCall();
  i16 EngineCallForSouth(i16 engineCall);

  // Play flow (play_flow.cpp).
  void StartPlay();
  void SetUpPlay();
  void TurnTable(int restore);
  void StartTrick();
  void PlayCard(int seat);
  void ServeNextSeat(int seat);
  void PlayOrWait(int seat, bool userPlays);
  void SettleTrickStep();
  void RevealHands();
  void BuildHandDisplay(int seat);
  void ResetHandDisplay();
  void ClearTrickArea();
  void UserCard(int seat, int slot);
  Card SafeCard(int seat, Card card) const;

  // End of board (end_of_board.cpp).
  void EndOfBoard();
  void ShowBoardResult();
  void StoreBoardInMatch();
  void StoreHandTexts();
  void ClaimOrConcede(bool northSouth);

  // Practice commands (practice.cpp).
  bool PracticeAllowed(const MenuCommand& command) const;
  bool UserPlaysNow() const;
  void RestartBoard(bool redeal);

  Screen& screen_;
  RandomSource& random_;
  std::string appDir_;
  std::unique_ptr<TableEngines> ownEngines_;
  TableEngines* engines_;

  GameState state_;
  DisplayState display_;
  TableFlags flags_;
  ScoreRows scores_{};
  Settings settings_{};
  MatchRecord match_;
  std::string bidText_;

  Step next_ = Step::None;
  int nextSeat_ = 0;  // the seat of a pending PlayCard step
  bool running_ = false;
  bool shutDown_ = false;
  bool stopRequested_ = false;
  bool enginePlaysSouth_ = false;
  std::function<void(int)> boardListener_;
  std::function<void(int, int)> matchListener_;
  std::function<DateTime()> clock_;
};

}  // namespace kelvara
