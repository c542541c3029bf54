// The platform layer for Linux and other POSIX systems.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"

extern char** environ;

bool isterminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

namespace {

// The terminal as it was before raw mode, for a signal that ends the
// program in it.
termios cooked{};

extern "C" void onrawending(int sig) {
  tcsetattr(STDIN_FILENO, TCSANOW, &cooked);
  signal(sig, SIG_DFL);
  raise(sig);
}

// The terminal without line buffering and echo, for as long as it lives.
// Signal keys arrive as bytes too, so that Ctrl-C never leaves the
// terminal in this state; a signal from outside that ends the program with
// its usual action gives the terminal back first.
class RawMode {
 public:
  RawMode() {
    ok_ = tcgetattr(STDIN_FILENO, &saved_) == 0;
    if (!ok_) return;
    cooked = saved_;
    struct sigaction sa {};
    sa.sa_handler = onrawending;
    sigemptyset(&sa.sa_mask);
    for (std::size_t i = 0; i < std::size(endingsignals); ++i) {
      sigaction(endingsignals[i], nullptr, &old_[i]);
      if (old_[i].sa_handler == SIG_DFL) sigaction(endingsignals[i], &sa, nullptr);
    }
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  ~RawMode() {
    if (!ok_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    for (std::size_t i = 0; i < std::size(endingsignals); ++i) sigaction(endingsignals[i], &old_[i], nullptr);
  }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;
  bool ok() const { return ok_; }

 private:
  termios saved_{};
  bool ok_ = false;
  struct sigaction old_[std::size(endingsignals)] {};
};

// One byte from the terminal, or -1 at its end, or when a signal asks the
// program to end. Those signals are held but while it waits, so that none
// comes between the look at the flag and the wait.
int readbyte() {
  sigset_t ending, waitmask;
  sigemptyset(&ending);
  for (const int sig : endingsignals) sigaddset(&ending, sig);
  sigprocmask(SIG_BLOCK, &ending, &waitmask);
  int byte = -1;
  while (!endingsignal()) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (ppoll(&p, 1, nullptr, &waitmask) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    unsigned char c;
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) byte = c;
    if (n == 1 || n == 0 || errno != EINTR) break;
  }
  sigprocmask(SIG_SETMASK, &waitmask, nullptr);
  return byte;
}

// True when another byte arrives within the time: the rest of a key's sequence.
bool follows(int ms) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return poll(&p, 1, ms) > 0 && (p.revents & POLLIN);
}

constexpr int ESC = 27;
constexpr int CTRLC = 3;
constexpr int SEQUENCEGAP = 40;  // ms between the bytes of one key

// One key in raw mode: Escape alone, or a whole sequence as 0.
int rawkey() {
  const RawMode raw;
  if (!raw.ok()) return 0;
  int key = readbyte();
  if (key < 0) return ESC;
  if (key == ESC) {
    // Escape alone is the key itself; a sequence right behind it (a cursor
    // or function key) is swallowed whole and reported as one key.
    bool sequence = false;
    while (follows(SEQUENCEGAP)) {
      if (readbyte() < 0) break;
      sequence = true;
    }
    if (sequence) key = 0;
  }
  return key;
}

}  // namespace

int readkey() {
  const int key = rawkey();
  // The key was read with signals off; it still interrupts as it would
  // anywhere else.
  if (key == CTRLC) std::raise(SIGINT);
  return key;
}

int runcommand(const char* command) {
  std::string text = command;
  std::vector<char*> argv{const_cast<char*>("sh"), const_cast<char*>("-c"), text.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

unsigned long freememory() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pagesize = sysconf(_SC_PAGESIZE);
  unsigned long free = pages > 0 && pagesize > 0 ? static_cast<unsigned long>(pages) * pagesize : 0;
  // Under an address-space limit the program can grow only up to it.
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    unsigned long used = 0;
    std::ifstream statm("/proc/self/statm");
    if (statm >> used) used *= static_cast<unsigned long>(pagesize);
    const unsigned long room = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
    if (room < free) free = room;
  }
  return free;
}

bool memorylimited() {
  rlimit limit{};
  for (const int resource : {RLIMIT_AS, RLIMIT_DATA})
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
  return false;
}

std::string programdir(const char* argv0) {
  std::string path;
  std::vector<char> buf(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) break;
    if (static_cast<std::size_t>(n) < buf.size()) {
      path.assign(buf.data(), static_cast<std::size_t>(n));
      break;
    }
    buf.resize(buf.size() * 2);
  }
  if (path.empty() && argv0) path = argv0;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
