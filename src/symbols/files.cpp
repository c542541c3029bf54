// Definitions files: LOAD, SAVE, the reader that runs each line through the
// dispatcher, and the start-up mark that separates built-in definitions
// from the user's.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "expr/expr.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "symbols/symbols.h"
#include "units/units.h"

StartupMark startupmark;

namespace {

constexpr std::size_t FILELINESIZE = 198;  // 197 characters and the terminator
constexpr int MAXNESTING = 16;              // a file that loads itself stops here
int nesting = 0;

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
void savevector(std::FILE* out, const DimVector& v) {
  if (putdims(out, v) || dimlist.empty() || !dimcount) return;
  const char* first = dimlist.front().name.c_str();
  std::fprintf(out, " %s PER %s", first, first);
}

// A directory opens for reading on POSIX systems but fails at the first
// read; such a file counts as one that cannot be opened.
bool readable(std::FILE* f) {
  const int c = std::fgetc(f);
  if (c == EOF) return !std::ferror(f);
  std::ungetc(c, f);
  return true;
}

// The number of the line whose last byte was read last.
long linenumber(std::FILE* f) {
  const long end = std::ftell(f);
  long line = 1;
  std::rewind(f);
  for (long i = 0; i + 1 < end; ++i)
    if (std::fgetc(f) == '\n') ++line;
  return line;
}

template <class T>
typename std::list<T>::const_iterator after(const std::list<T>& list, const T* mark) {
  if (!mark) return list.cbegin();
  for (auto it = list.cbegin(); it != list.cend(); ++it)
    if (&*it == mark) return std::next(it);
  return list.cbegin();
}

}  // namespace

void markstartup() {
  startupmark.lastfunc = funclist.empty() ? nullptr : &funclist.back();
  startupmark.lastvar = &varlist.back();
  startupmark.lastunit = unittail;
  startupmark.lastderived = dimtail;
  startupmark.lastfund = fundtail;
}

namespace {

// Moves a mark that stands at a record about to go to the record before it.
template <class T>
void unmark(const T*& mark, const std::list<T>& list, const T* gone) {
  if (mark != gone) return;
  const T* before = nullptr;
  for (const T& r : list) {
    if (&r == gone) break;
    before = &r;
  }
  mark = before;
}

}  // namespace

void unmarkvar(const VarDef* v) { unmark(startupmark.lastvar, varlist, v); }
void unmarkfunc(const FuncDef* f) { unmark(startupmark.lastfunc, funclist, f); }

bool nextline(std::FILE* file, char* buf) {
  for (;;) {
    if (!std::fgets(buf, FILELINESIZE, file)) {
      buf[0] = '\0';
      return false;
    }
    if (char* semicolon = std::strchr(buf, ';')) *semicolon = '\0';
    squeeze(buf);
    if (buf[0]) return true;
  }
}

void readfile(const char* path) {
  if (nesting >= MAXNESTING) {
    std::printf("Can't load %s: definitions files nested too deeply.\n", path);
    return;
  }
  const File file(std::fopen(path, "r"));
  if (!file.f || !readable(file.f)) {
    std::printf("Can't open %s\n", path);
    return;
  }
  const int16_t oldverbose = verbose;
  const int16_t oldtracing = tracing;
  verbose = 0;
  ++nesting;
  char line[FILELINESIZE];
  while (nextline(file.f, line)) {
    doline(line);
    // What the file defined so far stays.
    if (interrupted()) {
      std::printf("Interrupted at line %ld of %s.\n", linenumber(file.f), path);
      break;
    }
  }
  --nesting;
  verbose = oldverbose;
  tracing = static_cast<int16_t>(tracing || oldtracing);
  // The silenced error of the file's last line is not this command's error.
  errorcode = 0;
  errortext = nullptr;
}

void doload(char* args) {
  if (tracing) std::printf("Loading '%s'...\n", args);
  readfile(args);
  if (verbose && !interrupted()) std::printf("Done.\n");
}

void dosave(char* args) {
  const bool all = std::strncmp(args, "ALL ", 4) == 0;
  const char* path = all ? args + 4 : args;
  std::printf("Saving '%s'...\n", path);
  savedefs(path, all);
  if (verbose) std::printf("Done.\n");
}

void savedefs(const char* path, bool all) {
  const File file(std::fopen(path, "w"));
  if (!file.f) {
    std::printf("Can't open %s\n", path);
    return;
  }
  std::FILE* out = file.f;
  int slot = 0;
  bool fundafter = !all && startupmark.lastfund;
  bool derivedafter = !all && startupmark.lastderived;
  for (const DimensionDef& d : dimlist) {
    const bool fundamental = slot++ < dimcount;
    bool& skipping = fundamental ? fundafter : derivedafter;
    if (!skipping) {
      std::fprintf(out, "\nDIMENSION %s", d.name.c_str());
      if (!fundamental) savevector(out, d.dims);
    }
    if (&d == (fundamental ? startupmark.lastfund : startupmark.lastderived)) skipping = false;
  }
  for (auto u = all ? unitlist.cbegin() : after(unitlist, startupmark.lastunit); u != unitlist.cend(); ++u) {
    std::fprintf(out, "\nUNIT %s %.15g", u->name.c_str(), 1 / u->factor);
    savevector(out, u->dims);
  }
  std::fprintf(out, "\n");
  writedefs(out, all ? std::next(varlist.cbegin()) : after(varlist, startupmark.lastvar),
            all || !startupmark.lastfunc ? funclist.cbegin() : after(funclist, startupmark.lastfunc), 1);
}
