// The opener's third and later calls after a notrump opening. The third call after
// 1NT and 2NT completes the conventional sequences the second call began (Stayman,
// Jacoby transfers, Flint, Gerber's king ask, the quantitative raises); from the fourth
// call on the opener only answers an ace or king ask or goes on with its own. After
// 3NT, 4NT and 5NT openings the third call is a Pass: their sequences end with the
// responder's second call.
//
// The opener's and the responder's calls are read from their records by the number the
// opener's call now due will have (n): the responder's latest call is its call n - 1.
// OpenerLaterCall passes the result through CheckBidLimits.

#include <array>
#include <string_view>

#include "bidding/bidding_engine.h"
#include "bidding/named_bids.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"
#include "bidding/slam.h"

namespace kelvara {
namespace {

using namespace bids;  // NOLINT: the rows name their bids

constexpr int kSupport = 3;     // three cards raise the responder's major
constexpr int kThirdCall = 3;   // the call that completes the conventions
constexpr int kAskedLevel = 3;  // a five-level major after a call at this level or lower asks for honours

constexpr i16 kAnyCall = -2;  // a column of the 1NT table that matches every call

// A five-level bid in hearts or spades.
bool IsFiveLevelMajor(i16 call) {
  return IsBid(call) && CallLevel(call) == 5 && (CallStrain(call) == Hearts || CallStrain(call) == Spades);
}

// The calls the rows read, by the opener's call number n now due.
struct Later {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  int n;
  i16 opening;
  i16 r1, o2, r2;        // the responder's first call, the opener's second, the responder's second
  i16 rLatest, rBefore;  // the responder's calls n - 1 and n - 2
  i16 oLatest, oBefore;  // the opener's calls n - 1 and n - 2

  int Len(int suit) const { return eval.SuitLen[static_cast<std::size_t>(suit)]; }
  bool Minimum() const { return eval.Hcp == settings.OneNTMin; }
};

Later ReadLater(BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  const int n = NextCallNumber(r, seat);
  return Later{ctx,
               seat,
               ctx.Eval(seat),
               ctx.Settings(seat),
               n,
               r.Opener.Call(0),
               r.Responder.Call(0),
               r.Opener.Call(1),
               r.Responder.Call(1),
               r.Responder.Call(n - 2),
               r.Responder.Call(n - 3),
               r.Opener.Call(n - 2),
               r.Opener.Call(n - 3)};
}

// Game in the responder's major with three cards, else 3NT.
i16 MajorGameOrNotrump(const Later& l, int major) {
  return l.Len(major) < kSupport ? kThreeNotrump : BidCode(4, major);
}

// After Stayman's 2D: with a minimum Pass holding three of the major, else 2NT;
// otherwise three of the major with three, else 3NT.
i16 AfterStaymanDenial(const Later& l, int major) {
  const bool fit = l.Len(major) >= kSupport;
  if (l.Minimum()) return fit ? i16{Pass} : kTwoNotrump;
  return fit ? BidCode(3, major) : kThreeNotrump;
}

// Minimum: Pass; otherwise `game`.
i16 PassOrGame(const Later& l, i16 game) {
  return l.Minimum() ? i16{Pass} : game;
}

// The transfer completed, the responder bid 2NT: without three of the major Pass with
// a minimum, else 3NT; with three, three of the major with a minimum, else four.
i16 AfterTransferInvitation(const Later& l, int major) {
  if (l.Len(major) < kSupport) return PassOrGame(l, kThreeNotrump);
  return l.Minimum() ? BidCode(3, major) : BidCode(4, major);
}

// A Gerber sign-off: after 4C asked for aces (and was answered), a five-level call other
// than the king ask places the contract.
bool GerberSignOff(const Later& l) {
  return l.r1 == kFourClubs && IsBid(l.r2) && CallLevel(l.r2) == 5 && l.r2 != kFiveClubs;
}

// ---- the fourth and later calls --------------------------------------------------

i16 FourthAndLaterCall(Later& l) {
  BidContext& ctx = l.ctx;
  // A1: the provisional answer to the responder's latest call, worked out below
  enum class Answer { None, Aces, Kings, Placement, TrumpHonours };
  Answer answer = Answer::None;
  if (l.rLatest == kFourNotrump) {
    answer = Answer::Aces;
  } else if (l.rLatest == kFiveNotrump) {
    answer = l.rBefore == kFourNotrump ? Answer::Kings : Answer::Placement;
  } else if (IsFiveLevelMajor(l.rLatest) && l.rBefore >= 0 && CallLevel(l.rBefore) <= kAskedLevel) {
    answer = Answer::TrumpHonours;
  }
  // A2: the opener asked with 4NT (or 5NT after 4NT): read the answer, no suit agreed
  if (l.oLatest == kFourNotrump || l.oLatest == kFiveNotrump) {
    ctx.Row("A2");
    if (CallStrain(l.rLatest) == NoTrump && l.rLatest >= kSixNotrump) {
      ctx.Note("the responder placed the slam in notrump");
      return Pass;
    }
    if (l.oLatest == kFiveNotrump && l.oBefore != kFourNotrump) return Pass;
    return AceAskerContinuation(ctx, l.seat, l.rLatest, l.oLatest, NoTrump);
  }
  // A3: the provisional answer, or Pass
  ctx.Row("A3");
  switch (answer) {
    case Answer::Aces: return AceAnswer(ctx, l.seat, kFourNotrump);
    case Answer::Kings: return AceAnswer(ctx, l.seat, kFiveNotrump);
    case Answer::Placement: return SlamPlacement(ctx, l.seat);
    case Answer::TrumpHonours: return TrumpHonourAnswer(ctx, l.seat, l.rLatest);
    case Answer::None: break;
  }
  return Pass;
}

// ---- the third call after 2NT ------------------------------------------------------

i16 ThirdCallAfterTwoNotrump(Later& l) {
  BidContext& ctx = l.ctx;
  if (l.r2 == kThreeHearts) {
    ctx.Row("B1");  // B1: hearts: game with three, else 3NT
    return MajorGameOrNotrump(l, Hearts);
  }
  if (l.r2 == kThreeSpades) {
    ctx.Row("B2");  // B2: spades: natural, but a Flint sign-off stays
    if (l.settings.ConvFlint == 1) return Pass;
    return MajorGameOrNotrump(l, Spades);
  }
  if (IsFiveLevelMajor(l.r2) && !GerberSignOff(l)) {
    ctx.Row("B3");  // B3: five of a major asks for its top honours
    return TrumpHonourAnswer(ctx, l.seat, l.r2);
  }
  if (l.r2 == kFourNotrump) {
    ctx.Row("B4");  // B4: aces
    return AceAnswer(ctx, l.seat, kFourNotrump);
  }
  if (l.r2 == kFiveClubs && l.r1 == kFourClubs) {
    ctx.Row("B5");  // B5: Gerber's king ask
    return GerberAnswer(ctx, l.seat, kFiveClubs);
  }
  ctx.Row("B6");  // B6: anything else
  return Pass;
}

// ---- the third call after 1NT ------------------------------------------------------

enum class Need { None, Jacoby, NoJacoby };

// One row of the 1NT table: the auction (R1, O2, R2; kAnyCall matches every call) and
// the convention it needs.
struct NotrumpRow {
  const char* label;
  i16 r1, o2, r2;
  Need need;
};

// C1..C28 in order; OneNotrumpRowCall chooses each row's call by its label. Row C12
// stands twice, once for each major answer to Stayman.
constexpr std::array<NotrumpRow, 29> kOneNotrumpRows = {{
    {"C1", kTwoClubs, kTwoDiamonds, kTwoHearts, Need::None},
    {"C2", kTwoClubs, kTwoDiamonds, kTwoSpades, Need::None},
    {"C3", kTwoClubs, kTwoDiamonds, kTwoNotrump, Need::None},
    {"C4", kTwoClubs, kTwoDiamonds, kThreeHearts, Need::None},
    {"C5", kTwoClubs, kTwoDiamonds, kThreeSpades, Need::None},
    {"C6", kTwoClubs, kTwoDiamonds, kFourNotrump, Need::None},
    {"C7", kTwoClubs, kTwoDiamonds, kFiveNotrump, Need::None},
    {"C8", kTwoClubs, kTwoDiamonds, kAnyCall, Need::None},
    {"C9", kTwoClubs, kTwoHearts, kThreeHearts, Need::None},
    {"C10", kTwoClubs, kTwoSpades, kThreeSpades, Need::None},
    {"C11", kTwoClubs, kTwoHearts, kTwoSpades, Need::None},
    {"C12", kTwoClubs, kTwoHearts, kTwoNotrump, Need::None},
    {"C12", kTwoClubs, kTwoSpades, kTwoNotrump, Need::None},
    {"C13", kTwoDiamonds, kTwoHearts, kTwoNotrump, Need::Jacoby},
    {"C14", kTwoDiamonds, kTwoHearts, kThreeHearts, Need::Jacoby},
    {"C15", kTwoHearts, kTwoSpades, kTwoNotrump, Need::Jacoby},
    {"C16", kTwoHearts, kTwoSpades, kThreeSpades, Need::Jacoby},
    {"C17", kAnyCall, kAnyCall, kTwoNotrump, Need::None},
    {"C18", kAnyCall, kAnyCall, kThreeHearts, Need::None},
    {"C19", kAnyCall, kAnyCall, kThreeSpades, Need::None},
    {"C20", kAnyCall, kAnyCall, kAnyCall, Need::None},  // five of a major, tested apart
    {"C21", kAnyCall, kAnyCall, kFourNotrump, Need::None},
    {"C22", kFourClubs, kAnyCall, kFiveClubs, Need::None},
    {"C23", kThreeDiamonds, kAnyCall, kFourDiamonds, Need::None},
    {"C24", kThreeClubs, kAnyCall, kFourClubs, Need::None},
    {"C25", kAnyCall, kAnyCall, kAnyCall, Need::NoJacoby},
    {"C26", kTwoDiamonds, kAnyCall, kThreeNotrump, Need::None},
    {"C27", kTwoHearts, kAnyCall, kThreeNotrump, Need::None},
    {"C28", kAnyCall, kAnyCall, kAnyCall, Need::None},
}};

bool Matches(i16 column, i16 call) {
  return column == kAnyCall || column == call;
}

bool RowMatches(const Later& l, const NotrumpRow& row) {
  const std::string_view label = row.label;
  const bool jacoby = l.settings.ConvJacoby == 1;
  if (row.need == Need::Jacoby && !jacoby) return false;
  if (row.need == Need::NoJacoby && jacoby) return false;
  // C20: five of a major asks for its top honours (not a sign-off after Gerber)
  if (label == "C20") return IsFiveLevelMajor(l.r2) && !GerberSignOff(l);
  return Matches(row.r1, l.r1) && Matches(row.o2, l.o2) && Matches(row.r2, l.r2);
}

// The call of the 1NT row `label`.
i16 OneNotrumpRowCall(Later& l, std::string_view label) {
  BidContext& ctx = l.ctx;
  // C1, C2: the major after Stayman's denial: pass or 2NT with a minimum, else three or 3NT
  if (label == "C1") return AfterStaymanDenial(l, Hearts);
  if (label == "C2") return AfterStaymanDenial(l, Spades);
  // C3, C12, C17: 2NT invites
  if (label == "C3" || label == "C12" || label == "C17") return PassOrGame(l, kThreeNotrump);
  // C4, C5, C18, C19: a five-card major at the three level: game with three, else 3NT
  if (label == "C4" || label == "C18") return MajorGameOrNotrump(l, Hearts);
  if (label == "C5" || label == "C19") return MajorGameOrNotrump(l, Spades);
  // C6, C21: aces; C7: the slam
  if (label == "C6" || label == "C21") return AceAnswer(ctx, l.seat, kFourNotrump);
  if (label == "C7") return SlamPlacement(ctx, l.seat);
  // C9, C10, C14, C16: a raise invites game in the major
  if (label == "C9" || label == "C14") return PassOrGame(l, BidCode(4, Hearts));
  if (label == "C10" || label == "C16") return PassOrGame(l, BidCode(4, Spades));
  // C11: spades after the heart answer: game with three, else 2NT
  if (label == "C11") return l.Len(Spades) < kSupport ? kTwoNotrump : BidCode(4, Spades);
  // C13, C15: the transfer completed, 2NT invites
  if (label == "C13") return AfterTransferInvitation(l, Hearts);
  if (label == "C15") return AfterTransferInvitation(l, Spades);
  // C20: trump honours
  if (label == "C20") return TrumpHonourAnswer(ctx, l.seat, l.r2);
  // C22: Gerber's king ask
  if (label == "C22") return GerberAnswer(ctx, l.seat, kFiveClubs);
  // C23, C24: the minor raised after 3NT: five with a minimum, else six
  if (label == "C23") return BidCode(l.Minimum() ? 5 : 6, Diamonds);
  if (label == "C24") return BidCode(l.Minimum() ? 5 : 6, Clubs);
  // C26, C27: the transfer completed, 3NT offers a choice: four of the major with three
  if (label == "C26") return l.Len(Hearts) >= kSupport ? BidCode(4, Hearts) : i16{Pass};
  if (label == "C27") return l.Len(Spades) >= kSupport ? BidCode(4, Spades) : i16{Pass};
  // C8, C25, C28: Pass
  return Pass;
}

i16 ThirdCallAfterOneNotrump(Later& l) {
  for (const NotrumpRow& row : kOneNotrumpRows) {
    if (!RowMatches(l, row)) continue;
    l.ctx.Row(row.label);
    return OneNotrumpRowCall(l, row.label);
  }
  return Pass;  // not reached: C28 matches every auction
}

}  // namespace

i16 LaterAfterNotrumpOpening(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("LaterAfterNotrumpOpening");
  Later l = ReadLater(ctx, seat);
  // A: the fourth and later calls answer or continue ace asking
  if (l.n != kThirdCall) return FourthAndLaterCall(l);
  // B: the third call after 2NT
  if (l.opening == kTwoNotrump) return ThirdCallAfterTwoNotrump(l);
  // C: the third call after 1NT
  if (CallLevel(l.opening) == 1) return ThirdCallAfterOneNotrump(l);
  // D: after 3NT, 4NT and 5NT the sequences are complete
  ctx.Row("D");
  return Pass;
}

}  // namespace kelvara
