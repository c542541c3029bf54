// The line dispatcher: every line, typed, given on the command line or read
// from a file, is a command of commandtable or an expression.
#include <cstdio>
#include <cstring>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"
#include "symbols/symbols.h"
#include "units/units.h"

int16_t errorcode = 0;
const char* errortext = nullptr;
int16_t verbose = 1;
int16_t tracing = 0;
int16_t defaultbase = 10;
int16_t fractionmode = 0;
char linebuf[LINESIZE];

namespace {

struct Command {
  const char* word;
  void (*handler)(char* args);
};

// Matched by prefix, in this order: LETTER=5 is LET with TER=5.
const Command commandtable[] = {
    {"DIMENSION", dodimension},
    {"UNIT", dounit},
    {"LET", dolet},
    {"DEFINE", dodefine},
    {"FRACTION", dofraction},
    {"LIST", dolist},
    {"FACTOR", dofactor},
    {"DELETE", dodelete},
    {"SAVE", dosave},
    {"LOAD", doload},
    {"INFO", doinfo},
    {"HELP", dohelp},
    {"?", doquery},
    {"SYSTEM", dosystem},
    {"QUIT", doquit},
    {"EXIT", doquit},
    {"BYE", doquit},
    {"BASE", dobase},
    {"TRACE", dotrace},
    {"", nullptr},
};

const char* const errormessages[] = {
    "", "Computational error", "Unbalanced parenthesis", "Syntax error", "Unknown function",
    "Unknown variable", "Type mismatch", "Out of memory",
};

}  // namespace

const char* commandword(std::size_t i) { return commandtable[i].handler ? commandtable[i].word : nullptr; }

void squeeze(char* text) {
  const char* in = text;
  char* out = text;
  while (*in) {
    while (iswhite(static_cast<unsigned char>(*in))) ++in;
    while (*in && !iswhite(static_cast<unsigned char>(*in))) *out++ = *in++;
    if (*in) *out++ = ' ';
  }
  *out = '\0';
  while (out > text && iswhite(static_cast<unsigned char>(out[-1]))) *--out = '\0';
}

bool getinputline(char* buf, std::size_t size) {
  // Character by character, so that a NUL byte cannot hide the line end;
  // the rest of an over-long line is dropped, not read as a further line.
  std::size_t n = 0;
  int c = std::getchar();
  if (c == EOF) {
    buf[0] = '\0';
    return false;
  }
  for (; c != EOF && c != '\n'; c = std::getchar())
    if (n + 1 < size) buf[n++] = static_cast<char>(c);
  buf[n] = '\0';
  return true;
}

void showerror() {
  if (!verbose) return;
  if (errorcode >= 1 && errorcode <= 7) std::printf("%s.\n", errormessages[errorcode]);
  else if (errorcode < -1 || errorcode > 7) std::printf("Unknown error #%d\n", errorcode);
  if (errortext) std::printf("%s", errortext);
}

Node* evaltext(const char*& cursor) {
  Node* tree = parseexpr(cursor);
  Node* value = nullptr;
  if (!errorcode) value = evaluate(tree);
  freenode(tree);
  if (errorcode) {
    freenode(value);
    return nullptr;
  }
  return value;
}

void doline(char* line) {
  errorcode = 0;
  errortext = nullptr;
  squeeze(line);
  for (char* p = line; *p && !iswhite(static_cast<unsigned char>(*p)); ++p) *p = upcase(*p);
  if (!*line) return;

  for (const Command* c = commandtable; c->handler; ++c) {
    const std::size_t len = std::strlen(c->word);
    if (std::strncmp(line, c->word, len) != 0) continue;
    char* rest = line + len;
    squeeze(rest);
    c->handler(rest);
    if (errorcode) showerror();
    return;
  }

  upcaseall(line);
  const char* cursor = line;
  Node* value = evaltext(cursor);
  if (errorcode) {
    showerror();
    if (*cursor) std::printf("--> %s\n", cursor);
    return;
  }
  skipwhite(cursor);
  const char* target = nullptr;
  if (*cursor == '=') {
    target = cursor + 1;
  } else if (*cursor) {
    errorcode = E_SYNTAX;
    showerror();
    std::printf("--> %s\n", cursor);
    freenode(value);
    return;
  }
  showresult(value, target);
  VarDef& previous = varlist.front();
  freenode(previous.value);
  previous.value = value;
}
