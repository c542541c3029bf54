// The registries of dimensions and units and their indexes.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "units/units.h"

bool hasdimension(const Dimnum& d) {
  for (const int16_t e : d.dims.e)
    if (e) return true;
  return false;
}

// The first dimcount positions are the slots, because adddim puts fundamental dimensions ahead of
// the derived ones. A larger n reaches derived dimensions, then null.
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

const UnitDef* Units::findunit(std::string_view name) const { return unitindex_.find(name); }

const ScaleDef* Units::findscale(std::string_view name) const {
  const auto it = scaleindex_.find(name);
  return it == scaleindex_.end() ? nullptr : it->second;
}

const SymbolDef* Units::findsymbol(std::string_view name) const { return symbolindex_.find(name); }

const UnitDef* Units::baseunit(const DimVector& v) const {
  const auto it = base_.find(v);
  return it == base_.end() ? nullptr : it->second;
}

void Units::adddim(const std::string& name, const DimVector& v, bool fundamental) {
  // Raised before anything can throw, so readings kept in the memos are made anew even after a
  // failed addition.
  ++changes_;
  // A record refused for want of memory leaves no trace. (Growing the
  // indexes one by one ahead would rehash them at every record.)
  const auto where = fundamental ? std::next(dims.begin(), dimcount) : dims.end();
  // The indexes keep pointers to records, and a list insertion moves none of them. With dimcount
  // 3, a new fundamental dimension lands in position 3, behind slots 0 to 2.
  const DimensionDef* d = &*dims.insert(where, DimensionDef{name, v});
  try {
    dimindex_.emplace(name, d);
    if (!fundamental) derived_.try_emplace(v, d);
  } catch (...) {
    dimindex_.erase(name);
    // dimcount is not raised yet, so it still gives the new fundamental record's position; a
    // derived one is last.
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
  ++changes_;
  // The size is taken before the record goes in, so the first unit gets order 0. Growth at the end
  // of a deque leaves earlier records in place, as the index pointers need.
  units.push_back(UnitDef{name, factor, v, units.size()});
  const UnitDef* u = &units.back();
  try {
    unitindex_.insert(u);
    // try_emplace keeps an existing entry, so the first unit of factor 1 stays the one results are
    // shown in.
    if (factor == 1.0) base_.try_emplace(v, u);
  } catch (...) {
    unitindex_.erase(name);
    units.pop_back();
    throw;
  }
  unittail = u;
}

void Units::addscale(ScaleDef scale) {
  ++changes_;
  scales.push_back(std::move(scale));
  const ScaleDef* sc = &scales.back();
  try {
    // The name is taken from the stored record, since the argument has been moved from.
    scaleindex_.emplace(sc->name, sc);
  } catch (...) {
    scales.pop_back();
    throw;
  }
  scaletail = sc;
}

void Units::addsymbol(SymbolDef symbol) {
  ++changes_;
  symbols.push_back(std::move(symbol));
  const SymbolDef* sym = &symbols.back();
  try {
    // A failed insert leaves the index unchanged, so only the record has to be taken back. For a
    // name already there, the earlier symbol stays the one found.
    symbolindex_.insert(sym);
  } catch (...) {
    symbols.pop_back();
    throw;
  }
  symboltail = sym;
}

// The counts are totals, not additions. No record changes, so changes_ stands still and kept
// readings remain valid.
void Units::reserve(std::size_t dimensions, std::size_t unitcount, std::size_t bases, std::size_t scalecount,
                    std::size_t symbolcount) {
  symbolindex_.reserve(symbolcount);
  dimindex_.reserve(dimensions);
  derived_.reserve(dimensions);
  unitindex_.reserve(unitcount);
  base_.reserve(bases);
  scaleindex_.reserve(scalecount);
}

std::string shortest(double v) {
  // The library's to_chars would do, but its tables weigh a fifth of the program.
  char buf[32];
  // Seventeen significant digits bring back any finite double, so the loop needs no more. 273.15
  // fails with up to four digits and stops at five. A NaN equals nothing and leaves with the last
  // text.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

std::string degreetext(const ScaleDef& scale) {
  // A factor of exactly 1 is left out; 0.5 with the step KELVIN gives "0.5 KELVIN".
  return scale.factor == 1 ? scale.step : shortest(scale.factor) + ' ' + scale.step;
}
