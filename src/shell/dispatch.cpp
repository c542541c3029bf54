// The line dispatcher: every line, typed, given on the command line or read
// from a file, is a command of commandtable or an expression.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "arith/arith.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace {

// Commands added later match only where the line could not have been a
// working expression: WHOLE as a whole word, before a blank, '=' or the
// end, so that lines such as DIGITSUM(5) stay the expressions they were;
// NAMED only before a blank and a name, so that SYMBOL + 1 stays a formula;
// ONEWORD only before a blank and one word that ends the line, so that with
// a variable of that name SEARCH + 1, SEARCH alone and SEARCH ORBIT (SEARCH
// OR BIT) still compute.
enum Match { PREFIX, WHOLE, NAMED, ONEWORD };

struct Command {
  const char* word;
  void (*handler)(Session& s, char* args);
  Match match = PREFIX;
};

// Matched by prefix, in this order: LETTER=5 is LET with TER=5.
const Command commandtable[] = {
    {"DIMENSION", dodimension},
    {"UNIT",      dounit},
    {"SCALE",     doscale, WHOLE},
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
    {"??",        dosearch},
    {"?",         doquery},
    {"SYSTEM",    dosystem},
    {"QUIT",      doquit},
    {"EXIT",      doquit},
    {"BYE",       doquit},
    {"BASE",      dobase},
    {"TRACE",     dotrace},
    {"DIGITS",    dodigits, WHOLE},
    {"SYMBOL",    dosymbol, NAMED},
    {"SEARCH",    dosearch, ONEWORD},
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

// A word after the command word that a binary word operator begins is
// read by the expression parser as that operator (ORBIT as OR BIT).
bool takes(Match match, const char* rest) {
  if (match == WHOLE) return !*rest || *rest == ' ' || *rest == '=';
  if (match == NAMED) return *rest == ' ' && isletter(static_cast<unsigned char>(rest[1]));
  if (match != ONEWORD) return true;
  const char* word = rest + 1;
  if (*rest != ' ' || !(isletter(*word) || isdigit10(*word))) return false;
  const char* p = word;
  while (isletter(*p) || isdigit10(*p) || *p == '_' || *p == '.') ++p;
  if (*p) return false;
  for (const Operator& op : optable) {
    if (op.kind != OK_BINARY || !isletter(*op.name)) continue;
    const std::size_t n = std::strlen(op.name);
    std::size_t i = 0;
    while (i < n && upcase(word[i]) == op.name[i]) ++i;
    if (i == n) return false;
  }
  return true;
}

void runline(Session& s, char* line) {
  squeeze(line);
  for (char* p = line; *p && !iswhite(static_cast<unsigned char>(*p)); ++p) *p = upcase(*p);
  if (!*line) return;

  // Most lines are expressions, which the first letter alone tells from
  // nearly every command.
  for (const Command& c : commandtable) {
    if (line[0] != c.word[0]) continue;
    const std::size_t len = std::strlen(c.word);
    if (std::strncmp(line, c.word, len) != 0) continue;
    if (!takes(c.match, line + len)) continue;
    // The line is squeezed already: only the blank after the word goes.
    char* rest = line + len;
    if (*rest == ' ') ++rest;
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
  try {
    runline(s, line);
    if (s.set.notes && s.set.verbose)
      for (const std::string& n : s.notes) s.console->note(n);
  } catch (const std::bad_alloc&) {
    // Whatever the line had made is released by now, and the session is as
    // it was before it, but for what the line finished: it fails alone.
    s.clearerror();
    s.fail(E_MEMORY);
    try {
      showerror(s);
    } catch (const std::bad_alloc&) {
    }
  }
  s.notes.clear();
  if (s.failed()) ++s.failedlines;
}

bool setline(Session& s, char* buf, std::string_view text) {
  std::size_t n = std::min(text.find('\0'), text.size());
  while (n > 0 && iswhite(static_cast<unsigned char>(text[n - 1]))) --n;
  if (n >= LINESIZE) {
    s.clearerror();
    s.warnf("Line too long: %zu characters, where %zu fit. Nothing of it was done.\n", n, LINESIZE - 1);
    s.fail(E_USAGE);
    ++s.failedlines;
    buf[0] = '\0';
    return false;
  }
  std::memcpy(buf, text.data(), n);
  buf[n] = '\0';
  return true;
}
