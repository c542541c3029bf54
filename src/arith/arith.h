// Arithmetic and evaluation: the numeric tower, the operator table and its
// handlers, the elementary and special functions, and the evaluator.
#pragma once
#include <cstdint>

#include "expr/expr.h"

struct Session;

// ---- numeric tower ---------------------------------------------------------------
// The value of a number as the given type (an integer outside 16 bits asked
// to be a fraction becomes a real); anything else comes back as it was.
Nodeptr promote(Nodeptr node, int16_t type);
// Lifts both numbers to the higher of their types.
void commontype(Nodeptr& a, Nodeptr& b);
// A fraction in lowest terms with a positive denominator, or the integer or
// real it stands for; other nodes stay as they are.
void reducefraction(Nodeptr& node);

// ---- operators ----------------------------------------------------------------------
enum OpKind : int16_t { OK_NONE = 0, OK_BINARY = 1, OK_PREFIX = 2, OK_POSTFIX = 3 };
// Handlers take numbers of one type (except '^') and return a new value, or
// null with the session's error set.
using Binaryop = Nodeptr (*)(Session&, const Node*, const Node*);
using Unaryop = Nodeptr (*)(Session&, const Node*);
struct Operator {
  const char* name;
  int16_t precedence;
  OpKind kind;
  Binaryop binary;  // for binary operators
  Unaryop unary;    // for prefix and postfix operators
};
constexpr int NUMOPS = 17;
extern const Operator optable[NUMOPS];
// A temperature reading, a point of its scale.
bool ispoint(const Node* n);
// Fails the line when an operator other than + and - meets a reading; the
// elementary functions refuse one with the same message.
bool refusepoint(Session& s, int16_t type, const Node* a, const Node* b);
extern const char* const pointscaled;

// ---- functions --------------------------------------------------------------------------
// Writes "name: kind error" on the error stream, after the console's output.
void rangereport(Session& s, const char* routine, const char* kind);

struct MathEntry { const char* name; double (*routine)(Session&, double); };
constexpr int NUMMATH = 10;
extern const MathEntry mathtable[NUMMATH];
Nodeptr callmath(Session& s, const Node* call, int index);

// The special functions take their arguments unevaluated (null past the last).
using Specialfn = Nodeptr (*)(Session&, const Node*, const Node*, const Node*, const Node*);
struct SpecialEntry { const char* name; Specialfn handler; };
constexpr int NUMSPECIAL = 3;
extern const SpecialEntry specialtable[NUMSPECIAL];
Nodeptr factorial(Session& s, const Node* node);

// The everyday functions keep their argument's type and dimension. one
// handles ABS, ROUND, FLOOR and CEIL; MIN and MAX (the last two entries)
// have none and refuse unlike dimensions with the unlike text. usage is
// the message of a wrong number of arguments.
using Onefn = Nodeptr (*)(Session&, const Node*);
struct EverydayEntry { const char* name; Onefn one; const char* unlike; const char* usage; };
constexpr int NUMEVERYDAY = 6;
extern const EverydayEntry everydaytable[NUMEVERYDAY];
Nodeptr calleveryday(Session& s, const Node* call, int index);

// ---- evaluator ---------------------------------------------------------------------
// Evaluation levels, and parentheses being parsed, at most.
constexpr int MAXDEPTH = 2000;
// Counts one level of s.depth for as long as it lives.
struct Depth {
  int& depth;
  explicit Depth(int& d) : depth(d) { ++depth; }
  ~Depth() { --depth; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;
};
// The value of a tree (owned by the caller): names resolve against the
// variables or stay symbolic. Null without a value, or with the error set.
Nodeptr evaluate(Session& s, const Node* node);
// The message of an evaluation, a tree or a parse nested beyond the limits.
extern const char* const toodeep;
// Folds every operator whose operands are all numbers, from the leaves up,
// as the parser folds a line: a call that stays symbolic keeps its
// arguments as written, but a user function's arguments may have been put
// into them. Null with the error set when a fold fails.
Nodeptr foldconstants(Session& s, Nodeptr tree);
// A copy of a node of what is being evaluated; inside a function body whose
// parameters are bound, with their numbers put in place of their names, as
// the body would read had they been substituted.
Nodeptr boundcopy(const Session& s, const Node* node);
// Parses and evaluates one expression at the cursor; null with the error set.
Nodeptr evaltext(Session& s, const char*& cursor);
