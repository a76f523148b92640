#pragma once
// Deals read from PBN files (Portable Bridge Notation, import format): every `Deal` tag
// of the text, in order, read as leniently as the import format allows. Comments (";" to
// the end of the line and "{...}"), escape lines ("%" in the first column), tags without
// a value the game needs, and lines that are not PBN at all are passed over; a deal may
// start with any seat, and "-" stands for a hand that is not known. Everything here works
// on text in memory and touches no file, so any byte sequence can be fed to it.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/state.h"

namespace kelvara {

/// One deal read from a PBN text.
struct PbnDeal {
  HandTable Hands{};    // the cards as read, each in the seat that holds it
  bool Valid = false;   // four hands of 13 and every card once
  std::string Problem;  // why the deal is not valid (English, for tools); empty when valid
  int Line = 0;         // the line of its Deal tag, counting from 1
};

/// True when the text is PBN rather than a hand file: a line (leading blanks passed over)
/// opens a tag with "[" and a letter, or the first line is a "%" escape line. Hand files
/// hold only "#" comment lines and hand texts, which never start that way.
bool LooksLikePbn(std::string_view text);

/// The deals of the `Deal` tags of a PBN text, in order, at most `maxDeals` of them. A
/// deal value "#" repeats the deal before it. A deal with a single unknown hand ("-") gets
/// the 13 cards the other three do not hold. Never fails: a text with no deal gives none.
std::vector<PbnDeal> ReadPbnDeals(std::string_view text,
                                  std::size_t maxDeals = std::numeric_limits<std::size_t>::max());

/// What the first 16 deals of a PBN text give as built-in hands.
struct PbnBoards {
  BuiltInHandTable Rows;           // rows 1..16 hold the hand texts of the deals when Error is empty
  int DealsRead = 0;               // deals found, at most 16
  std::vector<int> InvalidBoards;  // boards whose deal is not valid; their rows are empty
  std::string Error;               // empty on success, else why the text gives no match (English)
};

/// The first 16 deals of a PBN text as rows 1..16 of built-in hands, board n from the
/// n-th deal. A deal that is not valid leaves its row empty, so the table rejects it when
/// the board is dealt and deals at random instead. Fewer than 16 deals is an error.
PbnBoards PbnTextToBoards(std::string_view text);

}  // namespace kelvara
