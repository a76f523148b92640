/*
 * Builds the message for the first bad field. The text doubles as the stop mark: once it is
 * non-empty, later failures leave it alone, so the order of the checks decides which field is
 * reported.
 */
#include "files/value_check.h"

namespace kelvara {

void ValueCheck::NoteOutOfRange(const char* field, std::initializer_list<std::size_t> index,
                                std::int64_t value, std::int64_t lo, std::int64_t hi) {
  if (!problem_.empty()) return;  // only the first bad field is described
  Require(field, index, value, false, (std::to_string(lo) + ".." + std::to_string(hi)).c_str());
}

void ValueCheck::Require(const char* field, std::initializer_list<std::size_t> index, std::int64_t value,
                         bool valid, const char* allowed) {
  if (valid || !problem_.empty()) return;
  problem_ = field;
  // Indexes 1 and 2 give "CumStats.ByTrump(1, 2)"; an empty list adds no brackets.
  if (index.size() > 0) {
    problem_ += "(";
    bool first = true;
    for (const std::size_t i : index) {
      if (!first) problem_ += ", ";
      problem_ += std::to_string(i);
      first = false;
    }
    problem_ += ")";
  }
  problem_ += " の値 " + std::to_string(value) + " は範囲外です (" + allowed + ")";
}

}  // namespace kelvara
