// The engine as embedders see it: typed results, the console's part, two
// engines on different hosts in one process, clones, files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ombrelix.h"
#include "session/session.h"
#include "support.h"

using ombrelix::Engine;
using ombrelix::Kind;
using ombrelix::Result;
using ombrelix::Status;

namespace {

// A console that prints results its own way, to show that it decides.
class Bracketconsole : public Memoryconsole {
 public:
  void result(const Result& r, std::string_view) override { output += "[" + r.number + "|" + r.unit + "]\n"; }
};

// A scratch directory, removed with what was saved in it.
struct Scratch {
  std::string dir = [] {
    std::string d = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/omxengine-XXXXXX");
    return mkdtemp(d.data()) ? d : std::string();
  }();
  ~Scratch() { std::remove((dir + "/saved.omx").c_str()), rmdir(dir.c_str()); }
};

TEST(Engine, ResultsAreTyped) {
  Memoryconsole console;
  Engine e(console);
  const struct {
    const char* line;
    Kind kind;
    double value;
    const char* number;
    const char* unit;
    const char* text;
  } cases[] = {
      {"60 MPH = KM PER HOUR", Kind::dimensioned, 96.56064, "96.5606", "KM PER HOUR", "96.5606  KM PER HOUR\n"},
      {"6 FEET", Kind::dimensioned, 1.8288, "1.8288", "METER", "1.8288 METER\n"},
      {"2 + 3", Kind::number, 5, "5", "", "5\n"},
      {"1\\2 + 1\\3", Kind::fraction, 5.0 / 6, "5\\6", "", "5\\6\n"},
      {"SQRT(2)", Kind::real, 1.41421356, "1.41421", "", "1.41421\n"},
      {"3 METER / 2 METER", Kind::real, 1.5, "1.5", "", "1.5 \n"},
      {"70 IN = FT; IN", Kind::dimensioned, 70.0 / 12, "5.83333", "FT", "5 FT 10 IN\n"},
      {"NOSUCHNAME * 2", Kind::formula, 0, "", "", "(NOSUCHNAME * 2)\n"},
      {"LET X = 5", Kind::message, 0, "", "", "Assigned.\n"},
      {"", Kind::none, 0, "", "", ""},
  };
  for (const auto& c : cases) {
    const Result r = e.line(c.line);
    EXPECT_EQ(r.status, Status::ok) << c.line;
    EXPECT_EQ(r.kind, c.kind) << c.line;
    EXPECT_NEAR(r.value, c.value, 1e-6 * (1 + c.value)) << c.line;
    EXPECT_EQ(r.number, c.number) << c.line;
    EXPECT_EQ(r.unit, c.unit) << c.line;
    EXPECT_EQ(r.text, c.text) << c.line;
  }
  // What the console printed is what each result says was printed.
  EXPECT_EQ(console.output.substr(0, 22), "96.5606  KM PER HOUR\n1");
  const std::vector<std::string> names = e.dimensions();
  const Result speed = e.line("100 km/h");
  ASSERT_EQ(speed.dims.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(speed.dims[i], names[i] == "LENGTH" ? 1 : names[i] == "TIME" ? -1 : 0) << names[i];
}

TEST(Engine, ErrorsNotesAndQuit) {
  Memoryconsole console;
  Engine e(console);
  Result r = e.line("(2 + 3");
  EXPECT_EQ(r.status, Status::failed);
  EXPECT_EQ(r.kind, Kind::error);
  EXPECT_EQ(r.error, 2);
  EXPECT_EQ(r.message, "Unbalanced parenthesis.\n");
  r = e.line("3 FEET = SECONDS");
  EXPECT_EQ(r.status, Status::failed);
  EXPECT_EQ(r.error, -1);
  EXPECT_TRUE(r.number.empty());
  r = e.line(std::string(400, '1'));
  EXPECT_EQ(r.status, Status::failed);
  EXPECT_EQ(r.message, "Line too long: 400 characters, where 319 fit. Nothing of it was done.\n");
  // Any length: the trailing blanks of a line do not count.
  EXPECT_EQ(e.line("1 + 1" + std::string(500, ' ')).number, "2");
  r = e.line("MILES");
  EXPECT_EQ(r.kind, Kind::formula);
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_EQ(r.notes[0], "Note: MILES is a unit, read here as a name: a unit is read after a number, as in 1 MILES.");
  // Notes reach the console only when asked for.
  EXPECT_EQ(console.output.find("Note:"), std::string::npos);
  EXPECT_EQ(e.line("QUIT").status, Status::quit);
}

TEST(Engine, TheConsoleDecidesHowAResultLooks) {
  Bracketconsole console;
  ombrelix::Options options;
  options.notes = true;
  Engine e(console, ombrelix::posixhost(), options);
  e.line("60 MPH = KM PER HOUR");
  e.line("LET X = 2");
  e.line("MILES");
  EXPECT_EQ(console.output,
            "[96.5606|KM PER HOUR]\nAssigned.\n[|]\n"
            "Note: MILES is a unit, read here as a name: a unit is read after a number, as in 1 MILES.\n");
}

TEST(Engine, TwoEnginesOnDifferentHostsInOneProcess) {
  Scratch scratch;
  ASSERT_FALSE(scratch.dir.empty());
  const std::string path = scratch.dir + "/saved.omx";
  Memoryconsole ca, cb;
  Engine open(ca, ombrelix::posixhost());
  Engine confined(cb, ombrelix::confinedhost());
  open.line("LET SPEED = 3 METER PER SECOND");
  confined.line("LET SPEED = 7");
  EXPECT_EQ(open.line("SPEED * 2").number, "6");
  EXPECT_EQ(confined.line("SPEED * 2").number, "14");
  // The confined one may not name a file outside the working directory,
  // nor run a command.
  EXPECT_EQ(confined.line("SAVE " + path).status, Status::failed);
  EXPECT_EQ(confined.line("LOAD /etc/passwd").message, "Can't open /etc/passwd\n");
  EXPECT_EQ(confined.line("SYSTEM true").status, Status::failed);
  EXPECT_EQ(open.line("SYSTEM true").status, Status::ok);
  EXPECT_EQ(open.line("SAVE " + path).status, Status::ok);
  EXPECT_NE(slurp(path).find("LET SPEED = 3.0 LENGTH PER TIME"), std::string::npos);
  // What one engine saved, the other reads through the engine call, which
  // goes through its host as well.
  EXPECT_EQ(confined.load(path), Status::failed);
  Memoryconsole cc;
  Engine third(cc);
  EXPECT_EQ(third.load(path), Status::ok);
  EXPECT_EQ(third.line("SPEED").shown, "3 METER PER SECOND");
}

TEST(Engine, ClonesKeepDefinitionsAndGoTheirOwnWay) {
  Memoryconsole ca, cb;
  Engine a(ca);
  ASSERT_EQ(a.loadtext("UNIT BLORP 1.7018 METER\nLET X = 4\nDEFINE F(Y) = Y + X\nBASE 16\n"), Status::ok);
  Engine b = a.clone(cb);
  EXPECT_EQ(b.line("F(1)").number, "0x5");
  EXPECT_EQ(b.line("1 BLORP = METER").number, "1.7018");
  b.line("LET X = 10");
  EXPECT_EQ(a.line("X").number, "0x4");
  EXPECT_EQ(b.line("X").number, "0x10");
  EXPECT_TRUE(cb.output.find("0x10") != std::string::npos);
  EXPECT_TRUE(ca.output.find("0x10") == std::string::npos);
  // The clone saves what came after start-up, as its original does.
  Scratch scratch;
  ASSERT_EQ(b.save(scratch.dir + "/saved.omx"), Status::ok);
  const std::string saved = slurp(scratch.dir + "/saved.omx");
  EXPECT_NE(saved.find("UNIT BLORP"), std::string::npos);
  EXPECT_EQ(saved.find("UNIT METER "), std::string::npos);
  // Moved, an engine keeps working on its console.
  Engine c = std::move(b);
  EXPECT_EQ(c.line("X + 1").number, "0x11");
}

TEST(Engine, CompletesFromWhatItKnows) {
  Memoryconsole console;
  Engine e(console);
  e.line("LET VELOCITYOFSOUND = 343 METER PER SECOND");
  const std::vector<std::string> names = e.completions("2 ", "VELOCITYO");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "VELOCITYOFSOUND");
}

}  // namespace
