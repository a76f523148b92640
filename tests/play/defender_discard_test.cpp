// The discard a defender chooses and the side suit an auction names, on small hands late in a
// play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/auction_view.h"
#include "play/defender_tests.h"
#include "play_fixture.h"

namespace kelvara::testing {
namespace {

// Puts a partial holding "spades.hearts.diamonds.clubs" ("Q5.J..K7") into the seat's hand.
void GiveHolding(GameState& state, int seat, const std::string& holding) {
  int suit = Spades;
  for (const char ch : holding) {
    if (ch == '.') {
      --suit;
      continue;
    }
    const auto card = ParseCardText(std::string(1, "CDHS"[suit]) + ch);
    ASSERT_TRUE(card.has_value()) << holding;
    state.deal.Hands[static_cast<std::size_t>(card->rank)][static_cast<std::size_t>(suit)]
                    [static_cast<std::size_t>(seat)] = 1;
  }
}

TEST(ChooseDiscard, ThrowsFromTheSuitLeastWorthKeeping) {
  struct Case {
    const char* what;
    int contract;
    const char* west;  // West's cards; dummy South holds a three of each suit
    DiscardMode mode;
    const char* card;
  };
  const std::vector<Case> cases = {
      {"cards in one suit only: its lowest", k3NT, "KQ96...", DiscardMode::NoTrump, "S6"},
      {"a bare king is kept over small cards", k3NT, "K.98..754", DiscardMode::NoTrump, "C4"},
      {"a bare ace outlasts K x", k3NT, "A.K9..", DiscardMode::NoTrump, "H9"},
      {"Q x goes before K x", k3NT, "Q5...K7", DiscardMode::NoTrump, "S5"},
      {"equal values: the lowest suit", k3NT, "986...754", DiscardMode::NoTrump, "C4"},
      // A jack of trumps would be worth less than Q x: the trump suit is still kept.
      {"trumps are kept whatever their honours", BidCode(4, Hearts), "Q5.J..K7", DiscardMode::Suit, "S5"},
      {"trumps are thrown only when nothing else is held", BidCode(4, Hearts), ".J7..", DiscardMode::Suit,
       "H7"},
  };
  for (const Case& c : cases) {
    GameState state = BoardWithContract(kSampleDeal, c.contract, North);
    state.deal.Hands = HandTable{};
    GiveHolding(state, West, c.west);
    GiveHolding(state, South, "3.3.3.3");  // dummy
    PlayTables tables;
    CardTrace trace;
    PlayContext ctx{state, tables, trace};
    RefreshDefenderView(ctx, West);
    EXPECT_EQ(CardText(ChooseDiscard(ctx, West, c.mode)), c.card) << c.what;
  }
}

TEST(AuctionView, OnlyABidInASuitNamesASuit) {
  struct Case {
    i16 call;
    i16 suit;
  };
  const std::vector<Case> cases = {
      {-1, -1},
      {Pass, -1},
      {Double, -1},
      {Redouble, -1},
      {BidCode(1, NoTrump), -1},
      {BidCode(2, Hearts), Hearts},
      {BidCode(1, Clubs), Clubs},
      {BidCode(4, Spades), Spades},
  };
  for (const Case& c : cases) {
    AuctionRoleView role;
    role.Calls[0] = c.call;
    role.Strains[0] = static_cast<i16>(c.call < 0 ? -1 : c.call % 10);  // as the records store them
    EXPECT_EQ(FirstSuitBid(role), c.suit) << CallText(c.call);
  }
}

}  // namespace
}  // namespace kelvara::testing
