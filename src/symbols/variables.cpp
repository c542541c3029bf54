// User variables and functions: LET, DEFINE, LIST, DELETE, and writedefs
// which both LIST and SAVE use.
#include <cstdio>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include "expr/expr.h"
#include "shell/shell.h"
#include "shell/terminal.h"
#include "symbols/symbols.h"

// Commands make, list and remove the user's variables and functions, kept in two lists in the
// order they were made. A command upcases its argument text in place, parses it and changes a list
// only once nothing has failed; failures go into errorcode and errortext, and confirmations are
// printed only while verbose is set. The records own their trees and free them when destroyed. The
// first variable record is PREVIOUS, so initvars has to run before LET or DELETE, whose loops
// start behind that record.
std::list<VarDef> varlist;
std::list<FuncDef> funclist;

VarDef::~VarDef() { freenode(value); }
FuncDef::~FuncDef() {
  freenode(params);
  freenode(body);
}

void initvars() {
  // Without its first record the program cannot run at all.
  const std::new_handler previous = std::set_new_handler([] { nomemory("initvars()"); });
  varlist.clear();
  varlist.emplace_back("PREVIOUS");
  std::set_new_handler(previous);
}

namespace {

const char* const letusage =
    "Error: missing '='. To use LET type:\n  LET <variable name> = <expression>\nor\n"
    "  LET <variable name> := <expression>\n";
const char* const defineusage = "Bad function definition.\n";
const char* const deleteusage =
    "To delete a variable type:\n  DELETE <variable name>\nTo delete a function type:\n"
    "  DELETE <function name>(\n";

void usage(const char* text) {
  errorcode = E_USAGE;
  errortext = text;
}

// Asks whether the old value of v gives way; the end of input is a no.
bool replaceanswer(const VarDef& v) {
  // A definitions file runs with verbose off, so its LET lines replace old values without asking.
  if (!verbose) return true;
  const std::string question = "Replace " + v.name + " = " + nodetext(v.value) + " ?";
  char answer[LINESIZE];
  const bool got = promptline(question.c_str(), answer, sizeof answer, false);
  std::printf("\n");
  return got && upcase(answer[0]) == 'Y';
}

}  // namespace

void dolet(char* args) {
  upcaseall(args);
  const char* s = args;
  char name[WORDSIZE];
  getword(s, name);
  if (!*name) return usage(letusage);
  skipwhite(s);
  // With = the parsed tree is stored unevaluated; with := it is evaluated now and only the result
  // is kept, so LET B := 1 + 2 stores 3.
  const bool evalmode = *s == ':';
  if (evalmode) ++s;
  if (*s != '=') return usage(letusage);
  ++s;
  skipwhite(s);

  Node* value = parseexpr(s);
  // errorcode, not the pointer, tells whether parsing failed; whatever tree came back is released
  // here.
  if (errorcode) {
    freenode(value);
    return;
  }
  if (evalmode) {
    Node* result = evaluate(value);
    freenode(value);
    if (errorcode) {
      freenode(result);
      return;
    }
    value = result;
  }

  // A declined replacement moves on to the next record of the name, and if none is accepted the
  // value is appended as a further one. Answering N to LET A = 2 while A is 1 leaves both records,
  // the older in front.
  for (auto it = std::next(varlist.begin()); it != varlist.end(); ++it) {
    if (it->name != name || !replaceanswer(*it)) continue;
    freenode(it->value);
    it->value = value;
    if (verbose) std::printf("Assigned.\n");
    return;
  }
  varlist.emplace_back(name, value);
  if (verbose) std::printf("Assigned.\n");
}

void dodefine(char* args) {
  upcaseall(args);
  const char* s = args;
  char name[WORDSIZE];
  getword(s, name);
  skipwhite(s);
  if (!*name || *s != '(') return usage(defineusage);

  Node* params = newcompound(NT_CALL);
  // Each pass steps over the '(' or ',' it stands on, so F(X,Y) links X and then Y.
  do {
    ++s;
    char word[WORDSIZE];
    getword(s, word);
    linknode(params, newname(word));
    skipwhite(s);
  } while (*s == ',');
  if (*s != ')') {
    freenode(params);
    return usage(defineusage);
  }
  ++s;
  skipwhite(s);
  // The '=' may be left out: F(X) X+1 defines the same function as F(X) = X+1.
  if (*s == '=') ++s;

  Node* body = parseexpr(s);
  if (errorcode) {
    freenode(body);
    freenode(params);
    return;
  }
  // Redefining swaps the trees inside the existing record, which keeps its place in the list and
  // its address, so a start-up mark on it stays valid.
  for (FuncDef& f : funclist) {
    if (f.name != name) continue;
    freenode(f.params);
    freenode(f.body);
    f.params = params;
    f.body = body;
    if (verbose) std::printf("Redefined.\n");
    return;
  }
  funclist.emplace_back(name, params, body);
  if (verbose) std::printf("Defined.\n");
}

void writedefs(std::FILE* out, std::list<VarDef>::const_iterator firstvar,
               std::list<FuncDef>::const_iterator firstfunc, int16_t cmd) {
  const bool forfile = cmd == 1;
  for (auto v = firstvar; v != varlist.cend(); ++v) {
    std::fprintf(out, "%s%s = ", forfile ? "LET " : "", v->name.c_str());
    printnode(out, v->value, forfile);
    std::fprintf(out, "\n");
  }
  for (auto f = firstfunc; f != funclist.cend(); ++f) {
    std::fprintf(out, "%s%s(", forfile ? "DEFINE " : "", f->name.c_str());
    // The child array ends in a null pointer; a comma goes before each parameter but the first.
    for (Node** p = children(f->params); *p; ++p) {
      if (p != children(f->params)) std::fputc(',', out);
      printnode(out, *p, forfile);
    }
    std::fprintf(out, ") = ");
    printnode(out, f->body, forfile);
    std::fprintf(out, "\n");
  }
}

void dolist(char* args) {
  skipwhite(args);
  upcaseall(args);
  const bool vars = std::string_view(args).substr(0, 4) != "FUNC";
  const bool funcs = std::string_view(args).substr(0, 3) != "VAR";
  // Passing a list's end as its start makes that part empty; an argument beginning with neither
  // FUNC nor VAR lists both.
  writedefs(stdout, vars ? varlist.cbegin() : varlist.cend(),
            funcs ? funclist.cbegin() : funclist.cend(), 0);
}

void dodelete(char* args) {
  upcaseall(args);
  const char* s = args;
  char name[WORDSIZE];
  getword(s, name);
  if (!*name) return usage(deleteusage);

  if (*s == '(') {
    for (auto it = funclist.begin(); it != funclist.end(); ++it) {
      if (it->name != name) continue;
      // The start-up mark holds a record's address, so it must move back before the record is
      // destroyed.
      unmarkfunc(&*it);
      funclist.erase(it);
      if (verbose) std::printf("Function deleted.\n");
      return;
    }
    if (verbose) std::printf("No user-defined function '%s'.\n", name);
    return;
  }

  // PREVIOUS itself stays: every result is stored in it. Later records of
  // that name go like any other.
  bool removed = false;
  // The whole list is walked because declined replacements can leave several records of one name.
  for (auto it = std::next(varlist.begin()); it != varlist.end();) {
    if (it->name == name) {
      unmarkvar(&*it);
      it = varlist.erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (!verbose) return;
  if (removed) std::printf("Variable Deleted.\n");
  else std::printf("No user-defined variable '%s'.\n", name);
}
