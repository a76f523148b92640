#pragma once
// Duplicate scoring of a room, the per-board score rows of the match and the
// IMP comparison of the two rooms.

#include <array>
#include <string>

#include "model/state.h"

namespace kelvara {

constexpr int kScoreColumns = 18;
constexpr int kScoreRowCount = kBoardsPerMatch + 1;  // rows 0..16; row 0 is not used

/// One board's score row, indexed by column 0..17 (see the Score* column names below).
using ScoreRow = std::array<i16, kScoreColumns>;
/// The score rows of the match, indexed [row][column]: row b (1..16) is board b, row 0 is
/// not used; the column varies fastest, as in the saved match file.
using ScoreRows = std::array<ScoreRow, kScoreRowCount>;

// Columns of a score row. A room's seven columns start at its base column; the offsets
// below are added to ScoreOpenBase (Open Room) or ScoreCloseBase (Close Room).
constexpr int ScoreVul = 0;         // vulnerability of the board, 0..3
constexpr int ScoreBoard = 1;       // board number
constexpr int ScoreOpenBase = 2;    // Open Room columns 2..8
constexpr int ScoreTeamAImps = 9;   // IMPs won by Team A (0 or positive)
constexpr int ScoreCloseBase = 10;  // Close Room columns 10..16
constexpr int ScoreTeamBImps = 17;  // IMPs won by Team B (0 or positive)

constexpr int RoomContract = 0;  // call code, 0 = no contract recorded
constexpr int RoomDoubled = 1;   // 0 undoubled, 1 doubled, 2 redoubled
constexpr int RoomDeclarer = 2;  // seat, -1 = none
constexpr int RoomMade = 3;      // tricks over six when the contract made, else 0
constexpr int RoomDown = 4;      // undertricks when it failed, else 0
constexpr int RoomScoreNS = 5;   // score of North-South when positive, else 0
constexpr int RoomScoreEW = 6;   // score of East-West when positive, else 0

/// Base column of a room's seven columns: 2 for the Open Room, 10 for the Close Room.
constexpr int RoomBase(int room) {
  return room == CloseRoom ? ScoreCloseBase : ScoreOpenBase;
}

/// Doubled state of a contract: 2 when redoubled, 1 when doubled, else 0.
constexpr i16 DoubledState(const ContractState& c) {
  return static_cast<i16>(c.Redoubled != 0 ? 2 : (c.Doubled != 0 ? 1 : 0));
}

/// Score rows of a new match: all 0, then column 0 the board's vulnerability and column 1
/// the board number for boards 1..16, and the declarer columns -1 in every row.
ScoreRows NewScoreRows(const std::array<i16, kBoardsPerMatch + 1>& boardVul);

/// Duplicate score of a contract for the declaring side, negative when it failed.
/// `doubledState` is 0, 1 or 2 (redoubled); `made` counts the declaring side's tricks.
/// A code that is not a bid (passed out) scores 0.
i16 ContractScore(int contract, int doubledState, bool vulnerable, int made);

/// Score of the board for the declaring side from the contract fields and the trick
/// totals (TricksEW for an East or West declarer, else TricksNS); negative when it failed.
i16 ContractScore(const ContractState& contract, i16 tricksNS, i16 tricksEW);

/// IMPs of a difference in total points by the standard scale (0..24); d is taken as |d|.
i16 ImpsForDifference(int difference);

/// IMPs of the board from Team A's side, from the North-South results of both rooms in
/// the row; positive when Team A gained.
i16 BoardImps(const ScoreRow& row);

/// Writes the current room's columns of row BoardNo and, after the Close Room, the IMP
/// columns. A board number outside 1..16 writes nothing.
void RecordRoomResult(ScoreRows& rows, const BoardState& board, const ContractState& contract,
                      const PlayState& play);

struct MatchImpTotals {
  int TeamA = 0;  // sum of column 9 over boards 1..16
  int TeamB = 0;  // sum of column 17 over boards 1..16
};

/// IMP totals of both teams over boards 1..16.
MatchImpTotals MatchTotals(const ScoreRows& rows);

/// Contract as shown in tables: CallText of the code, then "*" when doubled or "**" when
/// redoubled (doubledState 1 or 2). Empty for a code that is not a bid.
std::string ContractText(int contract, int doubledState);

}  // namespace kelvara
