// Rule chains that are not built yet. Each gives no card (rank 0) and marks the trace, so
// FallbackCard plays a held card in its place. A chain moves to its own file when it is built.
#include "play/chains.h"

namespace kelvara {

Card NotYetBuilt(PlayContext& ctx) {
  ctx.trace.notYetBuilt = true;
  return kNoCard;
}

}  // namespace kelvara
