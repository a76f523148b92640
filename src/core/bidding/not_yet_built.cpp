// Decision procedures that are not built yet. Each one passes and says so in the
// trace, so an auction still runs to its end (every seat passes where a procedure is
// missing). When a family of procedures is built, its functions leave this file for
// the family's own file.

#include "bidding/procedures.h"

namespace kelvara {
namespace {

i16 NotBuilt(BidContext& ctx, const char* procedure) {
  ctx.NotYetBuilt(procedure);
  return Pass;
}

}  // namespace

i16 BalancerPartnerFirstCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "BalancerPartnerFirstCall");
}
i16 OpenerSecondCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "OpenerSecondCall");
}
i16 OpenerLaterCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "OpenerLaterCall");
}
i16 RespondToNotrumpOpening(BidContext& ctx, int) {
  return NotBuilt(ctx, "RespondToNotrumpOpening");
}
i16 RespondToPreempt(BidContext& ctx, int) {
  return NotBuilt(ctx, "RespondToPreempt");
}
i16 ResponderSecondCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "ResponderSecondCall");
}
i16 ResponderLaterCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "ResponderLaterCall");
}
i16 OvercallerSecondCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "OvercallerSecondCall");
}
i16 AdvancerFirstCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "AdvancerFirstCall");
}
i16 AdvancerSecondCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "AdvancerSecondCall");
}
i16 DoublerSecondCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "DoublerSecondCall");
}
i16 DoublerAdvancerFirstCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "DoublerAdvancerFirstCall");
}
i16 DoublerAdvancerSecondCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "DoublerAdvancerSecondCall");
}
i16 PassOutSeatCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "PassOutSeatCall");
}
i16 PenaltyDoubleCall(BidContext& ctx, int) {
  return NotBuilt(ctx, "PenaltyDoubleCall");
}

}  // namespace kelvara
