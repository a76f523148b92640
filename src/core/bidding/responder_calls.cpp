// The roots of the responder's second and later calls: each chooses the notrump or the
// suit branch by the opening's strain and passes the branch's call through
// CheckBidLimits.

#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

bool NotrumpOpening(const BidContext& ctx) {
  return CallStrain(ctx.Records().Opener.Calls[0]) == NoTrump;
}

}  // namespace

i16 ResponderSecondCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("ResponderSecondCall");
  i16 call = Pass;
  if (NotrumpOpening(ctx)) {
    // 1: after a notrump opening
    ctx.Row(1);
    call = ResponderSecondCallAfterNotrump(ctx, seat);
  } else {
    // 2: after a suit opening
    ctx.Row(2);
    call = ResponderSecondCallAfterSuit(ctx, seat);
  }
  return CheckBidLimitsNoted(ctx, call);
}

i16 ResponderLaterCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("ResponderLaterCall");
  i16 call = Pass;
  if (NotrumpOpening(ctx)) {
    // 1: after a notrump opening
    ctx.Row(1);
    call = ResponderLaterCallAfterNotrump(ctx, seat);
  } else {
    // 2: after a suit opening
    ctx.Row(2);
    call = ResponderLaterCallAfterSuit(ctx, seat);
  }
  return CheckBidLimitsNoted(ctx, call);
}

}  // namespace kelvara
