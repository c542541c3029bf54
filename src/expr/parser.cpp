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
#include <cstdio>
#include <cstring>
#include <vector>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"

static_assert(NT_OPBASE + NUMOPS - 1 == NT_LAST, "operator node types follow optable");

void getword(const char*& cursor, char* buf, std::size_t size) {
  skipwhite(cursor);
  std::size_t n = 0;
  auto put = [&](char c) {
    if (n + 1 < size) buf[n++] = c;
  };
  auto inword = [](char c) { return isletter(c) || isdigit10(c) || c == '_' || c == '.'; };
  if (*cursor) {
    const char first = *cursor++;
    put(first);
    if (inword(first))
      while (inword(*cursor)) put(*cursor++);
  }
  buf[n] = '\0';
}

namespace {

// The first prefix operator whose name starts the text, or 0.
int prefixop(const char* text) {
  for (int k = 1; k < NUMOPS; ++k) {
    const char* name = optable[k].name;
    if (optable[k].kind == OK_PREFIX && std::strncmp(text, name, std::strlen(name)) == 0) return k;
  }
  return 0;
}

// The operator due after an operand. Prefix-only operators are not taken
// here, so "2 NOT 3" ends the expression before NOT instead of silently
// dropping the 2.
int infixop(const char*& cursor) {
  skipwhite(cursor);
  for (int k = 1; k < NUMOPS; ++k) {
    const char* name = optable[k].name;
    const std::size_t len = std::strlen(name);
    if (std::strncmp(cursor, name, len) == 0) {
      if (optable[k].kind == OK_PREFIX) continue;
      cursor += len;
      return k;
    }
  }
  return 0;
}

// Folds an operator node whose operands are all constants into its value.
Node* fold(Node* node) {
  for (Node** kid = children(node); *kid; ++kid)
    if (!isconstant(*kid)) return node;
  Node* value = evaluate(node);
  freenode(node);
  return value;
}

Node* getoperand(const char*& cursor);

Node* getparens(const char*& cursor) {
  ++cursor;
  Node* inner = parseexpr(cursor);
  if (errorcode) return inner;
  if (*cursor == ')') ++cursor;
  else errorcode = E_PARENS;
  return inner;
}

Node* getname(const char*& cursor) {
  char word[WORDSIZE];
  getword(cursor, word);
  upcaseall(word);
  skipwhite(cursor);
  if (*cursor != '(') return newname(word);

  if (tracing) std::printf("Parsing function: '%s'\n", word);
  Node* call = newcompound(NT_CALL);
  linknode(call, newname(word));
  do {
    ++cursor;
    Node* arg = parseexpr(cursor);
    if (errorcode) {
      freenode(call);
      freenode(arg);
      return nullptr;
    }
    linknode(call, arg);
    skipwhite(cursor);
    if (tracing) {
      std::printf("Parameter parsed: ");
      shownode(arg);
      std::printf("\n");
    }
  } while (*cursor == ',');
  if (*cursor == ')') {
    ++cursor;
    return call;
  }
  errorcode = E_PARENS;
  freenode(call);
  return nullptr;
}

Node* getoperand(const char*& cursor) {
  skipwhite(cursor);
  if (isletter(*cursor)) return getname(cursor);
  if (*cursor == '(') return getparens(cursor);
  return getnumber(cursor);
}

}  // namespace

Node* parseexpr(const char*& cursor) {
  if (tracing) std::printf("Parsing: '%s'\n", cursor);
  errorcode = 0;
  std::vector<int> ops{0};
  std::vector<Node*> operands{nullptr};
  Node* value = nullptr;
  auto dropall = [&] {
    for (Node* n : operands) freenode(n);
  };

  for (;;) {
    skipwhite(cursor);
    while (const int k = prefixop(cursor)) {
      ops.push_back(k);
      cursor += std::strlen(optable[k].name);
      skipwhite(cursor);
    }
    value = getoperand(cursor);
    if (errorcode) {
      dropall();
      return value;
    }

    for (;;) {
      const int k = infixop(cursor);
      while (optable[k].precedence <= optable[ops.back()].precedence) {
        const int t = ops.back();
        if (optable[k].precedence == 0 && t == 0) return value;
        Node* node;
        if (optable[t].kind == OK_PREFIX) {
          node = newunary(static_cast<int16_t>(NT_OPBASE + t), value);
        } else {
          node = newbinary(static_cast<int16_t>(NT_OPBASE + t), operands.back(), value);
          operands.pop_back();
        }
        ops.pop_back();
        value = fold(node);
        if (errorcode) {
          dropall();
          return value;
        }
      }
      if (optable[k].kind == OK_POSTFIX) {
        value = fold(newunary(static_cast<int16_t>(NT_OPBASE + k), value));
        if (errorcode) {
          dropall();
          return value;
        }
        continue;
      }
      ops.push_back(k);
      operands.push_back(value);
      break;
    }
  }
}
