#pragma once
// What the opener's rebid after a one-level suit opening reads: the opening, the
// responder's first call, the overcall if any and the last bid, with the opener's own
// hand, and the steps the rebid procedures share (what the response showed, the level
// adjustments against the last bid, and the filter of the opponents' strains).
//
// With no overcall the overcall reads as -1, below every call.

#include <string_view>

#include "bidding/bid_context.h"
#include "bidding/named_bids.h"

namespace kelvara {

/// Calls the rebid procedures name.
namespace rebid_calls {
using namespace bids;
}  // namespace rebid_calls

/// The auction and the hand as the opener's rebid procedures read them.
struct OpenerRebid {
  static constexpr i16 kNoOvercall = -1;
  static constexpr int kOneLevelUp = 10;  // the same strain one level higher

  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  i16 opening;         // the opening bid
  int openingStrain;   // its strain
  i16 response;        // the responder's first call
  int responseStrain;  // its strain (code mod 10)
  int responseLevel;   // its level (0 for Pass, Double, Redouble)
  i16 lastBid;         // the last bid of any seat
  i16 overcall;        // the overcaller's first call, kNoOvercall when none
  int overcallStrain;  // its strain, -1 when none

  int Len(int suit) const { return eval.SuitLen[static_cast<std::size_t>(suit)]; }
  int Hcp() const { return eval.Hcp; }
  /// High-card points plus shortness points.
  int OpeningPoints() const { return eval.Hcp + eval.ShortPts; }
  /// No singleton and no void.
  bool NoShortSuit() const { return eval.NoShortSuit == 1; }
  /// 4-3-3-3, 4-4-3-2 or 5-3-3-2.
  bool Balanced() const { return eval.BalancedClass != 0; }
  bool NegativeDoubles() const { return settings.ConvNegativeDouble == 1; }
  /// True when an opponent of the opener doubled the opening for takeout.
  bool TakeoutDoubled() const;
  /// True when nobody has bid since the response.
  bool NothingBidSinceResponse() const { return lastBid == response; }
  /// True when the response jumped: the overcall (or -1) is below the response one level down.
  bool ResponseSkippedLevel() const { return overcall < response - kOneLevelUp; }
  /// The opening strain at `level`.
  i16 OpeningSuitAt(int level) const { return BidCode(level, openingStrain); }

  /// Notes what the responder's call showed: at least `length` cards in `suit`.
  void ShowLength(int suit, int length) const;
  /// Notes the responder's high-card points as the range min..max.
  void ShowHcp(int min, int max) const;

  /// A bid not above the last bid made one level higher; anything else unchanged.
  i16 RaiseOnce(i16 call) const;
  /// A bid below the last bid made one level higher; anything else unchanged.
  i16 LiftBelowLastBid(i16 call) const;
  /// Notes `why` in the trace when a step changed the call from `from` to `to`.
  void NoteChange(std::string_view why, i16 from, i16 to) const;
};

/// Reads the opening, the response and the competition for the opener at `seat`.
OpenerRebid ReadOpenerRebid(BidContext& ctx, int seat);

/// The rebid procedures of one opening, one for each kind of first call of the responder.
struct RebidProcedures {
  using Procedure = i16 (*)(OpenerRebid& r);
  Procedure afterPass, afterDouble, afterRedouble, afterMinor, afterMajor, afterNotrump;
};

/// The rebid after a one-level suit opening: the procedure for the responder's first
/// call (Pass, Double, Redouble, a minor, a major, notrump), then OpponentStrainFilter.
/// The rows marked are those of the branch the caller has entered.
i16 RebidByResponse(BidContext& ctx, int seat, const RebidProcedures& procedures);

/// The rebid after a notrump response of four or more: the answer to 4NT asking aces,
/// the slam after 5NT, else Pass; marks the rows 4, 5 and 6 of the caller.
i16 NotrumpSlamResponse(OpenerRebid& r);

/// The call, or Pass when its code mod 10 is the strain of an opponent's first call
/// that was a bid: the overcaller's, the advancer's or the takeout doubler's partner's.
/// A Double goes the same way when such a bid was in notrump.
i16 OpponentStrainFilter(BidContext& ctx, i16 call);

}  // namespace kelvara
