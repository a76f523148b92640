// The play at the table: setting up the play, turning the table for a North declarer,
// leading each trick, the computer's and the user's cards, settling tricks, and drawing
// the four hands.

#include <stdexcept>

#include "play/play_engine.h"
#include "play/play_state.h"
#include "table/table_controller.h"
#include "table/table_texts.h"

namespace kelvara {

namespace {

// The display order of the suits for each trump strain: trump first, colours alternating.
constexpr std::array<std::array<i16, 4>, kStrainCount> kDisplayOrders = {{
    {Clubs, Hearts, Spades, Diamonds},  // clubs
    {Diamonds, Spades, Hearts, Clubs},  // diamonds
    {Hearts, Spades, Diamonds, Clubs},  // hearts
    {Spades, Hearts, Clubs, Diamonds},  // spades
    {Spades, Hearts, Clubs, Diamonds},  // no trump
}};
// Suit order while no trump applies; SetUpPlay later replaces it with the order of the contract's
// strain.
constexpr std::array<i16, 4> kDealOrder = {Spades, Hearts, Clubs, Diamonds};

// The state in which the table waits for the user's card from North or South.
constexpr i16 WaitStateOf(int seat) {
  // Any seat but North gives South's state, so callers may ask for these two seats only.
  return seat == North ? i16{TableWaitNorth} : i16{TableWaitSouth};
}

}  // namespace

// Does nothing while a call is awaited or when there is no contract. Otherwise it leaves the first
// trick in next_ rather than starting it itself.
void TableController::StartPlay() {
  if (display_.TableState == TableWaitCall || state_.contract.Contract == 0) return;
  display_.TableState = TableIdle;
  Repaint();
  SetUpPlay();
  Repaint();
  next_ = Step::StartTrick;
}

void TableController::SetUpPlay() {
  const bool open = state_.board.Room == OpenRoom;
  MenuView& menu = display_.Menu;
  // Claim, concede, undo and replay test these flags before they act, so this also switches them
  // off for the whole Close Room play.
  menu.MnuPraReplay.Enabled = open;
  menu.MnuPraUndo.Enabled = open;
  menu.MnuPlayClaim.Enabled = open;
  menu.MnuPlayConcede.Enabled = open;
  TurnTable(0);
  // Played cards have left Hands, so a replay copies the full deal back from DealWork. North, East
  // and West are hidden again until the opening lead.
  if (flags_.ReplayPending == 1) {
    state_.deal.Hands = state_.deal.DealWork;
    ResetHandDisplay();
    display_.Hands.Visible[North] = false;
    display_.Hands.Visible[East] = false;
    display_.Hands.Visible[West] = false;
  }
  display_.Panel3DBidHistory.Visible = false;
  for (auto* column :
       {&display_.Panel3DBidW, &display_.Panel3DBidN, &display_.Panel3DBidE, &display_.Panel3DBidS}) {
    for (auto& panel : *column) panel.Visible = false;
  }
  SetPrompt("");
  display_.BidBox.Visible = false;
  display_.Panel3DDe = {DeclarerPanelText(state_.contract.Declarer), true};
  display_.Panel3DContract = {ContractPanelText(state_.contract), true};
  display_.Panel3DNS = {TricksPanelText(true, 0), true};
  display_.Panel3DEW = {TricksPanelText(false, 0), true};
  // Only the order changes here; the rows keep their old layout until BuildHandDisplay runs again.
  display_.Hands.SuitDisplayOrder =
      kDisplayOrders[static_cast<std::size_t>(TrumpStrain(state_.contract.Contract))];
  StartPlayState(state_.play);
  display_.TrickArea.Visible = true;
  flags_.ReplayPending = 0;
  engines_->StartBoard();
}

// `restore` 0 asks for the turn and 1 for turning back. Asking for the position the table already
// has changes only South's visibility. Turning back from TableTurned 1 stores 1 - 1 = 0.
void TableController::TurnTable(int restore) {
  const i16 turned = display_.TableTurned;
  const bool nothingToDo = (turned == 1 && restore == 0) || (turned == 0 && restore == 1);
  if (!nothingToDo) {
    // Turning happens only for a North declarer while North is not kept at the top;
    // turning back whenever the table is turned.
    const bool act = restore == 1 || (state_.contract.Declarer == North && settings_.KeepNorthUp == 0);
    if (act) {
      display_.TableTurned = static_cast<i16>(1 - restore);
      display_.Hands.Visible.fill(false);
      display_.Hands.Visible[North] = true;
      display_.Hands.Visible[South] = true;
    }
  }
  display_.Hands.Visible[South] = true;
}

void TableController::StartTrick() {
  if (display_.TableState == TableWaitCall) return;
  display_.TableState = TableIdle;
  ClearTrickArea();
  PlayState& play = state_.play;
  // TrickNo counts the settled tricks, so it is also the index of the trick to play: 0 at the
  // opening lead, kTricks when none is left.
  if (play.TrickNo == kTricks) {
    next_ = Step::EndOfBoard;
    return;
  }
  const int leader = TrickLeader(play, state_.contract.Declarer);
  play.TrickCards = 0;
  // These two fields hold either the only card a seat can play or the card the user clicked; rank
  // 0 means neither. Without the reset, the forced card of the last trick's fourth seat would
  // linger.
  flags_.OnlySuit = 0;
  flags_.OnlyRank = 0;
  const bool close = state_.board.Room == CloseRoom;
  // In the last trick each hand has one card left, so there is nothing for the user to choose.
  const bool lastTrick = play.TrickNo == kTricks - 1;
  const bool userLeads = !close && !lastTrick && !enginePlaysSouth_;
  switch (leader) {
    case North: PlayOrWait(North, userLeads && IsNorthSouth(state_.contract.Declarer)); break;
    case South:
      // South may have to pick the opening lead from its row, so the row needs the trump order
      // now. The other hands get it from RevealHands when the first card is played.
      if (play.TrickNo == 0) BuildHandDisplay(South);
      PlayOrWait(South, userLeads);
      break;
    case East:
    case West: PlayOrWait(leader, false); break;
    default: throw std::logic_error("no leader for trick " + std::to_string(play.TrickNo + 1));
  }
  Repaint();
}

// PlayCard sends the user's card through here as well as the engine's, and Hint uses it too, so a
// hint names a card that PlayCard would accept.
Card TableController::SafeCard(int seat, Card card) const {
  // The engines promise a held card that follows suit; should one ever break that
  // promise, the seat plays its lowest card of the suit led (or its lowest card) rather
  // than revoke or play a card it does not hold.
  const HandTable& hands = state_.deal.Hands;
  if (Holds(hands, seat, card) && !IsRevoke(state_.play, hands, seat, card.suit)) return card;
  return FallbackCard(state_, seat, kNoCard);
}

void TableController::PlayCard(int seat) {
  Repaint();
  // The engine is asked even when the user has clicked a card; its answer is then replaced below.
  Card card = engines_->ChooseCard(state_, seat);
  // The fields replace the engine's card only in this seat's own waiting state, as after a click.
  // A forced card arrives without that state, so the engine's choice stands there.
  if ((seat == North || seat == South) && flags_.OnlyRank != 0 && display_.TableState == WaitStateOf(seat)) {
    card = Card{flags_.OnlySuit, flags_.OnlyRank};
    flags_.OnlySuit = 0;
    flags_.OnlyRank = 0;
  }
  card = SafeCard(seat, card);
  PlayState& play = state_.play;
  // In the Close Room the cards are drawn only if the user confirms each trick.
  if (state_.board.Room == OpenRoom || settings_.ConfirmEachTrick == 1) {
    display_.TrickArea.Cards[static_cast<std::size_t>(seat)] = CodeOfCard(card);
  }
  // Runs before each of the four cards of the first trick, while the card is still in the hand;
  // the rebuild of the seat's row further down takes it off the display.
  if (play.TrickNo == 0) RevealHands();
  const CardPlayed played =
      PlayCardToTrick(play, state_.deal.Hands, seat, card, TrumpStrain(state_.contract.Contract));
  if (played == CardPlayed::Refused) {
    throw std::logic_error(SeatName(seat) + " has no card to play");
  }
  BuildHandDisplay(seat);
  if (played == CardPlayed::TrickSettled) {
    SettleTrickStep();
    return;
  }
  const int next = NextSeat(seat);
  // Must come before ServeNextSeat, which lets the user choose only if OnlyRank is 0.
  const Card only = FindOnlyCard(play, state_.deal.Hands, next);
  flags_.OnlySuit = only.suit;
  flags_.OnlyRank = only.rank;
  ServeNextSeat(seat);
}

// Either queues the seat's card or puts the table in its waiting state. In the second case no step
// is queued, and play goes on with a click.
void TableController::PlayOrWait(int seat, bool userPlays) {
  if (!userPlays) {
    next_ = Step::PlayCard;
    nextSeat_ = seat;
    return;
  }
  display_.TableState = WaitStateOf(seat);
  SetPrompt(seat == North ? kPromptNorthLead : kPromptSouthLead);
}

// `seat` has just played; the seat after it is served. With West as declarer, South waits for the
// user, but North is a defender and the engine plays its card.
void TableController::ServeNextSeat(int seat) {
  // The user plays South, and North when N-S declare, unless the seat's only card is
  // played for it.
  const bool userWaits = state_.board.Room == OpenRoom && !enginePlaysSouth_ && flags_.OnlyRank == 0;
  const int next = NextSeat(seat);
  switch (next) {
    case South: PlayOrWait(South, userWaits); break;
    case North: PlayOrWait(North, userWaits && IsNorthSouth(state_.contract.Declarer)); break;
    default: PlayOrWait(next, false); break;
  }
}

void TableController::SettleTrickStep() {
  const PlayState& play = state_.play;
  // TrickNo already counts the settled trick, so after the opening trick it is 1 and the row is 0.
  const auto& trick = play.PlayRecord[static_cast<std::size_t>(play.TrickNo - 1)];
  SetPrompt(TrickResultPrompt(trick[PlayColumnLeader], trick[PlayColumnWinner]));
  display_.Panel3DNS.Caption = TricksPanelText(true, play.TricksNS);
  display_.Panel3DEW.Caption = TricksPanelText(false, play.TricksEW);
  const bool wait = state_.board.Room == OpenRoom || settings_.ConfirmEachTrick == 1;
  // The cards stay on the table until a click queues StartTrick, which clears them. Without a
  // wait, StartTrick follows at once, after the last trick too, and finds the board finished.
  if (wait && !enginePlaysSouth_) {
    display_.TableState = TableWaitTrick;
    return;
  }
  next_ = Step::StartTrick;
}

// ---------------------------------------------------------------------------------------
// The four hands.

void TableController::RevealHands() {
  for (int seat = 0; seat < kSeatCount; ++seat) BuildHandDisplay(seat);
  auto& visible = display_.Hands.Visible;
  if (state_.board.Room == CloseRoom || state_.play.TrickNo == kTricks) {
    visible.fill(true);
    return;
  }
  // Hands are only added to the visible ones here, so those TurnTable has shown stay shown.
  switch (state_.contract.Dummy) {
    case North:
    case South: visible[North] = true; break;  // with dummy South the user plays North's cards
    case East: visible[East] = true; break;
    case West: visible[West] = true; break;
    default: break;
  }
  visible[South] = true;
}

// Rebuilds a seat's display from Hands, ranks from the ace down, with 0 for an empty slot, so a
// played card leaves no gap. With spades first and hearts second, a hand of ace and king of spades
// and five of hearts fills slots 0, 1 and 2 of North's row. For East, the spades take rows 0 and 1
// of column 0 and the heart row 0 of column 1.
void TableController::BuildHandDisplay(int seat) {
  HandsView& view = display_.Hands;
  const HandTable& hands = state_.deal.Hands;
  const auto s = static_cast<std::size_t>(seat);
  if (seat == North || seat == South) {
    auto& row = seat == North ? view.NorthCards : view.SouthCards;
    row.fill(0);
    std::size_t slot = 0;
    for (i16 suit : view.SuitDisplayOrder) {
      for (int rank = kAce; rank >= 2; --rank) {
        if (hands[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)][s] != 0 &&
            slot < row.size()) {
          row[slot++] = CardCode(suit, rank);
        }
      }
    }
    return;
  }
  auto& rows = seat == East ? view.EastCards : view.WestCards;
  for (auto& slotRow : rows) slotRow.fill(0);
  for (std::size_t p = 0; p < view.SuitDisplayOrder.size(); ++p) {
    const i16 suit = view.SuitDisplayOrder[p];
    std::size_t slot = 0;
    for (int rank = kAce; rank >= 2; --rank) {
      if (hands[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)][s] != 0 &&
          slot < rows.size()) {
        rows[slot++][p] = CardCode(suit, rank);
      }
    }
  }
}

void TableController::ResetHandDisplay() {
  // Set before the loop because BuildHandDisplay reads this order.
  display_.Hands.SuitDisplayOrder = kDealOrder;
  for (int seat = 0; seat < kSeatCount; ++seat) BuildHandDisplay(seat);
  display_.Hands.Visible.fill(false);
  display_.Hands.Visible[South] = true;
}

void TableController::ClearTrickArea() {
  display_.TrickArea.Cards.fill(0);
}

// ---------------------------------------------------------------------------------------
// Clicks on the table.

void TableController::ClickCard(int seat, int slot) {
  // A click during a running chain of steps is dropped, as it would overwrite the step and the
  // card that chain is using.
  if (Busy()) return;
  // When the table waits for the play to start or for a settled trick to be cleared, a click on
  // any card just moves on; the card itself counts only for the seat awaited.
  switch (display_.TableState) {
    case TableWaitPlay: next_ = Step::StartPlay; break;
    case TableWaitTrick: next_ = Step::StartTrick; break;
    case TableWaitNorth:
      if (seat == North) UserCard(seat, slot);
      break;
    case TableWaitSouth:
      if (seat == South) UserCard(seat, slot);
      break;
    default: break;
  }
  Run();
}

void TableController::ClickTable() {
  if (Busy()) return;
  if (display_.TableState == TableWaitPlay)
    next_ = Step::StartPlay;
  else if (display_.TableState == TableWaitTrick)
    next_ = Step::StartTrick;
  Run();
}

void TableController::UserCard(int seat, int slot) {
  const auto& row = seat == North ? display_.Hands.NorthCards : display_.Hands.SouthCards;
  // A click right of the last card takes the last card of the row.
  int s = std::min(std::max(slot, 0), kHandSlots - 1);
  while (s > 0 && row[static_cast<std::size_t>(s)] == 0) --s;
  // With five cards left, a click on slot 9 has walked down to slot 4. An empty row ends at slot
  // 0, and the check below drops the click.
  const Card card = CardOfCode(row[static_cast<std::size_t>(s)]);
  if (!IsRealCard(card)) return;
  flags_.OnlySuit = card.suit;
  flags_.OnlyRank = card.rank;
  // A revoke queues no step and keeps the waiting state, so the next click overwrites the stored
  // card.
  if (IsRevoke(state_.play, state_.deal.Hands, seat, card.suit)) {
    const Card led = CardLed(state_.play);
    Show({kTitleError, RevokeText(card.suit, card.rank, led.suit), NoticeIcon::Stop, NoticeButtons::Ok});
    return;
  }
  // TableState stays as it is, because PlayCard accepts the clicked card only in the waiting
  // state.
  next_ = Step::PlayCard;
  nextSeat_ = seat;
}

}  // namespace kelvara
