/*
 * Turns facts about a hand and the auction, read through a BidContext, into the suits, counts and
 * calls that bidding procedures build on. A bid is a number with the level in the tens and the
 * strain in the units, so plain comparison ranks bids: 30 beats 24. Several suit finders start
 * from NoTrump, which is larger than the four suits and so can stand for nothing found. The bid
 * builders do not cap the level themselves; CheckBidLimits does that and compares the call with
 * the whole auction table.
 */
#include "bidding/shared_routines.h"

#include <string>

namespace kelvara {
namespace {

constexpr i16 kSevenNotrump = 74;
constexpr int kStopperNeed = 5;  // honour points plus length that hold a suit
constexpr int kFitCards = 8;     // combined length that makes a fit
constexpr int kJack = 11, kQueen = 12, kKing = 13;

// The suit is used as an array index without a range check, so callers must keep it valid;
// StopperTest filters with isSuit first.
i16 Len(const BidContext& ctx, int seat, int suit) {
  return ctx.Eval(seat).SuitLen[static_cast<std::size_t>(suit)];
}

bool isSuit(int strain) {
  return strain >= Clubs && strain <= Spades;
}

i16 CellOf(const AuctionTable& auction, int row, int seat) {
  return auction[static_cast<std::size_t>(row)][static_cast<std::size_t>(seat)];
}

}  // namespace

i16 HighestAuctionCode(const AuctionTable& auction) {
  i16 highest = 0;
  for (const auto& row : auction) {
    for (i16 c : row) highest = Larger(highest, c);
  }
  return highest;
}

i16 HighestBid(const BidContext& ctx) {
  return HighestAuctionCode(ctx.State().auction.Auction);
}

i16 CheapestBidAbove(i16 reference, int strain) {
  // The comparison is strict, so the reference's own strain goes up a level: over 23, strain 4
  // gives 24, strain 3 gives 33 and strain 2 gives 32.
  const int level = CallLevel(reference) + (CallStrain(reference) < strain ? 0 : 1);
  return BidCode(level, strain);
}

i16 LevelBidOver(i16 reference, int strain) {
  const int level = CallLevel(reference) + (strain < CallStrain(reference) ? 1 : 0);
  return BidCode(level, strain);
}

i16 CheapestBidInStrain(const BiddingRecords& records, int strain) {
  // Works from the stored last bid, not the auction table. Those fields outlive an auction, so
  // call this only after a bid has been made in the current one.
  const int level = strain > records.LastBidStrain ? records.LastBidLevel : records.LastBidLevel + 1;
  return BidCode(level, strain);
}

i16 SuitHonourPoints(const BidContext& ctx, int seat, int suit) {
  int points = 0;
  for (int rank = kJack; rank <= kAce; ++rank) {
    if (ctx.Holds(seat, suit, rank)) points += rank - kJack + 1;  // J 1, Q 2, K 3, A 4
  }
  return static_cast<i16>(points);
}

i16 TopHonoursHeld(const BidContext& ctx, int seat, int suit) {
  int count = 0;
  for (int rank : {kQueen, kKing, static_cast<int>(kAce)}) count += ctx.Holds(seat, suit, rank) ? 1 : 0;
  return static_cast<i16>(count);
}

i16 AcesHeld(const BidContext& ctx, int seat) {
  int count = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) count += ctx.Holds(seat, suit, kAce) ? 1 : 0;
  return static_cast<i16>(count);
}

i16 KingsHeld(const BidContext& ctx, int seat) {
  int count = 0;
  for (int suit = 0; suit < kSuitCount; ++suit) count += ctx.Holds(seat, suit, kKing) ? 1 : 0;
  return static_cast<i16>(count);
}

i16 CheckBidLimits(const BidContext& ctx, i16 call) {
  // 1: the highest call of the auction so far
  const i16 highest = HighestAuctionCode(ctx.State().auction.Auction);
  // 2: doubles stay for the dispatcher to judge; a bid must outbid the auction
  const bool outbids = call > 9 && call > highest;
  // With 23 as the highest call, 24 stays, while 22 and a repeated 23 become Pass. Double and
  // Redouble skip the comparison because their low codes could not exceed a bid.
  i16 result = (call == Double || call == Redouble || outbids) ? call : i16{Pass};
  // 3: nothing above 7NT, no strain digit above notrump
  if (result > kSevenNotrump || (result > 9 && CallStrain(result) > NoTrump)) result = Pass;
  return result;
}

i16 CheckBidLimitsNoted(BidContext& ctx, i16 call) {
  const i16 checked = CheckBidLimits(ctx, call);
  // A call that has no text is noted by its number, so the trace still identifies it.
  if (checked != call && call != Pass) {
    const std::string text = CallText(call);
    ctx.Note("bid limits: " + (text.empty() ? "code " + std::to_string(call) : text) + " made Pass");
  }
  return checked;
}

i16 LongestLength(const BidContext& ctx, int seat) {
  return Larger(Larger(Len(ctx, seat, Clubs), Len(ctx, seat, Diamonds)),
                Larger(Len(ctx, seat, Hearts), Len(ctx, seat, Spades)));
}

i16 LongestSuit(const BidContext& ctx, int seat) {
  const i16 longest = LongestLength(ctx, seat);
  // Searching from spades down makes the first match the higher-ranking of equal suits.
  for (int suit = Spades; suit >= Clubs; --suit) {
    if (Len(ctx, seat, suit) == longest) return static_cast<i16>(suit);
  }
  return Spades;  // not reached: one suit always has the longest length
}

i16 LongestOtherSuit(const BidContext& ctx, int seat, int suit) {
  // Clubs upward; a suit of equal length replaces the earlier one, so ties go up.
  int best = NoTrump;
  // -1 lies below any length, so the first suit considered is accepted even when it is void.
  int bestLength = -1;
  for (int other = Clubs; other <= Spades; ++other) {
    if (other == suit || Len(ctx, seat, other) < bestLength) continue;
    best = other;
    bestLength = Len(ctx, seat, other);
  }
  return static_cast<i16>(best);
}

i16 BestFitSuit(const BidContext& ctx, int seat) {
  i16 best = NoTrump;
  int bestSum = 0;
  for (int suit = Spades; suit >= Clubs; --suit) {
    const int sum = ctx.Shown(kShownMin, suit, seat) + Len(ctx, seat, suit);
    // The strict comparison keeps the suit met first: five spades with three shown and four hearts
    // with four shown both make 8, and spades stay.
    if (sum >= kFitCards && sum > bestSum) {
      best = static_cast<i16>(suit);
      bestSum = sum;
    }
  }
  return best;
}

i16 StopperTest(const BidContext& ctx, int seat, int suit) {
  if (!isSuit(suit)) return 1;
  // A king with one small card (3 + 2) or a queen with two (2 + 3) reaches 5; a jack with two (1 +
  // 3) does not.
  return SuitHonourPoints(ctx, seat, suit) + Len(ctx, seat, suit) >= kStopperNeed ? i16{1} : i16{0};
}

i16 TrumpHonourAnswer(const BidContext& ctx, int seat, i16 call) {
  const int strain = CallStrain(call);
  if (strain != Hearts && strain != Spades) return Pass;
  // Adding 10 raises the level and keeps the strain, so 52 becomes 62.
  return TopHonoursHeld(ctx, seat, strain) == 2 ? static_cast<i16>(call + 10) : i16{Pass};
}

i16 NextControlSuit(const BidContext& ctx, int seat, int agreed) {
  // 1: the strains of the seat's last two bids since its exploration began
  const int since = ctx.Slam().SlamAsk[1][static_cast<std::size_t>(seat % 4)] - 2;
  const AuctionTable& auction = ctx.State().auction.Auction;
  // NoTrump as the start value excludes nothing, because the candidates run only from clubs to
  // spades.
  int a = NoTrump, b = NoTrump;
  int found = 0;
  // Walks back from the last row; a stored call number of 5 lets it reach row 3. After a reset the
  // stored 0 makes the limit -2, and the row >= 0 test ends the loop.
  for (int row = kAuctionRows - 1; row >= 0 && row >= since && found < 2; --row) {
    const i16 c = CellOf(auction, row, seat);
    // Passes and doubles do not use up one of the two places, but a notrump bid does.
    if (c <= 9) continue;
    (found == 0 ? a : b) = CallStrain(c);
    ++found;
  }
  auto isCandidate = [&](int suit) { return suit != agreed && suit != a && suit != b; };
  // 2: the cheapest such suit with the ace; 3: the cheapest such void
  int withAce = NoTrump, voidSuit = NoTrump;
  for (int suit = Clubs; suit <= Spades; ++suit) {
    if (!isCandidate(suit)) continue;
    if (withAce == NoTrump && ctx.Holds(seat, suit, kAce)) withAce = suit;
    if (voidSuit == NoTrump && Len(ctx, seat, suit) == 0) voidSuit = suit;
  }
  // 4: neither: the agreed suit
  if (withAce == NoTrump && voidSuit == NoTrump) return static_cast<i16>(agreed);
  // NoTrump is larger than any suit, so a missing ace or void drops out. With the ace of hearts
  // and a club void, Smaller(2, 0) gives clubs.
  return Smaller(withAce, voidSuit);
}

// Unlike NextControlSuit, this ignores the auction, so it can return a suit the seat has already
// bid.
i16 SecondControlSuit(const BidContext& ctx, int seat, int agreed) {
  int withKing = NoTrump, singleton = NoTrump;
  for (int suit = Clubs; suit <= Spades; ++suit) {
    if (suit == agreed) continue;
    if (withKing == NoTrump && ctx.Holds(seat, suit, kKing)) withKing = suit;
    if (singleton == NoTrump && Len(ctx, seat, suit) == 1) singleton = suit;
  }
  if (withKing == NoTrump && singleton == NoTrump) return static_cast<i16>(agreed);
  return Smaller(withKing, singleton);
}

i16 CueBidControl(const BidContext& ctx, int seat, int agreed) {
  const i16 d = NextControlSuit(ctx, seat, agreed);
  const BiddingRecords& r = ctx.Records();
  // After a last bid of 43, a diamond control gives 51; after 41, a spade control gives 43.
  const int level = d >= r.LastBidStrain ? r.LastBidLevel : r.LastBidLevel + 1;
  return BidCode(level, d);
}

i16 HighestOtherCall(const BidContext& ctx, i16 call) {
  i16 highest = 0;
  for (const auto& row : ctx.State().auction.Auction) {
    i16 rowMax = Largest(Larger(row[0], row[1]), row[2], row[3]);
    // A smaller maximum means the call is not in this row, and a larger one is already another
    // call, so only equality needs the second pass.
    if (rowMax == call) {
      // The first entry equal to the call (seats 0..3) is left out.
      bool skipped = false;
      rowMax = 0;
      for (i16 c : row) {
        // Just one entry is dropped, so a second equal one still counts. Leaving 21 out of the row
        // 12, 14, 0, 21 gives 14.
        if (!skipped && c == call) {
          skipped = true;
          continue;
        }
        rowMax = Larger(rowMax, c);
      }
    }
    highest = Larger(highest, rowMax);
  }
  return highest;
}

}  // namespace kelvara
