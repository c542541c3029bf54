// Standard output that cannot be written, on the real program: a full disk
// or a reader gone away ends the run with a message and exit status 1,
// never a silent success and never an endless loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support.h"

namespace {

namespace fs = std::filesystem;

class Outputfault : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/ombrelix-output-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs a shell command line in the folder; its exit status.
  int shell(const std::string& command) {
    const int status = std::system(("cd '" + dir_.string() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
};

TEST_F(Outputfault, AFullDiskEndsTheRunWithStatusOne) {
  std::ofstream(dir_ / "many") << std::string(20000, '\n');  // more than one buffer of prompts
  struct Case {
    const char* args;
    const char* input;  // a file in the folder
  } const cases[] = {
      {"-s 2+2", "/dev/null"},
      {"/Q 2+2", "/dev/null"},
      {"/Q", "/dev/null"},  // only the line end at the end of input
      {"", "/dev/null"},    // the banner
      {"--version", "/dev/null"},
      {"/Q", "many"},
      {"-s", "many"},       // nothing printed: nothing lost
  };
  for (const Case& c : cases) {
    const bool silent = std::string(c.args) == "-s";
    const int status = shell(std::string(OMBRELIX_BIN " ") + c.args + " < " + c.input + " > /dev/full 2> err");
    EXPECT_EQ(status, silent ? 0 : 1) << c.args << " < " << c.input;
    EXPECT_EQ(slurp(dir_ / "err"), silent ? "" : "ombrelix: write error: No space left on device\n")
        << c.args << " < " << c.input;
  }
}

TEST_F(Outputfault, AClosedPipeEndsTheRunWhenItsSignalIsIgnored) {
  // Without the signal the program would answer into the void for ever;
  // the time limit stops it then, and the status says so.
  const int status = shell("trap '' PIPE; yes 2+2 2> /dev/null | { timeout 10 " OMBRELIX_BIN
                           " -s 2> err; echo $? > status; } | head -1 > out");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp(dir_ / "out"), "4\n");
  EXPECT_EQ(slurp(dir_ / "status"), "1\n");
  EXPECT_EQ(slurp(dir_ / "err"), "ombrelix: write error: Broken pipe\n");
}

}  // namespace
