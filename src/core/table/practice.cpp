// The practice commands of the Open Room: take back tricks, a hint for the user's call or
// card, the auction again on the same deal, the play again from the first trick, and a new
// deal for the same board. They run only while the table waits for the user, never while
// the computer acts, and never in the Close Room.

#include <exception>

#include "play/play_state.h"
#include "table/table_controller.h"
#include "table/table_texts.h"

namespace kelvara {

namespace {

// Puts the card `seat` played to `trick` back into its hand and empties its cell.
void ReturnCard(PlayState& play, HandTable& hands, int trick, int seat) {
  i16& cell = play.PlayRecord[static_cast<std::size_t>(trick)][static_cast<std::size_t>(seat)];
  const Card card = CardOfCode(cell);
  if (IsRealCard(card)) {
    hands[static_cast<std::size_t>(card.rank)][static_cast<std::size_t>(card.suit)]
         [static_cast<std::size_t>(seat)] = 1;
  }
  cell = -1;
}

// Empties the card led, the winner and the leader of a trick.
void ClearTrickColumns(PlayState& play, int trick) {
  auto& row = play.PlayRecord[static_cast<std::size_t>(trick)];
  row[PlayColumnLed] = -1;
  row[PlayColumnWinner] = -1;
  row[PlayColumnLeader] = -1;
}

// Takes back a completed trick: its four cards go back into the hands and its winner's
// side loses the trick.
void TakeBackTrick(PlayState& play, HandTable& hands, int trick) {
  for (int seat = 0; seat < kSeatCount; ++seat) ReturnCard(play, hands, trick, seat);
  const i16 winner = play.PlayRecord[static_cast<std::size_t>(trick)][PlayColumnWinner];
  if (winner >= 0 && winner < kSeatCount) {
    i16& tricks = IsNorthSouth(winner) ? play.TricksNS : play.TricksEW;
    if (tricks > 0) --tricks;
  }
  ClearTrickColumns(play, trick);
}

// Takes back the cards played so far to the current trick, from its leader clockwise.
void TakeBackCurrentTrick(PlayState& play, HandTable& hands) {
  const i16 leader = play.PlayRecord[static_cast<std::size_t>(play.TrickNo)][PlayColumnLeader];
  if (leader >= 0 && leader < kSeatCount) {
    int seat = leader;
    for (int n = 0; n < play.TrickCards; ++n, seat = NextSeat(seat))
      ReturnCard(play, hands, play.TrickNo, seat);
  }
  ClearTrickColumns(play, play.TrickNo);
}

}  // namespace

// A practice command runs while its menu command is enabled, in the Open Room, and only
// while the table waits for the user: never in the middle of the computer's chain.
bool TableController::PracticeAllowed(const MenuCommand& command) const {
  return !Busy() && command.Enabled && state_.board.Room == OpenRoom && display_.TableState != TableIdle;
}

// True while the user is in the play of a contract: a card to play from North or South, or
// a completed trick still on the table.
bool TableController::UserPlaysNow() const {
  const i16 st = display_.TableState;
  return state_.contract.Contract != 0 &&
         (st == TableWaitNorth || st == TableWaitSouth || st == TableWaitTrick);
}

void TableController::Undo() {
  if (!PracticeAllowed(display_.Menu.MnuPraUndo) || !UserPlaysNow()) return;
  PlayState& play = state_.play;
  HandTable& hands = state_.deal.Hands;
  // 1: in the first tricks the play starts again from the opening lead.
  if (play.TrickNo <= 2) {
    flags_.ReplayPending = 1;
    next_ = Step::StartPlay;
    Run();
    return;
  }
  // 2-4, 6: the trick on the table (a completed one, or the cards played to the current
  // one) and the trick before it go back, with their results.
  const bool trickShown = display_.TableState == TableWaitTrick;
  if (trickShown) {
    TakeBackTrick(play, hands, play.TrickNo - 2);
  } else if (play.TrickCards > 0) {
    TakeBackCurrentTrick(play, hands);
  }
  TakeBackTrick(play, hands, play.TrickNo - 1);
  // 5, 7: the prompt is cleared and the trick counts shown.
  SetPrompt("");
  display_.Panel3DNS.Caption = TricksPanelText(true, play.TricksNS);
  display_.Panel3DEW.Caption = TricksPanelText(false, play.TricksEW);
  // 8, 9: the play resumes at the start of the earlier trick, led by the winner before it.
  play.TrickCards = 0;
  play.TrickNo = static_cast<i16>(play.TrickNo - (trickShown ? 2 : 1));
  engines_->TakeBackTo(play.TrickNo);  // the computer forgets its plans of those tricks too
  display_.TableState = TableIdle;
  RevealHands();
  next_ = Step::StartTrick;
  Run();
}

void TableController::Hint() {
  if (!PracticeAllowed(display_.Menu.MnuPraHint)) return;
  std::string text;
  try {
    switch (display_.TableState) {
      case TableWaitCall: {
        // Some decision procedures leave what partner has shown alone while the hint asks.
        engines_->SetHintMode(1);
        const i16 call = engines_->ChooseCall(state_, South);
        engines_->SetHintMode(0);
        text = HintText(call);
        break;
      }
      case TableWaitNorth:
      case TableWaitSouth: {
        const int seat = display_.TableState == TableWaitNorth ? North : South;
        const Card card = SafeCard(seat, engines_->ChooseCard(state_, seat));
        flags_.OnlySuit = 0;
        flags_.OnlyRank = 0;
        if (IsRealCard(card)) text = SuitName(card.suit) + " " + RankName(card.rank);
        break;
      }
      default: return;
    }
  } catch (const std::exception& e) {
    // The table keeps waiting for the user as it was.
    engines_->SetHintMode(0);
    ReportError(e.what());
    return;
  }
  if (!text.empty()) Show({kTitleHint, text, NoticeIcon::None, NoticeButtons::Ok});
  Repaint();
}

void TableController::Replay() {
  if (!PracticeAllowed(display_.Menu.MnuPraReplay) || !UserPlaysNow()) return;
  if (Show({kTitleReplay, kReplayQuestion, NoticeIcon::None, NoticeButtons::YesNo}) != MessageAnswer::Yes)
    return;
  flags_.ReplayPending = 1;
  next_ = Step::StartPlay;
  Run();
}

void TableController::Rebid() {
  RestartBoard(false);
}

void TableController::Redeal() {
  RestartBoard(true);
}

// The board starts again under the same number: on the same deal for a rebid, on a new
// random deal for a redeal.
void TableController::RestartBoard(bool redeal) {
  const MenuCommand& command = redeal ? display_.Menu.MnuPraRedeal : display_.Menu.MnuPraRebid;
  if (!PracticeAllowed(command)) return;
  const Notice question = redeal
                              ? Notice{kTitleRedeal, kRedealQuestion, NoticeIcon::None, NoticeButtons::YesNo}
                              : Notice{kTitleRebid, kRebidQuestion, NoticeIcon::None, NoticeButtons::YesNo};
  if (Show(question) != MessageAnswer::Yes) return;
  if (redeal)
    flags_.RedealPending = 1;
  else
    flags_.RebidPending = 1;
  display_.TableState = TableIdle;
  TurnTable(1);
  next_ = Step::NextBoard;
  Run();
}

}  // namespace kelvara
