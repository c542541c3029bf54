// Definitions files: LOAD and SAVE, the reader that runs each line through
// the dispatcher, and the start-up mark that separates the built-in
// definitions from the user's.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "shell/commands.h"
#include "shell/shell.h"

namespace {

constexpr std::size_t FILELINESIZE = 198;  // 197 characters and the terminator
constexpr int MAXNESTING = 16;              // a file that loads itself stops here

// A file handle closed on every way out.
struct File {
  std::FILE* f;
  explicit File(std::FILE* file) : f(file) {}
  ~File() {
    if (f) std::fclose(f);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

// A vector in dimension names. The all-zero vector is spelt as a dimension
// over itself, so that the line reads back as dimensionless instead of
// failing or turning into a new fundamental dimension.
void savevector(const Session& s, std::string& out, const DimVector& v) {
  if (putdims(s, out, v) || s.units.dims.empty() || !s.units.dimcount) return;
  const std::string& first = s.units.dims.front().name;
  out += ' ' + first + " PER " + first;
}

// A directory opens for reading on POSIX systems but fails at the first
// read; such a file counts as one that cannot be opened.
bool readable(std::FILE* f) {
  const int c = std::fgetc(f);
  if (c == EOF) return !std::ferror(f);
  std::ungetc(c, f);
  return true;
}

template <class List, class T>
typename List::const_iterator after(const List& list, const T* mark) {
  if (!mark) return list.cbegin();
  for (auto it = list.cbegin(); it != list.cend(); ++it)
    if (&*it == mark) return std::next(it);
  return list.cbegin();
}

// The next line that is not empty once its comment is cut off; false at the
// end. number counts the lines read, blank ones too.
bool nextline(std::FILE* file, char* buf, long& number) {
  for (;;) {
    if (!std::fgets(buf, FILELINESIZE, file)) {
      buf[0] = '\0';
      return false;
    }
    if (std::strchr(buf, '\n') || std::feof(file)) ++number;
    if (char* semicolon = std::strchr(buf, ';')) *semicolon = '\0';
    squeeze(buf);
    if (buf[0]) return true;
  }
}

std::string savedtext(const Session& s, bool all) {
  std::string out;
  const StartupMark& mark = s.mark;
  int slot = 0;
  bool fundafter = !all && mark.lastfund;
  bool derivedafter = !all && mark.lastderived;
  for (const DimensionDef& d : s.units.dims) {
    const bool fundamental = slot++ < s.units.dimcount;
    bool& skipping = fundamental ? fundafter : derivedafter;
    if (!skipping) {
      out += "\nDIMENSION " + d.name;
      if (!fundamental) savevector(s, out, d.dims);
    }
    if (&d == (fundamental ? mark.lastfund : mark.lastderived)) skipping = false;
  }
  for (auto u = all ? s.units.units.cbegin() : after(s.units.units, mark.lastunit); u != s.units.units.cend(); ++u) {
    appendf(out, "\nUNIT %s %.15g", u->name.c_str(), 1 / u->factor);
    savevector(s, out, u->dims);
  }
  // A scale is written as it was declared; the units it names come first.
  for (auto c = all ? s.units.scales.cbegin() : after(s.units.scales, mark.lastscale); c != s.units.scales.cend(); ++c)
    appendf(out, "\nSCALE %s %s %s %s%s%s", c->name.c_str(), shortest(c->factor).c_str(), c->step.c_str(),
            shortest(c->offset).c_str(), c->ref.empty() ? "" : " ", c->ref.c_str());
  out += '\n';
  const Symbols& sym = s.symbols;
  writedefs(s, out, all ? std::next(sym.vars.cbegin()) : after(sym.vars, mark.lastvar),
            all || !mark.lastfunc ? sym.funcs.cbegin() : after(sym.funcs, mark.lastfunc), true);
  return out;
}

}  // namespace

void markstartup(Session& s) {
  StartupMark& mark = s.mark;
  mark.lastfunc = s.symbols.funcs.empty() ? nullptr : &s.symbols.funcs.back();
  mark.lastvar = &s.symbols.vars.back();
  mark.lastunit = s.units.unittail;
  mark.lastderived = s.units.dimtail;
  mark.lastfund = s.units.fundtail;
  mark.lastscale = s.units.scaletail;
}

void readfile(Session& s, const char* path) {
  if (s.nesting >= MAXNESTING) {
    s.warnf("Can't load %s: definitions files nested too deeply.\n", path);
    return;
  }
  const File file(std::fopen(path, "r"));
  if (!file.f || !readable(file.f)) {
    s.warnf("Can't open %s\n", path);
    return;
  }
  const int16_t oldverbose = s.set.verbose;
  const int16_t oldtracing = s.set.tracing;
  s.set.verbose = 0;
  ++s.nesting;
  char line[FILELINESIZE];
  long number = 0;
  while (!s.quit && nextline(file.f, line, number)) {
    doline(s, line);
    // What the file defined so far stays.
    if (s.console->interrupted()) {
      s.say("Interrupted at line %ld of %s.\n", number, path);
      break;
    }
  }
  --s.nesting;
  s.set.verbose = oldverbose;
  s.set.tracing = static_cast<int16_t>(s.set.tracing || oldtracing);
  // The silenced error of the file's last line is not this command's error.
  s.clearerror();
}

void doload(Session& s, char* args) {
  if (s.set.tracing) s.say("Loading '%s'...\n", args);
  readfile(s, args);
  if (s.set.verbose && !s.quit && !s.console->interrupted()) s.out("Done.\n");
}

void dosave(Session& s, char* args) {
  const bool all = std::strncmp(args, "ALL ", 4) == 0;
  const char* path = all ? args + 4 : args;
  s.say("Saving '%s'...\n", path);
  const File file(std::fopen(path, "w"));
  if (!file.f) {
    s.warnf("Can't open %s\n", path);
  } else {
    const std::string text = savedtext(s, all);
    std::fwrite(text.data(), 1, text.size(), file.f);
  }
  if (s.set.verbose) s.out("Done.\n");
}
