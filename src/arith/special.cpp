// The functions that take their arguments unevaluated: FACT, INTEGRATE and
// DERIVATIVE. Factorial is also the handler of the '!' operator.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"
#include "shell/terminal.h"

double partitions = 20;

const SpecialEntry specialtable[NUMSPECIAL] = {
    {"FACT", [](const Node* a, const Node*, const Node*, const Node*) {
       // FACT takes its argument as written; only an integer constant counts.
       Node* copy = copynode(a);
       Node* r = factorial(copy);
       freenode(copy);
       return r;
     }},
    {"INTEGRATE", integrate},
    {"DERIVATIVE", derivative},
};

Node* factorial(Node* node) {
  if (!node || node->type != NT_INTEGER) {
    errorcode = E_TYPE;
    return nullptr;
  }
  int64_t product = 1;
  for (int64_t i = 2; i <= intval(node); ++i) {
    product *= i;
    if (product > INT32_MAX) {
      errorcode = E_COMPUTE;
      return nullptr;
    }
  }
  return newinteger(static_cast<int32_t>(product));
}

namespace {

// The value of a number node as a real; false for anything else.
bool realof(const Node* n, double& v) {
  if (!isconstant(n)) return false;
  Node* copy = copynode(n);
  promote(copy, NT_REAL);
  v = realval(copy);
  freenode(copy);
  return true;
}

// Evaluates one integrand value; false with errorcode set when it is not a number.
bool sample(const Node* call, double& v) {
  Node* r = evaluate(call);
  const bool ok = !errorcode && realof(r, v);
  freenode(r);
  if (!ok && !errorcode) errorcode = E_TYPE;
  return ok;
}

}  // namespace

Node* integrate(const Node* f, const Node* a, const Node* b, const Node* p) {
  if (!f || !a || !b) return nullptr;
  if (p) {
    Node* count = evaluate(p);
    if (!count || count->type != NT_INTEGER || intval(count) < 1 || intval(count) > 32768) {
      std::printf("Partitions must be an integer from 1 to 32768.\n");
      freenode(count);
      return nullptr;
    }
    partitions = intval(count);
    freenode(count);
  }
  if (f->type != NT_NAME) {
    errorcode = E_TYPE;
    return nullptr;
  }
  double lo, hi;
  {
    Node* ra = evaluate(a);
    if (errorcode) {
      freenode(ra);
      return nullptr;
    }
    Node* rb = evaluate(b);
    if (errorcode) {
      freenode(ra);
      freenode(rb);
      return nullptr;
    }
    const bool ok = realof(ra, lo) && realof(rb, hi);
    freenode(ra);
    freenode(rb);
    if (!ok) {
      errorcode = E_TYPE;
      return nullptr;
    }
  }

  const double delta = (hi - lo) / partitions;
  std::printf("Integrating...\n Delta = %g\n", delta);
  if (std::fabs(delta) == 0) {
    std::printf("Cannot integrate on a non-existent interval!\n");
    return nullptr;
  }
  if (partitions > 30) std::printf(" (Please be patient while I think...)\n");

  Node* call = newcompound(NT_CALL);
  linknode(call, copynode(f));
  Node* x = linknode(call, newreal(lo));
  const long n = static_cast<long>(partitions);
  double sum = 0, v = 0;
  bool ok = sample(call, v);
  sum = v;
  for (long k = 1; ok && k < n; ++k) {
    realval(x) = lo + static_cast<double>(k) * delta;
    ok = !stopline() && sample(call, v);
    sum += 2 * v;
  }
  if (ok) {
    realval(x) = hi;
    ok = sample(call, v);
    sum += v;
  }
  freenode(call);
  if (!ok) return nullptr;
  return newreal((delta * 0.5) * sum);
}

namespace {

Node* built(int16_t type, Node* left, Node* right) {
  if (!left || !right) {
    freenode(left);
    freenode(right);
    return nullptr;
  }
  return newbinary(type, left, right);
}

// The derivative tree of e, before it is evaluated; null when some part of
// it cannot be differentiated.
Node* buildderivative(const Node* e) {
  if (!e) return nullptr;
  auto d = [](const Node* n) { return derivative(n, nullptr, nullptr, nullptr); };
  switch (e->type) {
    case NT_NAME: return newinteger(1);
    case NT_INTEGER:
    case NT_FRACTION:
    case NT_REAL:
    case NT_DIMNUM: return newinteger(0);
    case NT_CALL: return child(e, 1) ? d(child(e, 1)) : nullptr;
    case NT_ADD:
    case NT_SUB: {
      Node* dv = d(child(e, 1));
      if (!dv) return nullptr;
      Node* du = d(child(e, 0));
      return built(e->type, du, dv);
    }
    case NT_MUL:
    case NT_DIV: {
      Node* du = d(child(e, 0));
      if (!du) return nullptr;
      Node* dv = d(child(e, 1));
      if (!dv) {
        freenode(du);
        return nullptr;
      }
      const Node* u = child(e, 0);
      const Node* v = child(e, 1);
      // (du * v) + (u * dv), and for a quotient ((du * v) - (u * dv)) / v^2
      Node* terms = newbinary(e->type == NT_MUL ? NT_ADD : NT_SUB, newbinary(NT_MUL, du, copynode(v)),
                              newbinary(NT_MUL, copynode(u), dv));
      if (e->type == NT_MUL) return terms;
      return newbinary(NT_DIV, terms, newbinary(NT_POW, copynode(v), newinteger(2)));
    }
    case NT_POW: {
      Node* du = d(child(e, 0));
      if (!du) return nullptr;
      const Node* u = child(e, 0);
      const Node* v = child(e, 1);
      return newbinary(NT_MUL,
                       newbinary(NT_MUL, copynode(v),
                                 newbinary(NT_POW, copynode(u), newbinary(NT_SUB, copynode(v), newinteger(1)))),
                       du);
    }
    default: return nullptr;
  }
}

}  // namespace

Node* derivative(const Node* e, const Node*, const Node*, const Node*) {
  Node* tree = buildderivative(e);
  if (!tree) {
    // A call without arguments has no derivative, and that is no error.
    const bool emptycall = e && e->type == NT_CALL && !child(e, 1);
    if (!emptycall && !errorcode) errorcode = E_TYPE;
    return nullptr;
  }
  Node* result = evaluate(tree);
  freenode(tree);
  return result;
}
