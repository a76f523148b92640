// Filing of every call by role and in the reopening pair's records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding_test_util.h"

namespace kelvara {
namespace {

using testing::BoardWithDealer;
using testing::Replay;

// The calls of a record as text: "-" for an empty slot, trailing empty slots left out.
std::string CallsText(const RoleCalls& r) {
  int last = -1;
  for (int i = 0; i < kRoleSlots; ++i) {
    if (r.Has(i)) last = i;
  }
  std::string out;
  for (int i = 0; i <= last; ++i) {
    if (!out.empty()) out += ' ';
    out += r.Has(i) ? CallText(r.Call(i)) : "-";
  }
  return out;
}

// A side's reopening as filed: the balancer's seat, its partner's seat, the round, and
// the calls of both records. The empty value means no reopening.
struct Balancing {
  int seat = -1;
  int partner = -1;
  int round = -1;
  std::string calls;
  std::string partnerCalls;
};

struct FilingCase {
  int dealer;
  const char* calls;
  // seats: opener, responder, overcaller, advancer, doubler, doubler's partner
  std::vector<int> seats;
  // calls of Opener, Responder, Overcaller, Advancer, Doubler, DoublerAdvancer
  std::vector<std::string> roleCalls;
  Balancing ns;  // BalancerNS and BalancerPartnerNS
  Balancing ew;  // BalancerEW and BalancerPartnerEW
};

// Checks the reopening filed for one side against `want`.
void ExpectBalancing(int seat, int partner, int round, const RoleCalls& calls, const RoleCalls& partnerCalls,
                     const Balancing& want) {
  EXPECT_EQ(seat, want.seat);
  EXPECT_EQ(partner, want.partner);
  EXPECT_EQ(round, want.round);
  EXPECT_EQ(CallsText(calls), want.calls);
  EXPECT_EQ(CallsText(partnerCalls), want.partnerCalls);
}

TEST(RoleFiling, AuctionsFileEachCallUnderItsRole) {
  const std::vector<FilingCase> cases = {
      // Passes before the opening are filed nowhere; a fourth-hand bid still opens.
      {North, "P P P 1S", {West, East, -1, -1, -1, -1}, {"1S", "", "", "", "", ""}, {}, {}},
      // Opener and responder append every call; the opponents' passes are not filed.
      {North, "1C P 1H P 1NT", {North, South, -1, -1, -1, -1}, {"1C 1NT", "1H", "", "", "", ""}, {}, {}},
      // A pass, then a bid by the other opponent: it becomes the overcaller, and the
      // first opponent's earlier pass stays unfiled.
      {North,
       "1C P P 1H P 2H",
       {North, South, West, East, -1, -1},
       {"1C Pass", "Pass", "1H", "2H", "", ""},
       {},
       {}},
      // A takeout double creates the doubler; the doubler's partner's bid is no overcall.
      // South's 2H after two passes (call 7) reopens for N-S.
      {North,
       "1C X 1H 2D P P 2H",
       {North, South, -1, -1, East, West},
       {"1C Pass", "1H 2H", "", "", "Dbl Pass", "2D"},
       {South, North, 1, "2H", ""},
       {}},
      // The doubler's later bid is appended to Doubler; no overcaller for the rest of the auction.
      {North,
       "1C X 1D 1H P 1S",
       {North, South, -1, -1, East, West},
       {"1C Pass", "1D", "", "", "Dbl 1S", "1H"},
       {},
       {}},
      // The fourth call never reopens.
      {North, "1S P P X", {North, South, -1, -1, West, East}, {"1S", "Pass", "", "", "Dbl", ""}, {}, {}},
      // West reopens after two passes: East is its balancing partner.
      {West,
       "P 1S P P X",
       {North, South, -1, -1, West, East},
       {"1S", "Pass", "", "", "Dbl", ""},
       {},
       {West, East, 1, "Dbl", ""}},
      // North reopens: South is its partner.
      {North,
       "P 1S P P X",
       {East, West, -1, -1, North, South},
       {"1S", "Pass", "", "", "Dbl", ""},
       {North, South, 1, "Dbl", ""},
       {}},
      // The opener's own double after two passes makes it the balancer.
      {North,
       "1C 1H P P X",
       {North, South, East, West, -1, -1},
       {"1C Dbl", "Pass", "1H", "Pass", "", ""},
       {North, South, 1, "Dbl", ""},
       {}},
      // The overcaller's second call after two passes is no reopening.
      {North,
       "1C 1H 1S P P 2H",
       {North, South, East, West, -1, -1},
       {"1C Pass", "1S", "1H 2H", "Pass", "", ""},
       {},
       {}},
      // Balancing records hold each call at the offset of its row: North reopens in row 1
      // as the last seat of the row, so South's next call (row 2) sits in slot 1.
      {East,
       "1C P 1H P 1S P P X P 2D P P",
       {East, West, -1, -1, North, South},
       {"1C 1S Pass", "1H Pass Pass", "", "", "Dbl Pass", "2D"},
       {North, South, 1, "Dbl Pass", "- 2D"},
       {}},
  };
  for (const FilingCase& c : cases) {
    SCOPED_TRACE(c.calls);
    GameState state = BoardWithDealer(c.dealer);
    BiddingEngine engine(testing::PassingProcedures());
    Replay(state, engine, c.calls);
    const BiddingRecords& r = engine.Records();
    EXPECT_EQ((std::vector<int>{r.OpenerSeat, r.ResponderSeat, r.OvercallerSeat, r.AdvancerSeat,
                                r.DoublerSeat, r.DoublerAdvancerSeat}),
              c.seats);
    EXPECT_EQ(
        (std::vector<std::string>{CallsText(r.Opener), CallsText(r.Responder), CallsText(r.Overcaller),
                                  CallsText(r.Advancer), CallsText(r.Doubler), CallsText(r.DoublerAdvancer)}),
        c.roleCalls);
    {
      SCOPED_TRACE("N-S reopening");
      ExpectBalancing(r.BalancerSeatNS, r.BalancerPartnerSeatNS, r.BalanceRoundNS, r.BalancerNS,
                      r.BalancerPartnerNS, c.ns);
    }
    {
      SCOPED_TRACE("E-W reopening");
      ExpectBalancing(r.BalancerSeatEW, r.BalancerPartnerSeatEW, r.BalanceRoundEW, r.BalancerEW,
                      r.BalancerPartnerEW, c.ew);
    }
  }
}

TEST(RoleFiling, StrainsAndLevelsFollowTheCodes) {
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(testing::PassingProcedures());
  Replay(state, engine, "1C X 1D 1H P 2S");
  const RoleCalls& d = engine.Records().Doubler;
  // The double that creates the role stores strain 0 and level 0.
  EXPECT_EQ(d.Calls[0], Double);
  EXPECT_EQ(d.Strains[0], 0);
  EXPECT_EQ(d.Levels[0], 0);
  // A later bid stores its strain and level.
  EXPECT_EQ(d.Calls[1], 23);
  EXPECT_EQ(d.Strains[1], Spades);
  EXPECT_EQ(d.Levels[1], 2);
  // An appended Pass keeps code mod 10 and code div 10.
  const RoleCalls& o = engine.Records().Opener;
  EXPECT_EQ(o.Calls[1], Pass);
  EXPECT_EQ(o.Strains[1], 3);
  EXPECT_EQ(o.Levels[1], 0);
  EXPECT_EQ(o.Calls[2], -1);
  EXPECT_EQ(o.Strains[2], -1);
}

TEST(RoleFiling, LastBidFollowsBidsOnlyAndSurvivesANewAuction) {
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(testing::PassingProcedures());
  Replay(state, engine, "1C P 2H X");
  EXPECT_EQ(engine.Records().LastBid, 22);
  EXPECT_EQ(engine.Records().LastBidStrain, Hearts);
  EXPECT_EQ(engine.Records().LastBidLevel, 2);
  engine.StartAuction();
  EXPECT_EQ(engine.Records().LastBid, 22);
}

TEST(RoleFiling, StartAuctionClearsRecordsSeatsNotesAndSlamState) {
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(testing::PassingProcedures());
  Replay(state, engine, "P 1S P P X P P 2H");
  ASSERT_NE(engine.Records().BalancerSeatNS, -1);
  engine.StartAuction();
  const BiddingRecords& r = engine.Records();
  for (const RoleCalls* rec :
       {&r.Opener, &r.Responder, &r.Overcaller, &r.Advancer, &r.Doubler, &r.DoublerAdvancer, &r.BalancerNS,
        &r.BalancerPartnerNS, &r.BalancerEW, &r.BalancerPartnerEW}) {
    EXPECT_TRUE(rec->Empty());
    for (int i = 0; i < kRoleSlots; ++i) {
      EXPECT_EQ(rec->Strains[static_cast<std::size_t>(i)], -1);
      EXPECT_EQ(rec->Levels[static_cast<std::size_t>(i)], -1);
    }
  }
  for (i16 seat : {r.OpenerSeat, r.ResponderSeat, r.OvercallerSeat, r.AdvancerSeat, r.DoublerSeat,
                   r.DoublerAdvancerSeat, r.BalancerSeatNS, r.BalancerPartnerSeatNS, r.BalancerSeatEW,
                   r.BalancerPartnerSeatEW, r.BalanceRoundNS, r.BalanceRoundEW}) {
    EXPECT_EQ(seat, -1);
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(r.Slam.SlamAsk[0][static_cast<std::size_t>(seat)], NoTrump);
  }
  EXPECT_EQ(r.Slam.SlamAskSeat, -1);
}

TEST(RoleFiling, NextCallNumberCountsTheSeatsOwnRecord) {
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(testing::PassingProcedures());
  Replay(state, engine, "1C 1H 1S");
  EXPECT_EQ(engine.NextCallNumber(North), 2);  // opener with one call
  EXPECT_EQ(engine.NextCallNumber(South), 2);  // responder with one call
  EXPECT_EQ(engine.NextCallNumber(East), 2);   // overcaller
  EXPECT_EQ(engine.NextCallNumber(West), 1);   // advancer yet to call
  engine.StartAuction();
  EXPECT_EQ(engine.NextCallNumber(North), 1);  // no role at all

  // A full record gives 10.
  BiddingRecords full;
  full.ResetForAuction();
  full.OpenerSeat = East;
  for (int i = 0; i < kRoleSlots; ++i) full.Opener.Append(Pass);
  EXPECT_EQ(NextCallNumber(full, East), 10);
  // The opener's role is looked at before any other role of the same seat.
  full.DoublerSeat = East;
  EXPECT_EQ(NextCallNumber(full, East), 10);
}

TEST(RoleFiling, RecordsNeverWriteOutsideTheirSlots) {
  RoleCalls r;
  for (int i = 0; i < kRoleSlots + 3; ++i) r.Append(static_cast<i16>(10 + i));
  EXPECT_EQ(r.FirstFree(), kRoleSlots);
  EXPECT_EQ(r.Call(kRoleSlots - 1), 18);
  r.StoreAt(-1, 20);
  r.StoreAt(kRoleSlots, 20);
  EXPECT_EQ(r.Call(-1), -1);
  EXPECT_EQ(r.Call(kRoleSlots), -1);
  EXPECT_EQ(r.Call(0), 10);
}

}  // namespace
}  // namespace kelvara
