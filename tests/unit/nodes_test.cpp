// The node pool: making, linking, copying, comparing and freeing nodes,
// and the live-node count.
#include <gtest/gtest.h>

#include "expr/expr.h"
#include "support.h"
#include "arith/arith.h"

namespace {

// Checks who owns a node and when it is freed, mostly by comparing pool().live before and after a
// step. The pool may already hold nodes, so the tests look at differences from a count taken
// first, not at totals. The sample tree has six nodes: the call, F, 1, the sum, X and 2. The last
// test sends whole lines through run() instead of building nodes by hand.
Nodeptr sampletree() {  // F(1, (X + 2))
  Nodeptr call = newcompound(pool(), NT_CALL);
  linknode(call.get(), newname(pool(), "F"));
  linknode(call.get(), newinteger(pool(), 1));
  linknode(call.get(), newbinary(pool(), NT_ADD, newname(pool(), "X"), newinteger(pool(), 2)));
  return call;
}

TEST(Pool, FreeingATreeLowersTheCountByItsNodes) {
  const long long before = pool().live;
  Nodeptr tree = sampletree();
  EXPECT_EQ(pool().live - before, 6);
  tree.reset();
  EXPECT_EQ(pool().live, before);
}

TEST(Pool, CopyIsEqualAndSeparate) {
  Nodeptr tree = sampletree();
  Nodeptr copy = copynode(tree.get());
  EXPECT_TRUE(samenode(tree.get(), copy.get()));
  EXPECT_NE(child(copy.get(), 2), child(tree.get(), 2));
  // Printing after the original is freed shows that the copy leans on none of its nodes.
  tree.reset();
  EXPECT_EQ(text(copy.get()), "F(1,(X + 2))");
}

TEST(Pool, CopyOfNullNodeIsNull) {
  const Nodeptr null = allocnode(pool(), NT_NULL);
  EXPECT_EQ(copynode(null.get()), nullptr);
}

TEST(Pool, OnlyCompoundsTakeChildren) {
  Nodeptr seven = newinteger(pool(), 7);
  // Counted with seven already alive, so only the 8 made and refused below could move it.
  const long long before = pool().live;
  EXPECT_EQ(linknode(seven.get(), newinteger(pool(), 8)), nullptr);
  EXPECT_EQ(pool().live, before);  // the refused child is dropped
  EXPECT_EQ(intval(seven.get()), 7);

  Nodeptr parent = newcompound(pool(), NT_ADD);
  Node* kept = linknode(parent.get(), std::move(seven));
  EXPECT_EQ(child(parent.get(), 0), kept);
  EXPECT_EQ(childcount(parent.get()), 1u);
  EXPECT_EQ(child(parent.get(), 1), nullptr);
}

TEST(Pool, ReplacingAnOperatorFreesItsChildren) {
  const long long before = pool().live;
  Nodeptr node = newbinary(pool(), NT_MUL, newinteger(pool(), 2), newname(pool(), "X"));
  // The new 5 is made before the assignment frees the old tree, so the count above the start goes
  // from 3 to 4 and ends at 1.
  node = newinteger(pool(), 5);
  EXPECT_EQ(pool().live - before, 1);
  EXPECT_EQ(node->type, NT_INTEGER);
}

TEST(Pool, Samenode) {
  const Nodeptr a = newinteger(pool(), 7), b = newinteger(pool(), 7), r = newreal(pool(), 7.0);
  const Nodeptr f1 = newfraction(pool(), 1, 2), f2 = newfraction(pool(), 1, 2);
  EXPECT_TRUE(samenode(a.get(), b.get()));
  EXPECT_FALSE(samenode(a.get(), r.get()));
  // Equal parts are not enough for fractions: two separate nodes of 1\2 differ, though two
  // separate integers 7 match.
  EXPECT_FALSE(samenode(f1.get(), f2.get()));
  EXPECT_TRUE(samenode(f1.get(), f1.get()));
  EXPECT_FALSE(samenode(a.get(), nullptr));
}

// Whatever a failing line built is dropped: the count comes back to what
// it was, whichever stage failed.
TEST(Pool, FailingLinesLeakNothing) {
  run("LET Z := 0");
  run("DEFINE G(X) = X * Y + 1");
  const char* failing[] = {
      "(2+3",         "1\\0",          "2 3",           "X + 1/Z",       "FOO(1)",
      "F(1 2)",       "G(2) + 1/Z",    "7.5 MOD 2",     "LET A = (1",    "FACT(13)",
      "DERIVATIVE(-X)", "2 ^ (3 + (1/0))", "SIN(1) + (1 / Z)",
  };
  for (const char* line : failing) {
    const long long before = pool().live;
    run(line);
    // Makes sure the line did fail; one that succeeded would show nothing about dropping
    // half-built trees.
    EXPECT_NE(ts().errorcode, 0) << line;
    EXPECT_EQ(pool().live, before) << line;
  }
}

}  // namespace
