// The node pool: every value and expression tree is made and copied here,
// and counted in its pool from its making to its end.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "expr/expr.h"
#include "session/session.h"

void nomemory(Pool& pool, const char* routine) {
  // Nothing here may allocate: the console is emptied first so that the
  // message fits in the room it already has.
  char text[160];
  std::snprintf(text, sizeof text, "\nOut of memory. [%s]\n%lld nodes were allocated.\n", routine, pool.live);
  if (pool.console) {
    pool.console->flush();
    pool.console->out(text);
    pool.console->flush();
  }
  // _Exit runs no destructors and no exit handlers, so nothing walks or frees the node trees after
  // memory has run out.
  std::_Exit(1);
}

namespace {
constexpr std::size_t NODESPERBLOCK = 1024;
// Rounds the node size up to a multiple of its alignment, so that the slot at SLOT * i is aligned
// wherever the block's start is. A size of 50 with an alignment of 8 would give 57 / 8 * 8 = 56.
constexpr std::size_t SLOT = (sizeof(Node) + alignof(Node) - 1) / alignof(Node) * alignof(Node);
}  // namespace

// Sanitized builds take every node from the heap.
void* Pool::take(std::size_t size) {
#ifdef OMBRELIX_SANITIZED
  return ::operator new(size);
#else
  (void)size;  // always sizeof(Node): nothing derives from it
  // The room given back last is handed out first. Its link is read here, before the new node is
  // built over it.
  if (spare_) {
    Spare* s = spare_;
    spare_ = s->next;
    return s;
  }
  // used_ counts slots of the last block only, so the 1025th node without spare room opens a
  // second block. It is reset after push_back: if that throws, the pool is left as it was.
  if (blocks_.empty() || used_ == NODESPERBLOCK) {
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(SLOT * NODESPERBLOCK));
    used_ = 0;
  }
  return blocks_.back().get() + SLOT * used_++;
#endif
}

void Pool::give(void* room) noexcept {
#ifdef OMBRELIX_SANITIZED
  ::operator delete(room);
#else
  // The link lies in the ended node's own room, so giving back needs no memory and cannot fail.
  // Blocks are freed only with the pool, which must therefore outlive its nodes.
  spare_ = ::new (room) Spare{spare_};
#endif
}

// Below NT_CALL the payload stays empty until the caller sets it; reading it earlier through
// intval and the like would throw.
Nodeptr allocnode(Pool& pool, int16_t type) {
  try {
    Nodeptr n(new (pool) Node(pool, type));
    // Room for two children at once: an operator, or a call of one
    // argument, then never grows its list.
    if (type >= NT_CALL) n->data.emplace<Children>().reserve(2);
    return n;
  } catch (const std::bad_alloc&) {
    nomemory(pool, "allocnode");
  }
}

Nodeptr newname(Pool& pool, std::string_view text) {
  Nodeptr n = allocnode(pool, NT_NAME);
  try {
    n->data.emplace<std::string>(text);
  } catch (const std::bad_alloc&) {
    nomemory(pool, "allocnode");
  }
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

// Stores the parts as given: reducing them and refusing a zero denominator is left to the caller,
// as the literal reader does.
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
  // Read before the child is moved away. Only this parent is raised, not its ancestors, so a
  // subtree must be complete before it is linked: in (a+b)*c the leaves have 1, the sum 2 and the
  // product 3.
  parent->height = std::max(parent->height, c->height + 1);
  try {
    k.push_back(std::move(c));
  } catch (const std::bad_alloc&) {
    nomemory(*parent->pool, "linknode");
  }
  return k.back().get();
}

Nodeptr copynode(const Node* node) {
  if (!node || node->type == NT_NULL) return nullptr;
  Nodeptr n = allocnode(*node->pool, node->type);
  // Numbers, the most copied, without a visit of the payload.
  switch (node->type) {
    case NT_INTEGER: n->data = intval(node); return n;
    case NT_FRACTION: n->data = fracval(node); return n;
    case NT_REAL: n->data = realval(node); return n;
    case NT_DIMNUM: n->data = dimval(node); return n;
    default: break;
  }
  if (!iscompound(node)) {
    try {
      std::visit([&](const auto& v) {
        // Children hold unique owners and cannot be copied, yet the visitor must compile for every
        // alternative, hence the compile-time test.
        if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, Children>) n->data = v;
      }, node->data);
    } catch (const std::bad_alloc&) {
      nomemory(*node->pool, "allocnode");
    }
    return n;
  }
  const Children& k = kids(node);
  // allocnode has already made room for two.
  if (k.size() > 2) {
    try {
      kids(n.get()).reserve(k.size());
    } catch (const std::bad_alloc&) {
      nomemory(*node->pool, "linknode");
    }
  }
  // Linking copies in order also rebuilds the height, which is not copied from the source.
  for (const Nodeptr& kid : k) linknode(n.get(), copynode(kid.get()));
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
  // Equal sizes make the shared index below valid for both lists.
  if (ka.size() != kb.size()) return false;
  for (std::size_t i = 0; i < ka.size(); ++i)
    if (!samenode(ka[i].get(), kb[i].get())) return false;
  return true;
}

