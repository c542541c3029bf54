// The line dispatcher: every line, typed, given on the command line or read
// from a file, is a command of commandtable or an expression.
#include <cstring>
#include <iterator>

#include "arith/arith.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace {

struct Command {
  const char* word;
  void (*handler)(Session& s, char* args);
  // Later commands match only as a whole word, before a blank, '=' or the
  // end, so that lines such as DIGITSUM(5) stay the expressions they were.
  bool whole = false;
  // And only before a blank and a name, so that SYMBOL + 1 stays a formula.
  bool named = false;
};

// Matched by prefix, in this order: LETTER=5 is LET with TER=5.
const Command commandtable[] = {
    {"DIMENSION", dodimension},
    {"UNIT",      dounit},
    {"SCALE",     doscale, true},
    {"LET",       dolet},
    {"DEFINE",    dodefine},
    {"FRACTION",  dofraction},
    {"LIST",      dolist},
    {"FACTOR",    dofactor},
    {"DELETE",    dodelete},
    {"SAVE",      dosave},
    {"LOAD",      doload},
    {"INFO",      doinfo},
    {"HELP",      dohelp},
    {"?",         doquery},
    {"SYSTEM",    dosystem},
    {"QUIT",      doquit},
    {"EXIT",      doquit},
    {"BYE",       doquit},
    {"BASE",      dobase},
    {"TRACE",     dotrace},
    {"DIGITS",    dodigits, true},
    {"SYMBOL",    dosymbol, true, true},
};

const char* const errormessages[] = {
    "", "Computational error", "Unbalanced parenthesis", "Syntax error", "Unknown function",
    "Unknown variable", "Type mismatch", "Out of memory",
};

}  // namespace

const char* commandword(std::size_t i) {
  return i < std::size(commandtable) ? commandtable[i].word : nullptr;
}

void showerror(Session& s) {
  // A script's files speak: each message names its file and line.
  if (!s.set.verbose && !s.set.script) return;
  const int16_t code = s.errorcode;
  if (code >= 1 && code <= 7) s.warnf("%s.\n", errormessages[code]);
  else if (code < -1 || code > 7) s.warnf("Unknown error #%d\n", code);
  if (s.errortext) s.warn(s.errortext);
}

void leftover(Session& s, const char* rest) {
  s.fail(E_SYNTAX);
  s.errorat = rest;
}

namespace {

// The rest of a line where its error was found, in capitals as the line
// was read before the words kept their case.
void echo(Session& s, const char* rest) {
  std::string text = rest;
  upcaseall(text.data());
  s.warnf("--> %s\n", visible(text).c_str());
}

void runline(Session& s, char* line) {
  squeeze(line);
  for (char* p = line; *p && !iswhite(static_cast<unsigned char>(*p)); ++p) *p = upcase(*p);
  if (!*line) return;

  for (const Command& c : commandtable) {
    if (line[0] != c.word[0]) continue;
    const std::size_t len = std::strlen(c.word);
    if (std::strncmp(line, c.word, len) != 0) continue;
    if (c.whole && line[len] && line[len] != ' ' && line[len] != '=') continue;
    if (c.named && !(line[len] == ' ' && isletter(static_cast<unsigned char>(line[len + 1])))) continue;
    char* rest = line + len;
    squeeze(rest);
    c.handler(s, rest);
    if (s.failed()) {
      showerror(s);
      if (!s.errorat.empty() && s.set.verbose) echo(s, s.errorat.c_str());
    }
    return;
  }

  // The words keep their case: the unit reader reads km and mW as typed,
  // and names and operators are read in capitals whatever their case.
  const char* cursor = line;
  Nodeptr value = evaltext(s, cursor);
  if (s.failed()) {
    showerror(s);
    if (*cursor) echo(s, cursor);
    if (s.set.hints && s.set.verbose) hintword(s, cursor);
    return;
  }
  skipwhite(cursor);
  const char* target = nullptr;
  if (*cursor == '=') {
    target = cursor + 1;
  } else if (*cursor) {
    s.fail(E_SYNTAX);
    showerror(s);
    echo(s, cursor);
    if (s.set.hints && s.set.verbose) hintword(s, cursor);
    return;
  }
  showresult(s, value.get(), target);
  // A target that misuses an absolute scale leaves the line without a result.
  if (s.failed()) return showerror(s);
  if (s.set.notes && s.set.verbose && value && !isconstant(value.get())) hintformula(s, value.get());
  s.symbols.previous().value = std::move(value);
}

}  // namespace

void doline(Session& s, char* line) {
  s.clearerror();
  s.errorat.clear();
  s.notes.clear();
  s.tracelines = 0;
  runline(s, line);
  if (s.set.notes && s.set.verbose)
    for (const std::string& n : s.notes) s.console->note(n);
  s.notes.clear();
  if (s.failed()) ++s.failedlines;
}
