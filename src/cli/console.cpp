// The program's console: standard I/O and the terminal behind the core's
// one door to the outside.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "cli/cli.h"

namespace {

// False, with errno set, when the text could not all be written.
bool writeall(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Output that cannot be written is lost for good, and whoever reads it
// (a full disk, a closed pipe) must not be told that all went well: the
// program ends as the system's own tools do. The history is still saved
// on the way out.
[[noreturn]] void outputlost(int error) {
  char message[200];
  const int n = std::snprintf(message, sizeof message, "ombrelix: write error: %s\n", std::strerror(error));
  writeall(STDERR_FILENO, std::string_view(message, n > 0 ? static_cast<std::size_t>(n) : 0));
  std::exit(1);
}

constexpr std::size_t OUTCHUNK = 1 << 16;
constexpr std::size_t INCHUNK = 1 << 16;

}  // namespace

// The room is had at the start, so that a message about memory running out
// can still be given, and the next line still read. The input buffer is
// left unfilled: a short line then touches one page of it, not sixteen.
Stdconsole::Stdconsole()
    : input_(std::make_unique_for_overwrite<char[]>(INCHUNK)),
      terminal_(isterminal()),
      linebuffered_(isatty(STDOUT_FILENO) != 0) {
  pending_.reserve(OUTCHUNK + 4096);
}

void Stdconsole::out(std::string_view text) {
  pending_ += text;
  if (pending_.size() >= OUTCHUNK || (linebuffered_ && text.find('\n') != std::string_view::npos)) flush();
}

void Stdconsole::flush() {
  if (pending_.empty()) return;
  if (!writeall(STDOUT_FILENO, pending_)) {
    const int error = errno;
    pending_.clear();  // the destructor's flush must not try again
    outputlost(error);
  }
  pending_.clear();
}

void Stdconsole::err(std::string_view text) {
  warned = true;
  flush();
  writeall(STDERR_FILENO, text);
}

void Stdconsole::warn(std::string_view text) {
  warned = true;
  note(text);
}

void Stdconsole::note(std::string_view text) {
  if (!script) return out(text);
  flush();
  writeall(STDERR_FILENO, text);
}

bool Stdconsole::fillinput() {
  if (inpos_ < inlen_) return true;
  if (ended_) return false;
  // Whoever feeds us waits for the answer to what it sent: show it before
  // waiting for more.
  flush();
  ssize_t n;
  do n = read(STDIN_FILENO, input_.get(), INCHUNK);
  while (n < 0 && errno == EINTR);
  inlen_ = n > 0 ? static_cast<std::size_t>(n) : 0;
  inpos_ = 0;
  ended_ = n <= 0;
  return !ended_;
}

bool Stdconsole::getinputline(std::string& line) {
  line.clear();
  bool any = false;
  while (fillinput()) {
    any = true;
    const char* from = input_.get() + inpos_;
    const std::size_t left = inlen_ - inpos_;
    const auto* end = static_cast<const char*>(std::memchr(from, '\n', left));
    const std::size_t n = end ? static_cast<std::size_t>(end - from) : left;
    line.append(from, n);
    inpos_ += n;
    if (end) {
      ++inpos_;
      break;
    }
  }
  // A script saved by an editor that marks UTF-8 begins with the mark.
  if (!started_ && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
  if (any) started_ = true;
  return any;
}

bool Stdconsole::readline(std::string_view prompt, std::string& line) {
  if (!terminal_) {
    out(prompt);
    return getinputline(line);
  }
  flush();
  return readline_input(std::string(prompt).c_str(), line, true);
}

bool Stdconsole::ask(std::string_view prompt, std::string& answer) {
  if (!terminal_) {
    out(prompt);
    return getinputline(answer);
  }
  // The editor redraws only the last row of its prompt; the rows before it
  // are written as they are. Answers stay out of the history.
  const std::size_t row = prompt.rfind('\n');
  if (row != std::string_view::npos) out(prompt.substr(0, row + 1));
  flush();
  const std::string last(row == std::string_view::npos ? prompt : prompt.substr(row + 1));
  return readline_input(last.c_str(), answer, false);
}

bool Stdconsole::interrupted() { return ::interrupted(); }

int Stdconsole::key() {
  if (!terminal_ || script) return 0;
  out("Press any key to continue ");
  flush();
  const int k = readkey();
  std::string wipe = "\r";
  wipe.append(30, ' ');
  out(wipe + "\r");
  return k;
}
