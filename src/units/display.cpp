// Text forms of dimension vectors, in dimension names and in unit names,
// the ? command and its paged listing.
#include <cstdio>
#include <string>

#include "shell/shell.h"
#include "shell/terminal.h"
#include "units/units.h"

namespace {

// The pointer belongs to the dimension's own record. A slot without a dimension gives "?", so the
// callers' %s never gets null.
const char* slotname(int slot) {
  const DimensionDef* d = nthdim(slot);
  return d ? d->name.c_str() : "?";
}

// The limit counts a closing zero: a text of 160 characters or more is left at 159.
void cut(std::string& text) {
  if (text.size() >= UNITTEXTSIZE) text.resize(UNITTEXTSIZE - 1);
}

bool isunitvector(const DimVector& v, int slot) {
  for (int i = 0; i < MAXDIMS; ++i)
    if (v.e[i] != (i == slot ? 1 : 0)) return false;
  return true;
}

}  // namespace

// Two passes, because what stands above the line must be written before PER. Exponents 1, 0, -2
// for A, B, C give " A PER C^2". The result is false only when every exponent is zero.
bool putdims(std::FILE* out, const DimVector& v) {
  bool any = false, negative = false;
  for (int i = 0; i < MAXDIMS; ++i) {
    if (v.e[i] > 0) {
      std::fprintf(out, " %s", slotname(i));
      if (v.e[i] > 1) std::fprintf(out, "^%d", v.e[i]);
    }
    if (v.e[i] < 0) negative = true;
    if (v.e[i]) any = true;
  }
  if (negative) {
    std::fprintf(out, " PER");
    for (int i = 0; i < MAXDIMS; ++i) {
      if (v.e[i] < 0) {
        std::fprintf(out, " %s", slotname(i));
        if (v.e[i] < -1) std::fprintf(out, "^%d", -v.e[i]);
      }
    }
  }
  return any;
}

void showdims(const Dimnum& d) {
  const bool any = putdims(stdout, d.dims);
  if (fundtail) {
    bool derived = false;
    for (const DimensionDef& def : dimlist) {
      if (derived && samevector(def.dims, d.dims)) {
        std::printf("  (%s)", def.name.c_str());
        break;
      }
      // Set after the test above, so fundtail itself is still passed over and only names behind it
      // can match.
      if (&def == fundtail) derived = true;
    }
  }
  if (!any) std::printf("No dimension.");
  std::printf("\n");
}

// n is the size of the power, without its sign: defaultunit negates the exponents that go under
// PER.
void putunit(std::string& text, int slot, int n) {
  const UnitDef* base = nullptr;
  for (const UnitDef& u : unitlist) {
    if (u.factor == 1.0 && isunitvector(u.dims, slot)) {
      base = &u;
      break;
    }
  }
  if (base) text += base->name;
  else std::printf("Error in putunit()\n");
  if (n > 1) {
    text += '^';
    text += std::to_string(n);
  }
  text += ' ';
}

// A unit of factor 1 for the whole vector wins, the first in the list. Otherwise the text is built
// slot by slot: exponents 2 and -1 give "A^2 PER B ", closing blank included.
void defaultunit(const Dimnum& d, std::string& text) {
  text.clear();
  for (const UnitDef& u : unitlist) {
    if (u.factor == 1.0 && samevector(u.dims, d.dims)) {
      text = u.name;
      cut(text);
      return;
    }
  }
  bool negative = false;
  for (int i = 0; i < MAXDIMS; ++i) {
    if (d.dims.e[i] > 0) putunit(text, i, d.dims.e[i]);
    if (d.dims.e[i] < 0) negative = true;
  }
  // One PER is enough, since the reader keeps everything after it under the line until the next
  // PER.
  if (negative) {
    text += "PER ";
    for (int i = 0; i < MAXDIMS; ++i)
      if (d.dims.e[i] < 0) putunit(text, i, -d.dims.e[i]);
  }
  cut(text);
}

void showunits(const Dimnum& d) {
  for (const UnitDef& u : unitlist)
    if (samevector(u.dims, d.dims)) std::printf("%-20s", u.name.c_str());
  std::printf("\n");
}

void listall() {
  constexpr int PAGE = 88;  // 22 lines of four names
  constexpr int ESCAPE = 27;
  int count = 0;
  std::printf("Dimensions:\n");
  for (const DimensionDef& d : dimlist) {
    if (stoprow()) return;
    std::printf("%-20s", d.name.c_str());
    if (++count == PAGE) {
      // Escape ends only the dimensions and goes on to the units, while stoprow ends the whole
      // listing.
      if (waitkey() == ESCAPE) break;
      count = 0;
    }
  }
  // Moves the count to the end of a row and leaves room for the heading: 5 names become 12.
  count += 8 - count % 4;
  std::printf("\nUnits:\n");
  for (const UnitDef& u : unitlist) {
    if (stoprow()) return;
    std::printf("%-20s", u.name.c_str());
    // Not ==, since the step above can pass PAGE: 87 becomes 92.
    if (++count >= PAGE) {
      if (waitkey() == ESCAPE) break;
      count = 0;
    }
  }
  std::printf("\n");
}

void doquery(char* args) {
  Dimnum work;
  initdimnum(work);
  if (!*args) {
    listall();
    return;
  }
  const char* s = args;
  getunit(s, 1, work);
  showdims(work);
  showunits(work);
}
