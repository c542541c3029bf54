// Rebuilding the start-up file's state from its snapshot, after checking
// that the file still holds the bytes the snapshot was made from.
#include "shell/snapshot.h"

#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "platform/platform.h"

namespace {

std::string textof(const Snapshot& snap, Snaptext t) { return std::string(snap.text.substr(t.at, t.size)); }

// Reads the trees of the snapshot's node bytes.
class Treereader {
 public:
  Treereader(const Snapshot& snap, Pool& pool) : snap_(snap), pool_(pool) {}

  Nodeptr tree(std::uint32_t at) {
    p_ = snap_.nodes.data() + at;
    return node();
  }

 private:
  std::uint64_t bytes(int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(*p_++) << (8 * i);
    return v;
  }
  std::size_t varint() {
    std::size_t v = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char b = *p_++;
      v |= static_cast<std::size_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
  }
  double real() { return std::bit_cast<double>(bytes(8)); }

  Nodeptr node() {
    const unsigned char type = *p_++;
    switch (type) {
      case SNAPNONE: return nullptr;
      case NT_NULL: return allocnode(pool_, NT_NULL);
      case NT_NAME: {
        const std::size_t n = varint();
        const char* text = reinterpret_cast<const char*>(p_);
        p_ += n;
        return newname(pool_, std::string_view(text, n));
      }
      case NT_INTEGER: return newinteger(pool_, static_cast<int32_t>(bytes(4)));
      case NT_FRACTION: {
        const auto num = static_cast<int16_t>(bytes(2));
        return newfraction(pool_, num, static_cast<int16_t>(bytes(2)));
      }
      case NT_REAL: return newreal(pool_, real());
      case NT_DIMNUM: {
        const double value = real();
        return newdimnum(pool_, value, snap_.vectors[varint()]);
      }
      default: break;
    }
    Nodeptr n = newcompound(pool_, type);
    for (std::size_t count = varint(); count > 0; --count) linknode(n.get(), node());
    return n;
  }

  const Snapshot& snap_;
  Pool& pool_;
  const unsigned char* p_ = nullptr;
};

void restore(Session& s, const Snapshot& snap) {
  Units& units = s.units;
  std::size_t bases = 0;
  for (const Snapunit& u : snap.units) bases += u.factor == 1.0;
  units.reserve(snap.dims.size(), snap.units.size(), bases, snap.scales.size(), snap.symbols.size());
  for (const Snapdim& d : snap.dims) units.adddim(textof(snap, d.name), snap.vectors[d.vector], d.fundamental);
  for (const Snapunit& u : snap.units) units.addunit(textof(snap, u.name), u.factor, snap.vectors[u.vector]);
  for (const Snapscale& c : snap.scales)
    units.addscale(ScaleDef{textof(snap, c.name), c.factor, textof(snap, c.step), c.offset, textof(snap, c.ref),
                            c.degree, c.zero, snap.vectors[c.vector]});
  for (const Snapsymbol& y : snap.symbols)
    units.addsymbol(SymbolDef{textof(snap, y.name), y.factor, snap.vectors[y.vector], y.prefixed, textof(snap, y.text)});
  Treereader trees(snap, s.pool);
  Symbols& symbols = s.symbols;
  bool first = true;
  for (const Snapvar& v : snap.vars) {
    if (first) symbols.previous().value = trees.tree(v.value);
    else symbols.addvar(textof(snap, v.name), trees.tree(v.value));
    first = false;
  }
  for (const Snapfunc& f : snap.funcs) {
    Nodeptr params = trees.tree(f.params);
    symbols.addfunc(textof(snap, f.name), std::move(params), trees.tree(f.body));
  }
}

}  // namespace

std::uint64_t snapshothash(std::string_view bytes) {
  // Four lanes of eight bytes keep the multiplier busy: a byte at a time
  // (FNV-1a) would cost a tenth of the whole start-up.
  constexpr std::uint64_t k = 0x9e3779b97f4a7c15;
  std::uint64_t lane[4] = {1, 2, 3, 4};
  std::size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32) {
    for (int l = 0; l < 4; ++l) {
      std::uint64_t w;
      std::memcpy(&w, bytes.data() + i + 8 * l, 8);
      lane[l] = (lane[l] ^ w) * k;
      lane[l] ^= lane[l] >> 29;
    }
  }
  std::uint64_t h = bytes.size();
  const auto mix = [&h](std::uint64_t w) {
    h = (h ^ w) * k;
    h ^= h >> 32;
  };
  for (const std::uint64_t l : lane) mix(l);
  for (; i < bytes.size(); ++i) mix(static_cast<unsigned char>(bytes[i]));
  return h;
}

namespace {

bool matches(const Snapshot& snap, std::string_view bytes) {
  return snap.usable && bytes.size() == snap.size && snapshothash(bytes) == snap.hash;
}

// Makes the records; false, with the session fresh again, when memory runs out.
bool rebuild(Session& s, const Snapshot& snap) {
  try {
    restore(s, snap);
  } catch (const std::bad_alloc&) {
    // Reading the file then says, record by record, what could not be had.
    s.symbols = Symbols();
    s.units = Units();
    return false;
  }
  return true;
}

}  // namespace

bool restorestartup(Session& s, const Snapshot& snap, std::string_view bytes) {
  return matches(snap, bytes) && rebuild(s, snap);
}

bool restorebuiltin(Session& s, const Snapshot& snap) { return snap.usable && rebuild(s, snap); }

bool restorestartup(Session& s, const Snapshot& snap, const char* path) {
  if (!snap.usable) return false;
  std::unique_ptr<char[]> bytes = readsized(path, snap.size);
  if (!bytes || !matches(snap, std::string_view(bytes.get(), snap.size))) return false;
  // The records then take the pages the bytes had: every page first
  // touched costs more than reading the file.
  bytes.reset();
  return rebuild(s, snap);
}
