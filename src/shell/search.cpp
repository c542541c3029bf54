// SEARCH (and ??): the dimensions, units, symbols, scales, constants and
// variables whose names contain a word, each with what it is in base units.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/commands.h"
#include "shell/shell.h"

namespace {

const char* const searchusage = "Usage:  SEARCH <part of a name>   or   ?? <part of a name>\n";

// Rows of a listing, paged as ? pages: 22 rows, then a key; Escape ends it.
struct Pager {
  explicit Pager(Session& session) : s(session) {}
  Session& s;
  std::string text;
  int rows = 0;
  bool stopped = false;

  void row(const std::string& line) {
    if (stopped) return;
    if (stoprow(s, text)) {
      stopped = true;
      return;
    }
    text += line;
    text += '\n';
    if (++rows < 22) return;
    s.out(text);
    text.clear();
    rows = 0;
    constexpr int ESCAPE = 27;
    if (s.console->key() == ESCAPE || stoprow(s, text)) stopped = true;
  }
  // The heading of the kind listed next, shown before its first entry.
  const char* heading = nullptr;
  bool found = false;
  void entry(const std::string& name, const std::string& what) {
    if (heading) row(heading);
    heading = nullptr;
    found = true;
    std::string line = name;
    line.resize(std::max<std::size_t>(line.size() + 1, 20), ' ');
    row(line + what);
  }
};

std::string real(const Session& s, double v) {
  std::string t;
  printreal(s, t, v);
  return t;
}

// The default unit of the vector, without the blank a composed text ends in.
std::string unitname(const Session& s, const DimVector& dims) {
  Dimnum d;
  d.dims = dims;
  std::string complaints;  // a slot without a unit of factor 1 is only left out here
  std::string unit = defaultunit(s, d, &complaints);
  while (!unit.empty() && unit.back() == ' ') unit.pop_back();
  return unit;
}

std::string amount(const Session& s, double v, const DimVector& dims) {
  const std::string unit = unitname(s, dims);
  return unit.empty() ? real(s, v) : real(s, v) + ' ' + unit;
}

std::string valuetext(const Session& s, const VarDef& v) {
  if (!v.value) return "<NULL>";
  std::string text;
  printnode(s, text, v.value.get(), false, 200);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

void dosearch(Session& s, char* args) {
  upcaseall(args);
  if (!*args) return s.fail(E_USAGE, searchusage);
  const auto named = [args](const std::string& name) { return name.find(args) != std::string::npos; };
  Pager p(s);
  p.heading = "Dimensions:";
  int slot = 0;
  for (const DimensionDef& d : s.units.dims) {
    const bool fundamental = slot++ < s.units.dimcount;
    if (!named(d.name)) continue;
    std::string what;
    if (fundamental) what = "fundamental";
    else if (putdims(s, what, d.dims)) what.erase(0, 1);
    else what = "no dimension";
    if (const std::string unit = unitname(s, d.dims); !unit.empty()) what += " (" + unit + ")";
    p.entry(d.name, what);
  }
  p.heading = "Units:";
  for (const UnitDef& u : s.units.units)
    if (named(u.name)) p.entry(u.name, amount(s, 1 / u.factor, u.dims));
  // Symbols keep their case; the word matches them in any.
  p.heading = "Symbols:";
  for (const SymbolDef& y : s.units.symbols) {
    std::string upper = y.name;
    upcaseall(upper.data());
    if (named(upper)) p.entry(y.name, amount(s, 1 / y.factor, y.dims));
  }
  p.heading = "Scales:";
  for (const ScaleDef& c : s.units.scales)
    if (named(c.name))
      p.entry(c.name, "0 is " + amount(s, c.tobase(0), c.dims) + ", a degree " + amount(s, c.degree, c.dims));
  // The start-up's variables are its constants; PREVIOUS and those made
  // after the start-up are the user's.
  std::vector<const VarDef*> constants, variables;
  const VarDef* const previous = &s.symbols.vars.front();
  bool constant = false;
  for (const VarDef& v : s.symbols.vars) {
    if (named(v.name)) (constant ? constants : variables).push_back(&v);
    if (&v == previous) constant = s.mark.lastvar && s.mark.lastvar != previous;
    else if (&v == s.mark.lastvar) constant = false;
  }
  p.heading = "Constants:";
  for (const VarDef* v : constants) p.entry(v->name, valuetext(s, *v));
  p.heading = "Variables:";
  for (const VarDef* v : variables) p.entry(v->name, valuetext(s, *v));
  if (!p.found) p.row(std::string("No name contains ") + args + '.');
  if (!p.text.empty()) s.out(p.text);
}
