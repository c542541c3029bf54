// Helpers shared by the unit tests: a session on an in-memory console, and
// lines run through the real dispatcher.
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "session/session.h"
#include "shell/shell.h"

// The whole content of a file, empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// One session for a test file, as one run of the program would have it.
inline Memoryconsole& testconsole() {
  static Memoryconsole console;
  return console;
}
inline Session& ts() {
  static Session session(testconsole());
  return session;
}
inline Pool& pool() { return ts().pool; }

// Runs one line as if typed; what it prints is dropped.
inline void run(Session& s, const char* text) {
  char line[LINESIZE];
  std::snprintf(line, sizeof line, "%s", text);
  doline(s, line);
  if (auto* memory = dynamic_cast<Memoryconsole*>(s.console)) memory->output.clear();
}
inline void run(const char* text) { run(ts(), text); }

// The console text of a node.
inline std::string text(const Node* n, bool forfile = false) {
  std::string out;
  printnode(ts(), out, n, forfile);
  return out;
}
