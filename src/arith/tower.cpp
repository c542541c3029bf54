// The numeric tower: integer, fraction, real, dimensioned number. A lifted
// number is a new node that takes the old one's place.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "arith/arith.h"
#include "expr/expr.h"

namespace {

double numbervalue(const Node* node) {
  switch (node->type) {
    case NT_INTEGER: return intval(node);
    case NT_FRACTION: return static_cast<double>(fracval(node).num) / fracval(node).den;
    case NT_REAL: return realval(node);
    case NT_DIMNUM: return dimval(node).value;
    default: return 0;
  }
}

}  // namespace

Nodeptr promote(Nodeptr node, int16_t type) {
  if (!isconstant(node.get()) || node->type == type) return node;
  Pool& pool = *node->pool;
  if (type == NT_FRACTION) {
    if (node->type != NT_INTEGER) return node;
    const int32_t v = intval(node.get());
    // An integer outside the fraction's 16 bits cannot be one: it becomes a real.
    if (v < INT16_MIN || v > INT16_MAX) return newreal(pool, v);
    return newfraction(pool, static_cast<int16_t>(v), 1);
  }
  const double v = numbervalue(node.get());
  if (type == NT_REAL) return newreal(pool, v);
  if (type == NT_DIMNUM) return newdimnum(pool, v);
  return node;
}

void commontype(Nodeptr& a, Nodeptr& b) {
  int16_t target = NT_INTEGER;
  if (a->type == NT_FRACTION || b->type == NT_FRACTION) target = NT_FRACTION;
  if (a->type == NT_REAL || b->type == NT_REAL) target = NT_REAL;
  if (a->type == NT_DIMNUM || b->type == NT_DIMNUM) target = NT_DIMNUM;
  if (a->type != target) a = promote(std::move(a), target);
  if (b->type != target) b = promote(std::move(b), target);
  // A large integer lifted towards a fraction became a real; follow it.
  if (a->type != b->type) {
    a = promote(std::move(a), NT_REAL);
    b = promote(std::move(b), NT_REAL);
  }
}

void reducefraction(Nodeptr& node) {
  if (!node || node->type != NT_FRACTION) return;
  Pool& pool = *node->pool;
  long long n = fracval(node.get()).num, d = fracval(node.get()).den;
  if (d == 0) {
    node = newreal(pool, n == 0 ? std::numeric_limits<double>::quiet_NaN()
                                : (n > 0 ? 1 : -1) * std::numeric_limits<double>::infinity());
    return;
  }
  if (d < 0) {
    n = -n;
    d = -d;
  }
  if (n == 0) d = 1;
  const long long g = std::gcd(n, d);
  if (g > 1) {
    n /= g;
    d /= g;
  }
  if (d == 1) node = newinteger(pool, static_cast<int32_t>(n));
  else if (n > INT16_MAX || d > INT16_MAX) node = newreal(pool, static_cast<double>(n) / static_cast<double>(d));
  else fracval(node.get()) = Fraction{static_cast<int16_t>(n), static_cast<int16_t>(d)};
}
