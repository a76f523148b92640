// The responder's third and later calls after a suit opening. The conventional answers
// come first (to the opener's ace and 5NT asks, after the responder's own ace answer, to
// a five-level trump ask, and the control bidding under way). Then the responder notes
// what the opener's latest call showed (NoteOpenerLaterCall), goes on with its own ace
// ask, and otherwise places the contract by the combined strength of the two hands,
// zone by zone: its own points for the fit (or without one) plus the opener's HCP range
// as recorded. Without a fit it names its next suit (NextSuitToShow) or notrump.
//
// Calls are read through their stored strain and level, so a Pass reads as a level-0
// call in spades and a Double as a level-0 call in notrump. ResponderLaterCall passes
// the call through CheckBidLimits, which turns a bid below the auction into Pass.
//
// Trace rows: "1.1".."1.5" the conventional answers, "2.3a"/"2.3b" the responder's own
// ace ask, "2.4a"/"2.4b" the passes after a five-level jump or the opener's double, then
// the zone Z0..Z6 with "-" without a fit, "=" when the opener's latest call is in the fit,
// "<" when the fit ranks below it and ">" when above.

#include <array>
#include <cstdint>
#include <string>

#include "bidding/bidding_engine.h"
#include "bidding/procedures.h"
#include "bidding/responder_suit.h"
#include "bidding/shared_routines.h"
#include "bidding/slam.h"

namespace kelvara {
namespace {

constexpr int kOneLevel = 10;
constexpr int kSuitBase = 4;       // a suit is offered while it holds four cards per bid of it
constexpr int kLongSuit = 7;       // a seven-card suit is shown even where a short one is not
constexpr int kMinDoubleton = 2;   // a low notrump bid shows every suit at least doubleton
constexpr int kFiveCardRebid = 5;  // a suit shown as three cards and named again holds five
constexpr int kRaiseAsFour = 4;    // a suit of the responder's raised by the opener
constexpr int kNewSuitLength = 4;  // a suit the opener names for the first time
constexpr int kSureGame = 30;      // Z3: the opener's five of the fit is raised above this
constexpr int kGoodRaise = 10;     // Z1: a three-level fit is raised with more points
constexpr int kPassedAbove = 39;   // after the opener's double, Pass once the auction is past 3NT

// The combined-strength zones, tested in this order: Z0 Smax <= 25, Z1 Smin <= 25,
// Z2 Smax <= 32, Z3 Smin <= 32, Z4 Smax <= 36, Z5 Smin <= 36, else Z6.
constexpr int kGameMin = 26;
constexpr int kSlamMin = 33;
constexpr int kGrandMin = 37;

// The stored strain and level of slot i of a record; -1 when the slot is empty.
int StrainAt(const RoleCalls& r, int i) {
  return r.Has(i) ? r.Strains[static_cast<std::size_t>(i)] : -1;
}
int LevelAt(const RoleCalls& r, int i) {
  return r.Has(i) ? r.Levels[static_cast<std::size_t>(i)] : -1;
}

// How many of the record's calls are stored with this strain.
int CallsInStrain(const RoleCalls& r, int strain) {
  int count = 0;
  for (int i = 0; i < kRoleSlots; ++i) count += r.Has(i) && StrainAt(r, i) == strain ? 1 : 0;
  return count;
}

// The latest calls of the opener and the responder around the call being decided (the
// responder's n-th).
struct LaterRound {
  int n = 0;
  i16 ol = -1;  // the opener's latest call
  int ols = -1;
  int oll = -1;
  i16 op = -1;  // the opener's call before that
  int opl = -1;
  i16 rp = -1;  // the responder's previous call
  int rps = -1;
  int rpl = -1;
  i16 rpp = -1;  // the responder's call before that
  int rppl = -1;
};

LaterRound ReadLaterRound(const BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  LaterRound l;
  l.n = NextCallNumber(r, seat);
  l.ol = r.Opener.Call(l.n - 1);
  l.ols = StrainAt(r.Opener, l.n - 1);
  l.oll = LevelAt(r.Opener, l.n - 1);
  l.op = r.Opener.Call(l.n - 2);
  l.opl = LevelAt(r.Opener, l.n - 2);
  l.rp = r.Responder.Call(l.n - 2);
  l.rps = StrainAt(r.Responder, l.n - 2);
  l.rpl = LevelAt(r.Responder, l.n - 2);
  l.rpp = r.Responder.Call(l.n - 3);
  l.rppl = LevelAt(r.Responder, l.n - 3);
  return l;
}

// The responder jumped to the five level with its previous call.
bool JumpedToFive(const LaterRound& l) {
  return l.rpl == 5 && l.rppl < 4;
}

// What the zone rows read: the round, the hand, the fit and the combined range.
struct Placing {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  LaterRound l;
  i16 lastBid;
  ResponderFit fit;
  int smin = 0;  // the responder's points plus the opener's recorded HCP minimum
  int smax = 0;  // ... plus its maximum

  int Len(int strain) const { return LengthIn(eval, strain); }
  int F() const { return fit.strain; }
  // X at the opener's latest level, one higher when X ranks below that call.
  i16 AtLatestLevel(int strain) const { return LevelBidOver(l.ol, strain); }
  // X one level above the opener's latest level.
  i16 AboveLatestLevel(int strain) const { return BidCode(l.oll + 1, strain); }
  i16 LatestUp(int levels) const { return static_cast<i16>(l.ol + levels * kOneLevel); }
};

int Zone(int smin, int smax) {
  if (smax < kGameMin) return 0;
  if (smin < kGameMin) return 1;
  if (smax < kSlamMin) return 2;
  if (smin < kSlamMin) return 3;
  if (smax < kGrandMin) return 4;
  if (smin < kGrandMin) return 5;
  return 6;
}

// ---- without a fit ----------------------------------------------------------------------

i16 NoFitZone(Placing& p, int zone) {
  const int u = NextSuitToShow(p.ctx, p.seat);
  const LaterRound& l = p.l;
  const bool minorOverNotrump = IsMinorSuit(u) && l.ols == NoTrump;
  switch (zone) {
    case 0: {
      // Z0-: no game: Pass with nothing to show, else the suit (3NT rather than higher)
      if (u == NoTrump || l.rps == NoTrump) return Pass;
      const i16 call = p.AtLatestLevel(u);
      return call > kThreeNotrump ? kThreeNotrump : call;
    }
    case 1: {
      // Z1-: game if the opener is at the top: 2NT, the suit, or notrump
      if (u == NoTrump) return l.oll > 2 ? i16{Pass} : kTwoNotrump;
      if (l.ol == Pass) return Pass;
      if (minorOverNotrump) return l.ol < kThreeNotrump ? kThreeNotrump : i16{Pass};
      if (p.Len(u) >= kLongSuit || IsMajorSuit(u) || p.lastBid > kThreeNotrump) {
        if (l.oll >= 6) return Pass;
        return u < l.ols && l.ol == kThreeNotrump ? i16{Pass} : p.AtLatestLevel(u);
      }
      return BidCode(l.oll, NoTrump);
    }
    case 2:
    case 3: {
      // Z2-, Z3-: game: 3NT, or the suit
      if (u == NoTrump) return l.oll > 3 ? i16{Pass} : kThreeNotrump;
      if (minorOverNotrump) return l.ol < kThreeNotrump ? kThreeNotrump : i16{Pass};
      if (zone == 2 && u < l.ols) {
        return IsMinorSuit(l.ols) || l.oll < 4 ? p.AboveLatestLevel(u) : i16{Pass};
      }
      return p.AtLatestLevel(u);
    }
    default: {
      // Z4- .. Z6-: slam: 4NT asking, a notrump slam over the five level, or the suit
      if (u != NoTrump) return p.AtLatestLevel(u);
      if (l.oll <= 4) return kFourNotrump;
      return zone == 6 ? kSevenNotrump : kSixNotrump;
    }
  }
}

// ---- with a fit -------------------------------------------------------------------------

// Z1=: the opener's call in the fit: raise a two-level call, a three-level one with more
// points when it is not competing, four of a minor; else Pass.
i16 InviteInFit(Placing& p) {
  const LaterRound& l = p.l;
  if (l.oll == 2) return p.LatestUp(1);
  if (l.oll == 3) {
    const bool notCompeting = p.settings.ConvMaximal != 1 || HighestOtherCall(p.ctx, l.ol) == l.rp;
    return p.fit.points > kGoodRaise && notCompeting ? p.LatestUp(1) : i16{Pass};
  }
  if (l.oll == 4 && IsMinorSuit(l.ols)) return p.LatestUp(1);
  return Pass;
}

// Z2=: game in the fit: from two, a minor goes one level up, a major two; from three, a
// minor two levels, a major one; higher only after the responder's three-level call.
i16 GameInFit(Placing& p) {
  const LaterRound& l = p.l;
  const bool minor = IsMinorSuit(l.ols);
  if (l.ol >= BidCode(4, Clubs) && !minor) return Pass;  // game reached in a major
  if (l.oll == 2) return p.LatestUp(minor ? 1 : 2);
  if (l.oll == 3) return p.LatestUp(minor ? 2 : 1);
  if (l.oll > 3) return l.rpl == 3 ? p.LatestUp(1) : i16{Pass};
  return Pass;  // the opener passed in the fit's strain: nothing to raise
}

// Z2<, Z2>: game in the fit: the fit at the latest level, at least at the four level;
// 3NT stands with a minor fit.
i16 GameInOtherStrain(Placing& p) {
  if (IsMinorSuit(p.F()) && p.lastBid == kThreeNotrump) return Pass;
  const i16 call = p.AtLatestLevel(p.F());
  return CallLevel(call) < 4 ? BidCode(4, p.F()) : call;
}

// What the slam zones bid by the level of the opener's latest call.
enum class Act : std::uint8_t {
  Pass,
  FourNotrump,  // ask for aces
  Five,         // five of the fit
  Six,
  Seven,
  Raise,        // the opener's call one level up
  RaiseIfSure,  // the same with more than 30 combined at the minimum, else Pass
  AtLevel,      // the fit at the latest level
  Above,        // the fit one level above the latest level
};

// One row of the slam zones: for the opener's latest level 0..7, what to bid.
using ActsByLevel = std::array<Act, 8>;
namespace zone_acts {
constexpr Act P = Act::Pass, A4 = Act::FourNotrump, F5 = Act::Five, S6 = Act::Six, S7 = Act::Seven,
              R = Act::Raise, RS = Act::RaiseIfSure, AL = Act::AtLevel, AB = Act::Above;

// Zones Z3..Z6, columns "=" (the latest call in the fit), "<" (the fit below it), ">".
constexpr std::array<std::array<ActsByLevel, 3>, 4> kSlamZones = {{
    // Z3: small slam possible: raise or five; six or seven at the six and seven levels
    {{{R, R, R, R, R, RS, P, P}, {F5, F5, F5, F5, F5, S6, AB, AB}, {F5, F5, F5, F5, F5, F5, S6, AL}}},
    // Z4: small slam: ask with 4NT, six over five
    {{{A4, A4, A4, A4, A4, S6, P, P}, {A4, A4, A4, A4, A4, S6, AB, AB}, {A4, A4, A4, A4, A4, S6, AL, AL}}},
    // Z5: small slam, grand possible
    {{{A4, A4, A4, A4, A4, S6, P, P}, {A4, A4, A4, A4, A4, S6, S7, AB}, {A4, A4, A4, A4, A4, S6, S6, AL}}},
    // Z6: grand slam
    {{{A4, A4, A4, A4, A4, S7, S7, P}, {A4, A4, A4, A4, A4, S7, S7, AB}, {A4, A4, A4, A4, A4, S7, S7, AL}}},
}};
}  // namespace zone_acts

i16 SlamZone(Placing& p, int zone, int column) {
  const int level = p.l.oll < 0 ? 0 : p.l.oll;
  const Act act = zone_acts::kSlamZones[static_cast<std::size_t>(zone - 3)][static_cast<std::size_t>(column)]
                                       [static_cast<std::size_t>(level)];
  const int f = p.F();
  switch (act) {
    case Act::Pass: return Pass;
    case Act::FourNotrump: return kFourNotrump;
    case Act::Five: return BidCode(5, f);
    case Act::Six: return BidCode(6, f);
    case Act::Seven: return BidCode(7, f);
    case Act::Raise: return p.LatestUp(1);
    case Act::RaiseIfSure: return p.smin > kSureGame ? p.LatestUp(1) : i16{Pass};
    case Act::AtLevel: return p.AtLatestLevel(f);
    case Act::Above: return p.AboveLatestLevel(f);
  }
  return Pass;
}

i16 FitZone(Placing& p, int zone, int column) {
  constexpr int kInFit = 0;
  if (zone == 0) return column == kInFit ? i16{Pass} : p.AtLatestLevel(p.F());
  if (zone == 1) return column == kInFit ? InviteInFit(p) : p.AtLatestLevel(p.F());
  if (zone == 2) return column == kInFit ? GameInFit(p) : GameInOtherStrain(p);
  // Z3 passes after the opponents' takeout double
  if (zone == 3 && p.ctx.Records().HasTakeoutDouble()) return Pass;
  return SlamZone(p, zone, column);
}

// Step 2.5: the zone table.
i16 PlaceByZone(Placing& p) {
  const int zone = Zone(p.smin, p.smax);
  std::string label = "Z" + std::to_string(zone);
  i16 call = Pass;
  if (p.fit.strain == NoTrump) {
    label += "-";
    call = NoFitZone(p, zone);
  } else {
    const int column = p.l.ols == p.F() ? 0 : (p.F() < p.l.ols ? 1 : 2);
    label += "=<>"[column];
    call = FitZone(p, zone, column);
  }
  p.ctx.Row(label);
  return call;
}

// Step 1: the conventional answers; 0 when none gives a call.
i16 ConventionalLaterAnswer(BidContext& ctx, int seat, const LaterRound& l) {
  // 1.1: 4NT asks for aces
  if (l.ol == kFourNotrump) {
    ctx.Row("1.1");
    return AceAnswer(ctx, seat, kFourNotrump);
  }
  // 1.2: 5NT asks for kings after 4NT, else places the slam (Pass after the own 4NT)
  if (l.ol == kFiveNotrump) {
    ctx.Row("1.2");
    if (l.op == kFourNotrump) return AceAnswer(ctx, seat, kFiveNotrump);
    if (l.rpp == kFourNotrump) return Pass;
    return SlamPlacement(ctx, seat);
  }
  // 1.3: after answering the opener's 4NT
  if (l.op == kFourNotrump) {
    ctx.Row("1.3");
    return AfterOwnAceAnswer(ctx, seat, l.ol);
  }
  // 1.4: a jump to five of a major asks about trump honours
  if (l.oll == 5 && l.opl <= 3 && IsMajorSuit(l.ols) && l.rp != kFourNotrump && l.rpl != 4) {
    ctx.Row("1.4");
    return TrumpHonourAnswer(ctx, seat, l.ol);
  }
  // 1.5: the control bidding goes on; otherwise any exploration ends here
  if (ControlBiddingPending(ctx, seat, l.n)) {
    ctx.Row("1.5");
    return ContinueControlBidding(ctx, seat);
  }
  ControlReplyCheck(ctx, seat, l.ol);
  return 0;
}

}  // namespace

i16 ResponderLaterCallAfterSuit(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("ResponderLaterCallAfterSuit");
  const LaterRound l = ReadLaterRound(ctx, seat);

  // Step 1: the conventional answers
  const i16 answer = ConventionalLaterAnswer(ctx, seat, l);
  if (answer != 0) return answer;

  // 2.1, 2.2: what the latest call showed; the fit and the combined range
  NoteOpenerLaterCall(ctx, seat);
  Placing p{
      ctx, seat, ctx.Eval(seat), ctx.Settings(seat), l, ctx.Records().LastBid, FindResponderFit(ctx, seat)};
  p.smin = p.fit.points + ctx.Shown(kShownMin, kShownHcp, seat);
  p.smax = p.fit.points + ctx.Shown(kShownMax, kShownHcp, seat);

  // 2.3a: the responder's own 4NT: its continuation after the answer
  if (l.rp == kFourNotrump) {
    ctx.Row("2.3a");
    const i16 call = AceAskerContinuation(ctx, seat, l.ol, kFourNotrump, p.F());
    if (call != 0) return call;
  } else if (l.rp == kFiveNotrump) {
    // 2.3b: the responder's own 5NT: its continuation when it followed 4NT, else Pass
    ctx.Row("2.3b");
    if (l.rpp != kFourNotrump) return Pass;
    const i16 call = AceAskerContinuation(ctx, seat, l.ol, kFiveNotrump, p.F());
    if (call != 0) return call;
  }
  // 2.4a: the responder jumped to the five level: Pass
  if (JumpedToFive(l)) {
    ctx.Row("2.4a");
    return Pass;
  }
  // 2.4b: the opener doubled after the responder's Pass, and the auction is past 3NT: Pass
  if (l.rp == Pass && l.ol == Double && p.lastBid > kPassedAbove) {
    ctx.Row("2.4b");
    return Pass;
  }
  // 2.5: the zone of the combined strength
  return PlaceByZone(p);
}

void NoteOpenerLaterCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("NoteOpenerLaterCall");
  const BiddingRecords& r = ctx.Records();
  const LaterRound l = ReadLaterRound(ctx, seat);
  if (!IsBid(l.ol) || l.rp == kFourNotrump || l.rp == kFiveNotrump || JumpedToFive(l)) {
    ctx.Note("nothing recorded");
    return;
  }
  // Notrump has no length: a row that names it matches but records nothing.
  const bool suit = l.ols >= Clubs && l.ols <= Spades;
  for (int k = 0; k <= l.n - 2; ++k) {
    if (StrainAt(r.Opener, k) == l.ols) {
      if (l.ols == StrainAt(r.Opener, l.n - 2)) {
        // 1a: the same strain twice running: one card longer (not while giving a hint)
        ctx.Row("1a");
        if (suit && ctx.HintMode() != 1) {
          ctx.SetShown(kShownMin, l.ols, seat, ctx.Shown(kShownMin, l.ols, seat) + 1);
        }
      } else {
        // 1b: a strain named before: one card longer, five when three were known
        ctx.Row("1b");
        if (suit) {
          const int known = ctx.Shown(kShownMin, l.ols, seat);
          ctx.SetShown(kShownMin, l.ols, seat, known == 3 ? kFiveCardRebid : known + 1);
        }
      }
      return;
    }
    if (StrainAt(r.Responder, k) == l.ols) {
      // 2: a suit the responder named, supported: four cards (not after the opener's notrump)
      ctx.Row("2");
      if (suit && StrainAt(r.Opener, k) != NoTrump) ctx.RaiseShown(kShownMin, l.ols, seat, kRaiseAsFour);
      return;
    }
  }
  // 3: a new notrump bid at the one or two level: every suit at least doubleton
  if (l.ols == NoTrump && (l.oll == 1 || l.oll == 2)) {
    ctx.Row("3");
    for (int s = Clubs; s <= Spades; ++s) ctx.RaiseShown(kShownMin, s, seat, kMinDoubleton);
    return;
  }
  // 4: a new suit: four cards, as when the opener names one at its second call
  if (suit) {
    ctx.Row("4");
    ctx.RaiseShown(kShownMin, l.ols, seat, kNewSuitLength);
  }
}

int NextSuitToShow(const BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  const RoleCalls& own = r.Responder;
  const SeatEval& eval = ctx.Eval(seat);
  // A suit is offered again while it holds four cards plus one for each call in it.
  auto longEnough = [&](int s) { return LengthIn(eval, s) >= kSuitBase + CallsInStrain(own, s); };
  // 1: the first suit the responder named
  const int s1 = StrainAt(own, 0);
  if (IsSuitStrain(s1) && longEnough(s1)) return s1;
  // 2: the first later call in another strain
  for (int i = 1; own.Has(i); ++i) {
    const int s2 = StrainAt(own, i);
    if (s2 == s1) continue;
    if (!IsSuitStrain(s2)) break;
    return longEnough(s2) ? s2 : int{NoTrump};
  }
  // 3: the lowest fresh four-card suit: not the opponents' first strains, never named
  for (int j = Clubs; j <= Spades; ++j) {
    const bool theirs =
        j == StrainAt(r.Overcaller, 0) || j == StrainAt(r.Advancer, 0) || j == StrainAt(r.DoublerAdvancer, 0);
    if (LengthIn(eval, j) >= kSuitBase && !theirs && CallsInStrain(own, j) == 0) return j;
  }
  return NoTrump;
}

}  // namespace kelvara
