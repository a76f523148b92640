#pragma once
// The bidding engine's view of the auction by roles: who opened, responded,
// overcalled, advanced, doubled or reopened, and every later call of each of them.
// Plain data with inline helpers, so other modules can read a copy of the records
// (the play engine reads the opener's and the overcaller's calls) without linking
// the bidding library.

#include <array>

#include "model/encodings.h"

namespace kelvara {

constexpr int kRoleSlots = 9;  // a seat makes at most eight calls in 32

/// One role's calls in order: Calls, Strains and Levels, -1 = no call stored.
struct RoleCalls {
  std::array<i16, kRoleSlots> Calls;
  std::array<i16, kRoleSlots> Strains;
  std::array<i16, kRoleSlots> Levels;

  RoleCalls() { Clear(); }

  /// Sets every slot to -1.
  void Clear() {
    Calls.fill(-1);
    Strains.fill(-1);
    Levels.fill(-1);
  }
  /// True when slot i holds a call (false for slots outside 0..8).
  bool Has(int i) const { return i >= 0 && i < kRoleSlots && Calls[static_cast<std::size_t>(i)] != -1; }
  /// The call in slot i, or -1 when the slot is empty or outside the record.
  i16 Call(int i) const { return Has(i) ? Calls[static_cast<std::size_t>(i)] : i16{-1}; }
  /// True when no slot holds a call.
  bool Empty() const {
    for (i16 c : Calls) {
      if (c != -1) return false;
    }
    return true;
  }
  /// Index of the first empty slot, or kRoleSlots when all nine are filled.
  int FirstFree() const {
    for (int i = 0; i < kRoleSlots; ++i) {
      if (!Has(i)) return i;
    }
    return kRoleSlots;
  }
  /// Stores a call with its strain (code mod 10) and level (code div 10) at slot i;
  /// a slot outside 0..8 stores nothing.
  void StoreAt(int i, i16 call) {
    if (i < 0 || i >= kRoleSlots) return;
    const auto s = static_cast<std::size_t>(i);
    Calls[s] = call;
    Strains[s] = CallStrain(call);
    Levels[s] = CallLevel(call);
  }
  /// Stores a call in the first empty slot (nothing when the record is full).
  void Append(i16 call) { StoreAt(FirstFree(), call); }
};

/// What a seat's partner has shown, as the seat's own procedures noted it:
/// PartnerShown[bound][item][seat]; bound 0 lower limit, 1 upper limit (2 unused),
/// item 0..3 the length of that suit, item 4 high-card points.
using PartnerShownTable = std::array<std::array<std::array<i16, kSeatCount>, 5>, 3>;
constexpr int kShownMin = 0;
constexpr int kShownMax = 1;
constexpr int kShownHcp = 4;

/// The slam exploration state: SlamAsk[item][seat] (item 0 the strain of the seat's
/// control-bidding exploration, 4 = none; item 1 the seat's call number when it was
/// started or last updated) and the seat that last started one (-1 = none).
struct SlamState {
  std::array<std::array<i16, kSeatCount>, 2> SlamAsk{};
  i16 SlamAskSeat = -1;

  /// Clears the exploration of every seat, as at the start of an auction.
  void Reset() {
    SlamAsk[0].fill(NoTrump);
    SlamAsk[1].fill(0);
    SlamAskSeat = -1;
  }
};

/// All records the engine keeps about the current auction.
struct BiddingRecords {
  RoleCalls Opener, Responder, Overcaller, Advancer, Doubler, DoublerAdvancer;
  RoleCalls BalancerNS, BalancerPartnerNS, BalancerEW, BalancerPartnerEW;

  i16 OpenerSeat = -1;
  i16 ResponderSeat = -1;
  i16 OvercallerSeat = -1;
  i16 AdvancerSeat = -1;
  i16 DoublerSeat = -1;
  i16 DoublerAdvancerSeat = -1;
  i16 BalancerSeatNS = -1;
  i16 BalancerPartnerSeatNS = -1;
  i16 BalancerSeatEW = -1;
  i16 BalancerPartnerSeatEW = -1;
  i16 BalanceRoundNS = -1;  // auction row of the pair's reopening call
  i16 BalanceRoundEW = -1;

  // The last bid of any seat. Not cleared between auctions; procedures read it only
  // after a bid has been made.
  i16 LastBid = 0;
  i16 LastBidStrain = 0;
  i16 LastBidLevel = 0;

  PartnerShownTable PartnerShown{};
  SlamState Slam;

  BiddingRecords() { Slam.Reset(); }

  /// Clears the role and balancing records, their seats, PartnerShown and the slam
  /// state, as at the start of every auction (LastBid is kept).
  void ResetForAuction() {
    for (RoleCalls* r : {&Opener, &Responder, &Overcaller, &Advancer, &Doubler, &DoublerAdvancer, &BalancerNS,
                         &BalancerPartnerNS, &BalancerEW, &BalancerPartnerEW}) {
      r->Clear();
    }
    for (i16* s : {&OpenerSeat, &ResponderSeat, &OvercallerSeat, &AdvancerSeat, &DoublerSeat,
                   &DoublerAdvancerSeat, &BalancerSeatNS, &BalancerPartnerSeatNS, &BalancerSeatEW,
                   &BalancerPartnerSeatEW, &BalanceRoundNS, &BalanceRoundEW}) {
      *s = -1;
    }
    PartnerShown = PartnerShownTable{};
    Slam.Reset();
  }

  /// True once somebody has opened the bidding.
  bool HasOpening() const { return Opener.Has(0); }
  /// True once an opponent of the opener has overcalled.
  bool HasOvercall() const { return Overcaller.Has(0); }
  /// True once an opponent of the opener has made a takeout double as its first action.
  bool HasTakeoutDouble() const { return Doubler.Calls[0] == Double; }
};

}  // namespace kelvara
