// The session's making and its formatted output.
#include <cstdarg>
#include <cstdio>

#include "session/session.h"

// The pool keeps its own pointer to the console, so a later swap of the session's console, as
// Probe does, leaves the pool's as it was.
Session::Session(Console& c, Host& h) : console(&c), host(&h) { pool.console = &c; }

namespace {

// The first pass uses up args, so a text too long for the buffer is formatted again from the copy.
// A format error appends nothing.
void vappendf(std::string& out, const char* format, va_list args) {
  char buf[256];
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    const std::size_t at = out.size();
    // One byte more than the text, for the null vsnprintf writes: with 10 characters held and n =
    // 300 the string grows to 311, then is cut to 310.
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
    out.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

}  // namespace

void appendf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vappendf(out, format, args);
  va_end(args);
}

namespace {

// Short texts go out without touching the heap, so that a message about
// memory running out can still be given.
template <class Put>
void vput(Put put, const char* format, va_list args) {
  char buf[512];
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf) {
    put(std::string_view(buf, static_cast<std::size_t>(n)));
  } else if (n >= 0) {
    std::string text;
    vappendf(text, format, again);
    put(text);
  }
  va_end(again);
}

}  // namespace

void Session::say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vput([this](std::string_view t) { console->out(t); }, format, args);
  va_end(args);
}

std::string Session::where() const {
  if (loading.empty()) return {};
  std::string text = visible(loading.back().name);
  appendf(text, ":%ld", loading.back().line);
  return text;
}

// The result points into text or into buf, so both must outlive its use.
std::string_view Session::placed(std::string_view text, std::string& buf) const {
  if (!set.script || loading.empty()) return text;
  buf = where() + ": ";
  buf += text;
  return buf;
}

void Session::warn(std::string_view text) {
  std::string buf;
  console->warn(placed(text, buf));
}

// Going through warn() puts the file and line before the whole message, once.
void Session::warnf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vput([this](std::string_view t) { warn(t); }, format, args);
  va_end(args);
}

// Calls 1 to 10000 of a line return true, call 10001 prints the closing message, and later ones
// only count.
bool Session::traceline() {
  if (!set.tracing) return false;
  if (tracelines++ < TRACELINES) return true;
  if (tracelines == TRACELINES + 1) out("(The trace of this line stops here.)\n");
  return false;
}

// The limit includes the label, so an 8-character label still leaves the node its full 1000.
void Session::tracenode(std::string_view label, const Node* node) {
  std::string text(label);
  const std::size_t limit = text.size() + TRACEWIDTH;
  printnode(*this, text, node, false, limit);
  if (text.size() > limit) {
    text.resize(limit);
    text += "...";
  }
  text += '\n';
  out(text);
}

// The cut counts raw characters, before visible() turns them into their shown form.
void Session::tracetext(std::string_view label, std::string_view text, std::string_view end) {
  std::string line(label);
  line += visible(text.substr(0, TRACEWIDTH));
  if (text.size() > TRACEWIDTH) line += "...";
  line += end;
  out(line);
}
