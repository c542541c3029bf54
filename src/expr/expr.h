// The expression engine: value nodes and their pool, number literals, the
// parser and the printer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "ombrelix.h"
#include "units/units.h"

struct Session;
using ombrelix::Console;

// ---- nodes --------------------------------------------------------------------
// ORDER OPERATORS: operator nodes are NT_OPBASE + the operator's number in optable.
enum : int16_t {
  NT_NULL = 0, NT_NAME = 1, NT_INTEGER = 2, NT_FRACTION = 3, NT_REAL = 4,
  NT_DIMNUM = 5, NT_CALL = 6, NT_OPBASE = 6,
  NT_ADD = 7, NT_SUB, NT_MUL, NT_DIV, NT_POW, NT_AND, NT_NOT, NT_FACT, NT_OR,
  NT_MOD, NT_NEG, NT_ANDAND, NT_BITAND, NT_BITNOT, NT_OROR, NT_BITOR,
  NT_LAST = NT_BITOR,
};

struct Fraction { int16_t num, den; };

// Every node of a session is counted here from its making to its end, and
// has its memory from here: most nodes live for a part of one line, so the
// room of those that ended is handed out again before the heap is asked.
struct Pool {
  Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  long long live = 0;
  Console* console = nullptr;  // where the fatal out-of-memory stop reports

  void* take(std::size_t size);
  void give(void* room) noexcept;

 private:
  struct Spare { Spare* next; };
  Spare* spare_ = nullptr;  // the room of ended nodes
  // Blocks of room, carved from the front as nodes are made so that a short
  // run touches only the pages it uses.
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t used_ = 0;  // of the last block
};

struct Node;
using Nodeptr = std::unique_ptr<Node>;
using Children = std::vector<Nodeptr>;

// A value or an expression tree. A name, a call (its name first, then the
// arguments) and an operator own their parts.
struct Node final {
  int16_t type;
  int32_t height = 1;  // levels of the tree from this node down
  std::variant<std::monostate, std::string, int32_t, Fraction, double, Dimnum, Children> data;
  Pool* pool;

  Node(Pool& p, int16_t t) : type(t), pool(&p) { ++p.live; }
  ~Node() { --pool->live; }
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Nodes are made only in a pool and go back to the one they came from.
  static void* operator new(std::size_t size, Pool& p) { return p.take(size); }
  static void operator delete(void* room, Pool& p) noexcept { p.give(room); }
  static void operator delete(Node* node, std::destroying_delete_t) noexcept {
    Pool& p = *node->pool;
    node->~Node();
    p.give(node);
  }
};

// No tree may be deeper: the routines that walk trees recurse, and a tree
// that cannot be evaluated could not be kept or saved usefully either.
constexpr int MAXHEIGHT = 2000;

// Makes a node of the pool; memory running out here stops the program.
Nodeptr allocnode(Pool& pool, int16_t type);
Nodeptr newname(Pool& pool, std::string_view text);
Nodeptr newreal(Pool& pool, double value);
Nodeptr newinteger(Pool& pool, int32_t value);
Nodeptr newfraction(Pool& pool, int16_t num, int16_t den);
Nodeptr newdimnum(Pool& pool, double value = 1.0, const DimVector& dims = DimVector{});
Nodeptr newcompound(Pool& pool, int16_t type);
Nodeptr newunary(Pool& pool, int16_t type, Nodeptr child);
Nodeptr newbinary(Pool& pool, int16_t type, Nodeptr left, Nodeptr right);
// Appends a child to an operator or call, raising the parent's height;
// returns it, or null (and the child is dropped) when the parent is no compound.
Node* linknode(Node* parent, Nodeptr child);
// A deep copy in the same pool; null for null and for NT_NULL.
Nodeptr copynode(const Node* node);
bool samenode(const Node* a, const Node* b);
inline bool isconstant(const Node* node) { return node && node->type != NT_NAME && node->type < NT_CALL; }
// Reports the pool's live nodes and ends the program.
[[noreturn]] void nomemory(Pool& pool, const char* routine);

inline bool iscompound(const Node* n) { return n && n->type >= NT_CALL; }
inline int32_t& intval(Node* n) { return std::get<int32_t>(n->data); }
inline int32_t intval(const Node* n) { return std::get<int32_t>(n->data); }
inline Fraction& fracval(Node* n) { return std::get<Fraction>(n->data); }
inline Fraction fracval(const Node* n) { return std::get<Fraction>(n->data); }
inline double& realval(Node* n) { return std::get<double>(n->data); }
inline double realval(const Node* n) { return std::get<double>(n->data); }
inline Dimnum& dimval(Node* n) { return std::get<Dimnum>(n->data); }
inline const Dimnum& dimval(const Node* n) { return std::get<Dimnum>(n->data); }
inline const std::string& nameval(const Node* n) { return std::get<std::string>(n->data); }
inline Children& kids(Node* n) { return std::get<Children>(n->data); }
inline const Children& kids(const Node* n) { return std::get<Children>(n->data); }
// The i-th child, or null past the last.
inline Node* child(const Node* n, std::size_t i) {
  const Children& k = kids(n);
  return i < k.size() ? k[i].get() : nullptr;
}
std::size_t childcount(const Node* n);

// ---- literals -------------------------------------------------------------------
// Reads a number with its unit expression at the cursor. Where minus is
// given and set, a prefix minus stands right before the number; a reading of
// an absolute scale takes it as its own sign and clears it.
Nodeptr getnumber(Session& s, const char*& cursor, bool* minus = nullptr);
// The value of a digit character in bases up to 36; 91 for anything else.
int digitvalue(char c);

// ---- parser -----------------------------------------------------------------------
// Returns the tree (null on error, with the session's error set) and leaves
// the cursor at the first character not used.
Nodeptr parseexpr(Session& s, const char*& cursor);

// ---- printer -------------------------------------------------------------------------
// Appends the text of a node; forfile writes numbers so that they read back
// exactly whatever the base. Once out holds limit characters the rest of
// the tree is left out.
void printnode(const Session& s, std::string& out, const Node* node, bool forfile = false,
               std::size_t limit = std::string::npos);
// Prints the node on the console.
void shownode(Session& s, const Node* node);
// A real as the printer writes it: on the console "%g" to the significant
// digits of the DIGITS setting, with nan and inf spelt plainly; forfile
// writes the shortest digits that read back as the same real.
void printreal(const Session& s, std::string& out, double value, bool forfile = false);
// Those shortest digits of a finite real, in decimal, with a point or an
// exponent so that they read back as a real.
void exactreal(std::string& out, double value);
