// Arithmetic and functions: the numeric tower, the operator table and its
// handlers, the elementary and special functions and FACTOR.
#pragma once
#include <cstdint>

struct Node;

// ---- numeric tower ---------------------------------------------------------------
void promote(Node* node, int16_t type);
void commontype(Node* a, Node* b);
void reducefraction(Node* node);

// ---- operators ----------------------------------------------------------------------
enum OpKind : int16_t { OK_NONE = 0, OK_BINARY = 1, OK_PREFIX = 2, OK_POSTFIX = 3 };
using Binaryop = Node* (*)(Node*, Node*);
using Unaryop = Node* (*)(Node*);
struct Operator {
  const char* name;
  int16_t precedence;
  OpKind kind;
  Binaryop binary;  // for binary operators
  Unaryop unary;    // for prefix and postfix operators
};
constexpr int NUMOPS = 17;
extern const Operator optable[NUMOPS];

Node* opadd(Node* a, Node* b);
Node* opsub(Node* a, Node* b);
Node* opmul(Node* a, Node* b);
Node* opdiv(Node* a, Node* b);
Node* oppow(Node* a, Node* b);
Node* opand(Node* a, Node* b);
Node* opor(Node* a, Node* b);
Node* opmod(Node* a, Node* b);
Node* opbitand(Node* a, Node* b);
Node* opbitor(Node* a, Node* b);
Node* opnot(Node* a);
Node* opneg(Node* a);
Node* opbitnot(Node* a);

// ---- functions --------------------------------------------------------------------------
// Writes "name: kind error" on the error stream, after flushing the console.
void rangereport(const char* routine, const char* kind);
double powreal(double base, double exponent);  // the power with its range reports

struct MathEntry { const char* name; double (*routine)(double); };
constexpr int NUMMATH = 10;
extern const MathEntry mathtable[NUMMATH];
Node* callmath(const Node* call, int index);

using Specialfn = Node* (*)(const Node*, const Node*, const Node*, const Node*);
struct SpecialEntry { const char* name; Specialfn handler; };
constexpr int NUMSPECIAL = 3;
extern const SpecialEntry specialtable[NUMSPECIAL];
extern double partitions;
Node* factorial(Node* node);
Node* integrate(const Node* f, const Node* a, const Node* b, const Node* p);
Node* derivative(const Node* e, const Node*, const Node*, const Node*);

void dofactor(char* args);
