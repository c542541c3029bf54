// What both fuzzers share: a console that answers from the input and stops
// runaway work, a scratch directory for the files the input saves, the
// default start-up file, and the invariants checked after every line.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "../support/state.h"
#include "session/session.h"
#include "shell/shell.h"

namespace fuzz {

// Answers to questions are the input's next lines, as they would be at the
// prompt. Long computations are interrupted as a user would: after so many
// evaluation steps, or so many live nodes, in one line.
class Console : public ::Console {
 public:
  std::string_view input;
  const Session* session = nullptr;
  long steps = 0, maxsteps = 50000;  // in the current line
  long total = 0, maxtotal = 200000;  // in the whole input

  void out(std::string_view) override {}
  void err(std::string_view) override {}
  bool ask(std::string_view, std::string& answer) override { return nextline(answer); }
  int key() override { return 0; }
  bool interrupted() override {
    return ++steps > maxsteps || ++total > maxtotal || (session && session->pool.live > 500000);
  }

  bool nextline(std::string& line) {
    if (input.empty()) return false;
    const std::size_t end = std::min(input.find('\n'), input.size());
    line.assign(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
    return true;
  }
};

[[noreturn]] inline void broken(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "\n*** invariant broken: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// The pool counts exactly the nodes the session keeps, and the registries
// agree with their indexes. The units registry is walked when it has grown
// since the last walk, and always with full set (at the end of an input):
// walking its thousand records after every line would take most of the time.
class Checker {
 public:
  void operator()(const Session& s, bool full = false) {
    const long long held = state::held(s);
    if (s.pool.live != held)
      broken("live nodes", std::to_string(s.pool.live) + " live, " + std::to_string(held) + " held");
    const Sizes now{s.units.dims.size(), s.units.units.size(), s.units.scales.size(), s.units.symbols.size()};
    const bool walk = full || now != last_;
    if (!state::wellformed(s, walk)) broken("registries");
    if (walk) last_ = now;
  }

 private:
  using Sizes = std::array<std::size_t, 4>;
  Sizes last_{~0ul, 0, 0, 0};
};

inline void check(const Session& s) { Checker()(s, true); }

inline void emptyscratch() {
  DIR* d = opendir(".");
  if (!d) return;
  while (const dirent* e = readdir(d))
    if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") unlink(e->d_name);
  closedir(d);
}

inline std::string& scratchdir() {
  static std::string dir;
  return dir;
}

// A directory of its own for each fuzzing process, emptied before each
// input and removed at the end: SAVE and LOAD work on plain names in it,
// and nowhere else.
inline void enterscratch() {
  const char* base = std::getenv("OMBRELIX_FUZZDIR");
  std::string& dir = scratchdir();
  dir = base ? base : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  dir += "/ombrelix-fuzz-XXXXXX";
  if (!mkdtemp(dir.data()) || chdir(dir.c_str()) != 0) broken("scratch directory", dir);
  std::atexit([] {
    emptyscratch();
    rmdir(scratchdir().c_str());
  });
}

inline const std::string& startuptext() {
  static const std::string text = [] {
    std::ifstream in(OMBRELIX_STARTUP, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    if (all.str().empty()) broken("start-up file", OMBRELIX_STARTUP);
    return all.str();
  }();
  return text;
}

inline void confine(Session& s, Console& c) {
  s.host = &ombrelix::confinedhost();
  c.session = &s;
}

}  // namespace fuzz
