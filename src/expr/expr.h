// The expression engine: value nodes and their pool, number literals, the
// parser, the evaluator and the printer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct Dimnum;

// ---- nodes --------------------------------------------------------------------
// Operator nodes are NT_OPBASE + the operator's number in optable.
enum : int16_t {
  NT_NULL = 0, NT_NAME = 1, NT_INTEGER = 2, NT_FRACTION = 3, NT_REAL = 4,
  NT_DIMNUM = 5, NT_CALL = 6, NT_OPBASE = 6,
  NT_ADD = 7, NT_SUB, NT_MUL, NT_DIV, NT_POW, NT_AND, NT_NOT, NT_FACT, NT_OR,
  NT_MOD, NT_NEG, NT_ANDAND, NT_BITAND, NT_BITNOT, NT_OROR, NT_BITOR,
  NT_LAST = NT_BITOR,
};

struct Node {
  int16_t type;
  void* payload;  // owned; compound payloads are null-terminated Node* arrays
};

struct Fraction { int16_t num, den; };

extern long long nodecount;  // live nodes

Node* allocnode(int16_t type, std::size_t size);
Node* newname(const char* text);
Node* newreal(double value);
Node* newinteger(int32_t value);
Node* newfraction(int16_t num, int16_t den);
Node* newdimnum();
Node* newcompound(int16_t type);
Node* newunary(int16_t type, Node* child);
Node* newbinary(int16_t type, Node* left, Node* right);
Node* linknode(Node* parent, Node* child);
Node* unlinknode(Node* parent, Node* child);
void* reallocnode(Node* node, int16_t type, std::size_t size);
void freechildren(Node* node);
void freenode(Node* node);
std::size_t payloadsize(const Node* node);
Node* copynode(const Node* node);
bool samenode(const Node* a, const Node* b);
bool isconstant(const Node* node);
[[noreturn]] void nomemory(const char* routine);

inline bool iscompound(const Node* n) { return n && n->type >= NT_CALL; }
inline int32_t& intval(const Node* n) { return *static_cast<int32_t*>(n->payload); }
inline Fraction& fracval(const Node* n) { return *static_cast<Fraction*>(n->payload); }
inline double& realval(const Node* n) { return *static_cast<double*>(n->payload); }
inline Dimnum& dimval(const Node* n) { return *static_cast<Dimnum*>(n->payload); }
inline char* nameval(const Node* n) { return static_cast<char*>(n->payload); }
inline Node** children(const Node* n) { return static_cast<Node**>(n->payload); }
inline Node* child(const Node* n, int i) { return children(n)[i]; }
std::size_t childcount(const Node* n);

// ---- literals -------------------------------------------------------------------
Node* getnumber(const char*& cursor);
int digitvalue(char c);

// ---- parser -----------------------------------------------------------------------
constexpr std::size_t WORDSIZE = 60;  // words and names: 59 characters at most
// Returns the tree (owned by the caller; on error possibly partial) and leaves
// the cursor at the first character not used.
Node* parseexpr(const char*& cursor);
// Reads one word: a run of letters, digits, '_' and '.', or one other
// character. Longer words are consumed whole but cut to size-1 characters.
void getword(const char*& cursor, char* buf, std::size_t size = WORDSIZE);

// ---- evaluator ---------------------------------------------------------------------
Node* evaluate(const Node* node);
Node* evalvar(const char* name);
Node* evalcall(const Node* call);
Node* evalop(const Node* node);
void substitute(const char* name, const Node* value, Node* tree);

// ---- printer -------------------------------------------------------------------------
// forfile writes numbers so that they read back exactly whatever the base.
void printnode(std::FILE* out, const Node* node, bool forfile = false);
void shownode(const Node* node);
// A real as the printer writes it ("%g", with nan and inf spelt plainly).
void printreal(std::FILE* out, double value, bool forfile = false);
