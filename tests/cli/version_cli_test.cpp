// kelvara-cli --version: the program's name and version on one line.
#include <regex>

#include "cli_runner.h"

namespace kelvara::testing {
namespace {

class VersionCli : public CliRunner {};

TEST_F(VersionCli, PrintsTheNameAndVersion) {
  const RunResult r = Run({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(std::regex_match(r.out, std::regex("kelvara-cli [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << r.out;
  EXPECT_TRUE(r.err.empty()) << r.err;
}

}  // namespace
}  // namespace kelvara::testing
