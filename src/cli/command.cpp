// The argument helpers every subcommand shares.
#include "cli/command.h"

#include <cerrno>
#include <cstdlib>

namespace kelvara::cli {

// The first occurrence wins, and whatever follows it is taken as the value, even another option.
// An option given an empty string cannot be told apart from an absent one.
std::string OptionValue(const Args& args, const std::string& name) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name) {
      if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
      return args[i + 1];
    }
  }
  return {};
}

bool HasFlag(const Args& args, const std::string& name) {
  for (const auto& a : args) {
    if (a == name) return true;
  }
  return false;
}

// The names in valued carry their dashes. With valued {"--seed"}, the arguments "--seed 5 x" give
// just "x", because the value is stepped over together with its option.
Args Positional(const Args& args, const std::vector<std::string>& valued) {
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool takesValue = false;
    for (const auto& v : valued) takesValue = takesValue || args[i] == v;
    if (takesValue) {
      ++i;
      continue;
    }
    // A match at position 0 means the argument starts with two dashes; "-5" has one and stays
    // positional.
    if (args[i].rfind("--", 0) == 0) continue;
    out.push_back(args[i]);
  }
  return out;
}

void RejectUnknownOptions(const Args& args, const std::vector<std::string>& valued,
                          const std::vector<std::string>& flags) {
  for (const auto& a : args) {
    if (a.rfind("--", 0) != 0) continue;
    bool known = false;
    for (const auto& v : valued) known = known || a == v;
    for (const auto& f : flags) known = known || a == f;
    if (!known) throw UsageError("unknown option " + a);
  }
}

void CheckOptionsOnly(const Args& args, const std::vector<std::string>& valued,
                      const std::vector<std::string>& flags) {
  RejectUnknownOptions(args, valued, flags);
  if (const Args extra = Positional(args, valued); !extra.empty()) {
    throw UsageError("unexpected argument " + extra.front());
  }
}

long ParseNumber(const std::string& text, long lo, long hi, const std::string& what) {
  if (text.empty()) throw UsageError(what + " is missing");
  char* end = nullptr;
  // strtol reports overflow only through errno and never clears it, so an old error would fail a
  // good number. Text such as "12x" or "abc" is caught by the end pointer, which then stops before
  // the terminator.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == nullptr || *end != '\0' || v < lo || v > hi) {
    throw UsageError(what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                     ": " + text);
  }
  return v;
}

}  // namespace kelvara::cli
