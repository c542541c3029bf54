// The printer: numbers in every base and fraction style, reals, trees and
// calls, on the console and in the exact form written to files.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

#include "expr/expr.h"
#include "support.h"
#include "units/units.h"

namespace {

// Checks the text made from expression nodes, on the console and in the form for files. Each test
// builds nodes in the shared pool, sets base, fraction style or digits in the shared session ts(),
// and compares the string with a literal or with printf's own output. Those settings outlive a
// test, so TearDown puts base and fraction back; digits is not among them, and the test that
// changes it must restore it. The text helpers hide the global function of that name, hence their
// explicit :: calls.
class Printer : public ::testing::Test {
 protected:
  void TearDown() override {
    ts().set.base = 10;
    ts().set.fraction = 0;
  }
  static std::string text(const Nodeptr& n, bool forfile = false) { return ::text(n.get(), forfile); }
  static std::string text(std::nullptr_t) { return ::text(nullptr); }
};

// The two forms differ in where the sign goes: the console writes 0x-FF, a file -0xFF. Bases
// without a prefix of their own, such as 8 and 36, are announced on the console, while a file
// falls back to decimal digits after 0D. INT32_MIN becomes a subtraction in files because its
// magnitude, 2147483648, is one more than an int32_t can hold.
TEST_F(Printer, IntegersInEveryBase) {
  const struct {
    int base;
    int32_t value;
    const char* console;
    const char* file;
  } cases[] = {
      {10, 255, "255", "255"},
      {16, 255, "0xFF", "0xFF"},
      {2, 255, "0b11111111", "0b11111111"},
      {8, 255, "(base 8) 377", "0D255"},
      {16, 0, "0x0", "0x0"},
      {16, -255, "0x-FF", "-0xFF"},
      {2, -5, "0b-101", "-0b101"},
      {36, 35, "(base 36) Z", "0D35"},
      {16, INT32_MIN, "0x-80000000", "(-0x7FFFFFFF - 0x1)"},
      {10, INT32_MIN, "-2147483648", "(-2147483647 - 1)"},
      {8, -8, "(base 8) -10", "-0D8"},
  };
  for (const auto& c : cases) {
    ts().set.base = static_cast<int16_t>(c.base);
    EXPECT_EQ(text(newinteger(pool(), c.value)), c.console) << c.base << ' ' << c.value;
    EXPECT_EQ(text(newinteger(pool(), c.value), true), c.file) << c.base << ' ' << c.value;
  }
}

TEST_F(Printer, FractionsImproperAndMixed) {
  EXPECT_EQ(text(newfraction(pool(), -7, 2)), "-7\\2");
  // Mixed style splits by truncating division, and both parts keep the sign: -7 over 2 gives whole
  // part -3 and remainder -1. For -1 over 2 the whole part is 0, so only the numerator can show
  // the sign.
  ts().set.fraction = 1;
  EXPECT_EQ(text(newfraction(pool(), 7, 2)), "3\\1\\2");
  EXPECT_EQ(text(newfraction(pool(), 1, 2)), "0\\1\\2");
  EXPECT_EQ(text(newfraction(pool(), -7, 2)), "-3\\-1\\2");
  EXPECT_EQ(text(newfraction(pool(), -1, 2)), "0\\-1\\2");
  // Files always hold the improper form, which reads back.
  EXPECT_EQ(text(newfraction(pool(), -7, 2), true), "-7\\2");
  // Base 16 leaves a fraction's digits decimal: the console shows a plain 1\10, and the file puts
  // 0D after the sign.
  ts().set.base = 16;
  ts().set.fraction = 0;
  EXPECT_EQ(text(newfraction(pool(), 1, 10)), "1\\10");
  EXPECT_EQ(text(newfraction(pool(), -1, 10), true), "-0D1\\10");
}

// These texts assume six significant digits. 123456 has exponent 5 and stays plain, while 1234567
// has exponent 6, which reaches the digit count, and turns to scientific notation. A NaN prints
// without its sign.
TEST_F(Printer, Reals) {
  const struct {
    double v;
    const char* out;
  } cases[] = {
      {2.0, "2"},       {1.0 / 3, "0.333333"}, {1e10, "1e+10"}, {0.00001, "1e-05"},
      {123456, "123456"}, {1234567, "1.23457e+06"}, {-0.5, "-0.5"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(newreal(pool(), c.v)), c.out) << c.v;
}

// The console's reals once went through printf's "%.*g"; every setting of
// DIGITS must still give that text, byte for byte.
TEST_F(Printer, RealsOnTheConsoleAreWhatPrintfGave) {
  // NaN is handled before snprintf because printf may write a sign in front of it, and the
  // expected text has none.
  const auto printf_g = [](double v, int digits) -> std::string {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
  };
  const auto check = [&](double v, int digits) {
    ts().set.digits = static_cast<int16_t>(digits);
    std::string got;
    printreal(ts(), got, v);
    if (got == printf_g(v, digits)) return true;
    ADD_FAILURE() << std::hexfloat << v << " at " << digits << " digits: " << got << ", printf "
                  << printf_g(v, digits);
    return false;
  };
  using limits = std::numeric_limits<double>;
  // Several of these sit where rounding decides the notation: 999999.5 at six digits rounds up to
  // 1e+06, and 9.99999e-5 at five digits rounds up to 0.0001. 2.5 at one digit is an exact tie.
  const double edges[] = {
      0.0, -0.0, limits::denorm_min(), -limits::denorm_min(), std::nextafter(limits::min(), 0.0),
      limits::min(), limits::max(), -limits::max(), limits::epsilon(), limits::quiet_NaN(),
      -limits::quiet_NaN(), limits::infinity(), -limits::infinity(), 1e-5, 9.99999e-5, 0.0001,
      999999.5, 9999995, 0.5, 2.5, 1.5e-300, 123456789012345678.0, 1e16, 1e17, 0.1, 1.0 / 3,
  };
  for (int digits = 1; digits <= 17; ++digits)
    for (const double v : edges) check(v, digits);
  // Random bit patterns reach every exponent, subnormals and NaNs among
  // them; decimal-looking values sit near the rounding and notation edges.
  std::mt19937_64 random(18);
  int bad = 0;
  // Odd rounds take raw bit patterns and even rounds decimal-looking values; ten mismatches end
  // the loop so that a broken printer does not flood the log.
  for (int i = 0; i < 100000 && bad < 10; ++i) {
    double v;
    if (i % 2) {
      v = std::bit_cast<double>(random());
    } else {
      // One to seventeen digits, around the points where %g changes its
      // notation as often as elsewhere.
      const int count = static_cast<int>(random() % 17) + 1;
      const auto mantissa = static_cast<double>(random() % static_cast<std::uint64_t>(std::pow(10.0, count)));
      // Subtracting count cancels the mantissa's length, so the draw alone sets the magnitude.
      // With count 3, mantissa 125 and a draw of 30, shift is -3 and v is 0.125. The narrower
      // draw, 24 to 35, keeps v below a bound between 1e-6 and 1e5.
      const int shift = static_cast<int>(random() % 2 ? random() % 60 : random() % 12 + 24) - 30 - count;
      v = mantissa * std::pow(10.0, shift);
      if (random() % 2) v = -v;
    }
    // Seventeen is odd, so both kinds of value meet every digit count from 1 to 17.
    bad += !check(v, i % 17 + 1);
  }
  // TearDown leaves digits alone, and other tests in this fixture expect six.
  ts().set.digits = 6;
}

// Whole values keep a ".0" so that they do not look like integers. Outside base 10 the digits stay
// decimal and 0D follows the sign, also for -0.0.
TEST_F(Printer, RealsForFilesAreTheShortestDigitsThatReadBack) {
  const struct {
    int base;
    double v;
    const char* file;
  } cases[] = {
      {10, 1.0 / 3, "0.3333333333333333"},
      {10, 0.1 + 0.2, "0.30000000000000004"},
      {10, 1609.344, "1609.344"},
      {10, 2.0, "2.0"},
      {10, -2.0, "-2.0"},
      {10, -0.0, "-0.0"},
      {10, 1e300, "1e+300"},
      {10, 1.7976931348623157e308, "1.7976931348623157e+308"},
      {10, 5e-324, "5e-324"},
      {16, 0.5, "0D0.5"},
      {16, -0.5, "-0D0.5"},
      {16, -0.0, "-0D0.0"},
      {2, 12.0, "0D12.0"},
  };
  for (const auto& c : cases) {
    ts().set.base = static_cast<int16_t>(c.base);
    EXPECT_EQ(text(newreal(pool(), c.v), true), c.file) << c.base << ' ' << c.v;
  }
  ts().set.base = 16;
  EXPECT_EQ(text(newreal(pool(), 0.5)), "0.5");
}

// Every operator node brings its own parentheses, whatever the precedence. The call adds another
// pair around its arguments, which is why SIN((X / 2)) has two.
TEST_F(Printer, TreesAreFullyParenthesised) {
  Nodeptr sum = newbinary(pool(), NT_ADD, newname(pool(), "X"), newinteger(pool(), 1));
  EXPECT_EQ(text(newbinary(pool(), NT_MUL, std::move(sum), newname(pool(), "Y"))), "((X + 1) * Y)");
  EXPECT_EQ(text(newunary(pool(), NT_NEG, newname(pool(), "X"))), "(- X)");
  EXPECT_EQ(text(newunary(pool(), NT_NOT, newname(pool(), "X"))), "(NOT X)");
  EXPECT_EQ(text(newunary(pool(), NT_FACT, newname(pool(), "N"))), "(N !)");
  EXPECT_EQ(text(newbinary(pool(), NT_ANDAND, newname(pool(), "A"), newname(pool(), "B"))), "(A && B)");
  // A call's first child is the function's name and its arguments follow, so the order of the
  // linknode calls matters.
  Nodeptr call = newcompound(pool(), NT_CALL);
  linknode(call.get(), newname(pool(), "SIN"));
  linknode(call.get(), newbinary(pool(), NT_DIV, newname(pool(), "X"), newinteger(pool(), 2)));
  EXPECT_EQ(text(call), "SIN((X / 2))");
}

TEST_F(Printer, NullNodes) {
  EXPECT_EQ(text(nullptr), "<NULL> ");
}

TEST_F(Printer, DimensionlessNumberShowsItsValueAndABlank) {
  EXPECT_EQ(text(newdimnum(pool(), 5)), "5 ");
}

}  // namespace
