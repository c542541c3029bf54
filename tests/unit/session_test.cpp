// Sessions: two in one process keep their own state, and the core speaks
// only through its console.
#include <gtest/gtest.h>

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
