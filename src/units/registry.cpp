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
