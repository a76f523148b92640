// The calls after a takeout double: the partner's answer to the double, the doubler's
// second call and the partner's second call (later calls of both are the dispatcher's
// Pass). The answer goes by what the right-hand opponent did: over its bid or its
// Pass the answer to a double of a suit or of No Trump, over its Redouble a rescue
// into a long suit.
//
// "Level bid of X": the bid of X at the level of the highest bid, one level higher when
// X ranks below its strain. For the highest bid's own strain it repeats that bid, which
// the final check turns into Pass.

#include <string>

#include "bidding/named_bids.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kOneLevel = 10;
using namespace bids;

// The partner's first call.
constexpr i16 kLowOpeningMin = BidCode(1, Clubs);  // openings 1C..2C count as low
constexpr i16 kLowOpeningMax = BidCode(2, Clubs);
constexpr i16 kThreeLevel = BidCode(3, Clubs);  // a bid at the three level or higher
constexpr int kLeaveInLength = 6;               // F1: six of their suit with honours
constexpr int kLeaveInHonours = 3;
constexpr int kGameValues = 13;    // F2..F6: Q 13 or more
constexpr int kInviteValues = 10;  // F7..F9: Q 10..12
constexpr int kSixCardSuit = 6;
constexpr int kFiveCardSuit = 5;
constexpr int kFourCardSuit = 4;
constexpr int kStopperCards = 3;                    // F7: three of their suit with honours
constexpr int kStopperHonours = 3;                  //     hold it for No Trump
constexpr i16 kCueBidCeiling = BidCode(4, Hearts);  // F5: cue-bids up to 4H
constexpr int kWeakMax = 7;                         // over No Trump: up to 7 points
constexpr int kRescueHonours = 4;                   // a rescue suit: six cards, four honour points

// The doubler's second call.
constexpr int kGoodSuitLength = 6;    // a good suit of its own: six cards
constexpr int kGoodSuitHonours = 5;   // with five honour points
constexpr int kRaiseNotrumpHcp = 13;  // G2: 13 HCP raise 2NT
constexpr int kStrongHcp = 15;        // H4, H5: more than 15 HCP
constexpr int kSimpleStrong = 15;     // H7..H9: Q above 15
constexpr int kJumpMinimum = 13;      // H10: Q up to 13
constexpr int kJumpMedium = 15;       // H11, H12: Q 14..15

// The partner's second call.
constexpr int kAnswerValues = 7;  // J4, J5: Q above 7 raise
constexpr int kSupportCards = 3;  // G4, J2: three cards support partner's suit

bool IsGameOrHigher(i16 call) {
  return call >= GameBidIn(CallStrain(call));
}

// What the rows read about the hand.
struct Hand {
  const SeatEval& eval;
  int longest;  // LongestSuit

  int Len(int s) const { return LengthIn(eval, s); }
  int Honours(int s) const { return HonoursIn(eval, s); }
  int Q() const { return PointsWithShortness(eval); }
  bool GoodSuit(int s) const { return Len(s) >= kGoodSuitLength && Honours(s) >= kGoodSuitHonours; }
};

Hand ReadHand(const BidContext& ctx, int seat) {
  return Hand{ctx.Eval(seat), LongestSuit(ctx, seat)};
}

// Flat for a double of No Trump: 4-3-3-3, or no major longer than two and no short suit.
bool IsFlat(const Hand& h) {
  if (h.eval.BalancedClass == 1) return true;
  return h.Len(Hearts) <= 2 && h.Len(Spades) <= 2 && h.eval.NoShortSuit != 0;
}

// The answer to a double of No Trump: bid the longest suit with a weak hand when the
// double stands.
i16 WeakNotrumpAnswer(const Hand& h, i16 highest, int flag) {
  return flag == 1 && h.Len(h.longest) >= kFiveCardSuit ? LevelBidOver(highest, h.longest) : i16{Pass};
}

i16 AdvanceDoubleInSuit(BidContext& ctx, int seat, int flag) {
  auto scope = ctx.Enter("AdvanceDoubleInSuit");
  const Hand h = ReadHand(ctx, seat);
  const i16 highest = HighestBid(ctx);
  const int t = CallStrain(highest);
  const int l = h.longest;
  const int q = h.Q();
  // F1: a long strong holding in their suit with the double standing: leave it in
  if (flag == 1 && l == t && h.Len(l) >= kLeaveInLength && h.Honours(l) >= kLeaveInHonours) {
    ctx.Row("F1");
    return Pass;
  }
  if (q >= kGameValues) {
    // F2: game values and a six-card suit: game in it
    if (h.Len(l) >= kSixCardSuit && l != t) {
      ctx.Row("F2");
      return BidCode(4, l);
    }
    // F3: game values and a five-card suit: jump to three of it
    if (h.Len(l) >= kFiveCardSuit && l != t) {
      ctx.Row("F3");
      return BidCode(3, l);
    }
    // F4: game values and four of their suit: 3NT
    if (h.Len(t) >= kFourCardSuit) {
      ctx.Row("F4");
      return kThreeNotrump;
    }
    // F5: game values otherwise: cue-bid their suit up to 4H
    if (highest <= kCueBidCeiling) {
      ctx.Row("F5");
      return static_cast<i16>(highest + kOneLevel);
    }
    // F6: the longest suit at the level
    ctx.Row("F6");
    return LevelBidOver(highest, l);
  }
  if (q >= kInviteValues) {
    // F7: invitational with their suit longest: No Trump when it is held, else another suit
    if (l == t) {
      ctx.Row("F7");
      if (h.Len(l) < kStopperCards || h.Honours(l) < kStopperHonours) {
        return LevelBidOver(highest, LongestOtherSuit(ctx, seat, t));
      }
      return LevelBidOver(highest, NoTrump);
    }
    // F8: invitational with four cards or more: a jump below the three level
    if (h.Len(l) >= kFourCardSuit) {
      ctx.Row("F8");
      const i16 bid = LevelBidOver(highest, l);
      return CallLevel(bid) < 3 ? static_cast<i16>(bid + kOneLevel) : bid;
    }
    // F9: invitational without a four-card suit: No Trump at the level
    ctx.Row("F9");
    return LevelBidOver(highest, NoTrump);
  }
  // F10: weak, the double standing: the longest suit outside theirs at the level
  if (flag == 1) {
    ctx.Row("F10");
    return LevelBidOver(highest, l == t ? LongestOtherSuit(ctx, seat, t) : l);
  }
  // F11: weak after their bid: only a good six-card suit
  ctx.Row("F11");
  const bool goodSuit = h.Len(l) >= kSixCardSuit && h.Honours(l) >= kLeaveInHonours && l != t;
  return goodSuit ? LevelBidOver(highest, l) : i16{Pass};
}

i16 AdvanceDoubleOfNotrump(BidContext& ctx, int seat, int flag) {
  auto scope = ctx.Enter("AdvanceDoubleOfNotrump");
  const Hand h = ReadHand(ctx, seat);
  const i16 highest = HighestBid(ctx);
  if (IsFlat(h)) {
    // Flat hands bid No Trump by high-card points.
    const int hcp = h.eval.Hcp;
    struct Band {
      int maxHcp;
      const char* row;
      i16 call;
    };
    static constexpr Band kBands[] = {
        {9, "Flat2", kTwoNotrump},     // 8..9
        {14, "Flat3", kThreeNotrump},  // 10..14
        {16, "Flat4", kFourNotrump},   // 15..16
        {18, "Flat5", kSixNotrump},    // 17..18
        {20, "Flat6", kFiveNotrump},   // 19..20
    };
    // Flat1: up to 7 HCP: a five-card suit when the double stands
    if (hcp <= kWeakMax) {
      ctx.Row("Flat1");
      return WeakNotrumpAnswer(h, highest, flag);
    }
    for (const Band& band : kBands) {
      if (hcp <= band.maxHcp) {
        ctx.Row(band.row);
        return band.call;
      }
    }
    // Flat7: 21 HCP or more: the grand slam
    ctx.Row("Flat7");
    return kSevenNotrump;
  }
  const int q = h.Q();
  // Shape1: a weak hand: a five-card suit when the double stands
  if (q <= kWeakMax) {
    ctx.Row("Shape1");
    return WeakNotrumpAnswer(h, highest, flag);
  }
  // Shape2: 8-9 points: the longest suit at the level
  if (q < kInviteValues) {
    ctx.Row("Shape2");
    return LevelBidOver(highest, h.longest);
  }
  // Shape3: 10 points or more: game in a six-card suit, three of a five-card suit
  ctx.Row("Shape3");
  if (h.Len(h.longest) >= kSixCardSuit) return BidCode(4, h.longest);
  if (h.Len(h.longest) == kFiveCardSuit) return BidCode(3, h.longest);
  return LevelBidOver(highest, h.longest);
}

i16 RescueFromRedouble(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RescueFromRedouble");
  const Hand h = ReadHand(ctx, seat);
  // R1: a strong six-card suit runs from the redouble
  if (h.Len(h.longest) >= kSixCardSuit && h.Honours(h.longest) >= kRescueHonours) {
    ctx.Row("R1");
    return LevelBidOver(HighestBid(ctx), h.longest);
  }
  // R2: otherwise the redouble is left to partner
  ctx.Row("R2");
  return Pass;
}

// What the doubler's second call reads: the partner's answer and the call doubled.
struct DoublerView {
  BidContext& ctx;
  int seat;
  Hand h;
  i16 r;    // the right-hand opponent's earlier call, normally the call doubled
  i16 da1;  // the partner's answer as stored
  int da1s;
  int da1l;
  int m;  // the longest suit outside the opener's
  i16 lastBid;

  // The level bid of a suit over the last bid, one level more with a good suit.
  i16 OwnSuit(int suit, bool upWithGoodSuit) const {
    const i16 bid = LevelBidOver(lastBid, suit);
    return upWithGoodSuit && h.GoodSuit(suit) ? static_cast<i16>(bid + kOneLevel) : bid;
  }
};

// Partner bid on its own below a jump: raise when somebody bid since and we hold four.
i16 CompetitiveRule(BidContext& ctx, const DoublerView& d) {
  ctx.Note("competitive rule");
  if (d.lastBid == d.da1 || d.h.Len(d.da1s) < kFourCardSuit) return Pass;
  return static_cast<i16>(d.da1 + kOneLevel);
}

i16 DoublerAfterNotrump(BidContext& ctx, const DoublerView& d) {
  // G1: partner passed or doubled: pass
  if (!IsBid(d.da1)) {
    ctx.Row("G1");
    return Pass;
  }
  if (d.da1s == NoTrump) {
    // G2: partner's 2NT: raise with 13 HCP
    if (d.da1l == 2) {
      ctx.Row("G2");
      return d.h.eval.Hcp < kRaiseNotrumpHcp ? i16{Pass} : static_cast<i16>(d.da1 + kOneLevel);
    }
    // G3: partner's No Trump at another level: pass
    ctx.Row("G3");
    return Pass;
  }
  // G4: partner's three-level suit: 3NT without support, else raise
  if (d.da1l == 3) {
    ctx.Row("G4");
    return d.h.Len(d.da1s) < kSupportCards ? kThreeNotrump : static_cast<i16>(d.da1 + kOneLevel);
  }
  // G5: anything else: pass
  ctx.Row("G5");
  return Pass;
}

i16 DoublerAfterSuit(BidContext& ctx, const DoublerView& d) {
  const Hand& h = d.h;
  if (d.da1 == Pass) {
    // H1: partner passed: a good six-card suit of our own
    if (h.GoodSuit(d.m)) {
      ctx.Row("H1");
      return d.OwnSuit(d.m, false);
    }
    // H2: otherwise the same bid only to escape their redouble
    ctx.Row("H2");
    return ctx.CallAgo(3) == Redouble ? d.OwnSuit(d.m, false) : i16{Pass};
  }
  // H3: partner doubled or redoubled: pass
  if (!IsBid(d.da1)) {
    ctx.Row("H3");
    return Pass;
  }
  if (d.da1s == NoTrump) {
    // H4: partner's No Trump with a strong hand: our suit, higher with a good one
    if (h.eval.Hcp > kStrongHcp) {
      ctx.Row("H4");
      return d.OwnSuit(d.m, true);
    }
    // H5: partner's No Trump otherwise: only a good suit
    ctx.Row("H5");
    return h.GoodSuit(d.m) ? d.OwnSuit(d.m, false) : i16{Pass};
  }
  const int q = h.Q();
  if (d.da1 - d.r <= kOneLevel) {
    // H6: partner cue-bid their suit: our suit
    if (d.da1s == CallStrain(d.r)) {
      ctx.Row("H6");
      return d.OwnSuit(d.m, false);
    }
    // H7: partner's simple answer, no extra values: the competitive rule
    if (q <= kSimpleStrong) {
      ctx.Row("H7");
      return CompetitiveRule(ctx, d);
    }
    // H8: extra values and four of partner's suit: raise
    if (h.Len(d.da1s) >= kFourCardSuit) {
      ctx.Row("H8");
      return static_cast<i16>(d.da1 + kOneLevel);
    }
    // H9: extra values without support: our longest suit
    ctx.Row("H9");
    return LevelBidOver(d.lastBid, h.longest);
  }
  // H10: partner jumped, a minimum: the competitive rule
  if (q <= kJumpMinimum) {
    ctx.Row("H10");
    return CompetitiveRule(ctx, d);
  }
  if (q <= kJumpMedium) {
    // H11: partner jumped, some extra and support: raise
    if (h.Len(d.da1s) >= kFourCardSuit) {
      ctx.Row("H11");
      return static_cast<i16>(d.da1 + kOneLevel);
    }
    // H12: partner jumped, some extra, no support: only a good suit of our own
    ctx.Row("H12");
    return h.GoodSuit(d.m) ? d.OwnSuit(d.m, false) : i16{Pass};
  }
  // H13: partner jumped, a strong hand with support: game
  if (h.Len(d.da1s) >= kFourCardSuit) {
    ctx.Row("H13");
    return BidCode(4, d.da1s);
  }
  // H14: partner jumped, a strong hand without support: our suit, higher with a good one
  ctx.Row("H14");
  return d.OwnSuit(d.m, true);
}

}  // namespace

i16 DoublerAdvancerFirstCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("DoublerAdvancerFirstCall");
  const i16 rho = ctx.CallAgo(1);
  const i16 lho = ctx.CallAgo(3);
  const i16 opening = ctx.Records().Opener.Calls[0];
  // The opponents' last bid: the later, so higher, of the two opponents' last calls
  // (the call partner doubled, or the right-hand opponent's bid over the double).
  const i16 theirLast = Larger(rho, lho);
  i16 call = Pass;
  if (theirLast >= kThreeLevel && opening >= kLowOpeningMin && opening <= kLowOpeningMax) {
    // 1: the opponents are at the three level after a low opening: pass
    ctx.Row("1");
  } else if (lho >= kFourHearts) {  // 4H or higher: the double stands
    // 2: the call partner doubled is 4H or higher: pass
    ctx.Row("2");
  } else if (rho == Redouble) {
    // 3: over the redouble, a rescue
    ctx.Row("3");
    call = RescueFromRedouble(ctx, seat);
  } else {
    // 3: the answer to the double, the double standing unless the right-hand opponent bid
    ctx.Row("3");
    const int flag = IsBid(rho) ? 0 : 1;
    const bool overNotrump = IsBid(lho) && CallStrain(lho) == NoTrump;
    call = overNotrump ? AdvanceDoubleOfNotrump(ctx, seat, flag) : AdvanceDoubleInSuit(ctx, seat, flag);
  }
  return CheckBidLimitsNoted(ctx, call);
}

i16 DoublerSecondCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("DoublerSecondCall");
  const BiddingRecords& r = ctx.Records();
  const DoublerView d{ctx,
                      seat,
                      ReadHand(ctx, seat),
                      ctx.CallAgo(5),
                      r.DoublerAdvancer.Calls[0],
                      r.DoublerAdvancer.Strains[0],
                      r.DoublerAdvancer.Levels[0],
                      LongestOtherSuit(ctx, seat, r.Opener.Strains[0]),
                      r.LastBid};
  const i16 call = CallStrain(d.r) == NoTrump ? DoublerAfterNotrump(ctx, d) : DoublerAfterSuit(ctx, d);
  return CheckBidLimitsNoted(ctx, call);
}

i16 DoublerAdvancerSecondCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("DoublerAdvancerSecondCall");
  const BiddingRecords& r = ctx.Records();
  const Hand h = ReadHand(ctx, seat);
  const i16 da1 = r.DoublerAdvancer.Calls[0];
  const i16 d2 = r.Doubler.Calls[1];
  // 0: only when both bid in suits
  if (!IsBid(da1) || !IsBid(d2) || CallStrain(da1) == NoTrump || CallStrain(d2) == NoTrump) {
    ctx.Row("0");
    return Pass;
  }
  const int da1s = CallStrain(da1);
  const int d2s = CallStrain(d2);
  const i16 b = ctx.CallAgo(7);  // the left-hand opponent's earlier call
  const int bStrain = NamedStrain(b);
  const i16 lastBid = r.LastBid;
  const int l = h.longest;
  i16 call = Pass;
  if (da1s == bStrain) {
    if (h.Len(d2s) >= kFourCardSuit) {
      // J1: our cue-bid answered in a suit we hold four of: game in it
      ctx.Row("J1");
      call = BidCode(4, d2s);
    } else if (h.Len(l) < kSixCardSuit) {
      // J2: our cue-bid answered, no fit and no long suit: No Trump, or game with three
      ctx.Row("J2");
      call = h.Len(d2s) < kSupportCards ? BidCode(CallLevel(d2), NoTrump) : BidCode(4, d2s);
    } else {
      // J3: our cue-bid answered and a six-card suit of our own: bid it
      ctx.Row("J3");
      call = LevelBidOver(lastBid, l);
    }
  } else if (da1 - b <= kOneLevel) {
    if (d2s == da1s) {
      // J4: the doubler raised our simple answer: once more with values
      ctx.Row("J4");
      call = h.Q() > kAnswerValues ? static_cast<i16>(d2 + kOneLevel) : i16{Pass};
    } else {
      // J5: the doubler's own suit: raise it with four cards and values below a major game
      ctx.Row("J5");
      const bool raise = h.Len(d2s) >= kFourCardSuit && h.Q() > kAnswerValues && d2 != BidCode(4, Hearts) &&
                         d2 != BidCode(4, Spades);
      call = raise ? static_cast<i16>(d2 + kOneLevel) : i16{Pass};
    }
  } else if (d2s == da1s) {
    // J6: the doubler raised our jump: pass
    ctx.Row("J6");
  } else if (h.Len(d2s) < kFourCardSuit) {
    // J7: after our jump, the doubler's own suit without support: only a good suit of ours
    ctx.Row("J7");
    call = h.GoodSuit(l) ? LevelBidOver(lastBid, l) : i16{Pass};
  } else {
    // J8: after our jump, the doubler's suit with support: raise below game
    ctx.Row("J8");
    call = IsGameOrHigher(d2) ? i16{Pass} : static_cast<i16>(d2 + kOneLevel);
  }
  return CheckBidLimitsNoted(ctx, call);
}

}  // namespace kelvara
