/*
 * Turns the auction into one OpenerRebid value and picks the opener's second call from it.
 * RebidByResponse reads the records, hands the value to the procedure matching the responder's
 * first call, and passes the result through OpponentStrainFilter. The procedures use the shared
 * steps to record what partner showed and to adjust a call against the last bid. Rows and notes go
 * to the same BidContext, so the trace follows the order of execution.
 */
#include "bidding/opener_rebid.h"

#include <string>

#include "bidding/slam.h"

namespace kelvara {
namespace {

// The strain of a role's first call when it was a bid, else -1.
int FirstBidStrain(const RoleCalls& role) {
  // Codes up to 9 are not bids; their -1 cannot equal a strain, so such a role filters nothing.
  const i16 first = role.Call(0);
  return first > 9 ? CallStrain(first) : -1;
}

}  // namespace

bool OpenerRebid::TakeoutDoubled() const {
  return ctx.Records().HasTakeoutDouble();
}

void OpenerRebid::ShowLength(int suit, int length) const {
  ctx.SetShown(kShownMin, suit, seat, length);
}

void OpenerRebid::ShowHcp(int min, int max) const {
  ctx.SetShown(kShownMin, kShownHcp, seat, min);
  ctx.SetShown(kShownMax, kShownHcp, seat, max);
}

// Adds one level at most, so the result can still be too low: with a last bid of 34, 24 becomes 34
// and 21 becomes 31.
i16 OpenerRebid::RaiseOnce(i16 call) const {
  if (call <= 9 || call > lastBid) return call;
  return static_cast<i16>(call + kOneLevelUp);
}

// Unlike RaiseOnce, leaves a call equal to the last bid alone: with a last bid of 24, 24 stays and
// 23 becomes 33.
i16 OpenerRebid::LiftBelowLastBid(i16 call) const {
  if (call <= 9 || call >= lastBid) return call;
  return static_cast<i16>(call + kOneLevelUp);
}

void OpenerRebid::NoteChange(std::string_view why, i16 from, i16 to) const {
  if (from != to) ctx.Note(std::string(why) + ": " + CallText(from) + " made " + CallText(to));
}

OpenerRebid ReadOpenerRebid(BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  const i16 opening = r.Opener.Calls[0];
  const i16 response = r.Responder.Calls[0];
  const bool overcalled = r.HasOvercall();
  // Initialised by position, so this order must match the fields of OpenerRebid.
  return OpenerRebid{ctx,
                     seat,
                     ctx.Eval(seat),
                     ctx.Settings(seat),
                     opening,
                     CallStrain(opening),
                     response,
                     CallStrain(response),
                     CallLevel(response),
                     r.LastBid,
                     overcalled ? r.Overcaller.Calls[0] : OpenerRebid::kNoOvercall,
                     overcalled ? r.Overcaller.Strains[0] : -1};
}

i16 OpponentStrainFilter(BidContext& ctx, i16 call) {
  const BiddingRecords& r = ctx.Records();
  const int strain = CallStrain(call);
  for (const RoleCalls* opponent : {&r.Overcaller, &r.Advancer, &r.DoublerAdvancer}) {
    if (FirstBidStrain(*opponent) != strain) continue;
    if (call != Pass) ctx.Note("their strain: " + CallText(call) + " made Pass");
    return Pass;
  }
  return call;
}

i16 RebidByResponse(BidContext& ctx, int seat, const RebidProcedures& procedures) {
  OpenerRebid r = ReadOpenerRebid(ctx, seat);
  i16 call = Pass;
  // Pass, Double and Redouble are compared by whole code before any strain, because a code mod 10
  // can look like one: Double's equals notrump's.
  if (r.response == Pass) {
    // 1: partner passed over their call
    ctx.Row(1);
    call = procedures.afterPass(r);
  } else if (r.response == Double) {
    // 2: partner doubled the overcall
    ctx.Row(2);
    call = procedures.afterDouble(r);
  } else if (r.response == Redouble) {
    // 3: partner redoubled the takeout double
    ctx.Row(3);
    call = procedures.afterRedouble(r);
  } else if (r.responseStrain == Clubs || r.responseStrain == Diamonds) {
    // 4: a minor
    ctx.Row(4);
    call = procedures.afterMinor(r);
  } else if (r.responseStrain == Hearts || r.responseStrain == Spades) {
    // 5: a major
    ctx.Row(5);
    call = procedures.afterMajor(r);
  } else {
    // 6: notrump
    ctx.Row(6);
    call = procedures.afterNotrump(r);
  }
  return OpponentStrainFilter(ctx, call);
}

// The caller must handle levels one to three itself, since anything but 4 or 5 ends in row 6 as a
// Pass.
i16 NotrumpSlamResponse(OpenerRebid& r) {
  if (r.responseLevel == 4) {
    // 4: 4NT asks for aces
    r.ctx.Row(4);
    return AceAnswer(r.ctx, r.seat, r.response);
  }
  if (r.responseLevel == 5) {
    // 5: 5NT asks for the slam
    r.ctx.Row(5);
    return SlamPlacement(r.ctx, r.seat);
  }
  // 6: a slam response: pass
  r.ctx.Row(6);
  return Pass;
}

}  // namespace kelvara
