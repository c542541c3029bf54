// Sessions: two in one process keep their own state, and the core speaks
// only through its console.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support.h"

namespace {

struct Calc {
  Memoryconsole console;
  Session session{console};
  std::string line(const char* text) {
    console.output.clear();
    char buf[LINESIZE];
    std::snprintf(buf, sizeof buf, "%s", text);
    doline(session, buf);
    return console.output;
  }
};

TEST(Session, TwoSessionsDoNotMeet) {
  Calc a, b;
  for (const char* line : {"DIMENSION LENGTH", "UNIT METER 1 LENGTH", "UNIT FOOT 0.3048 METER", "LET X = 2",
                           "DEFINE F(Y) = Y * 10", "BASE 16", "FRACTION MIXED"})
    a.line(line);
  b.line("LET X = 5");
  EXPECT_EQ(a.line("X + 1"), "0x3\n");
  EXPECT_EQ(b.line("X + 1"), "6\n");
  EXPECT_EQ(a.line("7\\2"), "3\\1\\2\n");
  EXPECT_EQ(b.line("7\\2"), "7\\2\n");
  EXPECT_EQ(a.line("F(1)"), "0xA\n");
  EXPECT_EQ(b.line("F(1)"), "Unknown function.\n");
  EXPECT_EQ(a.line("3 FOOT = METER"), "0.9144  METER\n");
  EXPECT_EQ(b.line("3 FOOT = METER"), "Syntax error.\n--> FOOT = METER\n");
  a.line("1");
  EXPECT_NE(b.session.errorcode, 0);
  EXPECT_EQ(a.session.errorcode, 0);
  EXPECT_NE(a.session.pool.live, b.session.pool.live);
}

// Definitions files are read in large blocks: a line across the end of one,
// a NUL byte that ends what is kept of its line, and a last line without
// its line end all read as they would line by line.
TEST(Session, DefinitionsFilesReadInBlocksKeepEveryLine) {
  char path[] = "/tmp/ombrelix-blocks-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::string text;
  const std::size_t block = 1 << 18;
  while (text.size() + 100 < block - 6) text += ";" + std::string(98, 'x') + "\n";
  text += std::string(block - 6 - text.size() - 1, ' ') + "\n";
  text += "LET A = 12345\n";
  text += std::string("LET B = 7") + '\0' + "LET C = 1\n";
  text += "LET D = 9";
  ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(fd);
  Calc c;
  EXPECT_EQ(c.line((std::string("LOAD ") + path).c_str()), "Done.\n");
  std::remove(path);
  EXPECT_EQ(c.line("A"), "12345\n");
  EXPECT_EQ(c.line("B"), "7\n");
  EXPECT_EQ(c.line("C"), "C\n");
  EXPECT_EQ(c.line("D"), "9\n");
}

TEST(Session, QuestionsGoThroughTheConsole) {
  Calc r;
  for (const char* line : {"DIMENSION LENGTH", "UNIT METER 1 LENGTH", "UNIT INCH 0.0254 METER"}) r.line(line);
  r.console.answers = {"INCH"};
  EXPECT_EQ(r.line("1 METER"), " LENGTH\nConvert to: 39.3701 INCH\n");
  r.line("LET X = 1");
  r.console.answers = {"y"};
  EXPECT_EQ(r.line("LET X = 2"), "Replace X = 1 ?\nAssigned.\n");
  EXPECT_EQ(r.line("X"), "2\n");
}

TEST(Session, RangeReportsGoToTheErrorStream) {
  Calc r;
  EXPECT_EQ(r.line("SQRT(-1)"), "nan\n");
  EXPECT_EQ(r.console.errors, "sqrt: DOMAIN error\n");
}

}  // namespace

namespace {

// Hints are given only when the front end asks for them (at a terminal).
TEST(Hints, UnknownWordsGetCloseNamesAndUnitsAfterASlashAreExplained) {
  Calc r;
  r.session.set.hints = r.session.set.notes = true;
  for (const char* line : {"DIMENSION LENGTH", "DIMENSION TIME", "UNIT METER 1 LENGTH", "UNIT MILE 1609.344 METER",
                           "UNIT SECOND 1 TIME", "UNIT HR 3600 SECOND"})
    r.line(line);
  EXPECT_EQ(r.line("5 KILOMETRS = MILES"),
            "Syntax error.\n--> KILOMETRS = MILES\nUnknown unit KILOMETRS; did you mean KILOMETERS?\n");
  EXPECT_EQ(r.line("5 XQZW"), "Syntax error.\n--> XQZW\nUnknown unit XQZW.\n");
  EXPECT_EQ(r.line("2 3"), "Syntax error.\n--> 3\n");
  EXPECT_EQ(r.line("100 MILE / HR"),
            "(160934 METER / HR)\nHint: HR after / or * is read as a variable; for the unit write PER HR or leave a blank "
            "before it.\n");
  EXPECT_EQ(r.line("X / Y"), "(X / Y)\n");
  r.console.answers = {""};
  EXPECT_EQ(r.line("5 METER = MILEZ"),
            "Invalid unit specifier.\nUnknown unit MILEZ; did you mean MILE?\n LENGTH\nConvert to: 5 METER\n");
  r.session.set.hints = r.session.set.notes = false;
  EXPECT_EQ(r.line("5 KILOMETRS = MILES"), "Syntax error.\n--> KILOMETRS = MILES\n");
}

// A misused scale has a message of its own; it is no unknown unit to guess at.
TEST(Hints, AMisusedScaleIsNoUnknownWord) {
  Calc r;
  r.session.set.hints = true;
  for (const char* line : {"DIMENSION TEMPERATURE", "UNIT KELVIN 1 TEMPERATURE", "UNIT DEGC 1 KELVIN",
                           "SCALE CELSIUS 1 DEGC 273.15"})
    r.line(line);
  EXPECT_EQ(r.line("100 CELSIUS^2"), "Err: CELSIUS is an absolute scale; for a difference use DEGC.\n--> CELSIUS^2\n");
  EXPECT_EQ(r.line("100 KELVIN = CELSIUS^2"), "Err: CELSIUS is an absolute scale; for a difference use DEGC.\n");
  EXPECT_EQ(r.line("100 CELSIUS = KELVIN"), "373.15  KELVIN\n");
}

}  // namespace

namespace {

// The hints on the real start-up file: the close names for each kind of slip,
// and none for a word that names a variable or a line of a silent LOAD.
TEST(Hints, CloseNamesOnTheStartupFile) {
  Calc r;
  ASSERT_TRUE(readfile(r.session, OMBRELIX_SOURCE_DIR "/data/ombrelix.omx", true));
  markstartup(r.session);
  r.session.set.hints = true;
  const struct {
    const char* line;
    const char* hint;  // the last line of the output
  } cases[] = {
      {"5 METE", "Unknown unit METE; did you mean METER or METRE?\n"},
      {"5 MLIE", "Unknown unit MLIE; did you mean MILE?\n"},
      {"5 KILOX", "Unknown unit KILOX; did you mean KILOHM?\n"},
      {"5 GRAMZ", "Unknown unit GRAMZ; did you mean GRAM, GRAD or GRADE?\n"},
      {"5 METRX", "Unknown unit METRX; did you mean METRE or METER?\n"},
  };
  for (const auto& c : cases) {
    const std::string out = r.line(c.line);
    const std::size_t last = out.rfind('\n', out.size() - 2);
    EXPECT_EQ(out.substr(last == std::string::npos ? 0 : last + 1), c.hint) << c.line << "\n" << out;
  }
  r.line("LET HR = 5/HR");
  EXPECT_EQ(r.line("HR"), "(5 / HR)\n");
  readtext(r.session, "(5 METRX\n");
  EXPECT_EQ(r.console.output.find("did you mean"), std::string::npos) << r.console.output;
}

}  // namespace
