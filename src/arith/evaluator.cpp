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

// Sets the session's frame for as long as it lives.
struct Inframe {
  Session& s;
  const Session::Frame* outer;
  Inframe(Session& session, const Session::Frame* f) : s(session), outer(session.frame) { s.frame = f; }
  ~Inframe() { s.frame = outer; }
  Inframe(const Inframe&) = delete;
  Inframe& operator=(const Inframe&) = delete;
};

// The value bound to the name in the body being evaluated, or null. Of two
// parameters of one name the first that has a value takes every place.
const Node* boundvalue(const Session& s, const std::string& name) {
  const Children& params = *s.frame->params;
  for (std::size_t i = 0; i < params.size(); ++i)
    if (s.frame->values[i] && nameval(params[i].get()) == name) return s.frame->values[i];
  return nullptr;
}

// An operand that evaluating would only copy: an integer, a real or a
// dimensioned number, or a parameter bound to one. Null for anything else,
// and one level short of the depth limit, where evaluating it would fail.
const Node* plainoperand(const Session& s, const Node* n) {
  if (!n || s.depth + 1 >= MAXDEPTH) return nullptr;
  if (n->type == NT_NAME && s.frame) n = boundvalue(s, nameval(n));
  return n && (n->type == NT_INTEGER || n->type == NT_REAL || n->type == NT_DIMNUM) ? n : nullptr;
}

// A call is the body with the arguments' values put in place of the
// parameters, evaluated. Where every value is a number that is the body
// evaluated as it stands with the parameters bound to the values, which
// copies nothing; an argument that is a number already is bound as it
// stands. A symbolic value could itself hold the name of a later
// parameter, which substitution would replace in turn, and the trace shows
// the substituted tree: those calls copy and substitute.
Nodeptr calluser(Session& s, const FuncDef& f, const Node* call) {
  const Children& params = kids(f.params.get());
  const Children& args = kids(call);
  constexpr std::size_t FEW = 8;
  const Node* fewbound[FEW] = {};
  Nodeptr fewowned[FEW];
  const bool many = params.size() > FEW;
  std::vector<const Node*> manybound(many ? params.size() : 0);
  std::vector<Nodeptr> manyowned(many ? params.size() : 0);
  const Node** bound = many ? manybound.data() : fewbound;  // each value
  Nodeptr* owned = many ? manyowned.data() : fewowned;      // those evaluated
  const bool tracing = s.set.tracing;
  bool numbers = !tracing;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (!tracing && i <= params.size()) {
      if (const Node* v = plainoperand(s, args[i].get())) {
        bound[i - 1] = v;
        continue;
      }
    }
    Nodeptr v = evaluate(s, args[i].get());
    if (s.traceline()) {
      std::string label;
      appendf(label, "Parameter %zu evaluated to: ", i);
      s.tracenode(label, v.get());
    }
    // An argument that failed fails the call; its error is the line's.
    if (s.failed()) return nullptr;
    if (i > params.size() || !v) continue;
    numbers = numbers && isconstant(v.get());
    bound[i - 1] = v.get();
    owned[i - 1] = std::move(v);
  }
  if (numbers) {
    const Session::Frame frame{&params, bound};
    const Inframe in(s, &frame);
    return evaluate(s, f.body.get());
  }
  Nodeptr work = copynode(f.body.get());
  for (std::size_t i = 0; i < params.size() && i + 1 < args.size(); ++i) {
    if (!bound[i]) continue;
    Nodeptr value = owned[i] ? std::move(owned[i]) : copynode(bound[i]);
    const std::string& name = nameval(params[i].get());
    std::size_t left = places(name, work.get());
    substitute(name, value, work, left);
  }
  const Inframe in(s, nullptr);
  return evaluate(s, work.get());
}

Nodeptr evalvar(Session& s, const std::string& name) {
  if (s.traceline()) s.say("Evaluating variable '%s'.\n", name.c_str());
  // A variable's value is no part of the body that names it.
  const Inframe in(s, nullptr);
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
    // These read their arguments as written, so inside a body they get
    // them with the parameters' numbers put in.
    const Nodeptr copy = s.frame ? boundcopy(s, call) : nullptr;
    const Inframe in(s, s.frame && copy ? nullptr : s.frame);
    const Node* c = copy ? copy.get() : call;
    const Node* a[4] = {child(c, 1), child(c, 2), child(c, 3), child(c, 4)};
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
  // Numbers of one type go to the handler as they stand, uncopied, after
  // the checks that numbers get below.
  if (const Node* a = plainoperand(s, child(node, 0))) {
    if (op.kind != OK_BINARY) return refusepoint(s, node->type, a, nullptr) ? nullptr : op.unary(s, a);
    const Node* b = plainoperand(s, child(node, 1));
    if (b && (a->type == b->type || node->type == NT_POW))
      return refusepoint(s, node->type, a, b) ? nullptr : op.binary(s, a, b);
  }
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

Nodeptr boundcopy(const Session& s, const Node* node) {
  if (!s.frame || !node) return copynode(node);
  if (node->type == NT_NAME) {
    const Node* v = boundvalue(s, nameval(node));
    return copynode(v ? v : node);
  }
  if (!iscompound(node)) return copynode(node);
  Nodeptr n = newcompound(*node->pool, node->type);
  const Children& k = kids(node);
  for (std::size_t i = 0; i < k.size(); ++i)
    linknode(n.get(), i == 0 && node->type == NT_CALL ? copynode(k[0].get()) : boundcopy(s, k[i].get()));
  return n;
}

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
      // A bound parameter stands for its number as if that had been put in
      // its place: nothing named is rewritten.
      if (const Node* v = s.frame ? boundvalue(s, nameval(node)) : nullptr) {
        result = copynode(v);
        break;
      }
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
