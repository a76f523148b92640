// The defenders' leads after the first trick, their discards, and the tests on the cards a
// defender can see that every defender routine shares. A defender that won the last trick
// leads by who led before and in which suit: it returns partner's suit, continues its own, or
// falls back on the general lead, which reads dummy's honours. The lead card rule then picks
// high or low within the suit. The opening lead has its own family.
#include <array>

#include "play/chains.h"
#include "play/defender_tests.h"
#include "play/play_state.h"

namespace kelvara {
namespace {

constexpr int kJack = 11;
constexpr int kTen = 10;
// Partner's card below this is a low card: a discouraging signal, or the bottom of a high-low.
constexpr int kSignalHigh = 6;

// The keep values of a discard; the suit with the smallest value is thrown from.
constexpr int kKeepVoid = 1000;
constexpr int kKeepTrumps = 20;
constexpr int kKeepOpeningSuitSuit = 2;  // the suit of the opening lead, suit mode
constexpr int kKeepOpeningSuitNT = 4;    // the same in no-trump mode
constexpr int kKeepEstablishedSuit = 1;  // a suit of winners, suit mode
constexpr int kKeepEstablishedNT = 3;    // the same in no-trump mode
constexpr int kKeepBareAce = 4;
constexpr int kKeepShortKing = 3;   // K with fewer than three cards
constexpr int kKeepShortQueen = 2;  // Q with fewer than four
constexpr int kKeepShortJack = 1;   // J with fewer than five

// Dummy's high-card points of a rank: A 4, K 3, Q 2, J 1.
constexpr int HonourPoints(int rank) {
  return rank > kTen ? rank - kTen : 0;
}

bool SeatHolds(const PlayContext& ctx, int seat, int suit, int rank) {
  return Holds(ctx.state.deal.Hands, seat, CardOf(suit, rank));
}

}  // namespace

Card PlayedCard(const PlayState& play, int trick, int seat) {
  if (trick < 0 || trick >= kTricks || seat < 0 || seat >= kSeatCount) return kNoCard;
  return CardOfCode(play.PlayRecord[static_cast<std::size_t>(trick)][static_cast<std::size_t>(seat)]);
}

Card LedCard(const PlayState& play, int trick) {
  if (trick < 0 || trick >= kTricks) return kNoCard;
  return CardOfCode(play.PlayRecord[static_cast<std::size_t>(trick)][PlayColumnLed]);
}

int LeaderOf(const PlayState& play, int trick) {
  if (trick < 0 || trick >= kTricks) return -1;
  return play.PlayRecord[static_cast<std::size_t>(trick)][PlayColumnLeader];
}

void RefreshDefenderView(PlayContext& ctx, int seat) {
  BuildSuitSummary(ctx.tables.DefenderSummary, ctx.state.deal.Hands, seat);
  BuildSuitSummary(ctx.tables.DefenderSummary, ctx.state.deal.Hands, ctx.state.contract.Dummy);
}

const SuitRecord& DefenderRecord(const PlayContext& ctx, int seat, int strain) {
  return ctx.tables.DefenderSummary[static_cast<std::size_t>(seat)][static_cast<std::size_t>(strain)];
}

bool DummyOnLeft(const GameState& state, int seat) {
  return state.contract.Dummy == NextSeat(seat);
}

bool DefenderMaster(const PlayContext& ctx, int seat, int rank, int suit) {
  const SuitRecord& dummy = DefenderRecord(ctx, ctx.state.contract.Dummy, suit);
  if (dummy.count > 0 && dummy.highest >= rank) return false;
  const PlayState& play = ctx.state.play;
  int above = 0;
  for (int trick = 0; trick <= play.TrickNo && trick < kTricks; ++trick) {
    for (int s = 0; s < kSeatCount; ++s) {
      const Card c = PlayedCard(play, trick, s);
      if (IsRealCard(c) && c.suit == suit && c.rank > rank) ++above;
    }
  }
  for (int r = rank + 1; r <= kAce; ++r) {
    if (SeatHolds(ctx, seat, suit, r)) ++above;
  }
  return above >= kAce - rank;
}

int DeclarerLengthGuess(const PlayContext& ctx, int seat, int suit) {
  const PlayState& play = ctx.state.play;
  int unseen =
      13 - DefenderRecord(ctx, seat, suit).count - DefenderRecord(ctx, ctx.state.contract.Dummy, suit).count;
  // Every card of the suit already played is out of declarer's hand, whoever played it.
  for (int trick = 0; trick <= play.TrickNo && trick < kTricks; ++trick) {
    for (int s = 0; s < kSeatCount; ++s) {
      const Card c = PlayedCard(play, trick, s);
      if (IsRealCard(c) && c.suit == suit) --unseen;
    }
  }
  return unseen > 0 ? unseen : 0;
}

bool EstablishedSuit(const PlayContext& ctx, int seat, int suit) {
  const SuitRecord& own = DefenderRecord(ctx, seat, suit);
  const SuitRecord& dummy = DefenderRecord(ctx, ctx.state.contract.Dummy, suit);
  if (dummy.count > 0 && own.highest < dummy.highest) return false;
  if (!DefenderMaster(ctx, seat, own.highest, suit)) return false;
  for (int r = 2; r <= kAce; ++r) {
    if (SeatHolds(ctx, seat, suit, r) && !DefenderMaster(ctx, seat, r, suit)) return false;
  }
  return own.count >= DeclarerLengthGuess(ctx, seat, suit);
}

int CheapestAtLeast(const PlayContext& ctx, int seat, int suit, int rank) {
  if (DefenderRecord(ctx, seat, suit).highest < rank) return 0;
  int cheapest = 0;
  for (int r = kAce; r >= 2 && r >= rank; --r) {
    if (SeatHolds(ctx, seat, suit, r)) cheapest = r;
  }
  return cheapest;
}

int LongestSuitNow(const PlayContext& ctx, int seat) {
  int best = Spades;
  for (int suit = Spades; suit >= Clubs; --suit) {
    if (DefenderRecord(ctx, seat, suit).count > DefenderRecord(ctx, seat, best).count) best = suit;
  }
  return best;
}

Card ChooseDiscard(const PlayContext& ctx, int seat, DiscardMode mode) {
  const GameState& state = ctx.state;
  const bool ntMode = mode == DiscardMode::NoTrump;
  int held = 0;
  int onlySuit = -1;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (DefenderRecord(ctx, seat, suit).count > 0) {
      ++held;
      onlySuit = suit;
    }
  }
  // 1: cards in one suit only: its lowest card.
  if (held == 1) return CardOf(onlySuit, DefenderRecord(ctx, seat, onlySuit).lowest);

  // 2: otherwise the suit the seat least wants to keep, a later value overwriting an earlier.
  const int trumps = TrumpStrain(state.contract.Contract);
  const bool keepsTrumps = trumps != NoTrump && DefenderRecord(ctx, seat, trumps).count > 0;
  const Card opening = LedCard(state.play, 0);
  const bool ledFirst = LeaderOf(state.play, 0) == seat;
  std::array<int, kSuitCount> keep{};
  for (int suit = 0; suit < kSuitCount; ++suit) {
    const SuitRecord& own = DefenderRecord(ctx, seat, suit);
    // 2.1: a void suit can give nothing
    if (own.count == 0) {
      keep[static_cast<std::size_t>(suit)] = kKeepVoid;
      continue;
    }
    int value = 0;
    // 2.2: trumps are kept, and no later step lowers them: a discard is never a ruff while the
    // seat holds another suit
    if (keepsTrumps && suit == trumps) {
      keep[static_cast<std::size_t>(suit)] = kKeepTrumps;
      continue;
    }
    // 2.3: the suit of the opening lead, when the seat led it and still holds it, or holds one
    if (IsRealCard(opening) && suit == opening.suit && (ledFirst || own.count == 1)) {
      value = ntMode ? kKeepOpeningSuitNT : kKeepOpeningSuitSuit;
    }
    // 2.4: a suit of winners
    if (EstablishedSuit(ctx, seat, suit)) value = ntMode ? kKeepEstablishedNT : kKeepEstablishedSuit;
    // 2.5: a short honour that a discard would leave unguarded or throw away
    if (own.highest == kAce && own.count == 1) value = kKeepBareAce;
    if (own.highest == kAce - 1 && own.count < 3) value = kKeepShortKing;
    if (own.highest == kAce - 2 && own.count < 4) value = kKeepShortQueen;
    if (own.highest == kJack && own.count < 5) value = kKeepShortJack;
    keep[static_cast<std::size_t>(suit)] = value;
  }
  int thrown = 0;
  for (int suit = 1; suit < kSuitCount; ++suit) {
    if (keep[static_cast<std::size_t>(suit)] < keep[static_cast<std::size_t>(thrown)]) thrown = suit;
  }
  return CardOf(thrown, DefenderRecord(ctx, seat, thrown).lowest);
}

namespace {

// The lead card rule: from three or more cards without a master on top, high from a touching
// honour pair or from small cards, low from a broken honour; from two cards or fewer, or with a
// master on top, high.
Card LeadCard(const PlayContext& ctx, int seat, int suit) {
  const SuitRecord& own = DefenderRecord(ctx, seat, suit);
  const Card high = CardOf(suit, own.highest);
  const Card low = CardOf(suit, own.lowest);
  if (own.count > 2 && !DefenderMaster(ctx, seat, own.highest, suit)) {
    if (own.highest >= kJack) return SeatHolds(ctx, seat, suit, own.highest - 1) ? high : low;
    return high;
  }
  return high;
}

// High from a doubleton, else low.
Card ByDoubleton(const PlayContext& ctx, int seat, int suit) {
  const SuitRecord& own = DefenderRecord(ctx, seat, suit);
  return CardOf(suit, own.count == 2 ? own.highest : own.lowest);
}

// The general lead, its step marked after the row that sent the choice to it ("S7 G2"): in no trump at the
// second trick the longest suit as dealt; otherwise the suit where dummy on the left is strongest (lead
// through it) or dummy on the right weakest (lead up to it), trumps aside; trumps when nothing else is held.
Card GeneralLead(PlayContext& ctx, int seat, const char* row) {
  const GameState& state = ctx.state;
  const int trumps = TrumpStrain(state.contract.Contract);
  // 1: no trump at the second trick: the longest suit as dealt
  if (trumps == NoTrump && state.play.TrickNo == 1) {
    const Card card = ctx.Row(row, LeadCard(ctx, seat, LongestSuit(state, seat)));
    ctx.trace.row += " G1";
    return card;
  }
  // 2: by dummy's high-card points in each suit
  const bool left = DummyOnLeft(state, seat);
  int lead = trumps;
  int leadPoints = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (suit == trumps || DefenderRecord(ctx, seat, suit).count == 0) continue;
    int points = 0;
    for (int r = kJack; r <= kAce; ++r) {
      if (SeatHolds(ctx, state.contract.Dummy, suit, r)) points += HonourPoints(r);
    }
    const bool better = left ? points >= leadPoints : points <= leadPoints;
    if (lead == trumps || better) {
      lead = suit;
      leadPoints = points;
    }
  }
  const Card card = ctx.Row(row, LeadCard(ctx, seat, lead));
  ctx.trace.row += " G2";
  return card;
}

// The first trick the seat led before the current one, or -1.
int FirstLeadBy(const PlayState& play, int seat) {
  for (int trick = 0; trick < play.TrickNo; ++trick) {
    if (LeaderOf(play, trick) == seat) return trick;
  }
  return -1;
}

Card LeadInNoTrump(PlayContext& ctx, int seat) {
  const GameState& state = ctx.state;
  const PlayState& play = state.play;
  const int partner = PartnerOf(seat);
  const int opening = LedCard(play, 0).suit;
  const auto holds = [&](int suit) { return DefenderRecord(ctx, seat, suit).count > 0; };

  if (LeaderOf(play, 0) == partner) {
    // N1: partner has switched from the suit it led to one our side bid: go back to our suit
    const int previous = play.TrickNo - 1;
    const Card switched = LedCard(play, previous);
    const bool ourSuitLed =
        (seat == ctx.auction.OpenerSeat && opening == ctx.auction.Opener.FirstStrain()) ||
        (seat == ctx.auction.OvercallerSeat && opening == ctx.auction.Overcaller.FirstStrain());
    if (LeaderOf(play, previous) == partner && IsRealCard(switched) && switched.suit != opening &&
        holds(switched.suit) && ourSuitLed) {
      return ctx.Row("N1", ByDoubleton(ctx, seat, switched.suit));
    }
    // N2: return partner's opening suit
    if (holds(opening)) return ctx.Row("N2", ByDoubleton(ctx, seat, opening));
    const int ownLead = FirstLeadBy(play, seat);
    if (ownLead >= 0) {
      const int suit = LedCard(play, ownLead).suit;
      // N3: continue the suit the seat led before
      if (holds(suit)) return ctx.Row("N3", LeadCard(ctx, seat, suit));
      // N4: that suit is gone
      return GeneralLead(ctx, seat, "N4");
    }
    // N5: the seat's longest suit now
    return ctx.Row("N5", LeadCard(ctx, seat, LongestSuitNow(ctx, seat)));
  }
  // N6: the seat made the opening lead: continue it
  if (holds(opening)) return ctx.Row("N6", LeadCard(ctx, seat, opening));
  // N7: switch to the suit partner led first
  const int partnerLead = FirstLeadBy(play, partner);
  if (partnerLead >= 0 && holds(LedCard(play, partnerLead).suit)) {
    return ctx.Row("N7", LeadCard(ctx, seat, LedCard(play, partnerLead).suit));
  }
  // N8: otherwise the general lead
  return GeneralLead(ctx, seat, "N8");
}

Card LeadInSuit(PlayContext& ctx, int seat) {
  const GameState& state = ctx.state;
  const PlayState& play = state.play;
  const int partner = PartnerOf(seat);
  const int trumps = TrumpStrain(state.contract.Contract);
  const int previous = play.TrickNo - 1;
  const int suitLed = LedCard(play, previous).suit;
  const Card partnerCard = PlayedCard(play, previous, partner);
  const SuitRecord& own = DefenderRecord(ctx, seat, suitLed);
  const Card high = CardOf(suitLed, own.highest);

  if (LeaderOf(play, previous) == seat) {
    const bool partnerFollowed = IsRealCard(partnerCard) && partnerCard.suit == suitLed;
    // S1: partner has played high-low under the seat's two leads of the suit: give the ruff
    if (play.TrickNo > 1 && LeaderOf(play, previous - 1) == seat &&
        LedCard(play, previous - 1).suit == suitLed) {
      const Card earlier = PlayedCard(play, previous - 1, partner);
      if (IsRealCard(earlier) && earlier.suit == suitLed && partnerCard.rank < earlier.rank &&
          own.count > 0) {
        return ctx.Row("S1", high);
      }
    }
    // S2: partner discouraged: switch to a side suit headed by touching honours
    if (partnerFollowed && partnerCard.rank < kSignalHigh) {
      for (int suit = 0; suit < kSuitCount; ++suit) {
        const SuitRecord& r = DefenderRecord(ctx, seat, suit);
        if (suit != trumps && r.count > 0 && r.highest >= kJack &&
            SeatHolds(ctx, seat, suit, r.highest - 1)) {
          return ctx.Row("S2", CardOf(suit, r.highest));
        }
      }
      return GeneralLead(ctx, seat, "S2");
    }
    // S3: partner encouraged: continue
    if (partnerFollowed) return own.count > 0 ? ctx.Row("S3", high) : GeneralLead(ctx, seat, "S3");
    // S4: partner showed out, and the seat has no more of the suit either
    if (own.count == 0) return GeneralLead(ctx, seat, "S4");
    // S5: partner showed out and the seat's top is a winner: cash it
    if (DefenderMaster(ctx, seat, own.highest, suitLed)) return ctx.Row("S5", high);
    // S6: partner showed out: lead the suit again for a ruff, the card asking for a side suit
    std::array<int, 2> side{-1, -1};
    std::size_t found = 0;
    for (int suit = 0; suit < kSuitCount && found < side.size(); ++suit) {
      if (suit != trumps && suit != suitLed) side[found++] = suit;
    }
    const SuitRecord& f = DefenderRecord(ctx, seat, side[0]);
    const SuitRecord& g = DefenderRecord(ctx, seat, side[1]);
    const Card low = CardOf(suitLed, own.lowest);
    if (f.count == 0) return ctx.Row("S6", low);
    if (g.count == 0) return ctx.Row("S6", high);
    if (DefenderMaster(ctx, seat, f.highest, side[0])) return ctx.Row("S6", low);
    if (DefenderMaster(ctx, seat, g.highest, side[1])) return ctx.Row("S6", high);
    return ctx.Row("S6", low);
  }
  // S7: nobody of our side led the last trick
  if (LeaderOf(play, previous) != partner) return GeneralLead(ctx, seat, "S7");
  // S8: return partner's suit, high from an honour
  if (own.count > 0) return ctx.Row("S8", CardOf(suitLed, own.highest < kJack ? own.lowest : own.highest));
  // S9: the seat ruffed partner's lead: lead back a side suit for partner to win
  const Card mine = PlayedCard(play, previous, seat);
  if (suitLed != trumps && IsRealCard(mine) && mine.suit == trumps) {
    const bool up = partnerCard.rank < kSignalHigh;
    for (int k = 0; k < kSuitCount; ++k) {
      const int suit = up ? k : kSuitCount - 1 - k;
      const SuitRecord& r = DefenderRecord(ctx, seat, suit);
      if (suit == trumps || r.count == 0) continue;
      const bool master = DefenderMaster(ctx, seat, r.highest, suit);
      return ctx.Row("S9", CardOf(suit, master ? r.highest : r.lowest));
    }
  }
  // S10: otherwise the general lead
  return GeneralLead(ctx, seat, "S10");
}

}  // namespace

Card DefenderLead(PlayContext& ctx, int seat) {
  RefreshDefenderView(ctx, seat);
  if (TrumpStrain(ctx.state.contract.Contract) == NoTrump) return LeadInNoTrump(ctx, seat);
  return LeadInSuit(ctx, seat);
}

}  // namespace kelvara
