// Self-checks of the registries for the tests and the fuzzers: the lists
// and their indexes hold the same records. (A fuzz build leaves this file
// out of the coverage it steers by.)
#include <unordered_map>

#include "session/session.h"

bool Units::wellformed() const {
  if (dimindex_.size() != dims.size() || unitindex_.size() != units.size()) return false;
  // The vector indexes hold the first record of each vector, in list order.
  std::unordered_map<DimVector, const DimensionDef*, Vectorhash> firstderived;
  std::unordered_map<DimVector, const UnitDef*, Vectorhash> firstbase;
  int slot = 0;
  const DimensionDef* lastfund = nullptr;
  const DimensionDef* lastderived = nullptr;
  for (const DimensionDef& d : dims) {
    const auto named = dimindex_.find(d.name);
    if (named == dimindex_.end() || named->second != &d) return false;
    if (slot < dimcount) {
      DimVector own{};
      own.e[slot] = 1;
      if (!(d.dims == own)) return false;
      lastfund = &d;
    } else {
      const DimensionDef* first = firstderived.emplace(d.dims, &d).first->second;
      if (derivedof(d.dims) != first) return false;
      lastderived = &d;
    }
    ++slot;
  }
  if (slot < dimcount || fundtail != lastfund || dimtail != lastderived || derived_.size() != firstderived.size())
    return false;
  std::size_t order = 0;
  for (const UnitDef& u : units) {
    if (unitindex_.find(u.name) != &u || u.order != order++) return false;
    if (u.factor == 1.0 && baseunit(u.dims) != firstbase.emplace(u.dims, &u).first->second) return false;
  }
  for (const ScaleDef& c : scales)
    if (findscale(c.name) != &c) return false;
  for (const SymbolDef& y : symbols)
    if (findsymbol(y.name) != &y) return false;
  return base_.size() == firstbase.size() && unittail == (units.empty() ? nullptr : &units.back()) &&
         scaleindex_.size() == scales.size() && scaletail == (scales.empty() ? nullptr : &scales.back()) &&
         symbolindex_.size() == symbols.size() && symboltail == (symbols.empty() ? nullptr : &symbols.back());
}

bool Symbols::wellformed() const {
  if (vars.empty() || vars.front().name != "PREVIOUS" || funcindex_.size() != funcs.size()) return false;
  std::size_t indexed = 0;
  for (const auto& [name, records] : varindex_) {
    if (records.empty()) return false;
    indexed += records.size();
  }
  if (indexed != vars.size()) return false;
  // Each record is the next one of its name in list order.
  Nameindex<std::size_t> seen;
  for (auto v = vars.begin(); v != vars.end(); ++v) {
    const auto it = varindex_.find(v->name);
    std::size_t& n = seen[v->name];
    if (it == varindex_.end() || n >= it->second.size() || std::list<VarDef>::const_iterator(it->second[n]) != v)
      return false;
    ++n;
    if (v->busy) return false;
  }
  for (auto f = funcs.begin(); f != funcs.end(); ++f) {
    if (funcindex_.find(f->name) != &*f) return false;
    if (!f->params || f->params->type != NT_CALL || !f->body) return false;
  }
  return true;
}
