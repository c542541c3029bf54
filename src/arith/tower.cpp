// The numeric tower: integer, fraction, real, dimensioned number. Nodes are
// retyped in place so every pointer to them stays valid.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "arith/arith.h"
#include "expr/expr.h"
#include "units/units.h"

namespace {

void setreal(Node* node, double v) {
  *static_cast<double*>(reallocnode(node, NT_REAL, sizeof(double))) = v;
}

void setdimnum(Node* node, double v) {
  auto* d = static_cast<Dimnum*>(reallocnode(node, NT_DIMNUM, sizeof(Dimnum)));
  initdimnum(*d);
  d->value = v;
}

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

void promote(Node* node, int16_t type) {
  if (!isconstant(node) || node->type == type) return;
  if (type == NT_FRACTION) {
    if (node->type != NT_INTEGER) return;
    const int32_t v = intval(node);
    // An integer outside the fraction's 16 bits cannot be one: it becomes a real.
    if (v < INT16_MIN || v > INT16_MAX) setreal(node, v);
    else *static_cast<Fraction*>(reallocnode(node, NT_FRACTION, sizeof(Fraction))) =
        Fraction{static_cast<int16_t>(v), 1};
    return;
  }
  const double v = numbervalue(node);
  if (type == NT_REAL) setreal(node, v);
  else if (type == NT_DIMNUM) setdimnum(node, v);
}

void commontype(Node* a, Node* b) {
  int16_t target = NT_INTEGER;
  if (a->type == NT_FRACTION || b->type == NT_FRACTION) target = NT_FRACTION;
  if (a->type == NT_REAL || b->type == NT_REAL) target = NT_REAL;
  if (a->type == NT_DIMNUM || b->type == NT_DIMNUM) target = NT_DIMNUM;
  if (a->type != target) promote(a, target);
  if (b->type != target) promote(b, target);
  // A large integer lifted towards a fraction became a real; follow it.
  if (a->type != b->type) {
    promote(a, NT_REAL);
    promote(b, NT_REAL);
  }
}

void reducefraction(Node* node) {
  if (!node || node->type != NT_FRACTION) return;
  long long n = fracval(node).num, d = fracval(node).den;
  if (d == 0) {
    setreal(node, n == 0 ? std::numeric_limits<double>::quiet_NaN()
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
  if (d == 1) {
    *static_cast<int32_t*>(reallocnode(node, NT_INTEGER, sizeof(int32_t))) = static_cast<int32_t>(n);
  } else if (n > INT16_MAX || d > INT16_MAX) {
    setreal(node, static_cast<double>(n) / static_cast<double>(d));
  } else {
    fracval(node) = Fraction{static_cast<int16_t>(n), static_cast<int16_t>(d)};
  }
}
