#pragma once
// Range checks of the fields of a record just read: keeps a description of the first
// field whose value the game never writes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace kelvara {

inline constexpr std::int64_t kI16Max = std::numeric_limits<std::int16_t>::max();
inline constexpr std::int64_t kI32Max = std::numeric_limits<std::int32_t>::max();

class ValueCheck {
 public:
  /// Notes the field when its value is outside lo..hi and no earlier field was noted.
  void Range(const char* field, std::initializer_list<std::size_t> index, std::int64_t value, std::int64_t lo,
             std::int64_t hi) {
    if (value < lo || value > hi) NoteOutOfRange(field, index, value, lo, hi);
  }
  /// Notes the field when its value is not 0 or 1.
  void Flag(const char* field, std::int64_t value) { Range(field, {}, value, 0, 1); }
  /// Notes the field when `valid` is false; `allowed` says what the field may hold.
  void Require(const char* field, std::initializer_list<std::size_t> index, std::int64_t value, bool valid,
               const char* allowed);
  /// The description of the first bad field, or an empty text.
  const std::string& Problem() const { return problem_; }

 private:
  void NoteOutOfRange(const char* field, std::initializer_list<std::size_t> index, std::int64_t value,
                      std::int64_t lo, std::int64_t hi);

  std::string problem_;
};

}  // namespace kelvara
