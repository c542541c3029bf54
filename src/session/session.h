// One calculator session: every piece of state the core keeps, the error
// of the current line, and the console that is its only door to the outside.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "expr/expr.h"
#include "ombrelix.h"
#include "symbols/symbols.h"
#include "units/units.h"

// The console and the host are the embedder's (ombrelix.h): the core's only
// doors to the outside.
using ombrelix::Console;
using ombrelix::Fileid;
using ombrelix::Host;

// ---- errors ---------------------------------------------------------------------
enum : int16_t {
  E_USAGE = -1, E_NONE = 0, E_COMPUTE = 1, E_PARENS = 2, E_SYNTAX = 3,
  E_NOFUNC = 4, E_NOVAR = 5, E_TYPE = 6, E_MEMORY = 7,
};

struct Settings {
  int16_t verbose = 1;  // cleared while a definitions file is read
  int16_t tracing = 0;
  int16_t base = 10;    // 1 to 36
  int16_t fraction = 0; // 0 improper, 1 mixed
  int16_t digits = 6;   // significant digits of reals on the console, 1 to 17
  double partitions = 20;
  bool unattended = false;  // nobody answers: no "Convert to: ", replacing needs no yes
  bool hints = false;       // a person at the terminal: unknown words get close names
  bool notes = false;       // someone reads the diagnostics: doubtful readings are named
  // Script mode, from the end of start-up: the diagnostics of a definitions
  // file's lines are shown, each behind the file's name and the line's number.
  bool script = false;
  // Every file LOAD reads may run SYSTEM and SAVE, as with LOAD TRUSTED.
  bool trustall = false;
  bool operator==(const Settings&) const = default;
};

// A definitions file being read.
struct Loadframe {
  Fileid id;  // zero for a text in memory
  std::string name;
  long line = 0;  // the line being handled, counted from 1
  // The user vouched for the file (the start-up file, LOAD TRUSTED): it may
  // run SYSTEM and SAVE. Any other file is data.
  bool trusted = false;
  bool loadfailed = false;  // a LOAD among its lines failed
};

// ORDER of the records in the start-up mark: the last of each kind that the
// start-up file made; SAVE without ALL writes what follows.
struct StartupMark {
  const FuncDef* lastfunc = nullptr;
  const VarDef* lastvar = nullptr;
  const UnitDef* lastunit = nullptr;
  const DimensionDef* lastderived = nullptr;
  const DimensionDef* lastfund = nullptr;
  const ScaleDef* lastscale = nullptr;
  const SymbolDef* lastsymbol = nullptr;
};

struct Session {
  explicit Session(Console& c, Host& h = ombrelix::posixhost());
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Console* console;
  Host* host;  // files, SYSTEM and free memory
  Settings set;
  Pool pool;       // counts the live nodes; declared before every holder of nodes
  Units units;
  Symbols symbols;
  StartupMark mark;
  int nesting = 0;  // definitions files being read
  std::vector<Loadframe> loading;  // the files being read, outermost first
  // The message of the first LOAD inside a file that failed, which the
  // outermost LOAD tells.
  std::string loadproblem;
  bool quit = false;  // QUIT was given: the run ends after this line
  long failedlines = 0;  // lines that ended in an error; the start-up snapshot needs none

  // The error of the current line: set once where it happens, cleared only
  // by the line dispatcher.
  int16_t errorcode = E_NONE;
  const char* errortext = nullptr;  // constant usage text, the made message, or null
  std::string errormessage;         // a message made for the line's error
  std::string errorat;              // the text a command's error was found at, echoed after it
  int depth = 0;                    // evaluation levels
  // Counts the evaluations that put something else in place of a name or a
  // call (a variable's value, a function's result). While it stands still, an
  // evaluated tree is its input with the constants folded.
  long long rewrites = 0;
  long tracelines = 0;              // trace lines the current line has shown
  // The parameters of the user function whose body is being evaluated as it
  // stands, each bound to its argument's value (null where none was given);
  // null while a copied body, a variable's value or a line is evaluated.
  struct Frame {
    const Children* params;
    const Node* const* values;
  };
  const Frame* frame = nullptr;
  // How the current line's doubtful words were read, shown after its result.
  std::vector<std::string> notes;

  bool failed() const { return errorcode != E_NONE; }
  // Sets the line's error unless one is set already.
  void fail(int16_t code, const char* text = nullptr) {
    if (errorcode) return;
    errorcode = code;
    errortext = text;
  }
  // The same with a message made for the occasion.
  void fail(int16_t code, std::string text) {
    if (errorcode) return;
    errormessage = std::move(text);
    fail(code, errormessage.c_str());
  }
  void clearerror() {
    errorcode = E_NONE;
    errortext = nullptr;
  }

  // A runaway line would trace without end, and a trace line can show a
  // whole tree: each line's trace stops after TRACELINES lines, and a shown
  // node or text is cut at TRACEWIDTH characters.
  static constexpr long TRACELINES = 10000;
  static constexpr std::size_t TRACEWIDTH = 1000;
  // True when tracing is on and the current line may show one more trace
  // line; the first one past the limit says that the trace stops.
  bool traceline();
  // Shows a trace line: the label, then the node or the text, cut.
  void tracenode(std::string_view label, const Node* node);
  void tracetext(std::string_view label, std::string_view text, std::string_view end);

  // Keeps a note for the line, once.
  void note(std::string text) {
    for (const std::string& n : notes)
      if (n == text) return;
    notes.push_back(std::move(text));
  }

  // True where SYSTEM and SAVE may run: at the prompt and in trusted files.
  bool trusted() const { return loading.empty() || loading.back().trusted; }
  // "file:line" of the file line being handled, shown safely; empty at the prompt.
  std::string where() const;
  // A diagnostic tells the file line it comes from in script mode.
  std::string_view placed(std::string_view text, std::string& buf) const;

  void out(std::string_view text) { console->out(text); }
  void warn(std::string_view text);
  // Format like printf: onto standard output, and as a diagnostic.
  void say(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void warnf(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// Appends printf-formatted text to a string.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A console in memory: what is written is kept, answers come from a list.
// Tests and embedders use it; it never waits.
class Memoryconsole : public Console {
 public:
  std::string output, errors;
  std::deque<std::string> answers;  // taken in order; none left is the end of input

  void out(std::string_view text) override { output += text; }
  void err(std::string_view text) override { errors += text; }
  bool ask(std::string_view prompt, std::string& answer) override {
    output += prompt;
    if (answers.empty()) return false;
    answer = std::move(answers.front());
    answers.pop_front();
    return true;
  }
  int key() override { return 0; }
};

// Tries something on the session without a trace: while it lives, what is
// printed goes nowhere, and the line's error and notes come back as they
// were when it ends.
class Probe {
 public:
  explicit Probe(Session& s)
      : s_(s), console_(s.console), code_(s.errorcode), text_(s.errortext), notes_(s.notes.size()) {
    s.console = &quiet_;
  }
  ~Probe() {
    s_.console = console_;
    s_.errorcode = code_;
    s_.errortext = text_;
    s_.notes.resize(notes_);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

 private:
  Session& s_;
  Memoryconsole quiet_;
  Console* console_;
  int16_t code_;
  const char* text_;
  std::size_t notes_;
};
