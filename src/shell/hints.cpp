// Hints for a person at the terminal: close names for a word that is not
// known, and the reading of a unit name that followed '/' or '*'.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/commands.h"
#include "shell/shell.h"

namespace {

// Edits (insertions, deletions, changes, swaps of neighbours) from a to b,
// or limit + 1 once it is clear there are more than limit.
std::size_t distance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t n = a.size(), m = b.size();
  if ((n > m ? n - m : m - n) > limit) return limit + 1;
  std::vector<std::size_t> prev2(m + 1), prev(m + 1), cur(m + 1);
  for (std::size_t j = 0; j <= m; ++j) prev[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    cur[0] = i;
    std::size_t best = cur[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) cur[j] = std::min(cur[j], prev2[j - 2] + 1);
      best = std::min(best, cur[j]);
    }
    if (best > limit) return limit + 1;
    prev2.swap(prev);
    prev.swap(cur);
  }
  return prev[m];
}

struct Candidate {
  std::string name;
  std::size_t edits;
};

// The prefixes a unit word may begin with, longest first.
const char* const prefixes[] = {"EXA", "PETA", "TERA", "GIGA", "MEGA", "MYRIA", "KILO", "HECTO", "DECA", "DECI",
                                "CENTI", "MILLI", "MICRO", "NANO", "PICO", "FEMTO", "ATTO"};

// Up to three known names close to the word: units (with a prefix the word
// starts with, and as plurals), dimensions and variables.
std::vector<std::string> closenames(const Session& s, const std::string& word) {
  const std::size_t limit = word.size() <= 4 ? 1 : 2;
  std::vector<Candidate> found;
  auto consider = [&](const std::string& stem, std::string_view name) {
    const std::string_view rest = std::string_view(word).substr(stem.size());
    // The name or its plural, whichever is closer.
    const std::string plural = std::string(name) + "S";
    const std::size_t one = distance(rest, name, limit), many = distance(rest, plural, limit);
    const std::size_t d = std::min(one, many);
    if (d > limit) return;
    const std::string full = stem + (many < one ? plural : std::string(name));
    if (std::none_of(found.begin(), found.end(), [&](const Candidate& c) { return c.name == full; }))
      found.push_back({full, d});
  };
  std::vector<std::string> stems{""};
  for (const char* p : prefixes)
    if (word.size() > std::strlen(p) + 1 && word.compare(0, std::strlen(p), p) == 0) stems.emplace_back(p);
  for (const std::string& stem : stems)
    for (const UnitDef& u : s.units.units) consider(stem, u.name);
  for (const DimensionDef& d : s.units.dims) consider("", d.name);
  for (const VarDef& v : s.symbols.vars) consider("", v.name);
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.edits < b.edits; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < found.size() && i < 3; ++i) names.push_back(found[i].name);
  return names;
}

// Whether the word reads as units on its own; reading it says nothing, as
// the reader's complaints are not the line's.
bool isunitword(Session& s, const std::string& word) {
  const Probe quiet(s);
  Dimnum d;
  const char* p = word.c_str();
  const int16_t code = getunit(s, p, 1, d);
  return code == 0 && !*p;
}

bool known(Session& s, const std::string& word) {
  return s.units.finddim(word) || s.units.findscale(word) || !s.symbols.varsnamed(word).empty() ||
         s.symbols.findfunc(word) || isunitword(s, word);
}

// A unit name standing as a variable right after '/' or '*', also inside
// the arguments of a call.
const Node* unitoperand(Session& s, const Node* n) {
  if (!iscompound(n)) return nullptr;
  if (n->type == NT_DIV || n->type == NT_MUL) {
    const Node* right = child(n, 1);
    if (right && right->type == NT_NAME && s.symbols.varsnamed(nameval(right)).empty() &&
        isunitword(s, nameval(right)))
      return right;
  }
  for (const Nodeptr& kid : kids(n))
    if (const Node* found = unitoperand(s, kid.get())) return found;
  return nullptr;
}

// The names a formula is left with, each once, without the names of the
// functions it calls.
void freenames(const Node* n, std::vector<std::string>& names) {
  if (!n) return;
  if (n->type == NT_NAME) {
    if (std::find(names.begin(), names.end(), nameval(n)) == names.end()) names.push_back(nameval(n));
    return;
  }
  if (!iscompound(n)) return;
  bool first = true;
  for (const Nodeptr& kid : kids(n)) {
    if (!(first && n->type == NT_CALL)) freenames(kid.get(), names);
    first = false;
  }
}

std::string orlist(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

}  // namespace

void hintword(Session& s, const char* text) {
  const char* p = text;
  skipwhite(p);
  if (*p == '=') ++p;
  char word[WORDSIZE];
  getword(p, word);
  upcaseall(word);
  if (!isletter(word[0]) || known(s, word)) return;
  const std::vector<std::string> names = closenames(s, word);
  std::string hint = "Unknown unit ";
  hint += word;
  for (std::size_t i = 0; i < names.size(); ++i)
    hint += (i == 0 ? "; did you mean " : i + 1 == names.size() ? " or " : ", ") + names[i];
  hint += names.empty() ? ".\n" : "?\n";
  s.warn(hint);
}

void hintformula(Session& s, const Node* result) {
  const Node* slashed = unitoperand(s, result);
  if (slashed) {
    const std::string& word = nameval(slashed);
    s.note("Hint: " + word + " after / or * is read as a variable; for the unit write PER " + word +
           " or leave a blank before it.\n");
  }
  // Names of one letter are the stuff of formulas (X, A); longer ones that
  // stay names were more likely meant as something known.
  std::vector<std::string> names;
  freenames(result, names);
  for (const std::string& name : names) {
    if (name.size() < 2 || (slashed && name == nameval(slashed)) || !s.symbols.varsnamed(name).empty()) continue;
    if (isunitword(s, name)) {
      s.note("Note: " + name + " is a unit, read here as a name: a unit is read after a number, as in 1 " + name +
             ".\n");
      continue;
    }
    if (name.size() < 4) continue;
    std::vector<std::string> close = closenames(s, name);
    // A half-remembered constant: one whose name begins with the word.
    for (const VarDef& v : s.symbols.vars)
      if (close.size() < 3 && v.name.size() > name.size() && v.name.compare(0, name.size(), name) == 0 &&
          std::find(close.begin(), close.end(), v.name) == close.end())
        close.push_back(v.name);
    if (!close.empty()) s.note("Note: " + name + " is not known, so it stays a name; did you mean " + orlist(close) + "?\n");
  }
}