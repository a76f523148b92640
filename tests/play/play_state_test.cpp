/*
 * Checks the play-state rules of a board: who is to play, which cards are taken or refused, who
 * wins a trick and how the score of tricks moves. The longer tests deal the sample board, then
 * feed it card by card; a card taken leaves Hands and enters the row of PlayRecord for the current
 * trick, and the fourth card settles that trick. The next leader follows from the settled tricks,
 * so the scripted cards work only in the order given. The smaller tests build a trick row, a hand
 * table or a summary directly and ask a single rule about it.
 */
#include "play/play_state.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "play_fixture.h"

namespace kelvara {
namespace {

using testing::BoardWithContract;
using testing::C;
using testing::k3NT;
using testing::k4S;
using testing::kSampleDeal;
using testing::Play;

// A trick row from card texts by seat ("-" = not played) and the leader.
std::array<i16, 7> Trick(const char* north, const char* east, const char* south, const char* west,
                         int leader) {
  // Entries 0 to 3 hold the card codes by seat, followed by the card led, the leader and the
  // winner. The winner entry stays -1 here, since that is what TrickWinner has to work out.
  std::array<i16, 7> row{};
  // -1 marks an entry with no card; a row of zeros would not read as empty.
  row.fill(-1);
  const char* texts[4] = {north, east, south, west};
  for (int seat = 0; seat < 4; ++seat) {
    // The text is wrapped in std::string because comparing two const char* values would compare
    // addresses, not characters.
    if (std::string(texts[seat]) != "-") row[static_cast<std::size_t>(seat)] = CodeOfCard(C(texts[seat]));
  }
  // Must follow the loop, as it copies the leader's entry. If the leader has "-", the card led is
  // -1 too, which is the case without a winner.
  row[PlayColumnLed] = row[static_cast<std::size_t>(leader)];
  row[PlayColumnLeader] = static_cast<i16>(leader);
  return row;
}

// The highest trump wins if one was played, otherwise the highest card of the suit led; any other
// card is a discard, whatever its rank.
TEST(TrickWinner, TrumpsSuitLedAndDiscards) {
  struct Case {
    const char* what;
    std::array<i16, 7> trick;
    int trump;
    int winner;
  };
  // Cards stand by seat, North first, not in the order played. In the overruff case West leads DA,
  // North ruffs with S3, East overruffs with S4 and South follows with D2, so East wins. The two
  // rows with clubs as trumps and "-" entries make sure that the -1 of a missing card is not taken
  // for a club.
  const std::vector<Case> cases = {
      {"no trump: highest of the suit led", Trick("S2", "S9", "SK", "S5", North), NoTrump, South},
      {"no trump: a higher discard does not win", Trick("H5", "HQ", "H3", "SA", East), NoTrump, East},
      {"no trump: a heart discard is no trump", Trick("C4", "HK", "C3", "HA", South), NoTrump, North},
      {"a ruff beats the ace of the suit led", Trick("C2", "H2", "CK", "CA", West), Hearts, East},
      {"ruff and overruff: the highest trump", Trick("S3", "S4", "D2", "DA", West), Spades, East},
      {"trumps led: the highest trump", Trick("S2", "SK", "S5", "SA", North), Spades, West},
      {"trumps led, side aces are discards", Trick("H2", "H3", "SA", "DA", North), Hearts, East},
      {"suit contract without a ruff: the suit led", Trick("D9", "DJ", "DT", "D2", South), Clubs, East},
      {"clubs trumps: empty entries are no clubs", Trick("-", "S5", "S9", "-", East), Clubs, South},
      {"clubs trumps: a club ruff in a part trick", Trick("-", "S5", "S9", "C2", East), Clubs, West},
      {"no card led: no winner", Trick("-", "-", "-", "-", North), Spades, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TrickWinner(c.trick, c.trump), c.winner) << c.what;
}

// The sample deal played out in 3NT by South: West cashes four clubs, North runs the spades,
// South the diamonds, East takes the last two hearts.
TEST(PlayRecord, WholePlayOfThirteenTricks) {
  GameState state = BoardWithContract(kSampleDeal, k3NT, South);
  struct ScriptedTrick {
    std::array<const char*, 4> cards;  // in the order played
    int leader;
    int winner;
  };
  // Here the cards stand in playing order from the leader on, unlike the seat order of Trick().
  // The winner of a row is the leader of the next: North wins trick 4 with SA and so leads trick
  // 5.
  const std::vector<ScriptedTrick> script = {
      {{"CA", "C9", "C7", "C5"}, West, West},   {{"CK", "CT", "C8", "C6"}, West, West},
      {{"CQ", "H2", "D2", "CJ"}, West, West},   {{"C4", "H3", "D3", "S3"}, West, West},
      {{"S2", "SA", "S7", "S4"}, West, North},  {{"SK", "S8", "S5", "C3"}, North, North},
      {{"SQ", "S9", "S6", "C2"}, North, North}, {{"SJ", "ST", "H9", "H6"}, North, North},
      {{"D6", "D4", "DA", "D9"}, North, South}, {{"DK", "DT", "D7", "D5"}, South, South},
      {{"DQ", "DJ", "D8", "HQ"}, South, South}, {{"HJ", "H7", "H4", "HA"}, South, East},
      {{"HK", "HT", "H8", "H5"}, East, East},
  };
  // Collects the card codes over all tricks; insert reports false for a code already there, so a
  // repeated card shows at once and 52 entries at the end mean the whole pack was played.
  std::set<i16> seen;
  for (std::size_t t = 0; t < script.size(); ++t) {
    const ScriptedTrick& s = script[t];
    // TrickNo counts from 0 and is also the row of PlayRecord being filled. ASSERT stops the test
    // here, since every later check would fail once the script and the state are out of step.
    ASSERT_EQ(state.play.TrickNo, static_cast<i16>(t));
    ASSERT_EQ(TrickLeader(state.play, South), s.leader) << "trick " << t;
    for (int k = 0; k < 4; ++k) {
      // Read before the card is played, because playing it passes the turn on.
      const i16 seat = SeatToPlay(state.play, South);
      EXPECT_EQ(seat, (s.leader + k) % 4);
      const Card card = C(s.cards[static_cast<std::size_t>(k)]);
      const CardPlayed result = Play(state, s.cards[static_cast<std::size_t>(k)]);
      // Only the fourth card (k == 3) settles the trick. That also sets TrickCards back to 0,
      // which is why the count is compared with k + 1 for the first three cards only.
      EXPECT_EQ(result, k == 3 ? CardPlayed::TrickSettled : CardPlayed::InTrick);
      EXPECT_FALSE(Holds(state.deal.Hands, seat, card)) << "the card leaves the hand";
      EXPECT_EQ(state.play.PlayRecord[t][static_cast<std::size_t>(seat)], CodeOfCard(card));
      EXPECT_TRUE(seen.insert(CodeOfCard(card)).second) << "each card is played once";
      if (k < 3) {
        EXPECT_EQ(state.play.TrickCards, k + 1);
      }
    }
    // Indexed by t, not TrickNo, which has already moved on to the next trick.
    const auto& row = state.play.PlayRecord[t];
    EXPECT_EQ(row[PlayColumnLed], CodeOfCard(C(s.cards[0]))) << "card led of trick " << t;
    EXPECT_EQ(row[PlayColumnLeader], s.leader) << "leader of trick " << t;
    EXPECT_EQ(row[PlayColumnWinner], s.winner) << "winner of trick " << t;
    EXPECT_EQ(state.play.TrickCards, 0);
    EXPECT_EQ(state.play.TricksNS + state.play.TricksEW, static_cast<int>(t) + 1);
  }
  EXPECT_EQ(state.play.TrickNo, 13);
  // West's four tricks and East's two make 6 for East-West; North's four and South's three make 7.
  EXPECT_EQ(state.play.TricksNS, 7);
  EXPECT_EQ(state.play.TricksEW, 6);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(CardsHeld(state.deal.Hands, seat), 0);
  EXPECT_EQ(seen.size(), 52u);
  // Once the play is over nothing more can be played and nobody is to play.
  EXPECT_EQ(SeatToPlay(state.play, South), -1);
  const PlayState before = state.play;
  // A copy of the full deal, in which North still holds SA. The refusal below therefore comes from
  // the play being over and not from a card missing in the hand.
  HandTable hands = state.deal.DealWork;
  EXPECT_EQ(PlayCardToTrick(state.play, hands, North, C("SA"), NoTrump), CardPlayed::Refused);
  EXPECT_EQ(state.play.TricksNS, before.TricksNS);
  EXPECT_EQ(hands, state.deal.DealWork);
}

// The state is filled with leftovers first, so that a counter or record entry which the start does
// not reset would show.
TEST(PlayRecord, StartAndFirstLeader) {
  PlayState play;
  play.TrickNo = 7;
  play.TrickCards = 2;
  play.TricksNS = 4;
  play.TricksEW = 3;
  play.PlayRecord[3][2] = 17;
  play.OpenRoomPlay[0][0] = 5;
  StartPlayState(play);
  EXPECT_EQ(play.TrickNo, 0);
  EXPECT_EQ(play.TrickCards, 0);
  EXPECT_EQ(play.TricksNS, 0);
  EXPECT_EQ(play.TricksEW, 0);
  EXPECT_EQ(play.PlayRecord, EmptyPlayTable());
  EXPECT_EQ(play.OpenRoomPlay[0][0], 5) << "the Open Room copy is not the play state's to reset";
  for (int declarer = 0; declarer < 4; ++declarer) {
    // With no trick settled the leader comes from the declarer alone: the next seat round, so
    // South (2) gives West (3) and West gives North (0).
    EXPECT_EQ(TrickLeader(play, declarer), (declarer + 1) % 4);
    EXPECT_EQ(SeatToPlay(play, declarer), (declarer + 1) % 4);
  }
}

TEST(PlayRecord, RefusesCardsNotHeldAndChangesNothing) {
  GameState state = BoardWithContract(kSampleDeal, k4S, North);  // 4S by North: East leads
  const GameState before = state;
  // East does not hold the spade ace; a no-card and a strain-4 card are refused too.
  for (const Card card : {C("SA"), kNoCard, Card{NoTrump, 14}, Card{Spades, 15}, Card{-1, 5}}) {
    // East is on lead, so the turn is not the reason for a refusal. SA lies with North, and the
    // others have a suit or rank outside the pack: suits run from Clubs to Spades, ranks from 2 to
    // 14.
    EXPECT_EQ(PlayCardToTrick(state.play, state.deal.Hands, East, card, Spades), CardPlayed::Refused);
  }
  // Seats run from 0 to 3, so 4 is the first number outside the table.
  EXPECT_EQ(PlayCardToTrick(state.play, state.deal.Hands, 4, C("SA"), Spades), CardPlayed::Refused);
  EXPECT_EQ(state.play.PlayRecord, before.play.PlayRecord);
  EXPECT_EQ(state.play.TrickCards, 0);
  EXPECT_EQ(state.deal.Hands, before.deal.Hands);
}

// Settling an empty trick must not advance TrickNo, or the record would keep a row without cards.
TEST(PlayRecord, SettlingATrickWithoutACardLedChangesNothing) {
  PlayState play;
  StartPlayState(play);
  EXPECT_EQ(SettleTrick(play, Spades), -1);
  EXPECT_EQ(play.TrickNo, 0);
  EXPECT_EQ(play.TricksNS + play.TricksEW, 0);
}

TEST(Revoke, OnlyWhenTheSeatStillHoldsTheSuitLed) {
  GameState state = BoardWithContract(kSampleDeal, k3NT, South);
  // Leading: nothing is a revoke.
  EXPECT_FALSE(IsRevoke(state.play, state.deal.Hands, West, Spades));
  Play(state, "CA");  // West leads a club; North holds C T9
  struct Case {
    int seat;
    int suit;
    bool revoke;
  };
  for (const Case& c : {Case{North, Hearts, true}, Case{North, Clubs, false}, Case{East, Spades, true},
                        Case{South, Diamonds, true}}) {
    // The seat is passed in and need not be on turn: East and South are asked while North is next
    // to play. Each still holds clubs, so another suit is a revoke.
    EXPECT_EQ(IsRevoke(state.play, state.deal.Hands, c.seat, c.suit), c.revoke) << c.seat << " " << c.suit;
  }
  // A seat void in the suit led may play anything.
  GameState later = BoardWithContract(kSampleDeal, k3NT, South);
  // Two full club tricks won by West and the lead to a third. North's C9 and CT are gone, while
  // South has played C5 and C6 from J65.
  for (const char* card : {"CA", "C9", "C7", "C5", "CK", "CT", "C8", "C6", "CQ"}) Play(later, card);
  EXPECT_FALSE(IsRevoke(later.play, later.deal.Hands, North, Hearts)) << "North has no clubs left";
  EXPECT_TRUE(IsRevoke(later.play, later.deal.Hands, South, Hearts)) << "South still holds the CJ";
}

TEST(OnlyCard, SuitLedSingletonAndLastTrick) {
  GameState state = BoardWithContract(kSampleDeal, k3NT, South);
  EXPECT_EQ(FindOnlyCard(state.play, state.deal.Hands, West), kNoCard) << "a leader always has a choice";
  Play(state, "S2");                                                      // West leads spades
  EXPECT_EQ(FindOnlyCard(state.play, state.deal.Hands, North), kNoCard);  // four spades
  // North's SA wins the trick, which gives North the lead for the heart below.
  for (const char* card : {"SA", "S7", "S4"}) Play(state, card);
  Play(state, "H2");  // North leads a heart: East holds H AKQ and has a choice
  EXPECT_EQ(FindOnlyCard(state.play, state.deal.Hands, East), kNoCard);

  // East holds exactly one club after the first club trick: C8.
  GameState clubs = BoardWithContract(kSampleDeal, k3NT, South);
  for (const char* card : {"CA", "C9", "C7", "C5"}) Play(clubs, card);
  Play(clubs, "CK");                                                      // West again
  EXPECT_EQ(FindOnlyCard(clubs.play, clubs.deal.Hands, North), C("CT"));  // one club left
  Play(clubs, "CT");
  // East held C 87 and played C7 to the first trick, so C8 is forced.
  EXPECT_EQ(FindOnlyCard(clubs.play, clubs.deal.Hands, East), C("C8"));
  Play(clubs, "C8");
  EXPECT_EQ(FindOnlyCard(clubs.play, clubs.deal.Hands, South), kNoCard);  // J6 left
  Play(clubs, "C6");
  // Void in the suit led: no only card.
  Play(clubs, "CQ");
  // North still has eleven cards of other suits and may discard any of them.
  EXPECT_EQ(FindOnlyCard(clubs.play, clubs.deal.Hands, North), kNoCard);

  // At the last trick every seat, the leader included, has its one card.
  GameState last = BoardWithContract(kSampleDeal, k3NT, South);
  // Sets up the thirteenth trick (index 12) by hand instead of playing twelve; Hands must then be
  // cut to one card a seat to match. The table is indexed by rank, suit and seat, with the ace at
  // 14.
  last.play.TrickNo = 12;
  last.deal.Hands = HandTable{};
  last.deal.Hands[5][Hearts][North] = 1;
  last.deal.Hands[14][Spades][East] = 1;
  last.deal.Hands[2][Clubs][South] = 1;
  last.deal.Hands[10][Diamonds][West] = 1;
  EXPECT_EQ(FindOnlyCard(last.play, last.deal.Hands, North), C("H5"));
  EXPECT_EQ(FindOnlyCard(last.play, last.deal.Hands, East), C("SA"));
  EXPECT_EQ(FindOnlyCard(last.play, last.deal.Hands, South), C("C2"));
  EXPECT_EQ(FindOnlyCard(last.play, last.deal.Hands, West), C("D10"));
  EXPECT_EQ(FindOnlyCard(last.play, last.deal.Hands, 4), kNoCard);
}

TEST(SuitSummary, CountsLowestHighestAndEmptyNoTrumpSlot) {
  GameState state = BoardWithContract(kSampleDeal, k3NT, South);
  SuitSummary summary{};
  BuildSuitSummary(summary, state.deal.Hands, West);  // S 2  H 876  D JT9  C AKQ432
  // A SuitRecord reads count, lowest rank, highest rank: AKQ432 gives 6, 2 and 14.
  EXPECT_EQ(summary[West][Clubs], (SuitRecord{6, 2, 14}));
  EXPECT_EQ(summary[West][Diamonds], (SuitRecord{3, 9, 11}));
  EXPECT_EQ(summary[West][Hearts], (SuitRecord{3, 6, 8}));
  EXPECT_EQ(summary[West][Spades], (SuitRecord{1, 2, 2}));
  EXPECT_EQ(summary[West][NoTrump], SuitRecord{});
  EXPECT_EQ(summary[North][Spades], SuitRecord{}) << "other seats are not touched";

  // A rebuild after cards have gone clears what is no longer held; a void suit is all zero.
  state.deal.Hands[2][Spades][West] = 0;
  state.deal.Hands[14][Clubs][West] = 0;
  // Spoils the unused slot so that the rebuild has to clear it, not merely leave it at zero.
  summary[West][NoTrump] = SuitRecord{9, 9, 9};
  BuildSuitSummary(summary, state.deal.Hands, West);
  EXPECT_EQ(summary[West][Spades], SuitRecord{});
  EXPECT_EQ(summary[West][Clubs], (SuitRecord{5, 2, 13}));
  EXPECT_EQ(summary[West][NoTrump], SuitRecord{});

  BuildSuitSummary(summary, state.deal.Hands, 7);  // a seat outside the table is ignored
  EXPECT_EQ(summary[West][Clubs], (SuitRecord{5, 2, 13}));
}

TEST(CardText, ParsesAndWritesCards) {
  struct Case {
    const char* text;
    bool ok;
    Card card;
    const char* written;
  };
  // Both "T" and "10" are read as the ten, in either case of the suit letter, but "10" is the one
  // form written.
  for (const Case& c : {Case{"SA", true, {Spades, 14}, "SA"}, Case{"H10", true, {Hearts, 10}, "H10"},
                        Case{"HT", true, {Hearts, 10}, "H10"}, Case{"c2", true, {Clubs, 2}, "C2"},
                        Case{"dq", true, {Diamonds, 12}, "DQ"}, Case{"S1", false, {}, ""},
                        Case{"X5", false, {}, ""}, Case{"S", false, {}, ""}, Case{"S100", false, {}, ""},
                        Case{"S11", false, {}, ""}, Case{"", false, {}, ""}}) {
    const auto parsed = ParseCardText(c.text);
    // ASSERT ends the test on a mismatch, before an empty result could be dereferenced below.
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(*parsed, c.card) << c.text;
      EXPECT_EQ(CardText(*parsed), c.written);
    }
  }
  EXPECT_EQ(CardText(kNoCard), "-");
  EXPECT_EQ(CardOfCode(-1), kNoCard) << "the empty play-record entry is no card";
  // The ace has the lowest code of its suit but the highest rank, 14, so codes cannot be compared
  // to find the higher card.
  EXPECT_EQ(CardOfCode(1), (Card{Clubs, 14}));
  EXPECT_EQ(CodeOfCard(Card{Spades, 13}), 52);
  // A card of strain 4 gives 0, which is neither a card code (1 to 52) nor the -1 of an empty
  // entry.
  EXPECT_EQ(CodeOfCard(Card{NoTrump, 14}), 0);
}

}  // namespace
}  // namespace kelvara
