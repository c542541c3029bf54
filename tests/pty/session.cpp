// Starting the program on a pseudo-terminal and reading what it shows.
#include "session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

// Runs a program in a temporary directory of its own on a pseudo-terminal and gathers the bytes it
// shows in raw_. The constructor prepares the directory, arguments and environment before it
// forks. After that pump() does the reading for expect(), quiet() and wait(), so raw_ grows while
// one of those three runs and not in between. expect() searches the text made by output(), and
// mark_ is an offset into that text, not into raw_. wait() sets reaped_ once it has collected the
// process, which tells the destructor whether there is still one to kill.
extern char** environ;

namespace pty {

namespace fs = std::filesystem;

fs::path binary() {
  if (const char* e = std::getenv("OMBRELIX_BIN"); e && *e) return e;
  return OMBRELIX_BIN;
}

Session::Session(const std::string& startup, const std::vector<std::string>& args,
                 const std::vector<std::string>& env) {
  const char* tmp = std::getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/ombrelix-pty-XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = templ;
  fs::copy_file(binary(), dir_ / "ombrelix");
  std::ofstream(dir_ / "ombrelix.omx", std::ios::binary) << startup;

  std::vector<std::string> argstore{(dir_ / "ombrelix").string()};
  argstore.insert(argstore.end(), args.begin(), args.end());
  std::vector<std::string> envstore;
  // Removes an earlier entry of the same name, so the last put wins. The prefix compared includes
  // the '=': "HOME=/x" replaces "HOME=/y" but leaves "HOMEDIR=/z" alone.
  auto put = [&](std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(envstore, [&](const std::string& e) { return e.starts_with(name); });
    envstore.emplace_back(entry);
  };
  for (char** e = environ; *e; ++e) put(*e);
  for (const char* e : {"LC_ALL=C", "TERM=xterm", "INPUTRC=/dev/null"}) put(e);
  put("HOME=" + dir_.string());
  // No definitions file of the developer's own: the default one is under HOME.
  std::erase_if(envstore, [](const std::string& e) { return e.starts_with("XDG_CONFIG_HOME="); });
  for (const std::string& e : env) put(e);
  // These arrays point into the strings of argstore and envstore, so neither vector may change
  // from here until execve has run.
  std::vector<char*> argv, envp;
  for (auto& s : argstore) argv.push_back(s.data());
  for (auto& s : envstore) envp.push_back(s.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const std::string dirname = dir_.string();

  winsize size{};
  size.ws_row = 24;
  size.ws_col = 80;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid_ == 0) {
    // The child leaves through _exit, so it runs no destructors and flushes no stream buffers
    // copied from the parent.
    if (chdir(dirname.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
}

Session::~Session() {
  // Once waitpid has collected the process, the system may give its number to another one, so a
  // reaped pid must not be signalled.
  if (!reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  const char* keep = std::getenv("OMBRELIX_KEEP");
  if (!(keep && std::string(keep) == "1")) {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
}

// A terminal may take just part of the keys, so the loop goes on with the remainder. An error
// other than EINTR drops what is left without telling the caller.
void Session::send(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t n = write(master_, keys.data(), keys.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    keys.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Session::signal(int sig) { kill(pid_, sig); }

bool Session::pump(std::chrono::milliseconds timeout) {
  // False has two meanings, and callers look at ended_ to tell a timeout from the end of the
  // output.
  if (ended_) return false;
  pollfd p{master_, POLLIN, 0};
  const int n = poll(&p, 1, static_cast<int>(timeout.count()));
  if (n <= 0) return false;
  char buf[4096];
  const ssize_t got = read(master_, buf, sizeof buf);
  if (got > 0) {
    raw_.append(buf, static_cast<std::size_t>(got));
    return true;
  }
  if (got < 0 && errno == EINTR) return true;
  ended_ = true;  // EIO: the program closed the terminal
  return false;
}

std::string Session::output() const {
  std::string s;
  // Drops a '\r' just when '\n' follows directly: "a\r\r\nb" becomes "a\r\nb".
  for (std::size_t i = 0; i < raw_.size(); ++i)
    if (!(raw_[i] == '\r' && i + 1 < raw_.size() && raw_[i + 1] == '\n')) s += raw_[i];
  return s;
}

// Searches before it reads, so text that has already arrived matches even with a zero timeout. On
// failure mark_ stays where it was.
bool Session::expect(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::string out = output();
    if (const auto at = out.find(text, mark_); at != std::string::npos) {
      mark_ = at + text.size();
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) return false;
    if (!pump(left) && ended_) return false;
  }
}

bool Session::quiet(std::chrono::milliseconds span) {
  const auto before = raw_.size();
  const auto deadline = std::chrono::steady_clock::now() + span;
  for (auto left = span; left > 0ms;
       left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))
    if (!pump(left) && ended_) break;
  return raw_.size() == before;
}

int Session::wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!reaped_) {
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
      reaped_ = true;
      status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    if (!pump(20ms)) std::this_thread::sleep_for(5ms);  // keep draining so the program never blocks
  }
  // Output may still be waiting in the terminal after the process is gone, and this reads it so
  // that output() has it too.
  while (pump(0ms)) {
  }
  return status_;
}

std::string visible(std::string_view s) {
  std::string v;
  for (const char ch : s) {
    // Without the unsigned type, bytes from 0x80 up could be negative and print as more than two
    // hex digits.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') v += "\\n\n";
    else if (c == '\r') v += "\\r";
    else if (c == 27) v += "\\e";
    else if (c < 32 || c >= 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      v += hex;
    } else v += ch;
  }
  return v;
}

}  // namespace pty
