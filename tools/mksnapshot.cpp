// Build-time maker of the start-up snapshot: reads a start-up file into a
// session as the program does and writes that state out as C++ tables.
// Usage: mksnapshot ombrelix.omx snapshot.cpp
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"
#include "shell/snapshot.h"

namespace {

// A console that also notices what no output shows: a command run through
// the shell (it flushes first) and a definitions file read from the file.
class Watchconsole : public Memoryconsole {
 public:
  const Session* session = nullptr;
  bool flushed = false, nested = false;
  void flush() override { flushed = true; }
  bool interrupted() override {
    if (session && session->nesting > 1) nested = true;
    return false;
  }
};

// A line that loads another file makes the state depend on that file too
// (an empty one would leave no other trace), and a command run through the
// shell does what no snapshot repeats. Neither is run here at all.
bool reachesout(const std::string& bytes) {
  // Commands are known by the first word of a line, before any comment, in
  // any case.
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    at = end + 1;
    line = line.substr(0, line.find(';'));
    const std::size_t first = line.find_first_not_of(" \t\r\v\f");
    if (first == std::string::npos) continue;
    for (char& c : line) c = upcase(c);
    if (line.compare(first, 4, "LOAD") == 0 || line.compare(first, 6, "SYSTEM") == 0) return true;
  }
  return false;
}

// Why the session's state cannot stand for the file, or null.
const char* refusal(const Session& s, const Watchconsole& console) {
  if (!console.output.empty() || !console.errors.empty()) return "reading it prints";
  if (console.flushed) return "it runs a command";
  if (console.nested) return "it loads another file";
  if (!(s.set == Settings{})) return "it changes a setting";
  if (s.quit) return "it quits";
  if (s.failed() || s.failedlines) return "a line fails";
  if (s.nesting || s.depth) return "it is left unfinished";
  for (const VarDef& v : s.symbols.vars)
    if (v.busy) return "a variable is left busy";
  return nullptr;
}

// ---- the tables ------------------------------------------------------------------

class Tables {
 public:
  bool regular = true;  // every record fits the tables, every tree is one the node makers build
  long long nodes = 0;

  Snaptext text(const std::string& t) {
    const Snaptext where{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(t.size())};
    text_ += t;
    return where;
  }
  std::uint16_t vector(const DimVector& v) {
    const std::string key(reinterpret_cast<const char*>(v.e), sizeof v.e);
    const auto [it, added] = vectorindex_.emplace(key, vectors_.size());
    if (added) vectors_.push_back(v);
    if (vectors_.size() > 0xffff) regular = false;  // past what a record's index holds
    return static_cast<std::uint16_t>(it->second);
  }
  std::uint32_t tree(const Node* n) {
    const auto at = static_cast<std::uint32_t>(bytes_.size());
    encode(n);
    return at;
  }

  const std::string& textpool() const { return text_; }
  const std::vector<DimVector>& vectors() const { return vectors_; }
  const std::string& nodebytes() const { return bytes_; }

 private:
  void put(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_ += static_cast<char>(v >> (8 * i) & 0xff);
  }
  void varint(std::size_t v) {
    for (; v >= 0x80; v >>= 7) bytes_ += static_cast<char>((v & 0x7f) | 0x80);
    bytes_ += static_cast<char>(v);
  }
  // The payload each type has when the node makers build it.
  static std::size_t kindof(int16_t type) {
    return type >= NT_CALL ? 6 : static_cast<std::size_t>(type);
  }
  void encode(const Node* n) {
    if (!n) {
      bytes_ += static_cast<char>(SNAPNONE);
      return;
    }
    ++nodes;
    if (n->type < NT_NULL || n->type > NT_LAST || n->data.index() != kindof(n->type)) {
      regular = false;
      return;
    }
    bytes_ += static_cast<char>(n->type);
    switch (n->type) {
      case NT_NULL: return;
      case NT_NAME:
        varint(nameval(n).size());
        bytes_ += nameval(n);
        return;
      case NT_INTEGER: return put(static_cast<std::uint32_t>(intval(n)), 4);
      case NT_FRACTION:
        put(static_cast<std::uint16_t>(fracval(n).num), 2);
        return put(static_cast<std::uint16_t>(fracval(n).den), 2);
      case NT_REAL: return put(std::bit_cast<std::uint64_t>(realval(n)), 8);
      case NT_DIMNUM:
        // A temperature reading has no form in the snapshot: such a file is read.
        if (dimval(n).point) regular = false;
        put(std::bit_cast<std::uint64_t>(dimval(n).value), 8);
        return varint(vector(dimval(n).dims));
      default: break;
    }
    varint(kids(n).size());
    for (const Nodeptr& k : kids(n)) {
      // linknode drops an empty child, so such a tree could not be rebuilt.
      if (!k) regular = false;
      encode(k.get());
    }
  }

  std::string text_, bytes_;
  std::vector<DimVector> vectors_;
  std::map<std::string, std::size_t> vectorindex_;
};

// ---- writing C++ -------------------------------------------------------------------

std::string real(double v) {
  char buf[64];
  if (std::isfinite(v)) std::snprintf(buf, sizeof buf, "%a", v);
  else std::snprintf(buf, sizeof buf, "std::bit_cast<double>(0x%016" PRIx64 "ULL)", std::bit_cast<std::uint64_t>(v));
  return buf;
}

std::string text(Snaptext t) {
  std::string out;
  appendf(out, "{%" PRIu32 ", %" PRIu32 "}", t.at, t.size);
  return out;
}

// A row of a table: the fields in braces.
std::string row(std::initializer_list<std::string> fields) {
  std::string out = "{";
  for (const std::string& f : fields) {
    if (out.size() > 1) out += ", ";
    out += f;
  }
  return out += '}';
}

std::string literal(const std::string& bytes) {
  std::string out = "\"";
  std::size_t column = 0;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126 || c == '"' || c == '\\' || c == '?') {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", u);
      out += esc;
    } else {
      out += c;
    }
    if (++column == 96) {
      out += "\"\n    \"";
      column = 0;
    }
  }
  return out + "\"";
}

std::string vectortext(const DimVector& v) {
  std::string out = "{{";
  for (int i = 0; i < MAXDIMS; ++i) out += (i ? ", " : "") + std::to_string(v.e[i]);
  return out + "}}";
}

// An array of the rows, or nothing (no array may be empty).
void table(std::string& out, const char* type, const char* name, const std::vector<std::string>& rows) {
  if (rows.empty()) return;
  appendf(out, "constexpr %s %s[] = {\n", type, name);
  for (const std::string& row : rows) out += "    " + row + ",\n";
  out += "};\n";
}

const char* span(bool empty, const char* name) { return empty ? "{}" : name; }

// The records of a session as snapshot tables.
struct Collected {
  Tables t;
  std::vector<Snapdim> dims;
  std::vector<Snapunit> units;
  std::vector<Snapscale> scales;
  std::vector<Snapsymbol> symbols;
  std::vector<Snapvar> vars;
  std::vector<Snapfunc> funcs;
  Snapshot snap;  // over the tables above
};

void collect(const Session& s, const std::string& bytes, Collected& c) {
  Tables& t = c.t;
  int slot = 0;
  for (const DimensionDef& d : s.units.dims) c.dims.push_back({t.text(d.name), t.vector(d.dims), slot++ < s.units.dimcount});
  for (const UnitDef& u : s.units.units) c.units.push_back({t.text(u.name), u.factor, t.vector(u.dims)});
  for (const ScaleDef& sc : s.units.scales)
    c.scales.push_back({t.text(sc.name), t.text(sc.step), t.text(sc.ref), sc.factor, sc.offset, sc.degree, sc.zero,
                        t.vector(sc.dims)});
  for (const SymbolDef& y : s.units.symbols)
    c.symbols.push_back({t.text(y.name), t.text(y.text), y.factor, t.vector(y.dims), y.prefixed});
  for (const VarDef& v : s.symbols.vars) {
    const Snaptext name = t.text(v.name);
    c.vars.push_back({name, t.tree(v.value.get())});
  }
  for (const FuncDef& f : s.symbols.funcs) {
    const Snaptext name = t.text(f.name);
    const std::uint32_t params = t.tree(f.params.get());
    c.funcs.push_back({name, params, t.tree(f.body.get())});
  }
  const std::string& nodes = t.nodebytes();
  c.snap = Snapshot{true, bytes.size(), snapshothash(bytes), t.textpool(), t.vectors(), c.dims, c.units, c.scales,
                    c.symbols, c.vars, c.funcs,
                    std::span(reinterpret_cast<const unsigned char*>(nodes.data()), nodes.size()), s.pool.live};
}

std::string source(const Collected* c, const char* why) {
  std::string out = "// The start-up snapshot, made by tools/mksnapshot: do not edit.\n#include <bit>\n\n"
                    "#include \"shell/snapshot.h\"\n\n";
  if (!c) {
    appendf(out, "// None: %s, so it is read line by line.\nextern const Snapshot startupsnapshot = {};\n", why);
    return out;
  }
  const Snapshot& snap = c->snap;
  std::vector<std::string> vectors, dims, units, scales, symbols, vars, funcs, nodes;
  for (const DimVector& v : snap.vectors) vectors.push_back(vectortext(v));
  for (const Snapdim& d : snap.dims)
    dims.push_back(row({text(d.name), std::to_string(d.vector), d.fundamental ? "true" : "false"}));
  for (const Snapunit& u : snap.units)
    units.push_back(row({text(u.name), real(u.factor), std::to_string(u.vector)}));
  for (const Snapscale& sc : snap.scales)
    scales.push_back(row({text(sc.name), text(sc.step), text(sc.ref), real(sc.factor), real(sc.offset),
                          real(sc.degree), real(sc.zero), std::to_string(sc.vector)}));
  for (const Snapsymbol& y : snap.symbols)
    symbols.push_back(row({text(y.name), text(y.text), real(y.factor), std::to_string(y.vector),
                           y.prefixed ? "true" : "false"}));
  for (const Snapvar& v : snap.vars) vars.push_back(row({text(v.name), std::to_string(v.value)}));
  for (const Snapfunc& f : snap.funcs)
    funcs.push_back(row({text(f.name), std::to_string(f.params), std::to_string(f.body)}));
  std::string line;
  for (std::size_t i = 0; i < snap.nodes.size(); ++i) {
    if (!line.empty()) line += ',';
    line += std::to_string(snap.nodes[i]);
    if (i % 24 == 23 || i + 1 == snap.nodes.size()) {
      nodes.push_back(line);
      line.clear();
    }
  }

  out += "namespace {\n\n";
  out += "constexpr char text[] =\n    " + literal(std::string(snap.text)) + ";\n";
  table(out, "DimVector", "vectors", vectors);
  table(out, "Snapdim", "dims", dims);
  table(out, "Snapunit", "units", units);
  table(out, "Snapscale", "scales", scales);
  table(out, "Snapsymbol", "symbols", symbols);
  table(out, "Snapvar", "vars", vars);
  table(out, "Snapfunc", "funcs", funcs);
  table(out, "unsigned char", "nodes", nodes);
  out += "\n}  // namespace\n\n";
  appendf(out,
          "extern const Snapshot startupsnapshot = {\n"
          "    .usable = true,\n    .size = %" PRIu64 ",\n    .hash = 0x%016" PRIx64 "ULL,\n"
          "    .text = {text, sizeof text - 1},\n    .vectors = %s,\n    .dims = %s,\n    .units = %s,\n"
          "    .scales = %s,\n    .symbols = %s,\n    .vars = %s,\n    .funcs = %s,\n    .nodes = %s,\n    .live = %lld,\n};\n",
          snap.size, snap.hash, span(vectors.empty(), "vectors"), span(dims.empty(), "dims"),
          span(units.empty(), "units"), span(scales.empty(), "scales"),
          span(symbols.empty(), "symbols"), span(vars.empty(), "vars"),
          span(funcs.empty(), "funcs"), span(nodes.empty(), "nodes"), snap.live);
  return out;
}

// ---- the check: a session rebuilt from the tables is the one the file made -----------

template <class List, class T>
long position(const List& list, const T* record) {
  long i = 0;
  for (const auto& r : list) {
    if (&r == record) return i;
    ++i;
  }
  return record ? -2 : -1;
}

bool samebits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool sametree(const Node* a, const Node* b) {
  if (!a || !b) return a == b;
  if (a->type != b->type || a->data.index() != b->data.index()) return false;
  switch (a->data.index()) {
    case 0: return true;
    case 1: return nameval(a) == nameval(b);
    case 2: return intval(a) == intval(b);
    case 3: return fracval(a).num == fracval(b).num && fracval(a).den == fracval(b).den;
    case 4: return samebits(realval(a), realval(b));
    case 5: return samebits(dimval(a).value, dimval(b).value) && dimval(a).dims == dimval(b).dims;
    default: break;
  }
  if (kids(a).size() != kids(b).size()) return false;
  for (std::size_t i = 0; i < kids(a).size(); ++i)
    if (!sametree(kids(a)[i].get(), kids(b)[i].get())) return false;
  return true;
}

// What differs between the two sessions' records and indexes, or null.
const char* difference(Session& a, Session& b) {
  const Units &ua = a.units, &ub = b.units;
  if (ua.dimcount != ub.dimcount || ua.dims.size() != ub.dims.size()) return "the dimensions";
  for (auto i = ua.dims.begin(), j = ub.dims.begin(); i != ua.dims.end(); ++i, ++j)
    if (i->name != j->name || !(i->dims == j->dims) || position(ua.dims, ua.finddim(i->name)) != position(ub.dims, ub.finddim(j->name)) ||
        position(ua.dims, ua.derivedof(i->dims)) != position(ub.dims, ub.derivedof(j->dims)))
      return "a dimension";
  if (position(ua.dims, ua.fundtail) != position(ub.dims, ub.fundtail) ||
      position(ua.dims, ua.dimtail) != position(ub.dims, ub.dimtail))
    return "the last dimensions";
  if (ua.units.size() != ub.units.size()) return "the units";
  for (std::size_t i = 0; i < ua.units.size(); ++i) {
    const UnitDef &x = ua.units[i], &y = ub.units[i];
    if (x.name != y.name || !samebits(x.factor, y.factor) || !(x.dims == y.dims) || x.order != y.order ||
        position(ua.units, ua.findunit(x.name)) != position(ub.units, ub.findunit(y.name)) ||
        position(ua.units, ua.baseunit(x.dims)) != position(ub.units, ub.baseunit(y.dims)))
      return "a unit";
  }
  if (position(ua.units, ua.unittail) != position(ub.units, ub.unittail)) return "the last unit";
  if (ua.scales.size() != ub.scales.size()) return "the scales";
  for (std::size_t i = 0; i < ua.scales.size(); ++i) {
    const ScaleDef &x = ua.scales[i], &y = ub.scales[i];
    if (x.name != y.name || x.step != y.step || x.ref != y.ref || !samebits(x.factor, y.factor) ||
        !samebits(x.offset, y.offset) || !samebits(x.degree, y.degree) || !samebits(x.zero, y.zero) ||
        !(x.dims == y.dims) || position(ua.scales, ua.findscale(x.name)) != position(ub.scales, ub.findscale(y.name)))
      return "a scale";
  }
  if (position(ua.scales, ua.scaletail) != position(ub.scales, ub.scaletail)) return "the last scale";
  if (ua.symbols.size() != ub.symbols.size()) return "the symbols";
  for (std::size_t i = 0; i < ua.symbols.size(); ++i) {
    const SymbolDef &x = ua.symbols[i], &y = ub.symbols[i];
    if (x.name != y.name || x.text != y.text || !samebits(x.factor, y.factor) || !(x.dims == y.dims) ||
        x.prefixed != y.prefixed || position(ua.symbols, ua.findsymbol(x.name)) != position(ub.symbols, ub.findsymbol(y.name)))
      return "a symbol";
  }
  if (position(ua.symbols, ua.symboltail) != position(ub.symbols, ub.symboltail)) return "the last symbol";
  const Symbols &sa = a.symbols, &sb = b.symbols;
  if (sa.vars.size() != sb.vars.size()) return "the variables";
  for (auto i = sa.vars.begin(), j = sb.vars.begin(); i != sa.vars.end(); ++i, ++j) {
    if (i->name != j->name || i->busy != j->busy || !sametree(i->value.get(), j->value.get())) return "a variable";
    const auto &ra = sa.varsnamed(i->name), &rb = sb.varsnamed(j->name);
    if (ra.size() != rb.size()) return "a variable's records";
    for (std::size_t k = 0; k < ra.size(); ++k)
      if (position(sa.vars, &*ra[k]) != position(sb.vars, &*rb[k])) return "a variable's records";
  }
  if (sa.funcs.size() != sb.funcs.size()) return "the functions";
  for (auto i = a.symbols.funcs.begin(), j = b.symbols.funcs.begin(); i != a.symbols.funcs.end(); ++i, ++j)
    if (i->name != j->name || !sametree(i->params.get(), j->params.get()) || !sametree(i->body.get(), j->body.get()) ||
        position(sa.funcs, a.symbols.findfunc(i->name)) != position(sb.funcs, b.symbols.findfunc(j->name)))
      return "a function";
  if (a.pool.live != b.pool.live) return "the count of nodes";
  markstartup(b);
  const StartupMark &ma = a.mark, &mb = b.mark;
  if (position(sa.funcs, ma.lastfunc) != position(sb.funcs, mb.lastfunc) ||
      position(sa.vars, ma.lastvar) != position(sb.vars, mb.lastvar) ||
      position(ua.units, ma.lastunit) != position(ub.units, mb.lastunit) ||
      position(ua.dims, ma.lastderived) != position(ub.dims, mb.lastderived) ||
      position(ua.dims, ma.lastfund) != position(ub.dims, mb.lastfund) ||
      position(ua.scales, ma.lastscale) != position(ub.scales, mb.lastscale) ||
      position(ua.symbols, ma.lastsymbol) != position(ub.symbols, mb.lastsymbol))
    return "the start-up mark";
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mksnapshot startup-file output.cpp\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mksnapshot: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  Watchconsole console;
  Session s(console);
  console.session = &s;
  const char* why = "it loads another file or runs a command";
  if (!reachesout(bytes)) {
    readfile(s, argv[1], true);
    why = refusal(s, console);
  }
  Collected c;
  if (!why) {
    markstartup(s);
    collect(s, bytes, c);
    if (!c.t.regular || c.t.nodes != s.pool.live) why = "a record or a tree does not fit the tables";
  }
  if (!why) {
    Memoryconsole quiet;
    Session rebuilt(quiet);
    if (!restorestartup(rebuilt, c.snap, std::string_view(bytes))) {
      std::fprintf(stderr, "mksnapshot: the snapshot of %s does not restore\n", argv[1]);
      return 1;
    }
    if (const char* what = difference(s, rebuilt)) {
      std::fprintf(stderr, "mksnapshot: the snapshot of %s restores %s otherwise\n", argv[1], what);
      return 1;
    }
  }
  if (why) std::fprintf(stderr, "mksnapshot: no snapshot of %s: %s\n", argv[1], why);
  const std::string text = source(why ? nullptr : &c, why);

  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "mksnapshot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
