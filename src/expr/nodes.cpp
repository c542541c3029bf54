// The node pool: every value and expression tree is made, copied and freed
// here, and counted in nodecount.
#include <cstdlib>
#include <cstring>

#include "expr/expr.h"
#include "units/units.h"

long long nodecount = 0;

namespace {

// Node payloads are plain bytes, so the pool uses the C heap directly; a
// failure is fatal by design.
void* heapalloc(std::size_t size, const char* routine) {
  void* p = std::malloc(size ? size : 1);
  if (!p) nomemory(routine);
  return p;
}

void* heaprealloc(void* block, std::size_t size, const char* routine) {
  void* p = std::realloc(block, size ? size : 1);
  if (!p) nomemory(routine);
  return p;
}

}  // namespace

void nomemory(const char* routine) {
  std::fflush(stdout);
  std::printf("\nOut of memory. [%s]\n%lld nodes were allocated.\n", routine, nodecount);
  std::fflush(stdout);
  std::_Exit(1);
}

Node* allocnode(int16_t type, std::size_t size) {
  auto* node = static_cast<Node*>(heapalloc(sizeof(Node), "allocnode"));
  node->type = type;
  node->payload = heapalloc(size, "allocnode");
  ++nodecount;
  return node;
}

Node* newname(const char* text) {
  const std::size_t len = std::strlen(text);
  Node* n = allocnode(NT_NAME, len + 1);
  std::memcpy(n->payload, text, len + 1);
  return n;
}

Node* newreal(double value) {
  Node* n = allocnode(NT_REAL, sizeof(double));
  realval(n) = value;
  return n;
}

Node* newinteger(int32_t value) {
  Node* n = allocnode(NT_INTEGER, sizeof(int32_t));
  intval(n) = value;
  return n;
}

Node* newfraction(int16_t num, int16_t den) {
  Node* n = allocnode(NT_FRACTION, sizeof(Fraction));
  fracval(n) = Fraction{num, den};
  return n;
}

Node* newdimnum() {
  Node* n = allocnode(NT_DIMNUM, sizeof(Dimnum));
  initdimnum(dimval(n));
  return n;
}

Node* newcompound(int16_t type) {
  Node* n = allocnode(type, sizeof(Node*));
  children(n)[0] = nullptr;
  return n;
}

Node* newunary(int16_t type, Node* c) {
  Node* n = newcompound(type);
  linknode(n, c);
  return n;
}

Node* newbinary(int16_t type, Node* left, Node* right) {
  Node* n = newcompound(type);
  linknode(n, left);
  linknode(n, right);
  return n;
}

std::size_t childcount(const Node* n) {
  if (!iscompound(n) || !n->payload) return 0;
  std::size_t count = 0;
  while (children(n)[count]) ++count;
  return count;
}

Node* linknode(Node* parent, Node* c) {
  if (!iscompound(parent)) return nullptr;
  const std::size_t count = childcount(parent);
  parent->payload = heaprealloc(parent->payload, (count + 2) * sizeof(Node*), "linknode");
  children(parent)[count] = c;
  children(parent)[count + 1] = nullptr;
  return c;
}

Node* unlinknode(Node* parent, Node* c) {
  if (!iscompound(parent)) return nullptr;
  Node** kids = children(parent);
  std::size_t i = 0;
  while (kids[i] && kids[i] != c) ++i;
  if (!kids[i]) return c;
  do {
    kids[i] = kids[i + 1];
  } while (kids[++i]);
  parent->payload = heaprealloc(parent->payload, i * sizeof(Node*), "unlinknode");
  return c;
}

void* reallocnode(Node* node, int16_t type, std::size_t size) {
  if (iscompound(node)) freechildren(node);
  node->payload = heaprealloc(node->payload, size, "reallocnode");
  node->type = type;
  return node->payload;
}

void freechildren(Node* node) {
  if (!iscompound(node) || !node->payload) return;
  Node** kids = children(node);
  for (std::size_t i = 0; kids[i]; ++i) freenode(kids[i]);
  kids[0] = nullptr;
}

void freenode(Node* node) {
  if (!node) return;
  if (iscompound(node)) freechildren(node);
  std::free(node->payload);
  std::free(node);
  --nodecount;
}

std::size_t payloadsize(const Node* node) {
  switch (node->type) {
    case NT_NULL: return 0;
    case NT_NAME: return std::strlen(nameval(node)) + 1;
    case NT_INTEGER: return sizeof(int32_t);
    case NT_FRACTION: return sizeof(Fraction);
    case NT_REAL: return sizeof(double);
    case NT_DIMNUM: return sizeof(Dimnum);
    default: return (childcount(node) + 1) * sizeof(Node*);
  }
}

Node* copynode(const Node* node) {
  if (!node || node->type == NT_NULL) return nullptr;
  if (!iscompound(node)) {
    const std::size_t size = payloadsize(node);
    Node* n = allocnode(node->type, size);
    std::memcpy(n->payload, node->payload, size);
    return n;
  }
  Node* n = newcompound(node->type);
  for (Node** kid = children(node); *kid; ++kid) linknode(n, copynode(*kid));
  return n;
}

bool samenode(const Node* a, const Node* b) {
  if (a == b) return true;
  if (!a || !b || a->type != b->type) return false;
  switch (a->type) {
    case NT_NULL: return true;
    case NT_NAME: return std::strcmp(nameval(a), nameval(b)) == 0;
    case NT_INTEGER: return intval(a) == intval(b);
    case NT_REAL: return realval(a) == realval(b);
    case NT_FRACTION:
    case NT_DIMNUM: return false;
    default: break;
  }
  Node** ka = children(a);
  Node** kb = children(b);
  for (;; ++ka, ++kb) {
    if (!*ka) return !*kb;
    if (!*kb || !samenode(*ka, *kb)) return false;
  }
}

bool isconstant(const Node* node) {
  return node && node->type != NT_NAME && !iscompound(node);
}
