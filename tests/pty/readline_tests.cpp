// Lines typed at the terminal: editing keys, the history within a run and across runs,
// the user's inputrc, Tab completion, and Ctrl-C at the prompt and during an evaluation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "session.h"

namespace {

using pty::Session;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string units =
    "DIMENSION LENGTH\nUNIT METER 1 LENGTH\nUNIT MILE 1609.344 METER\nUNIT MIL 0.0000254 METER\n"
    "UNIT YARD 0.9144 METER\nUNIT YARDSTICK 0.9144 METER\n";

// Sends a line once the prompt before it is shown; Enter is a carriage return, as a
// terminal sends it.
void type(Session& s, const std::string& line, const std::string& prompt = ">") {
  ASSERT_TRUE(s.expect(prompt)) << pty::visible(s.rest());
  s.send(line);
}

std::vector<std::string> lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// A home directory shared by several runs.
struct Home {
  fs::path dir;
  Home() {
    std::string templ = (fs::temp_directory_path() / "ombrelix-home-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    dir = templ;
  }
  ~Home() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string env() const { return "HOME=" + dir.string(); }
  fs::path history() const { return dir / ".ombrelix_history"; }
};

TEST(Editing, KeysChangeTheLineBeforeItRuns) {
  Session s("", {"/Q"});
  type(s, "1+2\x1b[D\x1b[D" "0\r");  // Left twice: 10+2
  EXPECT_SHOWN(s, "\n12\n");
  type(s, "9*9\x7f" "3\r");  // Backspace: 9*3
  EXPECT_SHOWN(s, "\n27\n");
  type(s, "555\x15" "7\x01" "-\r");  // Ctrl-U empties the line, Ctrl-A goes to its start
  EXPECT_SHOWN(s, "\n-7\n");
  type(s, "123");
  EXPECT_SHOWN(s, "123");
  s.send("\x03");  // Ctrl-C drops the line; the program stays
  EXPECT_SHOWN(s, "^C\n>");
  s.send("4+4\r");
  EXPECT_SHOWN(s, "\n8\n");  // not 1234+4
  type(s, "\x04");  // Ctrl-D on an empty line ends the input
  EXPECT_EQ(s.wait(), 0) << pty::visible(s.output());
}

// A line longer than the terminal is wide runs over two rows; Ctrl-A goes back to its start.
TEST(Editing, LongLineAcrossRows) {
  Session s("", {"/Q"});
  std::string line;
  for (int n = 0; n < 50; ++n) line += "1+";
  type(s, line + "1");  // 101 characters
  s.send("\x01" "2*\r");
  EXPECT_SHOWN(s, "\n52\n");
  type(s, "QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

TEST(History, UpAndCtrlRRecallEarlierLines) {
  Session s("", {"/Q"});
  type(s, "12*12\r");
  EXPECT_SHOWN(s, "\n144\n");
  type(s, "6*7\r");
  EXPECT_SHOWN(s, "\n42\n");
  type(s, "\x1b[A\r");  // Up: 6*7 again
  EXPECT_SHOWN(s, "6*7\n42\n");
  type(s, "2+2\r");
  EXPECT_SHOWN(s, "\n4\n");
  type(s, "\x12" "12*");  // Ctrl-R finds the first line behind the later ones
  EXPECT_SHOWN(s, "12*12");
  s.send("\r");
  EXPECT_SHOWN(s, "\n144\n");
  type(s, "\x04");
  EXPECT_EQ(s.wait(), 0);
}

// The lines typed at the prompt are saved at exit, by QUIT as by Ctrl-D, and recalled by
// the next run; answers to "Convert to: " are not kept.
TEST(History, KeptAcrossRuns) {
  const Home home;
  {
    Session s(units, {"/Q"}, {home.env()});
    type(s, "6*7\r");
    EXPECT_SHOWN(s, "\n42\n");
    type(s, "2 MILE\r");
    type(s, "METER\r", "Convert to: ");
    EXPECT_SHOWN(s, "3218.69 METER\n");
    type(s, "QUIT\r");
    EXPECT_EQ(s.wait(), 0);
  }
  EXPECT_EQ(lines(home.history()), (std::vector<std::string>{"6*7", "2 MILE", "QUIT"}));
  {
    Session s(units, {"/Q"}, {home.env()});
    type(s, "\x1b[A\x1b[A\x1b[A\r");
    EXPECT_SHOWN(s, "6*7\n42\n");
    type(s, "\x04");
    EXPECT_EQ(s.wait(), 0);
  }
  EXPECT_EQ(lines(home.history()), (std::vector<std::string>{"6*7", "2 MILE", "QUIT", "6*7"}));
}

// Two runs at the same time both keep their lines; a run that typed nothing writes nothing.
TEST(History, RunsAtTheSameTimeAddTheirLines) {
  const Home home;
  {
    Session a("", {"/Q"}, {home.env()});
    Session b("", {"/Q"}, {home.env()});
    type(a, "1+1\r");
    EXPECT_SHOWN(a, "\n2\n");
    type(b, "2+2\r");
    EXPECT_SHOWN(b, "\n4\n");
    type(a, "QUIT\r");
    EXPECT_EQ(a.wait(), 0);
    type(b, "QUIT\r");
    EXPECT_EQ(b.wait(), 0);
  }
  EXPECT_EQ(lines(home.history()), (std::vector<std::string>{"1+1", "QUIT", "2+2", "QUIT"}));
  const auto before = fs::last_write_time(home.history());
  {
    Session s("", {"/Q"}, {home.env()});
    type(s, "\x04");
    EXPECT_EQ(s.wait(), 0);
  }
  EXPECT_EQ(fs::last_write_time(home.history()), before);
}

TEST(History, HoldsTheLatestThousandLines) {
  const Home home;
  {
    std::ofstream out(home.history());
    for (int n = 1; n <= 1005; ++n) out << "1+" << n << "\n";
  }
  Session s("", {"/Q"}, {home.env()});
  type(s, "\x1b[A\r");
  EXPECT_SHOWN(s, "1+1005\n1006\n");
  type(s, "7\r");
  EXPECT_SHOWN(s, "\n7\n");
  type(s, "\x04");
  EXPECT_EQ(s.wait(), 0);
  const auto kept = lines(home.history());
  ASSERT_EQ(kept.size(), 1000u);
  EXPECT_EQ(kept.front(), "1+7");
  EXPECT_EQ(kept[998], "1+1005");
  EXPECT_EQ(kept.back(), "7");
}

// The bound holds for a file the run makes itself, and for one so large that
// only its end is read.
TEST(History, TheBoundHoldsForANewFileAndAHugeOne) {
  {
    const Home home;
    Session s("", {"/Q"}, {home.env()});
    std::string many;
    for (int n = 1; n <= 1003; ++n) many += "1+" + std::to_string(n) + "\r";
    type(s, many);
    EXPECT_SHOWN(s, "\n1004\n");
    type(s, "\x04");
    EXPECT_EQ(s.wait(), 0);
    const auto kept = lines(home.history());
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept.front(), "1+4");
    EXPECT_EQ(kept.back(), "1+1003");
  }
  const Home home;
  {
    // A gigabyte of nothing (a hole, so the test stays cheap), then the lines.
    std::ofstream out(home.history());
    out << "1+1\n";
    out.seekp(1 << 30);
    out << "\n2+2\n3+3\n";
  }
  Session s("", {"/Q"}, {home.env()});
  // The line cut by the bound is not kept: a third step back stays at 2+2,
  // with the bell.
  type(s, "\x1b[A\x1b[A\x1b[A\r");
  EXPECT_SHOWN(s, "2+2\x07\n4\n");
  type(s, "\x04");
  EXPECT_EQ(s.wait(), 0);
  EXPECT_EQ(lines(home.history()).back(), "2+2");
  EXPECT_LT(fs::file_size(home.history()), 1u << 23);
}

// The history is a regular file of its own name: a FIFO is not waited for,
// and a link to another file leaves that file alone.
TEST(History, OnlyARegularFileIsReadOrWritten) {
  for (const bool fifo : {true, false}) {
    const Home home;
    const fs::path other = home.dir / "notes.txt";
    if (fifo) {
      ASSERT_EQ(mkfifo(home.history().c_str(), 0600), 0);
    } else {
      std::ofstream out(other);
      for (int n = 1; n <= 1500; ++n) out << "5+" << n << "\n";
      fs::create_symlink(other, home.history());
    }
    Session s("", {"/Q"}, {home.env()});
    type(s, "\x1b[A1+1\r");
    EXPECT_SHOWN(s, "\n2\n") << fifo;
    type(s, "\x04");
    EXPECT_EQ(s.wait(), 0) << fifo;
    if (fifo) {
      EXPECT_TRUE(fs::is_fifo(home.history()));
    } else {
      EXPECT_TRUE(fs::is_symlink(home.history()));
      const auto kept = lines(other);
      EXPECT_EQ(kept.size(), 1500u);
      EXPECT_EQ(kept.back(), "5+1500");
    }
  }
}

// Without a home to write to, the history is simply not kept: no message, a clean end.
TEST(History, HomeThatCannotBeWrittenIsSilent) {
  for (const std::string home : {"HOME=/nonexistent/ombrelix", "HOME="}) {
    Session s("", {"/Q"}, {home});
    type(s, "1+1\r");
    EXPECT_SHOWN(s, "\n2\n");
    type(s, "\x04");
    EXPECT_EQ(s.wait(), 0) << home;
    EXPECT_EQ(s.rest(), "\n") << home << ": " << pty::visible(s.rest());
  }
}

// A program ended while it waits for a line still saves the history first, and a
// Ctrl-Z that does not stop it (no job control here) leaves the line as it was.
TEST(History, SavedWhenTheProgramIsEnded) {
  for (const int sig : {SIGTERM, SIGHUP}) {
    const Home home;
    Session s("", {"/Q"}, {home.env()});
    type(s, "1+1\r");
    EXPECT_SHOWN(s, "\n2\n");
    type(s, "12");
    EXPECT_SHOWN(s, "12");
    s.send("\x1a");
    s.quiet(200ms);
    s.send("3\r");
    EXPECT_SHOWN(s, "\n123\n>");
    s.signal(sig);
    EXPECT_EQ(s.wait(), -1) << "ended by the signal";
    EXPECT_EQ(lines(home.history()), (std::vector<std::string>{"1+1", "123"})) << sig;
  }
}

// Whatever ends the program from outside, at the prompt, during a long
// evaluation or at the pause of a listing, leaves the terminal as it found it
// and the history saved.
TEST(History, SavedAndTheTerminalRestoredWhateverSignalEndsTheRun) {
  std::string startup = "DEFINE F(X) = X^2\nDEFINE G(Y) = INTEGRATE(F,0,Y,32768)\n";
  // Enough dimensions for the listing to pause (the fundamental ones are few).
  for (int n = 1; n <= 100; ++n)
    startup += "DIMENSION D" + std::to_string(n) + (n > 15 ? " D" + std::to_string(n % 15 + 1) : "") + "\n";
  enum Where { prompt, evaluation, pause };
  struct Case {
    int sig;
    Where where;
  } const cases[] = {
      {SIGTERM, prompt}, {SIGHUP, prompt}, {SIGQUIT, prompt}, {SIGUSR1, prompt}, {SIGUSR2, prompt},
      {SIGALRM, prompt}, {SIGXCPU, prompt}, {SIGTERM, evaluation}, {SIGQUIT, evaluation},
      {SIGALRM, evaluation}, {SIGTERM, pause}, {SIGUSR1, pause},
  };
  for (const Case& c : cases) {
    // The terminal starts cooked; the prompt has it in the editor's own modes.
    Session s(startup, {"/Q"});
    type(s, "1+1\r");
    EXPECT_SHOWN(s, "\n2\n");
    std::vector<std::string> typed{"1+1"};
    if (c.where == evaluation) {
      type(s, "INTEGRATE(G,1,2,32768)\r");
      EXPECT_SHOWN(s, "Integrating...");
      typed.push_back("INTEGRATE(G,1,2,32768)");
    } else if (c.where == pause) {
      type(s, "?\r");
      EXPECT_SHOWN(s, "Press any key to continue ");
      typed.push_back("?");
    } else {
      type(s, "12");  // half typed, with the editor's keys in force
      EXPECT_SHOWN(s, "12");
      EXPECT_FALSE(s.cooked());
    }
    s.signal(c.sig);
    EXPECT_EQ(s.wait(), -1) << strsignal(c.sig) << " " << c.where << ": ended by the signal";
    EXPECT_TRUE(s.cooked()) << strsignal(c.sig) << " " << c.where;
    EXPECT_EQ(lines(s.dir() / ".ombrelix_history"), typed) << strsignal(c.sig) << " " << c.where;
  }
  // A line given on the command line, where signals keep their usual course,
  // gives the terminal back at a listing's pause too.
  for (const int sig : {SIGTERM, SIGQUIT}) {
    Session s(startup, {"/Q", "?"});
    EXPECT_SHOWN(s, "Press any key to continue ");
    s.quiet(100ms);  // the wait for the key has begun
    EXPECT_FALSE(s.cooked());
    s.signal(sig);
    EXPECT_EQ(s.wait(), -1) << strsignal(sig);
    EXPECT_TRUE(s.cooked()) << strsignal(sig);
  }
}

// Keys as the inputrc sets them, for this program by name.
TEST(Editing, InputrcChoosesViKeys) {
  const Home home;
  std::ofstream(home.dir / "inputrc") << "$if ombrelix\nset editing-mode vi\n$endif\n";
  Session vi("", {"/Q"}, {"INPUTRC=" + (home.dir / "inputrc").string()});
  type(vi, "1+2\x1b");
  vi.quiet(700ms);  // Escape alone: command mode
  vi.send("0i9\r");  // to the start, insert 9
  EXPECT_SHOWN(vi, "\n93\n");
  type(vi, "QUIT\r");
  EXPECT_EQ(vi.wait(), 0);
}

TEST(Completion, TabCompletesNamesInTheCaseTyped) {
  Session s(units, {"/Q"});
  type(s, "DEFI\t");  // a command word at the start of the line
  EXPECT_SHOWN(s, "DEFINE ");
  s.send("AREA(R) = R^2\r");
  EXPECT_SHOWN(s, "Defined.\n");
  type(s, "ARE\t");  // a user function comes with its parenthesis
  EXPECT_SHOWN(s, "AREA(");
  s.send("3)\r");
  EXPECT_SHOWN(s, "\n9\n");
  type(s, "SQ\t");
  EXPECT_SHOWN(s, "SQRT(");
  s.send("16)\r");
  EXPECT_SHOWN(s, "\n4\n");
  type(s, "2 KILOMET\t");  // a prefix and part of a unit
  EXPECT_SHOWN(s, "KILOMETER ");
  s.send("= YA\t");  // YARD or YARDSTICK: as far as they agree
  EXPECT_SHOWN(s, "= YA");
  EXPECT_SHOWN(s, "RD");
  s.send("\r");
  EXPECT_SHOWN(s, "2187.23  YARD\n");
  type(s, "3 millime\t");
  EXPECT_SHOWN(s, "millimeter ");
  s.send("= me\t\r");
  EXPECT_SHOWN(s, "= meter \n0.003  meter\n");
  type(s, "LET DEFI\t= 5\r");  // no command words inside a line
  EXPECT_SHOWN(s, "Assigned.\n");
  EXPECT_EQ(s.output().find("LET DEFINE"), std::string::npos);
  type(s, "QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

// The answer to "Convert to: " is a line like any other, with completion.
TEST(Completion, ConvertToQuestion) {
  Session s(units, {"/Q"});
  type(s, "1 MILE\r");
  EXPECT_SHOWN(s, " LENGTH\n");
  type(s, "MET\t", "Convert to: ");
  EXPECT_SHOWN(s, "METER ");
  s.send("\r");
  EXPECT_SHOWN(s, "1609.34 METER\n>");
  s.send("\x04");
  EXPECT_EQ(s.wait(), 0);
}

const std::string slow =
    "DEFINE F(X) = X^2\n"
    "DEFINE G(Y) = INTEGRATE(F,0,Y,32768)\n";

// A signal the program was started with ignored (nohup) stays ignored, at
// the prompt and during an evaluation.
TEST(History, ASignalIgnoredFromTheStartStaysIgnored) {
  struct sigaction ignore {}, was {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &was);
  Session s(slow, {"/Q"});
  sigaction(SIGHUP, &was, nullptr);
  type(s, "1+1\r");
  EXPECT_SHOWN(s, "\n2\n");
  type(s, "");
  s.signal(SIGHUP);
  s.quiet(300ms);  // time to end, were it not ignored
  s.send("2+3\r");
  EXPECT_SHOWN(s, "\n5\n");
  type(s, "INTEGRATE(G,1,2,32768)\r");
  EXPECT_SHOWN(s, "Integrating...");
  s.signal(SIGHUP);
  s.quiet(300ms);
  EXPECT_EQ(s.rest().find("Interrupted."), std::string::npos) << pty::visible(s.rest());
  s.send("\x03");
  EXPECT_SHOWN(s, "Interrupted.\n");
  type(s, "QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

// Ctrl-C during a long evaluation stops that line only: nothing is assigned, and what was
// defined before is still there.
TEST(Interrupt, CtrlCStopsANestedIntegrate) {
  Session s(slow, {"/Q"});
  type(s, "LET A = 7\r");
  EXPECT_SHOWN(s, "Assigned.\n");
  type(s, "INTEGRATE(G,1,2,32768)\r");
  EXPECT_SHOWN(s, "Integrating...");
  s.send("\x03");
  EXPECT_SHOWN(s, "Interrupted.\n>");
  s.send("A\r");
  EXPECT_SHOWN(s, "\n7\n");
  type(s, "LET B := INTEGRATE(G,1,2,32768)\r");
  EXPECT_SHOWN(s, "Integrating...");
  s.send("\x03");
  EXPECT_SHOWN(s, "Interrupted.\n>");
  s.send("B\r");
  EXPECT_SHOWN(s, "\nB\n");
  type(s, "PREVIOUS\r");
  EXPECT_SHOWN(s, "\nB\n");
  type(s, "QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

// An interrupted LOAD keeps what the file defined before the line it stopped in.
TEST(Interrupt, LoadSaysHowFarItGot) {
  Session s(slow, {"/Q"});
  std::ofstream(s.dir() / "slow.omx") << "LET P = 1\n\n; the long one\nLET Q := INTEGRATE(G,1,2,32768)\nLET R = 3\n";
  type(s, "LOAD slow.omx\r");
  EXPECT_SHOWN(s, "Integrating...");
  s.send("\x03");
  EXPECT_SHOWN(s, "Interrupted at line 4 of slow.omx.\n>");
  EXPECT_EQ(s.rest().find("Done."), std::string::npos);
  s.send("LIST\r");
  EXPECT_SHOWN(s, "PREVIOUS = <NULL> \nP = 1\nF(X) = ");
  type(s, "\x04");
  EXPECT_EQ(s.wait(), 0);
}

}  // namespace

namespace {

// At a terminal an unknown word gets close names, and a unit read as a variable
// after '/' is explained; the same lines through a pipe stay as they were (the
// transcripts hold those).
TEST(Hints, CloseNamesAndUnitsAfterASlash) {
  Session s(units + "DIMENSION TIME\nUNIT SECOND 1 TIME\nUNIT HR 3600 SECOND\n", {"/Q"});
  type(s, "5 MILEZ\r");
  EXPECT_SHOWN(s, "Syntax error.\n--> MILEZ\nUnknown unit MILEZ; did you mean MILE");
  type(s, "5 METER = KILOMETRS\r");
  EXPECT_SHOWN(s, "Invalid unit specifier.\nUnknown unit KILOMETRS; did you mean KILOMETERS?\n");
  s.send("METER\r");
  EXPECT_SHOWN(s, "5 METER\n");
  type(s, "100 MILE / HR\r");
  EXPECT_SHOWN(s, "(160934 METER / HR)\nHint: HR after / or * is read as a variable");
  type(s, "QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

// At a terminal the notes follow the answer on the screen, and a missing operand, which
// reads as 0, is one of them; a line too long is refused whole.
TEST(Notes, FollowTheAnswer) {
  Session s(units, {"/Q"});
  type(s, "2*\r");
  EXPECT_SHOWN(s, "0\nNote: a missing operand reads as 0.\n");
  type(s, "3 KILOKILOMETER =\r");
  EXPECT_SHOWN(s, "3e+06 METER\nNote: KILOKILOMETER is read as KILO KILO METER.\n");
  std::string longline;
  for (int i = 0; i < 160; ++i) longline += "1+";
  type(s, longline + "1\r");
  EXPECT_SHOWN(s, "Line too long: 321 characters, where 319 fit. Nothing of it was done.\n");
  type(s, "QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

}  // namespace

namespace {

// Script mode at a terminal is still for a program: no hints, and the listing
// runs through without waiting for a key.
TEST(Script, NoHintsAndNoPauseAtATerminal) {
  std::string many = units;
  for (int n = 0; n < 100; ++n) many += "UNIT U" + std::to_string(n) + " 1 METER\n";
  Session s(many, {"-s"});
  s.send("5 MILEZ\r");
  EXPECT_SHOWN(s, "Syntax error.\n--> MILEZ\n");
  s.send("?\r");
  EXPECT_SHOWN(s, "U99                 \n");
  s.send("QUIT\r");
  EXPECT_EQ(s.wait(), 1);
  EXPECT_EQ(s.output().find("did you mean"), std::string::npos) << pty::visible(s.output());
  EXPECT_EQ(s.output().find("Press any key"), std::string::npos) << pty::visible(s.output());
}

// A file that redefines a built-in name says so to the person at the terminal.
TEST(Notes, AFileThatRedefinesABuiltInNameSaysSo) {
  Session s("LET PI := 3.14159\n", {"/Q"});
  type(s, "SYSTEM printf 'LET PI = 3\\n' > pi.omx\r");
  type(s, "LOAD pi.omx\r");
  EXPECT_SHOWN(s, "Note: pi.omx:1 redefines the built-in PI.\nDone.\n>");
  s.send("QUIT\r");
  EXPECT_EQ(s.wait(), 0);
}

}  // namespace
