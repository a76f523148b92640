#pragma once
// Hand texts: one text per suit and seat, the cards from the highest down, each
// followed by a blank ("A 10 4 "). The parser, the checks of a deal and the copies
// between the texts of a board and its row of built-in hands.

#include <string>
#include <vector>

#include "model/notice.h"
#include "model/state.h"

namespace kelvara {

/// The rank 2..14 one character of a hand text names: A/a 14, K/k 13, Q/q 12, J/j 11,
/// 1/T/t 10, 9..2; 0 for every other character (the "0" of "10" included).
int RankOfTextChar(char c);

/// The text of one seat's suit in `hand`: "A ", "K ", "Q ", "J ", "10 ", "9 " .. "2 " for
/// each card held, highest first; empty for a void.
std::string SuitToText(const HandTable& hand, int suit, int seat);

/// The hand texts [suit][seat] of every seat and suit of `hand`.
HandTextTable HandToText(const HandTable& hand);

/// The hand table named by `texts` [suit][seat]: A/a, K/k, Q/q, J/j, 1/T/t and 9..2 name
/// a rank; every other character is skipped, and a card named twice is simply held.
HandTable TextToHand(const HandTextTable& texts);

/// The findings of the checks of a deal, in check order: seats not holding 13 cards,
/// suits not held 13 times, then each card missing or held twice (clubs to spades, two to
/// ace). Empty when the deal is valid. Without `detailErrors` the list stops at the first
/// suit or card finding, so a non-empty list always means invalid.
std::vector<std::string> CheckDeal(const HandTable& hand, bool detailErrors);

/// True when `hand` is a full deal: four hands of 13 and every card exactly once.
bool IsValidDeal(const HandTable& hand);

/// The message box of one finding of CheckDeal (title "HandCheck", exclamation).
Notice HandCheckNotice(const std::string& finding);

/// The hand texts [suit][seat] kept in row `board` of the built-in hands; all empty when
/// `board` is outside 0..16.
HandTextTable HandTextOfRow(const BuiltInHandTable& table, int board);

/// Stores the hand texts [suit][seat] in row `board` of the built-in hands; does nothing
/// when `board` is outside 0..16.
void StoreHandTextInRow(BuiltInHandTable& table, int board, const HandTextTable& texts);

}  // namespace kelvara
