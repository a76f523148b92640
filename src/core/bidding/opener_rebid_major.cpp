// The opener's second call after 1H or 1S. RebidAfterMajorOpening chooses a
// procedure by the responder's first call (Pass, Double, Redouble, or a bid in a
// minor, a major or notrump); that procedure notes in PartnerShown what the response
// showed and returns the rebid. Whatever it returns then passes OpponentStrainFilter
// (no rebid in a strain an opponent bid first) and, in OpenerSecondCall, the final
// check of the bid limits.
//
// Raises of partner's suit go up by the raise steps: one level with up to 15 opening
// points, two with 16..19, three with 20 or more. Some rows name a bid that cannot
// outbid the auction (the opening bid itself, say); the final check makes it Pass.

#include "bidding/opener_rebid.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"
#include "bidding/slam.h"

namespace kelvara {
namespace {

using namespace rebid_calls;

constexpr int kSixCards = 6;    // a suit to rebid
constexpr int kSevenCards = 7;  // a suit to insist on
constexpr int kFiveCards = 5;
constexpr int kFourCards = 4;
constexpr int kThreeCards = 3;  // support for partner's major
constexpr int kTwoCards = 2;    // a doubleton: enough to return to partner's spades
constexpr int kStrongHcp = 16;  // a new suit after partner passed, the three level
constexpr int kMediumMax = 18;  // 16..18
constexpr int kJumpHcp = 19;    // one level more
constexpr int kTwoNotrumpMax = 20;
constexpr int kThreeNotrumpHcp = 21;
constexpr int kMinimumMax = 14;      // 1S-2H, 1S-3H: up to 14 is a minimum
constexpr int kMinimumWithFit = 14;  // a raise of partner's four-level minor

// Raise steps by opening points.
constexpr int kSingleRaiseMax = 15;
constexpr int kDoubleRaiseMax = 19;

// What the responder's calls show.
constexpr int kPassMaxHcp = 5;
constexpr int kResponseMinHcp = 6;
constexpr int kResponseMaxHcp = 18;
constexpr int kDoubleOfNotrumpMinHcp = 8;
constexpr int kDoubleOfNotrumpMaxHcp = 12;
constexpr int kTwoLevelMinHcp = 10;  // a new suit at the two level, a redouble
constexpr int kJumpShiftMinHcp = 19;
constexpr int kJumpShiftMaxHcp = 25;
constexpr int kStrongJumpMaxHcp = 22;  // a jump in the other major: 19..22
constexpr int kRaiseMaxHcp = 9;        // a single raise, a notrump response: 6..9
constexpr int kLimitRaiseMinHcp = 13;  // a jump raise: 13..15
constexpr int kLimitRaiseMaxHcp = 15;
constexpr int kCompetitiveRaiseMinHcp = 11;  // a jump raise over their two-level spades: 11..15
constexpr int kGameRaiseLength = 5;          // a raise to four: five trumps, 6..9
constexpr int kNotrumpResponseLength = 2;    // 2NT and 3NT: two cards in every suit
constexpr int kThreeNotrumpMinHcp = 16;

// Opening points after partner's single raise.
constexpr int kSingleRaisePassMax = 13;
constexpr int kSingleRaiseTryMax = 16;
constexpr int kSingleRaiseGameMin = 20;
constexpr int kSixCardGameMin = 19;  // 17..19: game with six trumps and 19
// Opening points after partner's jump raise.
constexpr int kJumpRaiseGameMax = 17;
constexpr int kJumpRaiseControlMax = 20;
constexpr int kCompetitiveGameMin = 16;
// Opening points after 1S-3H.
constexpr int kHeartJumpLowMax = 13;
constexpr int kHeartJumpMediumMax = 16;

// Opening points for raising partner's doubled-for major.
constexpr int kDoubleRaiseThreeMin = 16;
constexpr int kDoubleRaiseFourMin = 20;

constexpr int kSmallSlam = 6;
constexpr int kGrandSlam = 7;

int OtherMajor(int major) {
  return major == Hearts ? Spades : Hearts;
}

// Levels a raise of partner's suit goes up: 1 with up to 15 opening points, 2 with
// 16..19, 3 with 20 or more.
int RaiseSteps(const OpenerRebid& r) {
  const int e = r.OpeningPoints();
  if (e <= kSingleRaiseMax) return 1;
  return e <= kDoubleRaiseMax ? 2 : 3;
}

// Partner's suit raised by the raise steps.
i16 RaiseByPoints(const OpenerRebid& r) {
  return static_cast<i16>(r.response + RaiseSteps(r) * OpenerRebid::kOneLevelUp);
}

// Partner's suit one level up with up to 15 opening points, else two.
i16 RaiseOneOrTwo(const OpenerRebid& r) {
  const int levels = r.OpeningPoints() <= kSingleRaiseMax ? 1 : 2;
  return static_cast<i16>(r.response + levels * OpenerRebid::kOneLevelUp);
}

// A four-card minor at `level`: the longer one; of equal lengths clubs when
// `clubsOnTie`, else diamonds. 0 when neither minor has four cards.
i16 LongerMinorAt(const OpenerRebid& r, int level, bool clubsOnTie) {
  const int clubs = r.Len(Clubs);
  const int diamonds = r.Len(Diamonds);
  const bool clubsFirst = clubsOnTie ? clubs >= diamonds : clubs > diamonds;
  if (clubsFirst && clubs >= kFourCards) return BidCode(level, Clubs);
  if (diamonds >= kFourCards) return BidCode(level, Diamonds);
  return 0;
}

// The longer four-card minor at `level` (clubs on a tie), else `otherwise`.
i16 MinorOr(const OpenerRebid& r, int level, i16 otherwise) {
  const i16 minor = LongerMinorAt(r, level, true);
  return minor != 0 ? minor : otherwise;
}

// ---- the responder passed ---------------------------------------------------------

// Partner passed over their call: rebid six, show the other major with extras, else
// notrump or a minor.
i16 RebidMajorAfterPass(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMajorAfterPass");
  r.ShowHcp(0, kPassMaxHcp);
  const int os = r.openingStrain;
  // 1: six of the major: rebid it
  if (r.Len(os) >= kSixCards) {
    ctx.Row(1);
    return static_cast<i16>(r.opening + OpenerRebid::kOneLevelUp);
  }
  // 2: 1S with four hearts and a strong hand
  if (os == Spades && r.Len(Hearts) >= kFourCards && r.Hcp() >= kStrongHcp) {
    ctx.Row(2);
    return kTwoHearts;
  }
  // 3: 1H with four spades and a strong hand
  if (os == Hearts && r.Len(Spades) >= kFourCards && r.Hcp() >= kStrongHcp) {
    ctx.Row(3);
    return kTwoSpades;
  }
  // 4: balanced: 1NT while it is still cheap
  if (r.Balanced()) {
    ctx.Row(4);
    return r.lastBid < kOneNotrump ? kOneNotrump : i16{Pass};
  }
  // 5: four clubs, at least as many as diamonds; a strong hand jumps over their 2C or more
  if (r.Len(Clubs) >= kFourCards && r.Len(Clubs) >= r.Len(Diamonds)) {
    ctx.Row(5);
    return r.lastBid < kTwoClubs || r.Hcp() < kStrongHcp ? kTwoClubs : kThreeClubs;
  }
  // 6: four diamonds; a strong hand jumps over their bid above 2C
  if (r.Len(Diamonds) >= kFourCards) {
    ctx.Row(6);
    return r.lastBid <= kTwoClubs || r.Hcp() < kStrongHcp ? kTwoDiamonds : BidCode(3, Diamonds);
  }
  // 7: nothing to add
  ctx.Row(7);
  return Pass;
}

// ---- the responder doubled an overcall ---------------------------------------------

// Notrump by HCP after partner's double: 1NT, 2NT with 16..18, 3NT with 19 or more.
i16 NotrumpByHcp(const OpenerRebid& r) {
  if (r.Hcp() < kStrongHcp) return kOneNotrump;
  return r.Hcp() <= kMediumMax ? kTwoNotrump : kThreeNotrump;
}

// Notrump over their overcall above 1NT: 2NT, 3NT with 16 or more.
i16 NotrumpOverTwoLevel(const OpenerRebid& r) {
  return r.Hcp() < kStrongHcp ? kTwoNotrump : kThreeNotrump;
}

// The opening major again after partner's double: two of it, three with 16 HCP.
i16 MajorAgain(const OpenerRebid& r) {
  const int levels = r.Hcp() < kStrongHcp ? 1 : 2;
  return static_cast<i16>(r.opening + levels * OpenerRebid::kOneLevelUp);
}

// Without four cards in the major partner's double showed: the six-card major (raised
// over the last bid), the major again when unbalanced, else notrump by HCP.
i16 NoFitRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  // N1: six of the major
  if (r.Len(r.openingStrain) >= kSixCards) {
    ctx.Row("N1");
    const i16 b = MajorAgain(r);
    const i16 raised = r.RaiseOnce(b);
    r.NoteChange("not above the last bid", b, raised);
    return raised;
  }
  // N2: unbalanced: the major again
  if (!r.Balanced()) {
    ctx.Row("N2");
    return static_cast<i16>(r.opening + OpenerRebid::kOneLevelUp);
  }
  // N3: over their two-level overcall: 2NT or 3NT
  if (r.overcall > kOneNotrump) {
    ctx.Row("N3");
    return NotrumpOverTwoLevel(r);
  }
  // N4: notrump by HCP
  ctx.Row("N4");
  return NotrumpByHcp(r);
}

// Over their overcall in the other major partner's double shows both minors: the
// major again with six, a four-card minor by HCP, else the major or notrump.
i16 BothMinorsRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  const int minorLevel = r.Hcp() < kStrongHcp ? 2 : (r.Hcp() <= kMediumMax ? 3 : 4);
  // 4a: six of the major
  if (r.Len(r.openingStrain) >= kSixCards) {
    ctx.Row("4a");
    const i16 b = MajorAgain(r);
    if (r.openingStrain != Hearts) return b;
    const i16 raised = r.RaiseOnce(b);
    r.NoteChange("not above the last bid", b, raised);
    return raised;
  }
  i16 b = Pass;
  const i16 minor = LongerMinorAt(r, minorLevel, true);
  if (minor != 0 && CallStrain(minor) == Clubs) {
    // 4b: four clubs, at least as many as diamonds
    ctx.Row("4b");
    b = minor;
  } else if (minor != 0) {
    // 4c: four diamonds
    ctx.Row("4c");
    b = minor;
  } else if (!r.Balanced()) {
    // 4d: unbalanced: the major again
    ctx.Row("4d");
    b = static_cast<i16>(r.opening + OpenerRebid::kOneLevelUp);
  } else if (r.overcall > kOneNotrump) {
    // 4e: over their two-level overcall: 2NT or 3NT
    ctx.Row("4e");
    b = NotrumpOverTwoLevel(r);
  } else {
    // 4f: notrump by HCP
    ctx.Row("4f");
    b = NotrumpByHcp(r);
  }
  return b;
}

// Partner doubled the overcall: with negative doubles raise the other major it
// showed or make the no-fit rebid; over their other major show a minor; else pass.
i16 RebidMajorAfterResponderDouble(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMajorAfterResponderDouble");
  const int os = r.openingStrain;
  const int otherMajor = OtherMajor(os);
  // 1: a penalty double: leave it in
  if (!r.NegativeDoubles()) {
    ctx.Row(1);
    r.ShowHcp(kResponseMinHcp, kResponseMaxHcp);
    return Pass;
  }
  // 2: their minor: partner has the other major; raise it by opening points
  if (r.overcallStrain == Clubs || r.overcallStrain == Diamonds) {
    r.ShowLength(otherMajor, kFourCards);
    r.ShowHcp(kResponseMinHcp, kResponseMaxHcp);
    if (r.Len(otherMajor) < kFourCards) return NoFitRebid(r);
    ctx.Row(2);
    const int e = r.OpeningPoints();
    const int level = e < kDoubleRaiseThreeMin ? 2 : (e < kDoubleRaiseFourMin ? 3 : 4);
    return BidCode(level, otherMajor);
  }
  // 3: they overcalled our major: pass
  if (r.overcallStrain == os) {
    ctx.Row(3);
    return Pass;
  }
  // 4: their other major: partner has both minors; after 1H any bid below theirs
  // goes one level up
  if (r.overcallStrain == otherMajor) {
    r.ShowLength(Clubs, kFourCards);
    r.ShowLength(Diamonds, kFourCards);
    r.ShowHcp(kResponseMinHcp, kResponseMaxHcp);
    const i16 b = BothMinorsRebid(r);
    if (os != Hearts) return b;
    const i16 lifted = r.LiftBelowLastBid(b);
    r.NoteChange("below their bid", b, lifted);
    return lifted;
  }
  // 5: their notrump: partner's double is for penalty
  ctx.Row(5);
  r.ShowHcp(kDoubleOfNotrumpMinHcp, kDoubleOfNotrumpMaxHcp);
  return Pass;
}

// ---- the responder redoubled a takeout double -----------------------------------------

// Partner redoubled: rebid six of the major with extras, show hearts after 1S, else a
// new suit or notrump over the last bid, a level higher with 19 HCP.
i16 RebidMajorAfterRedouble(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMajorAfterRedouble");
  r.ShowHcp(kTwoLevelMinHcp, kResponseMaxHcp);
  const int os = r.openingStrain;
  // 1: six of the major: two of it with 16 HCP, else the opening bid (no rebid)
  if (r.Len(os) >= kSixCards) {
    ctx.Row(1);
    return r.Hcp() < kStrongHcp ? r.opening : static_cast<i16>(r.opening + OpenerRebid::kOneLevelUp);
  }
  // 2: 1S with four hearts: 2H, 3H with 19 HCP
  if (os == Spades && r.Len(Hearts) >= kFourCards) {
    ctx.Row(2);
    return r.Hcp() < kJumpHcp ? kTwoHearts : kThreeHearts;
  }
  i16 d = Pass;
  if (os == Hearts && r.Len(Spades) >= kFourCards) {
    // 3: 1H with four spades
    ctx.Row(3);
    d = kOneSpades;
  } else if (r.Balanced()) {
    // 4: balanced: notrump
    ctx.Row(4);
    d = kOneNotrump;
  } else if (r.Len(Clubs) >= kFourCards && r.Len(Clubs) >= r.Len(Diamonds)) {
    // 5: four clubs, at least as many as diamonds
    ctx.Row(5);
    d = kTwoClubs;
  } else if (r.Len(Diamonds) >= kFourCards) {
    // 6: four diamonds
    ctx.Row(6);
    d = kTwoDiamonds;
  } else {
    // 7: nothing to show: the opening bid (no rebid)
    ctx.Row(7);
    return r.opening;
  }
  i16 call = d;
  if (r.lastBid >= d) call = static_cast<i16>(call + OpenerRebid::kOneLevelUp);
  if (r.Hcp() >= kJumpHcp) call = static_cast<i16>(call + OpenerRebid::kOneLevelUp);
  r.NoteChange("over the last bid and by strength", d, call);
  return call;
}

// ---- the responder bid a minor ----------------------------------------------------

// One row of the rebids without four cards in partner's minor: the level of each line
// in the order tried, 0 for a line the row does not have. The major's lines are levels
// of the opening major.
struct NoMinorFitRow {
  const char* label;
  int notrump;    // balanced: notrump
  int longMajor;  // six of the major
  int spades;     // after 1H with four spades
  int hearts;     // after 1S with four hearts
  int clubs;      // after partner's diamonds with four clubs
  int diamonds;   // after partner's clubs with four diamonds
  int otherwise;  // the major
};

constexpr NoMinorFitRow kTwoLevelWeak{"3a", 0, 2, 0, 2, 0, 2, 2};
constexpr NoMinorFitRow kTwoLevelMedium{"3b", 2, 4, 2, 2, 3, 2, 2};
constexpr NoMinorFitRow kTwoLevelStrong{"3c", 3, 4, 2, 3, 3, 3, 4};
constexpr NoMinorFitRow kThreeLevelWeak{"3d", 3, 4, 0, 3, 0, 3, 4};
constexpr NoMinorFitRow kThreeLevelStrong{"3e", 3, 3, 2, 2, 3, 2, 2};
constexpr int kTwoLevelWeakMax = 14;
constexpr int kThreeLevelWeakMax = 15;

// The first line of the row that applies.
i16 NoMinorFitLine(const OpenerRebid& r, const NoMinorFitRow& row) {
  const int os = r.openingStrain;
  const int rs = r.responseStrain;
  if (row.notrump != 0 && r.Balanced()) return BidCode(row.notrump, NoTrump);
  if (r.Len(os) >= kSixCards) return BidCode(row.longMajor, os);
  if (row.spades != 0 && os == Hearts && r.Len(Spades) >= kFourCards) return BidCode(row.spades, Spades);
  if (row.hearts != 0 && os == Spades && r.Len(Hearts) >= kFourCards) return BidCode(row.hearts, Hearts);
  if (row.clubs != 0 && rs == Diamonds && r.Len(Clubs) >= kFourCards) return BidCode(row.clubs, Clubs);
  if (row.diamonds != 0 && rs == Clubs && r.Len(Diamonds) >= kFourCards) {
    return BidCode(row.diamonds, Diamonds);
  }
  return BidCode(row.otherwise, os);
}

// Partner bid a minor: raise it with four, else a rebid by its level and HCP.
i16 RebidMajorAfterMinorResponse(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMajorAfterMinorResponse");
  const int rs = r.responseStrain;
  const int rl = r.responseLevel;
  const int hcp = r.Hcp();
  // 1: four cards and 10..18 HCP; a jump to the three level five cards and 19..25
  if (rl >= 3 && r.ResponseSkippedLevel()) {
    r.ShowLength(rs, kFiveCards);
    r.ShowHcp(kJumpShiftMinHcp, kJumpShiftMaxHcp);
  } else {
    r.ShowLength(rs, kFourCards);
    r.ShowHcp(kTwoLevelMinHcp, kResponseMaxHcp);
  }
  i16 call = Pass;
  if (r.Len(rs) >= kFourCards) {
    // 2: a fit: raise by opening points; 3NT from a balanced 16..19 below it
    ctx.Row(2);
    const int steps = RaiseSteps(r);
    call = static_cast<i16>(r.response + steps * OpenerRebid::kOneLevelUp);
    if (steps == 2 && r.Balanced() && r.response < kThreeNotrump) call = kThreeNotrump;
  } else if (rl == 2 || rl == 3) {
    const NoMinorFitRow* row = nullptr;
    if (rl == 2) {
      // 3a..3c: a two-level response: up to 14, 15..18, 19 or more
      row = hcp <= kTwoLevelWeakMax ? &kTwoLevelWeak
                                    : (hcp <= kMediumMax ? &kTwoLevelMedium : &kTwoLevelStrong);
    } else {
      // 3d, 3e: a three-level response: up to 15, 16 or more
      row = hcp <= kThreeLevelWeakMax ? &kThreeLevelWeak : &kThreeLevelStrong;
    }
    ctx.Row(row->label);
    call = NoMinorFitLine(r, *row);
  } else if (rl == 4) {
    // 3f: four of the minor: raise with three and 14 HCP
    ctx.Row("3f");
    call = r.Len(rs) >= kThreeCards && hcp >= kMinimumWithFit
               ? static_cast<i16>(r.response + OpenerRebid::kOneLevelUp)
               : i16{Pass};
  } else {
    // 3g: any other level: pass
    ctx.Row("3g");
  }
  // 4: finally, with nothing bid since the response, a bid below it goes one level up
  if (!r.NothingBidSinceResponse()) return call;
  const i16 lifted = r.LiftBelowLastBid(call);
  r.NoteChange("below the response", call, lifted);
  return lifted;
}

// ---- the responder bid a major -------------------------------------------------------

// A: partner raised the major.
i16 RaisedMajorRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  const int os = r.openingStrain;
  const int e = r.OpeningPoints();
  const i16 game = r.OpeningSuitAt(4);
  switch (r.responseLevel) {
    case 2: {
      // A1: a single raise: pass, try, or game; an invitation over their bid is the
      // three-level bid below the major, or Double with Maximal
      ctx.Row("A1");
      r.ShowLength(os, kThreeCards);
      r.ShowHcp(kResponseMinHcp, kRaiseMaxHcp);
      if (e <= kSingleRaisePassMax) return Pass;
      if (e <= kSingleRaiseTryMax) return static_cast<i16>(r.response + OpenerRebid::kOneLevelUp);
      if (e >= kSingleRaiseGameMin) return game;
      if (r.Len(os) >= kSixCards && e >= kSixCardGameMin) return game;
      if (r.NothingBidSinceResponse()) return r.OpeningSuitAt(3);
      const i16 under = BidCode(3, os - 1);
      if (r.lastBid < under) return under;
      return r.settings.ConvMaximal == 1 ? i16{Double} : r.OpeningSuitAt(3);
    }
    case 3:
      if (r.overcall < kTwoSpades) {
        // A2: a limit raise: game, control bidding, or ask for aces
        ctx.Row("A2");
        r.ShowLength(os, kThreeCards);
        r.ShowHcp(kLimitRaiseMinHcp, kLimitRaiseMaxHcp);
        if (e <= kJumpRaiseGameMax) return game;
        if (e <= kJumpRaiseControlMax) return StartControlBidding(ctx, r.seat, os);
        return kFourNotrump;
      }
      // A3: a jump raise over their two-level spades or more: game with 16
      ctx.Row("A3");
      r.ShowLength(os, kThreeCards);
      r.ShowHcp(kCompetitiveRaiseMinHcp, kLimitRaiseMaxHcp);
      return e >= kCompetitiveGameMin ? game : i16{Pass};
    case 4:
      // A4: a preemptive raise to game: pass
      ctx.Row("A4");
      r.ShowLength(os, kGameRaiseLength);
      r.ShowHcp(kResponseMinHcp, kRaiseMaxHcp);
      return Pass;
    case 5:
      // A5: five of the major asks about trump honours
      ctx.Row("A5");
      return TrumpHonourAnswer(ctx, r.seat, r.response);
    default:
      // A6: any other raise: pass
      ctx.Row("A6");
      return Pass;
  }
}

// B: 1S, partner bid hearts.
i16 HeartsOverSpadesRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  const int rl = r.responseLevel;
  const int hcp = r.Hcp();
  const bool balanced = r.Balanced();
  const bool sixSpades = r.Len(Spades) >= kSixCards;
  r.ShowLength(Hearts, kFiveCards);
  if (rl == 3 && r.overcall < kTwoHearts) {
    r.ShowHcp(kJumpShiftMinHcp, kStrongJumpMaxHcp);
  } else {
    r.ShowHcp(kTwoLevelMinHcp, kResponseMaxHcp);
  }
  if (r.Len(Hearts) >= kThreeCards) {
    // B1: support: raise by points; a jump in hearts goes towards slam
    ctx.Row("B1");
    if (rl == 2) return RaiseByPoints(r);
    if (rl == 3) {
      const int e = r.OpeningPoints();
      const bool competitive = r.overcall >= kTwoHearts;
      if (e <= kHeartJumpLowMax) return competitive ? kThreeHearts : kFourHearts;
      if (e <= kHeartJumpMediumMax) return competitive ? kFourHearts : BidCode(kSmallSlam, Hearts);
      return BidCode(competitive ? kSmallSlam : kGrandSlam, Hearts);
    }
    if (rl == 5) return TrumpHonourAnswer(ctx, r.seat, r.response);
    return Pass;
  }
  if (rl == 2 && hcp <= kMinimumMax) {
    // B2: minimum: spades again (lifted over the response below)
    ctx.Row("B2");
    return kOneSpades;
  }
  if (rl == 2 && hcp <= kStrongHcp) {
    // B3: six spades, 2NT balanced, a four-card minor, else 2S
    ctx.Row("B3");
    if (sixSpades) return kTwoSpades;
    if (balanced) return kTwoNotrump;
    return MinorOr(r, 3, kTwoSpades);
  }
  if (rl == 2) {
    // B4: 3NT balanced, six spades, a four-card minor, else 3S
    ctx.Row("B4");
    if (balanced) return kThreeNotrump;
    if (sixSpades) return kThreeSpades;
    return MinorOr(r, 3, kThreeSpades);
  }
  if (rl == 3 && hcp <= kMinimumMax) {
    // B5: 3NT balanced, a four-card minor with five spades, else 3S
    ctx.Row("B5");
    if (balanced) return kThreeNotrump;
    return r.Len(Spades) <= kFiveCards ? MinorOr(r, 4, kThreeSpades) : kThreeSpades;
  }
  if (rl == 3 && hcp <= kStrongHcp) {
    // B6: six spades, 3NT balanced, a four-card minor, else 3S
    ctx.Row("B6");
    if (sixSpades) return kThreeSpades;
    if (balanced) return kThreeNotrump;
    return MinorOr(r, 4, kThreeSpades);
  }
  if (rl == 3) {
    // B7: six spades, a four-card minor, else 3S
    ctx.Row("B7");
    if (sixSpades) return kThreeSpades;
    return MinorOr(r, 4, kThreeSpades);
  }
  if (rl == 5) {
    // B8: five hearts asks about trump honours
    ctx.Row("B8");
    return TrumpHonourAnswer(ctx, r.seat, r.response);
  }
  // B9: any other level: pass
  ctx.Row("B9");
  return Pass;
}

// C: 1H, partner bid spades.
i16 SpadesOverHeartsRebid(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  const int rl = r.responseLevel;
  const int hcp = r.Hcp();
  const bool balanced = r.Balanced();
  const bool sixHearts = r.Len(Hearts) >= kSixCards;
  const bool support = r.Len(Spades) >= kFourCards;
  r.ShowLength(Spades, kFourCards);
  // a jump shift shows 19..22: with support unless they overcalled, without it below 2S
  const bool jumpShift = rl == 2 && (support ? r.overcall <= BidCode(1, Hearts) : r.overcall < kTwoSpades);
  if (jumpShift) {
    r.ShowHcp(kJumpShiftMinHcp, kStrongJumpMaxHcp);
  } else {
    r.ShowHcp(kResponseMinHcp, kResponseMaxHcp);
  }
  if (support) {
    // C1: support: raise by points; over their bid only one or two levels
    ctx.Row("C1");
    if (rl == 1) return RaiseByPoints(r);
    if (rl == 2) return r.overcall > BidCode(1, Hearts) ? RaiseOneOrTwo(r) : RaiseByPoints(r);
    if (rl == 3) return r.overcall >= kTwoSpades ? RaiseOneOrTwo(r) : RaiseByPoints(r);
    if (rl == 5) return TrumpHonourAnswer(ctx, r.seat, r.response);
    return Pass;
  }
  if (rl == 1 && hcp <= kSingleRaiseMax) {
    // C2: minimum: 1NT balanced, six hearts, a four-card minor, else 2H
    ctx.Row("C2");
    if (balanced) return kOneNotrump;
    if (sixHearts) return kTwoHearts;
    return MinorOr(r, 2, kTwoHearts);
  }
  if (rl == 1 && hcp <= kMediumMax) {
    // C3: medium: a jump in six hearts, a four-card minor, else 2H
    ctx.Row("C3");
    if (sixHearts) return kThreeHearts;
    return MinorOr(r, 2, kTwoHearts);
  }
  if (rl == 1) {
    // C4: strong: 2NT or 3NT balanced, a jump in six hearts, a jump in a minor, else 3H
    ctx.Row("C4");
    if (balanced && hcp <= kTwoNotrumpMax) return kTwoNotrump;
    if (balanced && hcp >= kThreeNotrumpHcp) return kThreeNotrump;
    if (sixHearts) return kThreeHearts;
    return MinorOr(r, 3, kThreeHearts);
  }
  if (rl == 2 && hcp <= kSingleRaiseMax) {
    // C5: 2NT balanced, six hearts, a four-card minor, else 3H
    ctx.Row("C5");
    if (balanced) return kTwoNotrump;
    if (sixHearts) return kThreeHearts;
    return MinorOr(r, 3, kThreeHearts);
  }
  if (rl == 2) {
    // C6: game in six hearts, a four-card minor, else 3H
    ctx.Row("C6");
    if (sixHearts) return kFourHearts;
    return MinorOr(r, 3, kThreeHearts);
  }
  if (rl == 3 && hcp <= kSingleRaiseMax) {
    // C7: spades with a doubleton, else 3NT, or 4H with six
    ctx.Row("C7");
    if (r.Len(Spades) >= kTwoCards) return kFourSpades;
    return sixHearts ? kFourHearts : kThreeNotrump;
  }
  if (rl == 3) {
    // C8: spades with a doubleton, game in six hearts, a four-card minor, else 3NT
    ctx.Row("C8");
    if (r.Len(Spades) >= kTwoCards) return kFourSpades;
    if (sixHearts) return kFourHearts;
    return MinorOr(r, 4, kThreeNotrump);
  }
  if (rl == 5) {
    // C9: five spades asks about trump honours
    ctx.Row("C9");
    return TrumpHonourAnswer(ctx, r.seat, r.response);
  }
  // C10: any other level: pass
  ctx.Row("C10");
  return Pass;
}

// Partner bid a major: a raise of ours, hearts over 1S, or spades over 1H.
i16 RebidMajorAfterMajorResponse(OpenerRebid& r) {
  auto scope = r.ctx.Enter("RebidMajorAfterMajorResponse");
  i16 call = Pass;
  if (r.responseStrain == r.openingStrain) {
    call = RaisedMajorRebid(r);
  } else if (r.openingStrain == Spades) {
    call = HeartsOverSpadesRebid(r);
  } else {
    call = SpadesOverHeartsRebid(r);
  }
  // D: finally, with nothing bid since the response, a bid below it goes one level up
  if (!r.NothingBidSinceResponse()) return call;
  const i16 lifted = r.LiftBelowLastBid(call);
  r.NoteChange("below the response", call, lifted);
  return lifted;
}

// ---- the responder bid notrump -------------------------------------------------------

// Partner bid notrump: pass or show a suit after 1NT, notrump game or a long suit
// after 2NT and 3NT; 4NT and 5NT are slam asks.
i16 RebidMajorAfterNotrumpResponse(OpenerRebid& r) {
  BidContext& ctx = r.ctx;
  auto scope = ctx.Enter("RebidMajorAfterNotrumpResponse");
  const int os = r.openingStrain;
  const int hcp = r.Hcp();
  const i16 oc = r.opening;
  const i16 twoOfMajor = static_cast<i16>(oc + OpenerRebid::kOneLevelUp);
  const i16 threeOfMajor = static_cast<i16>(oc + 2 * OpenerRebid::kOneLevelUp);
  const i16 fourOfMajor = static_cast<i16>(oc + 3 * OpenerRebid::kOneLevelUp);
  const bool longMajor = r.Len(os) >= kSixCards;
  const bool spadesWithHearts = os == Spades;  // lines about hearts after 1S
  const bool heartsWithSpades = os == Hearts;  // lines about spades after 1H
  switch (r.responseLevel) {
    case 1: {
      for (int suit = Clubs; suit <= Spades; ++suit) r.ShowLength(suit, 0);
      r.ShowHcp(kResponseMinHcp, kRaiseMaxHcp);
      // a seven-card major counts its shortness
      const int c = r.Len(os) >= kSevenCards ? r.OpeningPoints() : hcp;
      if (c <= kSingleRaiseMax) {
        // 1a: minimum: pass without a short suit; else hearts after 1S, a four-card
        // minor, or the major again
        ctx.Row("1a");
        if (r.NoShortSuit()) return Pass;
        if (r.Len(os) <= kFiveCards) {
          if (spadesWithHearts && r.Len(Hearts) >= kFourCards) return kTwoHearts;
          const i16 minor = LongerMinorAt(r, 2, false);
          if (minor != 0) return minor;
        }
        return twoOfMajor;
      }
      if (c <= kMediumMax) {
        // 1b: medium: 2NT balanced, a jump in six, a second suit, else the major again
        ctx.Row("1b");
        if (r.Balanced()) return kTwoNotrump;
        if (longMajor) return threeOfMajor;
        if (spadesWithHearts && r.Len(Hearts) >= kFourCards) return kTwoHearts;
        if (heartsWithSpades && r.Len(Spades) >= kFiveCards) return kTwoSpades;
        const i16 minor = LongerMinorAt(r, 2, false);
        return minor != 0 ? minor : twoOfMajor;
      }
      // 1c: strong: 3NT balanced, a jump in six, a five-card major or a four-card minor
      // at the three level, else a jump in the major
      ctx.Row("1c");
      if (r.Balanced()) return kThreeNotrump;
      if (longMajor) return threeOfMajor;
      if (spadesWithHearts && r.Len(Hearts) >= kFiveCards) return kThreeHearts;
      if (heartsWithSpades && r.Len(Spades) >= kFiveCards) return kThreeSpades;
      const i16 minor = LongerMinorAt(r, 3, false);
      return minor != 0 ? minor : threeOfMajor;
    }
    case 2:
      // 2: 2NT: a jump in six, a five-card other major, else 3NT or 4NT
      ctx.Row(2);
      for (int suit = Clubs; suit <= Spades; ++suit) r.ShowLength(suit, kNotrumpResponseLength);
      r.ShowHcp(kLimitRaiseMinHcp, kLimitRaiseMaxHcp);
      if (longMajor) return threeOfMajor;
      if (spadesWithHearts && r.Len(Hearts) >= kFiveCards) return kThreeHearts;
      if (heartsWithSpades && r.Len(Spades) >= kFiveCards && hcp >= kStrongHcp) return kThreeSpades;
      return hcp <= kMediumMax ? kThreeNotrump : kFourNotrump;
    case 3:
      // 3: 3NT: with 16 HCP a long suit at the four or five level, else 4NT; with
      // less a seven-card suit at the four level, else pass
      ctx.Row(3);
      for (int suit = Clubs; suit <= Spades; ++suit) r.ShowLength(suit, kNotrumpResponseLength);
      r.ShowHcp(kThreeNotrumpMinHcp, kMediumMax);
      if (hcp >= kStrongHcp) {
        if (r.Len(os) >= kSevenCards) return r.OpeningSuitAt(5);
        if (spadesWithHearts && r.Len(Hearts) >= kSixCards) return kFourHearts;
        if (heartsWithSpades && r.Len(Spades) >= kSixCards) return kFourSpades;
        return kFourNotrump;
      }
      if (r.Len(os) >= kSevenCards) return fourOfMajor;
      if (spadesWithHearts && r.Len(Hearts) >= kSevenCards) return kFourHearts;
      if (heartsWithSpades && r.Len(Spades) >= kSevenCards) return kFourSpades;
      return Pass;
    default:
      // 4..6: 4NT and 5NT ask for aces and for the slam; a slam response is passed
      return NotrumpSlamResponse(r);
  }
}

}  // namespace

i16 RebidAfterMajorOpening(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterMajorOpening");
  return RebidByResponse(
      ctx, seat,
      {&RebidMajorAfterPass, &RebidMajorAfterResponderDouble, &RebidMajorAfterRedouble,
       &RebidMajorAfterMinorResponse, &RebidMajorAfterMajorResponse, &RebidMajorAfterNotrumpResponse});
}

}  // namespace kelvara
