// The opener's second call after 1C or 1D. RebidAfterMinorOpening chooses a
// procedure by the responder's first call (Pass, Double, Redouble, or a bid in a
// minor, a major or notrump); that procedure notes in PartnerShown what the response
// showed and returns the rebid. Whatever it returns then passes OpponentStrainFilter
// (no rebid in a strain an opponent bid first) and, in OpenerSecondCall, the final
// check of the bid limits.
//
// Many rows name a fixed bid. Where a row says so the bid is raised over the last bid;
// elsewhere a bid that does not outbid the auction is left for the final check, which
// makes it Pass. A Pass is never raised into a bid.

#include "bidding/opener_rebid.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

using namespace rebid_calls;

constexpr int kLongMinor = 6;          // six of the minor: rebid it
constexpr int kFourCards = 4;          // a suit worth showing
constexpr int kFiveCards = 5;          // a suit worth showing over partner's response
constexpr int kFitCards = 8;           // the two hands together: a fit
constexpr int kStrongHcp = 16;         // a new suit at the one level after partner passed
constexpr int kCompeteHcp = 14;        // the three level in partner's major over their bid
constexpr int kBalancedMinimum = 15;   // 0..15: a minimum rebid
constexpr int kBalancedMedium = 18;    // 16..18: a medium one; 19 or more: strong
constexpr int kTwoNotrumpMax = 20;     // 19..20 balanced: 2NT
constexpr int kThreeNotrumpHcp = 21;   // 21 balanced: 3NT
constexpr int kStrongNotrumpMax = 17;  // a 15-17 notrump range moves an 18-count up a level

// What the responder's calls show.
constexpr int kPassMaxHcp = 5;  // a Pass after their call: 0..5
constexpr int kResponseMinHcp = 6;
constexpr int kResponseMaxHcp = 18;
constexpr int kNewSuitTwoLevelMinHcp = 10;
constexpr int kNegDoubleOfSpadesMaxHcp = 9;
constexpr int kDoubleOfNotrumpMinHcp = 8;
constexpr int kDoubleOfNotrumpMaxHcp = 12;
constexpr int kRedoubleMinHcp = 10;
constexpr int kRaiseMaxHcp = 9;  // a single raise: 6..9
constexpr int kJumpRaiseMinHcp = 13;
constexpr int kJumpRaiseMaxHcp = 15;
constexpr int kGameRaiseMinHcp = 16;
constexpr int kGameRaiseMaxHcp = 18;
constexpr int kClubRaiseLength = 5;  // a raise of 1C shows five clubs, of 1D four diamonds
constexpr int kDiamondRaiseLength = 4;
constexpr int kJumpShiftMinHcp = 19;
constexpr int kJumpShiftMaxHcp = 25;
constexpr int kJumpShiftLength = 5;
constexpr int kWeakJumpLength = 6;  // a jump after a takeout double: six cards, 0..5
constexpr int kWeakJumpMaxHcp = 5;
constexpr int kStrongEnoughToBid = 21;     // opposite a weak jump: bid only with 21 HCP
constexpr int kNotrumpResponseLength = 2;  // a notrump response: two cards in every suit

// Opening points for raising partner's major after its negative double.
constexpr int kRaiseMinPoints = 10;  // below this, see MajorAfterNegativeDouble
constexpr int kRaiseTwoMax = 16;
constexpr int kRaiseThreeMax = 19;
constexpr int kRaiseFourMax = 24;
constexpr int kSlamLevel = 6;

// Opening points for the rebid after partner raised the minor.
constexpr int kRaisedPassMax = 16;      // after 2 of the minor: pass with 16 or less
constexpr int kRaisedInviteMax = 20;    // 17..20 invite; 21 or more go to game
constexpr int kJumpRaisedMinimum = 15;  // after 3 of the minor
constexpr int kJumpRaisedMedium = 20;
constexpr int kGameRaisedPassMax = 13;  // after 4 of the minor
constexpr int kGameRaisedFiveMax = 17;

// Opening points for the raise of partner's major.
constexpr int kSingleRaiseMax = 15;
constexpr int kDoubleRaiseMax = 19;

// Opening points after a notrump response.
constexpr int kReverseMinPoints = 17;     // a new suit above the minor
constexpr int kJumpRebidMinPoints = 19;   // the three level after 1NT, slam after 3NT
constexpr int kOneDiamondPassMax = 17;    // balanced after 1D-1NT: 0..17 pass,
constexpr int kOneDiamondInviteMax = 19;  // 18..19 2NT, 20..23 3NT, more 4NT
constexpr int kOneDiamondGameMax = 23;
constexpr int kOneClubPassMax = 14;    // balanced after 1C-1NT: 0..14 pass,
constexpr int kOneClubInviteMax = 16;  // 15..16 2NT, 17..21 3NT, more 4NT
constexpr int kOneClubGameMax = 21;
constexpr int kTwoNotrumpGameMax = 17;    // balanced after 2NT: 3NT up to 17, else 4NT
constexpr int kThreeNotrumpPassMax = 14;  // balanced after 3NT: pass up to 14, else 4NT

// The other minor.
int OtherMinor(int minor) {
  return minor == Clubs ? Diamonds : Clubs;
}

// 2NT rather than 1NT: an 18-count when 1NT openings show 15-17.
bool TopOfNotrumpRange(const OpenerRebid& r) {
  return r.Hcp() >= kBalancedMedium && r.settings.OneNTMax == kStrongNotrumpMax;
}

// ---- the responder passed ---------------------------------------------------------

// Partner passed over their call: show more only with a long minor or extras.
i16 RebidMinorAfterPass(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMinorAfterPass");
  r.ShowHcp(0, kPassMaxHcp);
  const int lastStrain = ctx.Records().LastBidStrain;
  const int os = r.openingStrain;
  // 1: six of the minor: rebid it
  if (r.Len(os) >= kLongMinor) {
    ctx.Row(1);
    return static_cast<i16>(r.opening + OpenerRebid::kOneLevelUp);
  }
  // 2: four hearts and a strong hand, unless hearts were bid last
  if (r.Len(Hearts) >= kFourCards && r.Hcp() >= kStrongHcp && lastStrain != Hearts) {
    ctx.Row(2);
    return kOneHearts;
  }
  // 3: four spades and a strong hand, unless spades were bid last
  if (r.Len(Spades) >= kFourCards && r.Hcp() >= kStrongHcp && lastStrain != Spades) {
    ctx.Row(3);
    return kOneSpades;
  }
  // 4: no short suit: 1NT while it is still cheap
  if (r.NoShortSuit() && lastStrain != NoTrump) {
    ctx.Row(4);
    return r.lastBid < kOneNotrump ? kOneNotrump : i16{Pass};
  }
  // 5: 1C with four diamonds
  if (os == Clubs && r.Len(Diamonds) >= kFourCards && lastStrain != Diamonds) {
    ctx.Row(5);
    return kTwoDiamonds;
  }
  // 6: 1D with four clubs; a strong hand jumps when 2C would not outbid them
  if (os == Diamonds && r.Len(Clubs) >= kFourCards && lastStrain != Clubs) {
    ctx.Row(6);
    return r.lastBid < kTwoClubs || r.Hcp() < kStrongHcp ? kTwoClubs : kThreeClubs;
  }
  // 7: nothing to add
  ctx.Row(7);
  return Pass;
}

// ---- the responder doubled an overcall ---------------------------------------------

// The raise of the major that partner's negative double showed, by opening points:
// two of it (three over their bid of two of it when `competeWithStrength` and 14 HCP,
// or always over it without `competeWithStrength`), three, four, six. A hand below 10
// opening points bids six when `slamBelowRange`, else counts as a minimum.
i16 RaiseDoubledMajor(const OpenerRebid& r, int major, bool competeWithStrength, bool slamBelowRange) {
  const int e = r.OpeningPoints();
  const i16 two = BidCode(2, major);
  if (e < kRaiseMinPoints && slamBelowRange) return BidCode(kSlamLevel, major);
  if (e <= kRaiseTwoMax) {
    if (r.lastBid < two) return two;
    const bool compete = !competeWithStrength || r.Hcp() >= kCompeteHcp;
    return compete ? BidCode(3, major) : two;
  }
  if (e <= kRaiseThreeMax) return BidCode(3, major);
  if (e <= kRaiseFourMax) return BidCode(4, major);
  return BidCode(kSlamLevel, major);
}

// The rebid without four cards in the major partner's double showed: by HCP a
// notrump, the minor or the other minor, lifted over the last bid.
i16 NoFitRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  const int os = r.openingStrain;
  const i16 oc = r.opening;
  i16 b = Pass;
  if (r.Hcp() <= kBalancedMinimum) {
    // 3a: minimum: 1NT when cheap, the minor, clubs after 1D, the minor when their
    // side has bid only once; else pass
    ctx.Row("3a");
    if (r.NoShortSuit() && r.lastBid < kOneNotrump) {
      b = kOneNotrump;
    } else if (r.Len(os) >= kFiveCards) {
      b = static_cast<i16>(oc + OpenerRebid::kOneLevelUp);
    } else if (os == Diamonds && r.Len(Clubs) >= kFourCards && r.overcallStrain != Clubs) {
      b = kTwoClubs;
    } else if (ctx.Records().Advancer.Calls[0] < 10) {
      b = static_cast<i16>(oc + OpenerRebid::kOneLevelUp);
    }
  } else if (r.Hcp() <= kBalancedMedium) {
    // 3b: medium: the minor, the other minor, else 1NT
    ctx.Row("3b");
    if (r.Len(os) >= kFiveCards) {
      b = oc;
    } else if (os == Diamonds && r.Len(Clubs) >= kFourCards) {
      b = kTwoClubs;
    } else if (os == Clubs && r.Len(Diamonds) >= kFourCards) {
      b = kTwoDiamonds;
    } else {
      b = kOneNotrump;
    }
  } else {
    // 3c: strong: 2NT or 3NT balanced, a jump in the minor, the other minor, else 2NT;
    // one more level than the others
    ctx.Row("3c");
    if (r.NoShortSuit() && r.Hcp() <= kTwoNotrumpMax) {
      b = kTwoNotrump;
    } else if (r.NoShortSuit() && r.Hcp() == kThreeNotrumpHcp) {
      b = kThreeNotrump;
    } else if (r.Len(os) >= kFiveCards) {
      b = static_cast<i16>(oc + 2 * OpenerRebid::kOneLevelUp);
    } else if (os == Diamonds && r.Len(Clubs) >= kFourCards) {
      b = kTwoClubs;
    } else if (os == Clubs && r.Len(Diamonds) >= kFourCards) {
      b = kTwoDiamonds;
    } else {
      b = kTwoNotrump;
    }
    const i16 raised = r.RaiseOnce(b);
    r.NoteChange("strong: raised once", b, raised);
    b = raised;
  }
  // then over the last bid: raised once, and once more when still not above it
  const i16 raised = r.RaiseOnce(r.RaiseOnce(b));
  r.NoteChange("not above the last bid", b, raised);
  return raised;
}

// Partner doubled the overcall: with negative doubles raise the major it showed, or
// make the no-fit rebid; without them, or over their notrump, pass.
i16 RebidMinorAfterResponderDouble(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMinorAfterResponderDouble");
  // 1: a penalty double: leave it in
  if (!r.NegativeDoubles()) {
    ctx.Row(1);
    r.ShowHcp(kResponseMinHcp, kResponseMaxHcp);
    return Pass;
  }
  switch (r.overcallStrain) {
    case Clubs:
    case Diamonds: {
      // 2a: they overcalled our minor: pass
      if (r.overcallStrain == r.openingStrain) {
        ctx.Row("2a");
        return Pass;
      }
      // 2b: their other minor: partner has both majors; raise the longer
      r.ShowLength(Hearts, kFourCards);
      r.ShowLength(Spades, kFourCards);
      r.ShowHcp(kResponseMinHcp, kResponseMaxHcp);
      if (r.Len(Hearts) < kFourCards && r.Len(Spades) < kFourCards) return NoFitRebid(r);
      ctx.Row("2b");
      const int major = r.Len(Hearts) < r.Len(Spades) ? Spades : Hearts;
      return RaiseDoubledMajor(r, major, true, true);
    }
    case Hearts: {
      // 2c: their hearts: partner has spades
      r.ShowLength(Spades, kFourCards);
      r.ShowHcp(kResponseMinHcp, kResponseMaxHcp);
      if (r.Len(Spades) < kFourCards) return NoFitRebid(r);
      ctx.Row("2c");
      const i16 b = RaiseDoubledMajor(r, Spades, true, false);
      const i16 raised = r.RaiseOnce(b);
      r.NoteChange("not above the last bid", b, raised);
      return raised;
    }
    case Spades: {
      // 2d: their spades: partner has hearts and at most 9 HCP
      r.ShowLength(Hearts, kFourCards);
      r.ShowHcp(kResponseMinHcp, kNegDoubleOfSpadesMaxHcp);
      if (r.Len(Hearts) < kFourCards) return NoFitRebid(r);
      ctx.Row("2d");
      const i16 b = RaiseDoubledMajor(r, Hearts, false, false);
      const i16 raised = r.RaiseOnce(b);
      r.NoteChange("not above the last bid", b, raised);
      return raised;
    }
    default:
      // 2e: their notrump: partner's double is for penalty
      ctx.Row("2e");
      r.ShowHcp(kDoubleOfNotrumpMinHcp, kDoubleOfNotrumpMaxHcp);
      return Pass;
  }
}

// ---- the responder redoubled a takeout double -----------------------------------------

// Partner redoubled: show a major unless their side bid spades (a Pass counts as
// spades here, by its code), else notrump or a minor; a level higher with 19 HCP.
i16 RebidMinorAfterRedouble(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMinorAfterRedouble");
  r.ShowHcp(kRedoubleMinHcp, kResponseMaxHcp);
  const bool strong = r.Hcp() >= kJumpShiftMinHcp;
  const bool spadesBid = CallStrain(ctx.Records().DoublerAdvancer.Calls[0]) == Spades;
  const int os = r.openingStrain;
  const i16 step = strong ? OpenerRebid::kOneLevelUp : 0;  // the strong column: one level up
  i16 b = Pass;
  if (r.Len(Spades) >= r.Len(Hearts) && r.Len(Spades) >= kFourCards && !spadesBid) {
    // 1: spades, at least as long as the hearts
    ctx.Row(1);
    b = kOneSpades;
  } else if (r.Len(Hearts) >= kFourCards && !spadesBid) {
    // 2: hearts
    ctx.Row(2);
    b = kOneHearts;
  } else if (r.NoShortSuit() && (!strong || ctx.Records().LastBidStrain != NoTrump)) {
    // 3: no short suit: notrump
    ctx.Row(3);
    b = kOneNotrump;
  } else if (r.Len(os) >= kFiveCards) {
    // 4: five of the minor
    ctx.Row(4);
    b = static_cast<i16>(r.opening + OpenerRebid::kOneLevelUp);
  } else if (os == Diamonds && r.Len(Clubs) >= kFourCards) {
    // 5: 1D with four clubs
    ctx.Row(5);
    b = kTwoClubs;
  } else if (os == Clubs && r.Len(Diamonds) >= kFourCards) {
    // 6: 1C with four diamonds
    ctx.Row(6);
    b = kTwoDiamonds;
  } else {
    // 7: rebid the minor
    ctx.Row(7);
    b = static_cast<i16>(r.opening + OpenerRebid::kOneLevelUp);
  }
  b = static_cast<i16>(b + step);
  const i16 call = b > r.lastBid ? b : static_cast<i16>(b + OpenerRebid::kOneLevelUp);
  r.NoteChange("not above the last bid", b, call);
  return call;
}

// ---- the responder bid a minor ----------------------------------------------------

// Partner raised the minor: pass, invite or bid game by opening points.
i16 RaisedMinorRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  const int os = r.openingStrain;
  const int e = r.OpeningPoints();
  const bool spades = r.Len(Spades) >= kFiveCards;
  const bool hearts = r.Len(Hearts) >= kFiveCards;
  r.ShowLength(os, os == Clubs ? kClubRaiseLength : kDiamondRaiseLength);
  switch (r.responseLevel) {
    case 2:
      r.ShowHcp(kResponseMinHcp, kRaiseMaxHcp);
      if (e <= kRaisedPassMax) {
        // A1: a minimum: pass the single raise
        ctx.Row("A1");
        return Pass;
      }
      if (e <= kRaisedInviteMax) {
        // A2: invite: a five-card major, 2NT without a short suit, else three of the minor
        ctx.Row("A2");
        if (spades) return r.lastBid < kTwoNotrump ? kTwoSpades : kThreeSpades;
        if (hearts) return r.lastBid < kTwoSpades ? kTwoHearts : BidCode(3, Hearts);
        return r.NoShortSuit() ? kTwoNotrump : r.OpeningSuitAt(3);
      }
      // A3: game values: a five-card major, 3NT without a short suit, else four of the minor
      ctx.Row("A3");
      if (spades) return r.lastBid < kThreeNotrump ? kThreeSpades : BidCode(4, Spades);
      if (hearts) return r.lastBid < kThreeSpades ? BidCode(3, Hearts) : BidCode(4, Hearts);
      return r.NoShortSuit() ? kThreeNotrump : r.OpeningSuitAt(4);
    case 3:
      r.ShowHcp(kJumpRaiseMinHcp, kJumpRaiseMaxHcp);
      if (e <= kJumpRaisedMinimum) {
        // A4: a minimum: 3NT without a short suit, else four of the minor
        ctx.Row("A4");
        return r.NoShortSuit() ? kThreeNotrump : static_cast<i16>(r.response + OpenerRebid::kOneLevelUp);
      }
      if (e <= kJumpRaisedMedium) {
        // A5: a five-card major, 3NT, else five of the minor
        ctx.Row("A5");
        if (spades) return kThreeSpades;
        if (hearts) return BidCode(3, Hearts);
        return r.NoShortSuit() ? kThreeNotrump : r.OpeningSuitAt(5);
      }
      // A6: slam values: ask for aces
      ctx.Row("A6");
      return kFourNotrump;
    case 4:
      r.ShowHcp(kGameRaiseMinHcp, kGameRaiseMaxHcp);
      if (e <= kGameRaisedPassMax) {
        // A7: a minimum: pass
        ctx.Row("A7");
        return Pass;
      }
      if (e <= kGameRaisedFiveMax) {
        // A8: five of the minor
        ctx.Row("A8");
        return r.OpeningSuitAt(5);
      }
      // A9: slam values: ask for aces
      ctx.Row("A9");
      return kFourNotrump;
    default:
      // A10: any other raise: pass
      ctx.Row("A10");
      return Pass;
  }
}

// Partner bid the other minor: a five-card major, notrump, the minor, or a raise.
i16 OtherMinorRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  const int os = r.openingStrain;
  const int rs = r.responseStrain;
  const int rl = r.responseLevel;
  const bool strong = r.Hcp() > kBalancedMedium;
  r.ShowLength(rs, rl >= 3 ? kFiveCards : kFourCards);
  r.ShowHcp(rl >= 2 ? kNewSuitTwoLevelMinHcp : kResponseMinHcp, kResponseMaxHcp);
  // B1: five hearts at partner's level, a level higher when strong
  if (r.Len(Hearts) >= kFiveCards) {
    ctx.Row("B1");
    return BidCode(rl + (strong ? 1 : 0), Hearts);
  }
  // B2: five spades likewise
  if (r.Len(Spades) >= kFiveCards) {
    ctx.Row("B2");
    return BidCode(rl + (strong ? 1 : 0), Spades);
  }
  const bool longMinor = r.Len(os) >= kFiveCards;
  // the minor over partner's suit: diamonds at its level, clubs one higher; a jump one more
  const int minorLevel = os == Diamonds ? rl : rl + 1;
  if (ctx.Shown(kShownMin, rs, r.seat) + r.Len(rs) < kFitCards) {
    if (r.Hcp() <= kBalancedMinimum) {
      // B3a: minimum without a fit: notrump while cheap, else the minor
      ctx.Row("B3a");
      if (r.NoShortSuit() && rl < 2) return kOneNotrump;
      if (r.NoShortSuit() && rl < 3) return kTwoNotrump;
      return BidCode(minorLevel, os);
    }
    if (r.Hcp() <= kBalancedMedium) {
      // B3b: medium: a jump in a five-card minor, else notrump (a level higher at the
      // top of a 15-17 notrump range)
      ctx.Row("B3b");
      if (longMinor) return BidCode(minorLevel + 1, os);
      return BidCode(rl + (TopOfNotrumpRange(r) ? 1 : 0), NoTrump);
    }
    // B3c: strong: 2NT or 3NT over a one-level response, a jump in a five-card minor,
    // else notrump at partner's level
    ctx.Row("B3c");
    if (r.NoShortSuit() && r.Hcp() <= kTwoNotrumpMax && rl < 2) return kTwoNotrump;
    if (r.NoShortSuit() && r.Hcp() >= kThreeNotrumpHcp && rl < 2) return kThreeNotrump;
    if (longMinor) return BidCode(minorLevel + 1, os);
    return BidCode(rl, NoTrump);
  }
  // B4: a fit: 3NT over a three-level response with their suit held, else raise
  ctx.Row("B4");
  const bool stopped =
      r.overcall == OpenerRebid::kNoOvercall || StopperTest(ctx, r.seat, r.overcallStrain) == 1;
  if (rl == 3 && r.NoShortSuit() && stopped) return kThreeNotrump;
  return static_cast<i16>(r.response + OpenerRebid::kOneLevelUp);
}

// Partner bid a minor: its raise of ours, or the other minor.
i16 RebidMinorAfterMinorResponse(OpenerRebid& r) {
  auto scope = r.ctx.Enter("RebidMinorAfterMinorResponse");
  const i16 call = r.responseStrain == r.openingStrain ? RaisedMinorRebid(r) : OtherMinorRebid(r);
  // finally, with nothing bid since the response, a bid below it goes one level up
  if (!r.NothingBidSinceResponse()) return call;
  const i16 lifted = r.LiftBelowLastBid(call);
  r.NoteChange("below the response", call, lifted);
  return lifted;
}

// ---- the responder bid a major -------------------------------------------------------

// Partner bid a major: raise it with eight cards together, else a rebid by HCP.
i16 RebidMinorAfterMajorResponse(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMinorAfterMajorResponse");
  const int os = r.openingStrain;
  const i16 oc = r.opening;
  const int rs = r.responseStrain;
  const int rl = r.responseLevel;
  const int overcallStrain = r.overcallStrain;

  // 1: what the response showed: four cards and 6..18 HCP (five for 1S that could have
  // been a negative double of 1H, or for hearts over their spades); a jump shows five
  // cards and 19..25, or after a takeout double six cards and a weak hand
  int length = kFourCards;
  int minHcp = kResponseMinHcp;
  int maxHcp = kResponseMaxHcp;
  if (rl == 1) {
    const bool spadesOverHearts = r.NegativeDoubles() && r.overcall == kOneHearts && r.response == kOneSpades;
    if (spadesOverHearts) length = kFiveCards;
  } else if (r.ResponseSkippedLevel()) {
    if (r.TakeoutDoubled()) {
      length = kWeakJumpLength;
      minHcp = 0;
      maxHcp = kWeakJumpMaxHcp;
    } else {
      length = kJumpShiftLength;
      minHcp = kJumpShiftMinHcp;
      maxHcp = kJumpShiftMaxHcp;
    }
  } else if (overcallStrain == Spades && rs == Hearts) {
    length = kFiveCards;
  }
  r.ShowLength(rs, length);
  r.ShowHcp(minHcp, maxHcp);

  i16 b = Pass;
  if (maxHcp < kResponseMinHcp && r.Hcp() < kStrongEnoughToBid) {
    // 2: a weak jump: pass unless very strong
    ctx.Row(2);
    return Pass;
  }
  if (r.Len(rs) + length >= kFitCards) {
    // 3: a fit: raise one, two or three levels by opening points
    ctx.Row(3);
    const int e = r.OpeningPoints();
    const int levels = e <= kSingleRaiseMax ? 1 : (e <= kDoubleRaiseMax ? 2 : 3);
    b = static_cast<i16>(r.response + levels * OpenerRebid::kOneLevelUp);
  } else if (r.Hcp() <= kBalancedMinimum) {
    // 4a: minimum: 1S over 1H, 1NT, the minor, clubs after 1D, 2NT over a jump, else
    // the minor; a level higher when not above the response
    ctx.Row("4a");
    if (rs == Hearts && rl == 1 && r.Len(Spades) >= kFourCards) {
      b = kOneSpades;
    } else if (r.NoShortSuit() && rl < 2) {
      b = kOneNotrump;
    } else if (r.Len(os) >= kFiveCards) {
      b = static_cast<i16>(oc + OpenerRebid::kOneLevelUp);
    } else if (os == Diamonds && r.Len(Clubs) >= kFourCards) {
      b = kTwoClubs;
    } else if (r.NoShortSuit() && r.response - oc >= OpenerRebid::kOneLevelUp) {
      b = kTwoNotrump;
    } else {
      b = static_cast<i16>(oc + OpenerRebid::kOneLevelUp);
    }
    if (r.response >= b) {
      const i16 lifted = static_cast<i16>(b + OpenerRebid::kOneLevelUp);
      r.NoteChange("not above the response", b, lifted);
      b = lifted;
    }
  } else if (r.Hcp() <= kBalancedMedium) {
    // 4b: medium: the other major, a jump in six of the minor, notrump, the minor, the
    // other minor, else notrump
    ctx.Row("4b");
    const i16 notrump = TopOfNotrumpRange(r) ? kTwoNotrump : kOneNotrump;
    if (rs == Hearts && r.Len(Spades) >= kFourCards && overcallStrain != Spades) {
      b = r.lastBid >= kOneNotrump ? kTwoSpades : kOneSpades;
    } else if (rs == Spades && r.Len(Hearts) >= kFourCards && overcallStrain != Hearts) {
      b = r.lastBid >= kTwoSpades ? BidCode(3, Hearts) : kTwoHearts;
    } else if (r.Len(os) >= kLongMinor) {
      b = static_cast<i16>(oc + 2 * OpenerRebid::kOneLevelUp);
    } else if (r.NoShortSuit() && rl < 2) {
      b = notrump;
    } else if (r.Len(os) >= kFiveCards) {
      b = static_cast<i16>(oc + OpenerRebid::kOneLevelUp);
    } else if (os == Diamonds && r.Len(Clubs) >= kFourCards && overcallStrain != Clubs) {
      b = kTwoClubs;
    } else if (os == Clubs && r.Len(Diamonds) >= kFourCards && overcallStrain != Diamonds) {
      b = kTwoDiamonds;
    } else {
      b = rl == 1 ? notrump : kTwoNotrump;
    }
  } else {
    // 4c: strong: 2NT or 3NT over a one-level response, a reverse into the other
    // major, a jump in the minor, the other minor, else 2NT; a level higher when not
    // above the last bid
    ctx.Row("4c");
    if (r.NoShortSuit() && r.Hcp() <= kTwoNotrumpMax && rl < 2) {
      b = kTwoNotrump;
    } else if (r.NoShortSuit() && r.Hcp() == kThreeNotrumpHcp && rl < 2) {
      b = kThreeNotrump;
    } else if (rs == Hearts && r.Len(Spades) >= kFourCards) {
      b = kTwoSpades;
    } else if (rs == Spades && r.Len(Hearts) >= kFourCards) {
      b = kTwoHearts;
    } else if (r.Len(os) >= kFiveCards) {
      b = static_cast<i16>(oc + 2 * OpenerRebid::kOneLevelUp);
    } else if (os == Diamonds && r.Len(Clubs) >= kFourCards) {
      b = kTwoClubs;
    } else if (os == Clubs && r.Len(Diamonds) >= kFourCards) {
      b = kTwoDiamonds;
    } else {
      b = kTwoNotrump;
    }
    if (r.lastBid >= b) {
      const i16 lifted = static_cast<i16>(b + OpenerRebid::kOneLevelUp);
      r.NoteChange("not above the last bid", b, lifted);
      b = lifted;
    }
  }
  // 5: finally, after their bid over the response, a bid below it goes one level up
  if (r.NothingBidSinceResponse()) return b;
  const i16 lifted = r.LiftBelowLastBid(b);
  r.NoteChange("below their bid", b, lifted);
  return lifted;
}

// ---- the responder bid notrump -------------------------------------------------------

// A five-card major, else the other five-card minor, at `level`; `fallback` when none.
// Majors only with `majorsAllowed`.
i16 FiveCardSuitAt(const OpenerRebid& r, int level, bool majorsAllowed, i16 fallback) {
  if (majorsAllowed && r.Len(Hearts) >= kFiveCards) return BidCode(level, Hearts);
  if (majorsAllowed && r.Len(Spades) >= kFiveCards) return BidCode(level, Spades);
  const int other = OtherMinor(r.openingStrain);
  if (r.Len(other) >= kFiveCards) return BidCode(level, other);
  return fallback;
}

// Partner bid notrump: balanced hands raise notrump by HCP, others show a suit or
// rebid the minor by opening points; 4NT and 5NT are slam asks.
i16 RebidMinorAfterNotrumpResponse(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMinorAfterNotrumpResponse");
  const int os = r.openingStrain;
  const i16 oc = r.opening;
  const int hcp = r.Hcp();
  const int e = r.OpeningPoints();
  const int rl = r.responseLevel;
  if (rl >= 1 && rl <= 3) {
    for (int suit = Clubs; suit <= Spades; ++suit) r.ShowLength(suit, kNotrumpResponseLength);
  }
  switch (rl) {
    case 1:
      if (os == Diamonds) {
        // 1a: 1D-1NT: balanced raise by HCP; else diamonds, a reverse or clubs
        ctx.Row("1a");
        r.ShowHcp(kResponseMinHcp, kRaiseMaxHcp);
        if (r.NoShortSuit()) {
          if (hcp <= kOneDiamondPassMax) return Pass;
          if (hcp <= kOneDiamondInviteMax) return kTwoNotrump;
          return hcp <= kOneDiamondGameMax ? kThreeNotrump : kFourNotrump;
        }
        const i16 c = e < kJumpRebidMinPoints ? kTwoDiamonds : BidCode(3, Diamonds);
        return FiveCardSuitAt(r, CallLevel(c), e >= kReverseMinPoints, c);
      }
      // 1b: 1C-1NT: balanced raise by HCP; else clubs, or a suit with extras
      ctx.Row("1b");
      r.ShowHcp(r.settings.OneClubOneNTMin, r.settings.OneClubOneNTMax);
      if (r.NoShortSuit()) {
        if (hcp <= kOneClubPassMax) return Pass;
        if (hcp <= kOneClubInviteMax) return kTwoNotrump;
        return hcp <= kOneClubGameMax ? kThreeNotrump : kFourNotrump;
      }
      if (e < kReverseMinPoints) return kTwoClubs;
      {
        const i16 c = e < kJumpRebidMinPoints ? kTwoClubs : kThreeClubs;
        return FiveCardSuitAt(r, CallLevel(c), true, c);
      }
    case 2:
      // 2: 2NT: 3NT or 4NT balanced; else a five-card suit or three of the minor
      ctx.Row(2);
      r.ShowHcp(kJumpRaiseMinHcp, kJumpRaiseMaxHcp);
      if (r.NoShortSuit()) return hcp <= kTwoNotrumpGameMax ? kThreeNotrump : kFourNotrump;
      if (e >= kReverseMinPoints) {
        if (r.Len(Hearts) >= kFiveCards) return BidCode(3, Hearts);
        if (r.Len(Spades) >= kFiveCards) return kThreeSpades;
        return FiveCardSuitAt(r, e < kJumpRebidMinPoints ? 3 : 4, false,
                              static_cast<i16>(oc + 2 * OpenerRebid::kOneLevelUp));
      }
      if (os == Diamonds && r.Len(Clubs) >= kFiveCards) return kThreeClubs;
      return static_cast<i16>(oc + 2 * OpenerRebid::kOneLevelUp);
    case 3: {
      // 3: 3NT: pass or 4NT balanced; else a suit at the four or five level, or the minor
      ctx.Row(3);
      r.ShowHcp(kGameRaiseMinHcp, kGameRaiseMaxHcp);
      if (r.NoShortSuit()) return hcp <= kThreeNotrumpPassMax ? i16{Pass} : kFourNotrump;
      if (e >= kJumpRebidMinPoints) {
        // a five-card major at the five level, the other minor at the six level
        if (r.Len(Hearts) >= kFiveCards) return BidCode(5, Hearts);
        if (r.Len(Spades) >= kFiveCards) return BidCode(5, Spades);
        return FiveCardSuitAt(r, kSlamLevel, false, static_cast<i16>(oc + 4 * OpenerRebid::kOneLevelUp));
      }
      if (e >= kReverseMinPoints) {
        return FiveCardSuitAt(r, 4, true, static_cast<i16>(oc + 3 * OpenerRebid::kOneLevelUp));
      }
      if (os == Diamonds && r.Len(Clubs) >= kFiveCards) return BidCode(4, Clubs);
      return static_cast<i16>(oc + 3 * OpenerRebid::kOneLevelUp);
    }
    default:
      // 4..6: 4NT and 5NT ask for aces and for the slam; a slam response is passed
      return NotrumpSlamResponse(r);
  }
}

}  // namespace

i16 RebidAfterMinorOpening(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterMinorOpening");
  return RebidByResponse(
      ctx, seat,
      {&RebidMinorAfterPass, &RebidMinorAfterResponderDouble, &RebidMinorAfterRedouble,
       &RebidMinorAfterMinorResponse, &RebidMinorAfterMajorResponse, &RebidMinorAfterNotrumpResponse});
}

}  // namespace kelvara
