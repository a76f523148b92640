#pragma once
// What the auction showed, as the defenders' rule chains read it: who opened and who
// overcalled, and the calls of the opener, the overcaller and the takeout doubler's partner.
// A plain copy taken when the auction ends, so the play engine never reaches into the
// bidding engine's working records.

#include <array>

#include "model/encodings.h"

namespace kelvara {

/// One role's calls in the order the seat made them; -1 where no call is stored.
struct AuctionRoleView {
  static constexpr int kSlots = 9;
  std::array<i16, kSlots> Calls;
  std::array<i16, kSlots> Strains;

  AuctionRoleView() {
    Calls.fill(-1);
    Strains.fill(-1);
  }

  /// The role's first call, or -1 when the role made none.
  i16 FirstCall() const { return Calls[0]; }
  /// The strain digit of the role's first call (-1 when none): 0..4 for a bid, and the
  /// call code itself for Pass (3), Double (4) and Redouble (5).
  i16 FirstStrain() const { return Strains[0]; }

  friend bool operator==(const AuctionRoleView&, const AuctionRoleView&) = default;
};

/// The auction by roles, for the play.
struct AuctionView {
  i16 OpenerSeat = -1;
  i16 OvercallerSeat = -1;
  AuctionRoleView Opener;
  AuctionRoleView Overcaller;
  AuctionRoleView DoublerAdvancer;

  friend bool operator==(const AuctionView&, const AuctionView&) = default;
};

/// The suit a role's first call named: its strain when the first call is a bid in a suit
/// 0..3; -1 (none) for no call, a no-trump bid, or a Pass, Double or Redouble.
inline i16 FirstSuitBid(const AuctionRoleView& role) {
  const i16 call = role.FirstCall();
  if (!IsBid(call) || CallStrain(call) == NoTrump) return -1;
  return CallStrain(call);
}

}  // namespace kelvara
