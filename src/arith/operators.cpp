// The operator table and its handlers. Operands arrive as numbers of one
// type (except for '^'); results are new nodes, or null with the error set.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"
#include "units/units.h"

namespace {

// An exact integer result that does not fit 32 bits becomes a real.
Nodeptr makeinteger(Pool& pool, long long v) {
  // A sum such as 2147483647 + 1 arrives here as 2147483648, one past the range, and leaves as the
  // real 2147483648.0. Callers must widen to long long before they calculate, or the overflow
  // would happen before this test sees it.
  if (v >= INT32_MIN && v <= INT32_MAX) return newinteger(pool, static_cast<int32_t>(v));
  return newreal(pool, static_cast<double>(v));
}

// A fraction result: unreduced while it fits the fraction type, otherwise
// reduced in wide integers, and a real when even that does not fit. The
// sign always lives in the numerator.
Nodeptr makefraction(Pool& pool, long long num, long long den) {
  // A quotient can bring a negative denominator: 3/-2 becomes -3/2 here. The range tests below
  // check only the upper bound of den, so they rely on this step.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Small results keep their form: 1/2 + 1/2 comes in as 4/4 and stays 4/4 here.
  if (num >= INT16_MIN && num <= INT16_MAX && den <= INT16_MAX)
    return newfraction(pool, static_cast<int16_t>(num), static_cast<int16_t>(den));
  const long long g = std::gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  // 60000/60000 is too wide for 16 bits, reduces to 1/1 and becomes the integer 1. A numerator
  // still beyond 32 bits would become a real in makeinteger.
  if (den == 1) return makeinteger(pool, num);
  if (num >= INT16_MIN && num <= INT16_MAX && den <= INT16_MAX)
    return newfraction(pool, static_cast<int16_t>(num), static_cast<int16_t>(den));
  // 1/300 * 1/301 gives 1/90300, which has no common factor and a denominator above 32767, so only
  // a real can hold it.
  return newreal(pool, static_cast<double>(num) / static_cast<double>(den));
}


// Exponents add for a product (sign 1) and subtract for a quotient (sign -1): exponent 1 divided
// by exponent 3 in the same dimension leaves -2.
DimVector combine(const DimVector& a, const DimVector& b, int sign) {
  DimVector v{};
  for (int i = 0; i < MAXDIMS; ++i) v.e[i] = static_cast<int16_t>(a.e[i] + sign * b.e[i]);
  return v;
}

// Sets the error and yields null in one expression, so a handler can refuse its operands with a
// single return.
Nodeptr typemismatch(Session& s) {
  s.fail(E_TYPE);
  return nullptr;
}

Nodeptr computeerror(Session& s) {
  s.fail(E_COMPUTE);
  return nullptr;
}

bool integers(const Node* a, const Node* b) { return a->type == NT_INTEGER && b->type == NT_INTEGER; }

const char* const pointplus =
    "Error: two temperature readings cannot be added. A reading minus a reading is a difference\n"
    "(20 CELSIUS - 10 CELSIUS), and a reading plus a difference is a reading (20 CELSIUS + 5 DEGC).\n";
const char* const pointafter =
    "Error: a difference minus a temperature reading is no temperature; write the reading first\n"
    "(20 CELSIUS - 5 DEGC).\n";

// Addition and subtraction share their dimension check.
Nodeptr addsub(Session& s, const Node* a, const Node* b, int sign) {
  Pool& pool = s.pool;
  switch (a->type) {
    // Both operands are widened first, so the sum cannot overflow before makeinteger checks its
    // range.
    case NT_INTEGER: return makeinteger(pool, static_cast<long long>(intval(a)) + sign * static_cast<long long>(intval(b)));
    case NT_FRACTION: {
      const Fraction x = fracval(a), y = fracval(b);
      // Cross multiplication over the product of the denominators: 1/2 - 1/3 gives (1*3 - 1*2) /
      // (2*3) = 1/6. The 16-bit parts cannot overflow the wide type.
      return makefraction(pool, static_cast<long long>(x.num) * y.den + sign * static_cast<long long>(y.num) * x.den,
                          static_cast<long long>(x.den) * y.den);
    }
    case NT_REAL: return newreal(pool, realval(a) + sign * realval(b));
    case NT_DIMNUM: {
      const Dimnum &x = dimval(a), &y = dimval(b);
      const double v = x.value + sign * y.value;
      if (samedims(x, y)) {
        // A reading is a point: points differ by a difference, and a
        // difference moves a point.
        const char* refused = sign > 0 && x.point && y.point    ? pointplus
                              : sign < 0 && !x.point && y.point ? pointafter
                                                                : nullptr;
        // Only two combinations are refused: reading plus reading, and difference minus reading.
        // They must be stopped here, because the flag calculation below has no answer for them.
        if (refused) {
          s.fail(E_USAGE, refused);
          return nullptr;
        }
        Nodeptr r = newdimnum(pool, v, x.dims);
        // With the refused pairs gone, a sum is a reading when either side is one, and a
        // difference of values is a reading only when a point loses a plain difference. So 20
        // CELSIUS - 5 DEGC stays a reading, while 20 CELSIUS - 10 CELSIUS does not.
        dimval(r.get()).point = sign > 0 ? x.point || y.point : x.point && !y.point;
        return r;
      }
      // Unlike dimensions only warn: the bare values are still combined, and the result carries no
      // dimensions.
      s.warn(sign > 0 ? "Adding unlike dimensions!\n" : "Subtracting unlike dimensions!\n");
      return newdimnum(pool, v, DimVector{});
    }
    default: return typemismatch(s);
  }
}

Nodeptr opadd(Session& s, const Node* a, const Node* b) { return addsub(s, a, b, 1); }

}  // namespace

// Accepts null and nodes of other types, so refusepoint can test both operands without checking
// them first.
bool ispoint(const Node* n) { return n && n->type == NT_DIMNUM && dimval(n).point; }

const char* const pointscaled =
    "Error: a temperature reading cannot be multiplied, divided or raised (2 * 20 CELSIUS is no\n"
    "temperature). Use a difference (20 DEGC) or a temperature in kelvin (293.15 KELVIN).\n";

// True means the error is already set and the operation must not go on. Addition and subtraction
// are let through because addsub applies its own finer rules to readings.
bool refusepoint(Session& s, int16_t type, const Node* a, const Node* b) {
  if (type == NT_ADD || type == NT_SUB || (!ispoint(a) && !ispoint(b))) return false;
  s.fail(E_USAGE, pointscaled);
  return true;
}

namespace {

Nodeptr opsub(Session& s, const Node* a, const Node* b) { return addsub(s, a, b, -1); }

Nodeptr opmul(Session& s, const Node* a, const Node* b) {
  Pool& pool = s.pool;
  switch (a->type) {
    // One widened operand is enough for the multiplication to run in 64 bits, where the product of
    // two 32-bit integers fits.
    case NT_INTEGER: return makeinteger(pool, static_cast<long long>(intval(a)) * intval(b));
    case NT_FRACTION: {
      const Fraction x = fracval(a), y = fracval(b);
      return makefraction(pool, static_cast<long long>(x.num) * y.num, static_cast<long long>(x.den) * y.den);
    }
    case NT_REAL: return newreal(pool, realval(a) * realval(b));
    case NT_DIMNUM:
      return newdimnum(pool, dimval(a).value * dimval(b).value, combine(dimval(a).dims, dimval(b).dims, 1));
    default: return typemismatch(s);
  }
}

Nodeptr opdiv(Session& s, const Node* a, const Node* b) {
  Pool& pool = s.pool;
  switch (a->type) {
    case NT_INTEGER:
      if (intval(b) == 0) return computeerror(s);
      // Integer division gives a real even when it comes out even: 6 / 3 is 2.0, not the integer
      // 2.
      return newreal(pool, static_cast<double>(intval(a)) / intval(b));
    case NT_FRACTION: {
      const Fraction x = fracval(a), y = fracval(b);
      if (y.num == 0) return computeerror(s);
      // Multiplies by the inverse of y. A negative y puts its sign in the denominator, and
      // makefraction moves it: (1/2) / (-1/3) is 3/-2, then -3/2.
      return makefraction(pool, static_cast<long long>(x.num) * y.den, static_cast<long long>(x.den) * y.num);
    }
    case NT_REAL:
      if (realval(b) == 0.0) return computeerror(s);
      return newreal(pool, realval(a) / realval(b));
    case NT_DIMNUM:
      if (dimval(b).value == 0.0) return computeerror(s);
      return newdimnum(pool, dimval(a).value / dimval(b).value, combine(dimval(a).dims, dimval(b).dims, -1));
    default: return typemismatch(s);
  }
}

Nodeptr opneg(Session& s, const Node* a) {
  Pool& pool = s.pool;
  switch (a->type) {
    // Widened before negation, since -INT32_MIN does not fit 32 bits; it comes back as the real
    // 2147483648.0.
    case NT_INTEGER: return makeinteger(pool, -static_cast<long long>(intval(a)));
    case NT_FRACTION: return makefraction(pool, -static_cast<long long>(fracval(a).num), fracval(a).den);
    case NT_REAL: return newreal(pool, -realval(a));
    case NT_DIMNUM: return newdimnum(pool, -dimval(a).value, dimval(a).dims);
    default: return typemismatch(s);
  }
}

// Settles the special cases before calling std::pow, and turns an overflow into the largest finite
// value. The order of the tests matters, as each relies on those above it.
double powreal(Session& s, double base, double x) {
  // NaN passes through without a report. It has to be first, because comparisons with NaN are
  // false and would slip past the tests below.
  if (std::isnan(base) || std::isnan(x)) return std::pow(base, x);
  if (base == 0 && x == 0) {
    rangereport(s, "pow", "DOMAIN");
    return 1;
  }
  if (base == 0 && x < 0) {
    rangereport(s, "pow", "DOMAIN");
    return DBL_MAX;
  }
  // Zero and negative exponents were dealt with above, so x is positive here.
  if (base == 0) return 0;
  if (x == 0) return 1;
  // A negative base needs a whole exponent: (-8)^0.5 has no real value and gives NaN with a
  // report. An infinite exponent is left to std::pow.
  if (base < 0 && std::isfinite(x) && x != std::trunc(x)) {
    rangereport(s, "pow", "DOMAIN");
    return std::nan("");
  }
  const double r = std::pow(base, x);
  // Only infinity from finite operands counts as overflow. 10^400 becomes DBL_MAX and (-10)^401
  // becomes -DBL_MAX, while an infinite operand keeps its infinite result.
  if (std::isinf(r) && std::isfinite(base) && std::isfinite(x)) {
    rangereport(s, "pow", "OVERFLOW");
    return std::copysign(DBL_MAX, r);
  }
  // Results below the smallest normal double, such as 10^-310, are flushed to zero without a
  // report.
  if (r != 0 && std::fabs(r) < DBL_MIN) return 0;
  return r;
}

// A number's value as a real, as the tower would lift it.
double realof(const Node* n) {
  switch (n->type) {
    case NT_INTEGER: return intval(n);
    case NT_FRACTION: return static_cast<double>(fracval(n).num) / fracval(n).den;
    case NT_REAL: return realval(n);
    // Whatever the cases above do not match is read as a dimensioned number, so the caller must
    // pass a number node.
    default: return dimval(n).value;
  }
}

// The operands need not share a type here: the exponent is taken as a real, and a base without
// dimensions gives a real, so 2^3 is 8.0. An exponent that has dimensions is refused.
Nodeptr oppow(Session& s, const Node* a, const Node* b) {
  if (b->type == NT_DIMNUM) return typemismatch(s);
  const double x = realof(b);
  if (a->type == NT_DIMNUM) {
    DimVector v{};
    for (int i = 0; i < MAXDIMS; ++i) {
      // Exponents are cut towards zero to stay whole: 2 raised to 0.5 gives 1, and 3 raised to 0.5
      // gives 1.5, kept as 1.
      const double e = std::trunc(dimval(a).dims.e[i] * x);
      // Clamped before the cast, because converting a double outside the 16-bit range is
      // undefined. NaN arises when a zero exponent meets an infinite x, and counts as 0.
      v.e[i] = static_cast<int16_t>(std::isnan(e) ? 0 : std::fmax(INT16_MIN, std::fmin(INT16_MAX, e)));
    }
    return newdimnum(s.pool, powreal(s, dimval(a).value, x), v);
  }
  return newreal(s.pool, powreal(s, realof(a), x));
}

// Both operands are already evaluated when they get here, so nothing is short-circuited. Any
// nonzero integer is true, and the result is 1 or 0.
Nodeptr opand(Session& s, const Node* a, const Node* b) {
  if (!integers(a, b)) return typemismatch(s);
  return newinteger(s.pool, intval(a) != 0 && intval(b) != 0);
}

Nodeptr opor(Session& s, const Node* a, const Node* b) {
  if (!integers(a, b)) return typemismatch(s);
  return newinteger(s.pool, intval(a) != 0 || intval(b) != 0);
}

Nodeptr opmod(Session& s, const Node* a, const Node* b) {
  if (!integers(a, b)) return typemismatch(s);
  if (intval(b) == 0) return computeerror(s);
  if (intval(b) == -1) return newinteger(s.pool, 0);  // INT32_MIN % -1 would trap
  // The remainder takes the sign of the left operand: -7 MOD 3 is -1.
  return newinteger(s.pool, intval(a) % intval(b));
}

Nodeptr opbitand(Session& s, const Node* a, const Node* b) {
  if (!integers(a, b)) return typemismatch(s);
  return newinteger(s.pool, intval(a) & intval(b));
}

Nodeptr opbitor(Session& s, const Node* a, const Node* b) {
  if (!integers(a, b)) return typemismatch(s);
  return newinteger(s.pool, intval(a) | intval(b));
}

Nodeptr opnot(Session& s, const Node* a) {
  if (a->type != NT_INTEGER) return typemismatch(s);
  return newinteger(s.pool, intval(a) == 0);
}

Nodeptr opbitnot(Session& s, const Node* a) {
  if (a->type != NT_INTEGER) return typemismatch(s);
  // Flips all 32 bits, so ~5 is -6; use opnot for the logical 1 or 0.
  return newinteger(s.pool, ~intval(a));
}

}  // namespace

// ORDER OPERATORS: node type NT_OPBASE + index; the parser searches it in
// this order, so "&&" comes before "&" and binary "-" before negation.
const Operator optable[NUMOPS] = {
  //  name   prec  kind        binary     unary
    {"Null",   0, OK_NONE,    opadd,     nullptr},
    {"+",    120, OK_BINARY,  opadd,     nullptr},
    {"-",    120, OK_BINARY,  opsub,     nullptr},
    {"*",    130, OK_BINARY,  opmul,     nullptr},
    {"/",    130, OK_BINARY,  opdiv,     nullptr},
    {"^",    135, OK_BINARY,  oppow,     nullptr},
    {"AND",   50, OK_BINARY,  opand,     nullptr},
    {"NOT",  140, OK_PREFIX,  nullptr,   opnot},
    {"!",    132, OK_POSTFIX, nullptr,   factorial},
    {"OR",    40, OK_BINARY,  opor,      nullptr},
    {"MOD",  130, OK_BINARY,  opmod,     nullptr},
    {"-",    140, OK_PREFIX,  nullptr,   opneg},
    {"&&",    50, OK_BINARY,  opand,     nullptr},
    {"&",     80, OK_BINARY,  opbitand,  nullptr},
    {"~",    140, OK_PREFIX,  nullptr,   opbitnot},
    {"||",    40, OK_BINARY,  opor,      nullptr},
    {"|",     60, OK_BINARY,  opbitor,   nullptr},
};
