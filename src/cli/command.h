#pragma once
// The subcommands of kelvara-cli. Each lives in its own file and registers
// itself with KELVARA_CLI_COMMAND; main dispatches on the first argument.

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvara::cli {

using Args = std::vector<std::string>;
using CommandFn = int (*)(const Args& args, std::ostream& out, std::ostream& err);

/// A malformed argument: main prints the message to standard error and exits with 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool RegisterCommand(const char* name, const char* usage, CommandFn fn);

/// Value of "--name VALUE" in args, or empty when absent. Throws on a missing value.
std::string OptionValue(const Args& args, const std::string& name);
/// True when the flag "--name" is present.
bool HasFlag(const Args& args, const std::string& name);
/// Arguments that are neither options nor option values. `valued` lists the options that take a value.
Args Positional(const Args& args, const std::vector<std::string>& valued);
/// Throws UsageError on the first option ("--x") that is neither in `valued` nor in `flags`.
void RejectUnknownOptions(const Args& args, const std::vector<std::string>& valued,
                          const std::vector<std::string>& flags = {});
/// Throws UsageError on unknown options as RejectUnknownOptions, then on any positional argument.
void CheckOptionsOnly(const Args& args, const std::vector<std::string>& valued,
                      const std::vector<std::string>& flags = {});
/// Parses a whole decimal number in [lo, hi]; throws UsageError naming `what` otherwise.
long ParseNumber(const std::string& text, long lo, long hi, const std::string& what);

}  // namespace kelvara::cli

#define KELVARA_CLI_CONCAT2(a, b) a##b
#define KELVARA_CLI_CONCAT(a, b) KELVARA_CLI_CONCAT2(a, b)
#define KELVARA_CLI_COMMAND(name, usage, fn)                    \
  static const bool KELVARA_CLI_CONCAT(registered_, __LINE__) = \
      ::kelvara::cli::RegisterCommand(name, usage, fn)
