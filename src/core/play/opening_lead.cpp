// The opening lead. The leader first picks a suit: against a doubled contract by what the
// double asks for (dummy's or declarer's suit against a slam, partner's suit against no trump),
// otherwise a long suit headed by a sequence, the suit its side bid, a sequence, a singleton
// or an honour suit, and at last its longest suit. The card within the suit follows the
// usual conventions: top of a doubleton, top of a sequence, fourth best from a long suit, low
// from three to an honour. The auction is read through the play engine's view of it.
#include "play/chains.h"
#include "play/defender_tests.h"
#include "play/play_state.h"

namespace kelvara {
namespace {

constexpr int kNone = -1;
constexpr int kTen = 10;
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;
constexpr int kSlamLevel = 6;
constexpr int kGameLevelNT = 3;
constexpr int kFourLevel = 4;  // a first bid at the four level names no suit to lead against a slam
constexpr int kNoShortest = 100;
constexpr int kFourthBest = 4;

// How the leader's top cards of a suit (as dealt) run.
enum SequenceKind {
  kNoSequence = 0,
  kSolid = 1,     // t, t-1, t-2 (K Q J x)
  kInterior = 2,  // t, t-2, t-3 (K J 10 x)
  kBroken = 3,    // t, t-1, t-3 (K Q 10 x)
};

bool Dealt(const GameState& state, int seat, int suit, int rank) {
  return rank >= 2 && rank <= kAce &&
         state.deal.DealWork[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)]
                            [static_cast<std::size_t>(seat)] == 1;
}

int SuitLen(const GameState& state, int seat, int suit) {
  return state.Eval[static_cast<std::size_t>(seat)].SuitLen[static_cast<std::size_t>(suit)];
}

SequenceKind KindOf(const GameState& state, int seat, int suit) {
  int top = 0;
  for (int r = kAce; r >= 2 && top == 0; --r) {
    if (Dealt(state, seat, suit, r)) top = r;
  }
  if (top < kTen) return kNoSequence;
  int held = 0;
  for (int r = top; r > top - 4; --r) held += Dealt(state, seat, suit, r) ? 1 : 0;
  if (held <= 2) return kNoSequence;
  if (Dealt(state, seat, suit, top - 1)) return Dealt(state, seat, suit, top - 2) ? kSolid : kBroken;
  return kInterior;
}

// The shortest suit the leader was dealt cards in (spades first on equal lengths), with its
// length; kNone and kNoShortest for a hand without cards.
int ShortestSuit(const GameState& state, int seat, int& length) {
  int suit = kNone;
  length = kNoShortest;
  for (int s = Spades; s >= Clubs; --s) {
    const int len = SuitLen(state, seat, s);
    if (len > 0 && len < length) {
      length = len;
      suit = s;
    }
  }
  return suit;
}

// The first bid in a suit in the seat's column of the auction, with its level; kNone when the
// seat bid no suit.
int FirstSuitBidOf(const GameState& state, int seat, int& level) {
  for (const auto& row : state.auction.Auction) {
    const i16 call = row[static_cast<std::size_t>(seat)];
    if (IsBid(call) && CallStrain(call) != NoTrump) {
      level = CallLevel(call);
      return CallStrain(call);
    }
  }
  return kNone;
}

// The strain of the seat's first bid of any strain, or kNone when it made no bid.
int FirstBidStrainOf(const GameState& state, int seat) {
  for (const auto& row : state.auction.Auction) {
    const i16 call = row[static_cast<std::size_t>(seat)];
    if (IsBid(call)) return CallStrain(call);
  }
  return kNone;
}

struct LeadChoice {
  int suit = kNone;
  const char* row = "";
};

// Against a doubled contract: the suit the double asks for (D1-D4).
LeadChoice DoubledSuit(const PlayContext& ctx, int leader, int side, int own) {
  const GameState& state = ctx.state;
  const int level = CallLevel(state.contract.Contract);
  const int trumps = TrumpStrain(state.contract.Contract);
  const auto holds = [&](int suit) { return suit != kNone && DefenderRecord(ctx, leader, suit).count > 0; };
  // D1: a doubled slam: the first suit dummy, else declarer, bid below the slam and not at the
  // four level; else the longest suit
  if (level >= kSlamLevel) {
    for (const int bidder : {state.contract.Dummy, state.contract.Declarer}) {
      int bidLevel = 0;
      const int suit = FirstSuitBidOf(state, bidder, bidLevel);
      if (suit != kNone && bidLevel != level && bidLevel != kFourLevel && holds(suit)) return {suit, "D1"};
    }
    return {LongestSuit(state, leader), "D1"};
  }
  if (trumps == NoTrump) {
    // D2: a doubled no-trump game: our side's suit, else dummy's first bid, else the shortest suit
    if (level >= kGameLevelNT) {
      if (side != kNone) return {side, "D2"};
      if (own != kNone) return {own, "D2"};
      const int dummyStrain = FirstBidStrainOf(state, state.contract.Dummy);
      if (dummyStrain != kNone && dummyStrain != NoTrump) return {dummyStrain, "D2"};
      int length = 0;
      return {ShortestSuit(state, leader, length), "D2"};
    }
    // D3: a doubled part score in no trump: our side's suit, else the longest suit
    if (side != kNone) return {side, "D3"};
    if (own != kNone) return {own, "D3"};
    return {LongestSuit(state, leader), "D3"};
  }
  // D4: a doubled suit contract below the slam names no suit: the candidate stays clubs
  return {Clubs, "D4"};
}

// The normal choice of suit (N1-N3 in no trump, S1-S6 in a suit contract).
LeadChoice NormalSuit(const PlayContext& ctx, int leader, int side) {
  const GameState& state = ctx.state;
  const int trumps = TrumpStrain(state.contract.Contract);
  const auto rec = [&](int suit) { return DefenderRecord(ctx, leader, suit); };
  const auto sequence = [&](int suit) { return KindOf(state, leader, suit) != kNoSequence; };
  const bool sideHeld = side != kNone && rec(side).count > 0;
  const bool nt = trumps == NoTrump;
  // N1/S1: five or more cards headed by a sequence to the queen or better
  for (int s = Spades; s >= Clubs; --s) {
    if (sequence(s) && rec(s).count >= 5 && rec(s).highest >= kQueen) return {s, nt ? "N1" : "S1"};
  }
  // N2/S2: the suit our side bid
  if (sideHeld) return {side, nt ? "N2" : "S2"};
  // N3: otherwise the longest suit
  if (nt) return {LongestSuit(state, leader), "N3"};
  // S3: a sequence to the jack or better
  for (int s = Spades; s >= Clubs; --s) {
    if (sequence(s) && rec(s).highest >= kJack) return {s, "S3"};
  }
  // S4: a singleton side suit, for a ruff
  int shortestLength = 0;
  const int shortest = ShortestSuit(state, leader, shortestLength);
  if (shortestLength == 1 && shortest != trumps) return {shortest, "S4"};
  // S5: a side suit of four or more headed by the jack or better
  for (int s = Spades; s >= Clubs; --s) {
    if (s != trumps && rec(s).highest >= kJack && rec(s).count >= 4) return {s, "S5"};
  }
  // S6: otherwise the longest suit
  return {LongestSuit(state, leader), "S6"};
}

// The card within the lead suit (C1-C8), its row in `row`.
Card CardInSuit(const PlayContext& ctx, int leader, int suit, const char*& row) {
  const GameState& state = ctx.state;
  const SuitRecord& r = DefenderRecord(ctx, leader, suit);
  const int n = r.count;
  const int t = r.highest;
  const int b = r.lowest;
  const bool nt = TrumpStrain(state.contract.Contract) == NoTrump;
  const bool ace = t == kAce;
  const auto card = [&](const char* which, int rank) {
    row = which;
    return CardOf(suit, rank);
  };
  // C1: a singleton
  if (n == 1) return card("C1", t);
  // C2: top of a doubleton
  if (n == 2) return card("C2", t);
  switch (KindOf(state, leader, suit)) {
    // C3: top of a solid sequence, the king from A K Q
    case kSolid: return card("C3", ace ? t - 1 : t);
    // C4: the top of the interior sequence, but the ace in a suit contract
    case kInterior: return card("C4", nt || !ace ? t - 2 : t);
    // C5: the king from A K J in a suit contract, else the top
    case kBroken: return card("C5", !nt && ace ? t - 1 : t);
    case kNoSequence: break;
  }
  const bool touching = Holds(state.deal.Hands, leader, CardOf(suit, t - 1));
  if (nt || !touching) {
    // C6: low from three to an honour, top of three small, the ace from A x x against a suit
    if (n == 3) {
      const bool honour = (t >= kJack && t <= kKing) || (ace && nt);
      return card("C6", honour ? b : t);
    }
    // C7: fourth best, but the ace from a long suit headed by it against a suit contract
    if (nt || !ace) {
      int seen = 0;
      for (int rank = kAce; rank >= 2; --rank) {
        if (Holds(state.deal.Hands, leader, CardOf(suit, rank)) && ++seen == kFourthBest)
          return card("C7", rank);
      }
    }
    return card("C7", t);
  }
  // C8: top of touching honours, the king from A K
  return card("C8", ace ? t - 1 : t);
}

}  // namespace

int LongestSuit(const GameState& state, int seat) {
  int best = Spades;
  for (int s = Spades; s >= Clubs; --s) {
    if (SuitLen(state, seat, s) > SuitLen(state, seat, best)) best = s;
  }
  return best;
}

Card OpeningLead(PlayContext& ctx, int seat) {
  const GameState& state = ctx.state;
  const AuctionView& auction = ctx.auction;
  BuildSuitSummary(ctx.tables.DefenderSummary, state.deal.Hands, seat);
  const int partner = PartnerOf(seat);

  // Step 1: the suit our side bid (S) and the leader's own suit (O).
  int side = kNone;
  if (partner == auction.OpenerSeat) {
    side = FirstSuitBid(auction.Opener);
  } else if (seat == auction.OvercallerSeat || partner == auction.OvercallerSeat) {
    side = FirstSuitBid(auction.Overcaller);
  }
  // A suit bid by the takeout doubler's partner names the suit, whichever side doubled.
  if (FirstSuitBid(auction.DoublerAdvancer) != kNone) side = FirstSuitBid(auction.DoublerAdvancer);
  int own = kNone;
  if (seat == auction.OpenerSeat) {
    own = FirstSuitBid(auction.Opener);
  } else if (seat == auction.OvercallerSeat) {
    own = FirstSuitBid(auction.Overcaller);
  }

  // Steps 2 and 3: the suit, from the double when it names one the leader holds.
  LeadChoice lead;
  if (state.contract.Doubled == 1) {
    lead = DoubledSuit(ctx, seat, side, own);
    if (lead.suit == kNone || DefenderRecord(ctx, seat, lead.suit).count == 0) lead = {};
  }
  if (lead.suit == kNone) lead = NormalSuit(ctx, seat, side);

  // Step 4: the card.
  const char* cardRow = "";
  const Card card = CardInSuit(ctx, seat, lead.suit, cardRow);
  ctx.Row(lead.row, card);
  ctx.trace.row += std::string(" ") + cardRow;
  return card;
}

}  // namespace kelvara
