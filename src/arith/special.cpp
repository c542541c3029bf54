// The functions that take their arguments unevaluated: FACT, INTEGRATE and
// DERIVATIVE. Factorial is also the handler of the '!' operator.
#include <cmath>
#include <cstdint>
#include <string>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"

namespace {

Nodeptr fact(Session& s, const Node* a, const Node*, const Node*, const Node*) {
  // FACT takes its argument as written; only an integer constant counts.
  return factorial(s, a);
}

// Declared ahead so that the table can name them; the bodies need helpers that are defined further
// down.
Nodeptr integrate(Session& s, const Node* f, const Node* a, const Node* b, const Node* p);
Nodeptr derivative(Session& s, const Node* e, const Node*, const Node*, const Node*);

}  // namespace

const SpecialEntry specialtable[NUMSPECIAL] = {
    {"FACT", fact},
    {"INTEGRATE", integrate},
    {"DERIVATIVE", derivative},
};

// Serves both FACT and '!'. The node is not evaluated here, so anything but an integer node, null
// included, is a type error.
Nodeptr factorial(Session& s, const Node* node) {
  if (!node || node->type != NT_INTEGER) {
    s.fail(E_TYPE);
    return nullptr;
  }
  int64_t product = 1;
  // 0 and 1 skip the loop and give 1. The range is tested after each step, so 12! = 479001600
  // passes and 13! = 6227020800 ends the loop with an error, long before 64 bits could overflow.
  for (int64_t i = 2; i <= intval(node); ++i) {
    product *= i;
    if (product > INT32_MAX) {
      s.fail(E_COMPUTE);
      return nullptr;
    }
  }
  return newinteger(s.pool, static_cast<int32_t>(product));
}

namespace {

// The value of a number node as a real; false for anything else.
bool realof(const Node* n, double& v) {
  // v is left untouched when this returns false. For a dimensioned number only the value is taken,
  // without its dimensions.
  if (!isconstant(n)) return false;
  switch (n->type) {
    case NT_INTEGER: v = intval(n); break;
    case NT_FRACTION: v = static_cast<double>(fracval(n).num) / fracval(n).den; break;
    case NT_REAL: v = realval(n); break;
    default: v = dimval(n).value; break;
  }
  return true;
}

// Evaluates one integrand value; false with the error set when it is not a number.
bool sample(Session& s, const Node* call, double& v) {
  const Nodeptr r = evaluate(s, call);
  // When evaluation failed its error is already set and is kept; the type error below is only for
  // a result that is no number.
  if (s.failed()) return false;
  if (realof(r.get(), v)) return true;
  s.fail(E_TYPE);
  return false;
}

Nodeptr integrate(Session& s, const Node* f, const Node* a, const Node* b, const Node* p) {
  if (!f || !a || !b) return nullptr;
  if (p) {
    const Nodeptr count = evaluate(s, p);
    if (!count || count->type != NT_INTEGER || intval(count.get()) < 1 || intval(count.get()) > 32768) {
      s.warn("Partitions must be an integer from 1 to 32768.\n");
      return nullptr;
    }
    // The count is stored in the session, so a later call without p uses it again.
    s.set.partitions = intval(count.get());
  }
  // f must be a bare name, because it is copied below into a call node as the function to call.
  if (f->type != NT_NAME) {
    s.fail(E_TYPE);
    return nullptr;
  }
  double lo, hi;
  {
    const Nodeptr ra = evaluate(s, a);
    if (s.failed()) return nullptr;
    const Nodeptr rb = evaluate(s, b);
    if (s.failed()) return nullptr;
    if (!realof(ra.get(), lo) || !realof(rb.get(), hi)) {
      s.fail(E_TYPE);
      return nullptr;
    }
  }

  const double partitions = s.set.partitions;
  // Negative when the upper limit is below the lower one, which gives the integral its reversed
  // sign.
  const double delta = (hi - lo) / partitions;
  std::string line = "Integrating...\n Delta = ";
  printreal(s, line, delta);
  line += '\n';
  s.out(line);
  if (std::fabs(delta) == 0) {
    s.warn("Cannot integrate on a non-existent interval!\n");
    return nullptr;
  }
  if (partitions > 30) s.out(" (Please be patient while I think...)\n");

  // One call node serves every sample. x points at its argument, which the call owns, so writing
  // realval(x) changes the next evaluation without building a new tree.
  const Nodeptr call = newcompound(s.pool, NT_CALL);
  linknode(call.get(), copynode(f));
  Node* x = linknode(call.get(), newreal(s.pool, lo));
  const long n = static_cast<long>(partitions);
  double sum = 0, v = 0;
  bool ok = sample(s, call.get(), v);
  sum = v;
  for (long k = 1; ok && k < n; ++k) {
    // Computed from k each time instead of adding delta repeatedly, so rounding errors do not pile
    // up.
    realval(x) = lo + static_cast<double>(k) * delta;
    ok = sample(s, call.get(), v);
    sum += 2 * v;
  }
  if (ok) {
    // The last sample uses hi itself, as lo + n * delta could miss it by a rounding error.
    realval(x) = hi;
    ok = sample(s, call.get(), v);
    sum += v;
  }
  if (!ok) return nullptr;
  return newreal(s.pool, (delta * 0.5) * sum);
}

// Passes on a null from either side, so a part that has no derivative makes the whole tree null.
Nodeptr built(Pool& pool, int16_t type, Nodeptr left, Nodeptr right) {
  if (!left || !right) return nullptr;
  return newbinary(pool, type, std::move(left), std::move(right));
}

// The derivative tree of e, before it is evaluated; null when some part of
// it cannot be differentiated.
Nodeptr buildderivative(Session& s, const Node* e) {
  if (!e) return nullptr;
  Pool& pool = s.pool;
  // Recursion goes through derivative, not buildderivative, so each inner derivative is already
  // evaluated, and its error set, before it is placed in the tree.
  auto d = [&s](const Node* n) { return derivative(s, n, nullptr, nullptr, nullptr); };
  switch (e->type) {
    case NT_NAME: return newinteger(pool, 1);
    case NT_INTEGER:
    case NT_FRACTION:
    case NT_REAL:
    case NT_DIMNUM: return newinteger(pool, 0);
    case NT_CALL: return child(e, 1) ? d(child(e, 1)) : nullptr;
    case NT_ADD:
    case NT_SUB: {
      Nodeptr dv = d(child(e, 1));
      if (!dv) return nullptr;
      Nodeptr du = d(child(e, 0));
      return built(pool, e->type, std::move(du), std::move(dv));
    }
    case NT_MUL:
    case NT_DIV: {
      Nodeptr du = d(child(e, 0));
      if (!du) return nullptr;
      Nodeptr dv = d(child(e, 1));
      if (!dv) return nullptr;
      const Node* u = child(e, 0);
      const Node* v = child(e, 1);
      // (du * v) + (u * dv), and for a quotient ((du * v) - (u * dv)) / v^2
      Nodeptr terms = newbinary(pool, e->type == NT_MUL ? NT_ADD : NT_SUB,
                                newbinary(pool, NT_MUL, std::move(du), copynode(v)),
                                newbinary(pool, NT_MUL, copynode(u), std::move(dv)));
      if (e->type == NT_MUL) return terms;
      return newbinary(pool, NT_DIV, std::move(terms), newbinary(pool, NT_POW, copynode(v), newinteger(pool, 2)));
    }
    // Builds (v * u^(v - 1)) * du, so x^3 becomes (3 * x^(3 - 1)) * 1. u and v are copied because
    // e still belongs to the caller.
    case NT_POW: {
      Nodeptr du = d(child(e, 0));
      if (!du) return nullptr;
      const Node* u = child(e, 0);
      const Node* v = child(e, 1);
      return newbinary(pool, NT_MUL,
                       newbinary(pool, NT_MUL, copynode(v),
                                 newbinary(pool, NT_POW, copynode(u),
                                           newbinary(pool, NT_SUB, copynode(v), newinteger(pool, 1)))),
                       std::move(du));
    }
    default: return nullptr;
  }
}

Nodeptr derivative(Session& s, const Node* e, const Node*, const Node*, const Node*) {
  Nodeptr tree = buildderivative(s, e);
  if (!tree) {
    // A call without arguments has no derivative, and that is no error.
    const bool emptycall = e && e->type == NT_CALL && !child(e, 1);
    // The exemption covers only e itself. A call without arguments inside a larger expression
    // returns null quietly, and the enclosing level then sets the type error.
    if (!emptycall) s.fail(E_TYPE);
    return nullptr;
  }
  // The tree for x * x is (1 * x) + (x * 1); evaluation turns it into the final result.
  return evaluate(s, tree.get());
}

}  // namespace
