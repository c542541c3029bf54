// ABS, ROUND, FLOOR, CEIL, MIN and MAX: the functions that keep the type and
// the dimension of what they are given, where the elementary ones give reals.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"

namespace {

double valueof(const Node* n) {
  switch (n->type) {
    case NT_INTEGER: return intval(n);
    case NT_FRACTION: return static_cast<double>(fracval(n).num) / fracval(n).den;
    case NT_REAL: return realval(n);
    default: return dimval(n).value;
  }
}

DimVector dimsof(const Node* n) { return n->type == NT_DIMNUM ? dimval(n).dims : DimVector{}; }

// A whole number as an integer while it fits one, so that FACT, FACTOR and
// MOD take it; beyond 32 bits, and for nan and the infinities, a real.
Nodeptr whole(Pool& pool, double v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return newinteger(pool, static_cast<int32_t>(v));
  return newreal(pool, v);
}

// ROUND, FLOOR and CEIL: an integer is whole already; a dimensioned number
// is rounded in its default unit, the unit of factor 1 it is held and shown
// in (adding 0 turns -0 into 0).
Nodeptr rounded(Session& s, const Node* v, double (*f)(double)) {
  switch (v->type) {
    case NT_INTEGER: return copynode(v);
    case NT_DIMNUM: {
      Nodeptr r = copynode(v);  // a reading stays one
      dimval(r.get()).value = f(dimval(v).value) + 0.0;
      return r;
    }
    default: return whole(s.pool, f(valueof(v)) + 0.0);
  }
}

Nodeptr fnabs(Session& s, const Node* v) {
  switch (v->type) {
    case NT_INTEGER: {
      const long long i = std::llabs(intval(v));
      return i > INT32_MAX ? newreal(s.pool, static_cast<double>(i)) : newinteger(s.pool, static_cast<int32_t>(i));
    }
    case NT_FRACTION: {
      const Fraction f = fracval(v);
      if (f.num == INT16_MIN) return newreal(s.pool, -valueof(v));
      return newfraction(s.pool, static_cast<int16_t>(f.num < 0 ? -f.num : f.num), f.den);
    }
    case NT_REAL: return newreal(s.pool, std::fabs(realval(v)));
    default: {
      Nodeptr r = copynode(v);
      dimval(r.get()).value = std::fabs(dimval(v).value);
      return r;
    }
  }
}

Nodeptr fnround(Session& s, const Node* v) { return rounded(s, v, [](double x) { return std::round(x); }); }
Nodeptr fnfloor(Session& s, const Node* v) { return rounded(s, v, [](double x) { return std::floor(x); }); }
Nodeptr fnceil(Session& s, const Node* v) { return rounded(s, v, [](double x) { return std::ceil(x); }); }

// MIN and MAX give the chosen argument itself, of its own type; the first of
// equal ones, and the first nan, which orders against nothing.
Nodeptr pick(Session& s, const std::vector<Nodeptr>& args, bool greatest, const char* unlike) {
  const Node* best = args[0].get();
  for (const Nodeptr& a : args) {
    if (!samevector(dimsof(a.get()), dimsof(best))) {
      s.fail(E_USAGE, unlike);
      return nullptr;
    }
    // A temperature reading and a difference lie on no common scale.
    if (ispoint(a.get()) != ispoint(best)) {
      s.fail(E_USAGE, "Error: a temperature reading compares only with readings (20 CELSIUS, not 20 DEGC).\n");
      return nullptr;
    }
  }
  for (const Nodeptr& a : args) {
    if (std::isnan(valueof(best))) break;
    const double x = valueof(a.get()), b = valueof(best);
    if (std::isnan(x) || (greatest ? x > b : x < b)) best = a.get();
  }
  return copynode(best);
}

}  // namespace

// ORDER: MIN and MAX last, MAX the very last.
const EverydayEntry everydaytable[NUMEVERYDAY] = {
    {"ABS", fnabs, nullptr, "Error: ABS takes one number.\n"},
    {"ROUND", fnround, nullptr, "Error: ROUND takes one number.\n"},
    {"FLOOR", fnfloor, nullptr, "Error: FLOOR takes one number.\n"},
    {"CEIL", fnceil, nullptr, "Error: CEIL takes one number.\n"},
    {"MIN", nullptr, "Error: MIN takes numbers of one dimension.\n", "Error: MIN takes two or more numbers.\n"},
    {"MAX", nullptr, "Error: MAX takes numbers of one dimension.\n", "Error: MAX takes two or more numbers.\n"},
};

Nodeptr calleveryday(Session& s, const Node* call, int index) {
  const EverydayEntry& e = everydaytable[index];
  const std::size_t count = childcount(call) - 1;
  if (e.one ? count != 1 : count < 2) {
    s.fail(E_USAGE, e.usage);
    return nullptr;
  }
  const long long rewrites = s.rewrites;
  std::vector<Nodeptr> args;
  bool numbers = true;
  for (std::size_t i = 1; i <= count; ++i) {
    args.push_back(evaluate(s, child(call, i)));
    if (s.failed()) return nullptr;
    numbers = numbers && isconstant(args.back().get());
  }
  if (numbers) return e.one ? e.one(s, args[0].get()) : pick(s, args, index == NUMEVERYDAY - 1, e.unlike);
  // A symbolic argument leaves the call standing, as the elementary
  // functions do; when nothing was replaced, the evaluated arguments are
  // the written ones folded already.
  const bool novalue = std::any_of(args.begin(), args.end(), [](const Nodeptr& a) { return !a; });
  if (novalue || rewrites != s.rewrites) return foldconstants(s, copynode(call));
  Nodeptr n = allocnode(s.pool, NT_CALL);
  linknode(n.get(), copynode(child(call, 0)));
  for (Nodeptr& a : args) linknode(n.get(), std::move(a));
  return n;
}
