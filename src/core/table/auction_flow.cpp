// The auction at the table: the computer's calls, South's bid box, the auction display,
// the 32-call limit, and the contract or the pass-out at the end.

#include "model/auction.h"
#include "table/table_controller.h"
#include "table/table_texts.h"

namespace kelvara {

namespace {

constexpr int kMaxCalls = kAuctionRows * 4;  // the auction table holds 32 calls

// Column of a seat in the auction display, left to right West, North, East, South.
constexpr int DisplayColumn(int seat) {
  return (seat + 1) % 4;
}

std::array<PanelView, kAuctionDisplayRows>& AuctionColumn(DisplayState& display, int seat) {
  switch (seat) {
    case North: return display.Panel3DBidN;
    case East: return display.Panel3DBidE;
    case South: return display.Panel3DBidS;
    default: return display.Panel3DBidW;
  }
}

}  // namespace

void TableController::StartAuction() {
  AuctionState& auction = state_.auction;
  auction.CallCount = 0;
  auction.PassRun = 0;
  engines_->StartAuction();
  for (auto& row : auction.Auction) row.fill(0);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    auto& column = AuctionColumn(display_, seat);
    for (int r = 1; r < kAuctionDisplayRows; ++r) column[static_cast<std::size_t>(r)].Caption.clear();
  }
  state_.board.Dealer = DealerOfBoard(state_.board.BoardNo);
}

void TableController::AuctionStep() {
  AuctionState& auction = state_.auction;
  const int callsMade = auction.CallCount;
  ++auction.CallCount;
  const int dealer = state_.board.Dealer;
  const AuctionOutcome outcome = AuctionStatus(auction);
  // The table holds 32 calls: an auction still open after them is passed out. (An
  // auction that the 32nd call ended keeps its contract.)
  if (callsMade == kMaxCalls && outcome == AuctionOutcome::Open) {
    Show({kTitleBridge, kCallLimitText, NoticeIcon::Stop, NoticeButtons::Ok});
    EndPassedOut();
    return;
  }
  switch (outcome) {
    case AuctionOutcome::Open: {
      const int seat = SeatOfCall(dealer, auction.CallCount);
      if (seat == South && state_.board.Room == OpenRoom) {
        // The engine is asked for South's call as for any seat, so its bookkeeping for
        // South happens; the user's call then takes its place.
        const i16 engineCall = engines_->ChooseCall(state_, South);
        if (enginePlaysSouth_) {
          const i16 call = engines_->IsIllegalCall(state_, engineCall, South) ? i16{Pass} : engineCall;
          ShowCall(call);
          engines_->RecordCall(state_, call, South);
          CountPass(auction, call);
          next_ = Step::AuctionStep;
          return;
        }
        SetPrompt(kPromptCall);
        ClearSelection();
        display_.TableState = TableWaitCall;
        return;
      }
      SetPrompt("");
      const i16 call = engines_->ChooseCall(state_, seat);
      ShowCall(call);
      engines_->RecordCall(state_, call, seat);
      CountPass(auction, call);
      display_.TableState = TableIdle;
      next_ = Step::AuctionStep;
      return;
    }
    case AuctionOutcome::Contract: {
      DecideBoardContract(state_);
      if (state_.contract.Contract == 0) {  // no bid found: nothing to play
        EndPassedOut();
        return;
      }
      AnnounceContract();
      const bool waitForClick = state_.board.Room == OpenRoom || settings_.ConfirmEachTrick == 1;
      if (waitForClick && !enginePlaysSouth_) {
        display_.TableState = TableWaitPlay;
        return;
      }
      if (state_.board.Room == CloseRoom) SetBusyCursor(true);
      Repaint();
      next_ = Step::StartPlay;
      return;
    }
    case AuctionOutcome::PassedOut:
      SetPrompt(kPromptPassOut);
      EndPassedOut();
      return;
  }
}

void TableController::EndPassedOut() {
  if (state_.board.Room == OpenRoom) state_.auction.OpenAuction = state_.auction.Auction;
  state_.contract.Contract = 0;
  state_.play.TrickNo = kTricks;
  next_ = Step::EndOfBoard;
}

void TableController::ShowCall(i16 call) {
  const int n = state_.auction.CallCount;
  const int dealer = state_.board.Dealer;
  StoreCall(state_.auction, dealer, call);
  const int seat = SeatOfCall(dealer, n);
  // The first display row starts with the dealer's call in its own column; the columns
  // left of the dealer's take their calls one display row lower.
  const int shift = DisplayColumn(seat) < DisplayColumn(dealer) ? 1 : 0;
  const int displayRow = (n - 1) / 4 + 1 + shift;
  if (displayRow >= 1 && displayRow < kAuctionDisplayRows) {
    AuctionColumn(display_, seat)[static_cast<std::size_t>(displayRow)].Caption = CallText(call);
  }
}

void TableController::AnnounceContract() {
  if (state_.board.Room == OpenRoom) state_.auction.OpenAuction = state_.auction.Auction;
  SetPrompt(ContractPrompt(state_.contract));
}

// ---------------------------------------------------------------------------------------
// The bid box.

void TableController::ClearSelection() {
  display_.BidBox.BidLevelSel = -1;
  display_.BidBox.BidStrainSel = -1;
  display_.BidBox.BidOtherSel = -1;
}

void TableController::ShowSelection() {
  const BidBoxView& box = display_.BidBox;
  bidText_ = BidSelectionText(box.BidLevelSel, box.BidStrainSel, box.BidOtherSel);
  SetPrompt(SelectionPrompt(bidText_));
}

// A bid box button changes the selection only while South is to call.
bool TableController::BidBoxTakesClicks() const {
  return !Busy() && display_.TableState == TableWaitCall;
}

void TableController::SelectBidPart(i16 levelSel, i16 strainSel) {
  if (levelSel >= 0) display_.BidBox.BidLevelSel = levelSel;
  if (strainSel >= 0) display_.BidBox.BidStrainSel = strainSel;
  display_.BidBox.BidOtherSel = -1;
  ShowSelection();
  Repaint();
}

void TableController::SelectOtherCall(i16 call) {
  ClearSelection();
  display_.BidBox.BidOtherSel = call;
  ShowSelection();
  Repaint();
}

void TableController::ClickLevel(int i) {
  if (BidBoxTakesClicks() && i >= 0 && i <= 6) SelectBidPart(static_cast<i16>(10 * (i + 1)), -1);
}

void TableController::ClickSuit(int i) {
  // Top to bottom: spades, hearts, diamonds, clubs.
  if (BidBoxTakesClicks() && i >= 0 && i <= 3) SelectBidPart(-1, static_cast<i16>(3 - i));
}

void TableController::ClickNoTrump() {
  if (BidBoxTakesClicks()) SelectBidPart(-1, NoTrump);
}

void TableController::ClickDouble() {
  if (BidBoxTakesClicks()) SelectOtherCall(Double);
}

void TableController::ClickRedouble() {
  if (BidBoxTakesClicks()) SelectOtherCall(Redouble);
}

void TableController::ClickPass() {
  if (BidBoxTakesClicks()) SelectOtherCall(Pass);
}

void TableController::ClickOk() {
  if (Busy()) return;
  if (display_.TableState == TableWaitCall) {
    SubmitCall();
  } else if (display_.TableState == TableWaitPlay) {
    next_ = Step::StartPlay;
  }
  Run();
}

void TableController::SubmitCall() {
  const BidBoxView box = display_.BidBox;
  AuctionState& auction = state_.auction;
  i16 call = 0;
  const char* rejection = nullptr;
  bool notAllowed = false;
  if (box.BidLevelSel > 0 && box.BidStrainSel >= 0) {
    call = static_cast<i16>(box.BidLevelSel + box.BidStrainSel);
    notAllowed = engines_->IsIllegalCall(state_, call, South);
  } else if (box.BidOtherSel >= 0) {
    call = box.BidOtherSel;
    notAllowed = engines_->IsIllegalCall(state_, call, South);
  } else {
    rejection = kCallIncomplete;
  }
  if (rejection != nullptr || notAllowed) {
    const std::string text = notAllowed ? CallNotAllowedText(bidText_) : std::string(rejection);
    Show({kTitleError, text, NoticeIcon::Stop, NoticeButtons::Ok});
    SetPrompt(kPromptCall);
    ClearSelection();
    return;  // South calls again
  }
  CountPass(auction, call);
  ClearSelection();
  display_.TableState = TableIdle;
  ShowCall(call);
  engines_->RecordCall(state_, call, South);
  next_ = Step::AuctionStep;
}

}  // namespace kelvara
