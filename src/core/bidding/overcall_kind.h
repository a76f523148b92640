#pragma once
// The kind of the overcall of the current auction, which both the overcaller's and the
// advancer's later calls start from.

#include <string_view>

#include "bidding/bid_context.h"

namespace kelvara {

enum class OvercallKind {
  OneNotrump,      // 1NT
  UnusualNotrump,  // No Trump at the two level or higher
  Cue,             // the opener's suit (not clubs)
  Normal,          // a simple overcall of a low opening
  Weak,            // a jump overcall of a low opening
  Pre,             // an overcall of an opening at the three level or higher
};

/// The kind of the overcaller's first call, judged against the opening and the
/// responder's first call.
OvercallKind KindOfOvercall(const BidContext& ctx);
/// The kind as the trace writes it: "1NT", "UnNT", "Cue", "Normal", "Weak", "Pre".
std::string_view OvercallKindName(OvercallKind kind);

}  // namespace kelvara
