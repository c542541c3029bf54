// The line dispatcher: every line, typed, given on the command line or read
// from a file, is a command of commandtable or an expression.
#include <cstring>

#include "arith/arith.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace {

struct Command {
  const char* word;
  void (*handler)(Session& s, char* args);
};

// Matched by prefix, in this order: LETTER=5 is LET with TER=5.
const Command commandtable[] = {
    {"DIMENSION", dodimension},
    {"UNIT",      dounit},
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
};

const char* const errormessages[] = {
    "", "Computational error", "Unbalanced parenthesis", "Syntax error", "Unknown function",
    "Unknown variable", "Type mismatch", "Out of memory",
};

}  // namespace

void showerror(Session& s) {
  if (!s.set.verbose) return;
  const int16_t code = s.errorcode;
  if (code >= 1 && code <= 7) s.say("%s.\n", errormessages[code]);
  else if (code < -1 || code > 7) s.say("Unknown error #%d\n", code);
  if (s.errortext) s.out(s.errortext);
}

void doline(Session& s, char* line) {
  s.clearerror();
  s.tracelines = 0;
  squeeze(line);
  for (char* p = line; *p && !iswhite(static_cast<unsigned char>(*p)); ++p) *p = upcase(*p);
  if (!*line) return;

  for (const Command& c : commandtable) {
    const std::size_t len = std::strlen(c.word);
    if (std::strncmp(line, c.word, len) != 0) continue;
    char* rest = line + len;
    squeeze(rest);
    c.handler(s, rest);
    if (s.failed()) showerror(s);
    return;
  }

  upcaseall(line);
  const char* cursor = line;
  Nodeptr value = evaltext(s, cursor);
  if (s.failed()) {
    showerror(s);
    if (*cursor) s.say("--> %s\n", cursor);
    return;
  }
  skipwhite(cursor);
  const char* target = nullptr;
  if (*cursor == '=') {
    target = cursor + 1;
  } else if (*cursor) {
    s.fail(E_SYNTAX);
    showerror(s);
    s.say("--> %s\n", cursor);
    return;
  }
  showresult(s, value.get(), target);
  s.symbols.previous().value = std::move(value);
}
