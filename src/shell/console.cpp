// The program's console: standard I/O and the terminal behind the core's
// one door to the outside.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/platform.h"
#include "shell/shell.h"

namespace {

void writeall(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

constexpr std::size_t OUTCHUNK = 1 << 16;
constexpr std::size_t INCHUNK = 1 << 16;

}  // namespace

// The room is had at the start, so that a message about memory running out
// can still be given.
Stdconsole::Stdconsole() : terminal_(isterminal()) { pending_.reserve(OUTCHUNK + 4096); }

void Stdconsole::out(std::string_view text) {
  pending_ += text;
  if (pending_.size() >= OUTCHUNK) flush();
}

void Stdconsole::flush() {
  writeall(STDOUT_FILENO, pending_);
  pending_.clear();
}

void Stdconsole::err(std::string_view text) {
  flush();
  writeall(STDERR_FILENO, text);
}

void Stdconsole::warn(std::string_view text) {
  if (apart) err(text);
  else out(text);
}

int Stdconsole::getbyte() {
  if (inpos_ == input_.size()) {
    if (ended_) return EOF;
    // Whoever feeds us waits for the answer to what it sent: show it before
    // waiting for more.
    flush();
    input_.resize(INCHUNK);
    ssize_t n;
    do n = read(STDIN_FILENO, input_.data(), INCHUNK);
    while (n < 0 && errno == EINTR);
    input_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    inpos_ = 0;
    if (n <= 0) {
      ended_ = true;
      return EOF;
    }
  }
  return static_cast<unsigned char>(input_[inpos_++]);
}

bool Stdconsole::getinputline(std::string& line) {
  line.clear();
  if (terminal_) {
    flush();
    char buf[LINESIZE];
    if (!editline(buf, sizeof buf)) return false;
    line = buf;
    return true;
  }
  int c = getbyte();
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = getbyte()) line += static_cast<char>(c);
  return true;
}

bool Stdconsole::readline(std::string_view prompt, std::string& line) {
  out(prompt);
  return getinputline(line);
}

bool Stdconsole::ask(std::string_view prompt, std::string& answer) { return readline(prompt, answer); }

int Stdconsole::key() {
  if (!terminal_) return 0;
  out("Press any key to continue ");
  flush();
  const int k = readkey();
  std::string wipe = "\r";
  wipe.append(30, ' ');
  out(wipe + "\r");
  return k;
}
