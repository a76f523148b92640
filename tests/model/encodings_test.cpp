/*
 * Pins the numeric codes for cards, calls, seats and vulnerability, and the PBN text form of a
 * deal. The card and PBN tests convert in both directions, so a change to one side alone fails;
 * the others compare single codes with fixed texts or values.
 */
#include <gtest/gtest.h>

#include "model/encodings.h"
#include "model/pbn.h"
#include "model/state.h"

namespace kelvara {
namespace {

// A code is 13 * suit plus the rank, with the ace counted as 1: the king of spades is 39 + 13 =
// 52, the ace of spades 40.
TEST(Encodings, CardCodesRoundTripAtTheSuitEdges) {
  EXPECT_EQ(CardCode(Clubs, 14), 1);
  EXPECT_EQ(CardCode(Spades, 13), 52);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      const auto d = DecodeCard(CardCode(suit, rank));
      EXPECT_EQ(d.CardSuit, suit);
      EXPECT_EQ(d.CardRank, rank);
    }
  }
  EXPECT_EQ(DecodeCard(13).CardSuit, Clubs);
  EXPECT_EQ(DecodeCard(13).CardRank, 13);
  EXPECT_EQ(DecodeCard(14).CardSuit, Diamonds);
  EXPECT_EQ(DecodeCard(14).CardRank, 14);
  // The empty play-record entry decodes to suit 0, rank -1.
  EXPECT_EQ(DecodeCard(-1).CardSuit, 0);
  // Suit 0 is also Clubs, so the rank is what tells an empty entry from a real card.
  EXPECT_EQ(DecodeCard(-1).CardRank, -1);
}

TEST(Encodings, Texts) {
  struct Case {
    int call;
    const char* text;
  };
  // A bid is ten times its level plus the strain, with clubs 0 and notrump 4, so 34 is 3NT. Codes
  // between the groups, such as 6 and 75, give an empty text.
  for (const Case& c : {Case{74, "7NT"}, Case{0, ""}, Case{3, "Pass"}, Case{4, "Dbl"}, Case{5, "Rdb"},
                        Case{10, "1C"}, Case{34, "3NT"}, Case{23, "2S"}, Case{6, ""}, Case{75, ""},
                        Case{1, ""}}) {
    EXPECT_EQ(CallText(c.call), c.text) << c.call;
  }
  EXPECT_EQ(SeatName(3), "West");
  EXPECT_EQ(SeatName(4), "");
  EXPECT_EQ(SuitName(1), "DIAMOND");
  EXPECT_EQ(RankName(10), "10");
  EXPECT_EQ(RankName(11), "J");
  EXPECT_EQ(RankName(1), "");
  EXPECT_EQ(RankName(15), "");
}

// The dealer repeats every four boards, the vulnerability every sixteen: boards 1 and 13 both have
// North as dealer, but codes 0 and 3. Code 1 is North-South, 2 East-West and 3 both.
TEST(Encodings, DealerAndVulnerabilityCycle) {
  const auto vul = StandardBoardVul();
  EXPECT_EQ(DealerOfBoard(16), West);
  EXPECT_EQ(vul[16], 2);
  EXPECT_EQ(DealerOfBoard(13), North);
  EXPECT_EQ(vul[13], 3);
  EXPECT_EQ(DealerOfBoard(1), North);
  EXPECT_EQ(vul[1], 0);
  EXPECT_TRUE(IsSideVulnerable(1, South));
  EXPECT_FALSE(IsSideVulnerable(1, East));
  EXPECT_TRUE(IsSideVulnerable(2, West));
  EXPECT_TRUE(IsSideVulnerable(3, North));
  EXPECT_FALSE(IsSideVulnerable(0, North));
}

TEST(Pbn, RoundTripAndErrors) {
  const std::string text =
      "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
  std::string error;
  const auto deal = PbnToDeal(text, error);
  ASSERT_TRUE(deal.has_value()) << error;
  // The table is indexed by rank, suit and seat; T stands for rank 10.
  EXPECT_EQ((*deal)[10][Spades][North], 1);
  EXPECT_EQ((*deal)[2][Clubs][West], 1);
  EXPECT_EQ(DealToPbn(*deal), text);

  // A deal given from East starts with East's hand.
  const auto fromEast = PbnToDeal("E:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", error);
  ASSERT_TRUE(fromEast.has_value());
  EXPECT_EQ((*fromEast)[14][Spades][East], 1);

  // In turn: no text, no hands, an unknown first seat, three hands, a North hand of twelve cards,
  // a doubled ace, a missing dot and a rank 1.
  for (const char* bad : {"", "N:", "X:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
                          "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432.",
                          "N:AKQJT9876543... .AKQJT98765432.. ..AKQJT98765432. 2..AKQJT98765432",
                          "N:AAQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
                          "N:AKQJT98765432.. .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
                          "N:AKQJT98765431... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"}) {
    // Cleared so that a message from the previous case cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(PbnToDeal(bad, error).has_value()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace kelvara
