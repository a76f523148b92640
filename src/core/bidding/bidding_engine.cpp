#include "bidding/bidding_engine.h"

#include "bidding/bid_context.h"
#include "bidding/named_bids.h"
#include "model/auction.h"

namespace kelvara {
namespace {

// Replacement of a chosen Pass against a high contract: the right-hand opponent's last
// call is 3NT or 4H and higher, or the left-hand opponent's is 3NT or 4S and higher.
constexpr i16 kSixLevel = 60;
constexpr i16 kAboveFourDiamonds = 41;  // R > 41: 4H or higher
constexpr i16 kAboveFourHearts = 42;    // L > 42: 4S or higher
using bids::kThreeNotrump;

bool isHighOpposingContract(i16 r, i16 l) {
  return r >= kSixLevel || l >= kSixLevel || r > kAboveFourDiamonds || l > kAboveFourHearts ||
         r == kThreeNotrump || l == kThreeNotrump;
}

// Codes of the calls: a bid is any code above 9 here, as the auction stores them.
bool isBidCode(int call) {
  return call > 9;
}

// The seat reopens for its pair: the balancing seats, index 0 and the row.
void OpenBalancing(BiddingRecords& r, int seat, i16 call, i16 row) {
  const i16 s = static_cast<i16>(seat);
  if (IsNorthSouth(seat)) {
    r.BalancerSeatNS = s;
    r.BalancerPartnerSeatNS = PartnerOf(seat);
    r.BalancerNS.StoreAt(0, call);
    r.BalanceRoundNS = row;
  } else {
    r.BalancerSeatEW = s;
    r.BalancerPartnerSeatEW = PartnerOf(seat);
    r.BalancerEW.StoreAt(0, call);
    r.BalanceRoundEW = row;
  }
}

}  // namespace

ProcedureTable DefaultProcedures() {
  ProcedureTable t{};
  t.OpeningCall = &OpeningCall;
  t.BalancerPartnerFirstCall = &BalancerPartnerFirstCall;
  t.OpenerSecondCall = &OpenerSecondCall;
  t.OpenerLaterCall = &OpenerLaterCall;
  t.ResponderFirstCall = &ResponderFirstCall;
  t.ResponderSecondCall = &ResponderSecondCall;
  t.ResponderLaterCall = &ResponderLaterCall;
  t.OpponentEntryCall = &OpponentEntryCall;
  t.OvercallerSecondCall = &OvercallerSecondCall;
  t.AdvancerFirstCall = &AdvancerFirstCall;
  t.AdvancerSecondCall = &AdvancerSecondCall;
  t.DoublerSecondCall = &DoublerSecondCall;
  t.DoublerAdvancerFirstCall = &DoublerAdvancerFirstCall;
  t.DoublerAdvancerSecondCall = &DoublerAdvancerSecondCall;
  t.PassOutSeatCall = &PassOutSeatCall;
  t.PenaltyDoubleCall = &PenaltyDoubleCall;
  return t;
}

int NextCallNumber(const BiddingRecords& r, int seat) {
  const std::pair<i16, const RoleCalls*> roles[] = {
      {r.OpenerSeat, &r.Opener},         {r.ResponderSeat, &r.Responder},
      {r.OvercallerSeat, &r.Overcaller}, {r.AdvancerSeat, &r.Advancer},
      {r.DoublerSeat, &r.Doubler},       {r.DoublerAdvancerSeat, &r.DoublerAdvancer},
  };
  for (const auto& [roleSeat, record] : roles) {
    if (roleSeat == seat) return 1 + record->FirstFree();
  }
  return 1;
}

bool IsIllegalCall(const AuctionState& auction, int dealer, i16 call) {
  const i16 r = CallAgo(auction, dealer, 1);
  const i16 p = CallAgo(auction, dealer, 2);
  const i16 l = CallAgo(auction, dealer, 3);
  if (call == Pass) return false;
  if (call == Double) {
    const bool overOpponentsBid = isBidCode(r) || (r == Pass && p == Pass && isBidCode(l));
    return !overOpponentsBid;
  }
  if (call == Redouble) {
    const bool overOpponentsDouble = r == Double || (r == Pass && p == Pass && l == Double);
    return !overOpponentsDouble;
  }
  if (!isBidCode(call)) return true;  // 0, 1, 2, 6..9 and negative codes are no call at all
  // A bid must be higher than the most recent earlier bid.
  for (int k = 1; k < auction.CallCount; ++k) {
    const i16 earlier = CallAgo(auction, dealer, k);
    if (isBidCode(earlier)) return earlier >= call;
  }
  return false;
}

void FileCall(BiddingRecords& r, const AuctionState& auction, int dealer, i16 call, int seat) {
  // 1: the last bid of the auction
  if (isBidCode(call)) {
    r.LastBid = call;
    r.LastBidStrain = CallStrain(call);
    r.LastBidLevel = CallLevel(call);
  }

  // 2: filing by role
  if (!r.HasOpening()) {
    // 2a: the first bid is the opening; passes before it are not filed
    if (isBidCode(call)) {
      r.Opener.StoreAt(0, call);
      r.OpenerSeat = static_cast<i16>(seat);
      r.ResponderSeat = PartnerOf(seat);
    }
  } else if (seat == r.OpenerSeat) {
    r.Opener.Append(call);  // 2b
  } else if (seat == r.ResponderSeat) {
    r.Responder.Append(call);  // 2b
  } else if (!r.Overcaller.Has(0) && !r.Doubler.Has(0)) {
    // 2c: an opponent's first action; a Pass files nothing
    if (call == Double) {
      r.Doubler.Calls[0] = Double;
      r.Doubler.Strains[0] = 0;
      r.Doubler.Levels[0] = 0;
      r.DoublerSeat = static_cast<i16>(seat);
      r.DoublerAdvancerSeat = PartnerOf(seat);
    } else if (isBidCode(call)) {
      r.Overcaller.StoreAt(0, call);
      r.OvercallerSeat = static_cast<i16>(seat);
      r.AdvancerSeat = PartnerOf(seat);
    }
  } else if (seat == r.OvercallerSeat && r.Overcaller.Has(0)) {
    r.Overcaller.Append(call);
  } else if (seat == r.AdvancerSeat && r.Overcaller.Has(0)) {
    r.Advancer.Append(call);
  } else if (seat == r.DoublerSeat && r.HasTakeoutDouble()) {
    r.Doubler.Append(call);
  } else if (seat == r.DoublerAdvancerSeat && r.HasTakeoutDouble()) {
    r.DoublerAdvancer.Append(call);
  }

  const int n = auction.CallCount;
  if (n < 1) return;  // no call number: nothing to file by row
  const auto row = static_cast<i16>((n - 1) / 4);

  // 3: reopening after two passes (from the fifth call on), unless the overcaller has
  // already made its second call
  const bool reopens = n > 4 && call > Pass && CallAgo(auction, dealer, 1) == Pass &&
                       CallAgo(auction, dealer, 2) == Pass && !r.Overcaller.Has(1);
  if (reopens) OpenBalancing(r, seat, call, row);

  // 4: the reopening pair's calls, stored at the offset of their row
  if (seat == r.BalancerSeatNS && r.BalancerNS.Has(0)) {
    r.BalancerNS.StoreAt(row - r.BalanceRoundNS, call);
  } else if (seat == r.BalancerPartnerSeatNS && r.BalancerNS.Has(0)) {
    r.BalancerPartnerNS.StoreAt(row - r.BalanceRoundNS, call);
  } else if (seat == r.BalancerSeatEW && r.BalancerEW.Has(0)) {
    r.BalancerEW.StoreAt(row - r.BalanceRoundEW, call);
  } else if (seat == r.BalancerPartnerSeatEW && r.BalancerEW.Has(0)) {
    r.BalancerPartnerEW.StoreAt(row - r.BalanceRoundEW, call);
  }
}

int DispatchRow(const BiddingRecords& r, int seat) {
  if (!r.HasOpening()) return 1;                                         // 1: nobody has bid yet
  if (seat == r.BalancerSeatNS && r.BalancerNS.Has(0)) return 2;         // 2: N-S reopener
  if (seat == r.BalancerPartnerSeatNS && r.BalancerNS.Has(0)) return 3;  // 3: its partner
  if (seat == r.BalancerSeatEW && r.BalancerEW.Has(0)) return 4;         // 4: E-W reopener
  if (seat == r.BalancerPartnerSeatEW && r.BalancerEW.Has(0)) return 5;  // 5: its partner
  if (seat == r.OpenerSeat) return 6;                                    // 6: opener
  if (seat == r.ResponderSeat) return 7;                                 // 7: responder
  if (!r.Overcaller.Has(0) && !r.Doubler.Has(0)) return 8;               // 8: opponents yet to act
  if (seat == r.OvercallerSeat && r.Overcaller.Has(0)) return 9;         // 9: overcaller
  if (seat == r.AdvancerSeat && r.Overcaller.Has(0)) return 10;          // 10: its partner
  if (seat == r.DoublerSeat && r.HasTakeoutDouble()) return 11;          // 11: takeout doubler
  if (seat == r.DoublerAdvancerSeat && r.HasTakeoutDouble()) return 12;  // 12: its partner
  return 13;                                                             // 13: anyone else
}

BiddingEngine::BiddingEngine() : BiddingEngine(DefaultProcedures()) {}

BiddingEngine::BiddingEngine(const ProcedureTable& procedures) : procedures_(procedures) {
  settings_ = DeriveBidSettings(BidSettingsBlock{});
}

void BiddingEngine::ApplyBidSettings(const BidSettingsBlock& block) {
  settings_ = DeriveBidSettings(block);
}

void BiddingEngine::StartAuction() {
  records_.ResetForAuction();
}

BiddingEngine::Choice BiddingEngine::ChooseProcedure(int row) const {
  const ProcedureTable& p = procedures_;
  const BiddingRecords& r = records_;
  switch (row) {
    case 1: return {p.OpeningCall, "OpeningCall"};
    case 3:
      // The partner's first turn after the reopening: its balancing record holds no
      // call yet. (Its calls are filed at the offset of their row, so a first call
      // made in the row after the reopening lands in slot 1, not slot 0.)
      if (r.BalancerPartnerNS.Empty()) return {p.BalancerPartnerFirstCall, "BalancerPartnerFirstCall"};
      return {};
    case 5:
      if (r.BalancerPartnerEW.Empty()) return {p.BalancerPartnerFirstCall, "BalancerPartnerFirstCall"};
      return {};
    case 6:
      if (!r.Opener.Has(1)) return {p.OpenerSecondCall, "OpenerSecondCall"};
      return {p.OpenerLaterCall, "OpenerLaterCall"};
    case 7:
      if (!r.Responder.Has(0)) return {p.ResponderFirstCall, "ResponderFirstCall"};
      if (!r.Responder.Has(1)) return {p.ResponderSecondCall, "ResponderSecondCall"};
      return {p.ResponderLaterCall, "ResponderLaterCall"};
    case 9:
      if (!r.Overcaller.Has(1)) return {p.OvercallerSecondCall, "OvercallerSecondCall"};
      return {};
    case 10:
      if (!r.Advancer.Has(0)) return {p.AdvancerFirstCall, "AdvancerFirstCall"};
      if (!r.Advancer.Has(1)) return {p.AdvancerSecondCall, "AdvancerSecondCall"};
      return {};
    case 11:
      if (!r.Doubler.Has(1)) return {p.DoublerSecondCall, "DoublerSecondCall"};
      return {};
    case 12:
      if (!r.DoublerAdvancer.Has(0)) return {p.DoublerAdvancerFirstCall, "DoublerAdvancerFirstCall"};
      if (!r.DoublerAdvancer.Has(1)) return {p.DoublerAdvancerSecondCall, "DoublerAdvancerSecondCall"};
      return {};
    default: return {};  // 2, 4, 13, and row 8 (handled by the caller): Pass
  }
}

i16 BiddingEngine::ChooseCall(const GameState& state, int seat) {
  trace_ = CallTrace{};
  trace_.Seat = static_cast<i16>(seat);
  trace_.CallNumber = state.auction.CallCount;
  BidContext ctx(state, records_, settings_, trace_, hintMode_);

  const int row = DispatchRow(records_, seat);
  trace_.DispatchRow = row;
  Choice choice = ChooseProcedure(row);
  if (row == 8) {
    // 8: an opponent who has not acted yet passes from call number 8 on
    const bool late = state.auction.CallCount / 4 > 1;
    choice = late ? Choice{} : Choice{procedures_.OpponentEntryCall, "OpponentEntryCall"};
  }

  i16 call = Pass;
  if (choice.procedure != nullptr) {
    trace_.Procedure = choice.name;
    auto scope = ctx.Enter(choice.name);
    call = choice.procedure(ctx, seat);
  }
  trace_.Chosen = call;

  // A chosen Pass is handed on in the pass-out seat, or against a high contract.
  if (call == Pass) {
    const i16 r = ctx.CallAgo(1);
    const i16 p = ctx.CallAgo(2);
    const i16 l = ctx.CallAgo(3);
    const bool passOutSeat = r == Pass && p == Pass;
    const bool partnersBidStands = isBidCode(p) && !isBidCode(r);
    BidProcedure replacement = nullptr;
    if (passOutSeat) {
      replacement = procedures_.PassOutSeatCall;
      trace_.Replacement = "PassOutSeatCall";
    } else if (!partnersBidStands && isHighOpposingContract(r, l)) {
      replacement = procedures_.PenaltyDoubleCall;
      trace_.Replacement = "PenaltyDoubleCall";
    }
    if (replacement != nullptr) {
      trace_.ReplacementStep = static_cast<int>(trace_.Steps.size());
      auto scope = ctx.Enter(trace_.Replacement);
      call = replacement(ctx, seat);
      trace_.Replaced = call;
    }
  }

  // Finally an illegal call (or a code that is no call at all) becomes Pass.
  if (!IsValidCallCode(call) || call == NoCall ||
      kelvara::IsIllegalCall(state.auction, state.board.Dealer, call)) {
    call = Pass;
    trace_.MadeLegal = true;
  }
  trace_.Result = call;
  return call;
}

void BiddingEngine::RecordCall(const GameState& state, i16 call, int seat) {
  FileCall(records_, state.auction, state.board.Dealer, call, seat);
}

bool BiddingEngine::IsIllegalCall(const GameState& state, i16 call, int seat) const {
  (void)seat;  // the call's seat follows from CallCount and the dealer
  return kelvara::IsIllegalCall(state.auction, state.board.Dealer, call);
}

}  // namespace kelvara
