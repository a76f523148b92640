// The roots of the opener's calls after the opening: the second call chooses a branch
// by the opening's level and strain (one file per family of branches), the later calls
// by whether the opening was in notrump. Both pass the branch's call through
// CheckBidLimits; the branches themselves never see the final check.

#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kSlamLevel = 6;  // six- and seven-level openings have nothing to rebid

}  // namespace

i16 OpenerSecondCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("OpenerSecondCall");
  const i16 opening = ctx.Records().Opener.Calls[0];
  const int strain = CallStrain(opening);
  const int level = CallLevel(opening);
  const bool minor = strain == Clubs || strain == Diamonds;
  const bool major = strain == Hearts || strain == Spades;

  i16 call = Pass;
  if (level >= kSlamLevel) {
    // 10: a slam opening: nothing to add
    ctx.Row(10);
  } else if (level == 1 && minor) {
    // 1: 1C and 1D
    ctx.Row(1);
    call = RebidAfterMinorOpening(ctx, seat);
  } else if (level == 1 && major) {
    // 2: 1H and 1S
    ctx.Row(2);
    call = RebidAfterMajorOpening(ctx, seat);
  } else if (level == 1) {
    // 3: 1NT
    ctx.Row(3);
    call = RebidAfterOneNotrump(ctx, seat);
  } else if (level == 2 && minor) {
    // 4: 2C and 2D (strong, weak, artificial or Flannery)
    ctx.Row(4);
    call = RebidAfterTwoMinor(ctx, seat);
  } else if (level == 2 && major) {
    // 5: 2H and 2S
    ctx.Row(5);
    call = RebidAfterTwoMajor(ctx, seat);
  } else if (level == 2) {
    // 6: 2NT
    ctx.Row(6);
    call = RebidAfterTwoNotrump(ctx, seat);
  } else if (minor) {
    // 7: preempts in a minor, three to five level
    ctx.Row(7);
    call = RebidAfterHighMinor(ctx, seat);
  } else if (major) {
    // 8: preempts in a major, three to five level
    ctx.Row(8);
    call = RebidAfterHighMajor(ctx, seat);
  } else {
    // 9: 3NT, 4NT and 5NT
    ctx.Row(9);
    call = RebidAfterThreeNotrump(ctx, seat);
  }
  return CheckBidLimitsNoted(ctx, call);
}

i16 OpenerLaterCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("OpenerLaterCall");
  const i16 opening = ctx.Records().Opener.Calls[0];
  i16 call = Pass;
  if (CallStrain(opening) == NoTrump) {
    // 1: after a notrump opening
    ctx.Row(1);
    call = LaterAfterNotrumpOpening(ctx, seat);
  } else {
    // 2: after a suit opening
    ctx.Row(2);
    call = LaterAfterSuitOpening(ctx, seat);
  }
  return CheckBidLimitsNoted(ctx, call);
}

}  // namespace kelvara
