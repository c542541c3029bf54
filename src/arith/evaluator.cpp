// The evaluator: names resolve against the variables or stay symbolic, user
// functions are called by substitution, operators reach their handlers.
#include <algorithm>
#include <cstring>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"

// A function that calls itself, or a very long chain of variables, would
// otherwise recurse until the stack gives out.
const char* const toodeep = "Error: expression nested too deeply.\n";

namespace {

// The places where the name stands in the tree, except as the name of a call.
std::size_t places(const std::string& name, const Node* tree) {
  if (!tree) return 0;
  if (tree->type == NT_NAME) return nameval(tree) == name;
  if (!iscompound(tree)) return 0;
  const Children& k = kids(tree);
  std::size_t n = 0;
  for (std::size_t i = tree->type == NT_CALL ? 1 : 0; i < k.size(); ++i) n += places(name, k[i].get());
  return n;
}

// Puts the value at those places: copies of it, and at the last one the
// value itself, which saves copying an argument that grows.
void substitute(const std::string& name, Nodeptr& value, Nodeptr& tree, std::size_t& left) {
  if (!tree || !left) return;
  if (tree->type == NT_NAME) {
    if (nameval(tree.get()) == name) tree = --left ? copynode(value.get()) : std::move(value);
    return;
  }
  if (!iscompound(tree.get())) return;
  Children& k = kids(tree.get());
  for (std::size_t i = tree->type == NT_CALL ? 1 : 0; i < k.size(); ++i) substitute(name, value, k[i], left);
}

Nodeptr calluser(Session& s, const FuncDef& f, const Node* call) {
  Nodeptr work = copynode(f.body.get());
  const Children& params = kids(f.params.get());
  const Children& args = kids(call);
  for (std::size_t i = 1; i < args.size(); ++i) {
    Nodeptr v = evaluate(s, args[i].get());
    if (s.traceline()) {
      std::string label;
      appendf(label, "Parameter %zu evaluated to: ", i);
      s.tracenode(label, v.get());
    }
    // An argument that failed fails the call; its error is the line's.
    if (s.failed()) return nullptr;
    if (i > params.size() || !v) continue;
    const std::string& name = nameval(params[i - 1].get());
    std::size_t left = places(name, work.get());
    substitute(name, v, work, left);
  }
  return evaluate(s, work.get());
}

Nodeptr evalvar(Session& s, const std::string& name) {
  if (s.traceline()) s.say("Evaluating variable '%s'.\n", name.c_str());
  bool retry = false;
  for (const Symbols::Varpos& it : s.symbols.varsnamed(name)) {
    VarDef& v = *it;
    if (v.busy) continue;
    if (!v.value) return nullptr;
    // A later record of the name stands in for one whose value failed;
    // that failure was this look-up's own, so it goes with the retry.
    if (retry) s.clearerror();
    v.busy = 1;
    Nodeptr r = evaluate(s, v.value.get());
    v.busy = 0;
    if (!s.failed()) return r;
    if (s.errortext == toodeep || s.console->interrupted()) return nullptr;
    retry = true;
  }
  if (s.failed()) return nullptr;
  return newname(s.pool, name);
}

Nodeptr evalcall(Session& s, const Node* call) {
  const std::string& name = nameval(child(call, 0));
  if (s.traceline()) s.say("Evaluating function '%s'.\n", name.c_str());
  if (const FuncDef* f = s.symbols.findfunc(name)) {
    ++s.rewrites;
    return calluser(s, *f, call);
  }
  for (const SpecialEntry& e : specialtable) {
    if (name != e.name) continue;
    const Node* a[4] = {child(call, 1), child(call, 2), child(call, 3), child(call, 4)};
    if (!a[0]) return nullptr;
    ++s.rewrites;
    return e.handler(s, a[0], a[1], a[2], a[3]);
  }
  for (int i = 0; i < NUMMATH; ++i) {
    if (name != mathtable[i].name) continue;
    Nodeptr r = callmath(s, call, i);
    if (isconstant(r.get())) ++s.rewrites;  // a number in place of the call
    return r;
  }
  for (int i = 0; i < NUMEVERYDAY; ++i) {
    if (name != everydaytable[i].name) continue;
    Nodeptr r = calleveryday(s, call, i);
    if (isconstant(r.get())) ++s.rewrites;
    return r;
  }
  s.fail(E_NOFUNC);
  return nullptr;
}

Nodeptr evalop(Session& s, const Node* node) {
  const Operator& op = optable[node->type - NT_OPBASE];
  Nodeptr p = evaluate(s, child(node, 0));
  if (s.failed()) return nullptr;
  if (op.kind == OK_BINARY) {
    Nodeptr r = evaluate(s, child(node, 1));
    if (s.failed()) return nullptr;
    // An operand that gave no value at all (PREVIOUS before any result) makes
    // the whole operation give none.
    if (!p || !r) return nullptr;
    if (!isconstant(p.get()) || !isconstant(r.get())) return newbinary(s.pool, node->type, std::move(p), std::move(r));
    if (refusepoint(s, node->type, p.get(), r.get())) return nullptr;
    if (node->type != NT_POW) commontype(p, r);
    return op.binary(s, p.get(), r.get());
  }
  if (!p) return nullptr;
  if (!isconstant(p.get())) return newunary(s.pool, node->type, std::move(p));
  if (refusepoint(s, node->type, p.get(), nullptr)) return nullptr;
  return op.unary(s, p.get());
}

}  // namespace

Nodeptr evaluate(Session& s, const Node* node) {
  if (!node || s.failed()) return nullptr;
  if (s.depth >= MAXDEPTH) {
    s.fail(E_USAGE, toodeep);
    return nullptr;
  }
  if (s.console->interrupted()) {
    s.fail(E_USAGE, "Interrupted.\n");
    return nullptr;
  }
  const Depth level(s.depth);
  if (!isconstant(node) && s.traceline()) s.tracenode("Evaluating: ", node);
  Nodeptr result;
  switch (node->type) {
    case NT_NULL: break;
    case NT_NAME:
      result = evalvar(s, nameval(node));
      if (!result || result->type != NT_NAME || nameval(result.get()) != nameval(node)) ++s.rewrites;
      break;
    case NT_INTEGER:
    case NT_FRACTION:
    case NT_REAL:
    case NT_DIMNUM: result = copynode(node); break;
    case NT_CALL: result = evalcall(s, node); break;
    default:
      result = evalop(s, node);
      if (s.traceline()) s.tracenode("Result: ", result.get());
      break;
  }
  if (result && result->type == NT_FRACTION) {
    const Fraction f = fracval(result.get());
    reducefraction(result);
    if (result->type != NT_FRACTION || fracval(result.get()).num != f.num) ++s.rewrites;
  }
  if (result && result->height > MAXHEIGHT) {
    s.fail(E_USAGE, toodeep);
    return nullptr;
  }
  return result;
}

Nodeptr foldconstants(Session& s, Nodeptr tree) {
  if (!iscompound(tree.get())) return tree;
  Children& k = kids(tree.get());
  bool constants = tree->type != NT_CALL;
  tree->height = 1;
  for (std::size_t i = tree->type == NT_CALL ? 1 : 0; i < k.size(); ++i) {
    k[i] = foldconstants(s, std::move(k[i]));
    if (s.failed() || !k[i]) return nullptr;
    constants = constants && isconstant(k[i].get());
    tree->height = std::max(tree->height, k[i]->height + 1);
  }
  return constants ? evaluate(s, tree.get()) : std::move(tree);
}

Nodeptr evaltext(Session& s, const char*& cursor) {
  const Nodeptr tree = parseexpr(s, cursor);
  if (s.failed()) return nullptr;
  Nodeptr value = evaluate(s, tree.get());
  if (s.failed()) return nullptr;
  return value;
}
