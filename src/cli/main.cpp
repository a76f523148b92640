// kelvara-cli: engine queries, scoring, file checks and simulated matches, headless.
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <map>

#include "cli/command.h"

namespace kelvara::cli {
namespace {

struct Entry {
  const char* usage;
  CommandFn fn;
};

std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> commands;
  return commands;
}

void PrintUsage(std::ostream& os) {
  os << "usage: kelvara-cli COMMAND [ARGS]\ncommands:\n";
  for (const auto& [name, entry] : Registry()) os << "  " << entry.usage << "\n";
}

}  // namespace

bool RegisterCommand(const char* name, const char* usage, CommandFn fn) {
  Registry()[name] = Entry{usage, fn};
  return true;
}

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

Args Positional(const Args& args, const std::vector<std::string>& valued) {
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool takesValue = false;
    for (const auto& v : valued) takesValue = takesValue || args[i] == v;
    if (takesValue) {
      ++i;
      continue;
    }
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
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == nullptr || *end != '\0' || v < lo || v > hi) {
    throw UsageError(what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                     ": " + text);
  }
  return v;
}

}  // namespace kelvara::cli

int main(int argc, char** argv) {
  using namespace kelvara::cli;
  if (argc < 2) {
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "help") {
    PrintUsage(std::cout);
    return 0;
  }
  const auto it = Registry().find(name);
  if (it == Registry().end()) {
    std::cerr << "kelvara-cli: unknown command '" << name << "'\n";
    PrintUsage(std::cerr);
    return 2;
  }
  Args args(argv + 2, argv + argc);
  try {
    return it->second.fn(args, std::cout, std::cerr);
  } catch (const UsageError& e) {
    std::cerr << "kelvara-cli " << name << ": " << e.what() << "\n";
    return 2;
  }
}
