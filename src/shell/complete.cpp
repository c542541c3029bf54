// The names Tab completes, from the registries of the run.
#include <algorithm>
#include <string>

#include "arith/arith.h"
#include "shell/shell.h"

namespace {

// The spelled-out prefixes of the unit reader; the one-letter forms would
// put a letter before every unit for almost any word.
constexpr const char* prefixes[] = {"EXA",  "PETA",  "TERA",  "GIGA",  "MEGA", "MYRIA",
                                    "KILO", "HECTO", "DECA",  "DECI",  "CENTI", "MILLI",
                                    "MICRO", "NANO", "PICO",  "FEMTO", "ATTO"};

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = upcase(c);
  return u;
}

bool startswith(const std::string& name, const std::string& part) { return name.compare(0, part.size(), part) == 0; }

// Units that complete word, also behind any run of prefixes.
void addunits(const Session& s, const std::string& word, const std::string& lead, std::vector<std::string>& out) {
  for (const UnitDef& u : s.units.units)
    if (startswith(u.name, word)) out.push_back(lead + u.name);
  for (const char* p : prefixes) {
    const std::string prefix = p;
    if (word.size() > prefix.size() && startswith(word, prefix))
      addunits(s, word.substr(prefix.size()), lead + prefix, out);
  }
}

}  // namespace

std::vector<std::string> completions(const Session& s, std::string_view before, std::string_view word) {
  const std::string part = upper(word);
  std::vector<std::string> out;
  auto offer = [&](const std::string& name, const char* tail = "") {
    if (startswith(name, part)) out.push_back(name + tail);
  };

  if (before.find_first_not_of(" \t") == std::string_view::npos)
    for (std::size_t i = 0; const char* w = commandword(i); ++i)
      if (isletter(*w)) offer(w);
  for (const DimensionDef& d : s.units.dims) offer(d.name);
  addunits(s, part, "", out);
  // A scale takes no prefix.
  for (const ScaleDef& c : s.units.scales) offer(c.name);
  offer("PER");
  for (const Operator& op : optable)
    if (isletter(*op.name) && op.kind != OK_NONE) offer(op.name);
  for (const VarDef& v : s.symbols.vars) offer(v.name);
  for (const FuncDef& f : s.symbols.funcs) offer(f.name, "(");
  for (const MathEntry& m : mathtable) offer(m.name, "(");
  for (const SpecialEntry& e : specialtable) offer(e.name, "(");
  for (const EverydayEntry& e : everydaytable) offer(e.name, "(");

  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  // A word typed in lower case is completed in lower case.
  const bool lower = std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                     std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (lower)
    for (std::string& name : out)
      for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}
