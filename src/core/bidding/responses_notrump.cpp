// Responses to notrump openings and to preempts: the first call of the opener's
// partner after 1NT, 2NT or 3NT, and after a suit opening at the three to five level.
// Both note in PartnerShown what the opening showed before they choose.
//
// Facing notrump, a flat hand (4-3-3-3, or no major longer than two and no suit
// shorter than two) answers by its high cards alone, in notrump; any other hand uses
// the seat's own conventions: Stayman (2C over 1NT, 3C over 2NT), Jacoby and Texas
// transfers, Flint over 2NT, Gerber (4C) and, facing a Gambling 3NT, pass or correct.
// Facing a preempt the responder counts its sure tricks and raises to game or slam,
// or raises preemptively with a weak hand and trump support when not vulnerable.
//
// ResponderFirstCall passes both results through CheckBidLimits; RespondToPreempt
// already does so itself.

#include "bidding/named_bids.h"
#include "bidding/notrump_bands.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kLongMajorForShortness = 6;  // a six-card major counts shortness as points
constexpr int kFourCardMajor = 4;
constexpr int kFiveCardMajor = 5;
constexpr int kSixCardSuit = 6;
constexpr int kSevenCardClubs = 7;  // weak hands sign off in 2C with seven clubs
constexpr int kFlatMajorMax = 2;    // no major longer than this: flat when no suit is short
constexpr int kFlatShortest = 2;

// Bands of response points facing 1NT.
constexpr int kOneNTWeakMax = 7;     // 0..7: sign off or pass
constexpr int kOneNTInviteMax = 9;   // 8..9: invite
constexpr int kOneNTGerberMin = 17;  // a long major without transfers: 4C to ask aces
// Bands facing 2NT.
constexpr int kTwoNTWeakMax = 3;    // 0..3: sign off or pass
constexpr int kTwoNTSlamMin = 12;   // 12 or more: slam
constexpr int kShortTwoNTMin = 21;  // the 21..22 range has bands of its own
// Facing 3NT: P 0..5 signs off, 6 or more looks for slam.
constexpr int kThreeNTWeakMax = 5;
// Facing a Gambling 3NT.
constexpr int kGamblingSixNT = 6;         // quick tricks in halves: 6NT with three quick tricks
constexpr int kGamblingSevenNT = 7;       // 7NT with more
constexpr int kGamblingFlatSixNT = 8;     // a flat hand needs four quick tricks for 6NT
constexpr int kGamblingFlatSevenNT = 10;  // and five for 7NT
constexpr int kGamblingEscapeHcp = 4;     // 4C, pass or correct, with a weak hand
constexpr int kGamblingEscapeMinors = 2;  // and two cards in each minor

// What each opening showed.
constexpr int kNotrumpSuitMin = 2;  // two cards in every suit
constexpr int kThreeNTMinHcp = 25;
constexpr int kThreeNTMaxHcp = 27;
constexpr int kPreemptLength = 7;
constexpr int kPreemptMinHcp = 4;
constexpr int kPreemptMaxHcp = 10;

// Preempts: the responder's tricks (T) decide.
constexpr int kPreemptPassMax = 3;     // 0..3: pass
constexpr int kPreemptGameTricks = 4;  // 4: game facing a major
constexpr int kPreemptFiveTricks = 5;  // 5: game, or a grand slam from the four or five level
constexpr int kRaiseSupport = 4;       // a preemptive raise: four trumps
constexpr int kRaiseMaxHcp = 4;        // and at most 4 HCP
constexpr int kJack = 11;

using namespace bids;
constexpr int kOneLevel = 10;  // one level up in the same strain

// The responder's hand and conventions as the rows read them.
struct NotrumpResponse {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  i16 opening;

  int Len(int s) const { return eval.SuitLen[static_cast<std::size_t>(s)]; }
  int Hcp() const { return eval.Hcp; }
  int LongMajor() const { return Larger(Len(Hearts), Len(Spades)); }
  int Shortest() const {
    return Smaller(Smaller(Len(Clubs), Len(Diamonds)), Smaller(Len(Hearts), Len(Spades)));
  }
  bool HeartsLonger() const { return Len(Hearts) > Len(Spades); }
  // The call for the hearts hand or for the spades hand (spades at least as long).
  i16 ByMajor(i16 hearts, i16 spades) const { return HeartsLonger() ? hearts : spades; }
  // High-card points, plus shortness with a six-card major.
  int Points() const { return Hcp() + (LongMajor() >= kLongMajorForShortness ? eval.ShortPts : 0); }
  bool Flat() const {
    return eval.BalancedClass == 1 || (LongMajor() <= kFlatMajorMax && Shortest() >= kFlatShortest);
  }
  bool Jacoby() const { return settings.ConvJacoby == 1; }
  bool Texas() const { return settings.ConvTexas == 1; }
  bool Flint() const { return settings.ConvFlint == 1; }
  bool Gambling() const { return settings.ConvGambling3NT == 1; }
};

// A balanced opening: two cards in every suit and the HCP range.
void RecordBalanced(NotrumpResponse& r, int hcpMin, int hcpMax) {
  for (int suit = Clubs; suit <= Spades; ++suit) r.ctx.SetShown(kShownMin, suit, r.seat, kNotrumpSuitMin);
  r.ctx.SetShown(kShownMin, kShownHcp, r.seat, hcpMin);
  r.ctx.SetShown(kShownMax, kShownHcp, r.seat, hcpMax);
}

// ---- flat hands ------------------------------------------------------------------

i16 FlatOverOneNotrump(int hcp) {
  return CallByBand({{0, Pass},
                     {8, kTwoNotrump},
                     {10, kThreeNotrump},
                     {15, kFourNotrump},
                     {17, kSixNotrump},
                     {19, kFiveNotrump},
                     {21, kSevenNotrump}},
                    hcp);
}

i16 FlatOverTwoNotrump(int hcp, int twoNTMin) {
  if (twoNTMin == kShortTwoNTMin) {
    return CallByBand({{0, Pass},
                       {5, kThreeNotrump},
                       {11, kFourNotrump},
                       {12, kSixNotrump},
                       {15, kFiveNotrump},
                       {16, kSevenNotrump}},
                      hcp);
  }
  return CallByBand({{0, Pass},
                     {4, kThreeNotrump},
                     {9, kFourNotrump},
                     {11, kSixNotrump},
                     {13, kFiveNotrump},
                     {15, kSevenNotrump}},
                    hcp);
}

i16 FlatOverThreeNotrump(int hcp) {
  return CallByBand({{0, Pass}, {6, kFourNotrump}, {8, kSixNotrump}, {10, kFiveNotrump}, {12, kSevenNotrump}},
                    hcp);
}

// Flat hands answer in notrump by HCP; facing a Gambling 3NT by quick tricks.
i16 FlatResponse(NotrumpResponse& r) {
  const int level = CallLevel(r.opening);
  if (level == 1) {
    // F1: facing 1NT: invite, game, quantitative 4NT, slams
    r.ctx.Row("F1");
    return FlatOverOneNotrump(r.Hcp());
  }
  if (level == 2) {
    // F2: facing 2NT, by the seat's 2NT range
    r.ctx.Row("F2");
    return FlatOverTwoNotrump(r.Hcp(), r.settings.TwoNTMin);
  }
  if (!r.Gambling()) {
    // F3: facing a strong 3NT
    r.ctx.Row("F3");
    return FlatOverThreeNotrump(r.Hcp());
  }
  // F4: facing a Gambling 3NT: a slam only with four or five quick tricks
  r.ctx.Row("F4");
  const int quick = r.eval.TopClassTotal;
  if (quick >= kGamblingFlatSevenNT) return kSevenNotrump;
  if (quick >= kGamblingFlatSixNT) return kSixNotrump;
  return Pass;
}

// ---- hands that are not flat -------------------------------------------------------

i16 ShapedOverOneNotrump(NotrumpResponse& r) {
  const int q = r.Points();
  const int longMajor = r.LongMajor();
  if (q <= kOneNTWeakMax) {
    if (r.Len(Spades) >= kFiveCardMajor) {
      // N1: weak with five spades: transfer, or sign off in 2S
      r.ctx.Row("N1");
      return r.Jacoby() ? kTwoHearts : kTwoSpades;
    }
    if (r.Len(Hearts) >= kFiveCardMajor) {
      // N2: weak with five hearts: transfer, or sign off in 2H
      r.ctx.Row("N2");
      return r.Jacoby() ? kTwoDiamonds : kTwoHearts;
    }
    if (r.Len(Diamonds) >= kSixCardSuit) {
      // N3: weak with six diamonds: 2D would be a transfer, so pass with Jacoby
      r.ctx.Row("N3");
      return r.Jacoby() ? i16{Pass} : kTwoDiamonds;
    }
    if (r.Len(Clubs) >= kSevenCardClubs) {
      // N4: weak with seven clubs: 2C
      r.ctx.Row("N4");
      return kTwoClubs;
    }
    // N5: weak otherwise: pass
    r.ctx.Row("N5");
    return Pass;
  }
  if (q > kOneNTInviteMax) {
    if (longMajor >= kLongMajorForShortness) {
      // N6: game or more with a six-card major: Texas, else Jacoby, else game or Gerber
      r.ctx.Row("N6");
      if (r.Texas()) return r.ByMajor(kFourDiamonds, kFourHearts);
      if (r.Jacoby()) return r.ByMajor(kTwoDiamonds, kTwoHearts);
      return q < kOneNTGerberMin ? r.ByMajor(kFourHearts, kFourSpades) : kFourClubs;
    }
    if (longMajor == kFourCardMajor) {
      // N7: game values with a four-card major: Stayman
      r.ctx.Row("N7");
      return kTwoClubs;
    }
    if (longMajor < kFourCardMajor) {
      // N8: game values without a major: a six-card minor jumps, else 3NT
      r.ctx.Row("N8");
      if (r.Len(Diamonds) >= kSixCardSuit) return kThreeDiamonds;
      if (r.Len(Clubs) >= kSixCardSuit) return kThreeClubs;
      return kThreeNotrump;
    }
    // N9: game values with a five-card major: transfer, else a forcing jump
    r.ctx.Row("N9");
    return r.Jacoby() ? r.ByMajor(kTwoDiamonds, kTwoHearts) : r.ByMajor(kThreeHearts, kThreeSpades);
  }
  if (longMajor == kFiveCardMajor && r.Jacoby()) {
    // N10: invitation with a five-card major: transfer first
    r.ctx.Row("N10");
    return r.ByMajor(kTwoDiamonds, kTwoHearts);
  }
  if (longMajor < kFourCardMajor) {
    // N11: invitation without a major: 2NT
    r.ctx.Row("N11");
    return kTwoNotrump;
  }
  if (longMajor <= kFiveCardMajor) {
    // N12: invitation with a four-card major (or five without Jacoby): Stayman
    r.ctx.Row("N12");
    return kTwoClubs;
  }
  // N13: invitation with a six-card major: Jacoby before Texas, else game
  r.ctx.Row("N13");
  if (r.Jacoby()) return r.ByMajor(kTwoDiamonds, kTwoHearts);
  if (r.Texas()) return r.ByMajor(kFourDiamonds, kFourHearts);
  return r.ByMajor(kFourHearts, kFourSpades);
}

// Over an overcall at 2C or higher, 2C cannot be bid: 3C takes its place.
i16 ClubsOverOvercall(NotrumpResponse& r, i16 call) {
  const RoleCalls& overcaller = r.ctx.Records().Overcaller;
  if (call != kTwoClubs || !overcaller.Has(0) || overcaller.Calls[0] < kTwoClubs) return call;
  r.ctx.Note("over the overcall: 2C made 3C");
  return kThreeClubs;
}

i16 ShapedOverTwoNotrump(NotrumpResponse& r) {
  const int q = r.Points();
  if (q <= kTwoNTWeakMax) {
    if (r.Jacoby()) {
      // T1: weak with Jacoby: transfer to a five-card major, else pass
      r.ctx.Row("T1");
      if (r.Len(Spades) >= kFiveCardMajor) return kThreeHearts;
      return r.Len(Hearts) < kFiveCardMajor ? i16{Pass} : kThreeDiamonds;
    }
    if (r.Flint()) {
      // T2: weak with Flint: 3D with a five-card major, else pass
      r.ctx.Row("T2");
      return r.Len(Spades) < kFiveCardMajor && r.Len(Hearts) < kFiveCardMajor ? i16{Pass} : kThreeDiamonds;
    }
    // T3: weak without either: Texas, or game in a five-card major, else pass
    r.ctx.Row("T3");
    if (r.Len(Spades) >= kFiveCardMajor) return r.Texas() ? kFourHearts : kFourSpades;
    if (r.Len(Hearts) >= kFiveCardMajor) return r.Texas() ? kFourDiamonds : kFourHearts;
    return Pass;
  }
  if (q >= kTwoNTSlamMin) {
    if (r.LongMajor() >= kFourCardMajor) {
      // T4: slam values with a major: Stayman
      r.ctx.Row("T4");
      return kThreeClubs;
    }
    // T5: slam values without a major: 6D with long diamonds, 5C with long clubs, else 6NT
    r.ctx.Row("T5");
    if (r.Len(Diamonds) >= kSixCardSuit) return kSixDiamonds;
    return r.Len(Clubs) < kSixCardSuit ? kSixNotrump : kFiveClubs;
  }
  if (r.Len(Spades) >= kSixCardSuit) {
    // T6: game with six spades: Texas or 4S
    r.ctx.Row("T6");
    return r.Texas() ? kFourHearts : kFourSpades;
  }
  if (r.Len(Hearts) >= kSixCardSuit) {
    // T7: game with six hearts: Texas or 4H
    r.ctx.Row("T7");
    return r.Texas() ? kFourDiamonds : kFourHearts;
  }
  if (r.Len(Spades) == kFiveCardMajor) {
    // T8: game with five spades: transfer or 3S
    r.ctx.Row("T8");
    return r.Jacoby() ? kThreeHearts : kThreeSpades;
  }
  if (r.Len(Hearts) == kFiveCardMajor) {
    // T9: game with five hearts: transfer or 3H
    r.ctx.Row("T9");
    return r.Jacoby() ? kThreeDiamonds : kThreeHearts;
  }
  if (r.LongMajor() == kFourCardMajor) {
    // T10: game with a four-card major: Stayman
    r.ctx.Row("T10");
    return kThreeClubs;
  }
  // T11: game without a major: 3NT
  r.ctx.Row("T11");
  return kThreeNotrump;
}

i16 ShapedOverGambling(NotrumpResponse& r) {
  const int quick = r.eval.TopClassTotal;
  if (quick == kGamblingSixNT) {
    // G1: three quick tricks: 6NT
    r.ctx.Row("G1");
    return kSixNotrump;
  }
  if (quick >= kGamblingSevenNT) {
    // G2: more: 7NT
    r.ctx.Row("G2");
    return kSevenNotrump;
  }
  if (r.Hcp() <= kGamblingEscapeHcp && r.Len(Clubs) >= kGamblingEscapeMinors &&
      r.Len(Diamonds) >= kGamblingEscapeMinors) {
    // G3: weak with both minors: 4C, pass or correct
    r.ctx.Row("G3");
    return kFourClubs;
  }
  // G4: otherwise pass
  r.ctx.Row("G4");
  return Pass;
}

i16 ShapedOverThreeNotrump(NotrumpResponse& r) {
  const int p = r.Hcp() + r.eval.ShortPts;
  if (p <= kThreeNTWeakMax) {
    if (r.Len(Spades) >= kFiveCardMajor) {
      // H1: weak with five spades: 4S
      r.ctx.Row("H1");
      return kFourSpades;
    }
    if (r.Len(Hearts) >= kFiveCardMajor) {
      // H2: weak with five hearts: 4H
      r.ctx.Row("H2");
      return kFourHearts;
    }
    // H3: weak otherwise: pass
    r.ctx.Row("H3");
    return Pass;
  }
  if (r.LongMajor() >= kFourCardMajor) {
    // H4: slam interest with a major: 4C asks for it
    r.ctx.Row("H4");
    return kFourClubs;
  }
  if (r.Len(Diamonds) >= kSixCardSuit) {
    // H5: six diamonds: 6D
    r.ctx.Row("H5");
    return kSixDiamonds;
  }
  if (r.Len(Clubs) >= kSixCardSuit) {
    // H6: six clubs: 6C
    r.ctx.Row("H6");
    return kSixClubs;
  }
  // H7: otherwise 6NT
  r.ctx.Row("H7");
  return kSixNotrump;
}

// ---- preempts ---------------------------------------------------------------------

// The responder's sure tricks facing a preempt: its honours in the opener's suit (ace
// to jack, one each) and its unbroken top honours in the other suits.
int PreemptTopTricks(const BidContext& ctx, int seat, int suit) {
  const SeatEval& eval = ctx.Eval(seat);
  int tricks = 0;
  for (int rank = kJack; rank <= kAce; ++rank) tricks += ctx.Holds(seat, suit, rank) ? 1 : 0;
  for (int other = Clubs; other <= Spades; ++other) {
    if (other != suit) tricks += eval.SuitTopRun[static_cast<std::size_t>(other)];
  }
  return tricks;
}

}  // namespace

i16 RespondToNotrumpOpening(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RespondToNotrumpOpening");
  NotrumpResponse r{ctx, seat, ctx.Eval(seat), ctx.Settings(seat), ctx.Records().Opener.Calls[0]};
  const int level = CallLevel(r.opening);

  // What the opening showed: balanced with the seat's own range; a Gambling 3NT shows
  // a long minor, which no suit record here can say.
  if (level == 1) RecordBalanced(r, r.settings.OneNTMin, r.settings.OneNTMax);
  if (level == 2) RecordBalanced(r, r.settings.TwoNTMin, r.settings.TwoNTMax);
  if (level == 3 && !r.Gambling()) RecordBalanced(r, kThreeNTMinHcp, kThreeNTMaxHcp);

  if (level > 3) {
    // X: a notrump opening above 3NT: nothing to add
    ctx.Row("X");
    return Pass;
  }
  if (r.Flat()) return FlatResponse(r);
  if (level == 1) return ClubsOverOvercall(r, ShapedOverOneNotrump(r));
  if (level == 2) return ShapedOverTwoNotrump(r);
  return r.Gambling() ? ShapedOverGambling(r) : ShapedOverThreeNotrump(r);
}

i16 RespondToPreempt(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RespondToPreempt");
  const i16 opening = ctx.Records().Opener.Calls[0];
  const int suit = CallStrain(opening);
  const int level = CallLevel(opening);
  const bool major = suit == Hearts || suit == Spades;
  const bool threeLevel = level == 3;
  const bool vulnerable = ctx.Vulnerable(seat);
  const SeatEval& eval = ctx.Eval(seat);

  // 1: the preempt showed seven cards and 4..10 HCP
  ctx.SetShown(kShownMin, suit, seat, kPreemptLength);
  ctx.SetShown(kShownMin, kShownHcp, seat, kPreemptMinHcp);
  ctx.SetShown(kShownMax, kShownHcp, seat, kPreemptMaxHcp);

  // 2..4: the sure tricks, one more when vulnerable
  const int tricks = PreemptTopTricks(ctx, seat, suit) + (vulnerable ? 1 : 0);
  const i16 gameInMinor = BidCode(5, suit);
  const i16 gameInMajor = BidCode(4, suit);
  const i16 sixOfSuit = BidCode(6, suit);

  // 5: by the tricks
  i16 call = Pass;
  if (tricks <= kPreemptPassMax) {
    // P1: too few tricks: pass
    ctx.Row("P1");
  } else if (tricks == kPreemptGameTricks && threeLevel && major) {
    // P2: four tricks facing a three-level major: game
    ctx.Row("P2");
    call = gameInMajor;
  } else if (tricks == kPreemptGameTricks) {
    // P3: four tricks facing anything else: pass
    ctx.Row("P3");
  } else if (tricks == kPreemptFiveTricks && threeLevel && !major) {
    // P4: five tricks facing a three-level minor: game
    ctx.Row("P4");
    call = gameInMinor;
  } else if (tricks == kPreemptFiveTricks && threeLevel) {
    // P5: five tricks facing a three-level major: game
    ctx.Row("P5");
    call = gameInMajor;
  } else if (tricks == kPreemptFiveTricks) {
    // P6: five tricks facing a four- or five-level opening: two levels up
    ctx.Row("P6");
    call = static_cast<i16>(opening + 2 * kOneLevel);
  } else {
    // P7: six tricks or more: small slam in the opener's suit
    ctx.Row("P7");
    call = sixOfSuit;
  }

  // 6: a weak hand with four trumps raises to make the opponents' life harder
  const bool lowOpening = threeLevel || (level == 4 && !major);
  if (call == Pass && eval.SuitLen[static_cast<std::size_t>(suit)] >= kRaiseSupport &&
      eval.Hcp <= kRaiseMaxHcp && !vulnerable && lowOpening) {
    // P8: preemptive raise to game
    ctx.Row("P8");
    call = major ? gameInMajor : gameInMinor;
  }

  // 7: the final check
  return CheckBidLimitsNoted(ctx, call);
}

}  // namespace kelvara
