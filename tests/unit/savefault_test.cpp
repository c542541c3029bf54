// SAVE against the file system, on the real program: killed with SIGKILL
// the moment the save touches its file, again and again, the old file must
// survive byte for byte, and a save left alone must replace it whole; in a
// folder it may not write to, nothing changes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class Savefault : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/ombrelix-savekill-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // Definitions enough for a save of several megabytes.
    std::ofstream big(dir_ / "big.omx");
    for (int i = 0; i < 20000; ++i) big << "LET V" << i << " = A" << i << " * 1.25 + B" << i << " ^ 3 - C\n";
    std::ofstream(dir_ / "target.omx") << "LET OLD = 1\n";
    old_ = slurp(dir_ / "target.omx");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program on the input and returns what it wrote.
  std::string output(const std::string& input) {
    const std::string command = "cd '" + dir_.string() + "' && printf '" + input + "' | " OMBRELIX_BIN " /Q";
    std::FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
  }

  // Runs the program on the input; with kill, kills it the moment the save
  // touches the directory: a file named after the target is made or opened.
  // Returns whether it was killed so.
  bool run(const std::string& input, bool kill) {
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    EXPECT_GE(watch, 0);
    inotify_add_watch(watch, dir_.c_str(), IN_CREATE | IN_OPEN | IN_MODIFY);
    int in[2];
    EXPECT_EQ(pipe(in), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      close(in[0]);
      close(in[1]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      if (chdir(dir_.c_str()) != 0) _exit(127);
      execl(OMBRELIX_BIN, OMBRELIX_BIN, "--no-user", "/Q", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(in[1]);
    bool killed = false;
    int status = 0;
    while (kill && !killed && waitpid(pid, &status, WNOHANG) == 0) {
      pollfd p{watch, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      alignas(inotify_event) char buf[4096];
      const ssize_t n = read(watch, buf, sizeof buf);
      for (char* at = buf; n > 0 && at < buf + n && !killed;) {
        const auto* e = reinterpret_cast<const inotify_event*>(at);
        const std::string name = e->len ? e->name : "";
        if (name.find("target.omx") != std::string::npos) {
          ::kill(pid, SIGKILL);
          killed = true;
        }
        at += sizeof(inotify_event) + e->len;
      }
    }
    if (!kill || killed) waitpid(pid, &status, 0);
    close(watch);
    return killed && WIFSIGNALED(status);
  }

  fs::path dir_;
  std::string old_;
};

TEST_F(Savefault, TheOldFileSurvivesEveryKillAndAFullSaveReplacesIt) {
  const std::string input = "LOAD big.omx\nSAVE ALL target.omx\n";
  // A save the kill comes too late for has replaced the file whole: that
  // is the only other thing the target may hold.
  run(input, false);
  const std::string full = slurp(dir_ / "target.omx");
  int killedmidway = 0;
  for (int round = 0; round < 12; ++round) {
    std::ofstream(dir_ / "target.omx") << old_;
    const bool killed = run(input, true);
    const std::string now = slurp(dir_ / "target.omx");
    EXPECT_TRUE(now == old_ || now == full) << "round " << round << ": " << now.size() << " bytes";
    if (killed && now == old_) ++killedmidway;
    // What a killed save leaves is its temporary file, never the target.
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind(".target.omx.", 0) == 0) fs::remove(e.path());
  }
  EXPECT_GT(killedmidway, 0);

  std::ofstream(dir_ / "target.omx") << old_;
  run(input, false);
  const std::string saved = slurp(dir_ / "target.omx");
  EXPECT_EQ(saved, full);
  EXPECT_GT(saved.size(), 1000000u);
  EXPECT_NE(saved.find("LET V19999 = "), std::string::npos);
  EXPECT_EQ(saved.substr(saved.size() - 1), "\n");
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_NE(e.path().filename().string().rfind(".target", 0), 0u) << e.path();
}

TEST_F(Savefault, AFolderThatCannotBeWrittenKeepsItsFiles) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder; the transcripts cover paths that fail for root too";
  fs::create_directory(dir_ / "ro");
  std::ofstream(dir_ / "ro" / "old.omx") << "LET OLD = 1\n";
  fs::permissions(dir_ / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  const std::string out = output("LET X = 1\\nSAVE ro/old.omx\\nSAVE ro/new.omx\\n");
  fs::permissions(dir_ / "ro", fs::perms::owner_all);
  EXPECT_EQ(out, ">Assigned.\n>Saving 'ro/old.omx'...\nCan't open ro/old.omx\n>Saving 'ro/new.omx'...\n"
                 "Can't open ro/new.omx\n>\n");
  EXPECT_EQ(slurp(dir_ / "ro" / "old.omx"), "LET OLD = 1\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "ro"), fs::directory_iterator()), 1);
}

}  // namespace
