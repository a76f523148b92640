// The practice commands of the Open Room: Undo in its cases, Hint for a call and for a
// card, Rebid, Replay and Redeal, the enabled states of the five commands, and the
// commands refused while the computer acts or the table waits for something else.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "table/table_texts.h"
#include "table_fixture.h"

namespace kelvara::test {
namespace {

// With South declaring 1NT and every seat playing its lowest legal card, West leads trick 6
// and the user plays North's second card to it; the user leads trick 4 from North.
constexpr const char* kPracticeDeal = "N:AKQ2.J93.K84.AT6 J97.AQ2.T9532.82 T843.K87.AJ6.KQ5 65.T654.Q7.J9743";

// What the table shows and holds at one moment of the play.
struct PlaySnapshot {
  PlayState play;
  HandTable hands{};
  i16 tableState = 0;
  std::array<i16, kSeatCount> trickCards{};
  std::string tricksNS, tricksEW, prompt;
  std::array<i16, kHandSlots> northRow{}, southRow{};
  std::array<bool, kSeatCount> visible{};
};

PlaySnapshot SnapshotOf(const TableController& c) {
  const DisplayState& d = c.Display();
  return {c.State().play,           c.State().deal.Hands, d.TableState,
          d.TrickArea.Cards,        d.Panel3DNS.Caption,  d.Panel3DEW.Caption,
          d.Panel3DMessage.Caption, d.Hands.NorthCards,   d.Hands.SouthCards,
          d.Hands.Visible};
}

void ExpectSameTable(const PlaySnapshot& now, const PlaySnapshot& then) {
  EXPECT_EQ(now.play.TrickNo, then.play.TrickNo);
  EXPECT_EQ(now.play.TrickCards, then.play.TrickCards);
  EXPECT_EQ(now.play.TricksNS, then.play.TricksNS);
  EXPECT_EQ(now.play.TricksEW, then.play.TricksEW);
  EXPECT_EQ(now.play.PlayRecord, then.play.PlayRecord);
  EXPECT_TRUE(now.hands == then.hands) << "the cards held differ";
  EXPECT_EQ(now.tableState, then.tableState);
  EXPECT_EQ(now.trickCards, then.trickCards);
  EXPECT_EQ(now.tricksNS, then.tricksNS);
  EXPECT_EQ(now.tricksEW, then.tricksEW);
  EXPECT_EQ(now.prompt, then.prompt);
  EXPECT_EQ(now.northRow, then.northRow);
  EXPECT_EQ(now.southRow, then.southRow);
  EXPECT_EQ(now.visible, then.visible);
}

class PracticeTest : public TableTest {
 protected:
  /// Runs a command that asks `question`, answering No: exactly that question is asked.
  void DeclineQuestion(const std::function<void()>& command, const Notice& question) {
    screen.answers = {MessageAnswer::No};
    screen.ClearMessages();
    command();
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0], question);
  }

  /// Board 1 of a built-in match on the plain deal with North declaring 1NT; the play has
  /// started (on the turned table).
  void NorthPlaysOneNoTrump() {
    engines.Call(OpenRoom, 1, BidCode(1, NoTrump));
    Start();
    StartBuiltIn({kPlainDeal});
    Bid(Pass);
    ASSERT_EQ(controller->State().contract.Declarer, North);
    controller->ClickTable();
    ASSERT_EQ(controller->Display().TableTurned, 1);
  }

  /// Plays as PlayUntil does, keeping the table at the first card the user was asked for
  /// in every trick.
  void PlayAndRecordUntil(const std::function<bool()>& reached) {
    PlayUntil([&] {
      const i16 st = controller->Display().TableState;
      const int trick = controller->State().play.TrickNo;
      if ((st == TableWaitNorth || st == TableWaitSouth) && !firstWait.contains(trick)) {
        firstWait[trick] = SnapshotOf(*controller);
      }
      return reached();
    });
  }

  int AskedFirstCall() { return engines.callsAsked[{OpenRoom, 1}]; }

 public:
  bool Waits(std::initializer_list<i16> states) const {
    for (i16 s : states) {
      if (controller->Display().TableState == s) return true;
    }
    return false;
  }
  int Trick() const { return controller->State().play.TrickNo; }
  int CardsInTrick() const { return controller->State().play.TrickCards; }

 protected:
  /// The five practice commands as the menu shows them: Undo, Hint, Rebid, Replay, Redeal.
  std::array<bool, 5> Enabled() const {
    const MenuView& m = controller->Display().Menu;
    return {m.MnuPraUndo.Enabled, m.MnuPraHint.Enabled, m.MnuPraRebid.Enabled, m.MnuPraReplay.Enabled,
            m.MnuPraRedeal.Enabled};
  }

  std::map<int, PlaySnapshot> firstWait;  // by TrickNo
};

// ---------------------------------------------------------------------------------------
// Undo

TEST_F(PracticeTest, UndoTakesBackTheTrickOnTheTableAndTheTrickBefore) {
  struct Case {
    const char* name;
    std::function<bool(PracticeTest&)> reached;
    int tricksBack;  // how many tricks TrickNo goes back
  };
  const std::vector<Case> cases = {
      // the user to play the second card of trick 6: the card led and trick 5 go back
      {"mid-trick 6",
       [](PracticeTest& t) { return t.Trick() == 5 && t.CardsInTrick() == 1 && t.Waits({TableWaitNorth}); },
       1},
      // trick 6 has just been completed and is still shown: tricks 5 and 6 go back
      {"trick 6 shown", [](PracticeTest& t) { return t.Trick() == 6 && t.Waits({TableWaitTrick}); }, 2},
      // the last trick shown: tricks 12 and 13 go back
      {"trick 13 shown", [](PracticeTest& t) { return t.Trick() == 13 && t.Waits({TableWaitTrick}); }, 2},
      // the user to lead with no card on the table: only the trick before goes back
      {"user leads",
       [](PracticeTest& t) {
         return t.Trick() >= 3 && t.CardsInTrick() == 0 && t.Waits({TableWaitNorth, TableWaitSouth});
       },
       1},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    firstWait.clear();
    SouthPlaysOneNoTrump(kPracticeDeal);
    PlayAndRecordUntil([&] { return tc.reached(*this); });
    ASSERT_TRUE(tc.reached(*this));
    const int before = Trick();
    const int resumed = before - tc.tricksBack;
    ASSERT_TRUE(firstWait.contains(resumed));
    const auto& leaderBefore = controller->State().play.PlayRecord[static_cast<std::size_t>(resumed - 1)];
    const i16 expectedLeader = leaderBefore[PlayColumnWinner];

    screen.ClearMessages();
    engines.takenBackTo.clear();
    controller->Undo();
    EXPECT_TRUE(screen.messages.empty()) << "Undo asks nothing";
    EXPECT_EQ(Trick(), resumed);
    // The play engine forgets what it planned in the tricks taken back.
    EXPECT_EQ(engines.takenBackTo, std::vector<int>{resumed});
    // The restored trick is led by the winner of the trick before it, and the table is
    // exactly as it was when the user was first asked for a card in that trick.
    const i16 leader = TrickLeader(controller->State().play, controller->State().contract.Declarer);
    EXPECT_EQ(leader, expectedLeader);
    ExpectSameTable(SnapshotOf(*controller), firstWait[resumed]);
    // No card of a later trick is left in the record.
    for (int t = resumed + 1; t < kTricks; ++t) {
      EXPECT_EQ(controller->State().play.PlayRecord[static_cast<std::size_t>(t)],
                (std::array<i16, 7>{-1, -1, -1, -1, -1, -1, -1}))
          << "trick " << t + 1;
    }
    controller.reset();
  }
}

TEST_F(PracticeTest, UndoInTheFirstThreeTricksStartsThePlayAgainFromTheOpeningLead) {
  const std::vector<std::pair<const char*, std::function<bool(PracticeTest&)>>> cases = {
      {"first trick, North to play", [](PracticeTest& t) { return t.Waits({TableWaitNorth}); }},
      {"first trick shown", [](PracticeTest& t) { return t.Trick() == 1 && t.Waits({TableWaitTrick}); }},
      {"second trick shown", [](PracticeTest& t) { return t.Trick() == 2 && t.Waits({TableWaitTrick}); }},
      {"third trick, user to play",
       [](PracticeTest& t) {
         return t.Trick() == 2 && t.Waits({TableWaitNorth, TableWaitSouth});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const auto& reached = c.second;
    firstWait.clear();
    SouthPlaysOneNoTrump(kPracticeDeal);
    PlayAndRecordUntil([&] { return reached(*this); });
    ASSERT_TRUE(reached(*this));
    controller->Undo();
    // West leads again; every other card is back in its hand.
    EXPECT_EQ(Trick(), 0);
    EXPECT_EQ(controller->State().play.TrickCards, 1);
    EXPECT_EQ(controller->State().play.PlayRecord[0][PlayColumnLeader], West);
    ExpectSameTable(SnapshotOf(*controller), firstWait[0]);
    EXPECT_EQ(controller->Flags().ReplayPending, 0);
    controller.reset();
  }
}

TEST_F(PracticeTest, ABoardFinishedAfterUndoScoresAsThePlayWithoutIt) {
  // The same play without any Undo.
  SouthPlaysOneNoTrump(kPracticeDeal);
  PlayOutUserSeats();
  const ScoreRow plain = controller->Scores()[1];
  const PlayTable plainPlay = controller->Match().SavedOpenPlay[1];
  ASSERT_NE(plain[ScoreOpenBase + RoomContract], 0);
  controller.reset();

  // Undo in the middle, after a completed trick and in the last tricks; every card is then
  // played again the same way.
  SouthPlaysOneNoTrump(kPracticeDeal);
  PlayUntil([&] { return Trick() == 7 && Waits({TableWaitNorth, TableWaitSouth}); });
  controller->Undo();
  PlayUntil([&] { return Trick() == 9 && Waits({TableWaitTrick}); });
  controller->Undo();
  PlayUntil([&] { return Trick() == 13 && Waits({TableWaitTrick}); });
  controller->Undo();
  ASSERT_EQ(Trick(), 11);
  PlayOutUserSeats();
  EXPECT_EQ(controller->State().board.BoardNo, 2);
  EXPECT_EQ(controller->Scores()[1], plain);
  EXPECT_EQ(controller->Match().SavedOpenPlay[1], plainPlay);
}

// ---------------------------------------------------------------------------------------
// Replay

TEST_F(PracticeTest, ReplayStartsThePlayAgainWithTheFullHandsAndTheSameContract) {
  SouthPlaysOneNoTrump(kPracticeDeal);
  PlayAndRecordUntil([&] { return Trick() == 5 && Waits({TableWaitNorth, TableWaitSouth}); });
  const ContractState contract = controller->State().contract;
  const PlaySnapshot midPlay = SnapshotOf(*controller);

  DeclineQuestion([&] { controller->Replay(); },
                  {"リプレイ", "プレイを最初からやり直します。", NoticeIcon::None, NoticeButtons::YesNo});
  ExpectSameTable(SnapshotOf(*controller), midPlay);

  controller->Replay();  // Yes
  EXPECT_EQ(controller->State().contract.Contract, contract.Contract);
  EXPECT_EQ(controller->State().contract.Declarer, contract.Declarer);
  EXPECT_EQ(controller->Display().Panel3DContract.Caption, "Contract:1NT");
  ExpectSameTable(SnapshotOf(*controller), firstWait[0]);
  // Only West's opening lead is missing from the deal.
  HandTable hands = controller->State().deal.Hands;
  const Card lead = CardOfCode(controller->State().play.PlayRecord[0][West]);
  hands[static_cast<std::size_t>(lead.rank)][static_cast<std::size_t>(lead.suit)][West] = 1;
  EXPECT_TRUE(hands == controller->State().deal.DealWork);
}

// ---------------------------------------------------------------------------------------
// Hint

TEST(HintText, NamesTheCallInWords) {
  const std::vector<std::pair<int, std::string>> cases = {
      {Pass, "PASS"},
      {Double, "DOUBLE"},
      {Redouble, "REDOUBLE"},
      {10, "1CLUB"},
      {11, "1DIAMOND"},
      {12, "1HEART"},
      {13, "1SPADE"},
      {14, "1NT"},
      {22, "2HEARTS"},
      {30, "3CLUBS"},
      {34, "3NT"},
      {71, "7DIAMONDS"},
      {73, "7SPADES"},
      {0, ""},
      {1, ""},
      {6, ""},
      {15, ""},
      {75, ""},
      {80, ""},
      {-1, ""},
  };
  for (const auto& [call, text] : cases) EXPECT_EQ(HintText(call), text) << call;
}

TEST_F(PracticeTest, HintShowsSouthsCallWithoutMakingIt) {
  engines.Call(OpenRoom, 3, BidCode(2, Hearts));  // the engine's call for South
  Start();
  StartBuiltIn({kPlainDeal});
  ASSERT_EQ(controller->Display().TableState, TableWaitCall);
  controller->ClickLevel(0);  // the user has begun to choose a call
  const AuctionState auction = controller->State().auction;
  const BidBoxView box = controller->Display().BidBox;
  const std::size_t asked = engines.hintModes.size();

  screen.ClearMessages();
  controller->Hint();
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0], (Notice{"ヒント", "2HEARTS", NoticeIcon::None, NoticeButtons::Ok}));
  // The engine was asked once more for South's call, in hint mode, and the mode is off again.
  ASSERT_EQ(engines.hintModes.size(), asked + 1);
  EXPECT_EQ(engines.hintModes.back(), 1);
  EXPECT_EQ(engines.Bidding().HintMode(), 0);
  // Nothing was called: the auction and the bid box are as they were.
  EXPECT_EQ(controller->State().auction.Auction, auction.Auction);
  EXPECT_EQ(controller->State().auction.CallCount, auction.CallCount);
  EXPECT_EQ(controller->Display().TableState, TableWaitCall);
  EXPECT_EQ(controller->Display().BidBox.BidLevelSel, box.BidLevelSel);
  EXPECT_EQ(controller->Display().Panel3DBidS[1].Caption, "");
  // The user still makes the call, and may make another one.
  Bid(BidCode(1, NoTrump));
  EXPECT_EQ(controller->Display().Panel3DBidS[1].Caption, "1NT");
  EXPECT_EQ(controller->State().contract.Contract, BidCode(1, NoTrump));
}

TEST_F(PracticeTest, HintShowsTheUsersCardWithoutPlayingIt) {
  SouthPlaysOneNoTrump(kPracticeDeal);
  PlayUntil([&] { return Trick() == 4 && Waits({TableWaitNorth, TableWaitSouth}); });
  const int seat = controller->Display().TableState == TableWaitNorth ? North : South;
  const PlaySnapshot before = SnapshotOf(*controller);
  // The scripted engines play each seat's lowest legal card.
  const Card card = FallbackCard(controller->State(), seat, kNoCard);

  screen.ClearMessages();
  controller->Hint();
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].title, "ヒント");
  EXPECT_EQ(screen.messages[0].text, SuitName(card.suit) + " " + RankName(card.rank));
  EXPECT_EQ(screen.messages[0].buttons, NoticeButtons::Ok);
  ExpectSameTable(SnapshotOf(*controller), before);
  PlayUserCard();
  EXPECT_EQ(controller->State().play.PlayRecord[4][static_cast<std::size_t>(seat)], CodeOfCard(card));
}

TEST_F(PracticeTest, HintForgetsARefusedCardAndGivesALegalOne) {
  // North AKQ2 AKQ AKQ AKQ; South holds one spade and four of each other suit.
  SouthPlaysOneNoTrump("N:AKQ2.AKQ.AKQ.AKQ JT9.JT9.JT9.JT98 8.8765.8765.7654 76543.432.432.32");
  // West leads the club two, North and East follow; South, holding clubs, tries a heart.
  ASSERT_EQ(controller->Display().TableState, TableWaitNorth);
  PlayUserCard();
  ASSERT_EQ(controller->Display().TableState, TableWaitSouth);
  const auto& row = controller->Display().Hands.SouthCards;
  int heartSlot = -1;
  for (int s = 0; s < kHandSlots; ++s) {
    if (row[static_cast<std::size_t>(s)] != 0 &&
        DecodeCard(row[static_cast<std::size_t>(s)]).CardSuit == Hearts)
      heartSlot = s;
  }
  ASSERT_GE(heartSlot, 0);
  controller->ClickCard(South, heartSlot);
  ASSERT_NE(controller->Flags().OnlyRank, 0) << "the refused card waits";
  screen.ClearMessages();
  controller->Hint();
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "CLUB 4");
  EXPECT_EQ(controller->Flags().OnlySuit, 0);
  EXPECT_EQ(controller->Flags().OnlyRank, 0);
}

// ---------------------------------------------------------------------------------------
// Rebid and Redeal

TEST_F(PracticeTest, RebidBidsTheSameDealAgainUnderTheSameBoardNumber) {
  Start();
  StartBuiltIn({kPlainDeal});
  ASSERT_EQ(controller->Display().TableState, TableWaitCall);
  const HandTable deal = controller->State().deal.DealWork;

  DeclineQuestion([&] { controller->Rebid(); },
                  {"リビット", "ビットを再度行います。", NoticeIcon::None, NoticeButtons::YesNo});
  EXPECT_EQ(controller->State().auction.CallCount, 3);
  EXPECT_EQ(controller->Display().TableState, TableWaitCall);

  // South opens 1NT and the auction ends; the board is bid again from its first call.
  Bid(BidCode(1, NoTrump));
  ASSERT_EQ(controller->Display().TableState, TableWaitPlay);
  const int asked = AskedFirstCall();
  controller->Rebid();  // Yes
  const auto& d = controller->Display();
  EXPECT_EQ(AskedFirstCall(), asked + 1) << "a new auction began";
  EXPECT_EQ(controller->State().board.BoardNo, 1);
  EXPECT_TRUE(controller->State().deal.DealWork == deal);
  EXPECT_EQ(controller->State().auction.CallCount, 3);
  EXPECT_EQ(controller->State().contract.Contract, 0);
  EXPECT_EQ(d.TableState, TableWaitCall);
  EXPECT_EQ(d.Panel3DBidS[1].Caption, "");
  EXPECT_EQ(d.Panel3DBoard.Caption, "Board :1");
  EXPECT_EQ(controller->Flags().RebidPending, 0);
}

TEST_F(PracticeTest, RebidAfterThePlayHasStartedTurnsTheTableBackAndBidsAgain) {
  NorthPlaysOneNoTrump();
  PlayUntil([&] { return Trick() == 4 && Waits({TableWaitTrick}); });
  const HandTable deal = controller->State().deal.DealWork;
  const HandTextTable texts = controller->State().HandText;

  controller->Rebid();  // Yes
  const auto& d = controller->Display();
  EXPECT_EQ(d.TableTurned, 0);
  EXPECT_EQ(controller->State().board.BoardNo, 1);
  EXPECT_EQ(controller->State().board.Room, OpenRoom);
  EXPECT_TRUE(controller->State().deal.DealWork == deal);
  EXPECT_TRUE(controller->State().deal.Hands == deal) << "every card is held again";
  EXPECT_EQ(controller->State().HandText, texts);
  EXPECT_EQ(controller->State().play.PlayRecord, EmptyPlayTable());
  // The auction starts again: North opens 1NT, East passes, South is to call.
  EXPECT_EQ(d.TableState, TableWaitCall);
  EXPECT_EQ(d.Panel3DBidN[1].Caption, "1NT");
  EXPECT_EQ(d.Panel3DBidE[1].Caption, "Pass");
  EXPECT_EQ(d.Panel3DBidS[1].Caption, "");
  EXPECT_TRUE(d.BidBox.Visible);
  EXPECT_FALSE(d.Panel3DContract.Visible);
  EXPECT_EQ(d.Panel3DBoard.Caption, "Board :1");
  EXPECT_FALSE(d.Menu.MnuPraUndo.Enabled);
  EXPECT_FALSE(d.Menu.MnuPraReplay.Enabled);

  // The board is bid and played to its end and scored once, as board 1: North, who bid
  // notrump first, declares 3NT on the turned table.
  Bid(BidCode(3, NoTrump));
  ASSERT_EQ(controller->State().contract.Contract, BidCode(3, NoTrump));
  controller->ClickTable();
  EXPECT_EQ(d.TableTurned, 1);
  screen.ClearMessages();
  PlayOutUserSeats();
  EXPECT_EQ(controller->Scores()[1][ScoreOpenBase + RoomContract], BidCode(3, NoTrump));
  EXPECT_EQ(controller->Scores()[1][ScoreOpenBase + RoomDeclarer], North);
  EXPECT_EQ(controller->State().board.BoardNo, 2);
  EXPECT_EQ(screen.TextsTitled("得点").size(), 2u);
}

TEST_F(PracticeTest, RedealDealsTheSameBoardAgainInARandomMatch) {
  Start();
  controller->StartNewMatch();
  ASSERT_EQ(controller->Display().TableState, TableWaitCall);
  ASSERT_EQ(controller->State().board.BoardNo, 1);
  const HandTable deal = controller->State().deal.DealWork;
  const int asked = AskedFirstCall();

  DeclineQuestion([&] { controller->Redeal(); },
                  {"リディール", "ハンドを配りなおします。", NoticeIcon::None, NoticeButtons::YesNo});
  EXPECT_TRUE(controller->State().deal.DealWork == deal);

  controller->Redeal();  // Yes
  EXPECT_EQ(controller->State().board.BoardNo, 1);
  EXPECT_FALSE(controller->State().deal.DealWork == deal) << "a new deal";
  EXPECT_TRUE(controller->State().deal.Hands == controller->State().deal.DealWork);
  EXPECT_EQ(controller->State().HandText, HandToText(controller->State().deal.DealWork));
  EXPECT_EQ(AskedFirstCall(), asked + 1) << "a new auction began";
  EXPECT_EQ(controller->Display().TableState, TableWaitCall);
  EXPECT_EQ(controller->Flags().RedealPending, 0);
  // The board goes on to its end as board 1; the next board is board 2.
  Bid(Pass);
  EXPECT_EQ(controller->State().board.BoardNo, 2);
}

// ---------------------------------------------------------------------------------------
// When the commands are available

TEST_F(PracticeTest, TheCommandsAreEnabledAtTheirPointsOfTheBoard) {
  using E = std::array<bool, 5>;  // Undo, Hint, Rebid, Replay, Redeal
  Settings settings;
  settings.ConfirmEachTrick = 1;  // the Close Room waits, so its table can be looked at
  ASSERT_TRUE(WriteSettings(dir.string(), settings).ok());
  engines.Call(CloseRoom, 1, BidCode(1, NoTrump));
  Start();
  EXPECT_EQ(Enabled(), (E{false, false, false, false, false})) << "before a match";

  // A random match: the Open Room board start, its auction, its play.
  controller->StartNewMatch();
  ASSERT_EQ(controller->Display().TableState, TableWaitCall);
  EXPECT_EQ(Enabled(), (E{false, true, true, false, true}));
  Bid(BidCode(1, NoTrump));
  ASSERT_EQ(controller->Display().TableState, TableWaitPlay);
  EXPECT_EQ(Enabled(), (E{false, true, true, false, true}));
  controller->ClickTable();
  EXPECT_EQ(Enabled(), (E{true, true, true, true, true}));
  // The Close Room: nothing.
  PlayUntil([&] { return controller->State().board.Room == CloseRoom; });
  ASSERT_EQ(controller->State().board.Room, CloseRoom);
  ASSERT_EQ(controller->Display().TableState, TableWaitPlay);
  EXPECT_EQ(Enabled(), (E{false, false, false, false, false}));
  controller->ClickTable();
  ASSERT_EQ(controller->Display().TableState, TableWaitTrick);
  EXPECT_EQ(Enabled(), (E{false, false, false, false, false}));

  // A built-in match: no Redeal.
  controller.reset();
  Start();
  StartBuiltIn({kPlainDeal});
  EXPECT_EQ(Enabled(), (E{false, true, true, false, false}));
  Bid(BidCode(1, NoTrump));
  controller->ClickTable();
  EXPECT_EQ(Enabled(), (E{true, true, true, true, false}));
  screen.ClearMessages();
  controller->Redeal();
  EXPECT_TRUE(screen.messages.empty()) << "Redeal is refused in a built-in match";
}

TEST_F(PracticeTest, TheCommandsDoNothingWhileTheComputerActsOrTheTableWaitsForOtherThings) {
  SouthPlaysOneNoTrump(kPracticeDeal);
  // While the computer plays its cards the commands are ignored.
  int tried = 0;
  screen.onRepaint = [&](const DisplayState& shown) {
    if (!shown.Acting) return;
    ++tried;
    controller->Undo();
    controller->Hint();
    controller->Rebid();
    controller->Replay();
    controller->Redeal();
  };
  PlayUntil([&] { return Trick() == 5 && Waits({TableWaitTrick}); });
  screen.onRepaint = nullptr;
  EXPECT_GT(tried, 0);
  for (const char* title : {"ヒント", "リビット", "リプレイ", "リディール"}) {
    EXPECT_TRUE(screen.TextsTitled(title).empty()) << title;
  }
  EXPECT_EQ(Trick(), 5);

  // With a trick shown there is no hint to give.
  screen.ClearMessages();
  controller->Hint();
  EXPECT_TRUE(screen.messages.empty());

  // Waiting for the click that starts the play: no Undo, Replay or Hint.
  controller.reset();
  Start();
  StartBuiltIn({kPlainDeal});
  Bid(BidCode(1, NoTrump));
  ASSERT_EQ(controller->Display().TableState, TableWaitPlay);
  const PlaySnapshot before = SnapshotOf(*controller);
  screen.ClearMessages();
  controller->Undo();
  controller->Replay();
  controller->Hint();
  EXPECT_TRUE(screen.messages.empty());
  ExpectSameTable(SnapshotOf(*controller), before);
  EXPECT_EQ(controller->State().contract.Contract, BidCode(1, NoTrump));
}

}  // namespace
}  // namespace kelvara::test
