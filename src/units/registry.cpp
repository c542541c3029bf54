// The registries of dimensions and units, and the DIMENSION and UNIT
// commands that fill them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <iterator>
#include <new>

#include "expr/expr.h"
#include "shell/shell.h"
#include "units/units.h"

std::list<DimensionDef> dimlist;
DimensionDef* fundtail = nullptr;
DimensionDef* dimtail = nullptr;
int16_t dimcount = 0;
std::list<UnitDef> unitlist;
UnitDef* unittail = nullptr;

void initdimnum(Dimnum& d) {
  d.value = 1.0;
  d.dims = DimVector{};
}

bool hasdimension(const Dimnum& d) {
  for (const int16_t e : d.dims.e)
    if (e) return true;
  return false;
}

bool samevector(const DimVector& a, const DimVector& b) {
  return std::memcmp(a.e, b.e, sizeof a.e) == 0;
}

bool samedims(const Dimnum& a, const Dimnum& b) { return samevector(a.dims, b.dims); }

void copydimnum(Dimnum& dest, const Dimnum& src) { dest = src; }

const DimensionDef* nthdim(int n) {
  if (n < 0) return nullptr;
  for (const DimensionDef& d : dimlist)
    if (n-- == 0) return &d;
  return nullptr;
}

namespace {

// Reads a plain decimal real (sign, digits, point, exponent) at s into value,
// leaving value as it was when s does not begin with one. The library's own
// conversion would also take hexadecimal and words such as NANO or INFO.
void readfactor(const char* s, double& value) {
  const char* p = s;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  while (isdigit10(*p)) ++p;
  bool any = p != digits;
  if (*p == '.') {
    ++p;
    const char* fraction = p;
    while (isdigit10(*p)) ++p;
    any = any || p != fraction;
  }
  if (!any) return;
  if (*p == 'E') {
    const char* e = p + 1;
    if (*e == '+' || *e == '-') ++e;
    if (isdigit10(*e)) {
      while (isdigit10(*e)) ++e;
      p = e;
    }
  }
  value = std::strtod(std::string(s, p).c_str(), nullptr);
}

// The program's new-handler stops it at once, as a failed node allocation
// must; a registry record that cannot be had is only refused, so while one
// is made a failed allocation throws instead.
struct Refusablenew {
  std::new_handler old = std::set_new_handler(nullptr);
  Refusablenew() = default;
  Refusablenew(const Refusablenew&) = delete;
  Refusablenew& operator=(const Refusablenew&) = delete;
  ~Refusablenew() { std::set_new_handler(old); }
};

// Makes a registry record with make(); when memory runs out the record is
// refused with a message, and the run goes on.
template <class Make>
bool makerecord(Make make, const char* what) {
  const Refusablenew refusable;
  try {
    make();
    return true;
  } catch (const std::bad_alloc&) {
    std::printf("Out of memory.  %s not defined.\n", what);
    return false;
  }
}

}  // namespace

const DimensionDef* finddim(const char* name) {
  for (const DimensionDef& d : dimlist)
    if (d.name == name) return &d;
  return nullptr;
}

void dodimension(char* args) {
  upcaseall(args);
  const char* s = args;
  char name[WORDSIZE];
  getword(s, name);
  if (!*name) {
    if (verbose) std::printf("Missing dimension name.\n");
    return;
  }
  if (finddim(name)) {
    if (verbose) std::printf("Duplicate dimension name.\n");
    return;
  }
  skipwhite(s);
  if (*s) {
    Dimnum work;
    initdimnum(work);
    getunit(s, 1, work);
    if (!makerecord([&] { dimlist.push_back(DimensionDef{name, work.dims}); }, "Dimension")) return;
    dimtail = &dimlist.back();
  } else {
    if (dimcount == MAXDIMS) {
      std::printf("There are too many fundamental dimensions. Dimension not defined.\n");
      return;
    }
    DimVector slot{};
    slot.e[dimcount] = 1;
    auto insert = [&] { fundtail = &*dimlist.insert(std::next(dimlist.begin(), dimcount), DimensionDef{name, slot}); };
    if (!makerecord(insert, "Dimension")) return;
    ++dimcount;
  }
  if (verbose) std::printf("Dimension defined.\n");
}

void dounit(char* args) {
  upcaseall(args);
  const char* s = args;
  char name[WORDSIZE];
  getword(s, name);
  for (const UnitDef& u : unitlist) {
    if (u.name == name) {
      if (verbose) std::printf("Duplicate unit.\n");
      return;
    }
  }
  skipwhite(s);
  if (!*s) {
    if (verbose) std::printf("Missing conversion factor.\n");
    return;
  }
  Dimnum work;
  initdimnum(work);
  readfactor(s, work.value);
  while (*s && !iswhite(static_cast<unsigned char>(*s))) ++s;
  if (*s) ++s;
  if (!*s) {
    if (verbose) std::printf("Missing dimension specifier.\n");
    return;
  }
  getunit(s, 1, work);
  // A zero (or non-finite) amount would make the stored factor meaningless.
  const double factor = 1 / work.value;
  if (work.value == 0 || !std::isfinite(work.value) || !std::isfinite(factor)) {
    if (verbose) std::printf("Invalid conversion factor.  Unit not defined.\n");
    return;
  }
  if (!makerecord([&] { unitlist.push_back(UnitDef{name, factor, work.dims}); }, "Unit")) return;
  unittail = &unitlist.back();
  if (verbose) std::printf("Unit defined.\n");
}
