// Opening bids: the call of any seat while nobody has bid yet, in first to fourth
// hand alike. Balanced hands in the notrump ranges open in notrump, hands worth a
// one-level opening open a suit (or a strong two), and weaker hands go to the weak
// openings: Gambling 3NT, weak twos and preempts. The result is not passed through
// CheckBidLimits; a Pass in the last seats is still handed on by the dispatcher.

#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kGambling3NTMinHcp = 25;  // balanced 25-27: Gambling 3NT's strong opening
constexpr int kGambling3NTMaxHcp = 27;
constexpr int kOneLevelMinHcp = 11;      // a one-level suit opening needs 11 HCP ...
constexpr int kOneLevelMinPoints = 13;   // ... and 13 opening points
constexpr int kThirdHandMinHcp = 9;      // third hand: 9 HCP ...
constexpr int kThirdHandMinPoints = 11;  // ... and 11 opening points are enough
constexpr int kThirdHandPassRun = 2;     // two passes before the seat
constexpr int kFlanneryMaxPoints = 16;
constexpr int kStrongTwoPoints = 25;  // opening points for a strong two
constexpr int kGamblingSuitLen = 7;   // a solid-ish seven-card minor
constexpr int kGamblingMinHcp = 8;
constexpr int kWeakTwoSuitLen = 6;
constexpr int kWeakTwoMinHcp = 6;
constexpr int kSuitHonoursNeeded = 3;  // at least Q-J, a king or an ace in the suit
constexpr int kPreemptSuitLen = 7;
// A preempt's measure: length less missing top honours (net of outside aces), less
// one when vulnerable, plus 3. It gives the level: 9 three, 10 four, 11 five (minors).
constexpr int kPreemptBase = 3;
constexpr int kPreemptThree = 9;
constexpr int kPreemptFour = 10;
constexpr int kPreemptFive = 11;

i16 Len(const SeatEval& e, int suit) {
  return e.SuitLen[static_cast<std::size_t>(suit)];
}

int OpeningPoints(const SeatEval& e) {
  return e.Hcp + e.ShortPts;
}

bool IsMinor(int suit) {
  return suit == Clubs || suit == Diamonds;
}

// The first suit, clubs upward, with at least `length` cards; 4 when there is none.
int FirstSuitWithLength(const SeatEval& e, int length) {
  for (int suit = Clubs; suit <= Spades; ++suit) {
    if (Len(e, suit) >= length) return suit;
  }
  return NoTrump;
}

// The balanced shapes that open in notrump: 4-3-3-3, 4-4-3-2 or 5-3-3-2 without a
// five-card major.
bool IsNotrumpShape(const SeatEval& e) {
  return IsBalanced(e) && e.HasFiveMajor == 0;
}

// The suit of a one-level or strong-two suit opening.
int OpeningSuit(const SeatEval& e) {
  if (e.HasFiveMajor == 1) {
    // five spades and as many clubs open the clubs; otherwise the longer major,
    // spades when they are equal
    if (Len(e, Clubs) == Len(e, Spades) && Len(e, Spades) >= 5) return Clubs;
    return Len(e, Spades) < Len(e, Hearts) ? Hearts : Spades;
  }
  // 3-3 in the minors opens clubs; otherwise the longer minor, diamonds when equal
  if (Len(e, Diamonds) == 3 && Len(e, Clubs) == 3) return Clubs;
  return Len(e, Diamonds) >= Len(e, Clubs) ? Diamonds : Clubs;
}

bool IsFlanneryHand(const SeatEval& e, const SeatBidSettings& s) {
  return e.HasFiveMajor == 1 && s.ConvFlannery == 1 && Len(e, Hearts) == 5 && Len(e, Spades) == 4 &&
         OpeningPoints(e) <= kFlanneryMaxPoints;
}

// The suit opening of row 6 of OpeningCall.
i16 SuitOpening(BidContext& ctx, int seat) {
  const SeatEval& e = ctx.Eval(seat);
  const SeatBidSettings& s = ctx.Settings(seat);
  // 6.1: the suit to open
  const int suit = OpeningSuit(e);
  // 6.2: five hearts, four spades and a minimum open Flannery 2D
  if (IsFlanneryHand(e, s)) {
    ctx.Row("6.2");
    return BidCode(2, Diamonds);
  }
  // 6.3: below 25 opening points, one of the suit
  if (OpeningPoints(e) < kStrongTwoPoints) {
    ctx.Row("6.3");
    return BidCode(1, suit);
  }
  // 6.4: strong hands: 2C with weak twos, else a strong two in the suit
  ctx.Row("6.4");
  return s.ConvWeak2 == 1 ? BidCode(2, Clubs) : BidCode(2, suit);
}

// Weak twos skip diamonds under Flannery and hands with a side four-card major.
bool IsWeakTwoSuit(const SeatEval& e, const SeatBidSettings& s, int suit) {
  if (suit == NoTrump || suit == Clubs) return false;
  if (suit == Diamonds && s.ConvFlannery == 1) return false;
  const bool noOtherSpades = suit == Spades || Len(e, Spades) <= 3;
  const bool noOtherHearts = suit == Hearts || Len(e, Hearts) <= 3;
  return noOtherSpades && noOtherHearts;
}

// The preempt measure of the seven-card suit (see kPreemptBase).
int PreemptMeasure(const BidContext& ctx, int seat, int suit) {
  int aceOutside = 0;
  for (int other = Clubs; other <= Spades; ++other) {
    if (other != suit && ctx.Holds(seat, other, kAce)) ++aceOutside;
  }
  const int missingTops = 3 - TopHonoursHeld(ctx, seat, suit);
  const int t = missingTops - aceOutside;
  return Len(ctx.Eval(seat), suit) - t - (ctx.Vulnerable(seat) ? 1 : 0) + kPreemptBase;
}

// The weak opening of a hand too weak for a one-level opening: Gambling 3NT, a weak
// two or a preempt at the three to five level; Pass when none fits.
i16 WeakOpeningCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("WeakOpeningCall");
  const SeatEval& e = ctx.Eval(seat);
  const SeatBidSettings& s = ctx.Settings(seat);

  // 1: Gambling 3NT: a seven-card minor with an honour and 8 HCP
  if (s.ConvGambling3NT == 1) {
    const int suit = FirstSuitWithLength(e, kGamblingSuitLen);
    if (IsMinor(suit) && e.Hcp >= kGamblingMinHcp &&
        e.SuitHcp[static_cast<std::size_t>(suit)] >= kSuitHonoursNeeded) {
      ctx.Row(1);
      return BidCode(3, NoTrump);
    }
  }
  // 2: weak two in the lowest six-card suit, with an honour and no side major
  if (s.ConvWeak2 == 1) {
    const int suit = FirstSuitWithLength(e, kWeakTwoSuitLen);
    if (IsWeakTwoSuit(e, s, suit) && e.Hcp >= kWeakTwoMinHcp &&
        e.SuitHcp[static_cast<std::size_t>(suit)] >= kSuitHonoursNeeded) {
      ctx.Row(2);
      return BidCode(2, suit);
    }
  }
  // 3: preempt in a seven-card suit, at the level its measure gives
  ctx.Row(3);
  const int suit = FirstSuitWithLength(e, kPreemptSuitLen);
  if (suit == NoTrump) return Pass;
  const int measure = PreemptMeasure(ctx, seat, suit);
  if (measure == kPreemptThree) return BidCode(3, suit);
  if (measure == kPreemptFour) return BidCode(4, suit);
  if (measure == kPreemptFive && IsMinor(suit)) return BidCode(5, suit);
  return Pass;
}

}  // namespace

i16 OpeningCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("OpeningCall");
  const SeatEval& e = ctx.Eval(seat);
  const SeatBidSettings& s = ctx.Settings(seat);

  // 1: Precision Club has no opening bids here
  if (s.SysPrecision == 1) {
    ctx.Row(1);
    return Pass;
  }
  // 2: balanced in the 1NT range
  if (IsNotrumpShape(e) && e.Hcp >= s.OneNTMin && e.Hcp <= s.OneNTMax) {
    ctx.Row(2);
    return BidCode(1, NoTrump);
  }
  // 3: balanced in the 2NT range
  if (IsNotrumpShape(e) && e.Hcp >= s.TwoNTMin && e.Hcp <= s.TwoNTMax) {
    ctx.Row(3);
    return BidCode(2, NoTrump);
  }
  // 4: balanced 25-27: 2C with Gambling 3NT on, else 3NT
  if (IsNotrumpShape(e) && e.Hcp >= kGambling3NTMinHcp && e.Hcp <= kGambling3NTMaxHcp) {
    ctx.Row(4);
    return s.ConvGambling3NT == 1 ? BidCode(2, Clubs) : BidCode(3, NoTrump);
  }
  // 5: weak hands (11 HCP and 13 points needed, 9 and 11 in third hand) go to the weak openings
  const bool belowOneLevel = e.Hcp < kOneLevelMinHcp || OpeningPoints(e) < kOneLevelMinPoints;
  const bool belowThirdHand = ctx.PassRun() != kThirdHandPassRun || e.Hcp < kThirdHandMinHcp ||
                              OpeningPoints(e) < kThirdHandMinPoints;
  if (belowOneLevel && belowThirdHand) {
    ctx.Row(5);
    return WeakOpeningCall(ctx, seat);
  }
  // 6: a suit opening
  return SuitOpening(ctx, seat);
}

}  // namespace kelvara
