// Units and dimensions: the registries with their indexes, the
// unit-expression reader and the text forms of dimension vectors.
#pragma once
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
  // A temperature reading (20 CELSIUS): a point of its scale, which only a
  // difference may be added to or taken from; anything else is a difference.
  bool point = false;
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

// A symbol such as km or mW: a word read with its case before any folding,
// standing for the units it was declared with. One that takes prefixes takes
// exactly one SI prefix symbol in its case (k, M, m, u, ...).
struct SymbolDef {
  std::string name;
  double factor;  // as a unit's: these symbols in one base unit of its vector
  DimVector dims;
  bool prefixed;
  std::string text;  // the unit expression it was declared with
};

// An absolute scale such as CELSIUS: a reading x stands for (x + offset)
// degrees above the zero of the scale ref, or above absolute zero when ref
// is empty; a degree is factor times the step units. A scale is no unit: it
// is read only alone after a number or as the whole target of a conversion.
struct ScaleDef {
  std::string name;
  double factor;     // as declared
  std::string step;  // the unit expression of a degree, as declared
  double offset;
  std::string ref;
  double degree;  // one degree in base units
  double zero;    // the base value at which ref reads 0
  DimVector dims;

  // Anchored at ref's zero, so that 32 FAHRENHEIT (0 CELSIUS) comes out as
  // exactly the same real as 0 CELSIUS.
  double tobase(double x) const { return zero + (x + offset) * degree; }
  double frombase(double v) const { return (v - zero) / degree - offset; }
};

// The shortest decimal that reads back as the same real ("273.15", "1e-05").
std::string shortest(double v);
// What one degree of the scale is as a difference: DEGC, or 1.25 KELVIN.
std::string degreetext(const ScaleDef& scale);

// Records by name in one open-addressed table: no allocation per record, so
// that the thousand units of the start-up make no thousand index nodes. The
// names are the records' own, and a record must outlive its entry. Record
// may be const: the index hands out what it was given.
template <class Record>
class Recordindex {
 public:
  Record* find(std::string_view name) const { return find(name, hash(name)); }
  // Adds the record unless its name is there already. Throws std::bad_alloc,
  // leaving the index as it was.
  void insert(Record* r) {
    const std::size_t h = hash(r->name);
    if (find(r->name, h)) return;
    reserve(count_ + 1);
    place(Slot{r, h});
    ++count_;
  }
  void erase(std::string_view name) {
    if (slots_.empty()) return;
    const std::size_t h = hash(name);
    std::size_t hole = h & mask();
    for (;; hole = (hole + 1) & mask()) {
      if (!slots_[hole].record) return;
      if (slots_[hole].hash == h && slots_[hole].record->name == name) break;
    }
    // The entries after it move back unless that would put one before its home.
    for (std::size_t j = (hole + 1) & mask(); slots_[j].record; j = (j + 1) & mask()) {
      if (((j - (slots_[j].hash & mask())) & mask()) >= ((j - hole) & mask())) {
        slots_[hole] = slots_[j];
        hole = j;
      }
    }
    slots_[hole] = Slot{};
    --count_;
  }
  std::size_t size() const { return count_; }
  // Room for n records without growing; at most three quarters are in use.
  void reserve(std::size_t n) {
    if (4 * n <= 3 * slots_.size()) return;
    std::size_t size = 16;
    while (4 * n > 3 * size) size *= 2;
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    for (const Slot& slot : old)
      if (slot.record) place(slot);
  }

 private:
  struct Slot {
    Record* record = nullptr;
    std::size_t hash = 0;
  };
  static std::size_t hash(std::string_view name) { return namehash(name); }
  Record* find(std::string_view name, std::size_t h) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (!slot.record) return nullptr;
      if (slot.hash == h && slot.record->name == name) return slot.record;
    }
  }
  std::size_t mask() const { return slots_.size() - 1; }
  void place(const Slot& slot) {
    std::size_t i = slot.hash & mask();
    while (slots_[i].record) i = (i + 1) & mask();
    slots_[i] = slot;
  }

  std::vector<Slot> slots_;  // a power of two of them
  std::size_t count_ = 0;
};

struct Vectorhash {
  std::size_t operator()(const DimVector& v) const {
    return namehash(std::string_view(reinterpret_cast<const char*>(v.e), sizeof v.e));
  }
};

// What a unit word reads as in the registry (the reader's business).
struct Wordreading {
  enum Kind { NONE, DIMENSION, SCALE, UNIT } kind = NONE;
  int prefixes = 0;
  const DimensionDef* dim = nullptr;
  const ScaleDef* scale = nullptr;
  double factor = 1;  // a unit's factor over its prefixes
  const DimVector* dims = nullptr;
  bool cased = false;      // a symbol, read in its case
};
// A word read earlier, valid while the registry's change count is the same.
struct Wordmemo {
  std::string word;
  std::uint64_t changes = 0;  // 0: never filled
  Wordreading reading;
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
  std::deque<ScaleDef> scales;
  const ScaleDef* scaletail = nullptr;
  std::deque<SymbolDef> symbols;
  const SymbolDef* symboltail = nullptr;

  // The dimension in list position n, or null.
  const DimensionDef* nthdim(int n) const;
  // The dimension of that name, or null.
  const DimensionDef* finddim(std::string_view name) const;
  // The first derived dimension with the vector, or null.
  const DimensionDef* derivedof(const DimVector& v) const;
  // The unit of that name, or null.
  const UnitDef* findunit(std::string_view name) const;
  // The scale of that name, or null.
  const ScaleDef* findscale(std::string_view name) const;
  // The symbol of exactly that name, case and all, or null.
  const SymbolDef* findsymbol(std::string_view name) const;
  // The first unit of factor 1 with the vector: the unit results are shown in.
  const UnitDef* baseunit(const DimVector& v) const;
  // Adds a record; a fundamental dimension takes the next slot. Throws
  // std::bad_alloc when memory runs out, leaving the registry as it was.
  void adddim(const std::string& name, const DimVector& v, bool fundamental);
  void addunit(const std::string& name, double factor, const DimVector& v);
  void addscale(ScaleDef scale);
  void addsymbol(SymbolDef symbol);
  // Makes room in the indexes for that many records in all (bases: units of
  // factor 1), so that a load of many at once does not rehash them as it goes.
  void reserve(std::size_t dimensions, std::size_t units, std::size_t bases, std::size_t scales,
               std::size_t symbols = 0);
  // True when the lists and the indexes hold the same records, each index
  // answering as a walk of the lists would (for tests and fuzzers).
  bool wellformed() const;
  // Counts the additions, from 1; a reading made from the registry holds
  // while it stands still.
  std::uint64_t changes() const { return changes_; }
  // The memo slot of a word, or null while too few words were read for
  // the room to pay: a run that converts one quantity never makes it.
  Wordmemo* memo(std::string_view word) const {
    if (!memos_) {
      if (++unmemoed_ < MEMOS) return nullptr;
      memos_ = std::make_unique<Wordmemo[]>(MEMOS);
    }
    // By the hash's top bits: the index tables use its low ones.
    return &memos_[namehash(word) >> (std::numeric_limits<std::size_t>::digits - MEMOBITS)];
  }

 private:
  Nameindex<const DimensionDef*> dimindex_;
  std::unordered_map<DimVector, const DimensionDef*, Vectorhash> derived_;
  Recordindex<const UnitDef> unitindex_;
  std::uint64_t changes_ = 1;
  static constexpr int MEMOBITS = 7;
  static constexpr std::size_t MEMOS = std::size_t{1} << MEMOBITS;
  mutable std::unique_ptr<Wordmemo[]> memos_;
  mutable std::size_t unmemoed_ = 0;  // words read before there was room
  std::unordered_map<DimVector, const UnitDef*, Vectorhash> base_;
  Nameindex<const ScaleDef*> scaleindex_;
  Recordindex<const SymbolDef> symbolindex_;
};

bool hasdimension(const Dimnum& d);
inline bool samevector(const DimVector& a, const DimVector& b) { return a == b; }
inline bool samedims(const Dimnum& a, const Dimnum& b) { return a.dims == b.dims; }

// ---- unit-expression reader ---------------------------------------------------
// Reads unit words into d (divided by them when sign is -1). Returns -1
// (nothing read, or an error reported), 1 (dimension names only) or 0 (a
// unit was read); the cursor stops at the first word it cannot use.
// Where reading is given, the text may instead be one absolute scale alone:
// d.value is then a reading turned into base units (sign 1) or a base value
// turned into a reading (sign -1), and *reading is set. A scale anywhere
// else fails the line, naming the unit to use for a difference. With
// numbers, a plain decimal number may stand among the words as a factor
// (a target such as L PER 100 KM).
int16_t getunit(Session& s, const char*& cursor, int sign, Dimnum& d, bool* reading = nullptr,
                bool numbers = false);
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
