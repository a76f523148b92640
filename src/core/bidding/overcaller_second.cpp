// The overcaller's second call, after its partner (the advancer) has made a call. The
// kind of the overcall chooses the table: a simple overcall ("Normal"), a cue-bid of
// the opener's suit ("Cue"), an overcall of a high opening ("Pre"), a jump overcall
// ("Weak", always Pass), the 1NT overcall and a higher No Trump overcall ("UnNT").
// Within a table the advancer's first call decides. The overcaller's later calls are
// the dispatcher's Pass.
//
// The advancer's first call is read as the role record stores it: a Pass has strain 3
// and level 0, a Double or Redouble strain 4 or 5 and level 0. Every table tests for
// those calls before it reads the strain.

#include <string>

#include "bidding/named_bids.h"
#include "bidding/overcall_kind.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kLowOpeningLimit = 30;    // openings below the three level
constexpr int kJumpGap = 11;            // OV minus the call before it: 11 or more is a jump
constexpr int kGoodSuitLength = 6;      // a good own suit: six cards
constexpr int kGoodSuitHonours = 5;     // with five honour points
constexpr int kOneLevel = 10;           // one level up in the same strain
constexpr int kRaisePassMax = 11;       // N4: Q 0..11 passes the simple raise
constexpr int kInviteMax = 14;          // N5: Q 12..14 raises once more
constexpr int kGameTryMax = 22;         // N6: Q 15..22 raises two levels
constexpr int kJumpRaisePassMax = 10;   // N3: Q up to 10 passes the jump raise
constexpr int kNewMajorSupport = 3;     // N9: three cards raise the advancer's major
constexpr int kNewMajorHcp = 12;        //     with 12 HCP
constexpr int kTwoNotrumpHcp = 12;      // N11: 12..13 HCP 2NT
constexpr int kThreeNotrumpHcp = 14;    //      14 or more 3NT
constexpr int kOtherSuitLength = 4;     // N13: a four-card second suit is shown
constexpr int kCueRaiseSupport = 3;     // C4: three cards raise the advancer's suit to game
constexpr int kPreRaiseMin = 15;        // P2: Q 15 or more raises
constexpr int kPreRaiseCeiling = 41;    // P2: no raise above 4D
constexpr int kEightCardSuit = 8;       // P3, P4: eight cards rebid the suit
constexpr int kPreSupport = 3;          // P4: three cards raise
constexpr int kOneNotrumpGameHcp = 16;  // T2: 3NT over 2NT with more than 16 HCP
constexpr int kCueMajorLength = 4;      // T4: a four-card major answers the cue-bid
constexpr int kUnusualRaiseMin = 14;    // UnNT: Q above 14 raises the advancer's minor
using namespace bids;

// What the rows read: the overcall, the advancer's first call, the opening and the hand.
struct Second {
  const SeatEval& eval;
  int seat;
  i16 ov;   // the overcaller's first call
  int ovs;  // its strain
  int ovl;  // its level
  i16 a1;   // the advancer's first call as stored
  int a1s;  // its stored strain (3 for a Pass, 4 or 5 for a Double or Redouble)
  int a1l;  // its stored level (0 for those calls)
  int opS;  // the opening's strain
  i16 highest;
  i16 lastBid;

  int Len(int s) const { return LengthIn(eval, s); }
  int Honours(int s) const { return HonoursIn(eval, s); }
  int Q() const { return PointsWithShortness(eval); }
  bool A1IsPass() const { return a1 == Pass; }
  bool A1IsDouble() const { return a1 == Double || a1 == Redouble; }
  bool GoodOwnSuit() const { return Len(ovs) >= kGoodSuitLength && Honours(ovs) >= kGoodSuitHonours; }
  i16 Cheapest(int strain) const { return CheapestBidAbove(highest, strain); }
};

Second ReadSecond(const BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  return Second{ctx.Eval(seat),
                seat,
                r.Overcaller.Calls[0],
                r.Overcaller.Strains[0],
                r.Overcaller.Levels[0],
                r.Advancer.Calls[0],
                r.Advancer.Strains[0],
                r.Advancer.Levels[0],
                r.Opener.Strains[0],
                HighestBid(ctx),
                r.LastBid};
}

// N6: two levels above the advancer's raise, but no higher than game.
i16 RaiseTwoLevels(const Second& s) {
  const i16 call = static_cast<i16>(s.a1 + 2 * kOneLevel);
  if (IsMajorSuit(s.a1s) && CallLevel(call) >= 4) return BidCode(4, s.a1s);
  if (IsMinorSuit(s.a1s) && CallLevel(call) >= 5) return BidCode(5, s.a1s);
  return call;
}

i16 AfterSimpleOvercall(BidContext& ctx, const Second& s) {
  // N1: partner passed: rebid a good own suit up to 3NT
  if (s.A1IsPass()) {
    ctx.Row("N1");
    return s.GoodOwnSuit() && s.lastBid <= kThreeNotrump ? s.Cheapest(s.ovs) : i16{Pass};
  }
  // N2: partner doubled or redoubled: leave it to partner
  if (s.A1IsDouble()) {
    ctx.Row("N2");
    return Pass;
  }
  if (s.a1s == s.ovs) {
    // N3: a jump raise: game with more than a minimum
    if (s.a1 - HighestOtherCall(ctx, s.a1) > kOneLevel) {
      ctx.Row("N3");
      return s.Q() <= kJumpRaisePassMax ? i16{Pass} : BidCode(4, s.ovs);
    }
    const int q = s.Q();
    // N4: a simple raise with a minimum: pass
    if (q <= kRaisePassMax) {
      ctx.Row("N4");
      return Pass;
    }
    // N5: invitational values: one more below the four level
    if (q <= kInviteMax) {
      ctx.Row("N5");
      const i16 call = static_cast<i16>(s.a1 + kOneLevel);
      return CallLevel(call) >= 4 ? i16{Pass} : call;
    }
    // N6: good values: two levels higher, at most game
    if (q <= kGameTryMax) {
      ctx.Row("N6");
      return RaiseTwoLevels(s);
    }
    // N7: very strong: game or slam by how far the raise went
    ctx.Row("N7");
    const int gap = s.a1l - s.ovl;
    if (gap == 1) return GameBidIn(s.a1s);
    if (gap == 2) return BidCode(6, s.a1s);
    return RaiseTwoLevels(s);
  }
  // N8: partner's minor: pass
  if (IsMinorSuit(s.a1s)) {
    ctx.Row("N8");
    return Pass;
  }
  if (IsMajorSuit(s.a1s)) {
    // N9: partner's major with support and an opening hand: raise
    if (s.Len(s.a1s) >= kNewMajorSupport && s.eval.Hcp >= kNewMajorHcp) {
      ctx.Row("N9");
      return static_cast<i16>(s.a1 + kOneLevel);
    }
    // N10: otherwise rebid a good own suit
    ctx.Row("N10");
    return s.GoodOwnSuit() ? s.Cheapest(s.ovs) : i16{Pass};
  }
  // N11: partner's No Trump with no short suit: pass, 2NT or 3NT by strength
  if (s.eval.NoShortSuit != 0) {
    ctx.Row("N11");
    if (s.eval.Hcp >= kThreeNotrumpHcp) return kThreeNotrump;
    if (s.eval.Hcp >= kTwoNotrumpHcp) return kTwoNotrump;
    return Pass;
  }
  // N12: a short suit and a good own suit: rebid it
  if (s.GoodOwnSuit()) {
    ctx.Row("N12");
    return s.Cheapest(s.ovs);
  }
  // N13: a short suit: show a second suit, else 2NT with extra values
  ctx.Row("N13");
  const int m = LongestOtherSuit(ctx, s.seat, s.ovs);
  if (m == s.opS || s.Len(m) < kOtherSuitLength) {
    return s.eval.Hcp < kThreeNotrumpHcp ? i16{Pass} : kTwoNotrump;
  }
  return s.Cheapest(m);
}

// C3, C5: No Trump game with no short suit, else the longest suit.
i16 CueNotrumpOrLongest(BidContext& ctx, const Second& s) {
  if (s.eval.NoShortSuit != 0) return s.a1l > 2 ? i16{Pass} : kThreeNotrump;
  return s.Cheapest(LongestSuit(ctx, s.seat));
}

i16 AfterCueOvercall(BidContext& ctx, const Second& s) {
  // C1: partner passed: rebid a long good suit
  if (s.A1IsPass()) {
    ctx.Row("C1");
    const int c = LongestSuit(ctx, s.seat);
    return s.Len(c) >= kGoodSuitLength && s.Honours(c) >= kGoodSuitHonours ? s.Cheapest(c) : i16{Pass};
  }
  // C2: partner doubled or redoubled: pass
  if (s.A1IsDouble()) {
    ctx.Row("C2");
    return Pass;
  }
  // C3: partner's No Trump: 3NT or the longest suit
  if (s.a1s == NoTrump) {
    ctx.Row("C3");
    return CueNotrumpOrLongest(ctx, s);
  }
  // C4: partner's suit with three cards: game in it
  if (s.Len(s.a1s) >= kCueRaiseSupport) {
    ctx.Row("C4");
    return BidCode(4, s.a1s);
  }
  // C5: partner's suit without support: 3NT or the longest suit
  ctx.Row("C5");
  return CueNotrumpOrLongest(ctx, s);
}

i16 AfterPreemptOvercall(BidContext& ctx, const Second& s) {
  // P1: partner passed or doubled: pass
  if (s.A1IsPass() || s.A1IsDouble()) {
    ctx.Row("P1");
    return Pass;
  }
  // P2: partner raised: one more with real extra values below 4H
  if (s.a1s == s.ovs) {
    ctx.Row("P2");
    return s.Q() < kPreRaiseMin || s.a1 > kPreRaiseCeiling ? i16{Pass} : static_cast<i16>(s.a1 + kOneLevel);
  }
  // P3: partner's No Trump: rebid an eight-card suit
  if (s.a1s == NoTrump) {
    ctx.Row("P3");
    return s.Len(s.ovs) >= kEightCardSuit ? static_cast<i16>(s.ov + kOneLevel) : i16{Pass};
  }
  // P4: partner's new suit: raise with three cards or an eight-card suit of our own
  ctx.Row("P4");
  if (s.Len(s.a1s) < kPreSupport && s.Len(s.ovs) < kEightCardSuit) return Pass;
  return static_cast<i16>(s.a1 + kOneLevel);
}

i16 AfterOneNotrumpOvercall(BidContext& ctx, const Second& s) {
  // T1: partner passed or doubled: pass
  if (s.A1IsPass() || s.A1IsDouble()) {
    ctx.Row("T1");
    return Pass;
  }
  // T2: partner's No Trump: accept the 2NT invitation with a maximum
  if (s.a1s == NoTrump) {
    ctx.Row("T2");
    return s.a1 == kTwoNotrump && s.eval.Hcp > kOneNotrumpGameHcp ? kThreeNotrump : i16{Pass};
  }
  // T3: partner's three-level suit: 3NT without support, else raise
  if (s.a1l == 3) {
    ctx.Row("T3");
    return s.Len(s.a1s) < 3 ? kThreeNotrump : static_cast<i16>(s.a1 + kOneLevel);
  }
  // T4: partner's two-level cue-bid asks for a major: show four, else 2NT
  if (s.a1l == 2 && s.a1s == s.opS) {
    ctx.Row("T4");
    if (s.opS != Hearts && s.Len(Hearts) >= kCueMajorLength) return s.Cheapest(Hearts);
    if (s.opS != Spades && s.Len(Spades) >= kCueMajorLength) return s.Cheapest(Spades);
    return kTwoNotrump;
  }
  // T5: anything else: pass
  ctx.Row("T5");
  return Pass;
}

// UnNT: raise partner's choice of minor with extra values.
i16 AfterUnusualNotrump(BidContext& ctx, const Second& s) {
  ctx.Row("U");
  const bool raise = IsBid(s.a1) && IsMinorSuit(s.a1s) && s.a1l != 3 && s.Q() > kUnusualRaiseMin;
  return raise ? static_cast<i16>(s.a1 + kOneLevel) : i16{Pass};
}

}  // namespace

OvercallKind KindOfOvercall(const BidContext& ctx) {
  const BiddingRecords& r = ctx.Records();
  const i16 ov = r.Overcaller.Calls[0];
  const int ovs = r.Overcaller.Strains[0];
  const i16 o1 = r.Opener.Calls[0];
  const i16 r1 = r.Responder.Calls[0];
  // 1, 2: No Trump at the one level, or higher
  if (ovs == NoTrump)
    return r.Overcaller.Levels[0] == 1 ? OvercallKind::OneNotrump : OvercallKind::UnusualNotrump;
  // 3: the opener's suit, clubs excepted
  if (ovs != Clubs && ovs == r.Opener.Strains[0]) return OvercallKind::Cue;
  if (o1 < kLowOpeningLimit) {
    // 4, 5: over a low opening, a jump over the call before it is weak
    const i16 before = r1 > 10 ? r1 : o1;
    return ov - before < kJumpGap ? OvercallKind::Normal : OvercallKind::Weak;
  }
  // 6: over an opening at the three level or higher
  return OvercallKind::Pre;
}

std::string_view OvercallKindName(OvercallKind kind) {
  switch (kind) {
    case OvercallKind::OneNotrump: return "1NT";
    case OvercallKind::UnusualNotrump: return "UnNT";
    case OvercallKind::Cue: return "Cue";
    case OvercallKind::Normal: return "Normal";
    case OvercallKind::Weak: return "Weak";
    case OvercallKind::Pre: return "Pre";
  }
  return "";
}

i16 OvercallerSecondCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("OvercallerSecondCall");
  const Second s = ReadSecond(ctx, seat);
  const OvercallKind kind = KindOfOvercall(ctx);
  ctx.Note(std::string("kind ") + std::string(OvercallKindName(kind)));
  i16 call = Pass;
  switch (kind) {
    case OvercallKind::Normal: call = AfterSimpleOvercall(ctx, s); break;
    case OvercallKind::Cue: call = AfterCueOvercall(ctx, s); break;
    case OvercallKind::Pre: call = AfterPreemptOvercall(ctx, s); break;
    case OvercallKind::OneNotrump: call = AfterOneNotrumpOvercall(ctx, s); break;
    case OvercallKind::UnusualNotrump: call = AfterUnusualNotrump(ctx, s); break;
    case OvercallKind::Weak:
      // W: after a jump overcall the overcaller has said it all
      ctx.Row("W");
      break;
  }
  return CheckBidLimitsNoted(ctx, call);
}

}  // namespace kelvara
