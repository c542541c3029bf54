// The numeric tower: reducefraction, promote and commontype.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "expr/expr.h"
#include "support.h"
#include "units/units.h"

namespace {

std::string text(const Node* n) {
  Capture out;
  printnode(out.stream(), n);
  return out.text();
}

TEST(Reducefraction, LowestTermsAndIntegers) {
  const struct {
    int16_t num, den;
    const char* out;
  } cases[] = {
      {6, 4, "3\\2"},   {-6, 4, "-3\\2"},  {4, 2, "2"},         {0, 5, "0"},
      {3, 1, "3"},      {8, 4, "2"},       {3, 9, "1\\3"},      {-9, 6, "-3\\2"},
      {4, -2, "-2"},    {3, -4, "-3\\4"},  {-32768, 2, "-16384"}, {32767, 32767, "1"},
      {-32768, -2, "16384"},
  };
  for (const auto& c : cases) {
    Node* n = newfraction(c.num, c.den);
    reducefraction(n);
    EXPECT_EQ(text(n), c.out) << c.num << "\\" << c.den;
    if (n->type == NT_FRACTION) {
      EXPECT_GT(fracval(n).den, 1);
    }
    freenode(n);
  }
}

TEST(Reducefraction, LeavesOtherTypesAlone) {
  Node* n = newinteger(4);
  reducefraction(n);
  EXPECT_EQ(n->type, NT_INTEGER);
  EXPECT_EQ(intval(n), 4);
  freenode(n);
}

TEST(Commontype, LiftsToTheHigherType) {
  Node* i = newinteger(2);
  Node* f = newfraction(1, 2);
  commontype(i, f);
  EXPECT_EQ(i->type, NT_FRACTION);
  EXPECT_EQ(fracval(i).num, 2);
  EXPECT_EQ(fracval(i).den, 1);

  Node* d = newdimnum();
  dimval(d).value = 3;
  commontype(f, d);
  EXPECT_EQ(f->type, NT_DIMNUM);
  EXPECT_DOUBLE_EQ(dimval(f).value, 0.5);
  EXPECT_FALSE(hasdimension(dimval(f)));
  for (Node* n : {i, f, d}) freenode(n);
}

TEST(Commontype, AnIntegerTooLargeForAFractionMeetsItAsAReal) {
  Node* i = newinteger(100000);
  Node* f = newfraction(1, 2);
  commontype(i, f);
  EXPECT_EQ(i->type, NT_REAL);
  EXPECT_EQ(f->type, NT_REAL);
  EXPECT_DOUBLE_EQ(realval(i) + realval(f), 100000.5);
  freenode(i);
  freenode(f);
}

TEST(Promote, DimensionedToRealDropsTheVector) {
  Node* d = newdimnum();
  dimval(d).value = 2.5;
  dimval(d).dims.e[0] = 1;
  promote(d, NT_REAL);
  EXPECT_EQ(d->type, NT_REAL);
  EXPECT_DOUBLE_EQ(realval(d), 2.5);
  freenode(d);
}

}  // namespace
