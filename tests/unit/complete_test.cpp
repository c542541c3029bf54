// Tab completion candidates: which names are offered for a word, in which case, and that
// a prefixed unit offered is one the unit reader takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace {

using Names = std::vector<std::string>;

// Compares the whole list completions() returns for a word and the text before it, so an extra
// name or another order fails too. The tests share one session, filled once before the first of
// them runs, and the expected lists depend on what it defines. What completion offers for a
// prefixed unit is then read back through getunit.
class Complete : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* line : {"DIMENSION LENGTH", "UNIT METER 1 LENGTH", "UNIT MILE 1609.344 METER",
                             "UNIT MIL 0.0000254 METER", "LET MILEAGE = 3", "DEFINE MIDPOINT(A,B) = (A+B)/2",
                             "DIMENSION TEMPERATURE", "UNIT KELVIN 1 TEMPERATURE", "SCALE CELSIUS 1 KELVIN 273.15"})
      run(session(), line);
  }
  // The console is declared first because the session is built on it; statics are destroyed in
  // reverse order, so it also outlives the session.
  static Session& session() {
    static Memoryconsole console;
    static Session s(console);
    return s;
  }
};

TEST_F(Complete, CandidatesForAWord) {
  struct Case {
    const char* before;
    const char* word;
    Names names;
  };
  // Letter case follows the word: sq gives sqrt( while Sq, with a single capital, gives SQRT(.
  // Blanks alone still count as the start of a line, so LET is offered after one space.
  const Case cases[] = {
      {"", "MI", {"MIDPOINT(", "MIL", "MILE", "MILEAGE", "MIN("}},
      {"", "DE", {"DEFINE", "DELETE", "DERIVATIVE("}},
      {"LET X = ", "DE", {"DERIVATIVE("}},  // command words only start a line
      {" ", "LE", {"LENGTH", "LET"}},
      {"2 ", "KILOMET", {"KILOMETER"}},
      {"2 ", "KILOKILOMET", {"KILOKILOMETER"}},
      {"2 ", "KILO", {}},  // a prefix alone does not list every unit
      {"2 ", "millime", {"millimeter"}},
      {"", "sq", {"sqrt("}},
      {"", "Sq", {"SQRT("}},
      {"1 METER ", "P", {"PER", "PREVIOUS"}},
      {"", "AR", {"ARCCOS(", "ARCSIN(", "ARCTAN("}},
      {"", "XYZ", {}},
      {"", "ro", {"round("}},
      {"LET X = ", "C", {"CEIL(", "CELSIUS", "COS("}},
      {"", "DI", {"DIGITS", "DIMENSION"}},
      {"", "SC", {"SCALE"}},
      {"20 ", "CEL", {"CELSIUS"}},
      {"20 ", "KILOCEL", {}},  // a scale takes no prefix
  };
  for (const Case& c : cases)
    EXPECT_EQ(completions(session(), c.before, c.word), c.names) << "before \"" << c.before << "\", word " << c.word;
}

TEST_F(Complete, EverySpelledPrefixReadsAsAUnit) {
  for (const char* prefix : {"EXA", "PETA", "TERA", "GIGA", "MEGA", "MYRIA", "KILO", "HECTO", "DECA", "DECI",
                             "CENTI", "MILLI", "MICRO", "NANO", "PICO", "FEMTO", "ATTO"}) {
    const Names names = completions(session(), "", std::string(prefix) + "MET");
    ASSERT_EQ(names, Names{std::string(prefix) + "METER"}) << prefix;
    Dimnum d;
    const char* p = names[0].c_str();
    EXPECT_EQ(getunit(session(), p, 1, d), 0) << names[0];
    EXPECT_EQ(*p, '\0') << names[0];
    // METER has factor 1 in this session, so a value of 1 would mean the prefix was passed over.
    EXPECT_NE(d.value, 1.0) << names[0] << " read without its prefix";
  }
}

}  // namespace
