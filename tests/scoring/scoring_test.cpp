#include "scoring/scoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/auction.h"

namespace kelvara {
namespace {

struct ScoreCase {
  const char* contract;  // as typed: "4S", "3NT"
  int doubledState;      // 0, 1 doubled, 2 redoubled
  bool vulnerable;
  int made;  // declaring side's tricks
  int score;
};

TEST(ContractScore, DuplicateTable) {
  const std::vector<ScoreCase> cases = {
      // part scores and the game boundaries of notrump, majors and minors
      {"1C", 0, false, 7, 70},
      {"1NT", 0, false, 7, 90},
      {"1NT", 0, true, 7, 90},
      {"2NT", 0, false, 8, 120},
      {"2NT", 0, false, 10, 180},
      {"3NT", 0, false, 9, 400},
      {"3NT", 0, true, 9, 600},
      {"3NT", 0, false, 10, 430},
      {"3H", 0, false, 9, 140},
      {"4H", 0, false, 10, 420},
      {"4S", 0, false, 11, 450},
      {"4C", 0, true, 10, 130},
      {"5D", 0, false, 11, 400},
      {"5C", 0, true, 12, 620},
      // doubled and redoubled contracts that make, with their overtricks and insult bonus
      {"2H", 1, false, 8, 470},
      {"1NT", 1, false, 7, 180},
      {"1NT", 2, false, 7, 560},
      {"1NT", 2, true, 7, 760},
      {"2C", 1, false, 8, 180},
      {"2D", 1, false, 9, 280},
      {"1S", 1, false, 9, 360},
      {"1S", 1, true, 9, 560},
      {"1S", 2, false, 9, 920},
      {"1S", 2, true, 9, 1520},
      {"3NT", 1, true, 10, 950},
      // slams
      {"6S", 0, false, 12, 980},
      {"6NT", 0, true, 12, 1440},
      {"6H", 0, true, 13, 1460},
      {"7C", 0, false, 13, 1440},
      {"7NT", 0, false, 13, 1520},
      {"7NT", 2, true, 13, 2980},
      {"6D", 1, false, 12, 1090},
      // undoubled undertricks
      {"4H", 0, false, 7, -150},
      {"4H", 0, true, 8, -200},
      {"7NT", 0, true, 0, -1300},
      // doubled undertricks, not vulnerable: 100, 300, 500, then 300 each
      {"4S", 1, false, 9, -100},
      {"4S", 1, false, 8, -300},
      {"4S", 1, false, 7, -500},
      {"4S", 1, false, 6, -800},
      {"4S", 1, false, 5, -1100},
      // doubled undertricks, vulnerable: 200, 500, then 300 each
      {"4S", 1, true, 9, -200},
      {"4S", 1, true, 8, -500},
      {"4S", 1, true, 7, -800},
      {"4S", 1, true, 6, -1100},
      // redoubled: twice the doubled penalty
      {"4S", 2, false, 9, -200},
      {"4S", 2, false, 8, -600},
      {"4S", 2, false, 6, -1600},
      {"4S", 2, true, 9, -400},
      {"4S", 2, true, 7, -1600},
      {"7NT", 2, true, 0, -7600},
  };
  for (const ScoreCase& c : cases) {
    const i16 code = ParseCallText(c.contract);
    ASSERT_NE(code, 0) << c.contract;
    EXPECT_EQ(ContractScore(code, c.doubledState, c.vulnerable, c.made), c.score)
        << c.contract << " doubled " << c.doubledState << (c.vulnerable ? " vul" : " non-vul") << " made "
        << c.made;
  }
}

TEST(ContractScore, FromContractFieldsUsesTheDeclaringSidesTricks) {
  ContractState c;
  c.Contract = 42;  // 4H
  c.Declarer = West;
  c.DeclarerVul = 1;
  EXPECT_EQ(ContractScore(c, 3, 10), 620);
  EXPECT_EQ(ContractScore(c, 10, 3), -700);  // seven down vulnerable
  c.Declarer = South;
  EXPECT_EQ(ContractScore(c, 10, 3), 620);
  // Doubled and Redoubled both set is the redoubled contract.
  c.Doubled = 1;
  c.Redoubled = 1;
  EXPECT_EQ(ContractScore(c, 9, 4), -400);
  // No contract scores nothing.
  c.Contract = 0;
  EXPECT_EQ(ContractScore(c, 7, 6), 0);
}

TEST(BoardImps, EveryStepOfTheScaleOnBothSides) {
  const std::vector<int> steps = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                                  750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  EXPECT_EQ(ImpsForDifference(0), 0);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int imps = static_cast<int>(i) + 1;
    EXPECT_EQ(ImpsForDifference(steps[i] - 1), imps - 1) << "just below " << steps[i];
    EXPECT_EQ(ImpsForDifference(steps[i]), imps) << "at " << steps[i];
    EXPECT_EQ(ImpsForDifference(-steps[i]), imps) << "at -" << steps[i];
  }
  EXPECT_EQ(ImpsForDifference(7600), 24);
}

// A score row with the North-South results of both rooms written the way RecordRoomResult does.
ScoreRow RowWithResults(int openNS, int closeNS) {
  ScoreRow row{};
  row[ScoreOpenBase + RoomScoreNS] = static_cast<i16>(openNS > 0 ? openNS : 0);
  row[ScoreOpenBase + RoomScoreEW] = static_cast<i16>(openNS < 0 ? -openNS : 0);
  row[ScoreCloseBase + RoomScoreNS] = static_cast<i16>(closeNS > 0 ? closeNS : 0);
  row[ScoreCloseBase + RoomScoreEW] = static_cast<i16>(closeNS < 0 ? -closeNS : 0);
  return row;
}

TEST(BoardImps, SignFollowsTheRoomThatDidBetterForNorthSouth) {
  EXPECT_EQ(BoardImps(RowWithResults(420, -50)), 10);
  EXPECT_EQ(BoardImps(RowWithResults(-50, 420)), -10);
  EXPECT_EQ(BoardImps(RowWithResults(620, 620)), 0);
  EXPECT_EQ(BoardImps(RowWithResults(-100, -120)), 1);
  EXPECT_EQ(BoardImps(RowWithResults(0, 2980)), -21);
  EXPECT_EQ(BoardImps(RowWithResults(7600, -7600)), 24);
}

struct RoomPlay {
  int room;
  const char* contract;  // "" = passed out
  int declarer;
  int doubledState;
  int vul;  // board vulnerability 0..3
  int tricksNS;
};

void Record(ScoreRows& rows, int boardNo, const RoomPlay& p) {
  BoardState board;
  board.BoardNo = static_cast<i16>(boardNo);
  board.Room = static_cast<i16>(p.room);
  ContractState c;
  c.Contract = ParseCallText(p.contract);
  c.Declarer = c.Contract == 0 ? i16{-1} : static_cast<i16>(p.declarer);
  c.Doubled = p.doubledState >= 1 ? 1 : 0;
  c.Redoubled = p.doubledState == 2 ? 1 : 0;
  c.DeclarerVul = c.Contract != 0 && IsSideVulnerable(p.vul, p.declarer) ? 1 : 0;
  PlayState play;
  play.TricksNS = static_cast<i16>(p.tricksNS);
  play.TricksEW = static_cast<i16>(13 - p.tricksNS);
  RecordRoomResult(rows, board, c, play);
}

TEST(RecordRoomResult, WritesEachRoomsColumnsAndTheImps) {
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  Record(rows, 1, {OpenRoom, "4S", North, 0, 0, 11});
  const ScoreRow& row = rows[1];
  EXPECT_EQ(row[2], 43);
  EXPECT_EQ(row[3], 0);
  EXPECT_EQ(row[4], North);
  EXPECT_EQ(row[5], 5);
  EXPECT_EQ(row[6], 0);
  EXPECT_EQ(row[7], 450);
  EXPECT_EQ(row[8], 0);
  // The Open Room leaves the Close Room and IMP columns alone.
  EXPECT_EQ(row[9], 0);
  EXPECT_EQ(row[12], -1);

  // Close Room: 4S by South one down, doubled: East-West +100.
  Record(rows, 1, {CloseRoom, "4S", South, 1, 0, 9});
  EXPECT_EQ(row[10], 43);
  EXPECT_EQ(row[11], 1);
  EXPECT_EQ(row[12], South);
  EXPECT_EQ(row[13], 0);
  EXPECT_EQ(row[14], 1);
  EXPECT_EQ(row[15], 0);
  EXPECT_EQ(row[16], 100);
  EXPECT_EQ(row[9], 11);  // 450 + 100 = 550
  EXPECT_EQ(row[17], 0);
  // The other boards are untouched.
  EXPECT_EQ(rows[2], NewScoreRows(StandardBoardVul())[2]);
}

TEST(RecordRoomResult, PenaltyGoesToTheDefendersColumn) {
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  // Board 6: E-W vulnerable. 4H by East redoubled, two down vulnerable: N-S +1000.
  Record(rows, 6, {OpenRoom, "4H", East, 2, 2, 5});
  EXPECT_EQ(rows[6][3], 2);
  EXPECT_EQ(rows[6][4], East);
  EXPECT_EQ(rows[6][5], 0);
  EXPECT_EQ(rows[6][6], 2);
  EXPECT_EQ(rows[6][7], 1000);
  EXPECT_EQ(rows[6][8], 0);
  // 3NT by West making 10 in the Close Room: E-W +630, so N-S -630 against +1000.
  Record(rows, 6, {CloseRoom, "3NT", West, 0, 2, 3});
  EXPECT_EQ(rows[6][13], 4);
  EXPECT_EQ(rows[6][15], 0);
  EXPECT_EQ(rows[6][16], 630);
  EXPECT_EQ(rows[6][9], 17);  // 1630
  EXPECT_EQ(rows[6][17], 0);
}

TEST(RecordRoomResult, TeamBGainsAndEqualResults) {
  ScoreRows rows = NewScoreRows(StandardBoardVul());
  // Board 3 (E-W vul): N-S -50 in the Open Room, +420 in the Close Room gives Team B 10.
  Record(rows, 3, {OpenRoom, "4S", South, 0, 2, 9});
  Record(rows, 3, {CloseRoom, "4S", North, 0, 2, 10});
  EXPECT_EQ(rows[3][8], 50);
  EXPECT_EQ(rows[3][15], 420);
  EXPECT_EQ(rows[3][9], 0);
  EXPECT_EQ(rows[3][17], 10);
  // Board 4 (both vul): +620 in both rooms.
  Record(rows, 4, {OpenRoom, "4H", North, 0, 3, 10});
  Record(rows, 4, {CloseRoom, "4H", South, 0, 3, 10});
  EXPECT_EQ(rows[4][7], 620);
  EXPECT_EQ(rows[4][15], 620);
  EXPECT_EQ(rows[4][9], 0);
  EXPECT_EQ(rows[4][17], 0);
  const MatchImpTotals totals = MatchTotals(rows);
  EXPECT_EQ(totals.TeamA, 0);
  EXPECT_EQ(totals.TeamB, 10);
}

TEST(RecordRoomResult, PassedOutRooms) {
  const ScoreRows fresh = NewScoreRows(StandardBoardVul());
  ScoreRows rows = fresh;
  // Passed out in the Open Room: nothing written; the Close Room's +420 is compared with 0.
  Record(rows, 5, {OpenRoom, "", North, 0, 1, 0});
  EXPECT_EQ(rows[5], fresh[5]);
  Record(rows, 5, {CloseRoom, "3NT", North, 0, 1, 9});  // N-S vulnerable: +600
  EXPECT_EQ(rows[5][2], 0);
  EXPECT_EQ(rows[5][4], -1);
  EXPECT_EQ(rows[5][7], 0);
  EXPECT_EQ(rows[5][8], 0);
  EXPECT_EQ(rows[5][15], 600);
  EXPECT_EQ(rows[5][9], 0);
  EXPECT_EQ(rows[5][17], 12);

  // Passed out in both rooms: no IMPs.
  Record(rows, 7, {OpenRoom, "", North, 0, 3, 0});
  Record(rows, 7, {CloseRoom, "", North, 0, 3, 0});
  ScoreRow expected = fresh[7];
  EXPECT_EQ(rows[7], expected);

  // Passed out only in the Close Room: the Close Room columns stay as they were.
  Record(rows, 8, {OpenRoom, "2S", East, 0, 0, 4});  // E-W +140
  Record(rows, 8, {CloseRoom, "", North, 0, 0, 0});
  EXPECT_EQ(rows[8][10], 0);
  EXPECT_EQ(rows[8][12], -1);
  EXPECT_EQ(rows[8][8], 140);
  EXPECT_EQ(rows[8][9], 0);
  EXPECT_EQ(rows[8][17], 4);
}

TEST(RecordRoomResult, BoardNumberOutsideTheMatchWritesNothing) {
  const ScoreRows fresh = NewScoreRows(StandardBoardVul());
  for (const int boardNo : {0, 17, -1}) {
    ScoreRows rows = fresh;
    Record(rows, boardNo, {OpenRoom, "4S", North, 0, 0, 10});
    Record(rows, boardNo, {CloseRoom, "4S", North, 0, 0, 10});
    EXPECT_EQ(rows, fresh) << boardNo;
  }
}

TEST(ScoreRows, NewMatchRows) {
  const auto vul = StandardBoardVul();
  const ScoreRows rows = NewScoreRows(vul);
  for (int b = 0; b <= 16; ++b) {
    const ScoreRow& row = rows[static_cast<std::size_t>(b)];
    EXPECT_EQ(row[0], b == 0 ? 0 : vul[static_cast<std::size_t>(b)]) << b;
    EXPECT_EQ(row[1], b) << b;
    for (int col = 2; col < 18; ++col) {
      EXPECT_EQ(row[static_cast<std::size_t>(col)], col == 4 || col == 12 ? -1 : 0) << b << "," << col;
    }
  }
  EXPECT_EQ(rows[16][0], 2);
  EXPECT_EQ(rows[13][0], 3);
}

TEST(ContractText, DoubledMarks) {
  EXPECT_EQ(ContractText(43, 0), "4S");
  EXPECT_EQ(ContractText(43, 1), "4S*");
  EXPECT_EQ(ContractText(74, 2), "7NT**");
  EXPECT_EQ(ContractText(0, 0), "");
  EXPECT_EQ(ContractText(3, 1), "");
}

}  // namespace
}  // namespace kelvara
