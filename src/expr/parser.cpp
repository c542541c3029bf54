// The expression parser: operator precedence over optable, folding every
// operator whose operands are constants as soon as it is built.
//
//   expression := operand { infix-operator operand | postfix-operator }
//   operand    := { prefix-operator } primary
//   primary    := name | name "(" expression { "," expression } ")"
//               | "(" expression ")" | number [unit-expression]
//
// Whitespace may stand between any two items. Prefix operators bind tighter
// than every binary operator; binary operators group from the left.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"

static_assert(NT_OPBASE + NUMOPS - 1 == NT_LAST, "operator node types follow optable");

namespace {

// The characters an operator's name may begin with, in capitals: most
// places in a line begin none, and are passed over at once.
const auto opstarts = [] {
  std::array<bool, 256> starts{};
  for (int k = 1; k < NUMOPS; ++k) starts[static_cast<unsigned char>(optable[k].name[0])] = true;
  return starts;
}();

// Whether the operator's name starts the text, in any case: mod is MOD.
bool startsop(const char* text, int k) {
  const char* name = optable[k].name;
  if (upcase(text[0]) != name[0]) return false;
  for (std::size_t i = 1; name[i]; ++i)
    if (upcase(text[i]) != name[i]) return false;
  return true;
}

// The first prefix operator whose name starts the text, or 0.
int prefixop(const char* text) {
  if (!opstarts[static_cast<unsigned char>(upcase(*text))]) return 0;
  for (int k = 1; k < NUMOPS; ++k)
    if (optable[k].kind == OK_PREFIX && startsop(text, k)) return k;
  return 0;
}

// The operator due after an operand. Prefix-only operators are not taken
// here, so "2 NOT 3" ends the expression before NOT instead of silently
// dropping the 2.
int infixop(const char*& cursor) {
  skipwhite(cursor);
  if (!opstarts[static_cast<unsigned char>(upcase(*cursor))]) return 0;
  for (int k = 1; k < NUMOPS; ++k) {
    if (optable[k].kind == OK_PREFIX || !startsop(cursor, k)) continue;
    cursor += std::strlen(optable[k].name);
    return k;
  }
  return 0;
}

// Folds an operator node whose operands are all constants into its value.
Nodeptr fold(Session& s, Nodeptr node) {
  for (const Nodeptr& kid : kids(node.get()))
    if (!isconstant(kid.get())) return node;
  return evaluate(s, node.get());
}

// Parentheses and calls nest the parser itself, which must stop before the
// stack does; so must trees deeper than any routine may walk.
bool toodeepnow(Session& s, const Node* built) {
  if (s.depth < MAXDEPTH && (!built || built->height <= MAXHEIGHT)) return false;
  s.fail(E_USAGE, toodeep);
  return true;
}

Nodeptr getparens(Session& s, const char*& cursor) {
  const Depth level(s.depth);
  if (toodeepnow(s, nullptr)) return nullptr;
  ++cursor;
  Nodeptr inner = parseexpr(s, cursor);
  if (s.failed()) return nullptr;
  if (*cursor == ')') ++cursor;
  else s.fail(E_PARENS);
  return inner;
}

Nodeptr getname(Session& s, const char*& cursor) {
  char word[WORDSIZE];
  getword(cursor, word);
  upcaseall(word);
  skipwhite(cursor);
  if (*cursor != '(') return newname(s.pool, word);

  if (s.traceline()) s.say("Parsing function: '%s'\n", word);
  const Depth level(s.depth);
  if (toodeepnow(s, nullptr)) return nullptr;
  Nodeptr call = newcompound(s.pool, NT_CALL);
  linknode(call.get(), newname(s.pool, word));
  do {
    ++cursor;
    Nodeptr arg = parseexpr(s, cursor);
    if (s.failed()) return nullptr;
    Node* kept = linknode(call.get(), std::move(arg));
    skipwhite(cursor);
    if (s.traceline()) s.tracenode("Parameter parsed: ", kept);
  } while (*cursor == ',');
  if (*cursor == ')') {
    ++cursor;
    if (toodeepnow(s, call.get())) return nullptr;
    return call;
  }
  s.fail(E_PARENS);
  return nullptr;
}

Nodeptr getoperand(Session& s, const char*& cursor, bool& minus) {
  skipwhite(cursor);
  if (isletter(*cursor)) return getname(s, cursor);
  if (*cursor == '(') return getparens(s, cursor);
  return getnumber(s, cursor, &minus);
}

constexpr int NEGATE = NT_NEG - NT_OPBASE;

// A stack that holds its first few entries in place: an expression rarely
// waits on more than a few operators, and every parenthesis parses one.
template <class T, std::size_t N = 8>
class Smallstack {
 public:
  void push_back(T v) {
    if (n_ < N) here_[n_] = std::move(v);
    else more_.push_back(std::move(v));
    ++n_;
  }
  T& back() { return n_ <= N ? here_[n_ - 1] : more_.back(); }
  void pop_back() {
    --n_;
    if (n_ >= N) more_.pop_back();
    else here_[n_] = T{};
  }

 private:
  T here_[N]{};
  std::vector<T> more_;
  std::size_t n_ = 0;
};

}  // namespace

Nodeptr parseexpr(Session& s, const char*& cursor) {
  if (s.traceline()) {
    // Shown in capitals, as the line was read before words kept their case.
    std::string text = cursor;
    upcaseall(text.data());
    s.tracetext("Parsing: '", text, "'\n");
  }
  Smallstack<int> ops;
  ops.push_back(0);
  Smallstack<Nodeptr> operands;
  operands.push_back(nullptr);
  Nodeptr value;

  for (;;) {
    skipwhite(cursor);
    while (const int k = prefixop(cursor)) {
      ops.push_back(k);
      cursor += std::strlen(optable[k].name);
      skipwhite(cursor);
    }
    // A prefix minus binds tighter than everything, so a reading that takes
    // it as its sign changes nothing else.
    bool minus = ops.back() == NEGATE;
    value = getoperand(s, cursor, minus);
    if (s.failed()) return nullptr;
    if (ops.back() == NEGATE && !minus) ops.pop_back();

    for (;;) {
      const int k = infixop(cursor);
      while (optable[k].precedence <= optable[ops.back()].precedence) {
        const int t = ops.back();
        if (optable[k].precedence == 0 && t == 0) return value;
        Nodeptr node;
        const auto type = static_cast<int16_t>(NT_OPBASE + t);
        if (optable[t].kind == OK_PREFIX) {
          node = newunary(s.pool, type, std::move(value));
        } else {
          node = newbinary(s.pool, type, std::move(operands.back()), std::move(value));
          operands.pop_back();
        }
        ops.pop_back();
        value = fold(s, std::move(node));
        if (s.failed() || toodeepnow(s, value.get())) return nullptr;
      }
      if (optable[k].kind == OK_POSTFIX) {
        value = fold(s, newunary(s.pool, static_cast<int16_t>(NT_OPBASE + k), std::move(value)));
        if (s.failed() || toodeepnow(s, value.get())) return nullptr;
        continue;
      }
      ops.push_back(k);
      operands.push_back(std::move(value));
      break;
    }
  }
}
