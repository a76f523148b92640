// The responder's second call after a suit opening. First the conventional answers
// (to an ace ask, a 5NT ask, a five-level trump ask, and the control bidding under
// way); then the answers after the conventional openings (Flannery 2D, and the 2NT ask
// over a weak two in a major); then, once NoteOpenerRebid has noted what the rebid
// showed, the general rules: the fit the responder plays for and its points choose one
// of the tables, from slam tries down to the weak hands, where a forcing rebid must be
// answered and a non-forcing one may be passed.
//
// The rebid is read through its stored strain and level, so a Pass reads as a level-0
// call in spades and a Double as a level-0 call in notrump; a bid these rows compute
// from them that does not outbid the auction becomes Pass in the final check.
// ResponderSecondCall passes the call through CheckBidLimits.

#include "bidding/procedures.h"
#include "bidding/responder_suit.h"
#include "bidding/shared_routines.h"
#include "bidding/slam.h"

namespace kelvara {
namespace {

constexpr int kSecondCall = 2;  // the responder's call number here
constexpr int kOneLevel = 10;
constexpr int kLongSuit = 6;           // a six-card suit of the responder's own
constexpr int kTrumpSupport = 2;       // a doubleton supports a weak two or a repeated suit
constexpr int kGameCombined = 25;      // combined points for a game
constexpr int kSlamTryMinimum = 29;    // above this with the opener's minimum: slam interest
constexpr int kSlamReachMaximum = 32;  // above this with the opener's maximum: slam interest
constexpr int kSlamCombined = 33;      // combined points for a small slam
constexpr int kSixNotrumpMin = 32;     // notrump slams by combined points: six from 32,
constexpr int kSevenNotrumpMin = 37;   // seven from 37 up to 40
constexpr int kSevenNotrumpMax = 40;
constexpr int kGoodRaise = 8;  // from 8 points a weak hand raises again
constexpr int kFlanneryGamePoints = 13;
constexpr int kFlannerySpadeStop = 2;  // with at most a doubleton spade and a singleton heart
constexpr int kFlanneryHeartStop = 1;  // the opener's 3H is corrected to 3S
constexpr int kFourCards = 4;          // a suit worth naming or raising
constexpr int kRaiseOpeningMin = 6;    // after the opener's Pass: raise the opening from 6 points

// The bands of the responder's points.
constexpr int kStrongMin = 19;
constexpr int kGoodMin = 16;
constexpr int kFairMin = 13;
constexpr int kMediumMin = 10;

const i16 kOneNotrump = BidCode(1, NoTrump);
const i16 kFiveClubs = BidCode(5, Clubs);

// The first round, the responder's hand and settings, and the fit once it is known.
struct SecondCall {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  FirstRound f;
  i16 lastBid;
  ResponderFit fit;

  int Len(int strain) const { return LengthIn(eval, strain); }
  int Hcp() const { return eval.Hcp; }
  int P() const { return fit.points; }
  int F() const { return fit.strain; }
  bool NoFit() const { return fit.strain == NoTrump; }
  int Omin() const { return ctx.Shown(kShownMin, kShownHcp, seat); }
  int Omax() const { return ctx.Shown(kShownMax, kShownHcp, seat); }
  bool NoShortSuit() const { return eval.NoShortSuit == 1; }
  bool WeakTwos() const { return settings.ConvWeak2 == 1; }
  bool Maximal() const { return settings.ConvMaximal == 1; }

  // The rebid's stored strain and level; a Double of the opener reads as notrump.
  int O2s() const { return f.rebidStrain; }
  int O2l() const { return f.rebidLevel; }
  i16 O2() const { return f.rebid; }
  bool RebidNotrump() const { return f.rebidStrain == NoTrump; }

  // X at the rebid's level, one level higher when X ranks below the rebid.
  i16 AtRebidLevel(int strain) const { return LevelBidOver(f.rebid, strain); }
  // The next bid of X: above the rebid in the same round, else one level up.
  i16 NextBidOf(int strain) const { return CheapestBidAbove(f.rebid, strain); }
  // Notrump at the rebid's level: 2NT over a one-level rebid.
  i16 NotrumpAtRebidLevel() const { return f.rebidLevel == 1 ? kTwoNotrump : BidCode(f.rebidLevel, NoTrump); }
  // The rebid one level higher.
  i16 RebidUp() const { return static_cast<i16>(f.rebid + kOneLevel); }
  // Nobody but the opener has called above the response.
  bool Uncontested() const { return HighestOtherCall(ctx, f.rebid) == f.response; }

  // The opener's rebid must be answered.
  bool Forcing() const {
    // 1: a new higher-ranking suit at the two level or higher
    const bool newHigherSuit = f.rebidStrain > f.openingStrain && f.rebidStrain != f.responseStrain &&
                               f.openingStrain != f.responseStrain && f.rebidLevel >= 2 &&
                               f.rebidStrain != NoTrump;
    // 2: a strong two, or the artificial 2C beside weak twos
    const bool strongTwo = f.openingLevel == 2 && (!WeakTwos() || f.openingStrain == Clubs);
    // 3: the answer to the 2NT ask over a weak 2D
    const bool weakTwoAsked = f.opening == BidCode(2, Diamonds) && WeakTwos() && f.response == kTwoNotrump;
    return newHigherSuit || strongTwo || weakTwoAsked;
  }
};

// ---- the conventional answers ------------------------------------------------------

// Step 1: answers to the opener's asks and the control bidding under way; 0 when none
// applies.
i16 ConventionalAnswer(SecondCall& s) {
  BidContext& ctx = s.ctx;
  // 1.1: 4NT asks for aces
  if (s.O2() == kFourNotrump) {
    ctx.Row("1.1");
    return AceAnswer(ctx, s.seat, kFourNotrump);
  }
  // 1.2: 5NT asks for the slam to be placed
  if (s.O2() == kFiveNotrump) {
    ctx.Row("1.2");
    return SlamPlacement(ctx, s.seat);
  }
  // 1.3: a five-level bid asks about trump honours, unless it answers the responder's
  // own 4NT (the asker's continuation below takes that answer)
  if (s.O2l() == 5 && s.f.response != kFourNotrump) {
    ctx.Row("1.3");
    return TrumpHonourAnswer(ctx, s.seat, s.O2());
  }
  // 1.4: the control bidding goes on; otherwise any exploration ends here
  if (ControlBiddingPending(ctx, s.seat, kSecondCall)) {
    ctx.Row("1.4");
    return ContinueControlBidding(ctx, s.seat);
  }
  ControlReplyCheck(ctx, s.seat, s.O2());
  return 0;
}

// ---- Flannery 2D ---------------------------------------------------------------------

// The opener's minor lengths shown by its answer to 2NT: clubs, diamonds.
struct FlanneryMinors {
  i16 answer;  // 0 for any other answer
  int clubs;
  int diamonds;
};
constexpr FlanneryMinors kFlanneryAnswers[] = {
    {BidCode(3, Clubs), 3, 1},
    {BidCode(3, Diamonds), 1, 3},
    {BidCode(3, Spades), 4, 0},
    {BidCode(3, NoTrump), 0, 4},
    {0, 2, 2},
};

// Step 2 after 2NT: notes the minors the answer showed.
void NoteFlanneryMinors(SecondCall& s) {
  for (const FlanneryMinors& m : kFlanneryAnswers) {
    if (m.answer != 0 && m.answer != s.O2()) continue;
    s.ctx.SetShown(kShownMin, Clubs, s.seat, m.clubs);
    s.ctx.SetShown(kShownMin, Diamonds, s.seat, m.diamonds);
    return;
  }
}

// Step 2 after a minor response: the opener's answer to the responder's long minor.
i16 FlanneryMinorFinish(SecondCall& s) {
  // F2: the opener raised: Pass, or game with 13 points
  if (s.O2s() == s.f.responseStrain) {
    s.ctx.Row("F2");
    return s.Hcp() + s.eval.ShortPts >= kFlanneryGamePoints ? s.RebidUp() : i16{Pass};
  }
  // F3: the opener went back to hearts: spades next with short hearts and spades
  if (s.O2s() == Hearts) {
    s.ctx.Row("F3");
    return s.Len(Hearts) <= kFlanneryHeartStop && s.Len(Spades) <= kFlannerySpadeStop
               ? static_cast<i16>(s.O2() + 1)
               : i16{Pass};
  }
  // F4: anything else: Pass
  s.ctx.Row("F4");
  return Pass;
}

// ---- the 2NT ask over a weak two in a major -------------------------------------------

// A long suit of the responder's own after the answer: three of it above the answer,
// Pass in the answer's strain, game below it; 3NT without six cards.
i16 LongSuitFinish(const SecondCall& s) {
  if (LongestLength(s.ctx, s.seat) < kLongSuit) return kThreeNotrump;
  const int m = LongestSuit(s.ctx, s.seat);
  if (m > s.O2s()) return BidCode(3, m);
  if (m == s.O2s()) return Pass;
  return BidCode(4, m);
}

// As LongSuitFinish, but below the answer only a major goes to game; a minor plays 3NT.
i16 SecondLongSuitFinish(const SecondCall& s) {
  if (LongestLength(s.ctx, s.seat) < kLongSuit) return kThreeNotrump;
  const int m = LongestSuit(s.ctx, s.seat);
  if (m > s.O2s()) return BidCode(3, m);
  return IsMajorSuit(m) ? BidCode(4, m) : kThreeNotrump;
}

// The Ogust answers: the opener's range and how much support the major needs.
struct OgustAnswer {
  const char* row;
  int strain;  // of the three-level answer
  int hcpMin;
  int hcpMax;
  int supportNeeded;  // the responder's length in the major to play it
  int level;          // of the major then
  bool secondFinish;  // else LongSuitFinish
};
constexpr OgustAnswer kOgustAnswers[] = {
    {"O1", Clubs, 6, 7, 1, 3, false},     // a minimum with a poor suit
    {"O2", Diamonds, 6, 7, 2, 4, false},  // a minimum with a good suit
    {"O3", Hearts, 8, 10, 2, 3, true},    // a maximum with a poor suit
    {"O4", Spades, 8, 10, 2, 4, true},    // a maximum with a good suit
};

// Step 3: the answer to 2NT over a weak 2H or 2S.
i16 WeakTwoAskFinish(SecondCall& s) {
  BidContext& ctx = s.ctx;
  const int major = s.f.openingStrain;
  if (s.settings.ConvOgust == 1) {
    for (const OgustAnswer& a : kOgustAnswers) {
      if (s.O2() != BidCode(3, a.strain)) continue;
      // O1..O4: the opener's range noted; the major with support, else a long suit
      ctx.Row(a.row);
      ctx.SetShown(kShownMin, kShownHcp, s.seat, a.hcpMin);
      ctx.SetShown(kShownMax, kShownHcp, s.seat, a.hcpMax);
      if (s.Len(major) >= a.supportNeeded) return BidCode(a.level, major);
      return a.secondFinish ? SecondLongSuitFinish(s) : LongSuitFinish(s);
    }
    // O5: any other answer: Pass
    ctx.Row("O5");
    return Pass;
  }
  // N1: the opener repeated the major: a long suit of the responder's own without support
  if (s.O2s() == major) {
    ctx.Row("N1");
    return s.Len(major) < kTrumpSupport ? LongSuitFinish(s) : i16{Pass};
  }
  // N2: no support: 3NT, or a six-card suit (game in a major below the answer)
  if (s.Len(major) < kTrumpSupport) {
    ctx.Row("N2");
    return SecondLongSuitFinish(s);
  }
  // N3: support: game in the major
  ctx.Row("N3");
  return BidCode(4, major);
}

// ---- the general rules ----------------------------------------------------------------

// P 19 or more.
i16 StrongHand(SecondCall& s) {
  // S1: 3NT facing a weak two in diamonds or a major, else 4NT asking for aces
  s.ctx.Row("S1");
  const bool weakTwo = s.f.openingLevel == 2 && s.f.openingStrain != Clubs && s.WeakTwos();
  return weakTwo ? kThreeNotrump : kFourNotrump;
}

// P 16..18.
i16 GoodHand(SecondCall& s) {
  BidContext& ctx = s.ctx;
  const int p = s.P();
  if (s.NoFit()) {
    // A1: slam possible facing the opener's maximum: 3NT, or 4NT when sure of it
    if (s.Omax() + p >= kSlamCombined) {
      ctx.Row("A1");
      return s.Omin() + p < kSlamCombined ? kThreeNotrump : kFourNotrump;
    }
    // A2: the rebid is below 3NT: 3NT
    if (s.O2() < kThreeNotrump) {
      ctx.Row("A2");
      return kThreeNotrump;
    }
    // A3: a minor rebid below the five level: raise it
    if (IsMinorSuit(s.O2s()) && s.O2() < kFiveClubs) {
      ctx.Row("A3");
      return s.RebidUp();
    }
    // A4: otherwise Pass
    ctx.Row("A4");
    return Pass;
  }
  // A5: a fit: game (3NT in a minor with a balanced hand or a notrump auction), or a
  // slam try with the points for it
  ctx.Row("A5");
  const int f = s.F();
  const bool minorNotrump = IsMinorSuit(f) && (s.RebidNotrump() || IsBalanced(s.eval) || s.NoShortSuit() ||
                                               s.f.responseStrain == NoTrump);
  const i16 base = minorNotrump ? kThreeNotrump : BidCode(4, f);
  if (s.Omax() + p > kSlamReachMaximum && s.Omin() + p > kSlamTryMinimum) {
    return s.Omin() + p < kSlamCombined ? StartControlBidding(ctx, s.seat, f) : kFourNotrump;
  }
  return base;
}

// P 13..15.
i16 FairHand(SecondCall& s) {
  BidContext& ctx = s.ctx;
  const int f = s.F();
  if (s.NoFit() && s.RebidNotrump()) {
    // B1: a notrump rebid: a slam by the combined points, else 3NT
    ctx.Row("B1");
    const int sum = s.P() + s.Omin();
    if (sum >= kSixNotrumpMin && sum < kSevenNotrumpMin) return kSixNotrump;
    if (sum >= kSevenNotrumpMin && sum <= kSevenNotrumpMax) return kSevenNotrump;
    return kThreeNotrump;
  }
  if (s.NoFit() && LongestLength(ctx, s.seat) < kLongSuit) {
    // B2: the lowest four-card suit other than the response's at the rebid's level; 3NT without
    ctx.Row("B2");
    for (int suit = Clubs; suit <= Spades; ++suit) {
      if (suit != s.f.responseStrain && s.Len(suit) >= kFourCards) return s.AtRebidLevel(suit);
    }
    return kThreeNotrump;
  }
  if (s.NoFit()) {
    // B3: a six-card suit at the three level (the longest but the overcall's), one higher
    // when that is below the last bid
    ctx.Row("B3");
    const BiddingRecords& r = ctx.Records();
    const bool suitOvercall = r.HasOvercall() && r.Overcaller.Strains[0] <= Spades;
    const int suit =
        suitOvercall ? LongestOtherSuit(ctx, s.seat, r.Overcaller.Strains[0]) : LongestSuit(ctx, s.seat);
    const i16 call = BidCode(3, suit);
    return call < s.lastBid ? static_cast<i16>(call + kOneLevel) : call;
  }
  // B4: a major fit: game
  if (IsMajorSuit(f)) {
    ctx.Row("B4");
    return BidCode(4, f);
  }
  // B5: a minor fit: 3NT with a notrump rebid or a balanced hand, else four of the minor
  // (five when four is below the rebid)
  ctx.Row("B5");
  if (s.RebidNotrump() || IsBalanced(s.eval) || s.NoShortSuit()) return kThreeNotrump;
  const i16 four = BidCode(4, f);
  return four < s.O2() ? BidCode(5, f) : four;
}

// P 10..12 without a fit.
i16 MediumHandNoFit(SecondCall& s) {
  BidContext& ctx = s.ctx;
  // C1: the opener passed: 2NT with no short suit, else Pass
  if (s.O2() == Pass) {
    ctx.Row("C1");
    return s.NoShortSuit() ? kTwoNotrump : i16{Pass};
  }
  // C2: a notrump rebid: raise it
  if (s.RebidNotrump()) {
    ctx.Row("C2");
    return s.RebidUp();
  }
  // C3: after the responder's Double: 2NT
  if (s.f.response == Double) {
    ctx.Row("C3");
    return kTwoNotrump;
  }
  // C4: a six-card response suit: repeat it one level higher
  if (s.Len(s.f.responseStrain) >= kLongSuit) {
    ctx.Row("C4");
    return static_cast<i16>(s.f.response + kOneLevel);
  }
  // C5: another six-card suit: its next bid
  if (LongestLength(ctx, s.seat) >= kLongSuit) {
    ctx.Row("C5");
    return s.NextBidOf(LongestSuit(ctx, s.seat));
  }
  // C6: no short suit: notrump
  if (s.NoShortSuit()) {
    ctx.Row("C6");
    return s.NotrumpAtRebidLevel();
  }
  // C7: a minor opening or no support for it: notrump
  if (IsMinorSuit(s.f.openingStrain) || s.Len(s.f.openingStrain) < kTrumpSupport) {
    ctx.Row("C7");
    return s.NotrumpAtRebidLevel();
  }
  // C8: otherwise preference to the opening suit
  ctx.Row("C8");
  return s.AtRebidLevel(s.f.openingStrain);
}

// D7 and D8 over a one-level response: a bid at the one or two level goes one higher.
i16 AboveOneLevelResponse(const SecondCall& s, i16 call) {
  const int level = CallLevel(call);
  if (IsBid(call) && (level == 1 || level == 2) && s.f.responseLevel == 1) {
    return static_cast<i16>(call + kOneLevel);
  }
  return call;
}

// P 10..12 with a fit.
i16 MediumHandFit(SecondCall& s) {
  BidContext& ctx = s.ctx;
  const int f = s.F();
  const bool bothInFit = s.O2s() == f && s.f.responseStrain == f && IsMajorSuit(f);
  const bool overRebid = s.O2() < s.lastBid;  // an opponent has bid over the rebid
  if (bothInFit && overRebid) {
    // D1: competing in the agreed major: the three-level bid below it, a maximal double,
    // or three of the major
    ctx.Row("D1");
    const i16 below = BidCode(3, f - 1);
    if (s.lastBid < below) return below;
    if (s.Maximal()) return Double;
    return BidCode(3, f);
  }
  if (bothInFit) {
    // D2: uncontested in the agreed major: Pass at game, else raise
    ctx.Row("D2");
    return s.O2l() == 4 && IsMajorSuit(s.O2s()) ? i16{Pass} : s.RebidUp();
  }
  if (s.O2s() == f && s.O2l() >= 4) {
    // D3: the fit at the four level or higher: five of a minor with 11 or 12, else Pass
    ctx.Row("D3");
    return IsMinorSuit(f) && s.O2l() == 4 && s.P() > kMediumMin ? s.RebidUp() : i16{Pass};
  }
  if (s.O2s() == f) {
    // D4: the fit below the four level: raise
    ctx.Row("D4");
    return s.RebidUp();
  }
  if (s.RebidNotrump() && IsMinorSuit(f) && s.O2() >= kThreeNotrump) {
    // D5: a minor fit over 3NT or higher: Pass unless outbid, then the minor over the last bid
    ctx.Row("D5");
    if (s.lastBid == s.O2()) return Pass;
    return CheapestBidInStrain(ctx.Records(), f);
  }
  if (s.RebidNotrump() && IsMinorSuit(f)) {
    // D6: a minor fit over a lower notrump rebid: raise the notrump
    ctx.Row("D6");
    return s.RebidUp();
  }
  if (f < s.O2s()) {
    // D7: the fit below the rebid's strain: one level up, or Pass with a long minor of
    // the responder's own when the opener repeated a suit it can ruff
    ctx.Row("D7");
    if (s.fit.ownSuit && IsMinorSuit(f) && s.O2s() == s.f.openingStrain &&
        s.Len(s.f.openingStrain) >= kTrumpSupport) {
      return Pass;
    }
    return AboveOneLevelResponse(s, BidCode(s.O2l() + 1, f));
  }
  // D8: the fit at or above the rebid's strain: at the rebid's level
  ctx.Row("D8");
  return AboveOneLevelResponse(s, BidCode(s.O2l(), f));
}

// P 0..9 facing a forcing rebid.
i16 WeakHandForced(SecondCall& s) {
  BidContext& ctx = s.ctx;
  const int f = s.F();
  const int opS = s.f.openingStrain;
  if (!s.NoFit()) {
    // E1: the rebid in the fit: raise it
    if (s.O2s() == f) {
      ctx.Row("E1");
      return s.RebidUp();
    }
    // E2: a notrump rebid: the fit one level up
    if (s.RebidNotrump()) {
      ctx.Row("E2");
      return BidCode(s.O2l() + 1, f);
    }
    // E3: otherwise the fit at the rebid's level
    ctx.Row("E3");
    return s.AtRebidLevel(f);
  }
  // E4: a notrump rebid: raise it, or the opening major one level up with support
  if (s.RebidNotrump()) {
    ctx.Row("E4");
    if (s.Len(opS) < kTrumpSupport || IsMinorSuit(opS)) return s.RebidUp();
    return BidCode(s.O2l() + 1, opS);
  }
  // E5: a six-card response suit at the rebid's level
  if (s.Len(s.f.responseStrain) >= kLongSuit) {
    ctx.Row("E5");
    return s.AtRebidLevel(s.f.responseStrain);
  }
  // E6: the opening suit repeated: notrump at the rebid's level
  if (s.O2s() == opS) {
    ctx.Row("E6");
    return BidCode(s.O2l(), NoTrump);
  }
  // E7: the rebid's suit longer than the opening's: raise it when it ranks higher
  if (s.Len(opS) < s.Len(s.O2s())) {
    ctx.Row("E7");
    return opS < s.O2s() ? s.RebidUp() : s.O2();
  }
  // E8: otherwise preference to the opening suit
  ctx.Row("E8");
  return s.AtRebidLevel(opS);
}

// P 0..9, not forced, with a fit.
i16 WeakHandFit(SecondCall& s) {
  BidContext& ctx = s.ctx;
  const int f = s.F();
  const int opS = s.f.openingStrain;
  const bool quiet = s.Uncontested();
  if (s.O2s() == f && s.P() >= kGoodRaise && s.O2l() == 3) {
    // G1: the fit at the three level, uncontested: game (3NT with a balanced minor fit)
    if (quiet) {
      ctx.Row("G1");
      return s.NoShortSuit() && IsMinorSuit(f) ? kThreeNotrump : s.RebidUp();
    }
    // G2: the same in competition: Pass
    ctx.Row("G2");
    return Pass;
  }
  // G3: the rebid in the fit: Pass, or raise when an opponent bid over it
  if (s.O2s() == f) {
    ctx.Row("G3");
    return s.P() < kGoodRaise || s.lastBid == s.O2() ? i16{Pass} : s.RebidUp();
  }
  // G4: the opener doubled: Pass, or with Maximal three or four of the fit
  if (s.O2() == Double) {
    ctx.Row("G4");
    if (!s.Maximal()) return Pass;
    return BidCode(s.P() < kGoodRaise ? 3 : 4, f);
  }
  // G5: a notrump rebid: a major fit one level up, a minor fit raises the notrump
  if (s.RebidNotrump()) {
    ctx.Row("G5");
    if (IsMajorSuit(f)) return BidCode(s.O2l() + 1, f);
    return s.P() < kGoodRaise ? i16{Pass} : s.RebidUp();
  }
  // G6: a new suit, a minor opening or no competition: the fit at the rebid's level
  if (opS != s.f.responseStrain || IsMinorSuit(opS) || quiet) {
    ctx.Row("G6");
    return s.AtRebidLevel(f);
  }
  // G7: the opening suit repeated or passed in competition: Pass
  if (s.O2s() == opS || s.O2() == Pass) {
    ctx.Row("G7");
    return Pass;
  }
  // G8: otherwise compete in the opening suit: three, or four with 8 points
  ctx.Row("G8");
  return BidCode(s.P() < kGoodRaise ? 3 : 4, opS);
}

// P 0..9, not forced, without a fit.
i16 WeakHandNoFit(SecondCall& s) {
  BidContext& ctx = s.ctx;
  const int p = s.P();
  const int opS = s.f.openingStrain;
  // H1: the opener passed: Pass, or raise the opening with four cards and 6 points
  if (s.O2() == Pass) {
    ctx.Row("H1");
    return p < kRaiseOpeningMin || s.Len(opS) < kFourCards ? i16{Pass}
                                                           : static_cast<i16>(s.f.opening + kOneLevel);
  }
  if (s.RebidNotrump() && s.NoShortSuit()) {
    // H2: balanced, short of game with the opener's minimum: invite or bid game
    if (p + s.Omin() < kGameCombined) {
      ctx.Row("H2");
      if (p + s.Omax() >= kGameCombined && s.O2l() == 1) return s.RebidUp();
      if (s.O2l() == 2 && p >= kGoodRaise) return kThreeNotrump;
      return Pass;
    }
    // H3: game values with the opener's minimum: 3NT
    ctx.Row("H3");
    return kThreeNotrump;
  }
  if (s.RebidNotrump()) {
    // H4: a short suit after the responder's Double: Pass
    if (s.f.response == Double) {
      ctx.Row("H4");
      return Pass;
    }
    // H5: a short suit and support for the opening major: the major one level up
    if (s.Len(opS) >= kTrumpSupport && IsMajorSuit(opS)) {
      ctx.Row("H5");
      return BidCode(s.O2l() + 1, opS);
    }
    // H6: otherwise a six-card major response one level up, else Pass
    ctx.Row("H6");
    const int r1s = s.f.responseStrain;
    return s.Len(r1s) >= kLongSuit && IsMajorSuit(r1s) ? static_cast<i16>(s.f.response + kOneLevel)
                                                       : i16{Pass};
  }
  // H7: a one-level rebid: 1NT
  if (s.O2l() == 1) {
    ctx.Row("H7");
    return kOneNotrump;
  }
  // H8: after a 1NT response, a six-card suit at the rebid's level
  if (s.f.response == kOneNotrump && LongestLength(ctx, s.seat) >= kLongSuit) {
    ctx.Row("H8");
    return s.AtRebidLevel(LongestSuit(ctx, s.seat));
  }
  const int opLen = s.Len(opS);
  const int rebidLen = s.Len(s.O2s());
  if (opLen < rebidLen && (IsMinorSuit(opS) || IsMajorSuit(s.O2s()) || opLen + 1 < rebidLen)) {
    // H9: the rebid's suit is better: Pass, or preference at the three level with 8
    ctx.Row("H9");
    return p >= kGoodRaise && s.O2l() == 3 ? s.AtRebidLevel(opS) : i16{Pass};
  }
  if (opLen < rebidLen) {
    // H10: a major opening one card shorter than the minor rebid: the major at the rebid's level
    ctx.Row("H10");
    return BidCode(s.O2l(), opS);
  }
  // H11: otherwise preference to the opening suit
  ctx.Row("H11");
  return s.AtRebidLevel(opS);
}

// Step 4: the fit, the points and the table they choose.
i16 GeneralRules(SecondCall& s) {
  BidContext& ctx = s.ctx;
  s.fit = FindResponderFit(ctx, s.seat);
  // 4NT: the asker goes on after the answer; with no call the tables decide
  if (s.f.response == kFourNotrump) {
    ctx.Row("4.3a");
    const i16 call = AceAskerContinuation(ctx, s.seat, s.O2(), kFourNotrump, s.F());
    if (call != 0) return call;
  } else if (s.f.response == kFiveNotrump || s.f.openingLevel == 5) {
    // 5NT asked already, or a five-level opening: Pass
    ctx.Row("4.3b");
    return Pass;
  }
  const int p = s.P();
  if (p >= kStrongMin) return StrongHand(s);
  if (p >= kGoodMin) return GoodHand(s);
  if (p >= kFairMin) return FairHand(s);
  if (p >= kMediumMin) return s.NoFit() ? MediumHandNoFit(s) : MediumHandFit(s);
  if (s.Forcing()) return WeakHandForced(s);
  return s.NoFit() ? WeakHandNoFit(s) : WeakHandFit(s);
}

}  // namespace

i16 ResponderSecondCallAfterSuit(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("ResponderSecondCallAfterSuit");
  SecondCall s{ctx, seat, ctx.Eval(seat), ctx.Settings(seat), ReadFirstRound(ctx), ctx.Records().LastBid, {}};

  // Step 1: the conventional answers
  const i16 answer = ConventionalAnswer(s);
  if (answer != 0) return answer;

  // Step 2: Flannery 2D; after 2NT the answer's minors are noted and the general rules
  // follow without reading the rebid
  const bool flannery = s.f.opening == BidCode(2, Diamonds) && s.WeakTwos() && s.settings.ConvFlannery == 1;
  if (flannery && s.f.response == kTwoNotrump) {
    // F1: the answer to 2NT: its minors noted
    ctx.Row("F1");
    NoteFlanneryMinors(s);
    ctx.Note("Flannery minors noted");
  } else if (flannery && (s.f.response == BidCode(3, Clubs) || s.f.response == BidCode(3, Diamonds))) {
    return FlanneryMinorFinish(s);
  } else if (flannery) {
    // F5: any other response: Pass
    ctx.Row("F5");
    return Pass;
  }

  // Step 3: the answer to 2NT over a weak two in a major
  const bool weakMajorAsked =
      s.f.openingLevel == 2 && IsMajorSuit(s.f.openingStrain) && s.WeakTwos() && s.f.response == kTwoNotrump;
  if (weakMajorAsked) return WeakTwoAskFinish(s);

  // Step 4: the general rules, after the rebid is read
  if (!flannery) NoteOpenerRebid(ctx, seat);
  return GeneralRules(s);
}

}  // namespace kelvara
