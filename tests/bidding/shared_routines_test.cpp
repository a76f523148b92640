// The routines every decision procedure shares.

#include "bidding/shared_routines.h"

#include <gtest/gtest.h>

#include "bidding_test_util.h"

namespace kelvara {
namespace {

using testing::BoardWithDealer;
using testing::GiveHand;

class SharedRoutines : public ::testing::Test {
 protected:
  // North holds `hand`; the others get the rest of the pack.
  void Hand(const std::string& hand) { GiveHand(state_, North, hand); }
  void SetCell(int row, int seat, i16 call) {
    state_.auction.Auction[static_cast<std::size_t>(row)][static_cast<std::size_t>(seat)] = call;
  }
  void LastBid(i16 bid) {
    records_.LastBid = bid;
    records_.LastBidStrain = CallStrain(bid);
    records_.LastBidLevel = CallLevel(bid);
  }

  GameState state_ = BoardWithDealer(North);
  BiddingRecords records_;
  BidSettingsTable settings_{};
  CallTrace trace_;
  BidContext ctx_{state_, records_, settings_, trace_, 0};
};

TEST_F(SharedRoutines, CheckBidLimitsKeepsOnlyBidsThatOutbidTheAuction) {
  struct Case {
    i16 call, expected;
  };
  // Empty auction.
  for (const Case& c : {Case{Double, Double}, Case{Redouble, Redouble}, Case{0, Pass}, Case{Pass, Pass},
                        Case{10, 10}, Case{80, Pass}, Case{17, Pass}, Case{74, 74}}) {
    EXPECT_EQ(CheckBidLimits(ctx_, c.call), c.expected) << c.call;
  }
  // After 1NT by North: the highest code in the table decides.
  SetCell(0, North, 14);
  SetCell(0, East, Pass);
  for (const Case& c : {Case{13, Pass}, Case{14, Pass}, Case{20, 20}, Case{Double, Double}}) {
    EXPECT_EQ(CheckBidLimits(ctx_, c.call), c.expected) << c.call;
  }
  // Near the top: 7NT is the last bid that can stand.
  SetCell(1, North, 73);
  EXPECT_EQ(CheckBidLimits(ctx_, 74), 74);
  EXPECT_EQ(CheckBidLimits(ctx_, 75), Pass);
  EXPECT_EQ(CheckBidLimits(ctx_, 73), Pass);
}

TEST_F(SharedRoutines, LongestSuitPrefersTheHigherRankingOfEqualLengths) {
  Hand("AK32.QJ54.K876.2");  // 4-4-4-1 with a singleton club
  EXPECT_EQ(LongestLength(ctx_, North), 4);
  EXPECT_EQ(LongestSuit(ctx_, North), Spades);
  Hand("2.KQ976.3.AJ8654");  // six clubs, five hearts
  EXPECT_EQ(LongestLength(ctx_, North), 6);
  EXPECT_EQ(LongestSuit(ctx_, North), Clubs);
  Hand("A2.KQ976.3.AJ864");  // five hearts and five clubs
  EXPECT_EQ(LongestSuit(ctx_, North), Hearts);
}

TEST_F(SharedRoutines, BestFitSuitAddsPartnersShownLengths) {
  Hand("AK32.QJ54.K876.2");
  auto shown = [&](int suit, int length) {
    records_.PartnerShown[kShownMin][static_cast<std::size_t>(suit)][North] = static_cast<i16>(length);
  };
  shown(Hearts, 4);
  EXPECT_EQ(BestFitSuit(ctx_, North), Hearts);  // 4 + 4
  shown(Spades, 4);
  EXPECT_EQ(BestFitSuit(ctx_, North), Spades);  // equal sums: the higher-ranking suit
  shown(Diamonds, 5);
  EXPECT_EQ(BestFitSuit(ctx_, North), Diamonds);  // 9 beats 8
  for (int suit = 0; suit < kSuitCount; ++suit) shown(suit, 3);
  EXPECT_EQ(BestFitSuit(ctx_, North), NoTrump);  // seven cards at most: no fit
  // The upper limits play no part.
  records_.PartnerShown[kShownMax][Hearts][North] = 6;
  EXPECT_EQ(BestFitSuit(ctx_, North), NoTrump);
}

TEST_F(SharedRoutines, StopperTestAddsHonourPointsToLength) {
  Hand("J432.K2.Q2.A5432");
  EXPECT_EQ(StopperTest(ctx_, North, Spades), 1);    // J-x-x-x: 1 + 4
  EXPECT_EQ(StopperTest(ctx_, North, Hearts), 1);    // K-x: 3 + 2
  EXPECT_EQ(StopperTest(ctx_, North, Diamonds), 0);  // Q-x: 2 + 2
  EXPECT_EQ(StopperTest(ctx_, North, Clubs), 1);
  EXPECT_EQ(StopperTest(ctx_, North, NoTrump), 1);  // not a suit
  Hand("A.KQJT98765432..");
  EXPECT_EQ(StopperTest(ctx_, North, Spades), 1);  // a bare ace: 4 + 1
  EXPECT_EQ(StopperTest(ctx_, North, Clubs), 0);   // a void
}

TEST_F(SharedRoutines, TrumpHonourAnswerNeedsExactlyTwoTopHonours) {
  Hand("AKQ2.AK32.32.432");
  EXPECT_EQ(TrumpHonourAnswer(ctx_, North, 53), Pass);  // A-K-Q of spades
  EXPECT_EQ(TrumpHonourAnswer(ctx_, North, 52), 62);    // A-K of hearts: 6H
  EXPECT_EQ(TrumpHonourAnswer(ctx_, North, 50), Pass);  // a minor
  EXPECT_EQ(TrumpHonourAnswer(ctx_, North, 54), Pass);  // notrump
  Hand("2.KQ32.AK32.5432");
  EXPECT_EQ(TrumpHonourAnswer(ctx_, North, 52), 62);    // K-Q
  EXPECT_EQ(TrumpHonourAnswer(ctx_, North, 53), Pass);  // no honour
}

TEST_F(SharedRoutines, NextControlSuitSkipsTheAgreedAndRecentlyCueBidSuits) {
  Hand("KQJ32.KQ32..A432");  // ace of clubs, diamond void, spades agreed
  EXPECT_EQ(NextControlSuit(ctx_, North, Spades), Clubs);
  // Clubs cue-bid since the exploration began (row 3 >= item 1 - 2): the void is next.
  records_.Slam.SlamAsk[1][North] = 2;
  SetCell(3, North, 40);
  EXPECT_EQ(NextControlSuit(ctx_, North, Spades), Diamonds);
  // Diamonds then clubs cue-bid: nothing is left but the agreed suit.
  SetCell(4, North, 41);
  EXPECT_EQ(NextControlSuit(ctx_, North, Spades), Spades);
  // Only the last two bids count: a third, older bid in clubs leaves clubs free again
  // once two later bids have been found.
  SetCell(4, North, 41);
  SetCell(5, North, 43);
  EXPECT_EQ(NextControlSuit(ctx_, North, Spades), Clubs);
  // A bid made before the exploration (row 0 < 4 - 2) is not looked at.
  SetCell(3, North, 0);
  SetCell(4, North, 0);
  SetCell(5, North, 0);
  SetCell(0, North, 40);
  records_.Slam.SlamAsk[1][North] = 4;
  EXPECT_EQ(NextControlSuit(ctx_, North, Spades), Clubs);
}

TEST_F(SharedRoutines, SecondControlSuitTakesKingsAndSingletons) {
  Hand("KQJ32.KQ32..A432");
  EXPECT_EQ(SecondControlSuit(ctx_, North, Spades), Hearts);  // king of hearts; a void is no singleton
  Hand("KQJ32.K432.2.A43");
  EXPECT_EQ(SecondControlSuit(ctx_, North, Spades), Diamonds);  // singleton diamond below the heart king
  Hand("KQJ32.Q432.32.A4");
  EXPECT_EQ(SecondControlSuit(ctx_, North, Spades), Spades);  // neither: the agreed suit
}

TEST_F(SharedRoutines, CueBidControlBidsTheControlAtTheCheapestLevel) {
  Hand("KQJ32.KQ32..A432");
  LastBid(33);
  EXPECT_EQ(CueBidControl(ctx_, North, Spades), 40);  // 4C over 3S
  LastBid(30);
  EXPECT_EQ(CueBidControl(ctx_, North, Spades), 30);  // same strain: repeats the last bid
  records_.Slam.SlamAsk[1][North] = 0;
  SetCell(2, North, 40);  // clubs cue-bid already: the diamond void
  LastBid(42);
  EXPECT_EQ(CueBidControl(ctx_, North, Spades), 51);
}

TEST_F(SharedRoutines, HighestOtherCallLeavesOutTheGivenCallOncePerRow) {
  EXPECT_EQ(HighestOtherCall(ctx_, 33), 0);  // empty auction
  // 1S P 2S P / 3S P
  SetCell(0, North, 13);
  SetCell(0, East, Pass);
  SetCell(0, South, 23);
  SetCell(0, West, Pass);
  SetCell(1, North, 33);
  SetCell(1, East, Pass);
  EXPECT_EQ(HighestOtherCall(ctx_, 33), 23);
  EXPECT_EQ(HighestOtherCall(ctx_, 23), 33);
  EXPECT_EQ(HighestOtherCall(ctx_, 99), 33);
  // Two equal entries in a row: only the first is left out.
  SetCell(1, South, 33);
  EXPECT_EQ(HighestOtherCall(ctx_, 33), 33);
}

TEST_F(SharedRoutines, CheapestBidInStrainGoesUpALevelUnlessTheStrainRanksHigher) {
  LastBid(32);
  EXPECT_EQ(CheapestBidInStrain(records_, Spades), 33);
  EXPECT_EQ(CheapestBidInStrain(records_, Hearts), 42);
  EXPECT_EQ(CheapestBidInStrain(records_, Clubs), 40);
}

TEST_F(SharedRoutines, HonourCounts) {
  Hand("AKQ2.AK32.32.432");
  EXPECT_EQ(AcesHeld(ctx_, North), 2);
  EXPECT_EQ(KingsHeld(ctx_, North), 2);
  EXPECT_EQ(TopHonoursHeld(ctx_, North, Spades), 3);
  EXPECT_EQ(SuitHonourPoints(ctx_, North, Spades), 9);
  EXPECT_EQ(SuitHonourPoints(ctx_, North, Clubs), 0);
}

}  // namespace
}  // namespace kelvara
