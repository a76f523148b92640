#pragma once
// The invariants of a finished board, checked from what the match keeps of it (the saved match
// record and the score row) by rules of the game written out here, apart from the code that
// played the board: the deal is 52 distinct cards in four hands of 13; in each room every call
// is legal and the auction ends by the rules with the contract, declarer and doubling the score
// row shows; every card is held and follows suit, 13 tricks are played and each goes to the
// card that wins it; the score row holds the scoring of the contract and tricks, the IMP
// columns the scale applied to the two rooms; and the saved match file reads back as the record.

#include <string>
#include <vector>

#include "files/match_file.h"
#include "scoring/scoring.h"

namespace kelvara::cli {

/// What one board of a match left behind.
struct FinishedBoard {
  int boardNo = 0;
  const MatchRecord* match = nullptr;  // the record after the board was stored
  const ScoreRows* scores = nullptr;   // the match's score rows
  const HandTable* deal = nullptr;     // the deal both rooms played
  std::string savedMatchPath;          // the saved match file written after the board
};

/// Every invariant the board breaks, one line each ("board 3 Close Room: ..."); empty when none.
std::vector<std::string> BrokenInvariants(const FinishedBoard& board);

}  // namespace kelvara::cli
