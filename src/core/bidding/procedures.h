#pragma once
// The decision procedures the dispatcher chooses from, one per role and stage. Each
// takes the seat to call and returns a call code. All but OpeningCall and
// PenaltyDoubleCall end by passing their result through CheckBidLimits.
//
// Each family of procedures has its own file: opening_bids.cpp, opener_calls.cpp
// (the opener's roots) with opener_rebid_*.cpp and opener_later_*.cpp, responses_*.cpp,
// responder_calls.cpp (the responder's roots) with responder_*.cpp, overcalls.cpp,
// overcaller_second.cpp, advancer.cpp, takeout_doubler.cpp and balancing_penalty.cpp.

#include "bidding/bid_context.h"

namespace kelvara {

/// A decision procedure: the call for `seat`.
using BidProcedure = i16 (*)(BidContext& ctx, int seat);

/// The opening bid or Pass, while nobody has bid yet.
i16 OpeningCall(BidContext& ctx, int seat);
/// The call of the partner of a seat that reopened the bidding, at its first turn after it.
i16 BalancerPartnerFirstCall(BidContext& ctx, int seat);
/// The opener's second call.
i16 OpenerSecondCall(BidContext& ctx, int seat);
/// The opener's third and later calls.
i16 OpenerLaterCall(BidContext& ctx, int seat);
/// The responder's first call after the opening.
i16 ResponderFirstCall(BidContext& ctx, int seat);
/// The responder's first call after a notrump opening; ResponderFirstCall hands it on.
i16 RespondToNotrumpOpening(BidContext& ctx, int seat);
/// The responder's first call after a suit opening at the three to five level, already
/// passed through CheckBidLimits; ResponderFirstCall hands it on.
i16 RespondToPreempt(BidContext& ctx, int seat);
/// The responder's second call.
i16 ResponderSecondCall(BidContext& ctx, int seat);
/// The responder's third and later calls.
i16 ResponderLaterCall(BidContext& ctx, int seat);
/// An opponent's first action over the opening: an overcall, a takeout double or Pass.
i16 OpponentEntryCall(BidContext& ctx, int seat);
/// The overcaller's second call.
i16 OvercallerSecondCall(BidContext& ctx, int seat);
/// The overcaller's partner's first call.
i16 AdvancerFirstCall(BidContext& ctx, int seat);
/// The overcaller's partner's second call.
i16 AdvancerSecondCall(BidContext& ctx, int seat);
/// The takeout doubler's second call.
i16 DoublerSecondCall(BidContext& ctx, int seat);
/// The takeout doubler's partner's first call.
i16 DoublerAdvancerFirstCall(BidContext& ctx, int seat);
/// The takeout doubler's partner's second call.
i16 DoublerAdvancerSecondCall(BidContext& ctx, int seat);
/// What a chosen Pass becomes after the two previous calls were passes.
i16 PassOutSeatCall(BidContext& ctx, int seat);
/// What a chosen Pass becomes against a high contract of the opponents: Double or Pass.
i16 PenaltyDoubleCall(BidContext& ctx, int seat);

// The branches of the opener's and the responder's roots (opener_calls.cpp and
// responder_calls.cpp), one family file each.
/// The opener's second call after 1C or 1D.
i16 RebidAfterMinorOpening(BidContext& ctx, int seat);
/// The opener's second call after 1H or 1S.
i16 RebidAfterMajorOpening(BidContext& ctx, int seat);
/// The opener's second call after 1NT.
i16 RebidAfterOneNotrump(BidContext& ctx, int seat);
/// The opener's second call after 2C or 2D.
i16 RebidAfterTwoMinor(BidContext& ctx, int seat);
/// The opener's second call after 2H or 2S.
i16 RebidAfterTwoMajor(BidContext& ctx, int seat);
/// The opener's second call after 2NT.
i16 RebidAfterTwoNotrump(BidContext& ctx, int seat);
/// The opener's second call after a minor opening at the three to five level.
i16 RebidAfterHighMinor(BidContext& ctx, int seat);
/// The opener's second call after a major opening at the three to five level.
i16 RebidAfterHighMajor(BidContext& ctx, int seat);
/// The opener's second call after 3NT, 4NT or 5NT.
i16 RebidAfterThreeNotrump(BidContext& ctx, int seat);
/// The opener's third and later calls after a notrump opening.
i16 LaterAfterNotrumpOpening(BidContext& ctx, int seat);
/// The opener's third and later calls after a suit opening.
i16 LaterAfterSuitOpening(BidContext& ctx, int seat);
/// The responder's second call after a notrump opening.
i16 ResponderSecondCallAfterNotrump(BidContext& ctx, int seat);
/// The responder's second call after a suit opening.
i16 ResponderSecondCallAfterSuit(BidContext& ctx, int seat);
/// The responder's third and later calls after a notrump opening.
i16 ResponderLaterCallAfterNotrump(BidContext& ctx, int seat);
/// The responder's call after the opener's answer to its Gerber 4C over `opening` (1NT
/// or 2NT): a slam by the aces of both hands, or a sign-off.
i16 GerberContinuation(BidContext& ctx, int seat, i16 opening);
/// The responder's third and later calls after a suit opening.
i16 ResponderLaterCallAfterSuit(BidContext& ctx, int seat);

/// The procedures the dispatcher runs, by name. The engine uses DefaultProcedures();
/// a test may put its own in to watch the dispatcher alone.
struct ProcedureTable {
  BidProcedure OpeningCall;
  BidProcedure BalancerPartnerFirstCall;
  BidProcedure OpenerSecondCall;
  BidProcedure OpenerLaterCall;
  BidProcedure ResponderFirstCall;
  BidProcedure ResponderSecondCall;
  BidProcedure ResponderLaterCall;
  BidProcedure OpponentEntryCall;
  BidProcedure OvercallerSecondCall;
  BidProcedure AdvancerFirstCall;
  BidProcedure AdvancerSecondCall;
  BidProcedure DoublerSecondCall;
  BidProcedure DoublerAdvancerFirstCall;
  BidProcedure DoublerAdvancerSecondCall;
  BidProcedure PassOutSeatCall;
  BidProcedure PenaltyDoubleCall;
};

/// The table of the game's own procedures.
ProcedureTable DefaultProcedures();

}  // namespace kelvara
