// Walks over a session's state for the tests and the fuzzers: the nodes it
// holds, whether its records hang together, and how two sessions differ.
#pragma once
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "session/session.h"

namespace state {

inline long long nodes(const Node* n) {
  if (!n) return 0;
  long long count = 1;
  if (iscompound(n))
    for (const Nodeptr& kid : kids(n)) count += nodes(kid.get());
  return count;
}

// Every node the session keeps between lines: in its variables (PREVIOUS
// among them) and in its functions' parameters and bodies.
inline long long held(const Session& s) {
  long long count = 0;
  for (const VarDef& v : s.symbols.vars) count += nodes(v.value.get());
  for (const FuncDef& f : s.symbols.funcs) count += nodes(f.params.get()) + nodes(f.body.get());
  return count;
}

template <class List, class T>
bool inlist(const List& list, const T* record) {
  if (!record) return true;
  for (const auto& r : list)
    if (&r == record) return true;
  return false;
}

// A unit keeps its place in the list as its order number.
inline bool unitat(const Units& u, const UnitDef* record) {
  return !record || (record->order < u.units.size() && &u.units[record->order] == record);
}

// The registries agree with their indexes, and the start-up mark points
// into them. The units registry only grows, so a caller that checks after
// every line may leave out its walk (the longest by far) while its lists
// keep their sizes.
inline bool wellformed(const Session& s, bool units = true) {
  const StartupMark& m = s.mark;
  return (!units || s.units.wellformed()) && s.symbols.wellformed() && inlist(s.symbols.funcs, m.lastfunc) &&
         inlist(s.symbols.vars, m.lastvar) && unitat(s.units, m.lastunit) &&
         inlist(s.units.dims, m.lastderived) && inlist(s.units.dims, m.lastfund) && s.depth == 0 &&
         s.nesting == 0 && s.loading.empty();
}

// The same real: equal bits, or both not a number.
inline bool samereal(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool same(const Node* a, const Node* b) {
  if (!a || !b) return a == b;
  if (a->type != b->type) return false;
  switch (a->type) {
    case NT_NULL: return true;
    case NT_NAME: return nameval(a) == nameval(b);
    case NT_INTEGER: return intval(a) == intval(b);
    case NT_FRACTION: return fracval(a).num == fracval(b).num && fracval(a).den == fracval(b).den;
    case NT_REAL: return samereal(realval(a), realval(b));
    case NT_DIMNUM:
      return samereal(dimval(a).value, dimval(b).value) && dimval(a).dims == dimval(b).dims &&
             dimval(a).point == dimval(b).point;
    default: break;
  }
  const Children &ka = kids(a), &kb = kids(b);
  if (ka.size() != kb.size()) return false;
  for (std::size_t i = 0; i < ka.size(); ++i)
    if (!same(ka[i].get(), kb[i].get())) return false;
  return true;
}

inline std::string show(const Session& s, const Node* n) {
  std::string text;
  printnode(s, text, n, true);
  return text;
}

// The records a saved file can hold: each name's first record, leaving
// PREVIOUS's own out.
inline const VarDef* shown(const Session& s, const VarDef& v) {
  for (const Symbols::Varpos& it : s.symbols.varsnamed(v.name))
    if (it != s.symbols.vars.begin()) return &*it;
  return nullptr;
}

// What differs between the definitions of two sessions (dimensions, units,
// the variables that show and the functions), or nothing.
inline std::string difference(const Session& a, const Session& b) {
  if (a.units.dimcount != b.units.dimcount) return "fundamental dimensions";
  if (a.units.dims.size() != b.units.dims.size()) return "dimensions";
  for (auto x = a.units.dims.begin(), y = b.units.dims.begin(); x != a.units.dims.end(); ++x, ++y)
    if (x->name != y->name || !(x->dims == y->dims)) return "dimension " + x->name;
  if (a.units.units.size() != b.units.units.size()) return "units";
  for (auto x = a.units.units.begin(), y = b.units.units.begin(); x != a.units.units.end(); ++x, ++y)
    if (x->name != y->name || !samereal(x->factor, y->factor) || !(x->dims == y->dims)) return "unit " + x->name;
  if (a.units.symbols.size() != b.units.symbols.size()) return "symbols";
  for (auto x = a.units.symbols.begin(), y = b.units.symbols.begin(); x != a.units.symbols.end(); ++x, ++y)
    if (x->name != y->name || !samereal(x->factor, y->factor) || !(x->dims == y->dims) || x->prefixed != y->prefixed)
      return "symbol " + x->name;
  std::vector<const VarDef*> va, vb;
  for (const VarDef& v : a.symbols.vars)
    if (shown(a, v) == &v) va.push_back(&v);
  for (const VarDef& v : b.symbols.vars)
    if (shown(b, v) == &v) vb.push_back(&v);
  if (va.size() != vb.size()) return "variables";
  for (std::size_t i = 0; i < va.size(); ++i) {
    if (va[i]->name != vb[i]->name) return "variable " + va[i]->name + " against " + vb[i]->name;
    if (!same(va[i]->value.get(), vb[i]->value.get()))
      return "value of " + va[i]->name + ": " + show(a, va[i]->value.get()) + " against " +
             show(b, vb[i]->value.get());
  }
  if (a.symbols.funcs.size() != b.symbols.funcs.size()) return "functions";
  for (auto x = a.symbols.funcs.begin(), y = b.symbols.funcs.begin(); x != a.symbols.funcs.end(); ++x, ++y)
    if (x->name != y->name || !same(x->params.get(), y->params.get()) || !same(x->body.get(), y->body.get()))
      return "function " + x->name;
  return {};
}

}  // namespace state
