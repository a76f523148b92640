/*
 * Turns the numeric codes for strains, calls, seats, suits and ranks into text. A code outside the
 * known range yields an empty string instead of an error, so callers can pass unchecked values.
 */
#include "model/encodings.h"

#include <array>

namespace kelvara {

std::string StrainLetter(int strain) {
  static const std::array<const char*, 5> letters{"C", "D", "H", "S", "NT"};
  if (strain < 0 || strain > 4) return {};
  return letters[static_cast<std::size_t>(strain)];
}

std::string CallText(int call) {
  switch (call) {
    case Pass: return "Pass";
    case Double: return "Dbl";
    case Redouble: return "Rdb";
    default: break;
  }
  // Codes inside 10..74 whose last digit is above 4, such as 15, are refused here too, so the
  // split below sees only real bids: 74 gives level 7 and strain 4, hence "7NT".
  if (!IsBid(call)) return {};
  // Appended, not joined with +: GCC 12 at -O3 warns falsely on the joined form.
  std::string text = std::to_string(CallLevel(call));
  text += StrainLetter(CallStrain(call));
  return text;
}

std::string SeatName(int seat) {
  static const std::array<const char*, 4> names{"North", "East", "South", "West"};
  if (seat < 0 || seat > 3) return {};
  return names[static_cast<std::size_t>(seat)];
}

std::string SuitName(int suit) {
  static const std::array<const char*, 4> names{"CLUB", "DIAMOND", "HEART", "SPADE"};
  if (suit < 0 || suit > 3) return {};
  return names[static_cast<std::size_t>(suit)];
}

std::string RankName(int rank) {
  if (rank >= 2 && rank <= 10) return std::to_string(rank);
  switch (rank) {
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "A";
    default: return {};
  }
}

std::string Str(int value) {
  // Zero counts as not negative and gets the blank.
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace kelvara
