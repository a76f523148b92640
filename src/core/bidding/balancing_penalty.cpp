// The last pieces of competitive bidding: the answer of the partner of a seat that
// reopened the bidding after two passes, and the two procedures the dispatcher hands a
// chosen Pass to: in the pass-out seat (the Pass stands; this system never reopens
// there) and against a high contract of the opponents, where the Pass may become a
// penalty Double.

#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr i16 kOneClub = BidCode(1, Clubs);      // bids above 1C count as naming a suit
constexpr i16 kFourHearts = BidCode(4, Hearts);  // K1: no takeout answer from 4H on
constexpr i16 kFourNotrump = BidCode(4, NoTrump);
constexpr i16 kFiveNotrump = BidCode(5, NoTrump);
constexpr int kOneLevel = 10;
constexpr int kTheirSuitLength = 6;  // K1: six of their suit: leave the double in
constexpr int kRaiseLength = 5;      // K4: five cards raise partner's reopening suit
constexpr int kRaiseHcp = 6;         //     with 6 HCP
constexpr int kNotrumpTricks = 8;    // against No Trump: tricks needed = 8 - level
constexpr int kTen = 10;             // the ten counts among the top cards of a long suit

// Penalty doubles of a suit contract by its level.
constexpr int kFourLevelTrumps = 4;  // four trumps and 11 HCP,
constexpr int kFourLevelHcp = 11;
constexpr int kFourLevelLongTrumps = 5;  // or five trumps and 9 HCP
constexpr int kFourLevelLongHcp = 9;
constexpr int kFiveLevelTrumps = 3;  // three trumps and 11 HCP
constexpr int kFiveLevelHcp = 11;
constexpr int kSixLevelTopClass = 6;    // three quick tricks (top classes count half a trick)
constexpr int kSevenLevelTopClass = 4;  // two quick tricks

// 1 when the left-hand or the right-hand opponent has bid the suit above 1C.
i16 OpponentsBidStrain(const BidContext& ctx, int seat, int suit) {
  const auto lho = static_cast<std::size_t>((seat + 1) % kSeatCount);
  const auto rho = static_cast<std::size_t>((seat + 3) % kSeatCount);
  for (const auto& row : ctx.State().auction.Auction) {
    for (const std::size_t opponent : {lho, rho}) {
      const i16 call = row[opponent];
      if (call > kOneClub && CallStrain(call) == suit) return 1;
    }
  }
  return 0;
}

bool IsBlackwoodAsk(i16 call) {
  return call == kFourNotrump || call == kFiveNotrump;
}

// How many of the ace, king, queen, jack and ten of a suit the seat holds.
int TopCardsHeld(const BidContext& ctx, int seat, int suit) {
  int count = 0;
  for (int rank = kTen; rank <= kAce; ++rank) count += ctx.Holds(seat, suit, rank) ? 1 : 0;
  return count;
}

// Against No Trump: a long suit whose top cards, with half the top classes, beat the
// tricks the contract needs.
i16 DoubleOfNotrump(BidContext& ctx, int seat, i16 highest) {
  ctx.Row("3");
  if (IsBlackwoodAsk(highest)) return Pass;
  const SeatEval& eval = ctx.Eval(seat);
  const int f = LongestSuit(ctx, seat);
  const int need = kNotrumpTricks - CallLevel(highest);
  if (LengthIn(eval, f) < need) return Pass;
  // TopClassTotal / 2 + cards > need, in halves
  const bool beats = eval.TopClassTotal + 2 * TopCardsHeld(ctx, seat, f) > 2 * need;
  return beats ? i16{Double} : i16{Pass};
}

// Against a suit: trumps and high cards by the level of the contract.
i16 DoubleOfSuit(BidContext& ctx, int seat, i16 highest) {
  const SeatEval& eval = ctx.Eval(seat);
  const int trumps = LengthIn(eval, CallStrain(highest));
  bool doubles = false;
  switch (CallLevel(highest)) {
    case 4:
      ctx.Row("v4");
      doubles = (trumps >= kFourLevelTrumps && eval.Hcp >= kFourLevelHcp) ||
                (trumps >= kFourLevelLongTrumps && eval.Hcp >= kFourLevelLongHcp);
      break;
    case 5:
      ctx.Row("v5");
      doubles = trumps >= kFiveLevelTrumps && eval.Hcp >= kFiveLevelHcp;
      break;
    case 6:
      ctx.Row("v6");
      doubles = eval.TopClassTotal >= kSixLevelTopClass;
      break;
    case 7:
      ctx.Row("v7");
      doubles = eval.TopClassTotal >= kSevenLevelTopClass;
      break;
    default: ctx.Row("v"); break;
  }
  return doubles ? i16{Double} : i16{Pass};
}

}  // namespace

i16 BalancerPartnerFirstCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("BalancerPartnerFirstCall");
  const SeatEval& eval = ctx.Eval(seat);
  const i16 b = ctx.CallAgo(2);  // partner's reopening call
  const i16 r = ctx.CallAgo(1);
  i16 call = Pass;
  if (!IsBid(r)) {
    const i16 highest = HighestBid(ctx);
    const int t = CallStrain(highest);
    const int s = LongestOtherSuit(ctx, seat, t);
    const bool takeout = b == Double && IsSuitStrain(t) && LengthIn(eval, t) < kTheirSuitLength &&
                         highest < kFourHearts && OpponentsBidStrain(ctx, seat, s) == 0;
    if (takeout) {
      // K1: partner's reopening double: our longest suit they have not bid
      ctx.Row("K1");
      call = LevelBidOver(highest, s);
    } else {
      // K2: otherwise the reopening stands
      ctx.Row("K2");
    }
  } else if (b == Double) {
    // K3: they bid over partner's double: pass
    ctx.Row("K3");
  } else if (IsBid(b) && LengthIn(eval, CallStrain(b)) >= kRaiseLength && eval.Hcp >= kRaiseHcp) {
    // K4: they bid over partner's suit: raise it with five cards
    ctx.Row("K4");
    call = static_cast<i16>(b + kOneLevel);
  } else {
    // K5: otherwise pass
    ctx.Row("K5");
  }
  return CheckBidLimitsNoted(ctx, call);
}

i16 PassOutSeatCall(BidContext& ctx, int) {
  auto scope = ctx.Enter("PassOutSeatCall");
  ctx.Note("the Pass stands");
  return Pass;
}

i16 PenaltyDoubleCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("PenaltyDoubleCall");
  const i16 rho = ctx.CallAgo(1);
  const i16 partner = ctx.CallAgo(2);
  const i16 lho = ctx.CallAgo(3);
  // 1: partner asked for aces and the opponents interfered: the DOPI answer comes from
  // partner's slam bidding, not from here
  if (IsBlackwoodAsk(partner) && ctx.Settings(seat).ConvDOPI == 1) {
    ctx.Row("1");
    return Pass;
  }
  const i16 highest = HighestBid(ctx);
  i16 call = Pass;
  if (CallStrain(highest) == NoTrump) {
    // 3: against No Trump, a long running suit
    call = DoubleOfNotrump(ctx, seat, highest);
  } else if (highest == rho && IsBlackwoodAsk(lho)) {
    // 4: their bid is the answer to their own ace ask: pass
    ctx.Row("4");
  } else {
    // 4: against a suit, by the level
    call = DoubleOfSuit(ctx, seat, highest);
  }
  // 5: partner has already doubled the contract
  if (call == Double && !IsBid(rho) && partner == Double) {
    ctx.Row("5");
    call = Pass;
  }
  return call;
}

}  // namespace kelvara
