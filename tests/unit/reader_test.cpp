// The unit-expression reader: prefixes, plurals, exponents, PER, and where
// it leaves the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "support.h"
#include "units/units.h"

namespace {

// Feeds unit expressions to getunit and checks its return code, the scaled value, the dimension
// exponents and the text left unread. The fixture's tests share one session, whose units are
// defined once before the first of them, so a definition added there is visible to them all. Later
// tests build sessions of their own to compare remembered readings with new ones, and the last two
// exercise the word helpers singular and getexponent directly.
class Reader : public ::testing::Test {
 protected:
  // Order matters twice: a line may use only names defined above it, and LENGTH and TIME take
  // exponent slots 0 and 1 in the order they are defined, which the length and time helpers rely
  // on.
  static void SetUpTestSuite() {
    for (const char* line : {"DIMENSION LENGTH", "DIMENSION TIME", "UNIT METER 1 LENGTH",
                             "UNIT SECOND 1 TIME", "UNIT INCH 0.0254 METER", "UNIT FOOT 12 INCHES",
                             "UNIT KNOT 0.514444 METER PER SECOND", "UNIT M 1 METER"})
      run(line);
  }
  struct Read {
    int16_t code;
    double value;
    DimVector dims;
    std::string rest;
  };
  // getunit scales the value already in d, so start is the number the unit is applied to. It also
  // moves s forward, and rest is whatever s points at afterwards.
  static Read read(const char* text, int sign = 1, double start = 1) {
    Dimnum d;
    d.value = start;
    const char* s = text;
    const int16_t code = getunit(ts(), s, sign, d);
    testconsole().output.clear();  // the reader's complaints go to the console
    return {code, d.value, d.dims, s};
  }
  static int length(const Read& r) { return r.dims.e[0]; }
  static int time(const Read& r) { return r.dims.e[1]; }
};

// Code 0 stands for a reading in units, 1 for one in dimensions and -1 for none. A power covers
// the prefix too, so KM^2 is 1000 squared, 1e6. A second PER turns back to multiplying: in METER
// PER SECOND PER SECOND the time exponent goes to -1 and then back to 0. An unknown first word
// gives code 0 and stays unread.
TEST_F(Reader, PrefixesPluralsAndExponents) {
  const struct {
    const char* text;
    int16_t code;
    double value;
    int length, time;
    const char* rest;
  } cases[] = {
      {"KILOMETERS", 0, 1000, 1, 0, ""},
      {"CENTIMETER", 0, 0.01, 1, 0, ""},
      {"CM", 0, 0.01, 1, 0, ""},
      {"KILOKILOMETER", 0, 1e6, 1, 0, ""},
      {"KM^2", 0, 1e6, 2, 0, ""},
      {"KM^ 2", 0, 1e6, 2, 0, ""},
      {"M^2.5", 0, 1, 2, 0, ""},
      {"M^-2", 0, 1, 1, 0, "2"},
      {"FEET", 0, 1, 0, 0, "FEET"},  // F, E and T read as prefixes of nothing
      {"INCHES", 0, 0.0254, 1, 0, ""},
      {"KNOTS", 0, 0.514444, 1, -1, ""},
      {"METER PER SECOND PER SECOND", 0, 1, 1, 0, ""},
      {"METERS + 3 FEET", 0, 1, 1, 0, "+ 3 FEET"},
      {"LENGTH PER TIME", 1, 1, 1, -1, ""},
      {"LENGTH XYZ", 1, 1, 1, 0, "XYZ"},
      {"PER", -1, 1, 0, 0, ""},
      {"", -1, 1, 0, 0, ""},
      {"   ", -1, 1, 0, 0, ""},
      {"meters", 0, 1, 1, 0, ""},
      {"KXYZ", 0, 1, 0, 0, "KXYZ"},
  };
  for (const auto& c : cases) {
    const Read r = read(c.text);
    EXPECT_EQ(r.code, c.code) << c.text;
    // The tolerance is relative, which works because every expected value is positive.
    EXPECT_NEAR(r.value, c.value, 1e-9 * c.value) << c.text;
    EXPECT_EQ(length(r), c.length) << c.text;
    EXPECT_EQ(time(r), c.time) << c.text;
    EXPECT_EQ(r.rest, c.rest) << c.text;
  }
}

// What was read before the faulty word stays in the result: METER LENGTH fails at LENGTH, yet the
// length exponent is already 1. Units and dimensions may not be mixed in either order, and a
// dimension takes no prefix.
TEST_F(Reader, ErrorsStopAtTheFaultyWord) {
  const struct {
    const char* text;
    const char* rest;
    int length;
  } cases[] = {
      {"M^0", "M^0", 0},
      {"METER LENGTH", "LENGTH", 1},
      {"LENGTH METER", "METER", 1},
      {"LENGTH ABC", "ABC", 1},
      {"KILOLENGTH", "KILOLENGTH", 0},
  };
  for (const auto& c : cases) {
    const Read r = read(c.text);
    EXPECT_EQ(r.code, -1) << c.text;
    EXPECT_EQ(r.rest, c.rest) << c.text;
    EXPECT_EQ(length(r), c.length) << c.text;
  }
}

TEST_F(Reader, NegativeSignDividesByTheUnit) {
  // A foot is 12 * 0.0254 = 0.3048 metres, so dividing 2 by it gives about 6.56 and a length
  // exponent of -1.
  const Read r = read("FOOT", -1, 2);
  EXPECT_NEAR(r.value, 2 / 0.3048, 1e-9);
  EXPECT_EQ(length(r), -1);
}

// Readings are remembered, but a word reads anew once the registry has
// grown: after every definition, a session that has read the words all
// along reads them as one that never read them before.
TEST(Readings, ANewRecordChangesWhatAWordReadsAs) {
  // The console is declared before the session that refers to it, so it is built first and
  // destroyed last.
  struct Calc {
    Memoryconsole console;
    Session s{console};
    std::string read(const char* text) {
      Dimnum d;
      const char* p = text;
      const int16_t code = getunit(s, p, 1, d);
      console.output.clear();
      return std::to_string(code) + " " + std::to_string(d.value) + " " + std::to_string(d.dims.e[0]) + " " + p;
    }
    void line(const char* text) {
      char buf[LINESIZE];
      std::snprintf(buf, sizeof buf, "%s", text);
      doline(s, buf);
      console.output.clear();
    }
  };
  const char* const lines[] = {"DIMENSION LENGTH", "UNIT METER 1 LENGTH", "UNIT FOOT 0.3048 METER",
                               "UNIT FEET 2 METER", "UNIT FURLONG 201.168 METER", "DIMENSION AREA LENGTH^2",
                               "SCALE KELVIN 1 METER 0", "UNIT KM 3 METER"};
  const char* const words[] = {"FEET", "FOOT", "FURLONGS", "AREA", "KELVIN", "KM", "KILOMETERS", "METER^2"};
  Calc along;
  // In round n both sessions have been given the first n lines, but only along has read the words
  // in earlier rounds. Its next line comes after the comparison, and the last round, with all
  // eight lines in, has none to add.
  for (std::size_t n = 0; n <= std::size(lines); ++n) {
    Calc fresh;
    for (std::size_t i = 0; i < n; ++i) fresh.line(lines[i]);
    for (const char* w : words) EXPECT_EQ(along.read(w), fresh.read(w)) << w << " after " << n << " lines";
    if (n < std::size(lines)) along.line(lines[n]);
  }
}

TEST(Singular, Rules) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"INCHES", "INCH"}, {"HENRIES", "HENRY"}, {"CALORIES", "CALORIE"}, {"METERS", "METER"},
      {"GAUSS", "GAUSS"}, {"S", "S"},           {"FEET", "FEET"},        {"IES", "IE"},
      {"KILOCALORIES", "KILOCALORIE"},           {"SS", "SS"},            {"MS", "M"},
  };
  for (const auto& c : cases) {
    char word[60];
    // singular edits the word in place, so it needs a writable copy of the literal.
    std::snprintf(word, sizeof word, "%s", c.in);
    singular(word);
    EXPECT_STREQ(word, c.out) << c.in;
  }
}

// A caret without digits counts as exponent 1, but a written 0 is returned as 0, which lets a
// caller tell M^ from M^0. Digits end at the first other character, so M^12X gives 12.
TEST(Getexponent, ReadsAfterTheCaret) {
  const struct {
    const char* in;
    int e;
    const char* word;
  } cases[] = {{"M^2", 2, "M"}, {"M", 1, "M"}, {"M^", 1, "M"}, {"M^-", 1, "M"}, {"M^0", 0, "M"}, {"M^12X", 12, "M"}};
  for (const auto& c : cases) {
    char word[60];
    std::snprintf(word, sizeof word, "%s", c.in);
    // This call also cuts the word at the caret, so it has to come before the check of the word.
    EXPECT_EQ(getexponent(word), c.e) << c.in;
    EXPECT_STREQ(word, c.word) << c.in;
  }
}

}  // namespace
