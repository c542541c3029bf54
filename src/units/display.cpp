// Text forms of dimension vectors, in dimension names and in unit names.
#include <string>

#include "session/session.h"
#include "units/units.h"

namespace {

const char* slotname(const Units& u, int slot) {
  const DimensionDef* d = u.nthdim(slot);
  return d ? d->name.c_str() : "?";
}

void cut(std::string& text) {
  if (text.size() >= UNITTEXTSIZE) text.resize(UNITTEXTSIZE - 1);
}

DimVector unitvector(int slot) {
  DimVector v{};
  v.e[slot] = 1;
  return v;
}

void putunit(const Session& s, std::string& text, int slot, int n, std::string* complaints) {
  if (const UnitDef* base = s.units.baseunit(unitvector(slot))) text += base->name;
  else if (complaints) *complaints += "Error in putunit()\n";
  else s.console->warn("Error in putunit()\n");
  if (n > 1) {
    text += '^';
    text += std::to_string(n);
  }
  text += ' ';
}

}  // namespace

bool putdims(const Session& s, std::string& out, const DimVector& v) {
  bool any = false, negative = false;
  for (int i = 0; i < MAXDIMS; ++i) {
    if (v.e[i] > 0) {
      out += ' ';
      out += slotname(s.units, i);
      if (v.e[i] > 1) out += '^' + std::to_string(v.e[i]);
    }
    if (v.e[i] < 0) negative = true;
    if (v.e[i]) any = true;
  }
  if (negative) {
    out += " PER";
    for (int i = 0; i < MAXDIMS; ++i) {
      if (v.e[i] < 0) {
        out += ' ';
        out += slotname(s.units, i);
        if (v.e[i] < -1) out += '^' + std::to_string(-v.e[i]);
      }
    }
  }
  return any;
}

std::string dimstext(const Session& s, const Dimnum& d) {
  std::string text;
  const bool any = putdims(s, text, d.dims);
  if (s.units.fundtail)
    if (const DimensionDef* named = s.units.derivedof(d.dims)) text += "  (" + named->name + ")";
  if (!any) text += "No dimension.";
  text += '\n';
  return text;
}

std::string defaultunit(const Session& s, const Dimnum& d, std::string* complaints) {
  std::string text;
  if (const UnitDef* u = s.units.baseunit(d.dims)) {
    text = u->name;
    cut(text);
    return text;
  }
  bool negative = false;
  for (int i = 0; i < MAXDIMS; ++i) {
    if (d.dims.e[i] > 0) putunit(s, text, i, d.dims.e[i], complaints);
    if (d.dims.e[i] < 0) negative = true;
  }
  if (negative) {
    text += "PER ";
    for (int i = 0; i < MAXDIMS; ++i)
      if (d.dims.e[i] < 0) putunit(s, text, i, -d.dims.e[i], complaints);
  }
  cut(text);
  return text;
}

std::string unitsof(const Session& s, const Dimnum& d) {
  std::string text;
  for (const UnitDef& u : s.units.units)
    if (samevector(u.dims, d.dims)) appendf(text, "%-20s", u.name.c_str());
  text += '\n';
  return text;
}
