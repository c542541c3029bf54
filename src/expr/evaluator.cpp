// The evaluator: names resolve against varlist or stay symbolic, user
// functions are called by substitution, operators reach their handlers.
#include <cstdio>
#include <cstring>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"
#include "shell/terminal.h"
#include "symbols/symbols.h"

namespace {

// A function that calls itself, or a very long chain of variables, would
// otherwise recurse until the stack gives out.
constexpr int MAXDEPTH = 2000;
int depth = 0;
// Set once the limit is met and kept until the outermost evaluation returns:
// an argument that failed does not stop its call, so without it F(F(X))
// would climb back to the limit from every level and never finish.
bool runaway = false;
const char* const toodeep = "Error: expression nested too deeply.\n";

struct DepthGuard {
  DepthGuard() { ++depth; }
  ~DepthGuard() {
    if (--depth == 0) runaway = false;
  }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

void trace(const char* label, const Node* node) {
  std::printf("%s", label);
  shownode(node);
  std::printf("\n");
}

Node* calluser(const FuncDef& f, const Node* call) {
  Node* work = copynode(f.body);
  const std::size_t nparams = childcount(f.params);
  for (std::size_t i = 1; children(call)[i]; ++i) {
    Node* v = evaluate(children(call)[i]);
    if (tracing) {
      std::printf("Parameter %zu evaluated to: ", i);
      shownode(v);
      std::printf("\n");
    }
    if (i <= nparams && v) substitute(nameval(child(f.params, static_cast<int>(i - 1))), v, work);
    freenode(v);
  }
  Node* r = evaluate(work);
  freenode(work);
  return r;
}

}  // namespace

Node* evaluate(const Node* node) {
  if (!node || stopline()) return nullptr;
  if (runaway || depth >= MAXDEPTH) {
    runaway = true;
    errorcode = E_USAGE;
    errortext = toodeep;
    return nullptr;
  }
  const DepthGuard guard;
  if (tracing && !isconstant(node)) trace("Evaluating: ", node);
  Node* result = nullptr;
  switch (node->type) {
    case NT_NULL: break;
    case NT_NAME: result = evalvar(nameval(node)); break;
    case NT_INTEGER:
    case NT_FRACTION:
    case NT_REAL:
    case NT_DIMNUM: result = copynode(node); break;
    case NT_CALL: result = evalcall(node); break;
    default:
      result = evalop(node);
      if (tracing) trace("Result: ", result);
      break;
  }
  if (result && result->type == NT_FRACTION) reducefraction(result);
  return result;
}

Node* evalvar(const char* name) {
  if (tracing) std::printf("Evaluating variable '%s'.\n", name);
  for (VarDef& v : varlist) {
    if (v.busy || v.name != name) continue;
    if (!v.value) return nullptr;
    errorcode = 0;
    v.busy = 1;
    Node* r = evaluate(v.value);
    v.busy = 0;
    if (!errorcode) return r;
    freenode(r);
    if (errortext == toodeep) return nullptr;
  }
  return newname(name);
}

Node* evalcall(const Node* call) {
  const char* name = nameval(child(call, 0));
  if (tracing) std::printf("Evaluating function '%s'.\n", name);
  for (const FuncDef& f : funclist)
    if (f.name == name) return calluser(f, call);
  for (const SpecialEntry& e : specialtable) {
    if (std::strcmp(e.name, name) != 0) continue;
    Node* const* args = children(call) + 1;
    if (!args[0]) return nullptr;
    const Node* a[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < 4 && args[i]; ++i) a[i] = args[i];
    return e.handler(a[0], a[1], a[2], a[3]);
  }
  for (int i = 0; i < NUMMATH; ++i)
    if (std::strcmp(mathtable[i].name, name) == 0) return callmath(call, i);
  errorcode = E_NOFUNC;
  return nullptr;
}

void substitute(const char* name, const Node* value, Node* tree) {
  if (!tree) return;
  if (tree->type == NT_NAME) {
    if (std::strcmp(nameval(tree), name) != 0) return;
    if (!iscompound(value)) {
      const std::size_t size = payloadsize(value);
      void* payload = reallocnode(tree, value->type, size);
      std::memcpy(payload, value->payload, size);
    } else {
      reallocnode(tree, value->type, sizeof(Node*));
      children(tree)[0] = nullptr;
      for (Node** kid = children(value); *kid; ++kid) linknode(tree, copynode(*kid));
    }
    return;
  }
  if (!iscompound(tree)) return;
  Node** kids = children(tree);
  for (std::size_t i = tree->type == NT_CALL ? 1 : 0; kids[i]; ++i) {
    substitute(name, value, kids[i]);
    kids = children(tree);
  }
}

Node* evalop(const Node* node) {
  const Operator& op = optable[node->type - NT_OPBASE];
  Node* p = evaluate(child(node, 0));
  if (errorcode) {
    freenode(p);
    return nullptr;
  }
  if (op.kind == OK_BINARY) {
    Node* r = evaluate(child(node, 1));
    if (errorcode) {
      freenode(p);
      freenode(r);
      return nullptr;
    }
    // An operand that gave no value at all (PREVIOUS before any result) makes
    // the whole operation give none.
    if (!p || !r) {
      freenode(p);
      freenode(r);
      return nullptr;
    }
    if (!isconstant(p) || !isconstant(r)) return newbinary(node->type, p, r);
    if (node->type != NT_POW) commontype(p, r);
    Node* result = op.binary(p, r);
    freenode(p);
    freenode(r);
    return result;
  }
  if (!p) return nullptr;
  if (!isconstant(p)) return newunary(node->type, p);
  Node* result = op.unary(p);
  freenode(p);
  return result;
}
