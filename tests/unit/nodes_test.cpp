// The node pool: making, linking, copying, comparing and freeing nodes,
// and the live-node count.
#include <gtest/gtest.h>

#include "expr/expr.h"
#include "support.h"
#include "symbols/symbols.h"

namespace {

Node* sampletree() {  // F(1, (X + 2))
  Node* call = newcompound(NT_CALL);
  linknode(call, newname("F"));
  linknode(call, newinteger(1));
  linknode(call, newbinary(NT_ADD, newname("X"), newinteger(2)));
  return call;
}

TEST(Pool, FreeingATreeLowersTheCountByItsNodes) {
  const long long before = nodecount;
  Node* tree = sampletree();
  EXPECT_EQ(nodecount - before, 6);
  freenode(tree);
  EXPECT_EQ(nodecount, before);
  freenode(nullptr);
  EXPECT_EQ(nodecount, before);
}

TEST(Pool, CopyIsEqualAndSeparate) {
  Node* tree = sampletree();
  Node* copy = copynode(tree);
  EXPECT_TRUE(samenode(tree, copy));
  EXPECT_NE(child(copy, 2), child(tree, 2));
  freenode(tree);
  Capture out;
  printnode(out.stream(), copy);
  EXPECT_EQ(out.text(), "F(1,(X + 2))");
  freenode(copy);
}

TEST(Pool, CopyOfNullNodeIsNull) {
  Node* null = allocnode(NT_NULL, 0);
  EXPECT_EQ(copynode(null), nullptr);
  freenode(null);
}

TEST(Pool, LinkAndUnlink) {
  Node* seven = newinteger(7);
  Node* other = newinteger(8);
  EXPECT_EQ(linknode(seven, other), nullptr);
  EXPECT_EQ(intval(seven), 7);

  Node* parent = newcompound(NT_ADD);
  linknode(parent, seven);
  EXPECT_EQ(unlinknode(parent, other), other);  // not a child: unchanged
  EXPECT_EQ(childcount(parent), 1u);
  EXPECT_EQ(unlinknode(parent, seven), seven);
  EXPECT_EQ(childcount(parent), 0u);
  EXPECT_EQ(children(parent)[0], nullptr);
  freenode(parent);
  freenode(seven);
  freenode(other);
}

TEST(Pool, ReallocOfAnOperatorFreesItsChildren) {
  const long long before = nodecount;
  Node* node = newbinary(NT_MUL, newinteger(2), newname("X"));
  reallocnode(node, NT_INTEGER, sizeof(int32_t));
  intval(node) = 5;
  EXPECT_EQ(nodecount - before, 1);
  EXPECT_EQ(node->type, NT_INTEGER);
  freenode(node);
}

TEST(Pool, Samenode) {
  Node* a = newinteger(7);
  Node* b = newinteger(7);
  Node* r = newreal(7.0);
  Node* f1 = newfraction(1, 2);
  Node* f2 = newfraction(1, 2);
  EXPECT_TRUE(samenode(a, b));
  EXPECT_FALSE(samenode(a, r));
  EXPECT_FALSE(samenode(f1, f2));
  EXPECT_TRUE(samenode(f1, f1));
  EXPECT_FALSE(samenode(a, nullptr));
  for (Node* n : {a, b, r, f1, f2}) freenode(n);
}

// Whatever a failing line built is dropped: the count comes back to what
// it was, whichever stage failed.
TEST(Pool, FailingLinesLeakNothing) {
  if (varlist.empty()) initvars();
  run("LET Z := 0");
  run("DEFINE G(X) = X * Y + 1");
  const char* failing[] = {
      "(2+3",         "1\\0",          "2 3",           "X + 1/Z",       "FOO(1)",
      "F(1 2)",       "G(2) + 1/Z",    "7.5 MOD 2",     "LET A = (1",    "FACT(13)",
      "DERIVATIVE(-X)", "2 ^ (3 + (1/0))", "SIN(1) + (1 / Z)",
  };
  for (const char* line : failing) {
    const long long before = nodecount;
    run(line);
    EXPECT_NE(errorcode, 0) << line;
    EXPECT_EQ(nodecount, before) << line;
  }
}

}  // namespace
