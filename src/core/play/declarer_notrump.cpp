// The declarer side's plan play and its play in no trump. Plan play is the side's card once its
// tricks are safe (CashOut marked for the trick): lead a master or a suit the side is running,
// follow with the card the trick calls for, ruff or discard when void. The no-trump chains
// count sure tricks against the contract first and turn to plan play when they are enough;
// otherwise the lead picks the suit that brings the contract home when one or two tricks are
// given up, or a finesse, and second and fourth hand hold up, win or duck by the trick.
//
// Every chain hands its card through LegalCard, so a rule that names a card the seat does not
// hold or a revoke still plays a legal card, and the trace says so.

#include <algorithm>
#include <array>

#include "play/declarer_analysis.h"

namespace kelvara {
namespace {

constexpr int kTopAce = 4;  // second hand's weight of its top honours: ace 4, king 3, queen 2
constexpr int kTopKing = 3;
constexpr int kTopQueen = 2;
constexpr int kCoverLimit = 5;  // weight + length below this: the seat goes up with its top card

// The lowest card of the seat's top sequence in a suit.
Card TopOfSequenceLow(const DeclarerSide& side, int suit) {
  Card card = side.Highest(suit);
  while (card.rank > 2 && side.Holds(Card{card.suit, static_cast<i16>(card.rank - 1)})) --card.rank;
  return card;
}

// ---- Plan play: the suit ----

// Leading: a cashable suit, the suit the side led last, the pair's longest suit with a master,
// else by the seat's own lengths.
int PlanLeadSuit(DeclarerSide& side, const char*& step) {
  // L1: a suit with a master the seat can cash.
  const int cashable = side.Analysis().CashableSuit[Ix(side.HandIndex(side.seat))];
  step = "PlanPlay L1";
  if (cashable != NoTrump && cashable != side.trump) return cashable;
  // L2: go on with the suit the side led to the previous trick while a master is left in it.
  const PlayState& play = side.state.play;
  if (play.TrickNo >= 1) {
    const auto& previous = play.PlayRecord[Ix(play.TrickNo - 1)];
    const int leader = previous[PlayColumnLeader];
    const Card led = CardOfCode(previous[PlayColumnLed]);
    step = "PlanPlay L2";
    if ((leader == side.declarer || leader == side.dummy) && IsRealCard(led) && side.HoldsSuit(led.suit) &&
        led.suit != side.trump &&
        (IsMasterTop(side, side.seat, led.suit) || IsMasterTop(side, side.dummy, led.suit)))
      return led.suit;
  }
  // L3: the pair's longest side suit the seat holds with a master in either hand.
  std::array<int, kSuitCount> byPair = {0, 1, 2, 3};
  std::stable_sort(byPair.begin(), byPair.end(), [&](int a, int b) {
    return side.Count(side.declarer, a) + side.Count(side.dummy, a) >
           side.Count(side.declarer, b) + side.Count(side.dummy, b);
  });
  step = "PlanPlay L3";
  for (const int suit : byPair) {
    if (suit != side.trump && side.HoldsSuit(suit) &&
        (IsMasterTop(side, side.declarer, suit) || IsMasterTop(side, side.dummy, suit)))
      return suit;
  }
  // L4: by the seat's own lengths: of two suits the longer (the other when it is trumps); else
  // trumps in a suit contract, or the longest suit.
  std::array<int, kSuitCount> byOwn = {0, 1, 2, 3};
  std::stable_sort(byOwn.begin(), byOwn.end(),
                   [&](int a, int b) { return side.Count(side.seat, a) > side.Count(side.seat, b); });
  int held = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) held += side.HoldsSuit(suit) ? 1 : 0;
  step = "PlanPlay L4";
  if (held == 2) return byOwn[0] == side.trump ? byOwn[1] : byOwn[0];
  if (!side.NoTrumpContract() && side.HoldsSuit(side.trump)) return side.trump;
  return byOwn[0];
}

// ---- Plan play: the card ----

// Leading or second hand: unblock toward partner's master, cash the seat's own, else low.
Card PlanCardEarly(DeclarerSide& side, int x) {
  PlayContext& ctx = side.ctx;
  const Card low = side.Lowest(x);
  const Card high = side.Highest(x);
  // C1: partner has the master and no more cards: low, but high to unblock a singleton without
  // an entry elsewhere.
  if (side.Count(side.seat, x) >= side.Count(side.partner, x) && IsMasterTop(side, side.partner, x)) {
    if (side.Count(side.partner, x) == 1 && !HasEntry(side, x)) return ctx.Row("card C1 unblock", high);
    return ctx.Row("card C1", low);
  }
  // C2: the seat's own master.
  if (IsMasterTop(side, side.seat, x)) return ctx.Row("card C2", high);
  // C3: otherwise low.
  return ctx.Row("card C3", low);
}

// Third or fourth hand, following to the suit led.
Card PlanCardLate(DeclarerSide& side, int x, int mode) {
  PlayContext& ctx = side.ctx;
  const Card low = side.Lowest(x);
  const Card high = side.Highest(x);
  const Card partnerCard = side.CardOf(side.partner);
  const Card rhoCard = side.CardOf(side.rho);
  const bool rhoFollowed = side.Followed(side.rho);
  const bool beatsRho = rhoFollowed && high.rank > rhoCard.rank;
  // C4: partner is winning: low, but unblock the seat's higher card over partner's last one.
  if (PartnerWinning(side)) {
    if (side.Count(side.partner, x) == 1 && !HasEntry(side, x) && partnerCard.rank < high.rank)
      return ctx.Row("card C4 unblock", high);
    return ctx.Row("card C4", low);
  }
  if (mode == 3) {
    // C9: fourth hand wins as cheaply as it can.
    const Card winner = CheapestWinner(side);
    return ctx.Row("card C9", IsRealCard(winner) ? winner : low);
  }
  // C5: partner led a master and RHO did not beat it: overtake only to unblock.
  const Card led = side.Led();
  if (DeclarerMaster(side, led.rank, led.suit) && (!rhoFollowed || rhoCard.rank < led.rank)) {
    if (side.Count(side.seat, x) < side.Count(side.partner, x)) return ctx.Row("card C5", high);
    if (side.Count(side.partner, x) == 1 && !HasEntry(side, x)) return ctx.Row("card C5 unblock", high);
    return ctx.Row("card C5", low);
  }
  // C6: the seat's master wins unless RHO ruffed.
  if (IsMasterTop(side, side.seat, x)) {
    const bool noRuff =
        side.NoTrumpContract() || led.suit == side.trump || !side.IsTrump(rhoCard) || x == side.trump;
    if (noRuff && (beatsRho || !rhoFollowed)) return ctx.Row("card C6", high);
    return ctx.Row("card C6", low);
  }
  // C7: beat RHO with the lowest of the top sequence.
  if (!rhoFollowed || beatsRho) return ctx.Row("card C7", TopOfSequenceLow(side, x));
  // C8: otherwise low.
  return ctx.Row("card C8", low);
}

// Following without the suit led.
Card PlanVoid(DeclarerSide& side, int mode, int s) {
  PlayContext& ctx = side.ctx;
  // F2: in no trump a discard.
  if (side.NoTrumpContract()) return Via(ctx, "PlanPlay F2", DeclarerDiscard(side));
  const bool seatTrumps = side.HoldsSuit(side.trump);
  const bool partnerTrumps = side.Count(side.partner, side.trump) > 0;
  if (mode == 1) {
    // F3: second hand ruffs when partner cannot win the suit; with both hands void the hand
    // with fewer trumps discards.
    if (side.Count(side.partner, s) > 0) {
      if (!IsMasterTop(side, side.partner, s) && seatTrumps)
        return Via(ctx, "PlanPlay F3", RuffChoice(side, 1));
      return Via(ctx, "PlanPlay F3", DeclarerDiscard(side));
    }
    if (seatTrumps && partnerTrumps) {
      if (side.Count(side.partner, side.trump) < side.Count(side.seat, side.trump))
        return Via(ctx, "PlanPlay F3", DeclarerDiscard(side));
      return Via(ctx, "PlanPlay F3", RuffChoice(side, 1));
    }
    if (seatTrumps) return Via(ctx, "PlanPlay F3", RuffChoice(side, 1));
    return Via(ctx, "PlanPlay F3", DeclarerDiscard(side));
  }
  if (mode == 2) {
    // F4: third hand discards under partner's top card unless RHO ruffed.
    const Card partnerCard = side.CardOf(side.partner);
    if (!side.IsTrump(side.CardOf(side.rho)) && side.Top(side.partner, s) == partnerCard.rank)
      return Via(ctx, "PlanPlay F4", DeclarerDiscard(side));
    return Via(ctx, "PlanPlay F4", RuffChoice(side, 2));
  }
  // F5: fourth hand discards when partner is winning, else ruffs.
  if (PartnerWinning(side)) return Via(ctx, "PlanPlay F5", DeclarerDiscard(side));
  return Via(ctx, "PlanPlay F5", RuffChoice(side, 3));
}

// ---- No trump ----

// Steps 1 and 2 of the lead and second hand: the side is cashing out already (step "1"), or its
// sure tricks make the contract or take every trick left (step "2"); either marks CashOut from
// this trick. Null when neither holds.
const char* CashOutStep(DeclarerSide& side) {
  DeclarerMemory& memory = side.Memory();
  const int trick = side.state.play.TrickNo;
  const int sure = side.Analysis().SureTricks;
  const char* step = nullptr;
  if (memory.CashOut[Ix(trick)] == 1) {
    step = "1";
  } else if (side.Won() + sure >= side.Need() || sure == kTricks - trick) {
    step = "2";
  }
  if (step != nullptr) MarkCashOut(memory, trick);
  return step;
}

Card CardRuleLead(DeclarerSide& side, const char* step, int suit) {
  return Via(side.ctx, step, LengthLead(side, suit));
}

Card LeadNT(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  // 1, 2: cashing out already, or the sure tricks are enough.
  if (const char* step = CashOutStep(side)) return Via(ctx, step, PlanPlay(side, 0));
  const int sure = side.Analysis().SureTricks;
  const int need = side.Need();
  // 3: what each held suit yields when one, two or three tricks are lost, and its finesse.
  const int h = side.Won() + sure;
  std::array<int, kSuitCount> p1{}, p2{}, f{};
  int anyF = 0;
  for (int j = 0; j < kSuitCount; ++j) {
    if (!side.HoldsSuit(j)) continue;
    p1[Ix(j)] = TricksAfterLosing(side, j, 1);
    p2[Ix(j)] = TricksAfterLosing(side, j, 2);
    f[Ix(j)] = FinesseOf(side, j);
    if (f[Ix(j)] == 1 || f[Ix(j)] > 2) anyF = 1;
  }
  // 4: stage 1: a suit that makes the contract after losing one trick.
  int candidate = NoTrump;
  for (int j = 0; j < kSuitCount && candidate == NoTrump; ++j) {
    if (side.HoldsSuit(j) && h + p1[Ix(j)] >= need) candidate = j;
  }
  // 5: stage 2: a finesse, when one more trick makes the contract.
  if (h + anyF >= need) {
    for (int j = 0; j < kSuitCount; ++j) {
      if (side.HoldsSuit(j) && f[Ix(j)] != 0) return Via(ctx, "5 stage 2", FinesseLead(side, j, f[Ix(j)]));
    }
  }
  // 6: stage 1's suit.
  if (candidate != NoTrump) return CardRuleLead(side, "6 stage 1", candidate);
  // 7: stage 3: a suit that makes it after losing two, or one and a finesse.
  for (int j = 0; j < kSuitCount; ++j) {
    if (side.HoldsSuit(j) && (h + p2[Ix(j)] >= need || h + p1[Ix(j)] + anyF >= need))
      return CardRuleLead(side, "7 stage 3", j);
  }
  // 8: stage 4: a suit that brings two tricks or more after losing one.
  for (int j = 0; j < kSuitCount; ++j) {
    if (side.HoldsSuit(j) && p1[Ix(j)] > 1) return CardRuleLead(side, "8 stage 4", j);
  }
  // 9: stage 5: the suit that yields most after losing one (on equal values the later suit),
  // else after losing two; values of 0 or less yield nothing; else a finesse.
  for (const auto* values : {&p1, &p2}) {
    int best = NoTrump;
    for (int j = 0; j < kSuitCount; ++j) {
      if (side.HoldsSuit(j) && (*values)[Ix(j)] > 0 &&
          (best == NoTrump || (*values)[Ix(j)] >= (*values)[Ix(best)]))
        best = j;
    }
    if (best != NoTrump) return CardRuleLead(side, "9 stage 5", best);
  }
  for (int j = 0; j < kSuitCount; ++j) {
    if (side.HoldsSuit(j) && (f[Ix(j)] == 1 || f[Ix(j)] > 2))
      return Via(ctx, "9 stage 5", FinesseLead(side, j, f[Ix(j)]));
  }
  // 10: stage 6: the seat's longest suit without a finesse (on equal counts the later suit),
  // else its longest suit.
  int longest = NoTrump;
  for (int j = 0; j < kSuitCount; ++j) {
    if (f[Ix(j)] == 0 && (longest == NoTrump || side.Count(side.seat, j) >= side.Count(side.seat, longest)))
      longest = j;
  }
  if (longest == NoTrump || !side.HoldsSuit(longest)) {
    longest = 0;
    for (int j = 0; j < kSuitCount; ++j) {
      if (side.Count(side.seat, j) >= side.Count(side.seat, longest)) longest = j;
    }
  }
  return CardRuleLead(side, "10 stage 6", longest);
}

Card SecondNT(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  // 1, 2: cashing out already, or the sure tricks are enough.
  if (const char* step = CashOutStep(side)) return Via(ctx, step, PlanPlay(side, 1));
  // 3: hold up the stopper; void: discard.
  const Card led = side.Led();
  if (HoldUp(side, led.suit)) return ctx.Row("3 hold-up", side.Lowest(led.suit));
  if (!side.HoldsSuit(led.suit)) return Via(ctx, "3", DeclarerDiscard(side));
  // 4: an honour (queen or better) that beats the card led: keep it when partner can win too
  // and the seat's honours and length are many, else go up.
  const Card high = side.Highest(led.suit);
  if (high.rank > led.rank && high.rank >= kQueen) {
    if (side.Count(side.partner, led.suit) > 0 && side.Top(side.partner, led.suit) > led.rank) {
      const int weight = (side.Holds(Card{led.suit, kAce}) ? kTopAce : 0) +
                         (side.Holds(Card{led.suit, kKing}) ? kTopKing : 0) +
                         (side.Holds(Card{led.suit, kQueen}) ? kTopQueen : 0);
      if (weight + side.Count(side.seat, led.suit) < kCoverLimit)
        return ctx.Row("4 partner can win: high", high);
      return ctx.Row("4 partner can win: low", side.Lowest(led.suit));
    }
    return ctx.Row("4 high", high);
  }
  // 5: otherwise low.
  return ctx.Row("5", side.Lowest(led.suit));
}

Card ThirdNT(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  const int trick = side.state.play.TrickNo;
  // 1: cashing out.
  if (side.Memory().CashOut[Ix(trick)] == 1) return Via(ctx, "1", PlanPlay(side, 2));
  // 2: void: discard.
  const Card led = side.Led();
  if (!side.HoldsSuit(led.suit)) return Via(ctx, "2", DeclarerDiscard(side));
  // 3: by how the side led to the trick.
  const Card high = side.Highest(led.suit);
  const Card low = side.Lowest(led.suit);
  const Card rhoCard = side.CardOf(side.rho);
  const bool rhoFollowed = side.Followed(side.rho);
  switch (side.Memory().LeadKind[Ix(trick)]) {
    case kLeadLow:
      // a low lead toward the seat's top: win over RHO.
      if (!rhoFollowed || high.rank > rhoCard.rank) return ctx.Row("3 lead kind 1: high", high);
      return ctx.Row("3 lead kind 1: low", low);
    case kLeadFinesse: return ThirdAfterFinesseLead(side, "3 lead kind 2");
    case kLeadTop:
      // partner led high: overtake only when RHO covered and the seat can beat it.
      if (rhoFollowed && rhoCard.rank > led.rank && rhoCard.rank < high.rank)
        return ctx.Row("3 lead kind 0: high", high);
      return ctx.Row("3 lead kind 0: low", low);
    default: return ctx.Row("3 other lead: low", low);
  }
}

Card FourthNT(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  const int trick = side.state.play.TrickNo;
  // 1: cashing out.
  if (side.Memory().CashOut[Ix(trick)] == 1) return Via(ctx, "1", PlanPlay(side, 3));
  // 2: hold up the stopper.
  const Card led = side.Led();
  if (HoldUp(side, led.suit)) return ctx.Row("2 hold-up", side.Lowest(led.suit));
  // 3: win as cheaply as possible unless partner is winning.
  if (side.HoldsSuit(led.suit)) {
    if (!PartnerWinning(side)) {
      const Card rhoCard = side.CardOf(side.rho);
      const int w = side.Followed(side.rho) && rhoCard.rank > led.rank ? rhoCard.rank : led.rank;
      if (w < side.Top(side.seat, led.suit)) return ctx.Row("3 cheapest winner", CheapestWinner(side));
    }
    return ctx.Row("3 low", side.Lowest(led.suit));
  }
  // 4: void: discard.
  return Via(ctx, "4", DeclarerDiscard(side));
}

}  // namespace

// ---- Shared leads ----

// Third hand after a low lead toward a finesse position (LeadKind 2): finesse with the card
// under the master, or win with the master.
Card ThirdAfterFinesseLead(DeclarerSide& side, const char* step) {
  PlayContext& ctx = side.ctx;
  const Card led = side.Led();
  const int s = led.suit;
  const int p = led.rank;
  const Card high = side.Highest(s);
  const Card low = side.Lowest(s);
  const Card rhoCard = side.CardOf(side.rho);
  const bool rhoFollowed = side.Followed(side.rho);
  if (DeclarerMaster(side, high.rank, s)) {
    // n: the next card below the master (the lowest when that is the 2 or there is none).
    Card n = kNoCard;
    for (int r = high.rank - 1; r >= 2 && !IsRealCard(n); --r) {
      if (side.Holds(Card{static_cast<i16>(s), static_cast<i16>(r)}))
        n = Card{static_cast<i16>(s), static_cast<i16>(r)};
    }
    if (!IsRealCard(n) || n.rank == 2) n = low;
    if (!rhoFollowed) return Via(ctx, step, ctx.Row("master: finesse, RHO void", n));
    // RHO covered above the finesse card: the finesse card cannot win, the master does.
    if (rhoCard.rank > n.rank && rhoCard.rank < high.rank && p < rhoCard.rank)
      return Via(ctx, step, ctx.Row("master: RHO covered", high));
    if (n.rank < p && p < high.rank) return Via(ctx, step, ctx.Row("master: over partner", high));
    if (p < n.rank) return Via(ctx, step, ctx.Row("master: finesse", n));
    return Via(ctx, step, ctx.Row("master: low", low));
  }
  // Without the master: go up when it beats RHO, else low.
  if (!rhoFollowed || high.rank > rhoCard.rank) return Via(ctx, step, ctx.Row("no master: high", high));
  return Via(ctx, step, ctx.Row("no master: low", low));
}

Card LeadWithKind(DeclarerSide& side, Card card, int kind) {
  const int trick = side.state.play.TrickNo;
  if (trick >= 0 && trick < kTricks) side.Memory().LeadKind[Ix(trick)] = static_cast<i16>(kind);
  return card;
}

Card FinesseLead(DeclarerSide& side, int suit, int finesse) {
  PlayContext& ctx = side.ctx;
  // 4: from the top; 5: low toward partner.
  if (finesse == 4) return ctx.Row("finesse 4: high", LeadWithKind(side, side.Highest(suit), kLeadTop));
  if (finesse == 5) return ctx.Row("finesse 5: low", LeadWithKind(side, side.Lowest(suit), kLeadLow));
  // Toward the finesse position, unless the suit draws: then low to partner's longer master
  // only when the seat is the longer hand, else from the top.
  if (side.Analysis().CanDrawSuit[Ix(suit)] == 0)
    return ctx.Row("finesse: low toward it", LeadWithKind(side, side.Lowest(suit), kLeadFinesse));
  if (side.Count(side.partner, suit) < side.Count(side.seat, suit) && IsMasterTop(side, side.partner, suit))
    return ctx.Row("finesse, suit draws: low", LeadWithKind(side, side.Lowest(suit), kLeadLow));
  return ctx.Row("finesse, suit draws: high", LeadWithKind(side, side.Highest(suit), kLeadTop));
}

Card LengthLead(DeclarerSide& side, int suit) {
  if (side.Count(side.seat, suit) < side.Count(side.partner, suit) || side.Count(side.partner, suit) == 0)
    return side.ctx.Row("length: high", LeadWithKind(side, side.Highest(suit), kLeadTop));
  return side.ctx.Row("length: low", LeadWithKind(side, side.Lowest(suit), kLeadLow));
}

int FinesseOf(const DeclarerSide& side, int suit) {
  if (suit < 0 || suit >= kSuitCount || !side.HoldsSuit(suit)) return 0;
  return side.Analysis().FinesseKind[Ix(side.HandIndex(side.seat))][Ix(suit)];
}

int TricksAfterLosing(const DeclarerSide& side, int suit, int k) {
  return side.Analysis().SuitTricksAfterLosing[Ix(suit)][Ix(k - 1)];
}

// ---- Plan play ----

Card PlanPlay(DeclarerSide& side, int mode) {
  PlayContext& ctx = side.ctx;
  if (mode > 0) {
    // F1: following with the suit led: the card below; else F2..F5 ruff or discard.
    const int s = side.Led().suit;
    if (!side.HoldsSuit(s)) return PlanVoid(side, mode, s);
    const Card card = mode == 1 ? PlanCardEarly(side, s) : PlanCardLate(side, s, mode);
    return Via(ctx, "PlanPlay F1", card);
  }
  const char* step = "PlanPlay L4";
  const int x = PlanLeadSuit(side, step);
  return Via(ctx, step, PlanCardEarly(side, x));
}

// ---- The chains ----

Card DeclarerLeadNT(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, LeadNT);
}

Card DeclarerSecondNT(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, SecondNT);
}

Card DeclarerThirdNT(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, ThirdNT);
}

Card DeclarerFourthNT(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, FourthNT);
}

}  // namespace kelvara
