// The start-up snapshot: the state that the start-up file makes, kept as
// constant tables by tools/mksnapshot, and the routine that rebuilds it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "session/session.h"

// A string of the snapshot's text.
struct Snaptext {
  std::uint32_t at;
  std::uint32_t size;
};
struct Snapdim {
  Snaptext name;
  std::uint16_t vector;  // in Snapshot::vectors
  bool fundamental;
};
struct Snapunit {
  Snaptext name;
  double factor;
  std::uint16_t vector;
};
struct Snapscale {
  Snaptext name, step, ref;
  double factor, offset, degree, zero;
  std::uint16_t vector;
};
struct Snapsymbol {
  Snaptext name, text;
  double factor;
  std::uint16_t vector;
  bool prefixed;
};
// Values, parameters and bodies are trees in Snapshot::nodes, each node a
// type byte and its payload: a name its length (a varint) and bytes, an
// integer 4 bytes, a fraction 2 and 2, a real 8, a dimensioned number 8 and
// a vector (a varint), a compound its count of children (a varint) and
// them. Numbers are little-endian; 255 stands for no tree.
struct Snapvar {
  Snaptext name;
  std::uint32_t value;  // the offset of its tree
};
struct Snapfunc {
  Snaptext name;
  std::uint32_t params, body;
};

struct Snapshot {
  bool usable = false;  // false: the file did something a snapshot cannot stand for
  std::uint64_t size = 0, hash = 0;  // of the file's bytes
  std::string_view text;
  std::span<const DimVector> vectors;
  std::span<const Snapdim> dims;  // in list order
  std::span<const Snapunit> units;
  std::span<const Snapscale> scales;
  std::span<const Snapsymbol> symbols;
  std::span<const Snapvar> vars;  // PREVIOUS's own record first
  std::span<const Snapfunc> funcs;
  std::span<const unsigned char> nodes;
  long long live = 0;  // the nodes that the trees hold
};

constexpr unsigned char SNAPNONE = 255;

// The hash a snapshot keeps of the file's bytes.
std::uint64_t snapshothash(std::string_view bytes);
// When the file at path holds exactly the bytes the snapshot was made from,
// makes the records of a fresh session as reading the file would have left
// them, and returns true. Otherwise (no such file, other bytes, an unusable
// snapshot, or memory running out) the session stays fresh and the file is
// to be read line by line.
bool restorestartup(Session& s, const Snapshot& snap, const char* path);
// The same with the file's bytes already in hand.
bool restorestartup(Session& s, const Snapshot& snap, std::string_view bytes);

// Makes the records of the snapshot without any file to compare: false
// when it is unusable or memory runs out.
bool restorebuiltin(Session& s, const Snapshot& snap);

// The snapshot of the start-up file beside the program, in the source that
// tools/mksnapshot makes; only the program links it.
extern const Snapshot startupsnapshot;
