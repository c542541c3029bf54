// A session copied into a fresh one: what a second engine and every fuzz
// input start from, much faster than reading the start-up file again.
#include <algorithm>
#include <iterator>
#include <type_traits>
#include <variant>

#include "shell/shell.h"

namespace {

// A node and its parts made again in another pool, NT_NULL too.
Nodeptr copyinto(Pool& pool, const Node* node) {
  if (!node) return nullptr;
  Nodeptr n = allocnode(pool, node->type);
  if (!iscompound(node)) {
    std::visit([&](const auto& v) {
      if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, Children>) n->data = v;
    }, node->data);
    return n;
  }
  for (const Nodeptr& kid : kids(node)) linknode(n.get(), copyinto(pool, kid.get()));
  return n;
}

// The record of to at the place where from's list holds record.
template <class List, class T>
const T* sameplace(const List& from, const List& to, const T* record) {
  if (!record) return nullptr;
  auto t = to.begin();
  for (auto f = from.begin(); f != from.end(); ++f, ++t)
    if (&*f == record) return &*t;
  return nullptr;
}

}  // namespace

void copysession(const Session& from, Session& to) {
  to.set = from.set;
  const auto bases = std::count_if(from.units.units.begin(), from.units.units.end(),
                                   [](const UnitDef& u) { return u.factor == 1.0; });
  to.units.reserve(from.units.dims.size(), from.units.units.size(), bases, from.units.scales.size());
  int slot = 0;
  for (const DimensionDef& d : from.units.dims) to.units.adddim(d.name, d.dims, slot++ < from.units.dimcount);
  for (const UnitDef& u : from.units.units) to.units.addunit(u.name, u.factor, u.dims);
  for (const ScaleDef& c : from.units.scales) to.units.addscale(c);
  for (const SymbolDef& y : from.units.symbols) to.units.addsymbol(y);
  to.symbols.previous().value = copyinto(to.pool, from.symbols.vars.front().value.get());
  for (auto v = std::next(from.symbols.vars.begin()); v != from.symbols.vars.end(); ++v)
    to.symbols.addvar(v->name, copyinto(to.pool, v->value.get()));
  for (const FuncDef& f : from.symbols.funcs)
    to.symbols.addfunc(f.name, copyinto(to.pool, f.params.get()), copyinto(to.pool, f.body.get()));
  const StartupMark& m = from.mark;
  to.mark = {sameplace(from.symbols.funcs, to.symbols.funcs, m.lastfunc),
             sameplace(from.symbols.vars, to.symbols.vars, m.lastvar),
             sameplace(from.units.units, to.units.units, m.lastunit),
             sameplace(from.units.dims, to.units.dims, m.lastderived),
             sameplace(from.units.dims, to.units.dims, m.lastfund),
             sameplace(from.units.scales, to.units.scales, m.lastscale),
             sameplace(from.units.symbols, to.units.symbols, m.lastsymbol)};
}
