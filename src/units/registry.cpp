// The registries of dimensions and units and their indexes.
#include <iterator>

#include "units/units.h"

bool hasdimension(const Dimnum& d) {
  for (const int16_t e : d.dims.e)
    if (e) return true;
  return false;
}

const DimensionDef* Units::nthdim(int n) const {
  // Asked only for slots, so the walk is short.
  if (n < 0) return nullptr;
  for (const DimensionDef& d : dims)
    if (n-- == 0) return &d;
  return nullptr;
}

const DimensionDef* Units::finddim(std::string_view name) const {
  const auto it = dimindex_.find(name);
  return it == dimindex_.end() ? nullptr : it->second;
}

const DimensionDef* Units::derivedof(const DimVector& v) const {
  const auto it = derived_.find(v);
  return it == derived_.end() ? nullptr : it->second;
}

const UnitDef* Units::findunit(std::string_view name) const {
  const auto it = unitindex_.find(name);
  return it == unitindex_.end() ? nullptr : it->second;
}

const UnitDef* Units::baseunit(const DimVector& v) const {
  const auto it = base_.find(v);
  return it == base_.end() ? nullptr : it->second;
}

void Units::adddim(const std::string& name, const DimVector& v, bool fundamental) {
  // Every container that can fail is grown before the record goes in, so a
  // refused record leaves no trace.
  dimindex_.reserve(dimindex_.size() + 1);
  if (!fundamental) derived_.reserve(derived_.size() + 1);
  const auto where = fundamental ? std::next(dims.begin(), dimcount) : dims.end();
  const DimensionDef* d = &*dims.insert(where, DimensionDef{name, v});
  try {
    dimindex_.emplace(name, d);
    if (!fundamental) derived_.emplace(v, d);
  } catch (...) {
    dimindex_.erase(name);
    dims.erase(std::next(dims.begin(), fundamental ? dimcount : static_cast<long>(dims.size()) - 1));
    throw;
  }
  if (fundamental) {
    fundtail = d;
    ++dimcount;
  } else {
    dimtail = d;
  }
}

void Units::addunit(const std::string& name, double factor, const DimVector& v) {
  unitindex_.reserve(unitindex_.size() + 1);
  if (factor == 1.0) base_.reserve(base_.size() + 1);
  units.push_back(UnitDef{name, factor, v, units.size()});
  const UnitDef* u = &units.back();
  try {
    unitindex_.emplace(name, u);
    if (factor == 1.0) base_.emplace(v, u);
  } catch (...) {
    unitindex_.erase(name);
    units.pop_back();
    throw;
  }
  unittail = u;
}

bool Units::wellformed() const {
  if (dimindex_.size() != dims.size() || unitindex_.size() != units.size()) return false;
  std::size_t derivedvectors = 0, basevectors = 0;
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
      // The index holds the first derived dimension of each vector.
      const DimensionDef* first = nullptr;
      int at = 0;
      for (const DimensionDef& e : dims)
        if (at++ >= dimcount && e.dims == d.dims) {
          first = &e;
          break;
        }
      if (first == &d) ++derivedvectors;
      if (derivedof(d.dims) != first) return false;
      lastderived = &d;
    }
    ++slot;
  }
  if (slot < dimcount || fundtail != lastfund || dimtail != lastderived || derived_.size() != derivedvectors)
    return false;
  std::size_t order = 0;
  for (const UnitDef& u : units) {
    const auto named = unitindex_.find(u.name);
    if (named == unitindex_.end() || named->second != &u || u.order != order++) return false;
    if (u.factor != 1.0) continue;
    const UnitDef* first = nullptr;
    for (const UnitDef& v : units)
      if (v.factor == 1.0 && v.dims == u.dims) {
        first = &v;
        break;
      }
    if (first == &u) ++basevectors;
    if (baseunit(u.dims) != first) return false;
  }
  return base_.size() == basevectors && unittail == (units.empty() ? nullptr : &units.back());
}
