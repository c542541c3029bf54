// SAVE against the file system, on the real program: killed with SIGKILL
// the moment the save touches its file, again and again, the old file must
// survive byte for byte, and a save left alone must replace it whole; ended
// by any other signal, it leaves no temporary file either; in a folder it may
// not write to nothing changes, and as another user it may not follow a link
// planted in /tmp or replace what it may not keep as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace {

namespace fs = std::filesystem;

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

  // Runs the program on the input and returns what it wrote; the shell runs
  // before first (a limit).
  std::string output(const std::string& input, const std::string& before = "") {
    const std::string command =
        "cd '" + dir_.string() + "' && printf '" + input + "' | (" + before + "exec " OMBRELIX_BIN " /Q)";
    std::FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
  }

  // Runs the program on the input; with a signal, sends it the moment the
  // save touches the directory: a file named after the target is made or
  // opened. Returns whether the signal ended it.
  bool run(const std::string& input, int signal) {
    const bool kill = signal != 0;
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
          ::kill(pid, signal);
          killed = true;
        }
        at += sizeof(inotify_event) + e->len;
      }
    }
    if (!kill || killed) waitpid(pid, &status, 0);
    close(watch);
    return killed && WIFSIGNALED(status) && WTERMSIG(status) == signal;
  }

  // The temporary files of the target in the folder.
  std::vector<std::string> leftovers() {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind(".target.omx.", 0) == 0) found.push_back(e.path().filename());
    return found;
  }

  fs::path dir_;
  std::string old_;
};

TEST_F(Savefault, TheOldFileSurvivesEveryKillAndAFullSaveReplacesIt) {
  const std::string input = "LOAD big.omx\nSAVE ALL target.omx\n";
  // A save the kill comes too late for has replaced the file whole: that
  // is the only other thing the target may hold.
  run(input, 0);
  const std::string full = slurp(dir_ / "target.omx");
  int killedmidway = 0;
  for (int round = 0; round < 12; ++round) {
    std::ofstream(dir_ / "target.omx") << old_;
    const bool killed = run(input, SIGKILL);
    const std::string now = slurp(dir_ / "target.omx");
    EXPECT_TRUE(now == old_ || now == full) << "round " << round << ": " << now.size() << " bytes";
    if (killed && now == old_) ++killedmidway;
    // What a killed save leaves is its temporary file, hidden beside the
    // target, and nothing else.
    const std::vector<std::string> left = leftovers();
    EXPECT_LE(left.size(), 1u);
    for (const std::string& name : left) {
      EXPECT_EQ(name.size(), std::string(".target.omx.XXXXXX").size()) << name;
      fs::remove(dir_ / name);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
  }
  EXPECT_GT(killedmidway, 0);

  std::ofstream(dir_ / "target.omx") << old_;
  run(input, 0);
  const std::string saved = slurp(dir_ / "target.omx");
  EXPECT_EQ(saved, full);
  EXPECT_GT(saved.size(), 1000000u);
  EXPECT_NE(saved.find("LET V19999 = "), std::string::npos);
  EXPECT_EQ(saved.substr(saved.size() - 1), "\n");
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_NE(e.path().filename().string().rfind(".target", 0), 0u) << e.path();
}

TEST_F(Savefault, EveryOtherSignalThatEndsTheProgramRemovesTheTemporaryFile) {
  const std::string input = "LOAD big.omx\nSAVE ALL target.omx\n";
  run(input, 0);
  const std::string full = slurp(dir_ / "target.omx");
  const int signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM};
  for (const int sig : signals) {
    int midway = 0;
    for (int round = 0; round < 3; ++round) {
      std::ofstream(dir_ / "target.omx") << old_;
      const bool ended = run(input, sig);
      const std::string now = slurp(dir_ / "target.omx");
      EXPECT_TRUE(now == old_ || now == full) << strsignal(sig) << ": " << now.size() << " bytes";
      EXPECT_TRUE(ended) << strsignal(sig);
      if (ended && now == old_) ++midway;
      EXPECT_TRUE(leftovers().empty()) << strsignal(sig);
    }
    EXPECT_GT(midway, 0) << strsignal(sig);
  }
}

// Under a memory limit, from one where the large session does not even load
// whole to one where it saves with room to spare: the SAVE either replaces
// the file whole or fails alone with "Out of memory.", and the session goes on
// with what it had. A save is written as it is made, so a session that
// loaded whole also saves (but at the one limit where the load only just
// fitted).
TEST_F(Savefault, MemoryRunningOutFailsTheSaveAloneAndTheSessionGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory and an address-space limit do not mix";
#else
  const std::string input = "LOAD big.omx\\nSAVE ALL target.omx\\n2+2\\nV19999\\n";
  run("LOAD big.omx\nSAVE ALL target.omx\n", 0);
  const std::string full = slurp(dir_ / "target.omx");
  const std::string last = "(((A19999 * 1.25) + (B19999 ^ 3)) - C)\n";
  int whole = 0, failedwhole = 0, outofmemory = 0;
  for (int mib = 16; mib <= 34; mib += 2) {
    std::ofstream(dir_ / "target.omx") << old_;
    const std::string out = output(input, "ulimit -v " + std::to_string(mib * 1024) + "; ");
    const std::string now = slurp(dir_ / "target.omx");
    const bool loaded = out.find(last) != std::string::npos;
    const bool saved = out.find("Saving 'target.omx'...\nDone.\n>4\n") != std::string::npos;
    const bool refused = out.find("Saving 'target.omx'...\nOut of memory.\n>4\n") != std::string::npos;
    EXPECT_TRUE(saved || refused) << mib << " MiB:\n" << out;
    EXPECT_TRUE(saved ? now == full || !loaded : now == old_) << mib << " MiB: " << now.size() << " bytes";
    EXPECT_TRUE(leftovers().empty()) << mib << " MiB";
    whole += loaded && saved;
    failedwhole += loaded && !saved;
    outofmemory += refused;
  }
  EXPECT_GT(whole, 0);
  EXPECT_LE(failedwhole, 1);
  EXPECT_GT(outofmemory, 0);
#endif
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

// As a user other than root (root may do all of it), with files and links
// of a second user planted where that user may put them.
TEST_F(Savefault, AnotherUsersLinksAndFilesAreNotReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's files needs root (the program itself runs as nobody)";
  if (std::system("setpriv --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "setpriv is not installed";
  constexpr uid_t user = 65534, other = 65533;
  const fs::path home = dir_ / "home", tmp = dir_ / "tmp", open = dir_ / "open";
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::copy_file(OMBRELIX_BIN, dir_ / "ombrelix");
  std::ofstream(dir_ / "ombrelix.omx");
  fs::create_directory(home);
  fs::create_directory(tmp);
  fs::create_directory(open);
  fs::permissions(tmp, fs::perms::all | fs::perms::sticky_bit);  // as /tmp
  fs::permissions(open, fs::perms::all);                          // anyone's, but not sticky
  const auto make = [](const fs::path& p, uid_t uid, gid_t gid, fs::perms mode) {
    std::ofstream(p) << "OLD\n";
    ASSERT_EQ(chown(p.c_str(), uid, gid), 0);
    fs::permissions(p, mode);
  };
  const auto link = [](const fs::path& target, const fs::path& p, uid_t uid) {
    fs::create_symlink(target, p);
    ASSERT_EQ(lchown(p.c_str(), uid, uid), 0);
  };
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                       fs::perms::group_write | fs::perms::others_read;
  ASSERT_EQ(chown(home.c_str(), user, user), 0);
  make(home / "profile", user, user, rw);
  make(home / "mine.omx", user, user, rw);
  make(home / "viaroot.omx", user, user, rw);
  make(home / "viaopen.omx", user, user, rw);
  make(home / "readonly.omx", user, user, fs::perms::owner_read | fs::perms::others_read);
  make(home / "theirs.omx", other, other, fs::perms::all);
  make(home / "group.omx", user, other, rw);
  link("../home/profile", tmp / "report.omx", other);  // planted
  link("../home/mine.omx", tmp / "mine.omx", user);
  link("../home/viaroot.omx", tmp / "viaroot.omx", 0);  // the folder's owner
  link("../home/viaopen.omx", open / "report.omx", other);
  link("../home", tmp / "docs", other);  // a planted folder on the way
  link("../home", tmp / "mydocs", user);

  const std::string command = "cd '" + dir_.string() +
                              "' && printf 'LET X = 1\\nSAVE tmp/report.omx\\nSAVE tmp/mine.omx\\nSAVE "
                              "tmp/viaroot.omx\\nSAVE open/report.omx\\nSAVE home/readonly.omx\\nSAVE "
                              "home/theirs.omx\\nSAVE home/group.omx\\nSAVE tmp/docs/profile\\nSAVE "
                              "tmp/mydocs/new.omx\\n' | HOME='" + home.string() + "' setpriv --reuid=65534 --regid=65534 "
                              "--clear-groups ./ombrelix /Q 2>&1";
  std::FILE* p = popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  while (const std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  EXPECT_EQ(out,
            ">Assigned.\n"
            ">Saving 'tmp/report.omx'...\nCan't save tmp/report.omx: Permission denied\n"
            ">Saving 'tmp/mine.omx'...\nDone.\n"
            ">Saving 'tmp/viaroot.omx'...\nDone.\n"
            ">Saving 'open/report.omx'...\nDone.\n"
            ">Saving 'home/readonly.omx'...\nCan't save home/readonly.omx: Permission denied\n"
            ">Saving 'home/theirs.omx'...\nCan't save home/theirs.omx: can't keep its owner: Operation not permitted\n"
            ">Saving 'home/group.omx'...\nCan't save home/group.omx: can't keep its owner: Operation not permitted\n"
            ">Saving 'tmp/docs/profile'...\nCan't save tmp/docs/profile: Permission denied\n"
            ">Saving 'tmp/mydocs/new.omx'...\nDone.\n"
            ">\n");
  const std::string saved = "\nLET X = 1\n";
  struct Expect {
    const char* name;
    bool replaced;
  } const files[] = {{"profile", false}, {"mine.omx", true}, {"viaroot.omx", true}, {"viaopen.omx", true},
                     {"readonly.omx", false}, {"theirs.omx", false}, {"group.omx", false}, {"new.omx", true}};
  for (const Expect& f : files) EXPECT_EQ(slurp(home / f.name), f.replaced ? saved : "OLD\n") << f.name;
  // The replaced files are still the user's, with their permissions; the
  // links are still links, and no temporary file is left anywhere.
  struct stat st {};
  ASSERT_EQ(stat((home / "mine.omx").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, user);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  for (const fs::path& d : {home, tmp, open})
    for (const auto& e : fs::directory_iterator(d)) {
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
      if (d != home) {
        EXPECT_TRUE(fs::is_symlink(e.symlink_status())) << e.path();
      }
    }
}

}  // namespace
