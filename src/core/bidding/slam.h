#pragma once
// Slam bidding shared by both sides: the answers to ace and king asking (plain
// Blackwood, Roman Key Card with ConvRKCB, DOPI over interference with ConvDOPI,
// Gerber), the asker's continuation after the answer, the final slam after a 5NT ask,
// and control (cue) bidding in an agreed suit with the per-seat state SlamAsk.
//
// The later-call procedures of both sides reach these routines; each takes the seat
// and returns a call, which the calling procedure passes through CheckBidLimits. An
// ask is 4NT (aces) or 5NT (kings); Gerber asks with 4C (aces) and 5C (kings).

#include "bidding/bid_context.h"

namespace kelvara {

/// The answer to partner's 4NT (aces) or 5NT (kings): the key-card answer with RKCB
/// when one applies, else 5C/5D/5H/5S (6C..6S after 5NT) for 0 or 4, 1, 2, 3; with
/// DOPI over an opponent's bid above 4S, Double, Pass or the first or second step
/// above that bid. Ends the seat's control bidding.
i16 AceAnswer(BidContext& ctx, int seat, i16 ask);

/// The Roman Key Card answer to 4NT (5C 0 or 3, 5D 1 or 4, 5H/5S two without/with
/// the trump queen) or to 5NT (6C..6S for kings outside the trump king); Pass when no
/// agreed suit can be found.
i16 KeyCardAnswer(BidContext& ctx, int seat, i16 ask);

/// The Gerber answer to 4C (aces) or 5C (kings): the ask plus one plus the count, a
/// count of four counting as none.
i16 GerberAnswer(BidContext& ctx, int seat, i16 ask);

/// The slam after partner's 5NT: 6NT in notrump, else six of the agreed strain, seven
/// with two or three of its ace, king and queen.
i16 SlamPlacement(BidContext& ctx, int seat);

/// The asker's call after partner's answer to its 4NT or 5NT (`strain` the agreed
/// strain, 4 when none): a slam, a sign-off, 5NT asking kings, or 0 when the total of
/// aces (kings) gives no call. Ends the seat's control bidding.
i16 AceAskerContinuation(BidContext& ctx, int seat, i16 answer, i16 ask, int strain);

/// The asker's call after a Roman Key Card answer; `decoded` is the answer as read
/// through DOPI (the answer itself without interference). Pass when there is no agreed
/// suit (not applicable), 0 when the key cards give no call.
i16 KeyCardAskerContinuation(BidContext& ctx, int seat, i16 answer, i16 ask, int strain, i16 decoded);

/// The call of a seat that answered partner's 4NT after partner's next call: Pass over
/// a six-level call or a return to the fit, 5NT when partner went to another strain.
i16 AfterOwnAceAnswer(BidContext& ctx, int seat, i16 call);

/// The seat's first step towards slam in the agreed suit `agreed`: a cue bid of its
/// cheapest control at the four level or higher, starting the exploration, when
/// partner bid the suit first or raised the seat's suit; else the suit at the
/// cheapest level.
i16 StartControlBidding(BidContext& ctx, int seat, int agreed);

/// The next call of the seat that started the control bidding: a further cue bid, a
/// slam, or a sign-off in the agreed suit.
i16 ContinueControlAsker(BidContext& ctx, int seat, int agreed);

/// The next call of the asker's partner in the control bidding: a cue bid, a slam, or
/// a sign-off.
i16 ContinueControlPartner(BidContext& ctx, int seat, int agreed);

/// Ends the seat's control bidding and notes its call number; returns 4, as partner's
/// own call is never a jump cue bid in a strain partner has not bid.
i16 ControlReplyCheck(BidContext& ctx, int seat, i16 call);

/// True when the seat has a control-bidding exploration in progress that it has not
/// yet answered at call number `callNumber`.
bool ControlBiddingPending(const BidContext& ctx, int seat, int callNumber);

/// The next control-bidding call of a seat with an exploration in progress: the
/// starter continues as the asker, its partner as the partner.
i16 ContinueControlBidding(BidContext& ctx, int seat);

}  // namespace kelvara
