// The auction at the table: South's bid box, the computer's calls, the display of the
// auction, the end of the auction with a contract or a pass-out, and the 32-call limit.

#include <gtest/gtest.h>

#include "model/auction.h"
#include "table_fixture.h"

namespace kelvara::test {
namespace {

using AuctionFlowTest = TableTest;

TEST_F(AuctionFlowTest, FourPassesPassTheBoardOutInBothRoomsAndTheNextBoardWaitsForSouth) {
  Start();
  controller->StartNewMatch();
  const auto& c = *controller;
  ASSERT_EQ(c.Display().TableState, TableWaitCall);
  EXPECT_EQ(c.State().board.BoardNo, 1);
  EXPECT_EQ(c.State().auction.CallCount, 3);  // North and East passed; South is third
  EXPECT_EQ(c.Display().Panel3DMessage.Caption, "ビットを入力してください。");

  Bid(Pass);

  EXPECT_NE(std::find(screen.prompts.begin(), screen.prompts.end(), "PASS OUTになりました。"),
            screen.prompts.end());
  EXPECT_EQ(screen.TextsTitled("得点"),
            (std::vector<std::string>{"パスアウト。得点なし", "パスアウト。得点なし\n獲得 IMP なし。"}));
  // Board 2, dealer East: East has passed and South is to call.
  EXPECT_EQ(c.State().board.BoardNo, 2);
  EXPECT_EQ(c.State().board.Room, OpenRoom);
  EXPECT_EQ(c.Display().TableState, TableWaitCall);
  EXPECT_EQ(c.State().auction.CallCount, 2);
  // Neither room recorded a contract; the board was saved after its Close Room.
  EXPECT_EQ(c.Scores()[1][ScoreOpenBase + RoomContract], 0);
  EXPECT_EQ(c.Scores()[1][ScoreCloseBase + RoomDeclarer], -1);
  MatchRecord saved;
  ASSERT_TRUE(ReadMatch(dir.string(), saved, IfMissing::Leave).ok());
  EXPECT_EQ(saved.SavedBoardNo, 1);
  EXPECT_EQ(saved.SavedOpenAuction[1][0][South], Pass);
}

struct ContractCase {
  const char* name;
  std::vector<std::pair<int, i16>> computer;  // call number -> call of a computer seat
  std::vector<i16> south;                     // South's calls in order
  const char* prompt;
  i16 declarer;
  i16 doubled;
  i16 redoubled;
};

TEST_F(AuctionFlowTest, TheEndOfTheAuctionDecidesContractDeclarerAndDoubles) {
  // Board 1: dealer North, so North makes calls 1, 5, 9, East 2, 6, South 3, 7, West 4, 8.
  const std::vector<ContractCase> cases = {
      {"South opens 1NT", {}, {BidCode(1, NoTrump)}, "コントラクトはSouthの1NTです。", South, 0, 0},
      {"one bid and three passes",
       {{1, BidCode(1, Spades)}},
       {Pass},
       "コントラクトはNorthの1Sです。",
       North,
       0,
       0},
      {"three passes then a bid go on",
       {{4, BidCode(1, Clubs)}},
       {Pass, Pass},
       "コントラクトはWestの1Cです。",
       West,
       0,
       0},
      {"1S N, 2S S: North named spades first",
       {{1, BidCode(1, Spades)}},
       {BidCode(2, Spades)},
       "コントラクトはNorthの2Sです。",
       North,
       0,
       0},
      {"1H N, 1S S, 2S N: South named spades first",
       {{1, BidCode(1, Hearts)}, {5, BidCode(2, Spades)}},
       {BidCode(1, Spades), Pass},
       "コントラクトはSouthの2Sです。",
       South,
       0,
       0},
      {"double and redouble after the final bid",
       {{1, BidCode(1, Spades)}, {2, Double}},
       {Redouble},
       "コントラクトはNorthの1S Redoubleです。",
       North,
       1,
       1},
      {"a double before the final bid does not count",
       {{1, BidCode(1, Spades)}, {2, Double}},
       {BidCode(2, Spades)},
       "コントラクトはNorthの2Sです。",
       North,
       0,
       0},
      {"double after the final bid",
       {{1, BidCode(1, Spades)}, {4, Double}},
       {Pass, Pass},
       "コントラクトはNorthの1S Doubleです。",
       North,
       1,
       0},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    engines.script.clear();
    for (const auto& [n, call] : cs.computer) engines.Call(OpenRoom, n, call);
    screen.ClearMessages();
    Start();
    controller->StartNewMatch();
    for (i16 call : cs.south) {
      ASSERT_EQ(controller->Display().TableState, TableWaitCall);
      Bid(call);
    }
    const auto& c = *controller;
    EXPECT_EQ(c.Display().TableState, TableWaitPlay);
    EXPECT_EQ(c.Display().Panel3DMessage.Caption, cs.prompt);
    EXPECT_EQ(c.State().contract.Declarer, cs.declarer);
    EXPECT_EQ(c.State().contract.Dummy, PartnerOf(cs.declarer));
    EXPECT_EQ(c.State().contract.Doubled, cs.doubled);
    EXPECT_EQ(c.State().contract.Redoubled, cs.redoubled);
    EXPECT_EQ(c.State().contract.DeclarerVul, 0);  // board 1 is vulnerable for nobody
    // The Open Room auction is kept for the Close Room.
    EXPECT_EQ(c.State().auction.OpenAuction, c.State().auction.Auction);
  }
}

TEST_F(AuctionFlowTest, TheDeclaringSideIsVulnerableByTheBoard) {
  // Board 2 (dealer East, N-S vulnerable): South opens 1NT as the second call.
  Start();
  controller->StartNewMatch();
  Bid(Pass);  // board 1 passed out
  ASSERT_EQ(controller->State().board.BoardNo, 2);
  Bid(BidCode(1, NoTrump));
  EXPECT_EQ(controller->State().contract.Declarer, South);
  EXPECT_EQ(controller->State().contract.DeclarerVul, 1);
}

TEST_F(AuctionFlowTest, CallsAreShownInTheColumnOfTheirSeatFromTheDealersRow) {
  Start();
  controller->StartNewMatch();
  const auto& d = controller->Display();
  // Dealer North: North, East and South fill display row 1; West's first call is in row 2.
  Bid(BidCode(1, NoTrump));
  EXPECT_EQ(d.Panel3DBidW[0].Caption, "West");
  EXPECT_EQ(d.Panel3DBidS[0].Caption, "South");
  EXPECT_EQ(d.Panel3DBidW[1].Caption, "");
  EXPECT_EQ(d.Panel3DBidN[1].Caption, "Pass");
  EXPECT_EQ(d.Panel3DBidE[1].Caption, "Pass");
  EXPECT_EQ(d.Panel3DBidS[1].Caption, "1NT");
  EXPECT_EQ(d.Panel3DBidW[2].Caption, "Pass");
  EXPECT_EQ(d.Panel3DBidN[2].Caption, "Pass");
  EXPECT_EQ(d.Panel3DBidE[2].Caption, "Pass");
  EXPECT_EQ(d.Panel3DBidS[2].Caption, "");

  // Board 2, dealer East: row 1 holds East's and South's calls, West and North stay empty.
  Start();
  controller->StartNewMatch();
  Bid(Pass);
  ASSERT_EQ(controller->State().board.BoardNo, 2);
  const auto& d2 = controller->Display();
  EXPECT_EQ(d2.Panel3DBidE[1].Caption, "Pass");
  EXPECT_EQ(d2.Panel3DBidS[1].Caption, "");  // South has not called yet
  Bid(BidCode(1, Clubs));
  EXPECT_EQ(d2.Panel3DBidW[1].Caption, "");
  EXPECT_EQ(d2.Panel3DBidN[1].Caption, "");
  EXPECT_EQ(d2.Panel3DBidS[1].Caption, "1C");
  EXPECT_EQ(d2.Panel3DBidW[2].Caption, "Pass");
  EXPECT_EQ(d2.Panel3DBidN[2].Caption, "Pass");
  EXPECT_EQ(d2.Panel3DBidE[2].Caption, "Pass");
}

TEST_F(AuctionFlowTest, TheBidBoxRefusesIncompleteAndIllegalCallsAndSouthCallsAgain) {
  engines.Call(OpenRoom, 1, BidCode(1, Diamonds));  // North opens 1D, East passes
  Start();
  controller->StartNewMatch();
  auto& c = *controller;
  ASSERT_EQ(c.Display().TableState, TableWaitCall);

  struct Attempt {
    std::function<void()> clicks;
    const char* prompt;  // the prompt after the clicks, before OK
    const char* error;
  };
  const std::vector<Attempt> attempts = {
      {[&] { c.ClickNoTrump(); }, "サウスのビットはNTです。", "正しく、入力してください。"},
      {[&] { c.ClickLevel(1); }, "サウスのビットは 2です。", "正しく、入力してください。"},
      {[&] { c.ClickSuit(0); }, "サウスのビットはSPADESです。", "正しく、入力してください。"},
      {[&] { c.ClickLevel(0), c.ClickSuit(3); }, "サウスのビットは 1CLUBです。",
       "ここで、 1CLUBのビットはできません。"},
      {[&] { c.ClickLevel(0), c.ClickSuit(2); }, "サウスのビットは 1DIAMONDです。",
       "ここで、 1DIAMONDのビットはできません。"},
      {[&] { c.ClickDouble(); }, "サウスのビットはDOUBLEです。", "ここで、DOUBLEのビットはできません。"},
      {[&] { c.ClickRedouble(); }, "サウスのビットはREDOUBLEです。",
       "ここで、REDOUBLEのビットはできません。"},
  };
  for (const auto& attempt : attempts) {
    SCOPED_TRACE(attempt.prompt);
    screen.ClearMessages();
    attempt.clicks();
    EXPECT_EQ(c.Display().Panel3DMessage.Caption, attempt.prompt);
    c.ClickOk();
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].title, "エラー");
    EXPECT_EQ(screen.messages[0].text, attempt.error);
    EXPECT_EQ(screen.messages[0].icon, NoticeIcon::Stop);
    EXPECT_EQ(c.Display().TableState, TableWaitCall);
    EXPECT_EQ(c.Display().Panel3DMessage.Caption, "ビットを入力してください。");
    EXPECT_EQ(c.Display().BidBox.BidLevelSel, -1);
    EXPECT_EQ(c.Display().BidBox.BidStrainSel, -1);
    EXPECT_EQ(c.Display().BidBox.BidOtherSel, -1);
    EXPECT_EQ(c.State().auction.Auction[0][South], 0);
  }
  // The engine was asked for South's call once, not once per attempt.
  EXPECT_EQ((engines.callsAsked[{OpenRoom, 3}]), 1);

  // A legal call goes through: 1H, shown with the singular strain word at level 1.
  c.ClickLevel(0);
  c.ClickSuit(1);
  EXPECT_EQ(c.Display().Panel3DMessage.Caption, "サウスのビットは 1HEARTです。");
  c.ClickOk();
  EXPECT_EQ(c.State().auction.Auction[0][South], BidCode(1, Hearts));
}

TEST_F(AuctionFlowTest, ADoubleClearsTheLevelChosenBeforeIt) {
  engines.Call(OpenRoom, 2, BidCode(1, Spades));  // East opens 1S
  Start();
  controller->StartNewMatch();
  screen.ClearMessages();
  auto& c = *controller;
  c.ClickLevel(2);
  c.ClickDouble();
  c.ClickOk();
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(c.State().auction.Auction[0][South], Double);
  EXPECT_EQ(c.Display().Panel3DBidS[1].Caption, "Dbl");
}

TEST_F(AuctionFlowTest, BidBoxClicksOutsideSouthsTurnDoNothing) {
  Start();
  auto& c = *controller;
  c.ClickLevel(0);
  c.ClickSuit(0);
  c.ClickOk();
  EXPECT_EQ(c.Display().BidBox.BidLevelSel, -1);
  EXPECT_EQ(c.State().board.BoardNo, 0);
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(AuctionFlowTest, TheThirtySecondCallEndsTheAuctionAsPassedOut) {
  // Every call is the next bid up: 1C, 1D, ... so the auction never ends by itself.
  auto bidNumber = [](int n) { return BidCode((n - 1) / 5 + 1, (n - 1) % 5); };
  for (int n = 1; n <= 32; ++n) {
    if (SeatOfCall(North, n) != South) engines.Call(OpenRoom, n, bidNumber(n));
  }
  Start();
  controller->StartNewMatch();
  screen.ClearMessages();
  auto& c = *controller;
  for (int n = 3; n <= 31; n += 4) {
    ASSERT_EQ(c.Display().TableState, TableWaitCall) << "call " << n;
    Bid(bidNumber(n));
  }
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_EQ(screen.messages[0].title, "ブリッジ");
  EXPECT_EQ(screen.messages[0].text, "ビットの制限数を越えたため、Pass Outとします。");
  EXPECT_EQ(screen.messages[0].icon, NoticeIcon::Stop);
  EXPECT_EQ(screen.messages[1].text, "パスアウト。得点なし");
  // No pass-out prompt: the limit is its own message.
  EXPECT_NE(screen.atMessage[1].Panel3DMessage.Caption, "PASS OUTになりました。");
  // West's last call is in display row 9; the saved Open Room auction holds all 32 calls.
  EXPECT_EQ(screen.atMessage[0].Panel3DBidW[9].Caption, CallText(bidNumber(32)));
  MatchRecord saved;
  ASSERT_TRUE(ReadMatch(dir.string(), saved, IfMissing::Leave).ok());
  AuctionState open;
  open.Auction = saved.SavedOpenAuction[1];
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(CallNumber(open, North, n), bidNumber(n)) << "call " << n;
  EXPECT_EQ(c.Scores()[1][ScoreOpenBase + RoomContract], 0);
  EXPECT_EQ((engines.callsAsked[{OpenRoom, 33}]), 0);
}

TEST_F(AuctionFlowTest, AnAuctionThatTheThirtySecondCallEndsKeepsItsContract) {
  // Calls 1..29 are the bids 1C up to 6S, then three passes: the 32nd call ends the
  // auction with 6S by North, who named spades (2S) before South (4S).
  auto bidNumber = [](int n) { return BidCode((n - 1) / 5 + 1, (n - 1) % 5); };
  for (int n = 1; n <= 32; ++n) {
    if (SeatOfCall(North, n) != South) engines.Call(OpenRoom, n, n <= 29 ? bidNumber(n) : i16{Pass});
  }
  Start();
  controller->StartNewMatch();
  screen.ClearMessages();
  for (int n = 3; n <= 31; n += 4) Bid(n <= 29 ? bidNumber(n) : i16{Pass});
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(controller->State().auction.CallCount, 33);
  EXPECT_EQ(controller->Display().TableState, TableWaitPlay);
  EXPECT_EQ(controller->Display().Panel3DMessage.Caption, "コントラクトはNorthの6Sです。");
}

}  // namespace
}  // namespace kelvara::test
