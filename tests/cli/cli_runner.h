#pragma once
// Running the built kelvara-cli as a program, as a user runs it from a shell: a fixture
// that gives each test a fresh directory for the files it writes and for the program's
// captured output, and the few text helpers the tool's tests share.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kelvara::testing {

/// The exit code and the two outputs of one run of the tool.
struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

/// The text as one word for the shell, in single quotes.
inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

/// The whole content of a file, byte for byte; empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// Runs kelvara-cli with standard input empty and both outputs captured. Each test gets
/// its own directory, removed afterwards. A fixture for one subcommand names it once
/// (`CliRunner("bid")`) and passes only the subcommand's arguments to Run.
class CliRunner : public ::testing::Test {
 protected:
  explicit CliRunner(std::string command = {}) : command_(std::move(command)) {}

  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("kelvara_cli_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  /// The tool's exit code and outputs for the arguments, started in `cwd` when one is given.
  RunResult Run(const std::vector<std::string>& args, const std::filesystem::path& cwd = {}) const {
    std::string cmd = cwd.empty() ? std::string() : "cd " + Quote(cwd.string()) + " && ";
    cmd += Quote(KELVARA_CLI_PATH);
    if (!command_.empty()) cmd += " " + command_;
    for (const auto& a : args) cmd += " " + Quote(a);
    const std::filesystem::path out = dir_ / "stdout.txt";
    const std::filesystem::path err = dir_ / "stderr.txt";
    cmd += " >" + Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
  }

  /// Runs the tool and expects it to refuse the arguments: exit code 2, nothing on
  /// standard output and `message` within what it writes to standard error.
  void ExpectRefused(const std::vector<std::string>& args, const std::string& message) const {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    SCOPED_TRACE(shown);
    const RunResult r = Run(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }

  /// The path of a file named `name` in the test's directory.
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  /// Writes `content` to a file named `name` in the test's directory and returns its path.
  std::string WriteFile(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return PathOf(name);
  }

  std::filesystem::path dir_;

 private:
  std::string command_;
};

}  // namespace kelvara::testing
