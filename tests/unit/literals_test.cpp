// Number literals: decimal reals read to the bit as the C library reads them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "expr/expr.h"
#include "support.h"

namespace {

// Decimal literals read as strtod reads their text, to the bit: the nearest
// real, infinity past the largest, zero below the smallest.
TEST(Literals, DecimalRealsReadAsStrtodReadsThem) {
  const auto check = [](const std::string& text) {
    const char* cursor = text.c_str();
    const Nodeptr n = getnumber(ts(), cursor);
    ASSERT_TRUE(n && n->type == NT_REAL) << text;
    const double want = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(realval(n.get())), std::bit_cast<std::uint64_t>(want)) << text;
  };
  for (const char* text : {"1E999", "1E-400", "2.4703282292062327E-324", "2.4703282292062328E-324",
                           "4.9406564584124654E-324", "1.7976931348623158E308", "1.7976931348623159E308",
                           "0.1", "123456789012345678901234567890", "9007199254740993.0", "0.0", "1E+5"})
    check(text);
  check("0." + std::string(200, '3') + "E5");  // longer than the buffer on the stack
  std::mt19937_64 random(42);
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(random() % 1000000);
    text += '.' + std::to_string(random() % 100000000000);
    if (random() % 2) text += 'E' + std::to_string(static_cast<int>(random() % 640) - 320);
    check(text);
  }
}

}  // namespace
