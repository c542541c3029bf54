// Definitions files: LOAD and SAVE, the reader that runs each line through
// the dispatcher, and the start-up mark that separates the built-in
// definitions from the user's.
#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace {

constexpr int MAXNESTING = 16;  // files that load each other in a chain stop here
constexpr std::size_t SAVECHUNK = 1 << 16;  // text of a SAVE gathered before it is handed on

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
// failing or turning into a new fundamental dimension; without any
// dimension it is "PER" alone, which reads as nothing over nothing.
void savevector(const Session& s, std::string& out, const DimVector& v) {
  if (putdims(s, out, v)) return;
  if (!s.units.dimcount) {
    out += " PER";
    return;
  }
  const std::string& first = s.units.dims.front().name;
  out += ' ' + first + " PER " + first;
}

void shortest(std::string& out, double v) {
  char buf[40];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The amount of a UNIT line: a number whose reciprocal, as the line is read,
// is the unit's factor exactly. 1/factor itself need not be one, but one
// lies within a few steps of it; the shortest near it is taken.
void unitamount(std::string& out, double factor) {
  const double guess = 1 / factor;
  std::string best, text;
  auto consider = [&](double v) {
    if (!std::isfinite(v) || 1 / v != factor) return;
    text.clear();
    shortest(text, v);
    if (best.empty() || text.size() < best.size()) best = text;
  };
  consider(guess);
  double below = guess, above = guess;
  for (int step = 1; step <= 1 << 16 && (step <= 8 || best.empty()); ++step) {
    below = std::nextafter(below, -HUGE_VAL);
    above = std::nextafter(above, HUGE_VAL);
    consider(below);
    consider(above);
  }
  if (best.empty()) shortest(best, guess);
  out += best;
}

template <class List, class T>
typename List::const_iterator after(const List& list, const T* mark) {
  if (!mark) return list.cbegin();
  for (auto it = list.cbegin(); it != list.cend(); ++it)
    if (&*it == mark) return std::next(it);
  return list.cbegin();
}

// The lines of a file, whatever their length, without their line ends. The
// file is read in large blocks, so that a definitions file of usual size
// comes in one read, and lines are found with memchr; a large file never
// needs more room than a block and its longest line. The dispatcher stops
// at a NUL byte, so what follows one on its line is not even kept. After a
// read error the line it cut is dropped: running it would do something else.
class Filelines {
 public:
  // Size is what the file is thought to hold: its blocks are no larger
  // than it needs, so a short file touches no more memory than its own.
  Filelines(std::FILE* f, std::uintmax_t size)
      : f_(f), room_(static_cast<std::size_t>(std::clamp<std::uintmax_t>(size + 1, 4096, BLOCK))) {}
  // False at the end of the file, and after a read error (see failed).
  bool next(std::string& line) {
    line.clear();
    bool any = false, cut = false;
    while (fill()) {
      any = true;
      const char* from = block_.data() + pos_;
      const std::size_t left = block_.size() - pos_;
      const auto* end = static_cast<const char*>(std::memchr(from, '\n', left));
      const std::size_t n = end ? static_cast<std::size_t>(end - from) : left;
      if (!cut) {
        const auto* nul = static_cast<const char*>(std::memchr(from, '\0', n));
        line.append(from, nul ? static_cast<std::size_t>(nul - from) : n);
        cut = nul != nullptr;
      }
      pos_ += n;
      if (end) {
        ++pos_;
        return true;
      }
    }
    return any && !failed();
  }
  bool failed() const { return std::ferror(f_) != 0; }
  int error() const { return error_; }  // the errno of the read error

 private:
  static constexpr std::size_t BLOCK = 1 << 18;
  static constexpr std::size_t SMALLEST = 512;
  bool fill() {
    if (pos_ < block_.size()) return true;
    if (ended_) return false;
    // Short of memory, smaller blocks still read the file.
    for (;;) {
      try {
        block_.resize(room_);
        break;
      } catch (const std::bad_alloc&) {
        if (room_ <= SMALLEST) throw;
        room_ = std::max(room_ / 4, SMALLEST);
      }
    }
    const std::size_t n = std::fread(block_.data(), 1, room_, f_);
    if (std::ferror(f_)) error_ = errno;
    block_.resize(n);
    pos_ = 0;
    ended_ = n < room_;
    // A file that grew, or was larger than said, gets larger blocks.
    room_ = std::min(2 * room_, BLOCK);
    return n > 0;
  }
  std::FILE* f_;
  std::size_t room_;
  std::string block_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

// While a file is read: silent, one level deeper, its frame on the stack of
// files being read; all undone on every way out, memory running out too.
struct Reading {
  Session& s;
  const int16_t verbose, tracing;
  Reading(Session& session, Loadframe frame) : s(session), verbose(s.set.verbose), tracing(s.set.tracing) {
    s.loading.push_back(std::move(frame));
    s.set.verbose = 0;
    ++s.nesting;
  }
  ~Reading() {
    s.loading.pop_back();
    --s.nesting;
    s.set.verbose = verbose;
    // A file may switch tracing on for good, never off.
    s.set.tracing = static_cast<int16_t>(s.set.tracing || tracing);
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
};

// Runs every line through the dispatcher, silently, once its comment is cut
// off; each line gets a buffer of its own size. A byte-order mark before the
// first line is no part of it. False when a LOAD among the lines failed.
template <class Next>
bool runlines(Session& s, Loadframe frame, Next next) {
  const int16_t oldverbose = s.set.verbose;
  std::optional<Reading> reading(std::in_place, s, std::move(frame));
  std::string line;
  long number = 0;
  while (!s.quit && next(line)) {
    s.loading.back().line = ++number;
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (const std::size_t semicolon = line.find(';'); semicolon != std::string::npos) line.resize(semicolon);
    // The dispatcher squeezes the line itself, and a blank one does nothing.
    doline(s, line.data());
    // What the file defined so far stays.
    if (s.console->interrupted()) {
      s.say("Interrupted at line %ld of %s.\n", number, visible(s.loading.back().name).c_str());
      break;
    }
  }
  const bool ok = !s.loading.back().loadfailed;
  reading.reset();
  // The silenced error of the file's last line is not this command's error.
  s.clearerror();
  // What went wrong with a LOAD inside the file is told once, by the
  // outermost LOAD.
  if (oldverbose && !s.loadproblem.empty()) {
    s.warn(s.loadproblem);
    s.loadproblem.clear();
  }
  return ok;
}

// A LOAD that cannot go ahead says why at the prompt; inside a file the
// first such message is kept for the outermost LOAD, except in script mode,
// where it is told at once with the file line that asked for it.
void loadproblem(Session& s, const std::string& message) {
  if (s.set.verbose || s.set.script) s.warn(message);
  else if (s.loadproblem.empty()) s.loadproblem = message;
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
  mark.lastsymbol = s.units.symboltail;
}

namespace {

// Whether the units a scale was declared with still read as the degree it
// holds: a dimension or unit declared after it may have taken a word.
bool stepholds(Session& s, const ScaleDef& c) {
  const Probe quiet(s);  // the reader's complaints are no part of a SAVE
  Dimnum work;
  work.value = c.factor;
  const char* p = c.step.c_str();
  const int16_t code = getunit(s, p, 1, work);
  return code != -1 && !*p && work.value == c.degree && samevector(work.dims, c.dims);
}

}  // namespace

void savetext(Session& s, bool all, const Textsink& put) {
  // Handed over in pieces, so that a large session is never held twice.
  std::string out;
  const auto drain = [&](bool always) {
    if (!always && out.size() < SAVECHUNK) return;
    put(out);
    out.clear();
  };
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
      drain(false);
    }
    if (&d == (fundamental ? mark.lastfund : mark.lastderived)) skipping = false;
  }
  for (auto u = all ? s.units.units.cbegin() : after(s.units.units, mark.lastunit); u != s.units.units.cend(); ++u) {
    out += "\nUNIT " + u->name + ' ';
    unitamount(out, u->factor);
    savevector(s, out, u->dims);
    drain(false);
  }
  // A scale is written as it was declared, the units it names coming
  // first; when those words now read otherwise, its degree is written in
  // dimension names, as a unit's amount is.
  for (auto c = all ? s.units.scales.cbegin() : after(s.units.scales, mark.lastscale); c != s.units.scales.cend(); ++c) {
    std::string step;
    if (stepholds(s, *c)) {
      step = shortest(c->factor) + ' ' + c->step;
    } else {
      step = shortest(c->degree);
      savevector(s, step, c->dims);
    }
    appendf(out, "\nSCALE %s %s %s%s%s", c->name.c_str(), step.c_str(), shortest(c->offset).c_str(),
            c->ref.empty() ? "" : " ", c->ref.c_str());
    drain(false);
  }
  // The start-up file's symbols belong to the reader, as the prefixes do:
  // even SAVE ALL writes only the ones made since.
  for (auto y = after(s.units.symbols, mark.lastsymbol); y != s.units.symbols.cend(); ++y)
    out += "\nSYMBOL " + std::string(y->prefixed ? "PREFIXED " : "") + y->name + ' ' + y->text;
  out += '\n';
  const Symbols& sym = s.symbols;
  writedefs(s, out, all ? std::next(sym.vars.cbegin()) : after(sym.vars, mark.lastvar),
            all || !mark.lastfunc ? sym.funcs.cbegin() : after(sym.funcs, mark.lastfunc), true,
            [&] { drain(false); });
  drain(true);
}

std::string savedtext(Session& s, bool all) {
  std::string text;
  savetext(s, all, [&text](std::string_view piece) { text += piece; });
  return text;
}

bool readfile(Session& s, const char* path, bool trusted) {
  const std::string name = visible(path);
  if (s.nesting >= MAXNESTING) {
    loadproblem(s, "Can't load " + name + ": definitions files nested too deeply.\n");
    return false;
  }
  Fileid id;
  const File file(s.host->open(path, id));
  if (!file.f) {
    loadproblem(s, "Can't open " + name + "\n");
    return false;
  }
  // A file that loads itself, directly or through others, would go round
  // until the nesting limit, and fan out on the way.
  for (const Loadframe& open : s.loading) {
    if (open.id == id) {
      loadproblem(s, "Can't load " + name + ": it is already being loaded.\n");
      return false;
    }
  }
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(path, unknown);
  return readstream(s, file.f, path, trusted, id, unknown ? 0 : size);
}

bool readstream(Session& s, std::FILE* f, const char* path, bool trusted, Fileid id, std::uintmax_t size) {
  Filelines lines(f, size);
  long count = 0;
  const bool ok = runlines(s, Loadframe{id, path, 0, trusted}, [&](std::string& line) {
    if (!lines.next(line)) return false;
    ++count;
    return true;
  });
  if (lines.failed()) {
    loadproblem(s, "Can't read " + visible(path) + " at line " + std::to_string(count + 1) + ": " +
                       std::strerror(lines.error()) + "\n");
    return false;
  }
  return ok;
}

void readtext(Session& s, std::string_view text) {
  runlines(s, Loadframe{{}, "the text"}, [&](std::string& line) {
    if (text.empty()) return false;
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view raw = text.substr(0, end);
    line.assign(raw.substr(0, raw.find('\0')));
    text.remove_prefix(std::min(end + 1, text.size()));
    return true;
  });
}

bool refused(Session& s, const char* command, const char* what) {
  if (s.trusted()) return false;
  s.console->warn(s.where() + ": " + command + " refused: a loaded file may not " + what + " (LOAD TRUSTED " +
                  visible(s.loading.back().name) + " allows it).\n");
  s.fail(E_USAGE);
  return true;
}

std::string expandhome(const char* path) {
  const char* home = std::getenv("HOME");
  if (path[0] != '~' || path[1] != '/' || !home || !*home) return path;
  return home + std::string(path + 1);
}

void doload(Session& s, char* args) {
  // A file may pass trust on only if it has it; --trust gives it to all.
  const bool asked = std::strncmp(args, "TRUSTED ", 8) == 0;
  const char* path = asked ? args + 8 : args;
  const bool trusted = s.set.trustall || (asked && s.trusted());
  if (s.traceline()) s.say("Loading '%s'...\n", visible(path).c_str());
  if (!readfile(s, expandhome(path).c_str(), trusted)) {
    // The LOAD in a file that failed makes the LOAD of that file fail.
    if (!s.loading.empty()) s.loading.back().loadfailed = true;
    return s.fail(E_USAGE);
  }
  if (s.set.verbose && !s.quit && !s.console->interrupted()) s.out("Done.\n");
}

void dosave(Session& s, char* args) {
  if (refused(s, "SAVE", "write files")) return;
  const bool all = std::strncmp(args, "ALL ", 4) == 0;
  const std::string file = expandhome(all ? args + 4 : args);
  const char* path = file.c_str();
  s.say("Saving '%s'...\n", visible(all ? args + 4 : args).c_str());
  std::string reason;
  // What was printed comes first, should the file be the console itself.
  s.console->flush();
  const Saved result =
      s.host->save(path, Textsource([&](const Textsink& put) { savetext(s, all, put); }), reason);
  if (result == Saved::ok) {
    if (s.set.verbose) s.out("Done.\n");
    return;
  }
  // The old file is still there as it was; the line fails, without "Done.".
  if (result == Saved::noopen) s.warnf("Can't open %s\n", visible(path).c_str());
  else s.warnf("Can't save %s: %s\n", visible(path).c_str(), reason.c_str());
  s.fail(E_USAGE);
}
