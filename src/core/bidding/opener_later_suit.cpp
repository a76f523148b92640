// The opener's third and later calls after a suit opening. Slam conventions come
// first: the answers to 4NT and 5NT, the call after the opener's own answer, the trump
// honours over a five-level raise, and control bidding in progress. A weak two stops
// there and passes. Otherwise the opener brings its picture of the responder's hand up
// to date (OpenerPictureUpdate), finds the strain to play in, goes on with its own ace
// ask, and then chooses the call by the combined strength band, the responder's latest
// call and whether that call named a new strain.
//
// The rows read the calls by strain digit, as the role records keep them: a Pass reads
// as spades (3), a Double as notrump (4). OpenerLaterCall passes the result through
// CheckBidLimits, which turns a bid the auction has passed into Pass.

#include <string>

#include "bidding/bidding_engine.h"
#include "bidding/named_bids.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"
#include "bidding/slam.h"

namespace kelvara {
namespace {

using namespace bids;  // NOLINT: the rows name their bids

constexpr int kLongSuit = 7;         // a seven-card suit plays without a fit
constexpr int kShownSuitLength = 4;  // a suit worth showing again (net of its bids)
constexpr int kMaximalGap = 9;       // the suit just below the opener's, a level higher
constexpr int kPassedHandMax = 9;    // the responder passed: at most 9 HCP
constexpr int kGoodHand = 14;        // the opener's points that accept a game try
constexpr int kSlamTryAccept = 30;   // a + lo that goes on over a five-level call
constexpr int kOneLevel = 10;        // the same strain a level higher
constexpr int kJumpPreference = 10;  // a preference more than a level above the opener's call
constexpr int kRebidJump = 11;       // a rebid this far above the opener's call is a jump
constexpr int kOpenerSuitShown = 3;  // a preference shows three cards of the opening suit
constexpr int kSecondSuitShown = 4;  // ... four of the opener's second suit
constexpr int kNewSuitShown = 4;     // a new suit shows four cards
constexpr int kNewSuitAfterNotrump = 6;
constexpr int kRebidSuitShown = 6;     // a rebid suit shows six
constexpr int kPassedNewSuit = 5;      // a passed hand's new suit: five, four when raised
constexpr int kHeartsUnderSpades = 5;  // hearts after spades: five spades
constexpr int kNotrumpShape = 2;       // notrump shows two cards in every suit not yet known

bool IsSuitStrain(int strain) {
  return strain >= Clubs && strain <= Spades;
}
bool IsMinorSuit(int strain) {
  return strain == Clubs || strain == Diamonds;
}
bool IsMajorSuit(int strain) {
  return strain == Hearts || strain == Spades;
}

// The bid of `strain` at `level`; a level below one is no bid, and gives Pass.
i16 BidAt(int level, int strain) {
  return level >= 1 ? BidCode(level, strain) : i16{Pass};
}

// The calls of the current auction as the rows name them.
struct SuitAuction {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  const RoleCalls& opener;
  const RoleCalls& responder;
  int n;  // the number of the opener's call now due
  i16 r, rPrev, oLast, oPrev;
  int rs, rl, rlPrev;

  int Len(int suit) const { return IsSuitStrain(suit) ? eval.SuitLen[static_cast<std::size_t>(suit)] : 0; }
  i16 Lo() const { return ctx.Shown(kShownMin, kShownHcp, seat); }
  i16 Hi() const { return ctx.Shown(kShownMax, kShownHcp, seat); }
  // The responder's and the opener's calls 0 and 1, their strains and levels.
  i16 R(int i) const { return responder.Call(i); }
  i16 O(int i) const { return opener.Call(i); }
  int RStrain(int i) const { return responder.Has(i) ? responder.Strains[static_cast<std::size_t>(i)] : -1; }
  int OStrain(int i) const { return opener.Has(i) ? opener.Strains[static_cast<std::size_t>(i)] : -1; }
  int RLevel(int i) const { return responder.Has(i) ? responder.Levels[static_cast<std::size_t>(i)] : -1; }

  // Strain x at the responder's level: a level up when x is below the responder's strain.
  i16 AtRespondersLevel(int x) const { return BidAt(x < rs ? rl + 1 : rl, x); }
  // The responder's latest call named a strain (not notrump or Double) that neither it
  // nor the opener before its latest call had named.
  bool IsNew() const {
    if (rs == NoTrump) return false;
    for (int i = 0; i <= n - 3; ++i) {
      if (RStrain(i) == rs || OStrain(i) == rs) return false;
    }
    return true;
  }
};

SuitAuction ReadSuitAuction(BidContext& ctx, int seat) {
  const BiddingRecords& rec = ctx.Records();
  const int n = NextCallNumber(rec, seat);
  const i16 r = rec.Responder.Call(n - 2);
  const i16 rPrev = rec.Responder.Call(n - 3);
  return SuitAuction{ctx,
                     seat,
                     ctx.Eval(seat),
                     ctx.Settings(seat),
                     rec.Opener,
                     rec.Responder,
                     n,
                     r,
                     rPrev,
                     rec.Opener.Call(n - 2),
                     rec.Opener.Call(n - 3),
                     CallStrain(r),
                     CallLevel(r),
                     rPrev >= 0 ? CallLevel(rPrev) : 0};
}

// ---- the picture of the responder's hand ------------------------------------------

// Narrows the HCP range to [x, y]. A range that would leave nothing (the lower limit
// above the upper one) is not applied: the picture noted before stands.
void NarrowHcp(SuitAuction& a, int x, int y) {
  const int lo = Larger(a.Lo(), x);
  const int hi = Smaller(a.Hi(), y);
  if (lo > hi) {
    a.ctx.Note("kept " + std::to_string(a.Lo()) + "-" + std::to_string(a.Hi()) + ", not narrowed to " +
               std::to_string(x) + "-" + std::to_string(y));
    return;
  }
  a.ctx.SetShown(kShownMin, kShownHcp, a.seat, lo);
  a.ctx.SetShown(kShownMax, kShownHcp, a.seat, hi);
}

// Narrows to [x, y] only while the lower limit is below y.
void NarrowHcpBelow(SuitAuction& a, int x, int y) {
  if (a.Lo() < y) NarrowHcp(a, x, y);
}

void SetLength(SuitAuction& a, int strain, int length) {
  a.ctx.SetShown(kShownMin, strain, a.seat, length);
}

// Every suit whose length is not yet known gets two cards.
void ShowNotrumpShape(SuitAuction& a) {
  for (int suit = Clubs; suit <= Spades; ++suit) {
    if (a.ctx.Shown(kShownMin, suit, a.seat) == 0) SetLength(a, suit, kNotrumpShape);
  }
}

// The responder's second call, read on the opener's third call.
void UpdateAfterSecondCall(SuitAuction& a) {
  BidContext& ctx = a.ctx;
  const int r0s = a.RStrain(0), r1s = a.RStrain(1), o0s = a.OStrain(0), o1s = a.OStrain(1);
  const int r0l = a.RLevel(0), r1l = a.RLevel(1);
  const i16 r0 = a.R(0), r1 = a.R(1), o1 = a.O(1);
  if (r1s == r0s && r0s == o0s) {
    // 3.1: the responder raised and repeated the opening suit
    ctx.Row("3.1");
    if (r1l == 3 && o1 == Double) {
      NarrowHcp(a, 6, 7);
    } else if (r1l == 3) {
      NarrowHcpBelow(a, 10, 12);
    } else if (r1l == 4) {
      NarrowHcpBelow(a, 13, 15);
    } else if (r1l <= 2) {
      NarrowHcpBelow(a, 6, 9);
    }
  } else if (r1s == r0s && IsSuitStrain(r0s)) {
    // 3.2: the responder rebid its suit: six cards, 6-12 without a jump (10-12 after the
    // opener's raise of it, with nothing more about its length), 13-15 with a jump
    ctx.Row("3.2");
    const bool noJump = r1l - r0l < 2 || r1 - o1 < kRebidJump;
    if (noJump && o1s == r0s) {
      NarrowHcpBelow(a, 10, 12);
    } else if (noJump) {
      SetLength(a, r0s, kRebidSuitShown);
      NarrowHcpBelow(a, 6, 12);
    } else {
      SetLength(a, r0s, kRebidSuitShown);
      NarrowHcpBelow(a, 13, 15);
    }
  } else if (r0 == Pass && r1s != o0s) {
    // 3.3: a passed responder's new strain: four cards when the opener bid it, else five
    ctx.Row("3.3");
    SetLength(a, r1s, IsBid(o1) && o1s == r1s ? kNewSuitShown : kPassedNewSuit);
  } else if (o1s == r0s && r1s != o0s) {
    // 3.4: after the opener's raise of the responder's suit, a try: 10-12
    ctx.Row("3.4");
    NarrowHcp(a, 10, 12);
  } else if (IsSuitStrain(r1s) && r1s != r0s && r1s != o0s && r1s != o1s) {
    // 3.5: a new suit: four cards (six after notrump), hearts after spades shows five spades
    ctx.Row("3.5");
    SetLength(a, r1s, r0s == NoTrump ? kNewSuitAfterNotrump : kNewSuitShown);
    if (r1s == Hearts && IsBid(r0) && r0s == Spades) SetLength(a, Spades, kHeartsUnderSpades);
    NarrowHcpBelow(a, 9, 18);
  } else if (r0s == NoTrump && r1s == NoTrump) {
    // 3.6: notrump twice
    ctx.Row("3.6");
    ShowNotrumpShape(a);
    NarrowHcpBelow(a, 8, 9);
  } else if (IsSuitStrain(r0s) && r1s == NoTrump) {
    // 3.7: notrump after a suit, by its level
    ctx.Row("3.7");
    if (r1l != 3) ShowNotrumpShape(a);
    if (r1l == 2) {
      NarrowHcpBelow(a, 10, 12);
    } else if (r1l == 3 && o1 < kTwoClubs) {
      NarrowHcpBelow(a, 13, 15);
    } else if (r1l == 1) {
      NarrowHcp(a, 6, 9);
    } else {
      NarrowHcpBelow(a, 6, 12);
    }
  } else if (r1s == o0s && r1s != r0s) {
    // 3.8: preference to the opening suit: three cards; a jump preference (more than a
    // level above the opener's call) 13-18, else 6-9 or 10-12
    ctx.Row("3.8");
    SetLength(a, o0s, kOpenerSuitShown);
    if (r1 - o1 > kJumpPreference && IsBid(o1)) {
      if (a.Hi() > 11) {
        NarrowHcpBelow(a, 13, 18);
      } else {
        NarrowHcpBelow(a, 10, 12);
      }
    } else if (a.Lo() < 10) {
      NarrowHcpBelow(a, 6, 9);
    } else {
      NarrowHcpBelow(a, 10, 12);
    }
  } else if (r1s == o1s && r1s != r0s) {
    // 3.9: preference to the opener's second suit: four cards; 10-12 when raised a level
    ctx.Row("3.9");
    SetLength(a, o1s, kSecondSuitShown);
    if (r1 - o1 >= kOneLevel) {
      NarrowHcpBelow(a, 10, 12);
    } else if (a.Lo() < 10) {
      NarrowHcpBelow(a, 6, 9);
    } else {
      NarrowHcpBelow(a, 10, 12);
    }
  } else {
    ctx.Row("3.10");  // 3.10: nothing new
  }
}

// The responder's third and later calls: a suit bid again is one card longer, a suit
// not bid before shows four cards. Notrump says nothing of length here.
void UpdateAfterLaterCall(SuitAuction& a) {
  a.ctx.Row(4);
  if (!IsSuitStrain(a.rs)) return;
  for (int i = 0; i <= a.n - 3; ++i) {
    if (IsBid(a.R(i)) && a.RStrain(i) == a.rs) {
      if (a.ctx.HintMode() != 1) SetLength(a, a.rs, a.ctx.Shown(kShownMin, a.rs, a.seat) + 1);
      return;
    }
  }
  SetLength(a, a.rs, kNewSuitShown);
}

void UpdatePicture(SuitAuction& a) {
  BidContext& ctx = a.ctx;
  auto scope = ctx.Enter("OpenerPictureUpdate");
  if (a.r == Pass || a.r == Double || a.r == Redouble) {
    // 1: a Maximal double just above the opener's suit shows 10-12; any other pass or
    // double on the third call shows at most 9
    ctx.Row(1);
    if (a.r == Double && a.settings.ConvMaximal == 1 && ctx.CallAgo(3) == a.oLast + kMaximalGap) {
      NarrowHcp(a, 10, 12);
    } else if (a.n == 3) {
      ctx.LowerShown(kShownMax, kShownHcp, a.seat, kPassedHandMax);
    }
    return;
  }
  const bool oLastFiveLevel = IsBid(a.oLast) && CallLevel(a.oLast) == 5;
  if (a.oLast == kFourNotrump || a.oLast == kFiveNotrump || (oLastFiveLevel && a.oPrev < BidCode(4, Clubs))) {
    ctx.Row(2);  // 2: after the opener's own ask or a five-level jump nothing is read
    return;
  }
  if (a.n == 3) {
    UpdateAfterSecondCall(a);  // 3: the responder's second call
  } else {
    UpdateAfterLaterCall(a);  // 4: later calls
  }
}

// ---- the suit to show without a fit -----------------------------------------------

int CountEntries(const RoleCalls& calls, int strain) {
  int count = 0;
  for (int i = 0; i < kRoleSlots; ++i) {
    if (calls.Has(i) && calls.Strains[static_cast<std::size_t>(i)] == strain) ++count;
  }
  return count;
}

// The strain of a role's first call when it is a bid; -1 otherwise.
int FirstBidStrain(const RoleCalls& calls) {
  return IsBid(calls.Call(0)) ? calls.Strains[0] : -1;
}

// Updates the opener's picture of the responder's hand from the responder's latest call.
void OpenerPictureUpdate(BidContext& ctx, int seat) {
  SuitAuction a = ReadSuitAuction(ctx, seat);
  UpdatePicture(a);
}

// A suit for the opener to show when there is no fit; 4 when none.

i16 OpenerSuitToShow(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("OpenerSuitToShow");
  const BiddingRecords& rec = ctx.Records();
  const RoleCalls& o = rec.Opener;
  auto len = [&](int strain) {
    return IsSuitStrain(strain) ? ctx.Eval(seat).SuitLen[static_cast<std::size_t>(strain)] : 0;
  };
  // 1: the opening suit, long enough to show again net of its bids (a minor counts one more)
  const int opening = o.Strains[0];
  if (len(opening) + (IsMinorSuit(opening) ? 1 : 0) - CountEntries(o, opening) > kShownSuitLength) {
    ctx.Row(1);
    return static_cast<i16>(opening);
  }
  // 2: the opener's first other strain, when four cards are left after its bids
  for (int i = 1; i < kRoleSlots; ++i) {
    if (!o.Has(i) || o.Strains[static_cast<std::size_t>(i)] == opening) continue;
    const int other = o.Strains[static_cast<std::size_t>(i)];
    ctx.Row(2);
    return len(other) - CountEntries(o, other) >= kShownSuitLength ? static_cast<i16>(other) : i16{NoTrump};
  }
  // 3: the lowest four-card suit neither the opponents nor the opener have bid
  ctx.Row(3);
  const int taken[] = {FirstBidStrain(rec.Overcaller), FirstBidStrain(rec.Advancer),
                       FirstBidStrain(rec.DoublerAdvancer)};
  for (int suit = Clubs; suit <= Spades; ++suit) {
    if (len(suit) < kShownSuitLength || CountEntries(o, suit) > 0) continue;
    if (suit == taken[0] || suit == taken[1] || suit == taken[2]) continue;
    return static_cast<i16>(suit);
  }
  return NoTrump;
}

// ---- the band decision ----------------------------------------------------------

enum class Band { PartScore, GameTry, Game, SlamTry, SmallSlam, GrandTry, GrandSlam };

Band BandOf(int a, int lo, int hi) {
  if (a + hi <= 25) return Band::PartScore;
  if (a + lo <= 25) return Band::GameTry;
  if (a + hi <= 32) return Band::Game;
  if (a + lo <= 32) return Band::SlamTry;
  if (a + hi <= 36) return Band::SmallSlam;
  if (a + lo <= 36) return Band::GrandTry;
  return Band::GrandSlam;
}

const char* BandName(Band b) {
  switch (b) {
    case Band::PartScore: return "part score";
    case Band::GameTry: return "game try";
    case Band::Game: return "game";
    case Band::SlamTry: return "slam try";
    case Band::SmallSlam: return "small slam";
    case Band::GrandTry: return "grand try";
    case Band::GrandSlam: return "grand slam";
  }
  return "";
}

// No fit: the suit to show (t), or notrump.
i16 NoFitCall(SuitAuction& a, Band band, int points) {
  BidContext& ctx = a.ctx;
  const int t = OpenerSuitToShow(ctx, a.seat);
  const bool showSuit = t != NoTrump;
  const bool oLastNotrump = CallStrain(a.oLast) == NoTrump;
  const bool naturalSuit = showSuit && !oLastNotrump && (IsMajorSuit(t) || IsSuitStrain(a.rs));
  switch (band) {
    case Band::PartScore:
      // N1: a new strain is answered at its level; else the suit again, or Pass
      ctx.Row("N1");
      if (a.IsNew()) return showSuit ? a.AtRespondersLevel(t) : BidAt(a.rl, NoTrump);
      return showSuit && !oLastNotrump && a.rs != NoTrump ? a.AtRespondersLevel(t) : i16{Pass};
    case Band::GameTry:
      // N2: 2NT, notrump at the level of a new strain, 3NT after the responder's 2NT with
      // 14; the suit again; else 2NT or 3NT
      ctx.Row("N2");
      if (!showSuit) {
        if ((a.rl <= 2 && IsSuitStrain(a.rs)) || a.r == kOneNotrump) return kTwoNotrump;
        if (a.IsNew()) return BidAt(a.rl, NoTrump);
        if (a.R(1) != kTwoNotrump || points < kGoodHand) return Pass;
        return kThreeNotrump;
      }
      if (naturalSuit) return a.r == kThreeNotrump ? i16{Pass} : a.AtRespondersLevel(t);
      return a.r > kTwoSpades ? kThreeNotrump : kTwoNotrump;
    case Band::Game:
      // N3: notrump game, or the suit below game
      ctx.Row("N3");
      if (!showSuit) return a.rl >= 4 ? BidAt(a.rl, NoTrump) : kThreeNotrump;
      if (naturalSuit) return a.r >= kFourHearts || a.r == kThreeNotrump ? i16{Pass} : a.AtRespondersLevel(t);
      return kThreeNotrump;
    case Band::SlamTry:
      ctx.Row("N4");  // N4: the suit, or 3NT below the four level
      if (showSuit) return a.AtRespondersLevel(t);
      return a.rl <= 3 ? kThreeNotrump : i16{Pass};
    case Band::SmallSlam:
    case Band::GrandTry:
      ctx.Row(band == Band::SmallSlam ? "N5" : "N6");  // N5, N6: the suit, else 4NT or 6NT
      if (showSuit) return a.AtRespondersLevel(t);
      return a.rl >= 5 ? kSixNotrump : kFourNotrump;
    case Band::GrandSlam:
      ctx.Row("N7");  // N7: the suit, else 4NT or 7NT
      if (showSuit) return a.AtRespondersLevel(t);
      return a.rl >= 5 ? kSevenNotrump : kFourNotrump;
  }
  return Pass;
}

// The game-try band with a fit in s: accept or decline the responder's invitation in
// s; over another strain bid s, except that after the opener's raise of the
// responder's major any other call of the responder is a try in that major.
i16 FitGameTry(SuitAuction& a, int s, int points) {
  const i16 raise = static_cast<i16>(a.r + kOneLevel);
  if (a.r == kThreeNotrump && IsMinorSuit(s)) return Pass;
  if (a.rs == s) {
    if (a.rl == 2) return raise;
    if (a.rl == 3 && IsMajorSuit(s))
      return HighestOtherCall(a.ctx, a.r) == a.oLast && points >= kGoodHand ? raise : i16{Pass};
    if (a.rl == 4 && IsMinorSuit(s) && points >= kGoodHand) return raise;
    return Pass;
  }
  const int r0s = a.RStrain(0);
  const bool raisedResponder =
      a.OStrain(1) == r0s && IsMajorSuit(r0s) && HighestOtherCall(a.ctx, a.R(1)) != a.O(0);
  if (!raisedResponder) return a.AtRespondersLevel(s);
  // after the opener's raise of the responder's major, any other call is a try in it
  const bool tries =
      (a.RStrain(1) != r0s && a.R(1) != Pass) || (a.R(1) == Double && a.settings.ConvMaximal == 1);
  if (!tries) return Pass;
  return BidCode(points < kGoodHand ? 3 : 4, r0s);
}

i16 FitCall(SuitAuction& a, Band band, int s, int points) {
  BidContext& ctx = a.ctx;
  const i16 raise = static_cast<i16>(a.r + kOneLevel);
  const bool same = a.rs == s;
  const bool below = s < a.rs;  // s ranks below the responder's strain
  const int rl = a.rl;
  switch (band) {
    case Band::PartScore:
      // F1: Maximal double competes at three; a raise of the fit is passed; else the fit
      ctx.Row("F1");
      if (a.r == Double) return a.settings.ConvMaximal == 1 ? BidCode(3, s) : i16{Pass};
      if (same) return Pass;
      return a.AtRespondersLevel(s);
    case Band::GameTry:
      // F2: accept or decline the responder's invitation
      ctx.Row("F2");
      return FitGameTry(a, s, points);
    case Band::Game:
      // F3: game in the fit
      ctx.Row("F3");
      if (a.r == kThreeNotrump && IsMinorSuit(s)) return Pass;
      if (!same) return BidAt(Larger(below ? rl + 1 : rl, 4), s);
      if (rl == 2) return static_cast<i16>(a.r + 2 * kOneLevel);
      if (rl == 3 || (rl == 4 && IsMinorSuit(s))) return raise;
      return Pass;
    case Band::SlamTry:
      // F4: one more in the fit, or five of it
      ctx.Row("F4");
      if (same) {
        if (rl <= 3 || (rl == 5 && points + a.Lo() >= kSlamTryAccept)) return raise;
        return Pass;
      }
      if (below) return rl <= 4 ? BidCode(5, s) : rl == 5 ? BidCode(6, s) : BidAt(rl + 1, s);
      return rl <= 5 ? BidCode(5, s) : rl == 6 ? BidCode(6, s) : BidAt(rl, s);
    case Band::SmallSlam:
      // F5: ask for aces below the five level, else six
      ctx.Row("F5");
      if (rl <= 4) return kFourNotrump;
      if (rl == 5) return BidCode(6, s);
      return same ? i16{Pass} : a.AtRespondersLevel(s);
    case Band::GrandTry:
      // F6: ask for aces below the five level, else six or seven
      ctx.Row("F6");
      if (rl <= 4) return kFourNotrump;
      if (same) return rl == 5 ? raise : i16{Pass};
      if (below) return rl == 5 ? BidCode(6, s) : rl == 6 ? BidCode(7, s) : BidAt(rl + 1, s);
      return rl <= 6 ? BidCode(6, s) : BidAt(rl, s);
    case Band::GrandSlam:
      // F7: ask for aces below the five level, else seven
      ctx.Row("F7");
      if (rl <= 4) return kFourNotrump;
      if (rl <= 6) return BidCode(7, s);
      return same ? i16{Pass} : a.AtRespondersLevel(s);
  }
  return Pass;
}

// Step 1: the slam conventions. 0 when none chose a call.
i16 SlamConventions(SuitAuction& a) {
  BidContext& ctx = a.ctx;
  if (a.r == kFourNotrump) {
    ctx.Row("1a");  // 1a: aces
    return AceAnswer(ctx, a.seat, kFourNotrump);
  }
  if (a.r == kFiveNotrump) {
    ctx.Row("1b");  // 1b: kings after 4NT; Pass after the opener's own 4NT; else the slam
    if (a.rPrev == kFourNotrump) return AceAnswer(ctx, a.seat, kFiveNotrump);
    if (a.oPrev == kFourNotrump) return Pass;
    return SlamPlacement(ctx, a.seat);
  }
  if (a.rPrev == kFourNotrump) {
    ctx.Row("1c");  // 1c: the opener answered 4NT and the responder bid again
    return AfterOwnAceAnswer(ctx, a.seat, a.r);
  }
  if (IsBid(a.r) && a.rl == 5 && IsMajorSuit(a.rs) && a.rlPrev <= 3 && a.oLast != kFourNotrump) {
    ctx.Row("1d");  // 1d: five of a major asks for its top honours
    return TrumpHonourAnswer(ctx, a.seat, a.r);
  }
  if (ControlBiddingPending(ctx, a.seat, a.n)) {
    ctx.Row("1e");  // 1e: control bidding goes on
    return ContinueControlBidding(ctx, a.seat);
  }
  ControlReplyCheck(ctx, a.seat, a.r);  // ends any exploration; chooses nothing
  return 0;
}

bool IsWeakTwo(const SuitAuction& a) {
  const i16 opening = a.O(0);
  const bool weak2 = a.settings.ConvWeak2 == 1;
  if (opening == BidCode(2, Hearts) || opening == kTwoSpades) return weak2;
  return opening == kTwoDiamonds && weak2 && a.settings.ConvFlannery == 0;
}

}  // namespace

i16 LaterAfterSuitOpening(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("LaterAfterSuitOpening");
  SuitAuction a = ReadSuitAuction(ctx, seat);
  // 1: slam conventions first
  i16 call = SlamConventions(a);
  // 2: a weak two passes whatever the conventions chose
  if (IsWeakTwo(a)) {
    ctx.Row(2);
    return Pass;
  }
  if (call != 0) return call;
  // 3: the picture, the strain to play in, and the opener's own ace ask
  OpenerPictureUpdate(ctx, seat);
  int s = BestFitSuit(ctx, seat);
  if (s == NoTrump && LongestLength(ctx, seat) >= kLongSuit) s = LongestSuit(ctx, seat);
  if (a.oLast == kFourNotrump) {
    ctx.Row("3a");  // 3a: the answer to the opener's 4NT
    call = AceAskerContinuation(ctx, seat, a.r, kFourNotrump, s);
  } else if (a.oLast == kFiveNotrump) {
    ctx.Row("3b");  // 3b: the answer to the opener's 5NT, when it followed 4NT
    call = a.oPrev == kFourNotrump ? AceAskerContinuation(ctx, seat, a.r, kFiveNotrump, s) : i16{Pass};
  } else if (a.rl == 5 && a.rlPrev <= 3) {
    ctx.Row("3c");  // 3c: a five-level call after three or lower places the contract
    return Pass;
  }
  if (call != 0) return call;
  // 4: the band of the combined strength
  const int points = s == NoTrump ? a.eval.Hcp : a.eval.Hcp + a.eval.ShortPts;
  const Band band = BandOf(points, a.Lo(), a.Hi());
  ctx.Note(std::string("band ") + BandName(band) + ": " + std::to_string(points) + " with " +
           std::to_string(a.Lo()) + "-" + std::to_string(a.Hi()));
  return s == NoTrump ? NoFitCall(a, band, points) : FitCall(a, band, s, points);
}

}  // namespace kelvara
