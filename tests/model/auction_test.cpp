#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "model/auction.h"

namespace kelvara {
namespace {

// Plays the calls through StoreCall the way the table does and returns the state.
AuctionState Replay(int dealer, const std::string& calls, AuctionOutcome* outcome = nullptr) {
  AuctionState a;
  std::istringstream in(calls);
  std::string word;
  while (in >> word) {
    ++a.CallCount;
    const i16 call = ParseCallText(word);
    StoreCall(a, dealer, call);
    CountPass(a, call);
  }
  ++a.CallCount;  // the call now due
  if (outcome) *outcome = AuctionStatus(a);
  return a;
}

TEST(Auction, EndOfAuction) {
  struct Case {
    const char* calls;
    AuctionOutcome outcome;
  };
  for (const Case& c : {Case{"P P P P", AuctionOutcome::PassedOut}, Case{"1S P P P", AuctionOutcome::Contract},
                        Case{"P P P 1S", AuctionOutcome::Open}, Case{"P P P", AuctionOutcome::Open},
                        Case{"1S P P X P P P", AuctionOutcome::Contract}}) {
    AuctionOutcome got{};
    Replay(North, c.calls, &got);
    EXPECT_EQ(got, c.outcome) << c.calls;
  }
}

TEST(Auction, DeclarerAndDoubledState) {
  struct Case {
    int dealer;
    const char* calls;
    int contract, declarer, doubled, redoubled;
  };
  const std::vector<Case> cases = {
      {North, "1S P 2S P P P", 23, North, 0, 0},
      {North, "1H P 1S P 2S P P P", 23, South, 0, 0},
      {North, "1H X 2H P P P", 22, North, 0, 0},  // a double before the final bid does not count
      {North, "1H P P X XX P P P", 12, North, 1, 1},       // both flags after the final bid
      {East, "1NT P 3NT P P P", 34, East, 0, 0},
      {North, "1C 1S X 2S P P P", 23, East, 0, 0},  // the overcaller named spades first
  };
  for (const Case& c : cases) {
    const AuctionState a = Replay(c.dealer, c.calls);
    ContractState k;
    DecideContract(a, c.dealer, k);
    EXPECT_EQ(k.Contract, c.contract) << c.calls;
    EXPECT_EQ(k.Doubled, c.doubled) << c.calls;
    EXPECT_EQ(k.Redoubled, c.redoubled) << c.calls;
    EXPECT_EQ(k.Declarer, c.declarer) << c.calls;
    EXPECT_EQ(k.Dummy, PartnerOf(k.Declarer)) << c.calls;
  }
}

TEST(Auction, DeclarerIsTheFirstOfTheSideToNameTheStrain) {
  // 1S by East after North opened; West raises: East declares.
  AuctionState a = Replay(North, "1C 1S P 2S P P P");
  ContractState k;
  DecideContract(a, North, k);
  EXPECT_EQ(k.Declarer, East);
  a = Replay(North, "1S P 2S P P P");
  DecideContract(a, North, k);
  EXPECT_EQ(k.Declarer, North);
  a = Replay(North, "1H P 1S P 2S P P P");
  DecideContract(a, North, k);
  EXPECT_EQ(k.Declarer, South);
}

TEST(Auction, TheBoardsContractTakesTheDeclarersVulnerability) {
  struct Case {
    int boardNo;  // boards 1-4: none, N-S, E-W and both vulnerable
    const char* calls;
    int contract, declarer, declarerVul;
  };
  const std::vector<Case> cases = {
      {1, "1S P 4S P P P", 43, North, 0},  {2, "1S P 4S P P P", 43, North, 1},
      {2, "1S 2H P P P", 22, East, 0},     {3, "1S 2H P P P", 22, East, 1},
      {3, "1S P 4S P P P", 43, North, 0},  {4, "1S 2H 4S P P P", 43, North, 1},
      {4, "P P P P", 0, North, 0},  // passed out: no contract, not the one left from before
  };
  for (const Case& c : cases) {
    GameState state;
    state.board.BoardVul = StandardBoardVul();
    state.board.BoardNo = static_cast<i16>(c.boardNo);
    state.board.Dealer = North;
    state.auction = Replay(North, c.calls);
    state.contract.Contract = 34;  // left from an earlier board
    DecideBoardContract(state);
    EXPECT_EQ(state.contract.Contract, c.contract) << c.calls;
    if (c.contract == 0) continue;
    EXPECT_EQ(state.contract.Declarer, c.declarer) << c.calls;
    EXPECT_EQ(state.contract.DeclarerVul, c.declarerVul) << "board " << c.boardNo << " " << c.calls;
  }
}

TEST(Auction, CallsAreStoredByRowAndSeat) {
  const AuctionState a = Replay(East, "1H P 2H P P P");
  EXPECT_EQ(a.Auction[0][East], 12);
  EXPECT_EQ(a.Auction[0][South], Pass);
  EXPECT_EQ(a.Auction[0][West], 22);
  EXPECT_EQ(a.Auction[0][North], Pass);  // row 0 holds calls 1..4, starting with the dealer's
  EXPECT_EQ(a.Auction[1][East], Pass);
  EXPECT_EQ(a.Auction[1][North], 0);
}

TEST(Auction, ParseCallText) {
  EXPECT_EQ(ParseCallText("1N"), 14);
  EXPECT_EQ(ParseCallText("7nt"), 74);
  EXPECT_EQ(ParseCallText("Pass"), Pass);
  EXPECT_EQ(ParseCallText("xx"), Redouble);
  EXPECT_EQ(ParseCallText("8C"), 0);
  EXPECT_EQ(ParseCallText("1Z"), 0);
  EXPECT_EQ(ParseCallText(""), 0);
}

}  // namespace
}  // namespace kelvara
