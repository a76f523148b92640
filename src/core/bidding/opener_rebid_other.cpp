// The opener's second call after every opening other than one of a suit at the one
// level: 1NT, 2NT and 3NT, the two-level suit openings (strong twos, weak twos, the
// strong artificial 2C and Flannery 2D) and the suit openings at the three to five
// level. Most answers are conventional: Stayman, Jacoby and Texas transfers, Flint,
// Gerber, the quantitative 4NT and 5NT, the feature or Ogust answer to 2NT facing a
// weak two, the Flannery 2NT answer, and the answers to 4NT, 5NT and a five-level
// raise. Each branch notes in the opener's PartnerShown what the response showed.
//
// There is no filter against the opponents' strains here; OpenerSecondCall passes the
// result through CheckBidLimits, which turns a bid the auction has passed into Pass.

#include <initializer_list>

#include "bidding/named_bids.h"
#include "bidding/procedures.h"
#include "bidding/shared_routines.h"
#include "bidding/slam.h"

namespace kelvara {
namespace {

using namespace bids;  // NOLINT: the rows name their bids

constexpr int kMajorFour = 4;       // a four-card major answers Stayman
constexpr int kSupport = 3;         // three cards support the responder's suit
constexpr int kDoubleton = 2;       // two cards make a fit for a six-card suit
constexpr int kFiveCardSuit = 5;    // a five-card suit to show
constexpr int kSixCardSuit = 6;     // a six-card suit to rebid
constexpr int kSevenCardSuit = 7;   // a seven-card suit to bid game in
constexpr int kTexasMinorHcp = 17;  // 1NT - 4D without Texas: five diamonds from 17 HCP
constexpr int kGambleLength = 6;    // Gambling 3NT: the opener's running minor
constexpr int kThreeNTBase = 25;    // 3NT opening: 26 HCP accept one step, 27 two
constexpr int kFlanneryGoOn = 15;   // Flannery: opening points to accept an invitation
constexpr int kStrongTwoJump = 25;  // strong two: opening points for a jump rebid
constexpr int kOgustGoodHcp = 9;    // Ogust: a good hand from 9 HCP ...
constexpr int kOgustGoodSuit = 5;   // ... a good suit from 5 HCP in it

constexpr int kOneLevel = 10;  // the same strain one level higher

bool IsMinorSuit(int strain) {
  return strain == Clubs || strain == Diamonds;
}
bool IsMajorSuit(int strain) {
  return strain == Hearts || strain == Spades;
}

// The opening, the response and the opener's hand, as the rows read them.
struct Rebid {
  BidContext& ctx;
  int seat;
  const SeatEval& eval;
  const SeatBidSettings& settings;
  i16 oc;  // the opening bid
  int os;  // its strain
  i16 rc;  // the responder's first call
  int rs;  // its strain (4 for notrump and a Double)
  int rl;  // its level (0 for Pass, Double, Redouble)
  i16 lb;  // the last bid of the auction

  int Len(int suit) const {
    return suit >= Clubs && suit <= Spades ? eval.SuitLen[static_cast<std::size_t>(suit)] : 0;
  }
  int Hcp() const { return eval.Hcp; }
  int OpeningPoints() const { return eval.Hcp + eval.ShortPts; }
  bool Balanced() const { return IsBalanced(eval); }
  bool ResponseIsBid() const { return rc > 9; }
  i16 Cheapest(int strain) const { return CheapestBidInStrain(ctx.Records(), strain); }

  // Shown: the responder's HCP range.
  void ShowHcp(int lo, int hi) const {
    ctx.SetShown(kShownMin, kShownHcp, seat, lo);
    ctx.SetShown(kShownMax, kShownHcp, seat, hi);
  }
  // Shown: at least `length` cards in a suit.
  void ShowLength(int suit, int length) const { ctx.SetShown(kShownMin, suit, seat, length); }
  // Shown: at least two cards in every suit.
  void ShowEverySuit() const {
    for (int suit = Clubs; suit <= Spades; ++suit) ShowLength(suit, kDoubleton);
  }
};

Rebid ReadRebid(BidContext& ctx, int seat) {
  const BiddingRecords& r = ctx.Records();
  return Rebid{ctx,
               seat,
               ctx.Eval(seat),
               ctx.Settings(seat),
               r.Opener.Calls[0],
               CallStrain(r.Opener.Calls[0]),
               r.Responder.Calls[0],
               r.Responder.Strains[0],
               r.Responder.Levels[0],
               r.LastBid};
}

// Stayman's answer at `level`: hearts with four, else spades with four, else diamonds.
i16 StaymanAnswer(const Rebid& r, int level) {
  if (r.Len(Hearts) >= kMajorFour) return BidCode(level, Hearts);
  if (r.Len(Spades) >= kMajorFour) return BidCode(level, Spades);
  return BidCode(level, Diamonds);
}

// Three notrump without three cards in the responder's suit, else four of the suit.
i16 GameInSuitOrNotrump(const Rebid& r, int suit) {
  return r.Len(suit) < kSupport ? kThreeNotrump : BidCode(4, suit);
}

// The quantitative answer: one step above the ask with `min` + 1 HCP, two with
// `min` + 2, else Pass.
i16 QuantitativeAnswer(const Rebid& r, int min, i16 oneUp, i16 twoUp) {
  if (r.Hcp() == min + 1) return oneUp;
  if (r.Hcp() == min + 2) return twoUp;
  return Pass;
}

// The rows "4NT" and "5NT" after 2NT and 3NT, which note nothing: the quantitative
// answer with the opening's minimum `min`.
i16 QuantitativeRow(const Rebid& r, int min) {
  if (r.rc == kFourNotrump) {
    r.ctx.Row("4NT");
    return QuantitativeAnswer(r, min, kFiveNotrump, kSixNotrump);
  }
  r.ctx.Row("5NT");
  return QuantitativeAnswer(r, min, kSixNotrump, kSevenNotrump);
}

// The first of the suits, in the order given, with at least `length` cards; 4 when none.
int FirstWithLength(const Rebid& r, std::initializer_list<int> suits, int length) {
  for (int suit : suits) {
    if (r.Len(suit) >= length) return suit;
  }
  return NoTrump;
}

// The lowest suit other than `except` with four or more cards, at the cheapest level;
// `otherwise` when there is none.
i16 LowestFourCardSuit(const Rebid& r, int except, i16 otherwise) {
  for (int suit = Clubs; suit <= Spades; ++suit) {
    if (suit != except && r.Len(suit) >= kMajorFour) return r.Cheapest(suit);
  }
  return otherwise;
}

// A raise of the responder's new suit: one level up for a minor up to the four level
// or a major up to the three level; else Pass.
i16 RaiseNewSuit(const Rebid& r) {
  const bool low = (IsMinorSuit(r.rs) && r.rl <= 4) || (IsMajorSuit(r.rs) && r.rl <= 3);
  return low ? static_cast<i16>(r.rc + kOneLevel) : i16{Pass};
}

// The slam answers every two-level and higher suit opening gives first: aces to 4NT,
// the slam to 5NT, the trump honours to a five-level raise. 0 when none applies.
i16 SlamAnswer(Rebid& r) {
  if (r.rc == kFourNotrump) {
    r.ctx.Row("S1");  // S1: 4NT asks for aces
    return AceAnswer(r.ctx, r.seat, kFourNotrump);
  }
  if (r.rc == kFiveNotrump) {
    r.ctx.Row("S2");  // S2: 5NT places the slam
    return SlamPlacement(r.ctx, r.seat);
  }
  if (r.rc == BidCode(5, r.os)) {
    r.ctx.Row("S3");  // S3: five of the opening suit asks for trump honours
    return TrumpHonourAnswer(r.ctx, r.seat, r.rc);
  }
  return 0;
}

i16 RebidAfterWeakTwo(BidContext& ctx, int seat);
i16 RebidAfterStrongTwo(BidContext& ctx, int seat);

// The Flannery 2D opener (five hearts, four spades) after the response.
i16 RebidAfterFlannery(Rebid& r) {
  BidContext& ctx = r.ctx;
  const bool goOn = r.OpeningPoints() >= kFlanneryGoOn;
  if (r.rc == kTwoHearts || r.rc == kTwoSpades) {
    ctx.Row("F1");  // F1: a sign-off in a major
    r.ShowHcp(0, 5);
    return Pass;
  }
  if (r.rc == kTwoNotrump) {
    ctx.Row("F2");  // F2: 2NT asks for the minors: 3-1, 1-3, 2-2, 4-0, 0-4
    r.ShowHcp(10, 15);
    const int clubs = r.Len(Clubs), diamonds = r.Len(Diamonds);
    if (clubs == 3 && diamonds == 1) return kThreeClubs;
    if (clubs == 1 && diamonds == 3) return kThreeDiamonds;
    if (clubs == 2 && diamonds == 2) return kThreeHearts;
    if (clubs == 4 && diamonds == 0) return kThreeSpades;
    if (clubs == 0 && diamonds == 4) return kThreeNotrump;
    return Pass;
  }
  if (r.rc == kThreeClubs || r.rc == kThreeDiamonds) {
    ctx.Row("F3");  // F3: an invitation in a minor: raise it or bid 3NT with the points
    r.ShowLength(r.rs, kMajorFour);
    r.ShowHcp(6, 9);
    if (!goOn) return Pass;
    return r.Len(r.rs) >= kSupport ? static_cast<i16>(r.rc + kOneLevel) : kThreeNotrump;
  }
  if (r.rc == kThreeHearts || r.rc == kThreeSpades) {
    ctx.Row("F4");  // F4: an invitation in a major: game with the points
    r.ShowLength(r.rs, kMajorFour);
    r.ShowHcp(10, 12);
    return goOn ? static_cast<i16>(r.rc + kOneLevel) : i16{Pass};
  }
  if (r.rc == kFourClubs) {
    ctx.Row("F5");  // F5: 4C transfers to hearts
    r.ShowLength(Hearts, kSupport);
    r.ShowHcp(13, 15);
    return kFourHearts;
  }
  if (r.rc == kFourDiamonds) {
    ctx.Row("F6");  // F6: 4D transfers to spades
    r.ShowLength(Spades, kMajorFour);
    r.ShowHcp(13, 15);
    return kFourSpades;
  }
  if (r.rc == kFourHearts || r.rc == kFourSpades) {
    ctx.Row("F7");  // F7: game in a major
    r.ShowLength(r.rs, kMajorFour);
    r.ShowHcp(13, 15);
    return Pass;
  }
  ctx.Row("F8");  // F8: anything else
  return Pass;
}

// The strong artificial 2C after the response.
i16 RebidAfterStrongClub(Rebid& r) {
  BidContext& ctx = r.ctx;
  if (r.rc == kTwoDiamonds) {
    // C1: the negative 2D: a six-card suit (not clubs), a five-card suit by shape, else 3NT
    ctx.Row("C1");
    r.ShowHcp(0, 7);
    const int six = FirstWithLength(r, {Spades, Hearts, Diamonds}, kSixCardSuit);
    if (six != NoTrump) return r.Cheapest(six);
    if (r.Balanced()) {
      if (r.Len(Spades) == kFiveCardSuit) return kTwoSpades;
      if (r.Len(Hearts) == kFiveCardSuit) return kTwoHearts;
    } else {
      if (r.Len(Diamonds) == kFiveCardSuit) return kThreeDiamonds;
      if (r.Len(Clubs) == kFiveCardSuit) return kThreeClubs;
    }
    return kThreeNotrump;
  }
  if (r.rc == kTwoNotrump) {
    // C2: the balanced positive 2NT: a five-card major when balanced, a minor when not
    ctx.Row("C2");
    r.ShowEverySuit();
    r.ShowHcp(8, 10);
    const int five = r.Balanced() ? FirstWithLength(r, {Spades, Hearts}, kFiveCardSuit)
                                  : FirstWithLength(r, {Diamonds, Clubs}, kFiveCardSuit);
    return five != NoTrump ? BidCode(3, five) : kThreeNotrump;
  }
  if (r.ResponseIsBid() && r.rs == NoTrump) {
    ctx.Row("C3");  // C3: notrump at another level
    return Pass;
  }
  if (r.ResponseIsBid()) {
    // C4: a positive suit: raise with three, else show a five-card suit at the level of the last bid
    ctx.Row("C4");
    r.ShowLength(r.rs, kMajorFour);
    r.ShowHcp(8, 11);
    if (r.Len(r.rs) >= kSupport) return RaiseNewSuit(r);
    int strain = FirstWithLength(r, {Spades, Hearts}, kFiveCardSuit);
    if (strain == NoTrump && !r.Balanced()) strain = FirstWithLength(r, {Diamonds, Clubs}, kFiveCardSuit);
    const i16 bid = BidCode(r.ctx.Records().LastBidLevel, strain);
    return bid < r.lb ? static_cast<i16>(bid + kOneLevel) : bid;
  }
  ctx.Row("C5");  // C5: no bid from the responder
  return Pass;
}

}  // namespace

i16 RebidAfterOneNotrump(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterOneNotrump");
  Rebid r = ReadRebid(ctx, seat);
  const SeatBidSettings& s = r.settings;
  const bool jacoby = s.ConvJacoby == 1;
  const bool texas = s.ConvTexas == 1;
  const bool minimum = r.Hcp() == s.OneNTMin;
  switch (r.rc) {
    case kTwoClubs:
      ctx.Row("2C");  // Stayman: a four-card major, hearts first, else 2D
      r.ShowHcp(8, 14);
      return StaymanAnswer(r, 2);
    case kTwoDiamonds:
      ctx.Row("2D");  // Jacoby to hearts, or a weak sign-off
      r.ShowHcp(0, jacoby ? 14 : 6);
      return jacoby ? kTwoHearts : i16{Pass};
    case kTwoHearts:
      ctx.Row("2H");  // Jacoby to spades, or a weak sign-off
      r.ShowHcp(0, jacoby ? 14 : 6);
      return jacoby ? kTwoSpades : i16{Pass};
    case kTwoSpades:
      ctx.Row("2S");  // a weak sign-off
      r.ShowHcp(0, 6);
      return Pass;
    case kTwoNotrump:
      ctx.Row("2NT");  // invitation: game unless minimum
      r.ShowHcp(8, 9);
      return minimum ? i16{Pass} : kThreeNotrump;
    case kThreeClubs:
      if (r.ctx.Records().Overcaller.Call(0) >= kTwoClubs) {
        ctx.Row("3C/O");  // Stayman at the three level over a two-level overcall
        r.ShowHcp(8, 9);
        return StaymanAnswer(r, 3);
      }
      [[fallthrough]];
    case kThreeDiamonds:
      ctx.Row("3m");  // a five-card minor, game values: 3NT, or four with support
      r.ShowLength(r.rs, kFiveCardSuit);
      r.ShowHcp(12, 16);
      return GameInSuitOrNotrump(r, r.rs);
    case kThreeHearts:
    case kThreeSpades:
      ctx.Row("3M");  // a five-card major, game values: 3NT, or four with support
      r.ShowLength(r.rs, kFiveCardSuit);
      r.ShowHcp(10, 14);
      return GameInSuitOrNotrump(r, r.rs);
    case kThreeNotrump:
      ctx.Row("3NT");  // to play
      r.ShowHcp(10, 14);
      return Pass;
    case kFourClubs:
      ctx.Row("4C");  // Gerber
      return GerberAnswer(ctx, seat, kFourClubs);
    case kFourDiamonds:
      ctx.Row("4D");  // Texas to hearts; else long diamonds, five with a fit and a maximum
      if (texas) {
        r.ShowLength(Diamonds, kSixCardSuit);
        r.ShowLength(Hearts, kSixCardSuit);
        r.ShowHcp(6, 9);
        return kFourHearts;
      }
      r.ShowLength(Diamonds, kSixCardSuit);
      r.ShowHcp(10, 12);
      return r.Len(Diamonds) >= kDoubleton && r.Hcp() >= kTexasMinorHcp ? kFiveDiamonds : i16{Pass};
    case kFourHearts:
      ctx.Row("4H");  // Texas to spades, or hearts to play
      r.ShowLength(texas ? Spades : Hearts, kSixCardSuit);
      r.ShowHcp(6, 9);
      return texas ? kFourSpades : i16{Pass};
    case kFourSpades:
      ctx.Row("4S");  // spades to play
      r.ShowLength(Spades, kSixCardSuit);
      r.ShowHcp(6, 9);
      return Pass;
    case kFourNotrump:
      ctx.Row("4NT");  // quantitative: 5NT or 6NT with a better hand
      r.ShowHcp(15, 16);
      return QuantitativeAnswer(r, s.OneNTMin, kFiveNotrump, kSixNotrump);
    case kFiveNotrump:
      ctx.Row("5NT");  // quantitative: 6NT or 7NT with a better hand
      r.ShowHcp(19, 20);
      return QuantitativeAnswer(r, s.OneNTMin, kSixNotrump, kSevenNotrump);
    case BidCode(6, NoTrump):
      ctx.Row("6NT");  // to play
      r.ShowHcp(17, 18);
      return Pass;
    default:
      ctx.Row("other");  // any other call, Pass and doubles included
      return Pass;
  }
}

i16 RebidAfterTwoNotrump(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterTwoNotrump");
  Rebid r = ReadRebid(ctx, seat);
  const SeatBidSettings& s = r.settings;
  switch (r.rc) {
    case kThreeClubs:
      ctx.Row("3C");  // Stayman
      return StaymanAnswer(r, 3);
    case kThreeDiamonds:
      ctx.Row("3D");  // Jacoby or Flint to hearts; else a natural five-card suit
      if (s.ConvJacoby == 1 || s.ConvFlint == 1) return kThreeHearts;
      return r.Len(Diamonds) < kSupport ? kThreeNotrump : kFourDiamonds;
    case kThreeHearts:
      ctx.Row("3H");  // Jacoby to spades; else natural
      if (s.ConvJacoby == 1) return kThreeSpades;
      return GameInSuitOrNotrump(r, Hearts);
    case kThreeSpades:
      ctx.Row("3S");  // natural
      return GameInSuitOrNotrump(r, Spades);
    case kFourClubs:
      ctx.Row("4C");  // Gerber
      return GerberAnswer(ctx, seat, kFourClubs);
    case kFourDiamonds:
      ctx.Row("4D");  // Texas to hearts; else five diamonds with a doubleton
      if (s.ConvTexas == 1) return kFourHearts;
      return r.Len(Diamonds) < kDoubleton ? i16{Pass} : kFiveDiamonds;
    case kFourHearts:
      ctx.Row("4H");  // Texas to spades; else to play
      return s.ConvTexas == 1 ? kFourSpades : i16{Pass};
    case kFourNotrump:
    case kFiveNotrump: return QuantitativeRow(r, s.TwoNTMin);  // quantitative
    default:
      ctx.Row("other");  // any other call
      return Pass;
  }
}

i16 RebidAfterThreeNotrump(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterThreeNotrump");
  Rebid r = ReadRebid(ctx, seat);
  if (r.oc != kThreeNotrump) {
    ctx.Row(1);  // 1: 4NT and 5NT openings have nothing to add
    return Pass;
  }
  if (r.settings.ConvGambling3NT == 1) {
    // 2: the gambler corrects to 4D unless the responder's strain is its running suit
    ctx.Row(2);
    return r.Len(r.rs) < kGambleLength ? kFourDiamonds : i16{Pass};
  }
  switch (r.rc) {
    case kFourClubs:
      ctx.Row("4C");  // a major ask: hearts, spades, else 4D
      return StaymanAnswer(r, 4);
    case kFourDiamonds:
      ctx.Row("4D");  // five diamonds with a doubleton
      return r.Len(Diamonds) < kDoubleton ? i16{Pass} : kFiveDiamonds;
    case kFourNotrump:
    case kFiveNotrump: return QuantitativeRow(r, kThreeNTBase);  // quantitative
    default:
      ctx.Row("other");  // any other call
      return Pass;
  }
}

i16 RebidAfterTwoMinor(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterTwoMinor");
  Rebid r = ReadRebid(ctx, seat);
  // 1: the slam answers
  if (const i16 answer = SlamAnswer(r); answer != 0) return answer;
  // 2: strong twos
  if (r.settings.ConvWeak2 == 0) {
    ctx.Row(2);
    return RebidAfterStrongTwo(ctx, seat);
  }
  // 3: a weak 2D
  if (r.os == Diamonds && r.settings.ConvFlannery == 0) {
    ctx.Row(3);
    return RebidAfterWeakTwo(ctx, seat);
  }
  // 4: Flannery 2D
  if (r.os == Diamonds) {
    ctx.Row(4);
    return RebidAfterFlannery(r);
  }
  // 5: the strong artificial 2C
  ctx.Row(5);
  return RebidAfterStrongClub(r);
}

i16 RebidAfterTwoMajor(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterTwoMajor");
  Rebid r = ReadRebid(ctx, seat);
  // 1: the slam answers
  if (const i16 answer = SlamAnswer(r); answer != 0) return answer;
  // 2: weak or strong by the convention
  ctx.Row(2);
  return r.settings.ConvWeak2 == 1 ? RebidAfterWeakTwo(ctx, seat) : RebidAfterStrongTwo(ctx, seat);
}

namespace {

i16 RebidAfterWeakTwo(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterWeakTwo");
  Rebid r = ReadRebid(ctx, seat);
  if (r.rc == kTwoNotrump) {
    r.ShowHcp(15, 18);
    if (r.settings.ConvOgust == 1) {
      // 1a: Ogust: 3C/3D a bad hand with a bad/good suit, 3H/3S a good hand likewise
      ctx.Row("1a");
      const bool goodSuit = r.eval.SuitHcp[static_cast<std::size_t>(r.os)] >= kOgustGoodSuit;
      if (r.Hcp() < kOgustGoodHcp) return goodSuit ? kThreeDiamonds : kThreeClubs;
      return goodSuit ? kThreeSpades : kThreeHearts;
    }
    // 1b: a feature: the lowest ace, else the lowest void, else the suit again
    ctx.Row("1b");
    for (int suit = Clubs; suit <= Spades; ++suit) {
      if (ctx.Holds(seat, suit, kAce)) return BidCode(3, suit);
    }
    for (int suit = Clubs; suit <= Spades; ++suit) {
      if (r.Len(suit) == 0) return BidCode(3, suit);
    }
    return static_cast<i16>(r.oc + kOneLevel);
  }
  if (!r.ResponseIsBid() || r.rs == r.os || r.rs == NoTrump) {
    ctx.Row(2);  // 2: a raise, notrump or no bid: Pass
    return Pass;
  }
  // 3: a new suit: raise with two, else a four-card side suit, else the suit again
  ctx.Row(3);
  r.ShowLength(r.rs, kFiveCardSuit);
  r.ShowHcp(12, 14);
  if (r.Len(r.rs) >= kDoubleton) return static_cast<i16>(r.rc + kOneLevel);
  const i16 again = static_cast<i16>(r.oc + kOneLevel);
  if (r.Len(r.os) < kSevenCardSuit) return LowestFourCardSuit(r, r.os, again);
  return again;
}

i16 RebidAfterStrongTwo(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterStrongTwo");
  Rebid r = ReadRebid(ctx, seat);
  const i16 again = static_cast<i16>(r.oc + kOneLevel);
  if (r.rc == kTwoNotrump) {
    // 1: the negative 2NT: the suit again (a jump with 25), the other major, 3NT, the suit
    ctx.Row(1);
    r.ShowHcp(0, 7);
    if (r.Len(r.os) >= kSixCardSuit)
      return r.OpeningPoints() < kStrongTwoJump ? again : static_cast<i16>(r.oc + 2 * kOneLevel);
    if (r.os == Spades && r.Len(Hearts) >= kFiveCardSuit) return kThreeHearts;
    if (r.os == Hearts && r.Len(Spades) >= kFiveCardSuit) return kThreeSpades;
    if (r.Balanced()) return kThreeNotrump;
    return again;
  }
  if (!r.ResponseIsBid()) {
    ctx.Row("nb");  // no bid from the responder: nothing to raise or answer
    return Pass;
  }
  if (r.rs == r.os) {
    // 2: a raise: game over three, trump honours over five
    ctx.Row(2);
    r.ShowLength(r.os, kMajorFour);
    r.ShowHcp(8, 12);
    if (r.rl == 3) return BidCode(4, r.os);
    if (r.rl == 5) return TrumpHonourAnswer(ctx, seat, r.rc);
    return Pass;
  }
  if (r.rs == NoTrump) {
    // 3: notrump: 3NT to play, 4NT asks for aces, 5NT places the slam
    ctx.Row(3);
    r.ShowEverySuit();
    if (r.rl == 3) {
      r.ShowHcp(8, 10);
      return Pass;
    }
    if (r.rl == 4) return AceAnswer(ctx, seat, kFourNotrump);
    if (r.rl == 5) return SlamPlacement(ctx, seat);
    return Pass;
  }
  // 4: a new suit: raise with three; else the suit to game with seven, again with six,
  // 3NT when balanced, a four-card side suit, or the suit again
  ctx.Row(4);
  r.ShowLength(r.rs, kMajorFour);
  r.ShowHcp(8, 12);
  if (r.Len(r.rs) >= kSupport) return RaiseNewSuit(r);
  const i16 game = BidCode(4, r.os);
  if (r.Len(r.os) >= kSevenCardSuit && r.lb < game) return game;
  if (r.Len(r.os) >= kSixCardSuit && r.lb < again) return again;
  if (r.Balanced() && r.lb < kThreeNotrump) return kThreeNotrump;
  return LowestFourCardSuit(r, r.os, again);
}

// The answers of a suit opening at the three to five level, alike in both families.
i16 RebidAfterHighOpening(BidContext& ctx, int seat) {
  Rebid r = ReadRebid(ctx, seat);
  if (const i16 answer = SlamAnswer(r); answer != 0) return answer;
  ctx.Row("S4");  // S4: nothing else is answered
  return Pass;
}

}  // namespace

i16 RebidAfterHighMinor(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterHighMinor");
  return RebidAfterHighOpening(ctx, seat);
}

i16 RebidAfterHighMajor(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("RebidAfterHighMajor");
  return RebidAfterHighOpening(ctx, seat);
}

}  // namespace kelvara
