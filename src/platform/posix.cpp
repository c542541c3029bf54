// The platform layer for Linux and other POSIX systems.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"

extern char** environ;

bool isterminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

int readkey() {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return 0;
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);

  unsigned char c = 0;
  int key = read(STDIN_FILENO, &c, 1) == 1 ? c : 27;
  if (key == 27) {
    // Escape alone is the key itself; a sequence right behind it (a cursor
    // or function key) is swallowed whole and reported as one key.
    pollfd p{STDIN_FILENO, POLLIN, 0};
    bool sequence = false;
    while (poll(&p, 1, 40) > 0 && (p.revents & POLLIN)) {
      unsigned char rest[64];
      if (read(STDIN_FILENO, rest, sizeof rest) <= 0) break;
      sequence = true;
    }
    if (sequence) key = 0;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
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
