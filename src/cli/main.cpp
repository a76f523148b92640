// kelvara-cli: engine queries, scoring, file checks and simulated matches, headless.
#include <iostream>
#include <map>

#include "cli/command.h"
#include "kelvara_version.h"

namespace kelvara::cli {
namespace {

// The usage pointer is stored, not its text, so it must outlive the registry; the string literals
// given to KELVARA_CLI_COMMAND do.
struct Entry {
  const char* usage;
  CommandFn fn;
};

// Commands register while the statics of their own files are initialised, in no fixed order
// between files. A function-local static is built on first use, so the map exists whichever file
// comes first.
std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> commands;
  return commands;
}

void PrintUsage(std::ostream& os) {
  os << "usage: kelvara-cli COMMAND [ARGS]\ncommands:\n";
  for (const auto& [name, entry] : Registry()) os << "  " << entry.usage << "\n";
}

}  // namespace

// A second registration under the same name replaces the first. The constant result only gives the
// macro's static variable something to be initialised with.
bool RegisterCommand(const char* name, const char* usage, CommandFn fn) {
  Registry()[name] = Entry{usage, fn};
  return true;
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
  if (name == "--version") {
    std::cout << "kelvara-cli " << kelvara::kVersion << "\n";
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
