// Terminal behaviour of the program: the prompt loop and the paged listing that waits for one key.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "session.h"

namespace {

using pty::Session;
using namespace std::chrono_literals;

const std::string pause_text = "Press any key to continue ";
const std::string unpause = "\r" + std::string(30, ' ') + "\r";

// Names padded to the 20-column fields of the listing.
std::string field(const std::string& name) { return name + std::string(20 - name.size(), ' '); }

std::string dim(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "D%03d", n);
  return buf;
}

// 100 dimensions (15 fundamental, the rest derived, so all are listed in declaration order)
// and three units: one pause comes after the 88th dimension, none among the units.
std::string hundred_dimensions() {
  std::string s;
  for (int n = 1; n <= 15; ++n) s += "DIMENSION " + dim(n) + "\n";
  for (int n = 16; n <= 100; ++n) s += "DIMENSION " + dim(n) + " " + dim(n % 15 + 1) + "\n";
  s += "UNIT U001 1 D001\nUNIT U002 1 D002\nUNIT U003 1000 D001\n";
  return s;
}

std::string first_page() {
  std::string s = "Dimensions:\n";
  for (int n = 1; n <= 88; ++n) s += field(dim(n));
  return s + pause_text;
}

std::string units_list() { return "\nUnits:\n" + field("U001") + field("U002") + field("U003") + "\n>"; }

// Starts the listing and checks that it stops at the first page until a key comes.
void open_listing(Session& s) {
  ASSERT_TRUE(s.expect(">")) << pty::visible(s.output());
  s.send("?\n");
  ASSERT_TRUE(s.expect(first_page())) << pty::visible(s.rest());
  EXPECT_TRUE(s.quiet(500ms)) << "the listing went on without a key:\n" << pty::visible(s.rest());
  EXPECT_EQ(s.output().find(dim(89)), std::string::npos);
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Prompt, AnswersTypedExpressionAndQuits) {
  Session s("", {"/Q"});
  ASSERT_TRUE(s.expect(">")) << pty::visible(s.output());
  EXPECT_EQ(s.output().rfind(">", 0), 0u) << "no banner expected with /Q:\n" << pty::visible(s.output());
  s.send("2+3\n");
  EXPECT_SHOWN(s, "2+3\n5\n>");
  s.send("QUIT\n");
  EXPECT_EQ(s.wait(), 0) << pty::visible(s.output());
}

TEST(Waitkey, AnyKeyWithoutEnterResumesListing) {
  Session s(hundred_dimensions(), {"/Q"});
  open_listing(s);
  s.send("x");
  std::string rest = unpause;
  for (int n = 89; n <= 100; ++n) rest += field(dim(n));
  EXPECT_SHOWN(s, rest + units_list());
  EXPECT_EQ(count(s.output(), pause_text), 1u);
  EXPECT_EQ(s.output().find('x'), std::string::npos) << "the key was echoed";
  s.send("QUIT\n");
  EXPECT_EQ(s.wait(), 0);
}

TEST(Waitkey, EscapeSkipsRemainingDimensions) {
  Session s(hundred_dimensions(), {"/Q"});
  open_listing(s);
  s.send("\x1b");
  // The field counter is not reset by Escape, so the units pause after their first name.
  EXPECT_SHOWN(s, unpause + "\nUnits:\n" + field("U001") + pause_text);
  EXPECT_TRUE(s.quiet(300ms)) << pty::visible(s.rest());
  s.send("x");
  EXPECT_SHOWN(s, unpause + field("U002") + field("U003") + "\n>");
  EXPECT_EQ(s.output().find(dim(89)), std::string::npos);
  s.send("QUIT\n");
  EXPECT_EQ(s.wait(), 0);
}

TEST(Waitkey, CursorKeyCountsAsOneKey) {
  Session s(hundred_dimensions(), {"/Q"});
  open_listing(s);
  s.send("\x1b[A");
  std::string rest = unpause;
  for (int n = 89; n <= 100; ++n) rest += field(dim(n));
  EXPECT_SHOWN(s, rest + units_list());
  EXPECT_EQ(count(s.output(), pause_text), 1u);
  // Nothing of the key sequence may be left over for the next line.
  s.send("1+1\n");
  EXPECT_SHOWN(s, "1+1\n2\n>");
  s.send("QUIT\n");
  EXPECT_EQ(s.wait(), 0);
}

// Ctrl-C at the pause stops the listing like any interrupted line; the next line runs.
TEST(Waitkey, CtrlCInterruptsListing) {
  Session s(hundred_dimensions(), {"/Q"});
  open_listing(s);
  s.send("\x03");
  EXPECT_SHOWN(s, unpause + "\nInterrupted.\n>");
  EXPECT_EQ(s.output().find(dim(89)), std::string::npos);
  s.send("1+1\r");
  EXPECT_SHOWN(s, "1+1\n2\n>");
  s.send("QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

// SEARCH pages by rows as ? does: 22 rows (the heading is one), then a key; Escape ends it.
TEST(Waitkey, SearchPagesItsRows) {
  std::string units = "DIMENSION D001\n";
  for (int n = 1; n <= 30; ++n) units += "UNIT X" + dim(n) + " 1 D001\n";
  std::string page = "Units:\n";
  for (int n = 1; n <= 21; ++n) page += field("X" + dim(n)) + "1 X" + dim(1) + "\n";
  for (const char* key : {"x", "\x1b"}) {
    Session s(units, {"/Q"});
    ASSERT_TRUE(s.expect(">")) << pty::visible(s.output());
    s.send("SEARCH xd\r");
    ASSERT_TRUE(s.expect(page + pause_text)) << pty::visible(s.rest());
    EXPECT_TRUE(s.quiet(300ms)) << pty::visible(s.rest());
    s.send(key);
    std::string rest = unpause;
    if (*key == 'x')
      for (int n = 22; n <= 30; ++n) rest += field("X" + dim(n)) + "1 X" + dim(1) + "\n";
    EXPECT_SHOWN(s, rest + ">");
    s.send("QUIT\r");
    EXPECT_EQ(s.wait(), 0);
  }
}

}  // namespace
