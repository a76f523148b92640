// The responder's second and later calls after a notrump opening. The second call
// carries on with the responder's own first call: Stayman (2C over 1NT, 3C over 2NT),
// the Jacoby and Texas transfers, the minor-suit jumps, the forcing major jumps,
// Gerber (4C, continued by GerberContinuation), the quantitative 4NT and 5NT, and the
// reply to the Gambling 3NT opener's correction. Later calls only continue the
// responder's own ace ask.
//
// Several rows compute a bid that the auction has already passed; the final check in
// ResponderSecondCall and ResponderLaterCall turns it into Pass.

#include <string>
#include <utility>

#include "bidding/bidding_engine.h"
#include "bidding/named_bids.h"
#include "bidding/notrump_bands.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"
#include "bidding/slam.h"

namespace kelvara {
namespace {

constexpr int kLongMajorForShortness = 6;  // a six-card major counts shortness as points
constexpr int kTwoCards = 2;               // a notrump answer denies support, not length
constexpr int kThreeCards = 3;
constexpr int kFourCards = 4;
constexpr int kFiveCards = 5;
constexpr int kSixCards = 6;
constexpr int kSevenCards = 7;
constexpr int kFitCards = 8;  // own length plus partner's shown length

// Bands of points for the second call facing 1NT.
constexpr int kWeakMax = 7;                 // 0..7: sign off
constexpr int kInviteMax = 9;               // 8..9: invite
constexpr int kGameMax = 14;                // 10..14: game; 15 or more: quantitative
constexpr int kSlamTryPoints = 16;          // 16 points: slam try over a major game
constexpr int kTexasSlamTryPoints = 15;     // more than 15: 4NT after Texas
constexpr int kMinorGameMin = 13;           // a seven-card minor: four of it with more than 13
constexpr int kQuantitativeAccept4NT = 15;  // 1NT-4NT-5NT: 6NT with exactly this
constexpr int kQuantitativeAccept5NT = 20;  // 1NT-5NT-6NT: 7NT with exactly this
constexpr int kGerberGrandTotal = 36;       // combined points above this: a grand slam
constexpr int kAllAces = 4;
constexpr int kThreeAces = 3;
constexpr int kTwoNTWeakHcp = 3;  // over 2NT transfers: game with more than 3 HCP

// What the minor-suit jump has been raised to, by Q: 0..12 pass, 13..14 five,
// 15..16 4NT, 17..18 six, 19..20 4NT, 21 or more seven.
i16 RaisedMinorCall(int q, int minor) {
  return CallByBand({{13, BidCode(5, minor)},
                     {15, BidCode(4, NoTrump)},
                     {17, BidCode(6, minor)},
                     {19, BidCode(4, NoTrump)},
                     {21, BidCode(7, minor)}},
                    q);
}

// After a minor-suit jump without a fit, by HCP: 0..14 pass, 15..16 4NT, 17..18 6NT,
// 19..20 4NT, 21 or more 7NT.
i16 MinorMisfitCall(int hcp) {
  return CallByBand({{15, BidCode(4, NoTrump)},
                     {17, BidCode(6, NoTrump)},
                     {19, BidCode(4, NoTrump)},
                     {21, BidCode(7, NoTrump)}},
                    hcp);
}

// The combined ranges facing 2NT: the responder's count c is in band k when
// low[k] - TwoNTMin <= c <= high[k] - TwoNTMax; the first band that holds it wins.
constexpr std::pair<int, int> kTwoNTBands[] = {{22, 25}, {24, 27}, {26, 32}, {31, 34}, {33, 36}, {35, 38}};
constexpr int kBandCount = 6;

// The band of `count` among the first `bands` bands, or `bands` when none holds it. A
// count below the first band (possible only with the 21..22 range and a hand that
// should not have asked) takes the first band rather than a grand slam.
int TwoNTBand(int count, const SeatBidSettings& s, int bands) {
  if (count < kTwoNTBands[0].first - s.TwoNTMin) return 0;
  for (int k = 0; k < bands; ++k) {
    const auto& [low, high] = kTwoNTBands[k];
    if (count >= low - s.TwoNTMin && count <= high - s.TwoNTMax) return k;
  }
  return bands;
}

// The responder's hand, its first call and the opener's second call.
struct SecondCall {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  i16 opening;
  i16 r1;   // the responder's first call
  int r1s;  // its strain
  i16 o2;   // the opener's second call, -1 when none
  int o2s;  // its strain when it is a bid, else -1

  int Len(int s) const { return s >= Clubs && s <= Spades ? eval.SuitLen[static_cast<std::size_t>(s)] : 0; }
  int Hcp() const { return eval.Hcp; }
  // P: HCP, plus shortness with a six-card major.
  int P() const {
    const bool longMajor = Len(Hearts) >= kLongMajorForShortness || Len(Spades) >= kLongMajorForShortness;
    return Hcp() + (longMajor ? eval.ShortPts : 0);
  }
  // Q: HCP plus shortness.
  int Q() const { return Hcp() + eval.ShortPts; }
  bool Jacoby() const { return settings.ConvJacoby == 1; }
  bool O2Is(int level, int strain) const { return o2 == BidCode(level, strain); }
  // Notes that the opener holds at least `length` cards in `suit`.
  void RecordLength(int suit, int length) { ctx.SetShown(kShownMin, suit, seat, length); }
};

using namespace bids;
constexpr int kOneLevel = 10;

// ---- 1NT -------------------------------------------------------------------------

// Stayman: 2C, answered 2D (no major), 2H or 2S.
i16 AfterStayman(SecondCall& r) {
  const int hcp = r.Hcp();
  if (r.O2Is(2, Diamonds)) {
    if (hcp <= kWeakMax) {
      // S1: weak, no major fit: a five-card major, else 2NT, or 3C with five clubs
      r.ctx.Row("S1");
      if (r.Len(Spades) >= kFiveCards) return kTwoSpades;
      if (r.Len(Hearts) >= kFiveCards) return kTwoHearts;
      return r.Len(Clubs) < kFiveCards ? kTwoNotrump : kThreeClubs;
    }
    if (hcp <= kInviteMax) {
      // S2: invitation: five spades, else 2NT, or 2H with five hearts
      r.ctx.Row("S2");
      if (r.Len(Spades) >= kFiveCards) return kTwoSpades;
      return r.Len(Hearts) < kFiveCards ? kTwoNotrump : kTwoHearts;
    }
    if (hcp <= kGameMax) {
      // S3: game: a forcing five-card major, else 3NT
      r.ctx.Row("S3");
      if (r.Len(Spades) >= kFiveCards) return kThreeSpades;
      return r.Len(Hearts) < kFiveCards ? kThreeNotrump : kThreeHearts;
    }
    // S4: slam values: quantitative
    r.ctx.Row("S4");
    return QuantitativeCall(hcp);
  }
  if (!r.O2Is(2, Hearts) && !r.O2Is(2, Spades)) {
    // S11: any other answer: pass
    r.ctx.Row("S11");
    return Pass;
  }
  // the opener has four cards in the major it named
  const int major = r.o2s;
  r.RecordLength(major, kFourCards);
  if (r.Len(major) >= kFourCards) {
    // S5: a fit: the level by points with shortness
    r.ctx.Row("S5");
    return CallByBand({{8, BidCode(3, major)},
                       {10, BidCode(4, major)},
                       {15, BidCode(5, major)},
                       {17, BidCode(6, major)},
                       {21, BidCode(7, major)}},
                      r.Q());
  }
  if (major == Hearts && r.Len(Spades) >= kFourCards) {
    // S6: no heart fit but four spades: show them
    r.ctx.Row("S6");
    return kTwoSpades;
  }
  if (hcp <= kWeakMax) {
    // S7: no fit, weak: 2NT, or 3C with six clubs
    r.ctx.Row("S7");
    return r.Len(Clubs) < kSixCards ? kTwoNotrump : kThreeClubs;
  }
  if (hcp <= kInviteMax) {
    // S8: no fit, invitation: 2NT
    r.ctx.Row("S8");
    return kTwoNotrump;
  }
  if (hcp <= kGameMax) {
    // S9: no fit, game: 3NT, or 3H with five hearts
    r.ctx.Row("S9");
    return r.Len(Hearts) < kFiveCards ? kThreeNotrump : kThreeHearts;
  }
  // S10: no fit, slam values: quantitative
  r.ctx.Row("S10");
  return QuantitativeCall(hcp);
}

// Jacoby transfers: 2D for hearts, 2H for spades.
i16 AfterTransfer(SecondCall& r) {
  const int p = r.P();
  const int major = r.r1s == Diamonds ? Hearts : Spades;
  const bool six = r.Len(major) >= kSixCards;
  if (r.Jacoby() && p > kWeakMax) {
    const bool invite = p <= kInviteMax;
    const bool hearts = major == Hearts;
    // J1..J4: invite with 2NT or three of a six-card major; game with 3NT or four of it
    r.ctx.Row(hearts ? (invite ? "J1" : "J2") : (invite ? "J3" : "J4"));
    if (invite) return six ? BidCode(3, major) : kTwoNotrump;
    return six ? BidCode(4, major) : kThreeNotrump;
  }
  // J5: a weak hand, or 2D/2H natural without Jacoby: pass
  r.ctx.Row("J5");
  return Pass;
}

// The minor-suit jumps, 3C and 3D.
i16 AfterMinorJump(SecondCall& r) {
  const RoleCalls& overcaller = r.ctx.Records().Overcaller;
  const i16 overcall = overcaller.Has(0) ? overcaller.Calls[0] : i16{-1};
  const bool twoLevelOvercall = overcall >= BidCode(2, Clubs) && overcall <= BidCode(2, NoTrump);
  const int minor = r.r1s;
  if (!twoLevelOvercall) {
    if (r.o2s == minor) {
      // M1: the opener raised: by points, game, slam or 4NT
      r.ctx.Row("M1");
      r.RecordLength(minor, kThreeCards);
      return RaisedMinorCall(r.Q(), minor);
    }
    if (r.o2s == NoTrump && r.Len(minor) >= kSevenCards) {
      // M2: 3NT facing a seven-card minor: four of it with values, else five
      r.ctx.Row("M2");
      return BidCode(r.Q() > kMinorGameMin ? 4 : 5, minor);
    }
    if (r.o2s >= Clubs && r.o2s <= Spades && r.Len(r.o2s) >= kThreeCards) {
      // M3: a new suit with support: five cards noted; the call asked for is 2NT,
      // which the auction has passed
      r.ctx.Row("M3");
      r.RecordLength(r.o2s, kFiveCards);
      return static_cast<i16>(r.opening + kOneLevel);
    }
    // M4: otherwise by HCP: pass, 4NT or a notrump slam
    r.ctx.Row("M4");
    return MinorMisfitCall(r.Hcp());
  }
  // Over a two-level overcall 3C asked for a major, like Stayman.
  if (r.O2Is(3, Diamonds)) {
    // M5: no major: five spades, else 3NT, or 3H with five hearts
    r.ctx.Row("M5");
    if (r.Len(Spades) >= kFiveCards) return kThreeSpades;
    return r.Len(Hearts) < kFiveCards ? kThreeNotrump : kThreeHearts;
  }
  if (r.O2Is(3, Hearts) || r.O2Is(3, Spades)) {
    // M6: a major: game with four of it, else 3NT, or 3S with five spades
    r.ctx.Row("M6");
    r.RecordLength(r.o2s, kFourCards);
    if (r.Len(r.o2s) >= kFourCards) return BidCode(4, r.o2s);
    return r.Len(Spades) < kFiveCards ? kThreeNotrump : kThreeSpades;
  }
  if (r.O2Is(3, NoTrump)) {
    // M7: 3NT: pass, or quantitative with 15 or more
    r.ctx.Row("M7");
    return r.Hcp() <= kGameMax ? i16{Pass} : QuantitativeCall(r.Hcp());
  }
  // M8: anything else: no call
  r.ctx.Row("M8");
  return Pass;
}

// The forcing major jumps, 3H and 3S.
i16 AfterMajorJump(SecondCall& r) {
  const int major = r.r1s;
  // four of the major, or a slam try with 16 points and shortness
  const auto gameOrControls = [&r, major]() {
    return r.Q() < kSlamTryPoints ? BidCode(4, major) : StartControlBidding(r.ctx, r.seat, major);
  };
  if (r.O2Is(3, Spades) || r.O2Is(4, Clubs) || r.O2Is(4, Diamonds)) {
    // K1: the opener supports: game, or control bids towards slam
    r.ctx.Row("K1");
    r.RecordLength(major, kFourCards);
    return gameOrControls();
  }
  if (r.O2Is(3, NoTrump)) {
    // K2: 3NT denies support: pass
    r.ctx.Row("K2");
    r.RecordLength(major, kTwoCards);
    return Pass;
  }
  if (r.O2Is(4, Hearts)) {
    // K3: 4H: pass with hearts; with spades as after a cue bid
    r.ctx.Row("K3");
    r.RecordLength(major, kFourCards);
    return major == Hearts ? i16{Pass} : gameOrControls();
  }
  // K4: 4S or anything else: pass
  r.ctx.Row("K4");
  if (r.O2Is(4, Spades)) r.RecordLength(major, kFourCards);
  return Pass;
}

i16 AfterOneNotrump(SecondCall& r) {
  switch (r.r1) {
    case BidCode(2, Clubs): return AfterStayman(r);
    case BidCode(2, Diamonds):
    case BidCode(2, Hearts): return AfterTransfer(r);
    case BidCode(3, Clubs):
    case BidCode(3, Diamonds): return AfterMinorJump(r);
    case BidCode(3, Hearts):
    case BidCode(3, Spades): return AfterMajorJump(r);
    case BidCode(4, Clubs):
      // G: Gerber: count the aces
      r.ctx.Row("G");
      return GerberContinuation(r.ctx, r.seat, r.opening);
    case BidCode(4, Diamonds):
      // X1: after Texas, 4NT asks for aces with more than 15 points
      r.ctx.Row("X1");
      return r.settings.ConvTexas == 1 && r.Q() > kTexasSlamTryPoints ? kFourNotrump : i16{Pass};
    case BidCode(4, Hearts):
    case BidCode(4, Spades):
      // X2: a major game: 4NT asks for aces with 16 points
      r.ctx.Row("X2");
      return r.Q() < kSlamTryPoints ? i16{Pass} : kFourNotrump;
    case BidCode(4, NoTrump):
      // X3: the opener's 5NT over the quantitative 4NT
      r.ctx.Row("X3");
      return r.O2Is(5, NoTrump) && r.Hcp() == kQuantitativeAccept4NT ? kSixNotrump : i16{Pass};
    case BidCode(5, NoTrump):
      // X4: the opener's 6NT over 5NT
      r.ctx.Row("X4");
      return r.O2Is(6, NoTrump) && r.Hcp() == kQuantitativeAccept5NT ? kSevenNotrump : i16{Pass};
    default:
      // X5: anything else: pass
      r.ctx.Row("X5");
      return Pass;
  }
}

// ---- 2NT -------------------------------------------------------------------------

// Stayman 3C answered 3D: by the combined band.
i16 StaymanDeniedOverTwoNotrump(SecondCall& r) {
  const int band = TwoNTBand(r.Hcp(), r.settings, kBandCount);
  r.ctx.Note("band " + std::to_string(band + 1));
  switch (band) {
    case 0:
      if (r.Len(Spades) >= kFiveCards) return kThreeSpades;
      return r.Len(Hearts) >= kFiveCards ? kThreeHearts : kThreeNotrump;
    case 1:
      if (r.Len(Spades) >= kFiveCards) return kFourSpades;
      return r.Len(Hearts) < kFiveCards ? kThreeNotrump : kFourHearts;
    case 2: return kThreeNotrump;
    case 3: return kFourNotrump;
    case 4: return kSixNotrump;
    case 5: return kFiveNotrump;
    default: return kSevenNotrump;
  }
}

// Stayman 3C answered in a major the responder does not hold four of.
i16 StaymanMisfitOverTwoNotrump(SecondCall& r) {
  const int band = TwoNTBand(r.Hcp(), r.settings, kBandCount - 1);
  r.ctx.Note("band " + std::to_string(band + 1));
  switch (band) {
    case 0: return r.Len(Clubs) < kFiveCards ? kThreeNotrump : kFourClubs;
    case 1:
      if (r.Len(Hearts) >= kFiveCards) return kFourHearts;
      return r.Len(Spades) < kFiveCards ? kThreeNotrump : kThreeSpades;
    case 2:
      if (r.Len(Spades) >= kFiveCards) return kFourSpades;
      return r.Len(Hearts) < kFiveCards ? kThreeNotrump : kFourHearts;
    case 3: return kFourNotrump;
    case 4: return kFiveNotrump;
    default: return kSevenNotrump;
  }
}

// Stayman 3C answered in a major the responder holds four of: by points with shortness.
i16 StaymanFitOverTwoNotrump(SecondCall& r) {
  const int band = TwoNTBand(r.Q(), r.settings, kBandCount - 1);
  r.ctx.Note("band " + std::to_string(band + 1));
  switch (band) {
    case 0:
    case 1: return BidCode(4, r.o2s);
    case 2: return kFourNotrump;
    case 3: return kFiveNotrump;
    case 4: return kSixNotrump;
    default: return kSevenNotrump;
  }
}

i16 AfterTwoNotrump(SecondCall& r) {
  const SeatBidSettings& s = r.settings;
  if (r.r1 == kThreeClubs) {
    if (r.O2Is(3, Diamonds)) {
      // U1: Stayman denied: by the combined band
      r.ctx.Row("U1");
      return StaymanDeniedOverTwoNotrump(r);
    }
    if (r.O2Is(3, Hearts) || r.O2Is(3, Spades)) {
      r.RecordLength(r.o2s, kFourCards);
      if (r.Len(r.o2s) < kFourCards) {
        if (r.Len(Spades) >= kFourCards) {
          // U2: no heart fit with four spades: show them
          r.ctx.Row("U2");
          return kThreeSpades;
        }
        // U3: no fit: by the combined band
        r.ctx.Row("U3");
        return StaymanMisfitOverTwoNotrump(r);
      }
      // U4: a fit: by the combined band with shortness
      r.ctx.Row("U4");
      return StaymanFitOverTwoNotrump(r);
    }
    // U5: any other answer: pass
    r.ctx.Row("U5");
    return Pass;
  }
  switch (r.r1) {
    case BidCode(3, Diamonds):
      if (s.ConvJacoby == 1) {
        // U6: the heart transfer: game with more than 3 HCP
        r.ctx.Row("U6");
        return r.Hcp() > kTwoNTWeakHcp ? kFourHearts : i16{Pass};
      }
      if (s.ConvFlint == 1 && r.Len(Hearts) < kFiveCards) {
        // U7: Flint with spades: 3S to play
        r.ctx.Row("U7");
        return kThreeSpades;
      }
      // U8: otherwise pass
      r.ctx.Row("U8");
      return Pass;
    case BidCode(3, Hearts):
      // U9: the spade transfer: game with more than 3 HCP
      r.ctx.Row("U9");
      return s.ConvJacoby == 1 && r.Hcp() > kTwoNTWeakHcp ? kFourSpades : i16{Pass};
    case BidCode(4, Clubs):
      // U10: Gerber: count the aces
      r.ctx.Row("U10");
      return GerberContinuation(r.ctx, r.seat, r.opening);
    case BidCode(4, NoTrump):
      // U11: the opener's 5NT over the quantitative 4NT
      r.ctx.Row("U11");
      return r.O2Is(5, NoTrump) && r.Hcp() == s.TwoNTMax ? kSixNotrump : i16{Pass};
    case BidCode(5, NoTrump):
      // U12: the opener's 6NT over 5NT
      r.ctx.Row("U12");
      return r.O2Is(6, NoTrump) && r.Hcp() == s.TwoNTMax ? kSevenNotrump : i16{Pass};
    default:
      // U13: anything else: pass
      r.ctx.Row("U13");
      return Pass;
  }
}

// ---- 3NT -------------------------------------------------------------------------

i16 AfterThreeNotrump(SecondCall& r) {
  if (r.r1 == kFourClubs && r.O2Is(4, Diamonds)) {
    // V1: the correction to 4D: a major of five, else 4NT
    r.ctx.Row("V1");
    if (r.Len(Spades) >= kFiveCards && r.Len(Spades) >= r.Len(Hearts)) return kFourSpades;
    return r.Len(Hearts) < kFiveCards ? kFourNotrump : kFourHearts;
  }
  // V2: anything else: pass
  r.ctx.Row("V2");
  return Pass;
}

// The aces the opener's answer to Gerber shows; 4D shows none or all four, read by the
// seat's own aces.
int AcesShownByAnswer(i16 answer, int ownAces) {
  switch (answer) {
    case BidCode(4, Diamonds): return ownAces > 0 ? 0 : kAllAces;
    case BidCode(4, Hearts): return 1;
    case BidCode(4, Spades): return 2;
    case BidCode(4, NoTrump): return kThreeAces;
    case BidCode(5, Clubs): return kAllAces;
    default: return 0;
  }
}

}  // namespace

i16 GerberContinuation(BidContext& ctx, int seat, i16 opening) {
  auto scope = ctx.Enter("GerberContinuation");
  const SeatEval& eval = ctx.Eval(seat);
  const SeatBidSettings& s = ctx.Settings(seat);
  const BiddingRecords& records = ctx.Records();
  const i16 answer = records.Opener.Call(1);
  // 1, 2: the aces of both hands
  const int own = AcesHeld(ctx, seat);
  const int aces = own + AcesShownByAnswer(answer, own);
  ctx.Note("aces " + std::to_string(aces));
  // 3: the longest suit, the higher of equal lengths
  const int longest = LongestSuit(ctx, seat);
  const bool oneNotrump = opening == BidCode(1, NoTrump);
  const bool twoNotrump = opening == BidCode(2, NoTrump);
  const int openerMin = oneNotrump ? s.OneNTMin : s.TwoNTMin;
  const bool known = oneNotrump || twoNotrump;

  if (LongestLength(ctx, seat) < kSevenCards) {
    if (aces >= kAllAces) {
      // G1: all the aces: 7NT with the points for it, else 6NT
      ctx.Row("G1");
      return known && eval.Hcp + openerMin > kGerberGrandTotal ? kSevenNotrump : kSixNotrump;
    }
    if (aces == kThreeAces) {
      // G2: one ace missing: 6NT
      ctx.Row("G2");
      return kSixNotrump;
    }
    // G3: two aces missing: sign off in 5NT, which the opener passes
    ctx.Row("G3");
    return kFiveNotrump;
  }
  if (aces >= kAllAces) {
    // G4: all the aces and a long suit: seven of it with the points, else six
    ctx.Row("G4");
    const bool grand = known && eval.Hcp + eval.ShortPts + openerMin > kGerberGrandTotal;
    return BidCode(grand ? 7 : 6, longest);
  }
  if (aces == kThreeAces) {
    // G5: one ace missing: six of the long suit
    ctx.Row("G5");
    return BidCode(6, longest);
  }
  // G6: two aces missing: five of the long suit, or 5NT when that is too low
  ctx.Row("G6");
  const i16 five = BidCode(5, longest);
  return records.LastBid < five ? five : kFiveNotrump;
}

i16 ResponderSecondCallAfterNotrump(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("ResponderSecondCallAfterNotrump");
  const BiddingRecords& records = ctx.Records();
  const i16 r1 = records.Responder.Call(0);
  const i16 o2 = records.Opener.Call(1);
  SecondCall r{ctx,
               seat,
               ctx.Eval(seat),
               ctx.Settings(seat),
               records.Opener.Calls[0],
               r1,
               CallStrain(r1),
               o2,
               IsBid(o2) ? CallStrain(o2) : -1};
  switch (CallLevel(r.opening)) {
    case 1: return AfterOneNotrump(r);
    case 2: return AfterTwoNotrump(r);
    case 3: return AfterThreeNotrump(r);
    default:
      // Z: an opening above 3NT: pass
      ctx.Row("Z");
      return Pass;
  }
}

i16 ResponderLaterCallAfterNotrump(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("ResponderLaterCallAfterNotrump");
  const BiddingRecords& records = ctx.Records();
  const int n = NextCallNumber(records, seat);
  const i16 openerLatest = records.Opener.Call(n - 1);
  const i16 ownPrevious = records.Responder.Call(n - 2);
  // the fit: the highest suit in which the two hands hold eight cards, else notrump
  int strain = NoTrump;
  for (int suit = Spades; suit >= Clubs && strain == NoTrump; --suit) {
    const int own = ctx.Eval(seat).SuitLen[static_cast<std::size_t>(suit)];
    if (ctx.Shown(kShownMin, suit, seat) + own >= kFitCards) strain = suit;
  }
  if (ownPrevious == kFourNotrump || ownPrevious == kFiveNotrump) {
    // L1: the answer to the seat's own ace or king ask
    ctx.Row("L1");
    const i16 call = AceAskerContinuation(ctx, seat, openerLatest, ownPrevious, strain);
    return call == 0 ? i16{Pass} : call;
  }
  // L2: otherwise pass
  ctx.Row("L2");
  return Pass;
}

}  // namespace kelvara
