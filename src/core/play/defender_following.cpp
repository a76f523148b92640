// A defender playing to a trick someone else led: second hand (declarer's side led), third
// hand (partner led) and fourth hand. Holding the suit led, each decides between covering,
// playing low, unblocking and signalling; void, between ruffing, over-ruffing and a discard.
// Each routine first refreshes the defender's view of its own hand and of dummy.
#include "play/chains.h"
#include "play/defender_tests.h"
#include "play/play_state.h"

namespace kelvara {
namespace {

constexpr int kTen = 10;
constexpr int kNine = 9;
constexpr int kJack = 11;
constexpr int kNinthTrick = 8;  // TrickNo of the ninth trick
constexpr int kLateTricks = 7;  // from the ninth trick on, second hand may cash a master

// What every position reads: the suit and rank led, the seat's holdings and dummy's.
struct TrickView {
  const PlayContext& ctx;
  int seat;
  int trumps;
  bool nt;
  Card led;
  SuitRecord own;  // the seat's cards of the suit led
  SuitRecord ownTrumps;
  SuitRecord dummy;  // dummy's cards of the suit led
  SuitRecord dummyTrumps;
  bool dummyLeft;

  TrickView(PlayContext& c, int s)
      : ctx(c),
        seat(s),
        trumps(TrumpStrain(c.state.contract.Contract)),
        nt(trumps == NoTrump),
        led(CardLed(c.state.play)),
        dummyLeft(DummyOnLeft(c.state, s)) {
    RefreshDefenderView(c, s);
    own = DefenderRecord(c, s, led.suit);
    ownTrumps = DefenderRecord(c, s, trumps);
    dummy = DefenderRecord(c, c.state.contract.Dummy, led.suit);
    dummyTrumps = DefenderRecord(c, c.state.contract.Dummy, trumps);
  }

  Card High() const { return CardOf(led.suit, own.highest); }
  Card Low() const { return CardOf(led.suit, own.lowest); }
  Card LowTrump() const { return CardOf(trumps, ownTrumps.lowest); }
  bool Holds(int suit, int rank) const {
    return kelvara::Holds(ctx.state.deal.Hands, seat, CardOf(suit, rank));
  }
  bool DummyHolds(int suit, int rank) const {
    return kelvara::Holds(ctx.state.deal.Hands, ctx.state.contract.Dummy, CardOf(suit, rank));
  }
  // The seat's lowest card of `suit` above rank x; kNoCard when none.
  Card LowestAbove(int suit, int x) const {
    for (int r = x + 1; r <= kAce; ++r) {
      if (r >= 2 && Holds(suit, r)) return CardOf(suit, r);
    }
    return kNoCard;
  }
  // The seat's lowest card of `suit` that is `rank` or higher.
  Card CheapestAtLeast(int suit, int rank) const {
    return CardOf(suit, kelvara::CheapestAtLeast(ctx, seat, suit, rank));
  }
  bool Master(int rank, int suit) const { return DefenderMaster(ctx, seat, rank, suit); }
  int Guess(int suit) const { return DeclarerLengthGuess(ctx, seat, suit); }
  // A discard: in no-trump mode in no trump when `byContract`, else in suit mode.
  Card Discard(bool byContract) const {
    return ChooseDiscard(ctx, seat, byContract && nt ? DiscardMode::NoTrump : DiscardMode::Suit);
  }
  // A card of the current trick is a ruff: a trump on another suit led in a suit contract.
  bool Ruff(Card c) const { return !nt && led.suit != trumps && IsRealCard(c) && c.suit == trumps; }
};

// The card of a seat in the current trick.
Card InTrick(const PlayContext& ctx, int seat) {
  return PlayedCard(ctx.state.play, ctx.state.play.TrickNo, seat);
}

}  // namespace

Card DefenderSecond(PlayContext& ctx, int seat) {
  const TrickView v(ctx, seat);
  const int s = v.led.suit;
  const int R = v.led.rank;
  const int top = v.own.highest;
  if (v.own.count > 0) {
    // 2.1: nothing can beat the card led: low
    if (top < R) return ctx.Row("2.1", v.Low());
    // 2.2: no honour to cover with: low, but high at the ninth trick
    if (top <= kTen) return ctx.Row("2.2", ctx.state.play.TrickNo == kNinthTrick ? v.High() : v.Low());
    // 2.3: three touching cards on top: the lowest of them splits them
    if (v.Holds(s, top - 1) && v.Holds(s, top - 2)) return ctx.Row("2.3", CardOf(s, top - 2));
    if (v.dummyLeft) {
      // 2.4: dummy on the left holds more than our top: cover an honour, duck a low card
      if (v.dummy.count > 0 && top < v.dummy.highest) return ctx.Row("2.4", R < kTen ? v.Low() : v.High());
      // 2.5: our top beats dummy's cards: take the trick
      if (v.dummy.count > 0) return ctx.Row("2.5", v.High());
      // 2.6: dummy void with no ruff to fear: win as cheaply as we can
      if (v.nt || v.dummyTrumps.count == 0) return ctx.Row("2.6", v.CheapestAtLeast(s, R));
      // 2.7: dummy would ruff: low
      return ctx.Row("2.7", v.Low());
    }
    if (v.Guess(s) == 0) {
      // 2.8: declarer has no more of the suit and can ruff: cash a master late, else low
      if (!v.nt && v.Guess(v.trumps) != 0) {
        return ctx.Row("2.8", ctx.state.play.TrickNo > kLateTricks && v.Master(top, s) ? v.High() : v.Low());
      }
      // 2.9: declarer has no more of the suit: win as cheaply as we can
      return ctx.Row("2.9", v.CheapestAtLeast(s, R));
    }
    // 2.10: cover an honour led from dummy
    if (R >= kJack) return ctx.Row("2.10", v.High());
    // 2.11: second hand low
    return ctx.Row("2.11", v.Low());
  }
  // 2.12: void in no trump: discard
  if (v.nt) return ctx.Row("2.12", v.Discard(true));
  // 2.13: no trumps: discard
  if (v.ownTrumps.count == 0) return ctx.Row("2.13", v.Discard(false));
  if (v.dummyLeft) {
    // 2.14: dummy cannot over-ruff: ruff low
    if (v.dummy.count > 0 || v.dummyTrumps.count == 0) return ctx.Row("2.14", v.LowTrump());
    // 2.15: dummy would over-ruff whatever we ruff with: discard
    if (v.ownTrumps.highest < v.dummyTrumps.highest) return ctx.Row("2.15", v.Discard(false));
    // 2.16: ruff high enough to beat dummy's trumps
    return ctx.Row("2.16", v.CheapestAtLeast(v.trumps, v.dummyTrumps.highest));
  }
  // 2.17: declarer may still follow, or the card led wins: ruff low
  if (v.Guess(s) != 0 || v.Master(R, s)) return ctx.Row("2.17", v.LowTrump());
  // 2.18: otherwise discard
  return ctx.Row("2.18", v.Discard(false));
}

Card DefenderThird(PlayContext& ctx, int seat) {
  const TrickView v(ctx, seat);
  const int s = v.led.suit;
  const int P = v.led.rank;  // partner led
  const int rho = (seat + 3) % kSeatCount;
  const Card rhoCard = InTrick(ctx, rho);
  const bool rhoFollowed = IsRealCard(rhoCard) && rhoCard.suit == s;
  const bool rhoRuffed = v.Ruff(rhoCard);
  const int L = rhoCard.rank;
  // A discard by the right-hand opponent ranks below every card of the suit led.
  const int rhoRank = rhoFollowed ? L : 0;
  const int top = v.own.highest;
  if (v.own.count > 0) {
    // 3.1: the right-hand opponent ruffed: low
    if (rhoRuffed) return ctx.Row("3.1", v.Low());
    // 3.2: partner's ace against no trump at the first trick: count with a small holding,
    // unblock an honour
    if (v.nt && P == kAce && ctx.state.play.TrickNo == 0) {
      if (top < kTen) return ctx.Row("3.2", v.own.count % 2 == 1 ? v.Low() : v.High());
      return ctx.Row("3.2", v.High());
    }
    if (P >= kJack) {
      // 3.3: partner's honour and our bare ace with one other: unblock the ace
      if (v.own.count == 2 && top == kAce) return ctx.Row("3.3", v.High());
      if (rhoFollowed && L < P) {
        // 3.4: partner's honour holds the trick: high-low from a doubleton, else low
        if (top < kJack) return ctx.Row("3.4", v.own.count == 2 ? v.High() : v.Low());
        // 3.5: partner's honour holds: signal with a middle card, the lower of a touching
        // honour pair, else the highest small card
        for (int r = kNine; r >= 5; --r) {
          if (v.Holds(s, r)) return ctx.Row("3.5", CardOf(s, r));
        }
        for (int r = kTen; r < kAce; ++r) {
          if (v.Holds(s, r) && v.Holds(s, r + 1)) return ctx.Row("3.5", CardOf(s, r));
        }
        for (int r = 4; r >= 2; --r) {
          if (v.Holds(s, r)) return ctx.Row("3.5", CardOf(s, r));
        }
        return ctx.Row("3.5", v.Low());
      }
      // 3.6: we cannot beat the right-hand opponent's card: low
      if (rhoRank >= top) return ctx.Row("3.6", v.Low());
      // 3.7: beat it as cheaply as we can
      return ctx.Row("3.7", v.LowestAbove(s, rhoRank));
    }
    if (rhoFollowed && L < kTen) {
      // 3.8: we cannot beat the right-hand opponent's card: low
      if (top < L) return ctx.Row("3.8", v.Low());
      // 3.9: dummy played second: third hand high, but only as high as needed, dummy's cards
      // between ours counting as ours
      if (rho == ctx.state.contract.Dummy) {
        int e = top;
        for (int r = top - 1; r >= 2; --r) {
          if (v.Holds(s, r)) {
            e = r;
          } else if (!v.DummyHolds(s, r)) {
            break;
          }
        }
        return ctx.Row("3.9", CardOf(s, e));
      }
      // 3.10: dummy on the left: third hand high, down through cards nobody showed, stopping
      // where dummy or the card played could win
      int e = top;
      for (int r = top - 1; r >= 2; --r) {
        if (v.Holds(s, r)) {
          e = r;
        } else if ((v.dummy.count > 0 && v.dummy.highest >= r) || L >= r) {
          break;
        }
      }
      return ctx.Row("3.10", CardOf(s, e));
    }
    // 3.11: the right-hand opponent discarded: high
    if (!rhoFollowed) return ctx.Row("3.11", v.High());
    // 3.12: we cannot beat its card: low
    if (L >= top) return ctx.Row("3.12", v.Low());
    // 3.13: beat it as cheaply as we can
    return ctx.Row("3.13", v.LowestAbove(s, L));
  }
  if (rhoRuffed) {
    // 3.14: we cannot over-ruff: discard
    if (v.ownTrumps.count == 0 || L >= v.ownTrumps.highest) return ctx.Row("3.14", v.Discard(false));
    // 3.15: over-ruff as cheaply as we can
    return ctx.Row("3.15", v.LowestAbove(v.trumps, L));
  }
  // 3.16: partner's honour is a winner: do not ruff it, discard
  if (P >= kJack && (!rhoFollowed || L <= kNine || P >= L) && v.Master(P, s)) {
    return ctx.Row("3.16", v.Discard(true));
  }
  if (!v.nt && v.ownTrumps.count > 0) {
    if (v.dummyLeft) {
      // 3.17: dummy on the left can over-ruff: ruff above its trumps
      if (v.dummy.count == 0 && v.dummyTrumps.count > 0 && v.dummyTrumps.highest < v.ownTrumps.highest) {
        return ctx.Row("3.17", v.LowestAbove(v.trumps, v.dummyTrumps.highest));
      }
      // 3.18: otherwise ruff low
      return ctx.Row("3.18", v.LowTrump());
    }
    // 3.19: dummy on the right: ruff high when declarer is void and may over-ruff, else low
    if (v.Guess(s) == 0 && v.Guess(v.trumps) != 0)
      return ctx.Row("3.19", CardOf(v.trumps, v.ownTrumps.highest));
    return ctx.Row("3.19", v.LowTrump());
  }
  // 3.20: otherwise discard, suit mode
  return ctx.Row("3.20", v.Discard(false));
}

Card DefenderFourth(PlayContext& ctx, int seat) {
  const TrickView v(ctx, seat);
  const int s = v.led.suit;
  const int R = v.led.rank;
  const Card partner = InTrick(ctx, PartnerOf(seat));
  const Card rho = InTrick(ctx, (seat + 3) % kSeatCount);
  // The card winning so far, its rank C, and whether partner holds it.
  bool partnerWins = false;
  Card winning = v.led;
  const bool partnerRuffed = v.Ruff(partner);
  const bool rhoRuffed = v.Ruff(rho);
  if (partnerRuffed || rhoRuffed) {
    // 1: a ruff wins over the suit led; the higher trump over the lower
    partnerWins = partnerRuffed && (!rhoRuffed || rho.rank < partner.rank);
    winning = partnerWins ? partner : rho;
  } else {
    // 2: the highest card of the suit led
    const bool partnerAbove = partner.suit == s && partner.rank > R;
    const bool rhoAbove = rho.suit == s && rho.rank > (partnerAbove ? partner.rank : R);
    partnerWins = partnerAbove && !rhoAbove;
    if (rhoAbove) {
      winning = rho;
    } else if (partnerAbove) {
      winning = partner;
    }
  }
  const int C = winning.rank;
  const bool nobodyRuffed = !partnerRuffed && !rhoRuffed;
  if (v.own.count > 0) {
    // 4.1: partner wins the trick: low
    if (partnerWins) return ctx.Row("4.1", v.Low());
    // 4.2: no trump: win as cheaply as we can, else low
    if (v.nt) return ctx.Row("4.2", C < v.own.highest ? v.LowestAbove(s, C) : v.Low());
    // 4.3: nobody ruffed: win as cheaply as we can
    if (nobodyRuffed && C < v.own.highest) return ctx.Row("4.3", v.LowestAbove(s, C));
    // 4.4: otherwise low
    return ctx.Row("4.4", v.Low());
  }
  // 4.5: partner wins, or we cannot ruff: discard
  if (partnerWins || v.nt || v.ownTrumps.count == 0) return ctx.Row("4.5", v.Discard(true));
  // 4.6: nobody has ruffed: ruff low
  if (winning.suit != v.trumps) return ctx.Row("4.6", v.LowTrump());
  // 4.7: over-ruff as cheaply as we can
  if (C < v.ownTrumps.highest) return ctx.Row("4.7", v.LowestAbove(v.trumps, C));
  // 4.8: we cannot over-ruff: discard
  return ctx.Row("4.8", v.Discard(false));
}

}  // namespace kelvara
