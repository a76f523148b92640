// The declarer side's play in a suit contract. The side weighs its projected losers plus the
// tricks already lost against what the contract can afford: once they fit, it cashes out from
// the next trick and draws trumps while the defenders hold any. Otherwise the lead crossruffs
// when each hand is short where the other is long, draws trumps when no ruff needs them, cashes
// a master opposite a void, and else picks the suit that makes the contract after losing one or
// two tricks, a finesse, a ruff, or the longest suit. Second, third and fourth hand win, duck,
// ruff or discard by the cards in the trick and by how the side led to it.
//
// Every chain hands its card through LegalCard (see declarer_notrump.cpp).

#include <algorithm>
#include <array>

#include "play/declarer_analysis.h"

namespace kelvara {
namespace {

constexpr int kGameTricks = 7;  // afford = 7 - level

int Afford(const DeclarerSide& side) {
  return kGameTricks - CallLevel(side.state.contract.Contract);
}

// The defenders' projected tricks: losers still to come plus the tricks already lost.
int Projected(const DeclarerSide& side) {
  return side.Analysis().LoserCount + side.Lost();
}

// Safe when already cashing out, or when the projected tricks fit what the contract affords;
// then the side cashes out from the next trick.
bool SafeCheck(DeclarerSide& side) {
  const int trick = side.state.play.TrickNo;
  if (side.Memory().CashOut[Ix(trick)] == 1) return true;
  if (Projected(side) > Afford(side)) return false;
  MarkCashOut(side.Memory(), trick + 1);
  return true;
}

// The suit in which the seat holds most cards (on equal counts the later suit) among `allowed`.
template <class Allowed>
int MostCards(const DeclarerSide& side, Allowed allowed) {
  int best = NoTrump;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (allowed(suit) && (best == NoTrump || side.Count(side.seat, suit) >= side.Count(side.seat, best)))
      best = suit;
  }
  return best;
}

// The kind of a high lead: 1 when the only master top is partner's, else 0.
int HighLeadKind(const DeclarerSide& side, int suit) {
  const int tops = side.Analysis().MasterTops[Ix(suit)];
  const bool partnersOnly =
      (tops == 2 && side.seat == side.declarer) || (tops == 1 && side.seat == side.dummy);
  return partnersOnly ? kLeadLow : kLeadTop;
}

// The lead in a given suit (trumps, to draw them).
Card LeadFromSuit(DeclarerSide& side, int x) {
  PlayContext& ctx = side.ctx;
  if (side.HoldsSuit(x)) {
    const int f = FinesseOf(side, x);
    const Card high = side.Highest(x);
    const Card low = side.Lowest(x);
    Card card = kNoCard;
    int kind = kLeadTop;
    const char* row = "";
    if (f == 5) {
      // 1 finesse 5: low toward partner.
      card = low, kind = kLeadLow, row = "LeadFromSuit 1 finesse 5";
    } else if (f >= 1 && f <= 3) {
      // 1 finesse 1..3: low toward the finesse position unless the seat leads from its own
      // touching honours above partner's cards.
      const bool lacksNext = !side.Holds(Card{high.suit, static_cast<i16>(high.rank - 1)});
      const bool allBelowPartner = side.Count(side.partner, x) > 0 && high.rank < side.Low(side.partner, x);
      if (high.rank < kQueen || lacksNext || allBelowPartner) {
        card = low, kind = kLeadFinesse, row = "LeadFromSuit 1 finesse: low";
      } else {
        card = high, kind = kLeadTop, row = "LeadFromSuit 1 finesse: high";
      }
    } else if (f == 0 && side.Count(side.partner, x) < side.Count(side.seat, x)) {
      // 1 no finesse, the seat longer: low.
      card = low, kind = kLeadLow, row = "LeadFromSuit 1 longer: low";
    } else {
      // 1 otherwise: from the top.
      card = high, kind = HighLeadKind(side, x), row = "LeadFromSuit 1 high";
    }
    // 1 a suit the side can draw: low to partner's master from the longer hand, else high.
    if (side.Analysis().CanDrawSuit[Ix(x)] != 0) {
      if (side.Count(side.partner, x) < side.Count(side.seat, x) && IsMasterTop(side, side.partner, x)) {
        card = low, kind = kLeadLow, row = "LeadFromSuit 1 draws: low";
      } else {
        card = high, kind = HighLeadKind(side, x), row = "LeadFromSuit 1 draws: high";
      }
    }
    return ctx.Row(row, LeadWithKind(side, card, kind));
  }
  // 2 void in the suit: to partner's master, else the seat's own master, else its longest suit.
  for (int suit = 0; suit < kSuitCount; ++suit) {
    const int tops = side.Analysis().MasterTops[Ix(suit)];
    if (side.HoldsSuit(suit) && (tops == 3 || HighLeadKind(side, suit) == kLeadLow))
      return ctx.Row("LeadFromSuit 2 to partner", LeadWithKind(side, side.Lowest(suit), kLeadLow));
  }
  for (int suit = 0; suit < kSuitCount; ++suit) {
    const int tops = side.Analysis().MasterTops[Ix(suit)];
    if (side.HoldsSuit(suit) && (tops == 3 || IsMasterTop(side, side.seat, suit)))
      return ctx.Row("LeadFromSuit 2 own master", LeadWithKind(side, side.Highest(suit), kLeadTop));
  }
  const int longest = MostCards(side, [&](int suit) { return side.HoldsSuit(suit); });
  return ctx.Row("LeadFromSuit 2 longest",
                 LeadWithKind(side, side.Lowest(longest == NoTrump ? 0 : longest), kLeadLow));
}

// Step 4.3: the crossruff lead; no card when the crossruff ends without one.
Card CrossruffLead(DeclarerSide& side, int f) {
  PlayContext& ctx = side.ctx;
  DeclarerMemory& memory = side.Memory();
  const int self = memory.RuffSuitSelf;
  const int toPartner = memory.RuffSuitPartner;
  // Cash a master of another side suit first (a later suit replaces an earlier one).
  Card card = kNoCard;
  int kind = kLeadTop;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (suit == side.trump || suit == self || suit == toPartner || !side.HoldsSuit(suit)) continue;
    if (IsMasterTop(side, side.seat, suit)) {
      card = side.Highest(suit), kind = kLeadTop;
    } else if (IsMasterTop(side, side.partner, suit)) {
      card = side.Lowest(suit), kind = kLeadLow;
    }
  }
  if (IsRealCard(card)) return ctx.Row("4.3 crossruff: cash a master", LeadWithKind(side, card, kind));
  // The suit the seat ruffs: toward partner's length.
  if (self >= 0 && self < kSuitCount && side.HoldsSuit(self)) {
    if (side.Analysis().MasterTops[Ix(self)] != 0)
      return ctx.Row("4.3 crossruff: own ruff suit high", LeadWithKind(side, side.Highest(self), kLeadTop));
    return ctx.Row("4.3 crossruff: own ruff suit low", LeadWithKind(side, side.Lowest(self), kLeadLow));
  }
  // The suit for partner to ruff.
  if (toPartner >= 0 && toPartner < kSuitCount && side.HoldsSuit(toPartner))
    return ctx.Row("4.3 crossruff: for partner to ruff",
                   LeadWithKind(side, side.Highest(toPartner), kLeadTop));
  // Nothing left to crossruff: the seat's longest suit.
  memory.CrossruffOn = 0;
  const int longest = MostCards(side, [](int) { return true; });
  if (side.Analysis().CanDrawSuit[Ix(longest)] != 0)
    return ctx.Row("4.3 crossruff over: longest, draws", LeadWithKind(side, side.Highest(longest), kLeadTop));
  return ctx.Row("4.3 crossruff over: longest",
                 LeadWithKind(side, side.Lowest(longest), f == 1 ? kLeadFinesse : kLeadLow));
}

// Step 4: true when the crossruff goes on (step 4.3), false for the rows of step 5.
bool CrossruffGoesOn(DeclarerSide& side) {
  DeclarerMemory& memory = side.Memory();
  const bool partnerTrumps = side.Count(side.partner, side.trump) > 0;
  // 4.1: under way: on while partner has trumps.
  if (memory.CrossruffOn == 1) {
    if (partnerTrumps) return true;
    memory.CrossruffOn = 0;
    return false;
  }
  // 4.2: a suit for each hand to ruff: the seat long and partner short, and the other way round.
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (suit == side.trump) continue;
    if (side.Count(side.seat, suit) > 1 && side.Count(side.partner, suit) < 2)
      memory.RuffSuitPartner = static_cast<i16>(suit);
    if (side.Count(side.partner, suit) > 1 && side.Count(side.seat, suit) < 2)
      memory.RuffSuitSelf = static_cast<i16>(suit);
  }
  if (memory.RuffSuitPartner == NoTrump || memory.RuffSuitSelf == NoTrump) {
    memory.RuffSuitPartner = NoTrump;
    memory.RuffSuitSelf = NoTrump;
    return false;
  }
  if (!partnerTrumps) return false;
  memory.CrossruffOn = 1;
  return true;
}

Card LeadSuit(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  const int trick = side.state.play.TrickNo;
  const DeclarerAnalysis& a = side.Analysis();
  // 1: safe: draw trumps while the defenders hold any, else plan play.
  if (SafeCheck(side)) {
    if (a.TrumpsOut > 0) return Via(ctx, "1 safe", LeadFromSuit(side, side.trump));
    return Via(ctx, "1 safe", PlanPlay(side, 0));
  }
  // 2: every trick left is sure: cash out, drawing the trumps still out first.
  if (a.SureTricks == kTricks - trick) {
    MarkCashOut(side.Memory(), trick);
    if (a.TrumpsOut == 0) return Via(ctx, "2 all sure", PlanPlay(side, 0));
    return Via(ctx, "2 all sure, trumps out", LeadFromSuit(side, side.trump));
  }
  // 3: the held side suits' tricks after losing one and two, ruff values and finesses.
  std::array<int, kSuitCount> p1{}, p2{}, rv{}, f{};
  int maxRV = 0;
  int anyF = 0;
  for (int j = 0; j < kSuitCount; ++j) {
    if (!side.HoldsSuit(j)) continue;
    if (j != side.trump) {
      p1[Ix(j)] = TricksAfterLosing(side, j, 1);
      p2[Ix(j)] = TricksAfterLosing(side, j, 2);
    }
    rv[Ix(j)] = a.RuffValue[Ix(j)];
    maxRV = std::max(maxRV, rv[Ix(j)]);
    f[Ix(j)] = FinesseOf(side, j);
    if (f[Ix(j)] == 1 || f[Ix(j)] > 2) anyF = 1;
  }
  // 4: the crossruff.
  if (CrossruffGoesOn(side)) {
    const int longest = MostCards(side, [](int) { return true; });
    return Via(ctx, "4", CrossruffLead(side, f[Ix(longest)]));
  }
  const int s = Projected(side);
  const int afford = Afford(side);
  const auto heldSide = [&](int j) { return j != side.trump && side.HoldsSuit(j); };
  // R1: no ruff needs the trumps: draw them.
  if (side.HoldsSuit(side.trump) && maxRV == 0 && a.TrumpsOut > 0)
    return Via(ctx, "R1", LeadFromSuit(side, side.trump));
  // R2: the short trump hand has enough for the ruffs: draw trumps.
  if (std::min(side.Count(side.declarer, side.trump), side.Count(side.dummy, side.trump)) >= maxRV &&
      a.TrumpsOut > 0)
    return Via(ctx, "R2", LeadFromSuit(side, side.trump));
  // R3: a master opposite partner's void.
  for (int j = 0; j < kSuitCount; ++j) {
    if (heldSide(j) && a.MasterTops[Ix(j)] > 0 && side.Count(side.partner, j) == 0)
      return ctx.Row("R3", LeadWithKind(side, side.Highest(j), kLeadMasterToVoid));
  }
  // R4: a suit that keeps the contract after losing one trick (R5 may replace it).
  int candidate = NoTrump;
  for (int j = 0; j < kSuitCount && candidate == NoTrump; ++j) {
    if (heldSide(j) && s - p1[Ix(j)] <= afford) candidate = j;
  }
  // R5: a finesse, when one more trick keeps the contract.
  if (s - anyF <= afford) {
    for (int j = 0; j < kSuitCount; ++j) {
      if (heldSide(j) && f[Ix(j)] != 0) return Via(ctx, "R5", FinesseLead(side, j, f[Ix(j)]));
    }
  }
  if (candidate != NoTrump) return Via(ctx, "R4", LengthLead(side, candidate));
  // R6: a suit that keeps it after losing two, or one and a finesse.
  for (int j = 0; j < kSuitCount; ++j) {
    if (heldSide(j) && (s - p2[Ix(j)] <= afford || s - p1[Ix(j)] - anyF <= afford))
      return Via(ctx, "R6", LengthLead(side, j));
  }
  // R7: a suit to ruff in the short hand.
  for (int j = 0; j < kSuitCount; ++j) {
    if (side.HoldsSuit(j) && rv[Ix(j)] > 0) {
      if (IsMasterTop(side, side.seat, j))
        return ctx.Row("R7 master", LeadWithKind(side, side.Highest(j), kLeadTop));
      return ctx.Row("R7", LeadWithKind(side, side.Lowest(j), kLeadLow));
    }
  }
  // R8: a suit that brings two tricks or more after losing one.
  for (int j = 0; j < kSuitCount; ++j) {
    if (heldSide(j) && p1[Ix(j)] > 1) return Via(ctx, "R8", LengthLead(side, j));
  }
  // R9: a finesse.
  for (int j = 0; j < kSuitCount; ++j) {
    if (side.HoldsSuit(j) && (f[Ix(j)] == 1 || f[Ix(j)] > 2))
      return Via(ctx, "R9", FinesseLead(side, j, f[Ix(j)]));
  }
  // R10: the longest side suit without a finesse, counting only lengths of at least maxRV.
  int suit = MostCards(
      side, [&](int j) { return j != side.trump && f[Ix(j)] == 0 && side.Count(side.seat, j) >= maxRV; });
  const char* row = "R10";
  // R11: not held (or none): the longest suit without a finesse, trumps included.
  if (suit == NoTrump || !side.HoldsSuit(suit)) {
    suit = MostCards(side, [&](int j) { return f[Ix(j)] == 0; });
    row = "R11";
  }
  // R12: still not held: the longest suit of all four.
  if (suit == NoTrump || !side.HoldsSuit(suit)) {
    suit = MostCards(side, [](int) { return true; });
    row = "R12";
  }
  return Via(ctx, row, LengthLead(side, suit));
}

// Second hand void in the suit led.
Card SecondSuitVoid(DeclarerSide& side, int s) {
  PlayContext& ctx = side.ctx;
  const int seatTrumps = side.Count(side.seat, side.trump);
  const int partnerTrumps = side.Count(side.partner, side.trump);
  const Card lowestTrump = side.Lowest(side.trump);
  if (side.Count(side.partner, s) > 0) {
    // 3: partner holds the suit: discard when partner has the top card, when the seat has no
    // trumps, or when the seat's spare trumps match half the defenders'; else ruff low.
    const int defendersTrumps = side.Analysis().UnplayedCount[Ix(side.trump)] - (seatTrumps + partnerTrumps);
    const bool partnerTop = RankAmongUnplayed(side.tables.Map, s, side.Top(side.partner, s)) == 1;
    const bool spare = partnerTrumps < seatTrumps && seatTrumps - 1 >= defendersTrumps / 2;
    if (partnerTop || seatTrumps == 0 || spare)
      return Via(ctx, "3 partner holds the suit", DeclarerDiscard(side));
    return ctx.Row("3 partner holds the suit: ruff", lowestTrump);
  }
  // 3: both hands void: the hand with more trumps (or none) discards while trumps are out.
  if (partnerTrumps < seatTrumps || seatTrumps == 0) {
    if (seatTrumps <= 1 || side.Analysis().TrumpsOut > 0)
      return Via(ctx, "3 both void", DeclarerDiscard(side));
    return ctx.Row("3 both void: ruff", lowestTrump);
  }
  // 3: both void and partner has as many trumps or more: the seat ruffs low, as plan play does.
  return ctx.Row("3 both void, partner as long in trumps: ruff", lowestTrump);
}

Card SecondSuit(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  const int trick = side.state.play.TrickNo;
  // 1: safe: plan play.
  if (SafeCheck(side)) return Via(ctx, "1 safe", PlanPlay(side, 1));
  // 2: every trick left is sure: cash out.
  if (side.Analysis().SureTricks == kTricks - trick) {
    MarkCashOut(side.Memory(), trick);
    return Via(ctx, "2 all sure", PlanPlay(side, 1));
  }
  const Card led = side.Led();
  const int s = led.suit;
  const int r = led.rank;
  if (!side.HoldsSuit(s)) return SecondSuitVoid(side, s);
  // 4: following: second-best is the seat's second card when it reaches the card led.
  const Card high = side.Highest(s);
  const Card low = side.Lowest(s);
  Card second = kNoCard;
  for (int rank = high.rank - 1; rank >= 2 && !IsRealCard(second); --rank) {
    if (side.Holds(Card{static_cast<i16>(s), static_cast<i16>(rank)}))
      second = Card{static_cast<i16>(s), static_cast<i16>(rank)};
  }
  const Card secondBest = IsRealCard(second) && second.rank >= r ? second : high;
  const bool adjacent = IsRealCard(second) && high.rank - second.rank == 1;
  const bool partnerHolds = side.Count(side.partner, s) > 0;
  // 2.1: dummy to play last can ruff.
  if (side.partner == side.dummy && !partnerHolds && side.Count(side.partner, side.trump) > 0)
    return ctx.Row("2.1", low);
  if (r < kTen) {
    if (partnerHolds) {
      const bool split = (r >= high.rank || !IsMasterTop(side, side.partner, s)) && !adjacent;
      // 2.2: nothing to gain over a low card.
      if (split && r >= high.rank) return ctx.Row("2.2", low);
      // 2.3: split honours: second-best when it is the top card out, else the highest.
      if (split && high.rank > r) {
        if (RankAmongUnplayed(side.tables.Map, s, secondBest.rank) != 1) return ctx.Row("2.3 high", high);
        return ctx.Row("2.3", secondBest);
      }
      // 2.4: otherwise low.
      return ctx.Row("2.4", low);
    }
    // 2.5: partner void: win with second-best.
    if (r < high.rank) return ctx.Row("2.5", secondBest);
    // 2.6: otherwise low.
    return ctx.Row("2.6", low);
  }
  if (partnerHolds) {
    // 2.7: partner wins the honour led.
    if (high.rank < r && r < side.Top(side.partner, s)) return ctx.Row("2.7", low);
    // 2.8: touching top cards: low.
    if (adjacent) return ctx.Row("2.8", low);
    // 2.9: the seat cannot beat it.
    if (r >= high.rank) return ctx.Row("2.9", low);
    // 2.10: cover with second-best.
    return ctx.Row("2.10", secondBest);
  }
  // 2.11: partner void: cover with second-best.
  if (r < high.rank) return ctx.Row("2.11", secondBest);
  // 2.12: otherwise low.
  return ctx.Row("2.12", low);
}

Card ThirdSuit(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  const int trick = side.state.play.TrickNo;
  // 1: cashing out.
  if (side.Memory().CashOut[Ix(trick)] == 1) return Via(ctx, "1", PlanPlay(side, 2));
  const Card led = side.Led();
  const int s = led.suit;
  const Card rhoCard = side.CardOf(side.rho);
  const bool rhoFollowed = side.Followed(side.rho);
  const bool rhoRuffed = side.Ruffed(side.rho);
  const int kind = side.Memory().LeadKind[Ix(trick)];
  if (side.HoldsSuit(s)) {
    // 2: by how the side led to the trick.
    const Card high = side.Highest(s);
    const Card low = side.Lowest(s);
    switch (kind) {
      case kLeadLow:
        // a low lead toward the seat's top: win over RHO; over RHO's ruff nothing wins.
        if (rhoFollowed)
          return ctx.Row(rhoCard.rank < high.rank ? "2 lead kind 1: high" : "2 lead kind 1: low",
                         rhoCard.rank < high.rank ? high : low);
        if (side.IsTrump(rhoCard)) return ctx.Row("2 lead kind 1: RHO ruffed, low", low);
        return ctx.Row("2 lead kind 1: RHO discarded, high", high);
      case kLeadFinesse:
        if (rhoRuffed) return ctx.Row("2 lead kind 2: RHO ruffed, low", low);
        return ThirdAfterFinesseLead(side, "2 lead kind 2");
      case kLeadTop:
        if (rhoFollowed && rhoCard.rank > led.rank && rhoCard.rank < high.rank)
          return ctx.Row("2 lead kind 0: high", high);
        return ctx.Row("2 lead kind 0: low", low);
      default: return ctx.Row("2 other lead: low", low);
    }
  }
  // 3: void in the suit led.
  const int highestTrump = side.Top(side.seat, side.trump);
  if (!side.HoldsSuit(side.trump)) return Via(ctx, "3 no trumps", DeclarerDiscard(side));
  if (kind == kLeadMasterToVoid) {
    // partner's master opposite the void: over-ruff RHO's ruff, else discard.
    if (rhoFollowed || !side.IsTrump(rhoCard) || rhoCard.rank >= highestTrump)
      return Via(ctx, "3 lead kind 11", DeclarerDiscard(side));
    return ctx.Row("3 lead kind 11: over-ruff", side.LowestAbove(side.trump, rhoCard.rank));
  }
  if (rhoRuffed) {
    if (rhoCard.rank >= highestTrump) return Via(ctx, "3 RHO ruffed", DeclarerDiscard(side));
    return ctx.Row("3 RHO ruffed: over-ruff", side.LowestAbove(side.trump, rhoCard.rank));
  }
  if (DeclarerMaster(side, led.rank, s)) return Via(ctx, "3 partner's master", DeclarerDiscard(side));
  return ctx.Row("3 ruff", side.Lowest(side.trump));
}

Card FourthSuit(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  const int trick = side.state.play.TrickNo;
  // 1: cashing out.
  if (side.Memory().CashOut[Ix(trick)] == 1) return Via(ctx, "1", PlanPlay(side, 3));
  const Card led = side.Led();
  const int s = led.suit;
  const bool holds = side.HoldsSuit(s);
  // 2: partner is winning: low, or a discard.
  if (PartnerWinning(side)) {
    if (holds) return ctx.Row("2 partner winning", side.Lowest(s));
    return Via(ctx, "2 partner winning", DeclarerDiscard(side));
  }
  const Card rhoCard = side.CardOf(side.rho);
  if (holds) {
    // 3: win cheaply when nobody ruffed and the seat's top beats the trick.
    const int high = side.Top(side.seat, s);
    const bool noRuff = s == side.trump || !side.IsTrump(rhoCard);
    if (noRuff && high > led.rank && (!side.Followed(side.rho) || high > rhoCard.rank))
      return ctx.Row("3 cheapest winner", CheapestWinner(side));
    return ctx.Row("3 low", side.Lowest(s));
  }
  // 4: RHO ruffed: over-ruff, else discard.
  if (side.Ruffed(side.rho)) {
    if (!side.HoldsSuit(side.trump) || rhoCard.rank >= side.Top(side.seat, side.trump))
      return Via(ctx, "4 RHO ruffed", DeclarerDiscard(side));
    return ctx.Row("4 over-ruff", CheapestWinner(side));
  }
  // 5: no ruff by RHO: ruff low, or discard without trumps.
  if (side.HoldsSuit(side.trump)) return ctx.Row("5 ruff", side.Lowest(side.trump));
  return Via(ctx, "5 no trumps", DeclarerDiscard(side));
}

}  // namespace

Card DeclarerLeadSuit(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, LeadSuit);
}

Card DeclarerSecondSuit(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, SecondSuit);
}

Card DeclarerThirdSuit(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, ThirdSuit);
}

Card DeclarerFourthSuit(PlayContext& ctx, int seat) {
  return RunDeclarerChain(ctx, seat, FourthSuit);
}

}  // namespace kelvara
