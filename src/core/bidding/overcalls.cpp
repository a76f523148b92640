// The first action of an opponent of the opener, while its side has neither an
// overcaller nor a takeout doubler: a simple or jump overcall, the Unusual 2NT, a 1NT
// overcall, a takeout Double, a cue-bid of their suit, or Pass.
//
// Two tables: one when their last bid is in a suit (rows E1..E7 by high-card points),
// one when it is in No Trump (rows N1..N3 by high-card plus shortness points).

#include <string>

#include "bidding/procedures.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kNoSuit = NoTrump;        // a suit search that found nothing
constexpr int kGoodHonours = 3;         // honour points that make a suit worth showing
constexpr int kOvercallLength = 5;      // the usual length of an overcall
constexpr int kLongSuit = 6;            // long enough to bid on length alone
constexpr int kTakeoutCards = 3;        // the usual minimum in each unbid suit for a takeout double
constexpr int kStrongTakeoutCards = 4;  // the minimum with 19..22 points
constexpr int kStrongDouble = 21;       // enough high cards to double with any shape (row E6)
constexpr int kNotrumpSuitHonours = 4;  // honour points for a suit bid over their No Trump
constexpr int kNotrumpDoubleMin = 16;   // the balanced penalty-style double of their No Trump
constexpr int kNotrumpDoubleMax = 18;
constexpr int kNotrumpStopper = 4;  // honours plus length in their suit for the 1NT overcall
constexpr i16 kOneSpade = BidCode(1, Spades);

// What the entry rows read about the auction and the hand of the seat to call.
struct Entry {
  const SeatEval& eval;
  i16 lastBid;       // the opening side's last bid (nobody on this side has bid yet)
  int theirStrain;   // its strain 0..4
  int theirLevel;    // its level
  int openerSuit;    // strain of the opening, 4 for a No Trump opening
  int openingLevel;  // level of the opening

  int Len(int suit) const { return eval.SuitLen[static_cast<std::size_t>(suit)]; }
  int Honours(int suit) const { return eval.SuitHcp[static_cast<std::size_t>(suit)]; }
  // A suit the opening side has not named in its first or its last bid.
  bool IsFree(int suit) const { return suit != theirStrain && suit != openerSuit; }
  // The suit can be bid at their level.
  bool IsAbove(int suit) const { return suit > theirStrain; }

  // Suit search: spades down to clubs, the first suit that passes the test decides;
  // kNoSuit when none does.
  template <class Test>
  int FirstSuit(Test test) const {
    for (int suit = Spades; suit >= Clubs; --suit) {
      if (test(suit)) return suit;
    }
    return kNoSuit;
  }

  // A free suit with honours >= 3 and length >= 5.
  bool IsGoodFiveCardSuit(int suit) const {
    return IsFree(suit) && Honours(suit) >= kGoodHonours && Len(suit) >= kOvercallLength;
  }

  // The cheapest overcall in a suit: over a one-level bid one level for a suit above,
  // two for a suit below; over a two-level bid two for a suit above, none below; none
  // over a bid of three or more.
  i16 CheapestLevelBid(int suit) const {
    if (theirLevel == 1) return BidCode(IsAbove(suit) ? 1 : 2, suit);
    if (theirLevel == 2 && IsAbove(suit)) return BidCode(2, suit);
    return Pass;
  }

  // Every suit other than their strain and the opener's suit holds at least m cards.
  bool HasTakeoutShape(int minimum) const {
    for (int suit = Clubs; suit <= Spades; ++suit) {
      if (IsFree(suit) && Len(suit) < minimum) return false;
    }
    return true;
  }

  // The two longest suits are five cards or more, neither has been named by the opening
  // side, and they are the two lowest unbid suits: the minors over a major or No Trump
  // opening, diamonds and hearts over a club opening.
  bool IsUnusualTwoNotrump() const {
    const int first = eval.SuitsByLength[0];
    const int second = eval.SuitsByLength[1];
    if (Len(second) < kOvercallLength) return false;
    if (!IsFree(first) || !IsFree(second)) return false;
    const auto pairIs = [&](int a, int b) {
      return (first == a && second == b) || (first == b && second == a);
    };
    const bool overMajorOrNotrump = openerSuit == Hearts || openerSuit == Spades || openerSuit == NoTrump;
    return (overMajorOrNotrump && pairIs(Clubs, Diamonds)) ||
           (openerSuit == Clubs && pairIs(Diamonds, Hearts));
  }
};

Entry ReadEntry(const BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  return Entry{ctx.Eval(seat), r.LastBid,           r.LastBidStrain,
               r.LastBidLevel, r.Opener.Strains[0], r.Opener.Levels[0]};
}

// The Unusual 2NT of rows E3 and E4, when the seat's side plays it.
bool UnusualTwoNotrumpFits(const BidContext& ctx, int seat, const Entry& e) {
  return ctx.Settings(seat).ConvUnusualNT != 0 && e.IsUnusualTwoNotrump();
}

// Notes a suit search that found a suit the level rule cannot bid.
void NoteNoRoom(BidContext& ctx, int suit) {
  ctx.Note("suit " + SuitName(suit) + " found, no level for it: Pass");
}

// E1: weak hands make a jump overcall with a good six-card suit over a one-level bid.
i16 WeakJumpOvercall(BidContext& ctx, const Entry& e) {
  ctx.Row("E1");
  if (e.theirLevel != 1) return Pass;
  const int suit = e.FirstSuit(
      [&](int s) { return e.IsFree(s) && e.Honours(s) >= kGoodHonours && e.Len(s) >= kLongSuit; });
  if (suit == kNoSuit) return Pass;
  return BidCode(e.IsAbove(suit) ? 2 : 3, suit);
}

// E2: 8-9 points overcall only at the one level, in the highest good five-card suit.
i16 LightOneLevelOvercall(BidContext& ctx, const Entry& e) {
  ctx.Row("E2");
  if (e.theirLevel != 1) return Pass;
  for (int suit = Spades; suit > e.theirStrain; --suit) {
    if (e.IsGoodFiveCardSuit(suit)) return BidCode(1, suit);
  }
  return Pass;
}

// E3: 10-12 points: the Unusual 2NT, else a good five-card suit at the cheapest level.
i16 OvercallTenToTwelve(BidContext& ctx, int seat, const Entry& e) {
  ctx.Row("E3");
  if (UnusualTwoNotrumpFits(ctx, seat, e)) {
    ctx.Note("Unusual 2NT");
    return BidCode(2, NoTrump);
  }
  const int suit = e.FirstSuit([&](int s) { return e.IsGoodFiveCardSuit(s); });
  if (suit == kNoSuit) return Pass;
  const i16 call = e.CheapestLevelBid(suit);
  if (call == Pass) NoteNoRoom(ctx, suit);
  return call;
}

// E4: 13-15 points: the Unusual 2NT, a sound suit, a takeout double, a thin one-level suit.
i16 OvercallThirteenToFifteen(BidContext& ctx, int seat, const Entry& e) {
  ctx.Row("E4");
  if (UnusualTwoNotrumpFits(ctx, seat, e)) {
    ctx.Note("Unusual 2NT");
    return BidCode(2, NoTrump);
  }
  const int sound = e.FirstSuit([&](int s) {
    return e.IsFree(s) &&
           ((e.Honours(s) >= kGoodHonours && e.Len(s) >= kOvercallLength) || e.Len(s) >= kLongSuit);
  });
  if (sound != kNoSuit) {
    const i16 call = e.CheapestLevelBid(sound);
    if (call != Pass) return call;
    NoteNoRoom(ctx, sound);
  }
  if (e.HasTakeoutShape(kTakeoutCards)) {
    ctx.Note("takeout double");
    return Double;
  }
  const int thin = e.FirstSuit([&](int s) {
    return e.IsFree(s) && ((e.Honours(s) >= 1 && e.Len(s) >= kOvercallLength) || e.Len(s) >= kLongSuit);
  });
  if (thin == kNoSuit) return Pass;
  ctx.Note("thin suit");
  if (e.theirLevel == 1 && e.IsAbove(thin)) return BidCode(1, thin);
  NoteNoRoom(ctx, thin);
  return Pass;
}

// E5: 16-18 points: over a two-level bid a good suit at the two or three level; over a
// one-level bid the 1NT overcall with their suit held, else a double with a good suit
// or with takeout shape.
i16 OvercallSixteenToEighteen(BidContext& ctx, const Entry& e) {
  ctx.Row("E5");
  if (e.lastBid > kOneSpade) {
    const int suit = e.FirstSuit([&](int s) { return e.IsGoodFiveCardSuit(s); });
    if (suit == kNoSuit) return Pass;
    if (e.theirLevel == 2 && e.IsAbove(suit)) return BidCode(2, suit);
    if ((e.theirLevel == 2 && !e.IsAbove(suit)) || (e.theirLevel == 3 && e.IsAbove(suit))) {
      return BidCode(3, suit);
    }
    NoteNoRoom(ctx, suit);
    return Pass;
  }
  const bool holdsTheirSuit = e.Honours(e.theirStrain) + e.Len(e.theirStrain) >= kNotrumpStopper;
  if (IsBalanced(e.eval) && holdsTheirSuit) {
    if (e.lastBid != kOneSpade && e.Len(Spades) >= kOvercallLength) {
      ctx.Note("five spades in place of 1NT");
      return kOneSpade;
    }
    ctx.Note("1NT overcall");
    return BidCode(1, NoTrump);
  }
  for (int suit = Clubs; suit <= Spades; ++suit) {
    if (e.IsGoodFiveCardSuit(suit)) {
      ctx.Note("double with a good suit");
      return Double;
    }
  }
  if (e.HasTakeoutShape(kTakeoutCards)) {
    ctx.Note("takeout double");
    return Double;
  }
  return Pass;
}

// E6: 19-22 points: a good suit at its cheapest level up to the three level, else a
// takeout double with four cards in each unbid suit, else a double on strength.
i16 OvercallNineteenToTwentyTwo(BidContext& ctx, const Entry& e) {
  ctx.Row("E6");
  const int suit = e.FirstSuit([&](int s) { return e.IsGoodFiveCardSuit(s); });
  if (suit != kNoSuit) {
    if (e.theirLevel == 1 || e.theirLevel == 2) {
      return BidCode(e.IsAbove(suit) ? e.theirLevel : e.theirLevel + 1, suit);
    }
    NoteNoRoom(ctx, suit);
  }
  if (e.HasTakeoutShape(kStrongTakeoutCards)) {
    ctx.Note("takeout double");
    return Double;
  }
  if (e.eval.Hcp >= kStrongDouble) {
    ctx.Note("double on strength");
    return Double;
  }
  return Pass;
}

// E7: 23 points or more: cue-bid their suit one level higher; over clubs, Double.
i16 StrongCueBid(BidContext& ctx, const Entry& e) {
  ctx.Row("E7");
  if (e.theirStrain == Clubs) return Double;
  return static_cast<i16>(e.lastBid + 10);
}

// Their last bid is in a suit: the row by high-card points.
i16 EntryOverSuit(BidContext& ctx, int seat, const Entry& e) {
  const int hcp = e.eval.Hcp;
  if (hcp <= 7) return WeakJumpOvercall(ctx, e);
  if (hcp <= 9) return LightOneLevelOvercall(ctx, e);
  if (hcp <= 12) return OvercallTenToTwelve(ctx, seat, e);
  if (hcp <= 15) return OvercallThirteenToFifteen(ctx, seat, e);
  if (hcp <= 18) return OvercallSixteenToEighteen(ctx, e);
  if (hcp <= 22) return OvercallNineteenToTwentyTwo(ctx, e);
  return StrongCueBid(ctx, e);
}

// Their last bid is in No Trump: only after a one-level opening; the row by high-card
// plus shortness points.
i16 EntryOverNotrump(BidContext& ctx, const Entry& e) {
  if (e.openingLevel != 1) {
    ctx.Row("N");
    ctx.Note("opening above the one level: Pass");
    return Pass;
  }
  const int points = e.eval.Hcp + e.eval.ShortPts;
  const auto suitOtherThanOpeners = [&](int honours, int length) {
    return e.FirstSuit(
        [&](int s) { return s != e.openerSuit && e.Honours(s) >= honours && e.Len(s) >= length; });
  };
  // N1: too weak to act against No Trump
  if (points <= 7) {
    ctx.Row("N1");
    return Pass;
  }
  // N2: a strong hand shows a good five-card suit
  if (points >= 19) {
    ctx.Row("N2");
    const int suit = suitOtherThanOpeners(kNotrumpSuitHonours, kOvercallLength);
    return suit == kNoSuit ? i16{Pass} : BidCode(2, suit);
  }
  // N3: a balanced 16-18 doubles; otherwise a good six-card suit
  ctx.Row("N3");
  if (IsBalanced(e.eval) && e.eval.Hcp >= kNotrumpDoubleMin && e.eval.Hcp <= kNotrumpDoubleMax) return Double;
  const int suit = suitOtherThanOpeners(kNotrumpSuitHonours, kLongSuit);
  return suit == kNoSuit ? i16{Pass} : BidCode(2, suit);
}

}  // namespace

i16 OpponentEntryCall(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("OpponentEntryCall");
  const Entry e = ReadEntry(ctx, seat);
  const i16 call = e.theirStrain == NoTrump ? EntryOverNotrump(ctx, e) : EntryOverSuit(ctx, seat, e);
  const i16 checked = CheckBidLimits(ctx, call);
  if (checked != call) {
    const std::string text = CallText(call);
    ctx.Note("bid limits: " + (text.empty() ? "code " + std::to_string(call) : text) + " made Pass");
  }
  return checked;
}

}  // namespace kelvara
