// The play at the table: the user's cards for South and North, the computer's cards,
// revokes, only cards, tricks, the dummy, the turned table and the Close Room.

#include <gtest/gtest.h>

#include <numeric>

#include "table_fixture.h"

namespace kelvara::test {
namespace {

// North AKQ2 AKQ AKQ AKQ; South holds one spade and four of each other suit.
constexpr const char* kSingletonSpade =
    "N:AKQ2.AKQ.AKQ.AKQ JT9.JT9.JT9.JT98 8.8765.8765.7654 76543.432.432.32";

class PlayFlowTest : public TableTest {
 protected:
  int SlotOf(int seat, Card card) const {
    const auto& row =
        seat == North ? controller->Display().Hands.NorthCards : controller->Display().Hands.SouthCards;
    for (int slot = 0; slot < kHandSlots; ++slot) {
      if (row[static_cast<std::size_t>(slot)] == CodeOfCard(card)) return slot;
    }
    return -1;
  }
};

TEST_F(PlayFlowTest, SouthDeclaresAndTheUserPlaysBothHandsAfterWestsLead) {
  SouthPlaysOneNoTrump(kOneSuitEach);
  const auto& c = *controller;
  const auto& d = c.Display();
  EXPECT_EQ(d.Panel3DDe.Caption, "Declarer:South");
  EXPECT_EQ(d.Panel3DContract.Caption, "Contract:1NT");
  EXPECT_EQ(d.Panel3DNS.Caption, "N-S:   0");
  EXPECT_EQ(d.Panel3DEW.Caption, "E-W:   0");
  EXPECT_FALSE(d.BidBox.Visible);
  EXPECT_FALSE(d.Panel3DBidN[1].Visible);
  EXPECT_TRUE(d.TrickArea.Visible);
  // West led its lowest club; the dummy North is shown with the lead and North is to play.
  EXPECT_EQ(d.TrickArea.Cards[West], CardCode(Clubs, 2));
  EXPECT_EQ(d.TableState, TableWaitNorth);
  EXPECT_EQ(d.Panel3DMessage.Caption, "Northのリードです。");
  EXPECT_TRUE(d.Hands.Visible[North]);
  EXPECT_TRUE(d.Hands.Visible[South]);
  EXPECT_FALSE(d.Hands.Visible[East]);
  EXPECT_FALSE(d.Hands.Visible[West]);
  EXPECT_EQ(d.Hands.NorthCards[0], CardCode(Spades, kAce));

  controller->ClickCard(North, 0);  // the spade ace, a discard
  EXPECT_EQ(d.TableState, TableWaitSouth);
  EXPECT_EQ(d.Panel3DMessage.Caption, "Southのリードです。");
  EXPECT_EQ(d.TrickArea.Cards[North], CardCode(Spades, kAce));
  EXPECT_EQ(d.Hands.NorthCards[0], CardCode(Spades, 13));  // the row closed up
  controller->ClickCard(South, 0);
  // West's club wins: the trick waits for a click in the Open Room.
  EXPECT_EQ(d.TableState, TableWaitTrick);
  EXPECT_EQ(d.Panel3DMessage.Caption, "Westのリードで、Westの勝ちです。");
  EXPECT_EQ(d.Panel3DEW.Caption, "E-W:   1");
  EXPECT_EQ(c.State().play.TrickNo, 1);
  EXPECT_EQ(c.State().play.PlayRecord[0][PlayColumnWinner], West);

  controller->ClickTable();  // West leads again
  EXPECT_EQ(d.TrickArea.Cards[West], CardCode(Clubs, 3));
  EXPECT_EQ(d.TrickArea.Cards[North], 0);
  EXPECT_EQ(d.TableState, TableWaitNorth);

  screen.ClearMessages();
  PlayOutUserSeats();
  // Every card was asked of the engine once, the user's included: 52 for the Open Room
  // (the Close Room passes the board out).
  const int asked = std::accumulate(engines.cardsAsked.begin(), engines.cardsAsked.end(), 0,
                                    [](int sum, const auto& entry) { return sum + entry.second; });
  EXPECT_EQ(asked, 52);
  EXPECT_EQ(screen.TextsTitled("得点"),
            (std::vector<std::string>{"N-S 1NT。 7ダウン。E-Wは、  350点獲得。",
                                      "パスアウト。得点なし\nTeam Bは、  8IMP 獲得。"}));
  // At the end of the board all four hands were shown in full.
  const DisplayState& atResult = screen.atMessage[0];
  EXPECT_EQ(atResult.Hands.Visible, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(atResult.Hands.NorthCards[12], CardCode(Spades, 2));
  EXPECT_EQ(c.Scores()[1][ScoreOpenBase + RoomScoreEW], 350);
  EXPECT_EQ(c.Scores()[1][ScoreTeamBImps], 8);
}

TEST_F(PlayFlowTest, ARevokeIsRefusedAndAnOnlyCardIsPlayedWithoutAClick) {
  SouthPlaysOneNoTrump(kSingletonSpade);
  const auto& c = *controller;
  const auto& d = c.Display();
  // West leads the club two; North wins with the ace; East follows with its lowest club.
  ASSERT_EQ(d.TableState, TableWaitNorth);
  controller->ClickCard(North, SlotOf(North, {Clubs, kAce}));
  ASSERT_EQ(d.TableState, TableWaitSouth);
  // South has clubs: a heart is refused, with the suit and rank named.
  screen.ClearMessages();
  controller->ClickCard(South, SlotOf(South, {Hearts, 8}));
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].title, "エラー");
  EXPECT_EQ(screen.messages[0].text, "HEARTの8は、出せません。CLUBを出してください。");
  EXPECT_EQ(screen.messages[0].icon, NoticeIcon::Stop);
  EXPECT_EQ(d.TableState, TableWaitSouth);
  EXPECT_EQ(c.State().play.PlayRecord[0][South], -1);
  controller->ClickCard(South, SlotOf(South, {Clubs, 7}));
  ASSERT_EQ(d.TableState, TableWaitTrick);
  EXPECT_EQ(c.State().play.PlayRecord[0][PlayColumnWinner], North);

  // North leads the spade two; East plays the nine; South's only spade goes without a click.
  controller->ClickTable();
  ASSERT_EQ(d.TableState, TableWaitNorth);
  EXPECT_EQ(d.Panel3DMessage.Caption, "Northのリードです。");
  controller->ClickCard(North, SlotOf(North, {Spades, 2}));
  EXPECT_EQ(c.State().play.PlayRecord[1][South], CardCode(Spades, 8));
  EXPECT_EQ(d.TableState, TableWaitTrick);
  EXPECT_EQ(c.State().play.PlayRecord[1][PlayColumnWinner], East);

  // East leads its lowest club; a click right of South's last card takes the last card of
  // the row, a diamond, which is refused because South still holds clubs.
  controller->ClickTable();
  ASSERT_EQ(d.TableState, TableWaitSouth);
  EXPECT_EQ(d.Hands.SouthCards[10], CardCode(Diamonds, 5));
  EXPECT_EQ(d.Hands.SouthCards[11], 0);
  screen.ClearMessages();
  controller->ClickCard(South, 12);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "DIAMONDの5は、出せません。CLUBを出してください。");
}

TEST_F(PlayFlowTest, WhenEastWestDeclareTheComputerPlaysNorthAndTheUserOnlySouth) {
  engines.Call(OpenRoom, 2, BidCode(1, NoTrump));  // East opens 1NT, the rest pass
  Start();
  StartBuiltIn({kPlainDeal});
  Bid(Pass);
  ASSERT_EQ(controller->State().contract.Declarer, East);
  bool northWaited = false;
  screen.onRepaint = [&](const DisplayState& shown) {
    northWaited = northWaited || shown.TableState == TableWaitNorth;
  };
  controller->ClickTable();
  const auto& c = *controller;
  const auto& d = c.Display();
  // South leads; the user chooses the card.
  ASSERT_EQ(d.TableState, TableWaitSouth);
  EXPECT_EQ(d.Panel3DMessage.Caption, "Southのリードです。");
  PlayUserCard();
  // West (the dummy) is shown with the lead; North follows by itself; East ends the trick.
  EXPECT_TRUE(d.Hands.Visible[West]);
  EXPECT_FALSE(d.Hands.Visible[North]);
  EXPECT_FALSE(d.Hands.Visible[East]);
  EXPECT_NE(c.State().play.PlayRecord[0][North], -1);
  EXPECT_EQ(d.TableState, TableWaitTrick);
  screen.ClearMessages();
  PlayOutUserSeats();
  // In all 13 tricks the user waited only for South: North was never the user's.
  EXPECT_FALSE(northWaited);
  EXPECT_EQ(screen.TextsTitled("得点").size(), 2u);
  EXPECT_EQ(controller->State().board.BoardNo, 2);
}

TEST_F(PlayFlowTest, TheLastTrickIsPlayedWithoutAClickAlsoWhenTheUserLeads) {
  // North declares 1S on the one-suit deal: North ruffs East's heart lead and then leads
  // every trick, the user playing North and the dummy South, until the last trick, whose
  // four cards all go by themselves.
  engines.Call(OpenRoom, 1, BidCode(1, Spades));
  Start();
  StartBuiltIn({kOneSuitEach});
  Bid(Pass);
  ASSERT_EQ(controller->State().contract.Declarer, North);
  controller->ClickTable();
  const auto& c = *controller;
  PlayUntil([&] { return c.State().play.TrickNo == kTricks - 1; });
  ASSERT_EQ(c.Display().TableState, TableWaitTrick);
  ASSERT_EQ(c.State().play.PlayRecord[11][PlayColumnWinner], North);
  std::vector<i16> waits;
  screen.onRepaint = [&](const DisplayState& shown) {
    if (shown.TableState == TableWaitNorth || shown.TableState == TableWaitSouth)
      waits.push_back(shown.TableState);
  };
  controller->ClickTable();
  EXPECT_TRUE(waits.empty());
  EXPECT_EQ(c.State().play.TrickNo, kTricks);
  EXPECT_EQ(c.State().play.PlayRecord[12][PlayColumnLeader], North);
  EXPECT_EQ(c.State().play.TricksNS, 13);
  EXPECT_EQ(c.Display().TableState, TableWaitTrick);
}

TEST_F(PlayFlowTest, ClicksThatAreNotTheUsersToMakeDoNothing) {
  SouthPlaysOneNoTrump(kOneSuitEach);
  const auto& c = *controller;
  ASSERT_EQ(c.Display().TableState, TableWaitNorth);
  controller->ClickCard(South, 0);  // South is not to play
  controller->ClickCard(East, 0);
  controller->ClickTable();
  controller->ClickOk();
  EXPECT_EQ(c.Display().TableState, TableWaitNorth);
  EXPECT_EQ(c.State().play.TrickCards, 1);
}

TEST_F(PlayFlowTest, TheHandsAreShownTrumpsFirstWithTheColoursAlternating) {
  const std::vector<std::pair<i16, std::array<i16, 4>>> cases = {
      {BidCode(1, Clubs), {Clubs, Hearts, Spades, Diamonds}},
      {BidCode(1, Diamonds), {Diamonds, Spades, Hearts, Clubs}},
      {BidCode(1, Hearts), {Hearts, Spades, Diamonds, Clubs}},
      {BidCode(1, Spades), {Spades, Hearts, Clubs, Diamonds}},
      {BidCode(1, NoTrump), {Spades, Hearts, Clubs, Diamonds}},
  };
  for (const auto& [contract, order] : cases) {
    SCOPED_TRACE(CallText(contract));
    Start();
    StartBuiltIn({kPlainDeal});
    EXPECT_EQ(controller->Display().Hands.SuitDisplayOrder,
              (std::array<i16, 4>{Spades, Hearts, Clubs, Diamonds}));
    Bid(contract);
    controller->ClickTable();
    const HandsView& hands = controller->Display().Hands;
    EXPECT_EQ(hands.SuitDisplayOrder, order);
    // South's row is drawn in that order from the first card on: its first card is of the
    // first suit it holds in the order.
    const int firstSuit = DecodeCard(hands.SouthCards[0]).CardSuit;
    EXPECT_EQ(firstSuit, order[0]) << "South holds every suit in the plain deal";
  }
}

TEST_F(PlayFlowTest, ANorthDeclarerTurnsTheTableForThePlayUnlessNorthIsKeptUp) {
  for (const i16 keepNorthUp : {i16{0}, i16{1}}) {
    SCOPED_TRACE(keepNorthUp);
    Settings settings;
    settings.KeepNorthUp = keepNorthUp;
    ASSERT_TRUE(WriteSettings(dir.string(), settings).ok());
    engines.script.clear();
    engines.Call(OpenRoom, 1, BidCode(1, Spades));
    Start();
    StartBuiltIn({kPlainDeal});
    Bid(Pass);
    ASSERT_EQ(controller->State().contract.Declarer, North);
    EXPECT_EQ(controller->Display().TableTurned, 0);  // the table turns when the play starts
    controller->ClickTable();
    const auto& d = controller->Display();
    EXPECT_EQ(d.TableTurned, keepNorthUp == 0 ? 1 : 0);
    // East leads; the user plays the dummy South and the declarer North.
    EXPECT_EQ(d.TableState, TableWaitSouth);
    EXPECT_TRUE(d.Hands.Visible[North]);
    EXPECT_TRUE(d.Hands.Visible[South]);
    screen.ClearMessages();
    PlayOutUserSeats();
    // Turned back at the end of the board; the result was shown on the turned table.
    ASSERT_FALSE(screen.atMessage.empty());
    EXPECT_EQ(screen.atMessage[0].TableTurned, keepNorthUp == 0 ? 1 : 0);
    EXPECT_EQ(d.TableTurned, 0);
    EXPECT_EQ(controller->State().board.BoardNo, 2);
  }
}

TEST_F(PlayFlowTest, TheCloseRoomRunsThroughUnderTheHourglassWithoutTrickCards) {
  engines.Call(CloseRoom, 1, BidCode(1, NoTrump));  // North opens 1NT in the Close Room
  Start();
  StartBuiltIn({kPlainDeal});
  bool closePlaySeen = false;
  bool trickCardShown = false;
  bool allHandsShown = true;
  screen.onRepaint = [&](const DisplayState& d) {
    if (controller->State().board.Room != CloseRoom || controller->State().play.TrickCards == 0) return;
    closePlaySeen = true;
    for (i16 code : d.TrickArea.Cards) trickCardShown = trickCardShown || code != 0;
    for (bool v : d.Hands.Visible) allHandsShown = allHandsShown && v;
  };
  screen.busyCalls.clear();
  Bid(Pass);  // the Open Room is passed out; the Close Room plays 1NT by North
  EXPECT_TRUE(closePlaySeen);
  EXPECT_FALSE(trickCardShown);
  EXPECT_TRUE(allHandsShown);
  EXPECT_EQ(screen.busyCalls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(controller->Display().Busy);
  const auto results = screen.TextsTitled("得点");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].rfind("N-S 1NT。", 0), 0u) << results[1];
  EXPECT_EQ(controller->Scores()[1][ScoreCloseBase + RoomContract], BidCode(1, NoTrump));
  EXPECT_EQ(controller->State().board.BoardNo, 2);
  EXPECT_EQ(controller->Display().TableState, TableWaitCall);
}

TEST_F(PlayFlowTest, WithConfirmEachTrickTheCloseRoomWaitsBeforeThePlayAndAfterEveryTrick) {
  Settings settings;
  settings.ConfirmEachTrick = 1;
  ASSERT_TRUE(WriteSettings(dir.string(), settings).ok());
  engines.Call(CloseRoom, 1, BidCode(1, NoTrump));
  Start();
  StartBuiltIn({kPlainDeal});
  Bid(Pass);
  const auto& d = controller->Display();
  ASSERT_EQ(controller->State().board.Room, CloseRoom);
  EXPECT_EQ(d.TableState, TableWaitPlay);
  EXPECT_EQ(d.Panel3DMessage.Caption, "コントラクトはNorthの1NTです。");
  controller->ClickOk();  // OK also starts the play
  ASSERT_EQ(d.TableState, TableWaitTrick);
  EXPECT_EQ(controller->State().play.TrickNo, 1);
  int shown = 0;
  for (i16 code : d.TrickArea.Cards) shown += code != 0 ? 1 : 0;
  EXPECT_EQ(shown, 4);
  for (int trick = 2; trick <= 13; ++trick) {
    controller->ClickCard(West, 0);  // any card continues
    if (trick < 13) {
      ASSERT_EQ(d.TableState, TableWaitTrick);
      EXPECT_EQ(controller->State().play.TrickNo, trick);
    }
  }
  controller->ClickTable();  // after the 13th trick the board ends
  EXPECT_EQ(controller->State().board.BoardNo, 2);
  EXPECT_TRUE(screen.busyCalls.empty());
}

}  // namespace
}  // namespace kelvara::test
