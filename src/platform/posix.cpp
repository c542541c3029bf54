// The platform layer for Linux and other POSIX systems.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"

extern char** environ;

bool isterminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

namespace {

// The terminal without line buffering and echo, for as long as it lives.
// Signal keys arrive as bytes too, so that Ctrl-C never leaves the
// terminal in this state.
class RawMode {
 public:
  RawMode() {
    ok_ = tcgetattr(STDIN_FILENO, &saved_) == 0;
    if (!ok_) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  ~RawMode() {
    if (ok_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;
  bool ok() const { return ok_; }

 private:
  termios saved_{};
  bool ok_ = false;
};

// Keys that arrived while the editor waited for the terminal's answer to a
// cursor query; they are handed out before anything new is read.
std::string pending;

// One byte from the terminal, or -1 at its end.
int readbyte() {
  if (!pending.empty()) {
    const auto c = static_cast<unsigned char>(pending.front());
    pending.erase(0, 1);
    return c;
  }
  unsigned char c;
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    if (n == 0 || errno != EINTR) return -1;
  }
}

// True when another byte arrives within the time: the rest of a key's sequence.
bool follows(int ms) {
  if (!pending.empty()) return true;
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return poll(&p, 1, ms) > 0 && (p.revents & POLLIN);
}

constexpr int ESC = 27;
constexpr int SEQUENCEGAP = 40;  // ms between the bytes of one key
constexpr int ANSWERWAIT = 100;  // ms for the terminal to answer a cursor query

}  // namespace

int readkey() {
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

// ---- line editing at the terminal ---------------------------------------------

namespace {

enum Key { K_NONE = 256, K_LEFT, K_RIGHT, K_UP, K_DOWN, K_HOME, K_END, K_DELETE };

// Reads the rest of an escape sequence (ESC [ ... or ESC O ...) into a key.
int escapekey() {
  if (!follows(SEQUENCEGAP)) return K_NONE;
  const int intro = readbyte();
  if (intro != '[' && intro != 'O') return K_NONE;
  int param = 0;
  for (;;) {
    if (!follows(SEQUENCEGAP)) return K_NONE;
    const int c = readbyte();
    if (c >= '0' && c <= '9') param = param * 10 + (c - '0');
    else if (c == ';') param = 0;
    else if (c >= 0x40 && c <= 0x7E) {
      switch (c) {
        case 'A': return K_UP;
        case 'B': return K_DOWN;
        case 'C': return K_RIGHT;
        case 'D': return K_LEFT;
        case 'H': return K_HOME;
        case 'F': return K_END;
        case '~':
          if (param == 1 || param == 7) return K_HOME;
          if (param == 4 || param == 8) return K_END;
          if (param == 3) return K_DELETE;
          return K_NONE;
        default: return K_NONE;
      }
    } else {
      return K_NONE;
    }
  }
}

void put(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0 && errno != EINTR) return;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
}

// Asks the terminal where the cursor stands and returns its column (from 0),
// or -1 when no answer comes. Keys typed meanwhile are kept for later.
int cursorcolumn() {
  put("\x1b[6n");
  std::string got;
  while (follows(ANSWERWAIT)) {
    const int c = readbyte();
    if (c < 0) break;
    got += static_cast<char>(c);
    const std::size_t esc = got.rfind("\x1b[");
    if (c != 'R' || esc == std::string::npos) continue;
    int row = 0, col = 0;
    char end = 0;
    if (std::sscanf(got.c_str() + esc, "\x1b[%d;%d%c", &row, &col, &end) == 3 && end == 'R') {
      pending += got.substr(0, esc);
      return col - 1;
    }
  }
  pending += got;
  return -1;
}

int termwidth() {
  winsize ws{};
  return ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 ? ws.ws_col : 0;
}

std::vector<std::string> history;

}  // namespace

bool editline(char* buf, std::size_t size) {
  std::fflush(stdout);
  const RawMode raw;
  std::string line;
  std::size_t pos = 0;
  std::size_t browsing = history.size();
  std::string draft;

  // A line longer than the terminal is wide runs over several rows, and the
  // cursor has to be moved across them; that needs the width and the column
  // the line starts in. A terminal that does not say is treated as endless.
  const int cols = termwidth();
  const char* term = std::getenv("TERM");
  const bool asks = cols > 0 && !(term && std::strcmp(term, "dumb") == 0);
  const int col0 = asks ? cursorcolumn() : -1;
  const std::size_t width = col0 >= 0 && cols > col0 ? static_cast<std::size_t>(cols) : SIZE_MAX;
  const std::size_t start = col0 >= 0 && width != SIZE_MAX ? static_cast<std::size_t>(col0) : 0;
  std::size_t at = 0;  // where the terminal's cursor stands, as an index into the line

  auto moveto = [&](std::size_t to) {
    const std::size_t r0 = (start + at) / width, c0 = (start + at) % width;
    const std::size_t r1 = (start + to) / width, c1 = (start + to) % width;
    if (r1 < r0) put("\x1b[" + std::to_string(r0 - r1) + "A");
    if (r1 > r0) put("\x1b[" + std::to_string(r1 - r0) + "B");
    if (c1 < c0) put("\x1b[" + std::to_string(c0 - c1) + "D");
    if (c1 > c0) put("\x1b[" + std::to_string(c1 - c0) + "C");
    at = to;
  };
  // Writes the line from the given index on, clears what an older, longer
  // line left behind, and puts the cursor back at pos.
  auto writefrom = [&](std::size_t from) {
    moveto(from);
    put(line.substr(from));
    at = line.size();
    // A row filled to its last column leaves the cursor there; move it onto
    // the next row, where the counting above expects it.
    if (at > from && (start + at) % width == 0) put("\r\n");
  };
  auto redrawfrom = [&](std::size_t from) {
    writefrom(from);
    put(width == SIZE_MAX ? "\x1b[K" : "\x1b[J");
    moveto(pos);
  };
  auto toend = [&] {
    moveto(line.size());
    if (line.empty() || (start + at) % width != 0) put("\n");
  };

  for (;;) {
    int c = readbyte();
    if (c == ESC) c = escapekey();
    switch (c) {
      case -1:
        if (line.empty()) return false;
        [[fallthrough]];
      case '\n':
      case '\r': {
        toend();
        if (!line.empty() && (history.empty() || history.back() != line)) history.push_back(line);
        line.copy(buf, line.size());
        buf[line.size()] = '\0';
        return true;
      }
      case 4:  // Ctrl-D: the end of input on an empty line, else delete
        if (line.empty()) return false;
        [[fallthrough]];
      case K_DELETE:
        if (pos < line.size()) {
          line.erase(pos, 1);
          redrawfrom(pos);
        }
        break;
      case 3:  // Ctrl-C drops the line
        moveto(line.size());
        put("^C\n");
        buf[0] = '\0';
        return true;
      case 127:
      case '\b':
        if (pos) {
          line.erase(--pos, 1);
          redrawfrom(pos);
        }
        break;
      case K_LEFT:
      case 2:  // Ctrl-B
        if (pos) moveto(--pos);
        break;
      case K_RIGHT:
      case 6:  // Ctrl-F
        if (pos < line.size()) moveto(++pos);
        break;
      case K_HOME:
      case 1:  // Ctrl-A
        moveto(pos = 0);
        break;
      case K_END:
      case 5:  // Ctrl-E
        moveto(pos = line.size());
        break;
      case 21:  // Ctrl-U: delete to the start
        line.erase(0, pos);
        pos = 0;
        redrawfrom(0);
        break;
      case 11:  // Ctrl-K: delete to the end
        line.erase(pos);
        redrawfrom(pos);
        break;
      case K_UP:
      case 16:  // Ctrl-P
        if (browsing > 0) {
          if (browsing == history.size()) draft = line;
          line = history[--browsing].substr(0, size - 1);
          pos = line.size();
          redrawfrom(0);
        }
        break;
      case K_DOWN:
      case 14:  // Ctrl-N
        if (browsing < history.size()) {
          ++browsing;
          line = (browsing == history.size() ? draft : history[browsing]).substr(0, size - 1);
          pos = line.size();
          redrawfrom(0);
        }
        break;
      default:
        if (c == '\t') c = ' ';
        if (c < 32 || c >= 256) break;
        if (line.size() + 1 >= size) {
          put("\a");  // the line is full
          break;
        }
        line.insert(pos, 1, static_cast<char>(c));
        ++pos;
        if (pos == line.size()) writefrom(pos - 1);  // typed at the end: nothing to clear
        else redrawfrom(pos - 1);
        break;
    }
  }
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
