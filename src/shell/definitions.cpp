// The commands that declare and remove: DIMENSION, UNIT, SCALE, LET,
// DEFINE, DELETE, and LIST which shows the user's symbols.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <list>
#include <new>
#include <string>
#include <string_view>

#include "arith/arith.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace {

void readfactor(const char* s, double& value) { plaindecimal(s, value); }

// A registry record that cannot be had is refused with a message, and the
// run goes on.
template <class Make>
bool makerecord(Session& s, Make make, const char* what) {
  try {
    make();
    return true;
  } catch (const std::bad_alloc&) {
    s.warnf("Out of memory.  %s not defined.\n", what);
    return false;
  }
}

void usage(Session& s, const char* text) { s.fail(E_USAGE, text); }

// A name must begin with a letter: anything else could not be spelt again
// in a formula, a unit expression or a saved file.
const char* const badname = "Invalid name.\n";
bool isname(const char* word) { return isletter(static_cast<unsigned char>(*word)); }

const char* const letusage =
    "Error: missing '='. To use LET type:\n  LET <variable name> = <expression>\nor\n"
    "  LET <variable name> := <expression>\n";
const char* const defineusage = "Bad function definition.\n";
const char* const deleteusage =
    "To delete a variable type:\n  DELETE <variable name>\nTo delete a function type:\n"
    "  DELETE <function name>(\n";

void notfound(Session& s, const char* what, const char* name) {
  std::string text;
  appendf(text, "No user-defined %s '%s'.\n", what, visible(name).c_str());
  s.fail(E_USAGE, std::move(text));
}

// Whether the record is one that start-up made.
template <class T>
bool builtin(const std::list<T>& list, const T* record, const T* mark) {
  if (!mark) return false;
  for (const T& r : list) {
    if (&r == record) return true;
    if (&r == mark) return false;
  }
  return false;
}

// A file that redefines a built-in name (PI, a built-in function) changes
// every later result that uses it, which the silent LOAD would hide: it is
// told where someone watches. The start-up file itself comes before the mark.
void noteredefined(Session& s, const char* kind, const char* name) {
  if (!s.set.notes || s.loading.empty() || !s.mark.lastvar) return;
  s.console->note("Note: " + s.where() + " redefines the built-in " + kind + name + ".\n");
}

bool mathname(std::string_view name) {
  for (const MathEntry& e : mathtable)
    if (name == e.name) return true;
  for (const SpecialEntry& e : specialtable)
    if (name == e.name) return true;
  return false;
}

// Asks whether the old value of v gives way; the end of input is a no.
bool replaceanswer(Session& s, const VarDef& v) {
  if (!s.set.verbose || s.set.unattended) return true;
  std::string question = "Replace " + v.name + " = ";
  printnode(s, question, v.value.get());
  question += " ?";
  std::string answer;
  const bool got = s.console->ask(question, answer);
  s.out("\n");
  return got && upcase(answer.c_str()[0]) == 'Y';
}

}  // namespace

void dodimension(Session& s, char* args) {
  upcaseall(args);
  const char* p = args;
  char name[WORDSIZE];
  getword(p, name);
  if (!*name) return usage(s, "Missing dimension name.\n");
  if (!isname(name)) return usage(s, badname);
  if (s.units.finddim(name)) return usage(s, "Duplicate dimension name.\n");
  skipwhite(p);
  if (*p) {
    Dimnum work;
    getunit(s, p, 1, work);
    if (s.failed()) return;
    if (!makerecord(s, [&] { s.units.adddim(name, work.dims, false); }, "Dimension")) return;
  } else {
    if (s.units.dimcount == MAXDIMS) {
      s.warn("There are too many fundamental dimensions. Dimension not defined.\n");
      return s.fail(E_USAGE);
    }
    DimVector slot{};
    slot.e[s.units.dimcount] = 1;
    if (!makerecord(s, [&] { s.units.adddim(name, slot, true); }, "Dimension")) return;
  }
  if (s.set.verbose) s.out("Dimension defined.\n");
}

void dounit(Session& s, char* args) {
  const char* p = args;
  char name[WORDSIZE];
  getword(p, name);
  upcaseall(name);
  if (s.units.findunit(name) || s.units.findscale(name)) return usage(s, "Duplicate unit.\n");
  skipwhite(p);
  if (!*p) return usage(s, "Missing conversion factor.\n");
  Dimnum work;
  readfactor(p, work.value);
  while (*p && !iswhite(static_cast<unsigned char>(*p))) ++p;
  if (*p) ++p;
  if (!*p) return usage(s, "Missing dimension specifier.\n");
  if (!isname(name)) return usage(s, badname);
  getunit(s, p, 1, work);
  if (s.failed()) return;
  // A zero (or non-finite) amount would make the stored factor meaningless.
  const double factor = 1 / work.value;
  if (work.value == 0 || !std::isfinite(work.value) || !std::isfinite(factor))
    return usage(s, "Invalid conversion factor.  Unit not defined.\n");
  if (!makerecord(s, [&] { s.units.addunit(name, factor, work.dims); }, "Unit")) return;
  if (s.set.verbose) s.out("Unit defined.\n");
}

// SYMBOL [PREFIXED] symbol unit-expression: the symbol, typed in its case
// and with a lower-case letter somewhere in the word, reads as those units;
// a prefixed one also after one SI prefix symbol (km, mW, GHz).
void dosymbol(Session& s, char* args) {
  const char* const symbolusage = "Usage:  SYMBOL [PREFIXED] <symbol> <unit expression>\n";
  const char* p = args;
  char name[WORDSIZE];
  getword(p, name);
  std::string word = name;
  upcaseall(word.data());
  const bool prefixed = word == "PREFIXED";
  if (prefixed) getword(p, name);
  if (!isname(name)) return usage(s, symbolusage);
  skipwhite(p);
  const char* const text = p;
  Dimnum work;
  const int16_t code = getunit(s, p, 1, work);
  if (s.failed()) return;
  skipwhite(p);
  if (code != 0 || *p || p == text) return usage(s, symbolusage);
  if (s.units.findsymbol(name)) {
    if (s.set.verbose) s.warn("Duplicate symbol.\n");
    return;
  }
  const double factor = 1 / work.value;
  if (work.value == 0 || !std::isfinite(work.value) || !std::isfinite(factor)) {
    if (s.set.verbose) s.warn("Invalid conversion factor.  Symbol not defined.\n");
    return;
  }
  if (!makerecord(s, [&] { s.units.addsymbol(SymbolDef{name, factor, work.dims, prefixed, text}); }, "Symbol")) return;
  if (s.set.verbose) s.out("Symbol defined.\n");
}

// SCALE name factor unit-expression offset [scale]: x NAME is (x + offset)
// degrees of factor times the units above the other scale's zero, or above
// absolute zero. A release that does not know the word reads the line as an
// expression and fails on it, instead of declaring a wrong unit.
void doscale(Session& s, char* args) {
  const auto refuse = [&](const char* text) { usage(s, text); };
  const char* const scaleusage = "Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]\n";
  upcaseall(args);
  const char* p = args;
  char name[WORDSIZE];
  getword(p, name);
  if (!isletter(name[0])) return refuse(scaleusage);
  if (s.units.findunit(name) || s.units.findscale(name)) return refuse("Duplicate unit.\n");
  skipwhite(p);
  ScaleDef scale{name, 1, "", 0, "", 1, 0, {}};
  if (!plaindecimal(p, scale.factor)) return refuse(scaleusage);
  skipwhite(p);
  const char* step = p;
  Dimnum work;
  work.value = scale.factor;
  if (getunit(s, p, 1, work) == -1) {
    if (!s.failed()) refuse(scaleusage);
    return;
  }
  scale.step.assign(step, p);
  while (!scale.step.empty() && iswhite(static_cast<unsigned char>(scale.step.back()))) scale.step.pop_back();
  if (!plaindecimal(p, scale.offset)) return refuse(scaleusage);
  skipwhite(p);
  if (*p) {
    char refname[WORDSIZE];
    getword(p, refname);
    skipwhite(p);
    if (*p) return refuse(scaleusage);
    const ScaleDef* ref = s.units.findscale(refname);
    if (!ref) return refuse("No such scale to count from.  Scale not defined.\n");
    if (!samevector(ref->dims, work.dims)) return refuse("That scale is of another dimension.  Scale not defined.\n");
    scale.ref = refname;
    scale.zero = ref->tobase(0);
  }
  if (!hasdimension(work)) return refuse("A scale needs a dimension.  Scale not defined.\n");
  if (work.value == 0 || !std::isfinite(work.value) || !std::isfinite(scale.offset))
    return refuse("Invalid conversion factor.  Scale not defined.\n");
  scale.degree = work.value;
  scale.dims = work.dims;
  if (!makerecord(s, [&] { s.units.addscale(std::move(scale)); }, "Scale")) return;
  if (s.set.verbose) s.out("Scale defined.\n");
}

void dolet(Session& s, char* args) {
  const char* p = args;
  char name[WORDSIZE];
  getword(p, name);
  upcaseall(name);
  if (!*name) return usage(s, letusage);
  skipwhite(p);
  const bool evalmode = *p == ':';
  if (evalmode) ++p;
  if (*p != '=') return usage(s, letusage);
  if (!isname(name)) return usage(s, badname);
  ++p;
  skipwhite(p);

  // "<NULL>", as LIST and SAVE show a variable without value, gives none.
  std::string upper = p;
  upcaseall(upper.data());
  const bool none = upper == "<NULL>";
  Nodeptr value = none ? nullptr : parseexpr(s, p);
  if (s.failed()) return;
  if (!none) {
    skipwhite(p);
    if (*p) return leftover(s, p);
  }
  if (evalmode) {
    value = evaluate(s, value.get());
    if (s.failed()) return;
  }

  // PREVIOUS's own first record takes no assignment.
  for (const Symbols::Varpos& it : s.symbols.varsnamed(name)) {
    if (it == s.symbols.vars.begin() || !replaceanswer(s, *it)) continue;
    if (builtin(s.symbols.vars, &*it, s.mark.lastvar)) noteredefined(s, "", name);
    it->value = std::move(value);
    if (s.set.verbose) s.out("Assigned.\n");
    return;
  }
  s.symbols.addvar(name, std::move(value));
  if (s.set.verbose) s.out("Assigned.\n");
}

void dodefine(Session& s, char* args) {
  const char* p = args;
  char name[WORDSIZE];
  getword(p, name);
  upcaseall(name);
  skipwhite(p);
  if (!*name || *p != '(') return usage(s, defineusage);

  Nodeptr params = newcompound(s.pool, NT_CALL);
  do {
    ++p;
    char word[WORDSIZE];
    getword(p, word);
    upcaseall(word);
    linknode(params.get(), newname(s.pool, word));
    skipwhite(p);
  } while (*p == ',');
  if (*p != ')') return usage(s, defineusage);
  if (!isname(name)) return usage(s, badname);
  for (const Nodeptr& param : kids(params.get()))
    if (!isname(nameval(param.get()).c_str())) return usage(s, badname);
  ++p;
  skipwhite(p);
  if (*p == '=') ++p;

  Nodeptr body = parseexpr(s, p);
  if (s.failed()) return;
  skipwhite(p);
  if (*p) return leftover(s, p);
  FuncDef* const f = s.symbols.findfunc(name);
  if (f ? builtin(s.symbols.funcs, f, s.mark.lastfunc) : mathname(name)) noteredefined(s, "function ", name);
  if (f) {
    f->params = std::move(params);
    f->body = std::move(body);
    if (s.set.verbose) s.out("Redefined.\n");
    return;
  }
  s.symbols.addfunc(name, std::move(params), std::move(body));
  if (s.set.verbose) s.out("Defined.\n");
}

void dolist(Session& s, char* args) {
  skipwhite(args);
  upcaseall(args);
  const bool vars = std::string_view(args).substr(0, 4) != "FUNC";
  const bool funcs = std::string_view(args).substr(0, 3) != "VAR";
  std::string text;
  writedefs(s, text, vars ? s.symbols.vars.cbegin() : s.symbols.vars.cend(),
            funcs ? s.symbols.funcs.cbegin() : s.symbols.funcs.cend(), false);
  s.out(text);
}

void dodelete(Session& s, char* args) {
  upcaseall(args);
  const char* p = args;
  char name[WORDSIZE];
  getword(p, name);
  if (!*name) return usage(s, deleteusage);

  if (*p == '(') {
    if (!s.symbols.erasefunc(name, s.mark.lastfunc)) return notfound(s, "function", name);
    if (s.set.verbose) s.out("Function deleted.\n");
    return;
  }
  // PREVIOUS itself stays: every result is stored in it. Later records of
  // that name go like any other.
  if (!s.symbols.erasevars(name, s.mark.lastvar)) return notfound(s, "variable", name);
  if (s.set.verbose) s.out("Variable Deleted.\n");
}
