// squeeze and getword: the two text routines that every command relies on.
#include <gtest/gtest.h>

#include <string>

#include "lexer/lexer.h"

namespace {

std::string squeezed(std::string s) {
  squeeze(s.data());
  return s.c_str();
}

TEST(Squeeze, CollapsesRunsAndTrims) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {" \t\r\n\v\f ", ""},
      {"LET  X\t=\t5", "LET X = 5"},
      {"  2 +  3  ", "2 + 3"},
      {"\tA", "A"},
      {"A\t", "A"},
      {"A\r\n", "A"},
      {"a\xC3\xA9 b", "a\xC3\xA9 b"},  // high bytes are not whitespace
      // A line squeezed already stays; one blank too many anywhere is found.
      {"60 MPH = KM PER HOUR", "60 MPH = KM PER HOUR"},
      {" A B", "A B"},
      {"A B ", "A B"},
      {"A B  C", "A B C"},
      {"A B\tC", "A B C"},
  };
  for (const auto& c : cases) EXPECT_EQ(squeezed(c.in), c.out) << '"' << c.in << '"';
}

TEST(Getword, ReadsOneWordAndLeavesTheCursorAfterIt) {
  const struct {
    const char* in;
    const char* word;
    const char* rest;
  } cases[] = {
      {"  abc_1.2+x", "abc_1.2", "+x"},
      {"+x", "+", "x"},
      {"^2", "^", "2"},
      {"   ", "", ""},
      {"", "", ""},
      {"12ab", "12ab", ""},
      {"\xC3\xA9t", "\xC3", "\xA9t"},  // a high byte is a word of its own
  };
  for (const auto& c : cases) {
    const char* s = c.in;
    char buf[WORDSIZE];
    getword(s, buf);
    EXPECT_STREQ(buf, c.word) << '"' << c.in << '"';
    EXPECT_STREQ(s, c.rest) << '"' << c.in << '"';
  }
}

TEST(Getword, CutsLongWordsButConsumesThemWhole) {
  const std::string longword(100, 'A');
  const std::string text = longword + " NEXT";
  const char* s = text.c_str();
  char buf[WORDSIZE];
  getword(s, buf);
  EXPECT_EQ(std::string(buf), std::string(WORDSIZE - 1, 'A'));
  EXPECT_STREQ(s, " NEXT");

  char small[4];
  s = "ABCDEF";
  getword(s, small, sizeof small);
  EXPECT_STREQ(small, "ABC");
  EXPECT_STREQ(s, "");
}

}  // namespace
