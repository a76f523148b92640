#pragma once
// Scores one room of a board through the game's own scoring, for tests that need
// filled score rows.

#include "scoring/scoring.h"

namespace kelvara::test {

/// Records a room's result in `rows`: `contract` (0 = passed out) by `declarer`, doubled
/// state 0..2, with `tricksNS` tricks to North-South and the rest to East-West.
inline void Score(ScoreRows& rows, int boardNo, int room, int contract, int declarer, int doubledState,
                  int tricksNS) {
  BoardState board;
  board.BoardNo = static_cast<i16>(boardNo);
  board.Room = static_cast<i16>(room);
  ContractState c;
  c.Contract = static_cast<i16>(contract);
  c.Declarer = static_cast<i16>(declarer);
  c.Doubled = doubledState >= 1 ? 1 : 0;
  c.Redoubled = doubledState == 2 ? 1 : 0;
  c.DeclarerVul =
      contract != 0 && IsSideVulnerable(StandardBoardVul()[static_cast<std::size_t>(boardNo)], declarer);
  PlayState play;
  play.TricksNS = static_cast<i16>(tricksNS);
  play.TricksEW = static_cast<i16>(kTricks - tricksNS);
  RecordRoomResult(rows, board, c, play);
}

}  // namespace kelvara::test
