// Responses to suit openings: the first call of the opener's partner. One- and
// two-level minor openings go to RespondToMinorOpening, one- and two-level major
// openings to RespondToMajorOpening; both first note in PartnerShown what the opening
// showed, then choose the response, with negative doubles and redoubles when the
// left-hand opponent has come in. Notrump openings and preempts have their own
// responses.
//
// The only call between the opening and the response is the left-hand opponent's: a
// Pass, a takeout Double, or a bid (the overcall). With no overcall the overcall reads
// as -1, below every call, so "at or above the overcall" always holds then.
//
// Several rows compute a bid that is too low over an overcall; the final check turns
// it into Pass.

#include <string>

#include "bidding/named_bids.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr i16 kNoOvercall = -1;
constexpr int kMajorLength = 4;           // a four-card major is shown first
constexpr int kLongMajor = 5;             // a five-card major
constexpr int kSixCardSuit = 6;           // long enough to bid freely over interference
constexpr int kMinorSupportBase = 5;      // minor support: 5 cards for clubs, 4 for diamonds
constexpr int kLongSupport = 5;           // five trumps count shortness as support points
constexpr int kNotrumpStrongHcp = 16;     // 3NT rather than 2NT
constexpr int kGoodTrumpHonours = 5;      // honour points that make three trumps good
constexpr int kNegDoubleMinHcp = 8;       // a negative double of a two-level major
constexpr int kNegDoubleOverNotrump = 8;  // points for a double of their 1NT

// The bands of response points.
constexpr int kWeakMax = 5;            // 0..5: pass
constexpr int kLowMax = 9;             // 6..9: a simple response
constexpr int kMediumMax = 12;         // 10..12: a new suit
constexpr int kGoodMax = 15;           // 13..15 (major openings)
constexpr int kStrongMax = 18;         // 13..18 (16..18 with a major opening)
constexpr int kTwoLevelWeak = 7;       // 0..7: the negative answer to a strong two
constexpr int kRaiseMax = 14;          // 8..14: the raise of a weak two; more goes to game
constexpr int kAskHcp = 15;            // 15 HCP and a misfit: 2NT asking over a weak two
constexpr int kFlanneryGameMin = 13;   // 13..15: notrump game facing Flannery
constexpr int kFlanneryAskHcp = 16;    // 16 or more: 2NT asking
constexpr int kFlanneryTwoMax = 8;     // the level of the fit facing Flannery: 2 up to 8 points,
constexpr int kFlanneryThreeMax = 12;  // 3 up to 12, 4 up to 18, else 6
constexpr int kFlannerySlamLevel = 6;

// Calls named by the rows.
using namespace bids;
constexpr int kOneLevel = 10;  // one level up: the same strain
constexpr int kSeats = 4;      // calls in the first round

// What the opening showed, noted for the responder's later calls.
constexpr int kOneLevelOpeningMinHcp = 13;
constexpr int kOneLevelOpeningMaxHcp = 22;
constexpr int kOneClubLength = 3;  // 1C: three clubs or more
constexpr int kOneDiamondLength = 4;
constexpr int kOneMajorLength = 5;
constexpr int kStrongTwoLength = 5;  // strong twos: five cards, 23..27 (22..27 in a major)
constexpr int kStrongTwoMinHcp = 23;
constexpr int kStrongTwoMajorMinHcp = 22;
constexpr int kStrongTwoMaxHcp = 27;
constexpr int kWeakTwoLength = 6;  // weak twos: six cards, 6..10
constexpr int kWeakTwoMinHcp = 6;
constexpr int kWeakTwoMaxHcp = 10;
constexpr int kFlannerySpades = 4;  // Flannery: four spades, five hearts, 13..16
constexpr int kFlanneryHearts = 5;
constexpr int kFlanneryMinHcp = 13;
constexpr int kFlanneryMaxHcp = 16;
constexpr int kNoLength = 0;  // nothing noted about a suit

// The opening, the overcall and the responder's hand, as the rows read them.
struct Response {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  i16 opening;         // the opener's first call
  int suit;            // the opener's suit
  int level;           // the opening's level
  i16 overcall;        // the left-hand opponent's bid, kNoOvercall when none
  int overcallStrain;  // its strain, -1 when none
  int overcallerSeat;  // -1 when none
  i16 lastBid;         // the last bid of the auction

  int Len(int s) const { return eval.SuitLen[static_cast<std::size_t>(s)]; }
  int Hcp() const { return eval.Hcp; }
  // Length of the opener's suit.
  int Support() const { return Len(suit); }
  int LongMajor() const { return Larger(Len(Hearts), Len(Spades)); }
  bool NoMajor() const { return LongMajor() < kMajorLength; }
  // Five cards for clubs, four for diamonds.
  bool MinorSupport() const { return Support() >= kMinorSupportBase - suit; }
  bool NegativeDoubles() const { return settings.ConvNegativeDouble == 1; }
  bool OvercallIs(i16 call) const { return overcall == call; }
  // The left-hand opponent made a takeout double of the opening.
  bool TakeoutDoubled() const { return ctx.Records().Doubler.Calls[0] == Double; }
  bool OvercallerPlaysUnusualNT() const {
    return overcallerSeat >= 0 && ctx.Settings(overcallerSeat).ConvUnusualNT == 1;
  }
  // Two, three, four of the opener's suit.
  i16 OpenersSuitAt(int lvl) const { return BidCode(lvl, suit); }
};

Response ReadResponse(BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  const i16 opening = r.Opener.Calls[0];
  const bool overcalled = r.Overcaller.Has(0);
  return Response{ctx,
                  seat,
                  ctx.Eval(seat),
                  ctx.Settings(seat),
                  opening,
                  CallStrain(opening),
                  CallLevel(opening),
                  overcalled ? r.Overcaller.Calls[0] : kNoOvercall,
                  overcalled ? r.Overcaller.Strains[0] : -1,
                  overcalled ? r.OvercallerSeat : -1,
                  r.LastBid};
}

// Notes a change a competitive rule made to the call.
void NoteChange(Response& r, const char* why, i16 from, i16 to) {
  if (from != to) r.ctx.Note(std::string(why) + ": " + CallText(from) + " made " + CallText(to));
}

// What the opening showed: the opener's suit length and high cards.
void RecordOpening(Response& r, int suitMin, int hcpMin, int hcpMax) {
  if (suitMin > 0) r.ctx.SetShown(kShownMin, r.suit, r.seat, suitMin);
  r.ctx.SetShown(kShownMin, kShownHcp, r.seat, hcpMin);
  r.ctx.SetShown(kShownMax, kShownHcp, r.seat, hcpMax);
}

// ---- one-level minor openings --------------------------------------------------

// A major at the one level bidding up the line: 1S only with five or more in both,
// else hearts when at least as long (4-4 bids 1H).
int MajorUpTheLine(const Response& r) {
  if (r.Len(Hearts) == r.Len(Spades) && r.Len(Spades) >= kLongMajor) return Spades;
  return r.Len(Hearts) >= r.Len(Spades) ? Hearts : Spades;
}

// A major with a good hand: spades when at least as long (4-4 bids 1S).
int MajorHigherFirst(const Response& r) {
  return r.Len(Spades) >= r.Len(Hearts) ? Spades : Hearts;
}

// Over a 1H overcall a four-card 1S response becomes a negative double.
i16 NegativeDoubleSubstitution(Response& r, i16 call) {
  if (r.NegativeDoubles() && r.OvercallIs(kOneHearts) && call == kOneSpades && r.Len(Spades) < kLongMajor) {
    r.ctx.Note("negative double for 1S");
    return Double;
  }
  return call;
}

// Closes rows M2..M5: a call that stays below the last one-level bid becomes 1NT.
i16 AdjustLowResponse(Response& r, i16 call) {
  const bool stands = call == Double || r.lastBid >= kTwoClubs || call >= r.lastBid;
  if (stands) return call;
  NoteChange(r, "below the last bid", call, kOneNotrump);
  return kOneNotrump;
}

// One level, or two, above the overcall.
i16 RaiseOverOvercall(Response& r, i16 call) {
  if (call >= r.overcall) return call;
  const i16 raised = call + kOneLevel < r.overcall ? static_cast<i16>(call + 2 * kOneLevel)
                                                   : static_cast<i16>(call + kOneLevel);
  NoteChange(r, "over the overcall", call, raised);
  return raised;
}

// Table M5a: 6..9 points with a major the overcall has passed.
i16 TableM5a(Response& r, int major, i16 call, int points) {
  r.ctx.Note("table M5a");
  if (!r.NegativeDoubles() || r.overcall >= kThreeClubs) return call;
  i16 out = call;
  if (r.OvercallIs(kOneSpades)) {
    out = call == kOneHearts ? i16{Double} : call;
  } else if (r.OvercallIs(kOneNotrump)) {
    out = points >= kNegDoubleOverNotrump ? i16{Double} : i16{Pass};
  } else if (r.OvercallIs(kTwoClubs) || r.OvercallIs(kTwoDiamonds)) {
    out = r.Len(Hearts) == r.Len(Spades) ? i16{Double} : i16{Pass};
  } else if (r.OvercallIs(kTwoHearts) || r.OvercallIs(kTwoSpades)) {
    out = major == Spades && r.Hcp() >= kNegDoubleMinHcp ? i16{Double} : i16{Pass};
  }
  // with support for the minor, raise it rather than pass
  if (out == Pass && r.MinorSupport()) out = r.OpenersSuitAt(2);
  return out;
}

// Table M10a: 13..18 points with a major the overcall has reached.
i16 TableM10a(Response& r, int major, i16 call) {
  r.ctx.Note("table M10a");
  const int majorLen = r.Len(major);
  const i16 twoOfMajor = BidCode(2, major);
  if (!r.NegativeDoubles() || r.overcall >= kThreeHearts) {
    // no negative doubles: bid the major, or notrump over their bid of it (a spade stopper decides)
    if (r.overcallStrain != major) return twoOfMajor;
    return StopperTest(r.ctx, r.seat, Spades) == 1 && r.Hcp() >= kNotrumpStrongHcp ? kThreeNotrump
                                                                                   : kTwoNotrump;
  }
  if (r.OvercallIs(kOneSpades)) {
    if (r.Len(Hearts) >= kLongMajor) return kTwoHearts;
    if (r.Len(Hearts) == kMajorLength) return Double;
    return StopperTest(r.ctx, r.seat, Spades) == 1 ? kThreeNotrump : kTwoNotrump;
  }
  if (r.OvercallIs(kOneNotrump)) return majorLen < kLongMajor ? i16{Double} : twoOfMajor;
  if (r.OvercallIs(kTwoClubs) || r.OvercallIs(kTwoDiamonds)) {
    if (r.Len(Hearts) == r.Len(Spades)) return Double;
    return majorLen >= kLongMajor ? twoOfMajor : i16{Pass};
  }
  if (r.OvercallIs(kTwoHearts) || r.OvercallIs(kTwoSpades)) {
    if (r.overcallStrain == major) return Pass;
    return majorLen >= kLongMajor ? twoOfMajor : i16{Pass};
  }
  if (r.OvercallIs(kTwoNotrump)) {
    if (!r.OvercallerPlaysUnusualNT()) return Pass;
    if (majorLen >= kLongMajor) return twoOfMajor;
    return r.MinorSupport() ? r.OpenersSuitAt(3) : i16{Pass};
  }
  if (r.OvercallIs(kThreeClubs) || r.OvercallIs(kThreeDiamonds)) {
    if (r.Len(Hearts) == r.Len(Spades)) return Double;
    return majorLen >= kLongMajor ? BidCode(3, major) : i16{Pass};
  }
  return call;
}

// Closes rows M8..M10: a call other than Double below the overcall goes up one level,
// or two. A Pass counts by its code here and goes up like a bid.
i16 AdjustStrongResponse(Response& r, i16 call) {
  if (call == Double) return call;
  return RaiseOverOvercall(r, call);
}

// Table M13a, the 3C/3D row (also the 2NT row against the Unusual NT).
i16 TableM13aThreeLevel(const Response& r, int major) {
  if (r.Len(major) >= kSixCardSuit) return BidCode(3, major);
  return r.MinorSupport() ? r.OpenersSuitAt(3) : i16{Pass};
}

// Table M13a: 10..12 points with a major the overcall has passed.
i16 TableM13a(Response& r, int major, i16 call) {
  r.ctx.Note("table M13a");
  const int majorLen = r.Len(major);
  const i16 twoOfMajor = BidCode(2, major);
  if (!r.NegativeDoubles() || r.overcall >= kThreeHearts) {
    if (majorLen >= kLongMajor) return twoOfMajor;
    if (!r.MinorSupport()) return Pass;
    return static_cast<i16>(r.opening + kOneLevel);
  }
  if (r.OvercallIs(kOneSpades)) return r.Len(Hearts) < kLongMajor ? i16{Double} : kTwoHearts;
  if (r.OvercallIs(kOneNotrump)) return majorLen < kSixCardSuit ? i16{Double} : twoOfMajor;
  if (r.OvercallIs(kTwoClubs) || r.OvercallIs(kTwoDiamonds)) {
    if (r.Len(Hearts) == r.Len(Spades)) return Double;
    if (majorLen >= kSixCardSuit) return twoOfMajor;
    return r.MinorSupport() ? r.OpenersSuitAt(2) : i16{Pass};
  }
  if (r.OvercallIs(kTwoHearts) || r.OvercallIs(kTwoSpades)) {
    if (r.overcallStrain == major) return Pass;
    if (majorLen >= kLongMajor) return twoOfMajor < r.overcall ? BidCode(3, major) : twoOfMajor;
    return r.MinorSupport() ? r.OpenersSuitAt(3) : i16{Double};
  }
  if (r.OvercallIs(kTwoNotrump))
    return r.OvercallerPlaysUnusualNT() ? TableM13aThreeLevel(r, major) : i16{Pass};
  if (r.OvercallIs(kThreeClubs) || r.OvercallIs(kThreeDiamonds)) return TableM13aThreeLevel(r, major);
  return call;
}

// The response points for a one-level minor opening.
int MinorResponsePoints(const Response& r) {
  // five trumps count shortness as support
  if (r.Support() >= kLongSupport) return r.Hcp() + r.eval.SupportShortPts;
  // four diamonds count it as for an opening
  if (r.suit == Diamonds && r.Support() == kLongSupport - 1) return r.Hcp() + r.eval.ShortPts;
  return r.Hcp();
}

i16 RespondToOneOfMinor(Response& r) {
  BidContext& ctx = r.ctx;
  // 1C shows three clubs, 1D four diamonds; 13..22 HCP
  RecordOpening(r, r.suit == Clubs ? kOneClubLength : kOneDiamondLength, kOneLevelOpeningMinHcp,
                kOneLevelOpeningMaxHcp);
  const int p = MinorResponsePoints(r);
  const bool oneClubNotrumpRange =
      r.Hcp() >= r.settings.OneClubOneNTMin && r.Hcp() <= r.settings.OneClubOneNTMax;

  // M1: too weak to respond
  if (p <= kWeakMax) {
    ctx.Row("M1");
    return Pass;
  }
  if (p <= kLowMax) {
    // M2: raise the minor
    if (r.NoMajor() && r.MinorSupport()) {
      ctx.Row("M2");
      return AdjustLowResponse(r, r.OpenersSuitAt(2));
    }
    // M3: over 1C outside the 1NT range: 1D with four, else pass
    if (r.NoMajor() && r.suit == Clubs && !oneClubNotrumpRange) {
      ctx.Row("M3");
      return AdjustLowResponse(r, r.Len(Diamonds) >= kMajorLength ? kOneDiamonds : i16{Pass});
    }
    // M4: 1NT
    if (r.NoMajor()) {
      ctx.Row("M4");
      return AdjustLowResponse(r, kOneNotrump);
    }
    // M5: a major up the line; over an overcall, the competitive table
    ctx.Row("M5");
    const int major = MajorUpTheLine(r);
    i16 call = NegativeDoubleSubstitution(r, BidCode(1, major));
    if (r.overcall > call) call = TableM5a(r, major, call, p);
    return AdjustLowResponse(r, call);
  }
  if (p > kStrongMax) {
    // M6: a jump in the other minor
    if (r.NoMajor()) {
      ctx.Row("M6");
      return RaiseOverOvercall(r, r.suit == Diamonds ? kThreeClubs : kTwoDiamonds);
    }
    // M7: a jump in the major
    ctx.Row("M7");
    return RaiseOverOvercall(r, r.Len(Spades) >= r.Len(Hearts) ? kTwoSpades : kTwoHearts);
  }
  if (p > kMediumMax) {
    // M8: balanced without a major: 2NT, or 3NT with 16 HCP
    if (r.NoMajor() && r.eval.NoShortSuit == 1) {
      ctx.Row("M8");
      return AdjustStrongResponse(r, r.Hcp() < kNotrumpStrongHcp ? kTwoNotrump : kThreeNotrump);
    }
    // M9: a short suit: a jump raise with support, else a new minor
    if (r.NoMajor()) {
      ctx.Row("M9");
      const bool jumpSupport = r.suit == Clubs ? r.Support() >= 4 : r.Support() >= 3;
      i16 call = kOneDiamonds;
      if (jumpSupport) {
        call = r.OpenersSuitAt(3);
      } else if (r.suit == Diamonds) {
        call = kTwoClubs;
      }
      return AdjustStrongResponse(r, call);
    }
    // M10: the higher major first; over an overcall, the competitive table
    ctx.Row("M10");
    const int major = MajorHigherFirst(r);
    i16 call = NegativeDoubleSubstitution(r, BidCode(1, major));
    if (r.overcall >= call) call = TableM10a(r, major, call);
    return AdjustStrongResponse(r, call);
  }
  // M11: balanced 10..12 without a major
  if (r.NoMajor() && IsBalanced(r.eval)) {
    ctx.Row("M11");
    if (r.suit == Diamonds) return kTwoClubs;
    if (r.Len(Diamonds) >= kMajorLength) return kOneDiamonds;
    return oneClubNotrumpRange ? kOneNotrump : kOneDiamonds;
  }
  // M12: unbalanced 10..12 without a major: a new minor
  if (r.NoMajor()) {
    ctx.Row("M12");
    return r.suit == Diamonds ? kTwoClubs : kOneDiamonds;
  }
  // M13: a major up the line; below the overcall, the competitive table
  ctx.Row("M13");
  const int major = MajorUpTheLine(r);
  const i16 call = NegativeDoubleSubstitution(r, BidCode(1, major));
  if (call >= r.overcall) return call;
  return TableM13a(r, major, call);
}

// ---- two-level minor openings ----------------------------------------------------

// A natural strong two in a minor.
i16 RespondToStrongTwoMinor(Response& r) {
  BidContext& ctx = r.ctx;
  RecordOpening(r, kStrongTwoLength, kStrongTwoMinHcp, kStrongTwoMaxHcp);
  // T1: the negative answer
  if (r.Hcp() <= kTwoLevelWeak) {
    ctx.Row("T1");
    return kTwoNotrump;
  }
  // T2: no major, no fit: 3NT
  if (r.NoMajor() && r.Support() < 4) {
    ctx.Row("T2");
    return kThreeNotrump;
  }
  // T3: no major, a fit: raise
  if (r.NoMajor()) {
    ctx.Row("T3");
    return r.OpenersSuitAt(3);
  }
  // T4: show the major
  ctx.Row("T4");
  return r.Len(Spades) >= r.Len(Hearts) ? kTwoSpades : kTwoHearts;
}

// The strong artificial 2C.
i16 RespondToStrongClub(Response& r) {
  BidContext& ctx = r.ctx;
  RecordOpening(r, kNoLength, kStrongTwoMinHcp, kStrongTwoMaxHcp);
  // C1: the negative 2D
  if (r.Hcp() <= kTwoLevelWeak) {
    ctx.Row("C1");
    return kTwoDiamonds;
  }
  // C2: no major, no short suit: 2NT
  if (r.NoMajor() && r.eval.NoShortSuit == 1) {
    ctx.Row("C2");
    return RaiseOverOvercall(r, kTwoNotrump);
  }
  // C3: no major, a short suit: clubs when longer, else 2D
  if (r.NoMajor()) {
    ctx.Row("C3");
    return RaiseOverOvercall(r, r.Len(Clubs) > r.Len(Diamonds) ? kThreeClubs : kTwoDiamonds);
  }
  // C4: show the major
  ctx.Row("C4");
  return RaiseOverOvercall(r, r.Len(Spades) >= r.Len(Hearts) ? kTwoSpades : kTwoHearts);
}

// Flannery 2D without a major fit: the tail after the preference rows.
i16 FlanneryTail(const Response& r) {
  if (r.Len(Diamonds) >= 5) return kThreeDiamonds;
  return r.Len(Clubs) < 5 ? kTwoNotrump : kThreeClubs;
}

// Flannery 2D: preference with a weak hand, a major at the level of the fit.
i16 RespondToFlannery(Response& r) {
  BidContext& ctx = r.ctx;
  // four spades, five hearts, 13..16 HCP
  r.ctx.SetShown(kShownMin, Spades, r.seat, kFlannerySpades);
  r.ctx.SetShown(kShownMin, Hearts, r.seat, kFlanneryHearts);
  RecordOpening(r, kNoLength, kFlanneryMinHcp, kFlanneryMaxHcp);
  if (r.Len(Spades) < 4 && r.Len(Hearts) < 3) {
    const bool preferHearts = r.Len(Hearts) >= 2;
    const bool preferSpades = r.Len(Spades) >= 3;
    const int hcp = r.Hcp();
    // F1: weak: preference, else pass over an overcall, else the tail
    if (hcp <= kWeakMax) {
      ctx.Row("F1");
      if (preferHearts) return kTwoHearts;
      if (preferSpades) return kTwoSpades;
      if (r.overcall != kNoOvercall) return Pass;
      return FlanneryTail(r);
    }
    // F2: preference, else the tail
    if (hcp <= kLowMax) {
      ctx.Row("F2");
      if (preferHearts) return kTwoHearts;
      return preferSpades ? kTwoSpades : FlanneryTail(r);
    }
    // F3: game values: 3NT without a short suit, else 2NT asking
    if (hcp >= kFlanneryGameMin && hcp <= kGoodMax) {
      ctx.Row("F3");
      return r.eval.NoShortSuit == 1 ? kThreeNotrump : kTwoNotrump;
    }
    // F4: stronger: 2NT asking
    if (hcp >= kFlanneryAskHcp) {
      ctx.Row("F4");
      return kTwoNotrump;
    }
    // F5: 10..12: preference, else the tail
    ctx.Row("F5");
    if (preferHearts) return kTwoHearts;
    return preferSpades ? kTwoSpades : FlanneryTail(r);
  }
  // fit: four spades or three hearts: the major at the level the points give
  ctx.Row("fit");
  const int q = r.Hcp() + r.eval.ShortPts;
  int level = kFlannerySlamLevel;
  if (q <= kFlanneryTwoMax) {
    level = 2;
  } else if (q <= kFlanneryThreeMax) {
    level = 3;
  } else if (q <= kStrongMax) {
    level = 4;
  }
  return BidCode(level, r.Len(Spades) > r.Len(Hearts) ? Spades : Hearts);
}

// A weak 2D.
i16 RespondToWeakTwoDiamonds(Response& r) {
  BidContext& ctx = r.ctx;
  RecordOpening(r, kWeakTwoLength, kWeakTwoMinHcp, kWeakTwoMaxHcp);
  const int q = r.Hcp() + r.eval.ShortPts;
  if (r.Len(Diamonds) < 2) {
    // W1: a misfit and weak: pass
    if (r.Hcp() <= kTwoLevelWeak) {
      ctx.Row("W1");
      return Pass;
    }
    // W2: strong: 2NT asking
    if (r.Hcp() >= kAskHcp) {
      ctx.Row("W2");
      return kTwoNotrump;
    }
    // W3: a long suit of its own, else pass
    ctx.Row("W3");
    if (r.Len(Spades) >= kLongMajor) return kTwoSpades;
    if (r.Len(Hearts) >= kLongMajor) return kTwoHearts;
    if (r.Len(Clubs) >= kSixCardSuit) return kThreeClubs;
    return Pass;
  }
  // W4: weak: raise with four, else pass
  if (q <= kTwoLevelWeak) {
    ctx.Row("W4");
    return r.Len(Diamonds) < 4 ? i16{Pass} : kThreeDiamonds;
  }
  // W5: raise, to game level with four
  if (q <= kRaiseMax) {
    ctx.Row("W5");
    return r.Len(Diamonds) < 4 ? kThreeDiamonds : BidCode(4, Diamonds);
  }
  // W6: 5D
  ctx.Row("W6");
  return BidCode(5, Diamonds);
}

// ---- one-level major openings ----------------------------------------------------

// The new suit: 1S over 1H with four spades, 2H over 1S with five hearts, else the
// longer minor (clubs when equal).
i16 NewSuit(const Response& r) {
  if (r.suit == Hearts && r.Len(Spades) >= kMajorLength) return kOneSpades;
  if (r.suit == Spades && r.Len(Hearts) >= kLongMajor) return kTwoHearts;
  return r.Len(Diamonds) > r.Len(Clubs) ? kTwoDiamonds : kTwoClubs;
}

// The jump in the new suit: 2S, 3H, 3D or 3C.
i16 JumpNewSuit(const Response& r) {
  return static_cast<i16>(NewSuit(r) + kOneLevel);
}

bool IsMinorStrain(int strain) {
  return strain == Clubs || strain == Diamonds;
}

// A negative double stands in for `base`: 1S or 2H over a minor overcall, or both
// minors over a major or notrump overcall.
bool NegX(const Response& r, i16 base) {
  if (!r.NegativeDoubles()) return false;
  if ((base == kOneSpades || base == kTwoHearts) && IsMinorStrain(r.overcallStrain)) return true;
  const bool highOvercall =
      r.overcallStrain == Hearts || r.overcallStrain == Spades || r.overcallStrain == NoTrump;
  return highOvercall && r.Len(Clubs) >= kMajorLength && r.Len(Diamonds) >= kMajorLength;
}

// Rows A5, A6, B4 and B5 redouble the opponent's takeout double.
i16 RedoubleAfterTakeout(Response& r, i16 call) {
  if (!r.TakeoutDoubled()) return call;
  NoteChange(r, "after their double", call, Redouble);
  return Redouble;
}

// A4 and A5: the new suit, or notrump with a balanced hand.
i16 GameForcingBase(const Response& r, i16 notrump) {
  if (r.suit == Hearts && r.Len(Spades) >= kMajorLength) return kOneSpades;
  if (r.suit == Spades && r.Len(Hearts) >= kLongMajor) return kTwoHearts;
  if (IsBalanced(r.eval)) return notrump;
  return r.Len(Diamonds) > r.Len(Clubs) ? kTwoDiamonds : kTwoClubs;
}

// Support of two or fewer.
i16 RespondWithoutSupport(Response& r) {
  BidContext& ctx = r.ctx;
  const int hcp = r.Hcp();
  // A1: too weak to respond
  if (hcp <= kWeakMax) {
    ctx.Row("A1");
    return Pass;
  }
  // A2: both minors double their overcall, else 1S over 1H, else 1NT
  if (hcp <= kLowMax) {
    ctx.Row("A2");
    const bool overcalled = r.lastBid > r.opening;
    i16 base = kOneNotrump;
    if (r.Len(Clubs) >= kMajorLength && r.Len(Diamonds) >= kMajorLength && r.NegativeDoubles() &&
        overcalled) {
      base = Double;
    } else if (r.suit == Hearts && r.Len(Spades) >= kMajorLength) {
      base = kOneSpades;
    }
    if (base >= r.overcall || !r.NegativeDoubles()) return base;
    if (base == kOneSpades &&
        (r.OvercallIs(kOneNotrump) || r.OvercallIs(kTwoClubs) || r.OvercallIs(kTwoDiamonds))) {
      NoteChange(r, "negative double", base, Double);
      return Double;
    }
    return base;
  }
  // A3: a jump in the new suit, one level higher below the overcall
  if (hcp > kStrongMax) {
    ctx.Row("A3");
    const i16 jump = JumpNewSuit(r);
    if (jump >= r.overcall) return jump;
    const auto raised = static_cast<i16>(jump + kOneLevel);
    NoteChange(r, "over the overcall", jump, raised);
    return raised;
  }
  // A4: the new suit or 3NT; a negative double below the overcall, a double of 1NT
  if (hcp > kGoodMax) {
    ctx.Row("A4");
    const i16 base = GameForcingBase(r, kThreeNotrump);
    if (base < r.overcall) {
      if (NegX(r, base)) {
        NoteChange(r, "negative double", base, Double);
        return Double;
      }
      if (base == kThreeNotrump) return base;
      const auto raised = static_cast<i16>(base + kOneLevel);
      NoteChange(r, "over the overcall", base, raised);
      return raised;
    }
    if (r.OvercallIs(kOneNotrump)) {
      NoteChange(r, "their 1NT", base, Double);
      return Double;
    }
    return base;
  }
  // A5 (13..15, 2NT when balanced) and A6 (10..12, the new suit): as A4 at the cheaper
  // level; they stand over 1NT (doubled) and over high overcalls
  const bool good = hcp > kMediumMax;
  ctx.Row(good ? "A5" : "A6");
  const i16 base = good ? GameForcingBase(r, kTwoNotrump) : NewSuit(r);
  const i16 standsOver = good ? kThreeClubs : kThreeHearts;
  i16 call = base;
  if (base >= r.overcall || r.overcall >= standsOver || r.OvercallIs(kOneNotrump)) {
    if (r.OvercallIs(kOneNotrump)) {
      call = Double;
      NoteChange(r, "their 1NT", base, call);
    }
  } else if (NegX(r, base)) {
    call = Double;
    NoteChange(r, "negative double", base, call);
  } else {
    call = static_cast<i16>(base + kOneLevel);
    NoteChange(r, "over the overcall", base, call);
  }
  return RedoubleAfterTakeout(r, call);
}

// Support of three or more.
i16 RespondWithSupport(Response& r) {
  BidContext& ctx = r.ctx;
  const int p = r.Support() == 3 ? r.Hcp() + r.eval.ShortPts : r.Hcp() + r.eval.SupportShortPts;
  // an earlier Pass of the responder: the opening came in third or fourth seat
  const bool passedHand = ctx.CallCount() > kSeats;
  // B1: too weak to respond
  if (p <= kWeakMax) {
    ctx.Row("B1");
    return Pass;
  }
  // B2: a single raise, or straight to game with five trumps
  if (p <= kLowMax) {
    ctx.Row("B2");
    return r.Support() <= 4 ? r.OpenersSuitAt(2) : r.OpenersSuitAt(4);
  }
  // B3: a jump in the new suit, one level higher when the overcall reaches it
  if (p > kStrongMax) {
    ctx.Row("B3");
    const i16 jump = JumpNewSuit(r);
    if (r.overcall < jump) return jump;
    const auto raised = static_cast<i16>(jump + kOneLevel);
    NoteChange(r, "over the overcall", jump, raised);
    return raised;
  }
  // B4: a limit raise with four trumps or good ones (game from a passed hand); else
  // game from a passed hand, or the new suit, or game over an overcall
  if (p > kMediumMax) {
    if (r.Support() >= 4 || r.eval.SuitHcp[static_cast<std::size_t>(r.suit)] >= kGoodTrumpHonours) {
      ctx.Row("B4");
      return passedHand ? r.OpenersSuitAt(4) : r.OpenersSuitAt(3);
    }
    ctx.Row("B4");
    ctx.Note("no good fit");
    i16 call = r.OpenersSuitAt(4);
    if (!passedHand) {
      const i16 newSuit = NewSuit(r);
      call = r.overcall >= newSuit ? static_cast<i16>(r.opening + 3 * kOneLevel) : newSuit;
      NoteChange(r, "over the overcall", newSuit, call);
    }
    return RedoubleAfterTakeout(r, call);
  }
  // B5: a limit raise from a passed hand; else the new suit, or a raise over an overcall
  ctx.Row("B5");
  i16 call = r.OpenersSuitAt(3);
  if (!passedHand) {
    const i16 newSuit = NewSuit(r);
    call = newSuit;
    if (r.overcall >= newSuit) {
      if (r.suit == Spades) {
        call = BidCode(3, Spades);
      } else {
        call = r.overcall > kTwoDiamonds ? kThreeHearts : kTwoHearts;
      }
      NoteChange(r, "over the overcall", newSuit, call);
    }
  }
  return RedoubleAfterTakeout(r, call);
}

i16 RespondToOneOfMajor(Response& r) {
  // five cards in the major, 13..22 HCP
  RecordOpening(r, kOneMajorLength, kOneLevelOpeningMinHcp, kOneLevelOpeningMaxHcp);
  if (r.Support() <= 2) return RespondWithoutSupport(r);
  return RespondWithSupport(r);
}

// ---- two-level major openings ----------------------------------------------------

// A natural strong two in a major.
i16 RespondToStrongTwoMajor(Response& r) {
  BidContext& ctx = r.ctx;
  RecordOpening(r, kStrongTwoLength, kStrongTwoMajorMinHcp, kStrongTwoMaxHcp);
  // S1: the negative answer
  if (r.Hcp() <= kTwoLevelWeak) {
    ctx.Row("S1");
    return kTwoNotrump;
  }
  // S2: raise with three trumps
  if (r.Support() >= 3) {
    ctx.Row("S2");
    return r.OpenersSuitAt(3);
  }
  // S3: the other major with five, else 3NT or 3C with five clubs
  ctx.Row("S3");
  i16 call = kThreeClubs;
  if (r.suit == Hearts && r.Len(Spades) >= kLongMajor) {
    call = kTwoSpades;
  } else if (r.suit == Spades && r.Len(Hearts) >= kLongMajor) {
    call = kThreeHearts;
  } else if (r.Len(Clubs) < 5) {
    call = kThreeNotrump;
  }
  if (r.overcall < call) return call;
  const auto raised = static_cast<i16>(call + kOneLevel);
  NoteChange(r, "over the overcall", call, raised);
  return raised;
}

// A weak two in a major.
i16 RespondToWeakTwoMajor(Response& r) {
  BidContext& ctx = r.ctx;
  RecordOpening(r, kWeakTwoLength, kWeakTwoMinHcp, kWeakTwoMaxHcp);
  const int q = r.Hcp() + r.eval.ShortPts;
  if (r.Support() >= 2) {
    // K1: weak: raise with four, else pass
    if (q <= kTwoLevelWeak) {
      ctx.Row("K1");
      return r.Support() < 4 ? i16{Pass} : r.OpenersSuitAt(3);
    }
    // K2: raise, to game with four
    if (q <= kRaiseMax) {
      ctx.Row("K2");
      return r.Support() < 4 ? r.OpenersSuitAt(3) : r.OpenersSuitAt(4);
    }
    // K3: game
    ctx.Row("K3");
    return r.OpenersSuitAt(4);
  }
  // K4: a misfit and weak: pass
  if (r.Hcp() <= kTwoLevelWeak) {
    ctx.Row("K4");
    return Pass;
  }
  // K5: strong: 2NT asking
  if (r.Hcp() >= kAskHcp) {
    ctx.Row("K5");
    return kTwoNotrump;
  }
  // K6: a six-card suit of its own, else pass
  ctx.Row("K6");
  if (r.Len(Spades) >= kSixCardSuit) return kTwoSpades;
  if (r.Len(Hearts) >= kSixCardSuit) return kThreeHearts;
  if (r.Len(Diamonds) >= kSixCardSuit) return kThreeDiamonds;
  if (r.Len(Clubs) >= kSixCardSuit) return kThreeClubs;
  return Pass;
}

// Responses to 1C, 1D, 2C and 2D.
i16 RespondToMinorOpening(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RespondToMinorOpening");
  Response r = ReadResponse(ctx, seat);
  if (r.level == 1) return RespondToOneOfMinor(r);
  if (r.settings.ConvWeak2 != 1) return RespondToStrongTwoMinor(r);
  if (r.suit == Clubs) return RespondToStrongClub(r);
  if (r.settings.ConvFlannery == 1) return RespondToFlannery(r);
  return RespondToWeakTwoDiamonds(r);
}

// Responses to 1H, 1S, 2H and 2S.
i16 RespondToMajorOpening(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RespondToMajorOpening");
  Response r = ReadResponse(ctx, seat);
  if (r.level == 1) return RespondToOneOfMajor(r);
  if (r.settings.ConvWeak2 != 1) return RespondToStrongTwoMajor(r);
  return RespondToWeakTwoMajor(r);
}

}  // namespace

i16 ResponderFirstCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("ResponderFirstCall");
  const i16 opening = ctx.Records().Opener.Calls[0];
  const int suit = CallStrain(opening);
  const int level = CallLevel(opening);
  const bool minor = suit == Clubs || suit == Diamonds;
  const bool major = suit == Hearts || suit == Spades;
  const bool low = level >= 1 && level <= 2;
  const bool preempt = level >= 3 && level <= 5;

  i16 call = Pass;
  if (ctx.Settings(seat).SysPrecision == 1) {
    // 1: Precision Club has no responses here
    ctx.Row(1);
  } else if (minor && low) {
    // 2: one- and two-level minor openings
    ctx.Row(2);
    call = RespondToMinorOpening(ctx, seat);
  } else if (minor && preempt) {
    // 3: minor preempts
    ctx.Row(3);
    call = RespondToPreempt(ctx, seat);
  } else if (major && low) {
    // 4: one- and two-level major openings
    ctx.Row(4);
    call = RespondToMajorOpening(ctx, seat);
  } else if (major && preempt) {
    // 5: major preempts
    ctx.Row(5);
    call = RespondToPreempt(ctx, seat);
  } else if (suit == NoTrump) {
    // 6: notrump openings at any level
    ctx.Row(6);
    call = RespondToNotrumpOpening(ctx, seat);
  } else {
    // 7: a suit slam opening: nothing to add
    ctx.Row(7);
  }

  const i16 checked = CheckBidLimits(ctx, call);
  if (checked != call) ctx.Note("bid limits: " + CallText(call) + " made Pass");
  return checked;
}

}  // namespace kelvara
