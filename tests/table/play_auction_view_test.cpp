// The table gives the play engine what the auction showed, the same way kelvara-cli play does:
// a defender's opening lead reads partner's opening bid.

#include "table/play_auction_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_fixture.h"

namespace kelvara::test {
namespace {

// West holds no long suit headed by a sequence; East opens 1D when it speaks, South (the user)
// declares 4S. The same deal and auctions are in the kelvara-cli play tests.
constexpr const char* kDeal = "N:975.QT9.843.JT63 A2.AK3.AQJ65.K42 KQJ84.765.T92.A7 T63.J842.K7.Q985";

// The real engines' cards, with the trace and the auction's view of each.
class RecordingEngines : public ScriptedEngines {
 public:
  struct Seen {
    int seat;
    CardTrace trace;
    AuctionView view;
  };
  Card ChooseCard(const GameState& state, int seat) override {
    const Card card = StandardEngines::ChooseCard(state, seat);
    seen.push_back({seat, Play().LastTrace(), Play().Auction()});
    return card;
  }
  std::vector<Seen> seen;
};

class PlayAuctionViewTest : public TableTest {
 protected:
  // Board 1 with kDeal: East opens 1D when `eastOpens`, else passes; South bids 1S; North
  // raises to 4S; the rest pass. Returns what the engines saw at West's opening lead.
  RecordingEngines::Seen OpeningLead(bool eastOpens) {
    controller = std::make_unique<TableController>(screen, random, dir.string(), &recording);
    controller->SetClock([] { return DateTime{2024, 5, 6, 7, 8, 9}; });
    controller->StartUp();
    if (eastOpens) recording.Call(OpenRoom, 2, BidCode(1, Diamonds));
    recording.Call(OpenRoom, 5, BidCode(4, Spades));
    StartBuiltIn({kDeal});
    Bid(BidCode(1, Spades));
    Bid(Pass);
    EXPECT_EQ(controller->Display().TableState, TableWaitPlay);
    controller->ClickTable();
    EXPECT_FALSE(recording.seen.empty());
    return recording.seen.empty() ? RecordingEngines::Seen{} : recording.seen.front();
  }

  RecordingEngines recording;
};

TEST_F(PlayAuctionViewTest, TheOpeningLeadReadsPartnersOpening) {
  const RecordingEngines::Seen lead = OpeningLead(true);
  EXPECT_EQ(lead.seat, West);
  EXPECT_EQ(lead.trace.Text(), "OpeningLead row S2 C2; chose DK; plays DK");
  // The view is the bidding engine's records of the auction just ended.
  EXPECT_EQ(lead.view.OpenerSeat, East);
  EXPECT_EQ(lead.view.Opener.FirstCall(), BidCode(1, Diamonds));
  EXPECT_EQ(lead.view.OvercallerSeat, South);
  EXPECT_EQ(lead.view, AuctionViewOf(recording.Bidding().Records()));
}

TEST_F(PlayAuctionViewTest, WithoutPartnersBidTheLeadComesFromTheHand) {
  const RecordingEngines::Seen lead = OpeningLead(false);
  EXPECT_EQ(lead.seat, West);
  EXPECT_EQ(lead.trace.Text(), "OpeningLead row S5 C7; chose H2; plays H2");
  EXPECT_EQ(lead.view.OpenerSeat, South);
}

}  // namespace
}  // namespace kelvara::test
