// Slam bidding: ace and king asking with its answers and the asker's continuation,
// the final slam after 5NT, and control (cue) bidding in an agreed suit.

#include "bidding/slam.h"

#include <algorithm>
#include <string>

#include "bidding/bidding_engine.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kFitCards = 8;          // own plus partner's shown length that agrees a suit
constexpr int kGrandSlamPoints = 36;  // combined points above this bid seven
constexpr int kSmallSlamPoints = 32;  // combined points above this bid six
constexpr int kKingAskPoints = 37;    // from this many combined points 4NT goes on to 5NT
constexpr int kQueen = 12, kKing = 13;

const i16 kFourNotrump = BidCode(4, NoTrump);
const i16 kFiveNotrump = BidCode(5, NoTrump);
const i16 kSixNotrump = BidCode(6, NoTrump);
const i16 kSevenNotrump = BidCode(7, NoTrump);
const i16 kGerberAsk = BidCode(4, Clubs);

std::size_t SeatIdx(int seat) {
  return static_cast<std::size_t>(((seat % 4) + 4) % 4);
}

// SlamAsk item 0 (the strain of the seat's exploration, 4 = none) and item 1 (its call
// number when started or last updated).
i16& AskStrain(BidContext& ctx, int seat) {
  return ctx.Slam().SlamAsk[0][SeatIdx(seat)];
}
i16& AskCallNumber(BidContext& ctx, int seat) {
  return ctx.Slam().SlamAsk[1][SeatIdx(seat)];
}

void EndExploration(BidContext& ctx, int seat) {
  AskStrain(ctx, seat) = NoTrump;
}

i16 Len(const BidContext& ctx, int seat, int suit) {
  return ctx.Eval(seat).SuitLen[static_cast<std::size_t>(suit)];
}

// Hcp and shortness points of the seat plus partner's shown HCP limit (kShownMin or
// kShownMax).
int CombinedPoints(const BidContext& ctx, int seat, int bound) {
  const SeatEval& e = ctx.Eval(seat);
  return e.Hcp + e.ShortPts + ctx.Shown(bound, kShownHcp, seat);
}

// The highest-ranking suit in which partner's shown length and the seat's own make
// eight cards; 4 when there is none.
int HighestEightCardFit(const BidContext& ctx, int seat) {
  for (int suit = Spades; suit >= Clubs; --suit) {
    if (ctx.Shown(kShownMin, suit, seat) + Len(ctx, seat, suit) >= kFitCards) return suit;
  }
  return NoTrump;
}

// The suit of the seat's own call k calls ago, read from its code's last digit: 4 for
// notrump, a Double, a Redouble or no call at all. A Pass reads as spades (code 3).
int OwnCallSuit(const BidContext& ctx, int k) {
  const i16 call = ctx.CallAgo(k);
  if (call < Pass) return NoTrump;
  const int digit = CallStrain(call);
  return digit <= Spades ? digit : int{NoTrump};
}

// The bid `steps` steps above `bid`; a strain digit past notrump carries into the
// next level (5S + 2 is 6C).
i16 StepsAbove(i16 bid, int steps) {
  int code = bid + steps;
  if (code % 10 > NoTrump) code += 10 - (NoTrump + 1);
  return static_cast<i16>(code);
}

// The step of an answer: the last digit of its code.
int StepOf(i16 answer) {
  return CallStrain(answer);
}

// An opponent's bid above 4S: the interference DOPI answers over.
bool IsHighInterference(i16 call) {
  return IsBid(call) && call > BidCode(4, Spades);
}

// Partner's latest bid, found in partner's column of the auction; 0 when none.
i16 PartnerLatestBid(const BidContext& ctx, int seat) {
  const AuctionTable& auction = ctx.State().auction.Auction;
  const std::size_t partner = SeatIdx(PartnerOf(seat));
  for (int row = kAuctionRows - 1; row >= 0; --row) {
    const i16 c = auction[static_cast<std::size_t>(row)][partner];
    if (c > 9) return c;
  }
  return 0;
}

// True when `bid` is a bid in `strain` (0 for no bid is in no strain).
bool BidIn(i16 bid, int strain) {
  return bid > 9 && CallStrain(bid) == strain;
}

// The next cue-bid suit: NextControlSuit, or SecondControlSuit when the first finds
// only the agreed suit. The agreed suit when neither finds a control.
i16 ControlToShow(const BidContext& ctx, int seat, int agreed) {
  const i16 first = NextControlSuit(ctx, seat, agreed);
  if (first != agreed) return first;
  return SecondControlSuit(ctx, seat, agreed);
}

// Seven of the agreed suit above 36 combined points, six above 32, else `otherwise`.
i16 SlamByPoints(int points, int agreed, i16 otherwise) {
  if (points > kGrandSlamPoints) return BidCode(7, agreed);
  if (points > kSmallSlamPoints) return BidCode(6, agreed);
  return otherwise;
}

// The count the asker gives partner's plain answer: steps 1-3 count 1-3; step 0 counts
// 4 when the asker holds none of the asked cards, else 0; any other step counts 0.
int PartnerCountFromStep(int step, int ownCount) {
  if (step >= 1 && step <= 3) return step;
  if (step == 0) return ownCount == 0 ? 4 : 0;
  return 0;
}

}  // namespace

i16 AceAnswer(BidContext& ctx, int seat, i16 ask) {
  auto scope = ctx.Enter("AceAnswer");
  const SeatBidSettings& s = ctx.Settings(seat);
  // 1: answering partner's ask ends the seat's own control bidding
  EndExploration(ctx, seat);
  // 2: the key-card answer under RKCB; else aces (kings after 5NT), four counting as none
  const bool aces = ask == kFourNotrump;
  i16 answer = Pass;
  if (s.ConvRKCB == 1) answer = KeyCardAnswer(ctx, seat, ask);
  if (answer == Pass) {
    int count = aces ? AcesHeld(ctx, seat) : KingsHeld(ctx, seat);
    if (count == 4) count = 0;
    answer = BidCode(aces ? 5 : 6, Clubs + count);
  }
  ctx.Row(2);
  // 3: DOPI over a bid above 4S: Double for step 0, Pass for 1, one or two steps above it
  const i16 rho = ctx.CallAgo(1);
  if (s.ConvDOPI == 1 && IsHighInterference(rho)) {
    ctx.Row(3);
    ctx.Note("answer " + CallText(answer) + " over " + CallText(rho));
    switch (StepOf(answer)) {
      case 0: return Double;
      case 1: return Pass;
      case 2: return StepsAbove(rho, 1);
      default: return StepsAbove(rho, 2);
    }
  }
  return answer;
}

i16 KeyCardAnswer(BidContext& ctx, int seat, i16 ask) {
  auto scope = ctx.Enter("KeyCardAnswer");
  const bool aces = ask == kFourNotrump;
  // 1: the agreed suit: the highest known eight-card fit, else the suit of the seat's
  // own call before partner's ask; without one there is no key-card answer
  int agreed = HighestEightCardFit(ctx, seat);
  if (agreed == NoTrump) agreed = OwnCallSuit(ctx, aces ? 4 : 8);
  if (agreed == NoTrump) {
    ctx.Row(1);
    return Pass;
  }
  const bool trumpKing = agreed != Clubs && ctx.Holds(seat, agreed, kKing);  // never the club king
  if (aces) {
    // 2: key cards are the aces and the trump king: 5C 0/3, 5D 1/4, 5H/5S two without/with the queen
    ctx.Row(2);
    const int keyCards = AcesHeld(ctx, seat) + (trumpKing ? 1 : 0);
    if (keyCards == 0 || keyCards == 3) return BidCode(5, Clubs);
    if (keyCards == 1 || keyCards == 4) return BidCode(5, Diamonds);
    return ctx.Holds(seat, agreed, kQueen) ? BidCode(5, Spades) : BidCode(5, Hearts);
  }
  // 3: kings other than the trump king: 6C 0, 6D 1, 6H 2, 6S 3 or more
  ctx.Row(3);
  const int kings = KingsHeld(ctx, seat) - (trumpKing ? 1 : 0);
  return BidCode(6, std::min(kings, static_cast<int>(Spades)));
}

i16 GerberAnswer(BidContext& ctx, int seat, i16 ask) {
  auto scope = ctx.Enter("GerberAnswer");
  // 1: aces after 4C, kings after 5C, in steps above the ask; four count as none
  ctx.Row(1);
  int count = ask == kGerberAsk ? AcesHeld(ctx, seat) : KingsHeld(ctx, seat);
  if (count == 4) count = 0;
  return static_cast<i16>(ask + 1 + count);
}

i16 SlamPlacement(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("SlamPlacement");
  const BiddingRecords& r = ctx.Records();
  const RoleCalls& o = r.Opener;
  const RoleCalls& p = r.Responder;
  auto same = [](const RoleCalls& a, int i, const RoleCalls& b, int j) {
    return a.Has(i) && b.Has(j) &&
           a.Strains[static_cast<std::size_t>(i)] == b.Strains[static_cast<std::size_t>(j)];
  };
  // 1: the strain both partners have bid; else the seat's own first strain
  int strain = 0;
  if (same(o, 0, p, 0)) {
    ctx.Row("1.1");  // the opening strain, raised by the responder
    strain = o.Strains[0];
  } else if (same(p, 0, o, 1)) {
    ctx.Row("1.2");  // the responder's strain, raised by the opener
    strain = p.Strains[0];
  } else if (same(o, 1, p, 1)) {
    ctx.Row("1.3");  // the strain of both second calls
    strain = p.Strains[1];
  } else {
    ctx.Row("1.4");  // the seat's own first strain
    strain = seat == r.OpenerSeat ? o.Strains[0] : p.Strains[0];
  }
  // 2: 6NT in notrump; in a suit six, or seven with two of its ace, king and queen
  if (strain < Clubs || strain > Spades) return kSixNotrump;
  return BidCode(TopHonoursHeld(ctx, seat, strain) >= 2 ? 7 : 6, strain);
}

i16 AceAskerContinuation(BidContext& ctx, int seat, i16 answer, i16 ask, int strain) {
  auto scope = ctx.Enter("AceAskerContinuation");
  const SeatBidSettings& s = ctx.Settings(seat);
  const bool aces = ask == kFourNotrump;
  // 1: the ask ends the seat's control bidding
  EndExploration(ctx, seat);
  // 2: DOPI over a bid above 4S: Double is the first step, Pass the second, one step
  // above the interference the third, any other bid the fourth
  i16 decoded = answer;
  const i16 lho = ctx.CallAgo(3);
  if (s.ConvDOPI == 1 && IsHighInterference(lho)) {
    const i16 firstStep = BidCode(aces ? 5 : 6, Clubs);
    if (answer == Double) {
      decoded = firstStep;
    } else if (answer == Pass) {
      decoded = static_cast<i16>(firstStep + 1);
    } else if (answer > 9) {
      int gap = answer - lho;
      if (gap > 5) gap -= 5;  // a step past notrump skipped five codes
      decoded = static_cast<i16>(firstStep + (gap == 1 ? 2 : 3));
    }
    ctx.Note("DOPI answer " + CallText(answer) + " read as " + CallText(decoded));
  }
  // 3: Roman Key Card continuation when it applies
  if (s.ConvRKCB == 1) {
    const i16 keyCard = KeyCardAskerContinuation(ctx, seat, answer, ask, strain, decoded);
    if (keyCard != Pass) {
      ctx.Row(3);
      return keyCard;
    }
  }
  // 4: the total of aces (kings) of both hands
  const int own = aces ? AcesHeld(ctx, seat) : KingsHeld(ctx, seat);
  const int total = own + PartnerCountFromStep(StepOf(decoded), own);
  ctx.Note("total " + std::to_string(total));
  const bool answerIsBid = answer >= BidCode(4, Clubs);
  const int answerStrain = CallStrain(answer);

  if (strain == NoTrump) {
    // 5: no agreed strain: notrump slams
    if (total <= 2) {
      ctx.Row("5.1");  // two missing: one step above the answer after 4NT, else 6NT
      return aces && answerIsBid ? StepsAbove(answer, 1) : kSixNotrump;
    }
    if (total == 3) {
      ctx.Row("5.2");  // one missing: 6NT, or 7NT after 5NT with the points for it
      return !aces && CombinedPoints(ctx, seat, kShownMin) > kGrandSlamPoints ? kSevenNotrump : kSixNotrump;
    }
    if (total == 4) {
      ctx.Row("5.3");  // all of them
      return kSixNotrump;
    }
    ctx.Row("5.4");  // a count that cannot be: no call
    return 0;
  }
  // 6: an agreed strain s
  const bool belowAnswer = strain < answerStrain;
  if (total <= 2) {
    ctx.Row("6.1");  // two missing: stop as low as the answer allows
    if (belowAnswer && answerIsBid) return aces ? StepsAbove(answer, 1) : kSixNotrump;
    return BidCode((aces ? 5 : 6) + (belowAnswer ? 1 : 0), strain);
  }
  if (total == 3) {
    ctx.Row("6.2");  // one missing: six after 4NT, seven after 5NT
    return BidCode(aces ? 6 : 7, strain);
  }
  if (total == 4) {
    ctx.Row("6.3");  // all of them: seven after 5NT; after 4NT six, or 5NT with 37 points
    if (!aces) return BidCode(7, strain);
    return CombinedPoints(ctx, seat, kShownMin) < kKingAskPoints ? BidCode(6, strain) : kFiveNotrump;
  }
  ctx.Row("6.4");  // a count that cannot be: no call
  return 0;
}

i16 KeyCardAskerContinuation(BidContext& ctx, int seat, i16 answer, i16 ask, int strain, i16 decoded) {
  auto scope = ctx.Enter("KeyCardAskerContinuation");
  const bool aces = ask == kFourNotrump;
  // 0: the agreed suit, else the suit of the seat's own call four calls ago; none: not applicable
  int a = strain;
  if (a == NoTrump) a = OwnCallSuit(ctx, 4);
  if (a < Clubs || a > Spades) {
    ctx.Row(0);
    return Pass;
  }
  // 1: own key cards: aces plus the trump king after 4NT, kings less the trump king after 5NT
  const bool trumpKing = ctx.Holds(seat, a, kKing);
  int own = aces ? AcesHeld(ctx, seat) : KingsHeld(ctx, seat);
  if (trumpKing) own += aces ? 1 : -1;
  // 2: partner's count from the step of the (decoded) answer
  const int step = StepOf(decoded);
  int partner = 0;
  if (aces) {
    if (step == 0) partner = own > 2 ? 0 : 3;
    if (step == 1) partner = own > 1 ? 1 : 4;
    if (step == 2 || step == 3) partner = 2;
  } else {
    partner = PartnerCountFromStep(step, own);
  }
  // 3: by the total
  const int total = own + partner;
  ctx.Note("total " + std::to_string(total));
  const bool belowAnswer = a < CallStrain(answer);
  const bool answerIsBid = answer >= BidCode(4, Clubs);
  auto signOff = [&]() -> i16 {
    if (belowAnswer && answerIsBid) return aces ? StepsAbove(answer, 1) : kSixNotrump;
    return BidCode((aces ? 5 : 6) + (belowAnswer ? 1 : 0), a);
  };
  if (total <= 2) {
    ctx.Row("3.1");  // two missing: stop as low as the answer allows
    return signOff();
  }
  if (total == 3) {
    ctx.Row("3.2");  // one missing: slam without the trump king, else stop
    if (trumpKing) return signOff();
    return BidCode(aces ? 6 : 7, a);
  }
  if (total == 4 || total == 5) {
    ctx.Row("3.3");  // all key cards: seven after 5NT; after 4NT six, or 5NT with 37 points
    if (!aces) return BidCode(7, a);
    return CombinedPoints(ctx, seat, kShownMin) < kKingAskPoints ? BidCode(6, a) : kFiveNotrump;
  }
  ctx.Row("3.4");  // a count that cannot be: no call
  return 0;
}

i16 AfterOwnAceAnswer(BidContext& ctx, int seat, i16 call) {
  auto scope = ctx.Enter("AfterOwnAceAnswer");
  // 1: partner placed a slam: Pass
  if (call >= BidCode(6, Clubs)) {
    ctx.Row(1);
    return Pass;
  }
  // 2: partner went to a strain other than the fit: 5NT
  const int fit = HighestEightCardFit(ctx, seat);
  if (fit != NoTrump && CallStrain(call) != fit) {
    ctx.Row(2);
    return kFiveNotrump;
  }
  // 3: no fit, or partner signed off in it: Pass
  ctx.Row(3);
  return Pass;
}

i16 StartControlBidding(BidContext& ctx, int seat, int agreed) {
  auto scope = ctx.Enter("StartControlBidding");
  const AuctionTable& auction = ctx.State().auction.Auction;
  const BiddingRecords& r = ctx.Records();
  // 1: b = 2 when partner's latest bid in the suit came first, 1 when partner bid
  // another suit before it, 0 when partner never bid it; and whether the seat bid it
  const std::size_t own = SeatIdx(seat);
  const std::size_t partner = SeatIdx(PartnerOf(seat));
  int b = 0;
  bool ownBidIt = false;
  for (int row = kAuctionRows - 1; row >= 0; --row) {
    const auto& cells = auction[static_cast<std::size_t>(row)];
    if (BidIn(cells[own], agreed)) ownBidIt = true;
    const i16 c = cells[partner];
    if (c <= 9) continue;
    const int s = CallStrain(c);
    if (b == 0 && s == agreed) {
      b = 2;
    } else if (b == 2 && s != agreed && s <= Spades) {
      b = 1;
    }
  }
  // 2: the suit was not partner's own, nor raised by partner: bid it (at LastBidLevel
  // when it ranks with or above the last bid, else one level higher)
  if (!(b == 2 || (ownBidIt && b == 1))) {
    ctx.Row(2);
    const int level = agreed < r.LastBidStrain ? r.LastBidLevel + 1 : r.LastBidLevel;
    return BidCode(level, agreed);
  }
  // 3: start the exploration: cue-bid the cheapest control, at the four level or higher
  ctx.Row(3);
  AskStrain(ctx, seat) = static_cast<i16>(agreed);
  AskCallNumber(ctx, seat) = static_cast<i16>(NextCallNumber(r, seat));
  ctx.Slam().SlamAskSeat = static_cast<i16>(SeatIdx(seat));
  const i16 control = NextControlSuit(ctx, seat, agreed);
  i16 cue = CheapestBidInStrain(r, control);
  if (CallLevel(cue) < 4) cue = BidCode(4, control);
  AskCallNumber(ctx, seat) = static_cast<i16>(NextCallNumber(r, seat));
  return cue;
}

i16 ContinueControlAsker(BidContext& ctx, int seat, int agreed) {
  auto scope = ctx.Enter("ContinueControlAsker");
  const BiddingRecords& r = ctx.Records();
  const i16 partnerBid = PartnerLatestBid(ctx, seat);
  // 1: partner signed off in the suit: Pass
  if (BidIn(partnerBid, agreed)) {
    ctx.Row(1);
    EndExploration(ctx, seat);
    return Pass;
  }
  // 2: partner bid notrump: five of the suit
  if (BidIn(partnerBid, NoTrump)) {
    ctx.Row(2);
    EndExploration(ctx, seat);
    return BidCode(5, agreed);
  }
  // 3: no slam values (32 or less with partner's upper limit): the suit at the cheapest level
  const int points = CombinedPoints(ctx, seat, kShownMax);
  if (points <= kSmallSlamPoints) {
    ctx.Row(3);
    EndExploration(ctx, seat);
    return CheapestBidInStrain(r, agreed);
  }
  // 4: the next control at the cheapest level; the exploration goes on
  const i16 control = ControlToShow(ctx, seat, agreed);
  if (control != agreed) {
    ctx.Row(4);
    return CheapestBidInStrain(r, control);
  }
  // 5: no control left to show: seven, six or the suit at the cheapest level
  ctx.Row(5);
  EndExploration(ctx, seat);
  return SlamByPoints(points, agreed, CheapestBidInStrain(r, agreed));
}

i16 ContinueControlPartner(BidContext& ctx, int seat, int agreed) {
  auto scope = ctx.Enter("ContinueControlPartner");
  const BiddingRecords& r = ctx.Records();
  const i16 partnerBid = PartnerLatestBid(ctx, seat);
  // 1: the asker bid notrump: five of the suit
  if (BidIn(partnerBid, NoTrump)) {
    ctx.Row(1);
    EndExploration(ctx, seat);
    return BidCode(5, agreed);
  }
  // 2: the asker returned to the suit: seven or six with the points, else clubs at the
  // cheapest level
  if (BidIn(partnerBid, agreed)) {
    ctx.Row(2);
    EndExploration(ctx, seat);
    return SlamByPoints(CombinedPoints(ctx, seat, kShownMax), agreed, CheapestBidInStrain(r, Clubs));
  }
  // 3: the asker is at the six level or higher: six of the suit
  if (partnerBid >= BidCode(6, Clubs)) {
    ctx.Row(3);
    EndExploration(ctx, seat);
    return BidCode(6, agreed);
  }
  // 4: show the next control at the cheapest level
  ctx.Row(4);
  return CheapestBidInStrain(r, ControlToShow(ctx, seat, agreed));
}

i16 ControlReplyCheck(BidContext& ctx, int seat, i16 call) {
  auto scope = ctx.Enter("ControlReplyCheck");
  (void)call;  // partner's own call: never a jump cue bid in a strain partner has not bid
  // 1: end the exploration, note the call number, and find no cue-bid strain
  ctx.Row(1);
  EndExploration(ctx, seat);
  AskCallNumber(ctx, seat) = static_cast<i16>(NextCallNumber(ctx.Records(), seat));
  return NoTrump;
}

bool ControlBiddingPending(const BidContext& ctx, int seat, int callNumber) {
  const SlamState& slam = ctx.Slam();
  return slam.SlamAsk[0][SeatIdx(seat)] != NoTrump && slam.SlamAsk[1][SeatIdx(seat)] != callNumber;
}

i16 ContinueControlBidding(BidContext& ctx, int seat) {
  const int agreed = AskStrain(ctx, seat);
  if (ctx.Slam().SlamAskSeat == static_cast<i16>(SeatIdx(seat)))
    return ContinueControlAsker(ctx, seat, agreed);
  return ContinueControlPartner(ctx, seat, agreed);
}

}  // namespace kelvara
