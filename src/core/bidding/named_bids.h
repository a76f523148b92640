/*
 * Defines a compile-time constant for each of the 35 bids, seven levels in five strains. Being
 * constexpr, they can fill tables such as kOneNotrumpRows, which requires BidCode to be constexpr
 * too. At namespace scope they also have internal linkage, so several source files can include
 * them without clashing definitions.
 */
#pragma once
// The bids by name, for rules that name fixed calls ("2C", "3NT"): bids::kTwoClubs is
// BidCode(2, Clubs). A file that reads many of them may open the namespace.

#include "model/encodings.h"

namespace kelvara::bids {

constexpr i16 kOneClubs = BidCode(1, Clubs), kOneDiamonds = BidCode(1, Diamonds),
              kOneHearts = BidCode(1, Hearts), kOneSpades = BidCode(1, Spades),
              kOneNotrump = BidCode(1, NoTrump);
// Order matters as well as identity: UpdateAfterSecondCall tests o1 < kTwoClubs, so a higher bid
// must keep a higher code.
constexpr i16 kTwoClubs = BidCode(2, Clubs), kTwoDiamonds = BidCode(2, Diamonds),
              kTwoHearts = BidCode(2, Hearts), kTwoSpades = BidCode(2, Spades),
              kTwoNotrump = BidCode(2, NoTrump);
constexpr i16 kThreeClubs = BidCode(3, Clubs), kThreeDiamonds = BidCode(3, Diamonds),
              kThreeHearts = BidCode(3, Hearts), kThreeSpades = BidCode(3, Spades),
              kThreeNotrump = BidCode(3, NoTrump);
constexpr i16 kFourClubs = BidCode(4, Clubs), kFourDiamonds = BidCode(4, Diamonds),
              kFourHearts = BidCode(4, Hearts), kFourSpades = BidCode(4, Spades),
              kFourNotrump = BidCode(4, NoTrump);
constexpr i16 kFiveClubs = BidCode(5, Clubs), kFiveDiamonds = BidCode(5, Diamonds),
              kFiveHearts = BidCode(5, Hearts), kFiveSpades = BidCode(5, Spades),
              kFiveNotrump = BidCode(5, NoTrump);
// FourthAndLaterCall uses kSixNotrump as a lower bound, so a 7NT reply passes the same test as
// 6NT.
constexpr i16 kSixClubs = BidCode(6, Clubs), kSixDiamonds = BidCode(6, Diamonds),
              kSixHearts = BidCode(6, Hearts), kSixSpades = BidCode(6, Spades),
              kSixNotrump = BidCode(6, NoTrump);
constexpr i16 kSevenClubs = BidCode(7, Clubs), kSevenDiamonds = BidCode(7, Diamonds),
              kSevenHearts = BidCode(7, Hearts), kSevenSpades = BidCode(7, Spades),
              kSevenNotrump = BidCode(7, NoTrump);

}  // namespace kelvara::bids
