// The calls of the overcaller's partner, the advancer: its first call after the
// overcall and its second after the overcaller's second call (later calls are the
// dispatcher's Pass). Both start from the kind of the overcall. The first call also
// notes in PartnerShown what the overcall showed, replacing what was there.
//
// The overcaller's second call is read by what it named: a Pass or a Double of the
// overcaller names no strain here (its length reads 0), so the rows that compare
// strains or raise the overcaller's strain are never decided by the code a Pass is
// stored with.

#include <string>

#include "bidding/named_bids.h"
#include "bidding/overcall_kind.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kOneLevel = 10;
using namespace bids;

// What each kind of overcall showed (the suit's least length and the HCP range).
constexpr int kNormalLength = 5;
constexpr int kNormalMinHcpOneLevel = 8;
constexpr int kNormalMinHcp = 10;
constexpr int kNormalMaxHcp = 15;
constexpr int kCueMinHcp = 20;
constexpr int kCueMaxHcp = 27;
constexpr int kWeakLength = 6;
constexpr int kWeakMinHcp = 6;
constexpr int kWeakMaxHcp = 9;
constexpr int kPreLength = 6;
constexpr int kPreMinHcp = 13;
constexpr int kPreMaxHcp = 15;
constexpr int kOneNotrumpLength = 2;  // a 1NT overcall: every suit at least two cards
constexpr int kUnusualLength = 5;
constexpr int kUnusualMinHcp = 11;
constexpr int kUnusualMaxHcp = 15;

// Thresholds of the first call.
constexpr int kHighestNormalLevel = 5;   // no advance of a simple overcall at the five level
constexpr int kSupport = 3;              // three cards support a simple overcall
constexpr int kLongSupport = 5;          // five cards raise on any hand
constexpr int kWeakHandHcp = 7;          // N1: up to 7 HCP no new suit
constexpr int kOwnSuitLength = 5;        // a five-card suit of the advancer's own
constexpr int kRaiseMax = 7;             // N5, N9: Q up to 7
constexpr int kSingleRaiseMax = 12;      // N6: Q 8..12 raises once
constexpr int kJumpRaiseMax = 15;        // N7: Q 13..15 jumps
constexpr int kWeakSupport = 2;          // W: two cards support a jump overcall
constexpr int kWeakPassMax = 14;         // W3: Q up to 14 passes
constexpr int kWeakInviteMax = 17;       // W4: Q 15..17 raises once
constexpr int kPrePassMax = 9;           // P1: Q up to 9 passes
constexpr int kPreLevelLimitMax = 12;    // P2: Q 10..12 raises only up to the three level
constexpr int kPreNewSuitHcp = 5;        // P4: more than 5 HCP for an own suit
constexpr int kNotrumpWeakMax = 7;       // 1NT: T1 up to 7 HCP
constexpr int kNotrumpInviteMin = 10;    // 1NT: T2 from 10 HCP
constexpr int kNotrumpEscapeLength = 6;  // T1: a six-card suit runs
constexpr int kUnusualFit = 4;           // UnNT: four cards in each unshown suit
constexpr int kUnusualGameHcp = 12;      //        and more than 12 HCP: 3NT
constexpr int kUnusualRaiseHcp = 13;     // UnNT: 13 points raise the chosen suit
constexpr int kUnusualRaiseLength = 4;   //        (shortness counted with four cards in it)
constexpr int kUnusualSacrificeHcp = 7;  //        below 7 HCP with six cards: five of it

// Thresholds of the second call.
constexpr int kRaiseAgainMin = 11;  // more than 11 points raise once more
constexpr int kCueSupport = 3;      // U3, U9: three cards raise the overcaller's suit
constexpr int kCueOwnSuit = 6;      // U6: a six-card suit is rebid
constexpr int kCueShortage = 2;     // U8: fewer than two cards: 3NT
constexpr int kNotrumpGameHcp = 9;  // 1NT: 9 HCP go to game
constexpr int kNotrumpFit = 4;      // 1NT: four cards in the suit shown

// What the rows read: the opening, the overcall, the advancer's hand.
struct Advance {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  i16 o1;   // the opening
  int opS;  // its strain
  i16 ov;   // the overcall
  int ovs;
  int ovl;
  i16 highest;

  int Len(int s) const { return LengthIn(eval, s); }
  int Hcp() const { return eval.Hcp; }
  int Q() const { return PointsWithShortness(eval); }
  bool NoShortSuit() const { return eval.NoShortSuit != 0; }
  // The bid of a strain at the overcall's level, one level higher below its strain.
  i16 AtOvercallLevel(int strain) const { return BidCode(ovl + (strain < ovs ? 1 : 0), strain); }
  i16 Cheapest(int strain) const { return CheapestBidAbove(highest, strain); }
  i16 OvercallPlus(int levels) const { return static_cast<i16>(ov + levels * kOneLevel); }
  // More than m cards in a major the opening did not name.
  bool MajorLen(int m) const {
    return (Len(Hearts) > m && opS != Hearts) || (Len(Spades) > m && opS != Spades);
  }
};

Advance ReadAdvance(BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  return Advance{ctx,
                 seat,
                 ctx.Eval(seat),
                 r.Opener.Calls[0],
                 r.Opener.Strains[0],
                 r.Overcaller.Calls[0],
                 r.Overcaller.Strains[0],
                 r.Overcaller.Levels[0],
                 HighestBid(ctx)};
}

// The two suits an Unusual No Trump shows, lower first: diamonds and hearts over
// clubs, clubs and hearts over diamonds, the minors otherwise.
struct SuitPair {
  int low;
  int high;
};
SuitPair UnusualShownSuits(int opS) {
  if (opS == Clubs) return {Diamonds, Hearts};
  if (opS == Diamonds) return {Clubs, Hearts};
  return {Clubs, Diamonds};
}
// The two suits it does not show.
SuitPair UnusualOtherSuits(int opS) {
  if (opS == Clubs) return {Clubs, Spades};
  if (opS == Diamonds) return {Diamonds, Spades};
  return {Hearts, Spades};
}

// What the overcall showed, noted for the advancer's seat.
void NoteOvercall(const Advance& a, OvercallKind kind) {
  BidContext& ctx = a.ctx;
  const auto range = [&](int minHcp, int maxHcp) {
    ctx.SetShown(kShownMin, kShownHcp, a.seat, minHcp);
    ctx.SetShown(kShownMax, kShownHcp, a.seat, maxHcp);
  };
  switch (kind) {
    case OvercallKind::Normal:
      ctx.SetShown(kShownMin, a.ovs, a.seat, kNormalLength);
      range(a.ovl == 1 ? kNormalMinHcpOneLevel : kNormalMinHcp, kNormalMaxHcp);
      break;
    case OvercallKind::Cue:
      ctx.SetShown(kShownMin, a.ovs, a.seat, 0);
      range(kCueMinHcp, kCueMaxHcp);
      break;
    case OvercallKind::Weak:
      ctx.SetShown(kShownMin, a.ovs, a.seat, kWeakLength);
      range(kWeakMinHcp, kWeakMaxHcp);
      break;
    case OvercallKind::Pre:
      ctx.SetShown(kShownMin, a.ovs, a.seat, kPreLength);
      range(kPreMinHcp, kPreMaxHcp);
      break;
    case OvercallKind::OneNotrump: {
      for (int suit = Clubs; suit <= Spades; ++suit) ctx.SetShown(kShownMin, suit, a.seat, kOneNotrumpLength);
      const SeatBidSettings& own = ctx.Settings(a.seat);
      range(own.OneNTMin, own.OneNTMax);
      break;
    }
    case OvercallKind::UnusualNotrump: {
      const SuitPair shown = UnusualShownSuits(a.opS);
      ctx.SetShown(kShownMin, shown.low, a.seat, kUnusualLength);
      ctx.SetShown(kShownMin, shown.high, a.seat, kUnusualLength);
      range(kUnusualMinHcp, kUnusualMaxHcp);
      break;
    }
  }
}

i16 AdvanceSimpleOvercall(BidContext& ctx, const Advance& a) {
  // N0: no advance of an overcall at the five level or higher
  if (a.ovl >= kHighestNormalLevel) {
    ctx.Row("N0");
    return Pass;
  }
  const int support = a.Len(a.ovs);
  const int q = a.Q();
  if (support < kSupport) {
    // N1: no support and a weak hand: pass
    if (a.Hcp() <= kWeakHandHcp) {
      ctx.Row("N1");
      return Pass;
    }
    // N2: a five-card suit of our own at the overcall's level
    const int c = LongestOtherSuit(ctx, a.seat, a.opS);
    if (a.Len(c) >= kOwnSuitLength) {
      ctx.Row("N2");
      return a.AtOvercallLevel(c);
    }
    // N3: their suit held and no short suit: No Trump at the overcall's level
    if (StopperTest(ctx, a.seat, a.opS) != 0 && a.NoShortSuit()) {
      ctx.Row("N3");
      return BidCode(a.ovl, NoTrump);
    }
    // N4: nothing to say
    ctx.Row("N4");
    return Pass;
  }
  if (support < kLongSupport) {
    // N5: three or four cards and a weak hand: pass
    if (q <= kRaiseMax) {
      ctx.Row("N5");
      return Pass;
    }
    // N6: a simple raise
    if (q <= kSingleRaiseMax) {
      ctx.Row("N6");
      return a.OvercallPlus(1);
    }
    // N7: a jump raise
    if (q <= kJumpRaiseMax) {
      ctx.Row("N7");
      return a.OvercallPlus(2);
    }
    // N8: a strong hand: three levels up for a minor or a one-level overcall, else two
    ctx.Row("N8");
    return a.OvercallPlus(IsMinorSuit(a.ovs) || a.ovl == 1 ? 3 : 2);
  }
  // N9: five-card support and a weak hand: raise once
  if (q <= kRaiseMax) {
    ctx.Row("N9");
    return a.OvercallPlus(1);
  }
  // N10: five-card support and values: jump, to game in a major from low enough
  ctx.Row("N10");
  const i16 jump = a.OvercallPlus(2);
  return IsMajorSuit(a.ovs) && CallLevel(jump) <= 3 ? a.OvercallPlus(3) : jump;
}

i16 AdvanceWeakOvercall(BidContext& ctx, const Advance& a) {
  const int support = a.Len(a.ovs);
  const int q = a.Q();
  // W1: a jump overcall above the four level, or no support: pass
  if (a.ovl > 4 || support < kWeakSupport) {
    ctx.Row("W1");
    return Pass;
  }
  // W2: five-card support: raise two levels
  if (support >= kLongSupport) {
    ctx.Row("W2");
    return a.OvercallPlus(2);
  }
  // W3: some support, not enough values: pass
  if (q <= kWeakPassMax) {
    ctx.Row("W3");
    return Pass;
  }
  // W4: invitational values: raise once
  if (q <= kWeakInviteMax) {
    ctx.Row("W4");
    return a.OvercallPlus(1);
  }
  // W5: game values: game in the overcaller's suit
  ctx.Row("W5");
  return GameBidIn(a.ovs);
}

i16 AdvancePreemptOvercall(BidContext& ctx, const Advance& a) {
  const int q = a.Q();
  if (a.Len(a.ovs) >= kSupport) {
    // P1: support and a weak hand: pass
    if (q <= kPrePassMax) {
      ctx.Row("P1");
      return Pass;
    }
    // P2: support and some values: raise below the four level
    if (q <= kPreLevelLimitMax) {
      ctx.Row("P2");
      return a.ovl <= 3 ? a.OvercallPlus(1) : i16{Pass};
    }
    // P3: support and good values: raise
    ctx.Row("P3");
    return a.OvercallPlus(1);
  }
  // P4: no support: a five-card suit of our own at the overcall's level
  const int c = LongestOtherSuit(ctx, a.seat, a.opS);
  if (a.Hcp() > kPreNewSuitHcp && a.Len(c) >= kOwnSuitLength) {
    ctx.Row("P4");
    return a.AtOvercallLevel(c);
  }
  // P5: nothing to say
  ctx.Row("P5");
  return Pass;
}

// After the 1NT overcall: bids in the opener's strain are cue-bids asking for a major.
i16 AdvanceOneNotrump(BidContext& ctx, const Advance& a) {
  const auto notrumpOrPass = [&]() { return a.NoShortSuit() ? kTwoNotrump : i16{Pass}; };
  // T1: a weak hand runs to a six-card suit at the two level
  if (a.Hcp() <= kNotrumpWeakMax) {
    ctx.Row("T1");
    const int f = LongestOtherSuit(ctx, a.seat, a.opS);
    return a.Len(f) >= kNotrumpEscapeLength ? BidCode(2, f) : i16{Pass};
  }
  // T2: 10 HCP or more: cue-bids by the length of the major, else 2NT
  if (a.Hcp() >= kNotrumpInviteMin) {
    ctx.Row("T2");
    if (a.MajorLen(5)) return BidCode(4, a.opS);
    if (a.MajorLen(4)) return BidCode(3, a.opS);
    if (a.MajorLen(3)) return static_cast<i16>(a.o1 + kOneLevel);
    return notrumpOrPass();
  }
  // T3: 8-9 HCP: the same without the three-level cue-bid
  ctx.Row("T3");
  if (a.MajorLen(5)) return BidCode(4, a.opS);
  if (a.MajorLen(3)) return static_cast<i16>(a.o1 + kOneLevel);
  return notrumpOrPass();
}

i16 AdvanceUnusualNotrump(BidContext& ctx, const Advance& a) {
  // U1: both unshown suits held and a good hand: 3NT
  const SuitPair other = UnusualOtherSuits(a.opS);
  if (a.Len(other.low) >= kUnusualFit && a.Len(other.high) >= kUnusualFit && a.Hcp() > kUnusualGameHcp) {
    ctx.Row("U1");
    return kThreeNotrump;
  }
  // U2: the longer shown suit (the higher of equal ones) at the cheapest level
  const SuitPair shown = UnusualShownSuits(a.opS);
  const int c = a.Len(shown.low) > a.Len(shown.high) ? shown.low : shown.high;
  const i16 call = a.AtOvercallLevel(c);
  // U3: one level more with values, or five of it with a weak hand and six cards
  if (a.Hcp() >= kUnusualRaiseHcp || (a.Q() >= kUnusualRaiseHcp && a.Len(c) >= kUnusualRaiseLength)) {
    ctx.Row("U3");
    return static_cast<i16>(call + kOneLevel);
  }
  if (a.Hcp() < kUnusualSacrificeHcp && a.Len(c) >= kNotrumpEscapeLength) {
    ctx.Row("U3");
    return BidCode(5, c);
  }
  ctx.Row("U2");
  return call;
}

// What the second call reads beyond the first: the overcaller's second call and the
// advancer's own first call, each by the strain it named.
struct Again {
  i16 ov2;
  int ov2s;  // kNoStrain when the overcaller did not bid
  int ov2l;
  i16 a1;
  int a1s;  // kNoStrain when the advancer did not bid
};

Again ReadAgain(const BidContext& ctx) {
  const BiddingRecords& r = ctx.Records();
  const i16 ov2 = r.Overcaller.Calls[1];
  const i16 a1 = r.Advancer.Calls[0];
  return Again{ov2, NamedStrain(ov2), IsBid(ov2) ? CallLevel(ov2) : i16{0}, a1, NamedStrain(a1)};
}

i16 AdvanceAgainSimple(BidContext& ctx, const Advance& a, const Again& g) {
  const int q = a.Q();
  // S1: we passed or doubled: back to the first suit below a new lower suit
  if (!IsBid(g.a1)) {
    ctx.Row("S1");
    if (!IsBid(g.ov2) || a.Len(a.ovs) < a.Len(g.ov2s) - 1 || g.ov2s >= a.ovs) return Pass;
    return BidCode(g.ov2l, a.ovs);
  }
  if (g.a1s == a.ovs) {
    // S2: we raised and partner bid on elsewhere: back to the agreed suit
    if (g.ov2s != a.ovs) {
      ctx.Row("S2");
      return IsBid(g.ov2) ? a.Cheapest(a.ovs) : i16{Pass};
    }
    // S3: we raised and partner raised again to the three level: game with values
    ctx.Row("S3");
    return g.ov2l == 3 && q > kRaiseAgainMin ? static_cast<i16>(g.ov2 + kOneLevel) : i16{Pass};
  }
  if (g.a1s == NoTrump) {
    // S4: our No Trump, partner rebid the suit: pass
    if (g.ov2s == a.ovs) {
      ctx.Row("S4");
      return Pass;
    }
    // S6: our No Trump raised: game with values over 2NT
    if (g.ov2s == NoTrump) {
      ctx.Row("S6");
      return g.ov2l == 2 && q > kRaiseAgainMin ? static_cast<i16>(g.ov2 + kOneLevel) : i16{Pass};
    }
    // S5: our No Trump, partner's new suit: the longer of partner's suits
    ctx.Row("S5");
    if (!IsBid(g.ov2)) return Pass;
    return a.Cheapest(a.Len(g.ov2s) > a.Len(a.ovs) ? g.ov2s : a.ovs);
  }
  // S7: our own suit: raise partner's raise of it with values
  ctx.Row("S7");
  return g.ov2s == g.a1s && q > kRaiseAgainMin ? static_cast<i16>(g.ov2 + kOneLevel) : i16{Pass};
}

i16 AdvanceAgainCue(BidContext& ctx, const Advance& a, const Again& g) {
  // U1: we passed or doubled: pass
  if (!IsBid(g.a1)) {
    ctx.Row("U1");
    return Pass;
  }
  if (g.a1s == NoTrump) {
    // U9: our No Trump, partner bid: raise with three cards, else 3NT below game
    if (IsBid(g.ov2)) {
      ctx.Row("U9");
      if (a.Len(g.ov2s) >= kCueSupport) return static_cast<i16>(g.ov2 + kOneLevel);
      return g.ov2l < 4 ? kThreeNotrump : i16{Pass};
    }
    // U10: partner did not bid: pass
    ctx.Row("U10");
    return Pass;
  }
  // U2: partner raised our suit: game below the four level
  if (g.ov2s == g.a1s) {
    ctx.Row("U2");
    return g.ov2l <= 3 ? BidCode(4, g.a1s) : i16{Pass};
  }
  // U3: partner's own suit with three cards: game in it
  if (IsSuitStrain(g.ov2s) && a.Len(g.ov2s) >= kCueSupport) {
    ctx.Row("U3");
    return BidCode(4, g.ov2s);
  }
  // U4: partner is already at game in a major or in No Trump: pass
  if ((g.ov2s == Hearts || g.ov2s == Spades || g.ov2s == NoTrump) && g.ov2l > 3) {
    ctx.Row("U4");
    return Pass;
  }
  // U5: no short suit: 3NT
  if (a.NoShortSuit()) {
    ctx.Row("U5");
    return kThreeNotrump;
  }
  // U6: a six-card suit of our own: rebid it
  if (a.Len(g.a1s) >= kCueOwnSuit) {
    ctx.Row("U6");
    return a.Cheapest(g.a1s);
  }
  // U7: another suit of our own
  const int other = LongestOtherSuit(ctx, a.seat, g.a1s);
  if (other != a.ovs) {
    ctx.Row("U7");
    return a.Cheapest(other);
  }
  // U8: our other suit is the one partner cue-bid: 3NT or partner's suit at game
  ctx.Row("U8");
  if (g.ov2 == kThreeNotrump || g.ov2 == kFourHearts) return Pass;
  if (a.Len(g.ov2s) < kCueShortage || IsMinorSuit(g.ov2s)) return kThreeNotrump;
  return BidCode(4, g.ov2s);
}

i16 AdvanceAgainPreempt(BidContext& ctx, const Advance& a, const Again& g) {
  // P1: three different suits named: back to the longer of partner's suits
  const bool threeStrains = g.a1s != kNoStrain && g.ov2s != kNoStrain && g.ov2s != NoTrump &&
                            a.ovs != g.ov2s && a.ovs != g.a1s && g.ov2s != g.a1s;
  if (threeStrains) {
    ctx.Row("P1");
    return a.Cheapest(a.Len(g.ov2s) > a.Len(a.ovs) ? g.ov2s : a.ovs);
  }
  // P2: otherwise pass
  ctx.Row("P2");
  return Pass;
}

i16 AdvanceAgainOneNotrump(BidContext& ctx, const Advance& a, const Again& g) {
  const bool cueBid = IsBid(g.a1) && g.a1s == a.opS;
  // T1: after our cue-bid, partner's No Trump: game with 9 HCP below 3NT
  if (cueBid && g.ov2s == NoTrump) {
    ctx.Row("T1");
    return g.ov2 <= kTwoNotrump && a.Hcp() >= kNotrumpGameHcp ? kThreeNotrump : i16{Pass};
  }
  // T2: after our cue-bid, partner's major: raise with four cards, else No Trump
  if (cueBid && g.ov2s != kNoStrain) {
    ctx.Row("T2");
    if (a.Len(g.ov2s) >= kNotrumpFit) {
      return a.Q() < kNotrumpGameHcp ? static_cast<i16>(g.ov2 + kOneLevel) : BidCode(4, g.ov2s);
    }
    return a.Hcp() < kNotrumpGameHcp ? kTwoNotrump : kThreeNotrump;
  }
  // T3: anything else: pass
  ctx.Row("T3");
  return Pass;
}

}  // namespace

i16 AdvancerFirstCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("AdvancerFirstCall");
  const Advance a = ReadAdvance(ctx, seat);
  const OvercallKind kind = KindOfOvercall(ctx);
  ctx.Note("kind " + std::string(OvercallKindName(kind)));
  NoteOvercall(a, kind);
  i16 call = Pass;
  switch (kind) {
    case OvercallKind::Normal: call = AdvanceSimpleOvercall(ctx, a); break;
    case OvercallKind::Cue:
      // C: a cue-bid overcall: our longest suit outside theirs
      ctx.Row("C");
      call = a.AtOvercallLevel(LongestOtherSuit(ctx, seat, a.opS));
      break;
    case OvercallKind::Weak: call = AdvanceWeakOvercall(ctx, a); break;
    case OvercallKind::Pre: call = AdvancePreemptOvercall(ctx, a); break;
    case OvercallKind::OneNotrump: call = AdvanceOneNotrump(ctx, a); break;
    case OvercallKind::UnusualNotrump: call = AdvanceUnusualNotrump(ctx, a); break;
  }
  return CheckBidLimitsNoted(ctx, call);
}

i16 AdvancerSecondCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("AdvancerSecondCall");
  const Advance a = ReadAdvance(ctx, seat);
  const Again g = ReadAgain(ctx);
  const OvercallKind kind = KindOfOvercall(ctx);
  ctx.Note("kind " + std::string(OvercallKindName(kind)));
  i16 call = Pass;
  switch (kind) {
    case OvercallKind::Normal: call = AdvanceAgainSimple(ctx, a, g); break;
    case OvercallKind::Cue: call = AdvanceAgainCue(ctx, a, g); break;
    case OvercallKind::Pre: call = AdvanceAgainPreempt(ctx, a, g); break;
    case OvercallKind::OneNotrump: call = AdvanceAgainOneNotrump(ctx, a, g); break;
    case OvercallKind::Weak:
      // W: after a jump overcall the advance has been made
      ctx.Row("W");
      break;
    case OvercallKind::UnusualNotrump:
      // UN: after a No Trump overcall above the one level the advance has been made
      ctx.Row("UN");
      break;
  }
  return CheckBidLimitsNoted(ctx, call);
}

}  // namespace kelvara
