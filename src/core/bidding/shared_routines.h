#pragma once
// Small routines the decision procedures of every role share: the final check of a
// chosen bid, suit finders over the seat's own hand, the fit finder over what partner
// has shown, honour tests, the control suit for a cue bid and an auction query. None
// of them changes any state.

#include "bidding/bid_context.h"

namespace kelvara {

/// The smaller of two values.
constexpr i16 Smaller(int a, int b) {
  return static_cast<i16>(a < b ? a : b);
}
/// The larger of two values.
constexpr i16 Larger(int a, int b) {
  return static_cast<i16>(a > b ? a : b);
}
/// The largest of three values.
constexpr i16 Largest(int a, int b, int c) {
  return Larger(Larger(a, b), c);
}

/// True for hearts and spades.
constexpr bool IsMajorSuit(int strain) {
  return strain == Hearts || strain == Spades;
}
/// True for clubs and diamonds.
constexpr bool IsMinorSuit(int strain) {
  return strain == Clubs || strain == Diamonds;
}
/// The game bid in a suit: four of a major, five of a minor.
constexpr i16 GameBidIn(int strain) {
  return BidCode(IsMajorSuit(strain) ? 4 : 5, strain);
}
/// What NamedStrain gives for a call that named no strain.
constexpr int kNoStrain = -1;
/// The strain a bid named; kNoStrain for a Pass, Double or Redouble.
constexpr int NamedStrain(i16 call) {
  return IsBid(call) ? CallStrain(call) : kNoStrain;
}
/// True for the four suits.
constexpr bool IsSuitStrain(int strain) {
  return strain >= Clubs && strain <= Spades;
}
/// The seat's length in a strain as SuitLen holds it (0 for No Trump), 0 for a value
/// that is no strain (a stored strain of -1, or of a Pass read as a strain).
constexpr i16 LengthIn(const SeatEval& eval, int strain) {
  return strain >= 0 && strain < static_cast<int>(eval.SuitLen.size())
             ? eval.SuitLen[static_cast<std::size_t>(strain)]
             : i16{0};
}
/// The seat's high-card points in a suit, 0 for a value that is no suit.
constexpr i16 HonoursIn(const SeatEval& eval, int strain) {
  return strain >= Clubs && strain <= Spades ? eval.SuitHcp[static_cast<std::size_t>(strain)] : i16{0};
}
/// High-card points plus shortness points.
constexpr int PointsWithShortness(const SeatEval& eval) {
  return eval.Hcp + eval.ShortPts;
}

/// True when the hand counts as balanced (BalancedClass is not 0).
constexpr bool IsBalanced(const SeatEval& eval) {
  return eval.BalancedClass != 0;
}

/// The largest code anywhere in the auction table: the highest bid made so far, or a
/// pass or double code when nobody has bid, 0 for an empty auction.
i16 HighestAuctionCode(const AuctionTable& auction);

/// The highest bid of the auction (HighestAuctionCode of the auction table).
i16 HighestBid(const BidContext& ctx);
/// The lowest bid of `strain` above `reference`: at the reference's level when the
/// strain ranks above the reference's strain, else one level higher.
i16 CheapestBidAbove(i16 reference, int strain);
/// The bid of `strain` at the level of `reference`, one level higher when the strain
/// ranks below the reference's; for the reference's own strain the reference itself
/// (which the final check turns into Pass).
i16 LevelBidOver(i16 reference, int strain);

/// The bid of `strain` at the cheapest level over the last bid: at LastBidLevel when
/// the strain ranks above LastBidStrain, else one level higher.
i16 CheapestBidInStrain(const BiddingRecords& records, int strain);

/// High-card points of the seat's holding in a suit (ace 4, king 3, queen 2, jack 1).
i16 SuitHonourPoints(const BidContext& ctx, int seat, int suit);
/// How many of the ace, king and queen of a suit the seat holds (0..3).
i16 TopHonoursHeld(const BidContext& ctx, int seat, int suit);
/// How many aces the seat holds.
i16 AcesHeld(const BidContext& ctx, int seat);
/// How many kings the seat holds.
i16 KingsHeld(const BidContext& ctx, int seat);

/// The call as it may stand at the end of a procedure: Double and Redouble stay (the
/// dispatcher judges them), a bid stays when it is above every call of the auction
/// and not above 7NT with a real strain; anything else becomes Pass.
i16 CheckBidLimits(const BidContext& ctx, i16 call);

/// CheckBidLimits that also notes in the trace a bid it turned into Pass.
i16 CheckBidLimitsNoted(BidContext& ctx, i16 call);

/// The length of the seat's longest suit.
i16 LongestLength(const BidContext& ctx, int seat);
/// The seat's longest suit; of equal lengths the higher-ranking.
i16 LongestSuit(const BidContext& ctx, int seat);
/// The seat's longest suit other than `suit`; of equal lengths the higher-ranking. A
/// value outside the four suits excludes nothing.
i16 LongestOtherSuit(const BidContext& ctx, int seat, int suit);
/// The suit of the longest known fit (own length plus partner's shown length, at least
/// eight cards; of equal sums the higher-ranking suit), or 4 when there is none.
i16 BestFitSuit(const BidContext& ctx, int seat);
/// 1 when the seat's holding in the suit counts as a stopper (honour points plus length
/// at least 5), else 0; 1 for a strain outside the four suits.
i16 StopperTest(const BidContext& ctx, int seat, int suit);
/// The answer to partner's five-level raise of a major asking about trump honours:
/// one level higher with exactly two of the ace, king and queen, else Pass (and Pass
/// for a minor or notrump).
i16 TrumpHonourAnswer(const BidContext& ctx, int seat, i16 call);
/// The cheapest suit, other than the agreed one and the last two the seat bid in its
/// current exploration, in which the seat holds the ace or is void; the agreed suit
/// when there is none.
i16 NextControlSuit(const BidContext& ctx, int seat, int agreed);
/// The cheapest suit other than the agreed one in which the seat holds the king or a
/// singleton; the agreed suit when there is none.
i16 SecondControlSuit(const BidContext& ctx, int seat, int agreed);
/// The cue bid of NextControlSuit at the cheapest level (LastBidLevel when the suit is
/// not below LastBidStrain, else one level higher).
i16 CueBidControl(const BidContext& ctx, int seat, int agreed);
/// The highest call of the auction other than `call`: per row the largest entry, or the
/// largest of the other three when that equals `call`; the largest of the rows.
i16 HighestOtherCall(const BidContext& ctx, i16 call);

}  // namespace kelvara
