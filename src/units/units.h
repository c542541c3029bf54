// Units and dimensions: the registries with their indexes, the
// unit-expression reader and the text forms of dimension vectors.
#pragma once
#include <cstdint>
#include <cstring>
#include <deque>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexer/lexer.h"

struct Session;

constexpr int MAXDIMS = 15;
constexpr std::size_t UNITTEXTSIZE = 160;  // unit texts: 159 characters at most

struct DimVector {
  int16_t e[MAXDIMS];
  bool operator==(const DimVector& o) const { return std::memcmp(e, o.e, sizeof e) == 0; }
};
struct Dimnum {
  double value = 1.0;
  DimVector dims{};
};

struct DimensionDef {
  std::string name;
  DimVector dims;
};
struct UnitDef {
  std::string name;
  double factor;  // these units in one base unit of its vector
  DimVector dims;
  std::size_t order;  // position in the list, for first-match rules
};

struct Vectorhash {
  std::size_t operator()(const DimVector& v) const {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(v.e), sizeof v.e));
  }
};

// The dimensions and units of a session. The lists keep declaration order
// for listings and SAVE; the indexes answer the reader's look-ups.
struct Units {
  // Fundamental dimensions come first, in slot order, then the derived ones.
  std::list<DimensionDef> dims;
  int16_t dimcount = 0;
  const DimensionDef* fundtail = nullptr;
  const DimensionDef* dimtail = nullptr;
  std::deque<UnitDef> units;
  const UnitDef* unittail = nullptr;

  // The dimension in list position n, or null.
  const DimensionDef* nthdim(int n) const;
  // The dimension of that name, or null.
  const DimensionDef* finddim(std::string_view name) const;
  // The first derived dimension with the vector, or null.
  const DimensionDef* derivedof(const DimVector& v) const;
  // The unit of that name, or null.
  const UnitDef* findunit(std::string_view name) const;
  // The first unit of factor 1 with the vector: the unit results are shown in.
  const UnitDef* baseunit(const DimVector& v) const;
  // Adds a record; a fundamental dimension takes the next slot. Throws
  // std::bad_alloc when memory runs out, leaving the registry as it was.
  void adddim(const std::string& name, const DimVector& v, bool fundamental);
  void addunit(const std::string& name, double factor, const DimVector& v);
  // True when the lists and the indexes hold the same records, each index
  // answering as a walk of the lists would (for tests and fuzzers).
  bool wellformed() const;

 private:
  Nameindex<const DimensionDef*> dimindex_;
  std::unordered_map<DimVector, const DimensionDef*, Vectorhash> derived_;
  Nameindex<const UnitDef*> unitindex_;
  std::unordered_map<DimVector, const UnitDef*, Vectorhash> base_;
};

bool hasdimension(const Dimnum& d);
inline bool samevector(const DimVector& a, const DimVector& b) { return a == b; }
inline bool samedims(const Dimnum& a, const Dimnum& b) { return a.dims == b.dims; }

// ---- unit-expression reader ---------------------------------------------------
// Reads unit words into d (divided by them when sign is -1). Returns -1
// (nothing read, or an error reported), 1 (dimension names only) or 0 (a
// unit was read); the cursor stops at the first word it cannot use.
int16_t getunit(Session& s, const char*& cursor, int sign, Dimnum& d);
// Cuts "^n" off the word and returns n (1 without a caret).
int getexponent(char* word);
// Strips a plural ending in place.
void singular(char* word);

// ---- display ------------------------------------------------------------------
// Appends the vector in dimension names; false when it has no dimension.
bool putdims(const Session& s, std::string& out, const DimVector& v);
// The vector in dimension names with its derived name, as ? shows it.
std::string dimstext(const Session& s, const Dimnum& d);
// The unit a result of the vector is shown in, cut to the unit-text size. A
// slot without a base unit is complained of in complaints, or on the console.
std::string defaultunit(const Session& s, const Dimnum& d, std::string* complaints = nullptr);
// Every unit of the vector, in columns of 20.
std::string unitsof(const Session& s, const Dimnum& d);
