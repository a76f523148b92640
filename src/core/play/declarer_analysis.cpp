// The declarer side's analysis: before the side's first card of every trick it reads the card
// map and the summaries of both its hands and works out which cards are masters, how many sure
// tricks and losers it has, which suits it can draw, what a suit yields when it gives up one,
// two or three tricks, and where it has a finesse position. The figures go into the analysis
// record of the engine's tables, which the side's second card of the trick reads unchanged.
//
// The routines below it answer questions about the trick in progress (is partner winning, the
// cheapest winner, a hold-up) and choose a ruff or a discard for a hand void in the suit led.

#include "play/declarer_analysis.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "play/play_state.h"

namespace kelvara {
namespace {

constexpr int kTrumpWindow = 5;    // trump losers are read from the five highest trumps still out
constexpr int kFinesseWindow = 5;  // a finesse list holds up to five cards, down to its honour - 5
constexpr int kNoHonour = 2;       // a hand's highest honour when it holds none of 10..A

// The board as the analysis reads it: map, summaries and hands of the declarer side.
struct Pair {
  const CardMap& map;
  const SuitSummary& summary;
  const HandTable& hands;
  int declarer;
  int dummy;
  int trump;

  i16 At(int rank, int suit) const { return map[Ix(rank)][Ix(suit)]; }
  bool Played(int rank, int suit) const { return At(rank, suit) >= kCardMapPlayedBase; }
  bool Ours(int rank, int suit) const {
    const i16 e = At(rank, suit);
    return e == declarer || e == dummy;
  }
  int Count(int who, int suit) const { return summary[Ix(who)][Ix(suit)].count; }
  int Top(int who, int suit) const { return summary[Ix(who)][Ix(suit)].highest; }
  int Low(int who, int suit) const { return summary[Ix(who)][Ix(suit)].lowest; }
  int Longer(int suit) const { return std::max(Count(declarer, suit), Count(dummy, suit)); }
};

int UnplayedCount(const Pair& p, int suit) {
  if (suit < 0 || suit >= kSuitCount) return 0;
  int n = 0;
  for (int r = 2; r <= kAce; ++r) n += p.Played(r, suit) ? 0 : 1;
  return n;
}

// Cards above the rank played in completed tricks or held by the pair: all of them means master.
bool IsMaster(const Pair& p, int rank, int suit) {
  if (rank < 2 || rank > kAce || suit < 0 || suit >= kSuitCount) return false;
  int n = 0;
  for (int r = rank + 1; r <= kAce; ++r) n += (p.Played(r, suit) || p.Ours(r, suit)) ? 1 : 0;
  return n >= kAce - rank;
}

int MasterTops(const Pair& p, int suit) {
  const bool declarerMaster = p.Count(p.declarer, suit) > 0 && IsMaster(p, p.Top(p.declarer, suit), suit);
  const bool dummyMaster = p.Count(p.dummy, suit) > 0 && IsMaster(p, p.Top(p.dummy, suit), suit);
  if (declarerMaster && dummyMaster) return 3;
  if (declarerMaster) return 1;
  if (dummyMaster) return 2;
  return 0;
}

int TrumpsOut(const Pair& p) {
  if (p.trump == NoTrump) return kTricks;
  int seen = 0;
  for (int r = 2; r <= kAce; ++r) seen += (p.Played(r, p.trump) || p.Ours(r, p.trump)) ? 1 : 0;
  return std::max(0, kTricks - seen);
}

int RuffValue(const Pair& p, int suit) {
  if (suit == p.trump) return 0;
  // L is the hand longer in the suit (the declarer on equal length), S the other.
  const bool declarerLong = p.Count(p.declarer, suit) >= p.Count(p.dummy, suit);
  const int longHand = declarerLong ? p.declarer : p.dummy;
  const int shortHand = declarerLong ? p.dummy : p.declarer;
  const int longTrumps = p.Count(longHand, p.trump);
  const int shortTrumps = p.Count(shortHand, p.trump);
  if (p.Count(shortHand, suit) == 0 || shortTrumps >= longTrumps) return 0;
  return longTrumps - shortTrumps;
}

int CashableSuit(const Pair& p, int seat) {
  const int partner = PartnerOf(seat);
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (suit == p.trump || p.Count(seat, suit) == 0) continue;
    const int top = p.Top(seat, suit);
    const bool partnerOutOfTheWay = p.Count(partner, suit) == 0 || p.Low(partner, suit) > top;
    if (IsMaster(p, top, suit) && partnerOutOfTheWay) return suit;
  }
  return NoTrump;
}

// The highest rank not played in a completed trick, or 0.
int HighestUnplayed(const Pair& p, int suit) {
  for (int r = kAce; r >= 2; --r) {
    if (!p.Played(r, suit)) return r;
  }
  return 0;
}

// Going down from a rank: the pair's cards, skipping played ones, up to the first other card.
int RunOfOurs(const Pair& p, int suit, int from) {
  int n = 0;
  for (int r = from; r >= 2; --r) {
    if (p.Played(r, suit)) continue;
    if (!p.Ours(r, suit)) break;
    ++n;
  }
  return n;
}

bool CanDrawSuit(const Pair& p, int suit) {
  // 1: the cards still out and the side's own.
  const int out = UnplayedCount(p, suit);
  int own = 0;
  for (int r = 2; r <= kAce; ++r) own += p.Ours(r, suit) ? 1 : 0;
  // 2: the side must hold the highest card still out.
  const int n = HighestUnplayed(p, suit);
  if (n == 0) return false;
  if (p.hands[Ix(n)][Ix(suit)][Ix(p.declarer)] == 0 && p.hands[Ix(n)][Ix(suit)][Ix(p.dummy)] == 0)
    return false;
  // 3, 4: its top winners are at least half the defenders' cards, rounded up.
  return RunOfOurs(p, suit, n) >= (out - own + 1) / 2;
}

int SureTricks(const Pair& p, const std::array<i16, kSuitCount>& canDraw) {
  int sure = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (canDraw[Ix(suit)] != 0) {
      sure += p.Longer(suit);  // a suit that draws runs to its length
      continue;
    }
    const int n = HighestUnplayed(p, suit);
    if (n != 0 && p.Ours(n, suit)) sure += std::min(RunOfOurs(p, suit, n), p.Longer(suit));  // top winners
  }
  return sure;
}

// Trump losers read from the five highest trumps still out, by which of them are ours (bit i
// for position i + 1) and A = trumps played in completed tricks + trumps the pair holds.
int TrumpLosersByPositions(unsigned ours, int a) {
  constexpr unsigned P1 = 1U, P2 = 2U, P3 = 4U, P4 = 8U, P5 = 16U;
  int n = 0;
  for (unsigned bits = ours; bits != 0; bits >>= 1U) n += static_cast<int>(bits & 1U);
  switch (n) {
    case 0: return 5;
    case 1: return a < 10 ? 4 : 3;
    case 4:
      if ((ours & P1) == 0) return 1;
      return (a < 10 && (ours & P2) == 0) ? 1 : 0;
    case 5: return 0;
    default: break;
  }
  switch (ours) {
    case P1 | P2: return a >= 10 ? 1 : 2;
    case P1 | P3: return a < 10 ? 3 : 2;
    case P1 | P4: return 1;
    case P1 | P5: return a < 12 ? 3 : 2;
    case P2 | P3: return 1;
    case P2 | P4: return 1;
    case P2 | P5: return a < 10 ? 3 : 2;
    case P3 | P4: return 1;
    case P3 | P5: return a < 11 ? 3 : 2;
    case P4 | P5: return 3;
    case P1 | P3 | P5: return a < 10 ? 1 : 0;
    case P1 | P4 | P5: return (a >= 10 && a < 12) ? 1 : 0;
    case P2 | P3 | P5: return a > 8 ? 1 : 2;
    case P2 | P4 | P5: return a >= 12 ? 1 : 2;
    case P3 | P4 | P5: return 2;
    default: return 0;  // 1 2 3, 1 2 4, 1 2 5, 1 3 4, 2 3 4
  }
}

int TrumpLosers(const Pair& p) {
  constexpr int kFewTrumps = 5;
  int a = 0;
  int held = 0;
  for (int r = 2; r <= kAce; ++r) {
    a += (p.Played(r, p.trump) || p.Ours(r, p.trump)) ? 1 : 0;
    held += p.Ours(r, p.trump) ? 1 : 0;
  }
  // The unplayed trumps from the highest down, ours or theirs: the first five positions.
  unsigned ours = 0;
  int position = 0;
  for (int r = kAce; r >= 2 && position < kTrumpWindow; --r) {
    if (p.Played(r, p.trump)) continue;
    if (p.Ours(r, p.trump)) ours |= 1U << static_cast<unsigned>(position);
    ++position;
  }
  if (held < kFewTrumps) {
    // Few trumps: none lost under the top trump, one under the second, else two.
    if ((ours & 1U) != 0) return 0;
    if ((ours & 2U) != 0) return 1;
    return 2;
  }
  return TrumpLosersByPositions(ours, a);
}

int LoserCount(const Pair& p) {
  if (p.trump == NoTrump) return 0;
  // M is the hand with more trumps (the declarer on equal numbers).
  const bool declarerLong = p.Count(p.declarer, p.trump) >= p.Count(p.dummy, p.trump);
  const int longHand = declarerLong ? p.declarer : p.dummy;
  const int shortHand = declarerLong ? p.dummy : p.declarer;
  int losers = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (suit == p.trump || p.Count(longHand, suit) == 0) continue;
    // The pair's top winners: each held rank must be the next highest card still out.
    int winners = 0;
    for (int r = kAce; r >= 2; --r) {
      if (!p.Ours(r, suit)) continue;
      if (RankAmongUnplayed(p.map, suit, r) != winners + 1) break;
      ++winners;
    }
    int suitLosers = p.Count(longHand, suit) - winners;
    // Below one, the losers may go negative by as much as the two hands' lengths differ.
    if (suitLosers < 1) {
      suitLosers = std::max(suitLosers, -std::abs(p.Count(longHand, suit) - p.Count(shortHand, suit)));
    }
    losers += suitLosers;
  }
  return losers + TrumpLosers(p);
}

int SuitTricksAfterLosing(const Pair& p, int suit, int k) {
  // 1: the pair's cards from the top, c2 those after exactly one defenders' card, i the
  // defenders' cards passed (stop once more than k).
  int c = 0;
  int c2 = 0;
  int i = 0;
  for (int r = kAce; r >= 2; --r) {
    if (p.Played(r, suit)) continue;
    if (p.Ours(r, suit)) {
      if (i == 1) {
        ++c2;
      } else {
        ++c;
      }
    } else if (++i > k) {
      break;
    }
  }
  // 2..4: the tricks the longer hand can take once the k tricks are lost.
  const int longer = p.Longer(suit);
  const int r = c2 - i + 1;
  if (longer < r + c) return longer - i;
  const int x = UnplayedCount(p, suit) - p.Count(p.declarer, suit) - p.Count(p.dummy, suit) - r - k;
  return x > c ? r : longer - c - k;
}

// One hand's finesse list: from the highest honour out, down to no lower than the hand's own
// highest honour - 5, up to five cards still out, each 1 (declarer's), 2 (dummy's) or 0.
std::vector<int> FinesseList(const Pair& p, int suit, int highest, int own) {
  std::vector<int> list;
  for (int r = highest; r >= std::max(2, own - kFinesseWindow) && list.size() < kFinesseWindow; --r) {
    if (p.Played(r, suit)) continue;
    const i16 e = p.At(r, suit);
    list.push_back(e == p.declarer ? 1 : (e == p.dummy ? 2 : 0));
  }
  return list;
}

bool StartsWith(const std::vector<int>& list, const std::vector<int>& pattern) {
  return list.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), list.begin());
}

bool IsPairCard(const std::vector<int>& list, std::size_t at) {
  return at < list.size() && list[at] != 0;
}

// K under a missing A (0 m); A Q with the K missing (m 0 m); A J 10 with K Q missing (m 0 0 m m);
// or m 0 followed by two cards of the pair.
bool HasFinessePosition(const std::vector<int>& list, int m) {
  return StartsWith(list, {0, m}) || StartsWith(list, {m, 0, m}) || StartsWith(list, {m, 0, 0, m, m}) ||
         (StartsWith(list, {m, 0}) && IsPairCard(list, 2) && IsPairCard(list, 3));
}

// FinesseKind for both hands: [0] with the declarer to play, [1] with dummy.
std::array<int, 2> FinesseKinds(const Pair& p, int suit) {
  // 1: the highest honour still out of each hand, and of anyone.
  int declarerHonour = kNoHonour;
  int dummyHonour = kNoHonour;
  int highest = 0;
  for (int r = kAce; r >= kTen; --r) {
    if (p.Played(r, suit)) continue;
    if (highest == 0) highest = r;
    if (declarerHonour == kNoHonour && p.At(r, suit) == p.declarer) declarerHonour = r;
    if (dummyHonour == kNoHonour && p.At(r, suit) == p.dummy) dummyHonour = r;
  }
  // 2: the lists of the hands with the jack or better.
  const std::vector<int> declarerList =
      declarerHonour >= kJack ? FinesseList(p, suit, highest, declarerHonour) : std::vector<int>{};
  const std::vector<int> dummyList =
      dummyHonour >= kJack ? FinesseList(p, suit, highest, dummyHonour) : std::vector<int>{};
  // 3, 4: a finesse position; 1 when the lead comes from the other hand toward it.
  const bool declarerPosition = HasFinessePosition(declarerList, 1);
  const bool dummyPosition = HasFinessePosition(dummyList, 2);
  if (declarerPosition && dummyPosition) return {3, 3};
  if (declarerPosition) return {2, 1};
  if (dummyPosition) return {1, 2};
  // 5: honour patterns split between the hands, with the direction of the lead.
  struct Pattern {
    std::vector<int> cards;
    bool flag;
  };
  static const std::array<Pattern, 6> kPatterns = {{{{1, 2, 0, 1}, true},
                                                    {{1, 2, 0, 2}, false},
                                                    {{1, 1, 0, 1}, false},
                                                    {{2, 1, 0, 2}, false},
                                                    {{2, 1, 0, 1}, true},
                                                    {{2, 2, 0, 2}, true}}};
  for (const Pattern& pattern : kPatterns) {
    if (StartsWith(declarerList, pattern.cards))
      return pattern.flag ? std::array<int, 2>{5, 4} : std::array<int, 2>{4, 5};
  }
  return {0, 0};
}

Pair PairOf(const PlayTables& tables, const GameState& state) {
  return Pair{tables.Map,           tables.DeclarerSummary,
              state.deal.Hands,     state.contract.Declarer,
              state.contract.Dummy, TrumpStrain(state.contract.Contract)};
}

Card CardAt(int suit, int rank) {
  return Card{static_cast<i16>(suit), static_cast<i16>(rank)};
}

}  // namespace

void BuildDeclarerAnalysis(PlayTables& tables, const GameState& state) {
  DeclarerAnalysis& a = tables.Analysis;
  a = DeclarerAnalysis{};
  const Pair p = PairOf(tables, state);
  if (p.declarer < 0 || p.declarer >= kSeatCount || p.dummy < 0 || p.dummy >= kSeatCount) return;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    const std::size_t s = Ix(suit);
    a.UnplayedCount[s] = static_cast<i16>(UnplayedCount(p, suit));
    a.MasterTops[s] = static_cast<i16>(MasterTops(p, suit));
    a.RuffValue[s] = static_cast<i16>(RuffValue(p, suit));
    a.CanDrawSuit[s] = CanDrawSuit(p, suit) ? 1 : 0;
    for (int k = 1; k <= 3; ++k)
      a.SuitTricksAfterLosing[s][Ix(k - 1)] = static_cast<i16>(SuitTricksAfterLosing(p, suit, k));
    const std::array<int, 2> finesse = FinesseKinds(p, suit);
    a.FinesseKind[0][s] = static_cast<i16>(finesse[0]);
    a.FinesseKind[1][s] = static_cast<i16>(finesse[1]);
  }
  a.TrumpsOut = static_cast<i16>(TrumpsOut(p));
  a.CashableSuit[0] = static_cast<i16>(CashableSuit(p, p.declarer));
  a.CashableSuit[1] = static_cast<i16>(CashableSuit(p, p.dummy));
  a.SureTricks = static_cast<i16>(SureTricks(p, a.CanDrawSuit));
  a.LoserCount = static_cast<i16>(LoserCount(p));
}

int RankAmongUnplayed(const CardMap& map, int suit, int rank) {
  int n = 1;
  for (int r = rank + 1; r <= kAce; ++r) n += map[Ix(r)][Ix(suit)] < kCardMapPlayedBase ? 1 : 0;
  return n;
}

// ---- The hand to play ----

DeclarerSide::DeclarerSide(PlayContext& context, int hand)
    : ctx(context),
      state(context.state),
      tables(context.tables),
      seat(hand),
      partner(PartnerOf(hand)),
      rho((hand + 3) % kSeatCount),
      declarer(context.state.contract.Declarer),
      dummy(context.state.contract.Dummy),
      trump(TrumpStrain(context.state.contract.Contract)) {}

int DeclarerSide::Count(int who, int suit) const {
  return tables.DeclarerSummary[Ix(who)][Ix(suit)].count;
}
int DeclarerSide::Top(int who, int suit) const {
  return tables.DeclarerSummary[Ix(who)][Ix(suit)].highest;
}
int DeclarerSide::Low(int who, int suit) const {
  return tables.DeclarerSummary[Ix(who)][Ix(suit)].lowest;
}

Card DeclarerSide::Led() const {
  return CardLed(state.play);
}

Card DeclarerSide::CardOf(int who) const {
  const int trick = state.play.TrickNo;
  if (trick < 0 || trick >= kTricks) return kNoCard;
  return CardOfCode(state.play.PlayRecord[Ix(trick)][Ix(who)]);
}

bool DeclarerSide::Followed(int who) const {
  const Card c = CardOf(who);
  return IsRealCard(c) && c.suit == Led().suit;
}

bool DeclarerSide::Ruffed(int who) const {
  return IsTrump(CardOf(who)) && Led().suit != trump;
}

bool DeclarerSide::Holds(Card card) const {
  return kelvara::Holds(state.deal.Hands, seat, card);
}

Card DeclarerSide::Lowest(int suit) const {
  return LowestAbove(suit, 0);
}

Card DeclarerSide::Highest(int suit) const {
  for (int r = kAce; r >= 2; --r) {
    if (Holds(CardAt(suit, r))) return CardAt(suit, r);
  }
  return kNoCard;
}

Card DeclarerSide::LowestAbove(int suit, int rank) const {
  for (int r = std::max(2, rank + 1); r <= kAce; ++r) {
    if (Holds(CardAt(suit, r))) return CardAt(suit, r);
  }
  return kNoCard;
}

int DeclarerSide::Won() const {
  return IsNorthSouth(seat) ? state.play.TricksNS : state.play.TricksEW;
}
int DeclarerSide::Lost() const {
  return IsNorthSouth(seat) ? state.play.TricksEW : state.play.TricksNS;
}
int DeclarerSide::Need() const {
  return CallLevel(state.contract.Contract) + 6;
}

// ---- Tests of the trick in progress ----

bool DeclarerMaster(const DeclarerSide& side, int rank, int suit) {
  return IsMaster(PairOf(side.tables, side.state), rank, suit);
}

bool IsMasterTop(const DeclarerSide& side, int who, int suit) {
  return suit >= 0 && suit < kSuitCount && side.Count(who, suit) > 0 &&
         DeclarerMaster(side, side.Top(who, suit), suit);
}

bool HasEntry(const DeclarerSide& side, int suit) {
  for (int b = 0; b < kSuitCount; ++b) {
    if (b == suit) continue;
    const int tops = side.Analysis().MasterTops[Ix(b)];
    if (tops == 3) return true;
    if (tops == 1 && side.seat == side.declarer && side.Count(side.dummy, b) > 0) return true;
    if (tops == 2 && side.seat == side.dummy && side.Count(side.declarer, b) > 0) return true;
  }
  return false;
}

bool PartnerWinning(const DeclarerSide& side) {
  // 1: the ranks of the card led, partner's and RHO's, when of the suit led.
  const Card led = side.Led();
  const Card partnerCard = side.CardOf(side.partner);
  const Card rhoCard = side.CardOf(side.rho);
  const int partnerRank = side.Followed(side.partner) ? partnerCard.rank : 0;
  const int rhoRank = side.Followed(side.rho) ? rhoCard.rank : 0;
  // 2: a side suit led in a suit contract: trumps decide.
  if (!side.NoTrumpContract() && led.suit != side.trump) {
    if (side.IsTrump(partnerCard)) return !side.IsTrump(rhoCard) || rhoCard.rank < partnerCard.rank;
    if (side.IsTrump(rhoCard)) return false;
  }
  // 3: otherwise partner's rank must be the highest of the three.
  return partnerRank > 0 && partnerRank >= led.rank && partnerRank > rhoRank;
}

Card CheapestWinner(const DeclarerSide& side) {
  const Card led = side.Led();
  if (side.HoldsSuit(led.suit)) {
    // 1: beat the highest card of the suit led so far.
    int target = led.rank;
    if (side.Followed(side.partner)) target = std::max<int>(target, side.CardOf(side.partner).rank);
    if (side.Followed(side.rho)) target = std::max<int>(target, side.CardOf(side.rho).rank);
    return side.LowestAbove(led.suit, target);
  }
  // 2: void: over RHO's trump, or any trump.
  const Card rhoCard = side.CardOf(side.rho);
  const int target = side.IsTrump(rhoCard) ? rhoCard.rank : 0;
  if (side.NoTrumpContract()) return kNoCard;
  return side.LowestAbove(side.trump, target);
}

bool HoldUp(const DeclarerSide& side, int suit) {
  // 1: only in the first three tricks.
  if (side.state.play.TrickNo >= 3) return false;
  const CardMap& map = side.tables.Map;
  const auto pairHolds = [&](int rank) {
    const i16 e = map[Ix(rank)][Ix(suit)];
    return e == side.declarer || e == side.dummy;
  };
  const auto seatHolds = [&](int rank) { return map[Ix(rank)][Ix(suit)] == side.seat; };
  // 2: enough top tricks to run the suit at once: no.
  const int longer = std::max(side.Count(side.seat, suit), side.Count(side.partner, suit));
  const bool ak = pairHolds(kAce) && pairHolds(kKing);
  if (ak && longer <= 2) return false;
  if (ak && pairHolds(kQueen) && longer <= 3) return false;
  if (ak && pairHolds(kQueen) && pairHolds(kJack) && longer <= 4) return false;
  // 3, 4: a stopper, of the pair when both hands hold the suit, else of the seat alone.
  if (side.Count(side.seat, suit) == 0) return false;
  bool stopper = false;
  if (side.Count(side.partner, suit) > 0) {
    const int middle = (pairHolds(kQueen) ? 1 : 0) + (pairHolds(kJack) ? 1 : 0) + (pairHolds(kTen) ? 1 : 0);
    stopper = pairHolds(kAce) || (pairHolds(kKing) && pairHolds(kQueen)) || middle >= 2;
  } else {
    stopper = seatHolds(kAce) || (seatHolds(kKing) && seatHolds(kQueen)) ||
              (seatHolds(kQueen) && seatHolds(kJack) && seatHolds(kTen));
  }
  if (!stopper) return false;
  // 5: hold up while the trick number is within 7 - the two hands' lengths as dealt.
  int dealt = 0;
  for (int r = 2; r <= kAce; ++r) {
    dealt += side.state.deal.DealWork[Ix(r)][Ix(suit)][Ix(side.seat)] != 0 ? 1 : 0;
    dealt += side.state.deal.DealWork[Ix(r)][Ix(suit)][Ix(side.partner)] != 0 ? 1 : 0;
  }
  constexpr int kHoldUpBase = 7;
  return side.state.play.TrickNo + 1 <= kHoldUpBase - dealt;
}

// ---- Ruffs and discards ----

Card RuffChoice(DeclarerSide& side, int position) {
  PlayContext& ctx = side.ctx;
  // 1: no trumps: a discard.
  if (side.NoTrumpContract() || !side.HoldsSuit(side.trump))
    return Via(ctx, "RuffChoice 1", DeclarerDiscard(side));
  const Card lowestTrump = side.Lowest(side.trump);
  // 2: second hand ruffs low.
  if (position == 1) return ctx.Row("RuffChoice 2", lowestTrump);
  const Card rhoCard = side.CardOf(side.rho);
  if (position == 2) {
    // 3: third hand over-ruffs RHO, or discards when it cannot; else ruffs low.
    if (!side.IsTrump(rhoCard)) return ctx.Row("RuffChoice 3", lowestTrump);
    const Card over = side.LowestAbove(side.trump, rhoCard.rank);
    if (IsRealCard(over)) return ctx.Row("RuffChoice 3 over-ruff", over);
    return Via(ctx, "RuffChoice 3", DeclarerDiscard(side));
  }
  // 4: fourth hand after RHO's ruff: over-ruff when a trump beats it (a discard would give the
  // trick away), else discard; with no ruff by RHO, ruff low.
  if (side.IsTrump(rhoCard)) {
    const Card over = side.LowestAbove(side.trump, rhoCard.rank);
    if (IsRealCard(over)) return ctx.Row("RuffChoice 4 over-ruff", over);
    return Via(ctx, "RuffChoice 4", DeclarerDiscard(side));
  }
  return ctx.Row("RuffChoice 4", lowestTrump);
}

Card DeclarerDiscard(DeclarerSide& side) {
  PlayContext& ctx = side.ctx;
  const int seat = side.seat;
  const auto pairCount = [&](int suit) {
    return side.Count(side.declarer, suit) + side.Count(side.dummy, suit);
  };
  // Shortest first; on equal lengths the higher-ranking suit first.
  const auto ordered = [](auto length) {
    std::array<int, kSuitCount> suits = {3, 2, 1, 0};
    std::stable_sort(suits.begin(), suits.end(), [&](int a, int b) { return length(a) < length(b); });
    return suits;
  };
  const auto byOwn = ordered([&](int suit) { return side.Count(seat, suit); });
  const auto byPair = ordered(pairCount);
  const auto sideSuitHeld = [&](int suit) { return suit != side.trump && side.HoldsSuit(suit); };
  // 1: a singleton in a suit where neither hand has a master.
  for (const int suit : byOwn) {
    if (sideSuitHeld(suit) && side.Count(seat, suit) == 1 && side.Analysis().MasterTops[Ix(suit)] == 0)
      return ctx.Row("DeclarerDiscard 1", side.Lowest(suit));
  }
  // 2: a suit of small cards (below the jack).
  for (const int suit : byPair) {
    if (sideSuitHeld(suit) && side.Top(seat, suit) < kJack)
      return ctx.Row("DeclarerDiscard 2", side.Lowest(suit));
  }
  // 3: a suit the side cannot draw, from a small card.
  for (const int suit : byPair) {
    if (sideSuitHeld(suit) && side.Analysis().CanDrawSuit[Ix(suit)] == 0 && side.Low(seat, suit) < kJack)
      return ctx.Row("DeclarerDiscard 3", side.Lowest(suit));
  }
  // 4: any side suit.
  for (const int suit : byPair) {
    if (sideSuitHeld(suit)) return ctx.Row("DeclarerDiscard 4", side.Lowest(suit));
  }
  // 5: any suit held.
  for (const int suit : byPair) {
    if (side.HoldsSuit(suit)) return ctx.Row("DeclarerDiscard 5", side.Lowest(suit));
  }
  // 6: nothing held.
  return ctx.Row("DeclarerDiscard 6", kNoCard);
}

void MarkCashOut(DeclarerMemory& memory, int from) {
  for (int t = std::max(0, from); t < kTricks; ++t) memory.CashOut[Ix(t)] = 1;
}

Card Via(PlayContext& ctx, const char* step, Card card) {
  ctx.trace.row = ctx.trace.row.empty() ? std::string(step) : std::string(step) + " > " + ctx.trace.row;
  return card;
}

Card RunDeclarerChain(PlayContext& ctx, int seat, Card (*chain)(DeclarerSide&)) {
  DeclarerSide side(ctx, seat);
  return LegalCard(side, chain(side));
}

Card LegalCard(DeclarerSide& side, Card card) {
  if (card == kNoCard) return card;  // no card at all: the fallback's answer
  const PlayState& play = side.state.play;
  const HandTable& hands = side.state.deal.Hands;
  const bool held = side.Holds(card);
  if (held && !(play.TrickCards > 0 && IsRevoke(play, hands, side.seat, card.suit))) return card;
  // A rule that names a card not held, or a revoke: the lowest card of the suit led when the
  // seat holds it, else its lowest card of the lowest suit held.
  Card legal = kNoCard;
  const Card led = side.Led();
  if (play.TrickCards > 0 && IsRealCard(led)) legal = side.Lowest(led.suit);
  for (int suit = 0; suit < kSuitCount && !IsRealCard(legal); ++suit) legal = side.Lowest(suit);
  side.ctx.trace.row += std::string("; mended ") + CardText(card) + (held ? " (a revoke)" : " (not held)") +
                        " to " + CardText(legal);
  return legal;
}

}  // namespace kelvara
