// Rule chains that are not built yet. Each gives no card (rank 0) and marks the trace, so
// FallbackCard plays a held card in its place. A chain moves to its own file when it is built.
#include "play/chains.h"

namespace kelvara {

Card NotYetBuilt(PlayContext& ctx) {
  ctx.trace.notYetBuilt = true;
  return kNoCard;
}

Card OpeningLead(PlayContext& ctx, int /*seat*/) {
  return NotYetBuilt(ctx);
}
Card DefenderLead(PlayContext& ctx, int /*seat*/) {
  return NotYetBuilt(ctx);
}
Card DefenderSecond(PlayContext& ctx, int /*seat*/) {
  return NotYetBuilt(ctx);
}
Card DefenderThird(PlayContext& ctx, int /*seat*/) {
  return NotYetBuilt(ctx);
}
Card DefenderFourth(PlayContext& ctx, int /*seat*/) {
  return NotYetBuilt(ctx);
}

}  // namespace kelvara
