// The operator table and its handlers. Operands arrive as numbers of one
// type (except for '^'); results are new nodes, or null with errorcode set.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"
#include "units/units.h"

namespace {

// An exact integer result that does not fit 32 bits becomes a real.
Node* makeinteger(long long v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return newinteger(static_cast<int32_t>(v));
  return newreal(static_cast<double>(v));
}

// A fraction result: unreduced while it fits the fraction type, otherwise
// reduced in wide integers, and a real when even that does not fit. The
// sign always lives in the numerator.
Node* makefraction(long long num, long long den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (num >= INT16_MIN && num <= INT16_MAX && den <= INT16_MAX)
    return newfraction(static_cast<int16_t>(num), static_cast<int16_t>(den));
  const long long g = std::gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  if (den == 1) return makeinteger(num);
  if (num >= INT16_MIN && num <= INT16_MAX && den <= INT16_MAX)
    return newfraction(static_cast<int16_t>(num), static_cast<int16_t>(den));
  return newreal(static_cast<double>(num) / static_cast<double>(den));
}

Node* makedimnum(double value, const DimVector& dims) {
  Node* n = newdimnum();
  dimval(n).value = value;
  dimval(n).dims = dims;
  return n;
}

DimVector combine(const DimVector& a, const DimVector& b, int sign) {
  DimVector v{};
  for (int i = 0; i < MAXDIMS; ++i) v.e[i] = static_cast<int16_t>(a.e[i] + sign * b.e[i]);
  return v;
}

Node* typemismatch() {
  errorcode = E_TYPE;
  return nullptr;
}

Node* computeerror() {
  errorcode = E_COMPUTE;
  return nullptr;
}

bool integers(const Node* a, const Node* b) { return a->type == NT_INTEGER && b->type == NT_INTEGER; }

// Addition and subtraction share their dimension check.
Node* addsub(Node* a, Node* b, int sign) {
  switch (a->type) {
    case NT_INTEGER: return makeinteger(static_cast<long long>(intval(a)) + sign * static_cast<long long>(intval(b)));
    case NT_FRACTION: {
      const Fraction x = fracval(a), y = fracval(b);
      return makefraction(static_cast<long long>(x.num) * y.den + sign * static_cast<long long>(y.num) * x.den,
                          static_cast<long long>(x.den) * y.den);
    }
    case NT_REAL: return newreal(realval(a) + sign * realval(b));
    case NT_DIMNUM: {
      const Dimnum &x = dimval(a), &y = dimval(b);
      const double v = x.value + sign * y.value;
      if (samedims(x, y)) return makedimnum(v, x.dims);
      std::printf(sign > 0 ? "Adding unlike dimensions!\n" : "Subtracting unlike dimensions!\n");
      return makedimnum(v, DimVector{});
    }
    default: return typemismatch();
  }
}

}  // namespace

Node* opadd(Node* a, Node* b) { return addsub(a, b, 1); }
Node* opsub(Node* a, Node* b) { return addsub(a, b, -1); }

Node* opmul(Node* a, Node* b) {
  switch (a->type) {
    case NT_INTEGER: return makeinteger(static_cast<long long>(intval(a)) * intval(b));
    case NT_FRACTION: {
      const Fraction x = fracval(a), y = fracval(b);
      return makefraction(static_cast<long long>(x.num) * y.num, static_cast<long long>(x.den) * y.den);
    }
    case NT_REAL: return newreal(realval(a) * realval(b));
    case NT_DIMNUM:
      return makedimnum(dimval(a).value * dimval(b).value, combine(dimval(a).dims, dimval(b).dims, 1));
    default: return typemismatch();
  }
}

Node* opdiv(Node* a, Node* b) {
  switch (a->type) {
    case NT_INTEGER:
      if (intval(b) == 0) return computeerror();
      return newreal(static_cast<double>(intval(a)) / intval(b));
    case NT_FRACTION: {
      const Fraction x = fracval(a), y = fracval(b);
      if (y.num == 0) return computeerror();
      return makefraction(static_cast<long long>(x.num) * y.den, static_cast<long long>(x.den) * y.num);
    }
    case NT_REAL:
      if (realval(b) == 0.0) return computeerror();
      return newreal(realval(a) / realval(b));
    case NT_DIMNUM:
      if (dimval(b).value == 0.0) return computeerror();
      return makedimnum(dimval(a).value / dimval(b).value, combine(dimval(a).dims, dimval(b).dims, -1));
    default: return typemismatch();
  }
}

Node* opneg(Node* a) {
  switch (a->type) {
    case NT_INTEGER: return makeinteger(-static_cast<long long>(intval(a)));
    case NT_FRACTION: return makefraction(-static_cast<long long>(fracval(a).num), fracval(a).den);
    case NT_REAL: return newreal(-realval(a));
    case NT_DIMNUM: return makedimnum(-dimval(a).value, dimval(a).dims);
    default: return typemismatch();
  }
}

double powreal(double base, double x) {
  if (std::isnan(base) || std::isnan(x)) return std::pow(base, x);
  if (base == 0 && x == 0) {
    rangereport("pow", "DOMAIN");
    return 1;
  }
  if (base == 0 && x < 0) {
    rangereport("pow", "DOMAIN");
    return DBL_MAX;
  }
  if (base == 0) return 0;
  if (x == 0) return 1;
  if (base < 0 && std::isfinite(x) && x != std::trunc(x)) {
    rangereport("pow", "DOMAIN");
    return std::nan("");
  }
  const double r = std::pow(base, x);
  if (std::isinf(r) && std::isfinite(base) && std::isfinite(x)) {
    rangereport("pow", "OVERFLOW");
    return std::copysign(DBL_MAX, r);
  }
  if (r != 0 && std::fabs(r) < DBL_MIN) return 0;
  return r;
}

Node* oppow(Node* a, Node* b) {
  if (b->type == NT_DIMNUM) return typemismatch();
  promote(b, NT_REAL);
  const double x = realval(b);
  if (a->type == NT_DIMNUM) {
    DimVector v{};
    for (int i = 0; i < MAXDIMS; ++i) {
      const double e = std::trunc(dimval(a).dims.e[i] * x);
      v.e[i] = static_cast<int16_t>(std::isnan(e) ? 0 : std::fmax(INT16_MIN, std::fmin(INT16_MAX, e)));
    }
    return makedimnum(powreal(dimval(a).value, x), v);
  }
  promote(a, NT_REAL);
  return newreal(powreal(realval(a), x));
}

Node* opand(Node* a, Node* b) {
  if (!integers(a, b)) return typemismatch();
  return newinteger(intval(a) != 0 && intval(b) != 0);
}

Node* opor(Node* a, Node* b) {
  if (!integers(a, b)) return typemismatch();
  return newinteger(intval(a) != 0 || intval(b) != 0);
}

Node* opmod(Node* a, Node* b) {
  if (!integers(a, b)) return typemismatch();
  if (intval(b) == 0) return computeerror();
  if (intval(b) == -1) return newinteger(0);  // INT32_MIN % -1 would trap
  return newinteger(intval(a) % intval(b));
}

Node* opbitand(Node* a, Node* b) {
  if (!integers(a, b)) return typemismatch();
  return newinteger(intval(a) & intval(b));
}

Node* opbitor(Node* a, Node* b) {
  if (!integers(a, b)) return typemismatch();
  return newinteger(intval(a) | intval(b));
}

Node* opnot(Node* a) {
  if (a->type != NT_INTEGER) return typemismatch();
  return newinteger(intval(a) == 0);
}

Node* opbitnot(Node* a) {
  if (a->type != NT_INTEGER) return typemismatch();
  return newinteger(~intval(a));
}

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
