// The node pool: every value and expression tree is made and copied here,
// and counted in its pool from its making to its end.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "expr/expr.h"
#include "session/session.h"

// A node that cannot be had throws std::bad_alloc, which fails the line
// at work (the dispatcher catches it); whatever was made on the way is
// released as the stack unwinds.
Nodeptr allocnode(Pool& pool, int16_t type) {
  auto n = std::make_unique<Node>(pool, type);
  if (type >= NT_CALL) n->data.emplace<Children>();
  return n;
}

Nodeptr newname(Pool& pool, std::string_view text) {
  Nodeptr n = allocnode(pool, NT_NAME);
  n->data.emplace<std::string>(text);
  return n;
}

Nodeptr newreal(Pool& pool, double value) {
  Nodeptr n = allocnode(pool, NT_REAL);
  n->data = value;
  return n;
}

Nodeptr newinteger(Pool& pool, int32_t value) {
  Nodeptr n = allocnode(pool, NT_INTEGER);
  n->data = value;
  return n;
}

Nodeptr newfraction(Pool& pool, int16_t num, int16_t den) {
  Nodeptr n = allocnode(pool, NT_FRACTION);
  n->data = Fraction{num, den};
  return n;
}

Nodeptr newdimnum(Pool& pool, double value, const DimVector& dims) {
  Nodeptr n = allocnode(pool, NT_DIMNUM);
  n->data = Dimnum{value, dims};
  return n;
}

Nodeptr newcompound(Pool& pool, int16_t type) { return allocnode(pool, type); }

Nodeptr newunary(Pool& pool, int16_t type, Nodeptr c) {
  Nodeptr n = newcompound(pool, type);
  linknode(n.get(), std::move(c));
  return n;
}

Nodeptr newbinary(Pool& pool, int16_t type, Nodeptr left, Nodeptr right) {
  Nodeptr n = newcompound(pool, type);
  linknode(n.get(), std::move(left));
  linknode(n.get(), std::move(right));
  return n;
}

std::size_t childcount(const Node* n) { return iscompound(n) ? kids(n).size() : 0; }

Node* linknode(Node* parent, Nodeptr c) {
  if (!iscompound(parent) || !c) return nullptr;
  Children& k = kids(parent);
  k.push_back(std::move(c));
  parent->height = std::max(parent->height, k.back()->height + 1);
  return k.back().get();
}

Nodeptr copynode(const Node* node) {
  if (!node || node->type == NT_NULL) return nullptr;
  Nodeptr n = allocnode(*node->pool, node->type);
  if (!iscompound(node)) {
    std::visit([&](const auto& v) {
      if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, Children>) n->data = v;
    }, node->data);
    return n;
  }
  for (const Nodeptr& kid : kids(node)) linknode(n.get(), copynode(kid.get()));
  return n;
}

bool samenode(const Node* a, const Node* b) {
  if (a == b) return true;
  if (!a || !b || a->type != b->type) return false;
  switch (a->type) {
    case NT_NULL: return true;
    case NT_NAME: return nameval(a) == nameval(b);
    case NT_INTEGER: return intval(a) == intval(b);
    case NT_REAL: return realval(a) == realval(b);
    case NT_FRACTION:
    case NT_DIMNUM: return false;
    default: break;
  }
  const Children &ka = kids(a), &kb = kids(b);
  if (ka.size() != kb.size()) return false;
  for (std::size_t i = 0; i < ka.size(); ++i)
    if (!samenode(ka[i].get(), kb[i].get())) return false;
  return true;
}

bool isconstant(const Node* node) {
  return node && node->type != NT_NAME && !iscompound(node);
}
