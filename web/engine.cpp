// The calculator in a web page: one session with a console that collects
// what each line prints, and the few calls the page's script makes. The
// start-up file is built into the module's file system where the program
// keeps it beside itself; the files LOAD and SAVE see are the page's, in
// the working directory, which the script fills from the browser's storage.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"
#include "shell/snapshot.h"

namespace {

constexpr const char* STARTUP = "/ombrelix/ombrelix.omx";
constexpr const char* FILES = "/files";
// A line that runs longer is stopped as Ctrl-C would stop it: the page
// cannot take a key while the engine works.
constexpr double LINEMS = 10000;

void addjson(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') (out += '\\') += c;
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (u < 0x20) appendf(out, "\\u%04x", u);
    else out += c;
  }
  out += '"';
}

// What a line prints, in the order printed, as runs of one kind: 'o' the
// output, 'e' the error stream (range reports), 'w' a diagnostic (an
// error, a hint for a word), 'n' a note on how the line was read.
class Pageconsole : public Console {
 public:
  std::vector<std::pair<char, std::string>> parts;

  void out(std::string_view text) override { add('o', text); }
  void err(std::string_view text) override { add('e', text); }
  void warn(std::string_view text) override { add('w', text); }
  void note(std::string_view text) override { add('n', text); }
  // Nobody answers in the page: the session is unattended and never asks.
  bool ask(std::string_view prompt, std::string&) override {
    add('o', prompt);
    return false;
  }
  int key() override { return 0; }
  bool interrupted() override {
    if (stopped_) return true;
    // The clock is read once in a while: this is asked at every step.
    if (++calls_ % 1024 == 0) stopped_ = emscripten_get_now() - start_ > LINEMS;
    return stopped_;
  }
  void begin() {
    parts.clear();
    calls_ = 0;
    stopped_ = false;
    start_ = emscripten_get_now();
  }

 private:
  void add(char kind, std::string_view text) {
    if (text.empty()) return;
    if (!parts.empty() && parts.back().first == kind) parts.back().second += text;
    else parts.emplace_back(kind, std::string(text));
  }
  long calls_ = 0;
  bool stopped_ = false;
  double start_ = 0;
};

struct Pagesession {
  Pageconsole console;
  // The page runs no commands and keeps its files by name only.
  Session session{console, ombrelix::confinedhost()};
  bool snapshot = false;  // the start-up state came from the snapshot

  Pagesession() {
    Settings& set = session.set;
    // A person reads the page: as at the terminal, with hints and notes,
    // except that nobody answers questions.
    set.unattended = true;
    set.hints = true;
    set.notes = true;
    snapshot = restorestartup(session, startupsnapshot, STARTUP);
    if (!snapshot) readfile(session, STARTUP, true);
    markstartup(session);
  }
};

std::unique_ptr<Pagesession> engine;
std::string reply;  // the text the last call returns, alive until the next

Pagesession& current() {
  if (!engine) engine = std::make_unique<Pagesession>();
  return *engine;
}

void runline(Pagesession& e, const char* text) {
  // As at the prompt, a line too long for the dispatcher is refused whole.
  char line[LINESIZE];
  if (setline(e.session, line, text)) doline(e.session, line);
}

}  // namespace

extern "C" {

// Starts a fresh session, dropping the one before; says where the start-up
// state came from ("snapshot" or "file").
EMSCRIPTEN_KEEPALIVE const char* omx_start() {
  engine.reset();
  // Emscripten's mask starts at 0777, which would leave every saved file
  // unreadable.
  umask(022);
  mkdir(FILES, 0755);
  chdir(FILES);
  reply = current().snapshot ? "snapshot" : "file";
  return reply.c_str();
}

// Handles one line; gives {"failed":..,"quit":..,"parts":[[kind,text],..]}.
EMSCRIPTEN_KEEPALIVE const char* omx_line(const char* text) {
  Pagesession& e = current();
  e.console.begin();
  bool quit = false;
  try {
    runline(e, text);
    quit = e.session.quit;
  } catch (const std::bad_alloc&) {
    // The program would end here; the page starts afresh instead.
    e.console.parts.emplace_back('w', "Out of memory: the session starts afresh.\n");
    quit = true;
  }
  const bool failed = e.session.failed();
  reply = "{\"failed\":";
  reply += failed ? "true" : "false";
  reply += ",\"quit\":";
  reply += quit ? "true" : "false";
  reply += ",\"parts\":[";
  bool first = true;
  for (const auto& [kind, part] : e.console.parts) {
    if (!first) reply += ',';
    first = false;
    reply += "[\"";
    reply += kind;
    reply += "\",";
    addjson(reply, part);
    reply += ']';
  }
  reply += "]}";
  if (quit) engine.reset();
  return reply.c_str();
}

// The names that complete word, as a JSON list; before is the line up to it.
EMSCRIPTEN_KEEPALIVE const char* omx_complete(const char* before, const char* word) {
  reply = "[";
  bool first = true;
  for (const std::string& name : completions(current().session, before, word)) {
    if (!first) reply += ',';
    first = false;
    addjson(reply, name);
  }
  reply += ']';
  return reply.c_str();
}

}  // extern "C"
