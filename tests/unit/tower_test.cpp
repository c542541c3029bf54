// The numeric tower: reducefraction, promote and commontype.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "expr/expr.h"
#include "support.h"
#include "units/units.h"

namespace {

// Builds small number nodes in the shared session's pool and checks their type tag, value and
// printed text after they are reduced or lifted to a common type. The routines reducefraction and
// commontype work on the handles they are given, whereas promote takes the node over and hands one
// back. Lifting goes from integer to fraction to dimensioned number, with a real as the way out
// where a fraction cannot hold the integer.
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
    Nodeptr n = newfraction(pool(), c.num, c.den);
    reducefraction(n);
    EXPECT_EQ(text(n.get()), c.out) << c.num << "\\" << c.den;
    // A result still tagged as a fraction must keep a denominator above 1, since 4\2 has to become
    // the integer 2.
    if (n->type == NT_FRACTION) {
      EXPECT_GT(fracval(n.get()).den, 1);
    }
  }
}

TEST(Reducefraction, LeavesOtherTypesAlone) {
  Nodeptr n = newinteger(pool(), 4);
  reducefraction(n);
  EXPECT_EQ(n->type, NT_INTEGER);
  EXPECT_EQ(intval(n.get()), 4);
}

TEST(Commontype, LiftsToTheHigherType) {
  Nodeptr i = newinteger(pool(), 2);
  Nodeptr f = newfraction(pool(), 1, 2);
  commontype(i, f);
  EXPECT_EQ(i->type, NT_FRACTION);
  EXPECT_EQ(fracval(i.get()).num, 2);
  EXPECT_EQ(fracval(i.get()).den, 1);

  Nodeptr d = newdimnum(pool(), 3);
  commontype(f, d);
  EXPECT_EQ(f->type, NT_DIMNUM);
  EXPECT_DOUBLE_EQ(dimval(f.get()).value, 0.5);
  EXPECT_FALSE(hasdimension(dimval(f.get())));
}

TEST(Commontype, AnIntegerTooLargeForAFractionMeetsItAsAReal) {
  // A 16-bit numerator ends at 32767, so 100000 over 1 does not fit and both sides become reals.
  Nodeptr i = newinteger(pool(), 100000);
  Nodeptr f = newfraction(pool(), 1, 2);
  commontype(i, f);
  EXPECT_EQ(i->type, NT_REAL);
  EXPECT_EQ(f->type, NT_REAL);
  EXPECT_DOUBLE_EQ(realval(i.get()) + realval(f.get()), 100000.5);
}

TEST(Promote, DimensionedToRealDropsTheVector) {
  Nodeptr d = newdimnum(pool(), 2.5);
  dimval(d.get()).dims.e[0] = 1;
  const long long before = pool().live;
  d = promote(std::move(d), NT_REAL);
  EXPECT_EQ(d->type, NT_REAL);
  EXPECT_DOUBLE_EQ(realval(d.get()), 2.5);
  EXPECT_EQ(pool().live, before);  // the new value takes the old one's place
}

}  // namespace
