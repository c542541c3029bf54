// The start-up snapshot: the program started from it behaves as the one that
// reads its start-up file, an edited file is read again, the maker refuses the
// files a snapshot cannot stand for, and the restore routine takes only the
// bytes it was made from.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/snapshot.h"
#include "support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string& database() {
  static const std::string text = slurp(fs::path(OMBRELIX_SOURCE_DIR) / "data" / "ombrelix.omx");
  return text;
}

// Runs a program in dir with the input on standard input; its status, and what it
// wrote to standard output and standard error.
struct Ran {
  int status = -1;
  std::string out, err;
};
Ran spawn(const fs::path& dir, const std::vector<std::string>& args, const std::string& input) {
  std::ofstream(dir / "in", std::ios::binary) << input;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
  posix_spawn_file_actions_addopen(&files, 0, "in", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "out", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, "err", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  Ran ran;
  if (failed) return ran;
  waitpid(pid, &ran.status, 0);
  ran.out = slurp(dir / "out");
  ran.err = slurp(dir / "err");
  return ran;
}

class Tempdir {
 public:
  Tempdir() {
    std::string name = (fs::temp_directory_path() / "ombrelix-snapshot-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path = name;
  }
  ~Tempdir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  Tempdir(const Tempdir&) = delete;
  Tempdir& operator=(const Tempdir&) = delete;
  fs::path path;
};

// The program in a directory of its own beside the given start-up file.
struct Install : Tempdir {
  explicit Install(const std::string& startup) {
    fs::copy_file(OMBRELIX_BIN, path / "ombrelix");
    std::ofstream(path / "ombrelix.omx", std::ios::binary) << startup;
  }
  Ran run(const std::string& input) const { return spawn(path, {(path / "ombrelix").string(), "--no-user", "/Q"}, input); }
};

// INFO's free memory is the system's, not the program's.
std::string steady(const std::string& out) {
  return std::regex_replace(out, std::regex("At least [0-9]+K of memory is available"), "At least ...");
}

// The first line in which two long texts differ, or nothing.
std::string difference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string p, q;
  for (int n = 1;; ++n) {
    const bool more = static_cast<bool>(std::getline(x, p)), other = static_cast<bool>(std::getline(y, q));
    if (!more && !other) return a == b ? "" : "the line ends";
    if (more != other || p != q) return "line " + std::to_string(n) + ": '" + (more ? p : "(end)") + "' and '" + (other ? q : "(end)") + "'";
  }
}

TEST(Snapshot, IsMadeForTheShippedStartupFile) {
  const std::string source = slurp(OMBRELIX_SNAPSHOT_SOURCE);
  ASSERT_NE(source.find(".usable = true"), std::string::npos) << source.substr(0, 400);
  EXPECT_NE(source.find(".size = " + std::to_string(database().size()) + ","), std::string::npos);
  char hash[40];
  std::snprintf(hash, sizeof hash, ".hash = 0x%016llxULL", static_cast<unsigned long long>(snapshothash(database())));
  EXPECT_NE(source.find(hash), std::string::npos) << hash;
}

TEST(Snapshot, StartsAsReadingTheFileDoes) {
  // A comment line gives other bytes, so the second program reads the file.
  const Install snapshot(database()), lines(database() + "; read line by line\n");
  const std::string input =
      "SAVE ALL all.omx\nLIST\nINFO\n?\n? FOOT\n? TEMPERATURE\n60 MPH = KM PER HOUR\n100 FAHRENHEIT = CELSIUS\n"
      "SPEEDOFLIGHT * 2 SECOND = KM\n1 LIGHTYEAR\n\n3 PARSEC\n?\nFOOT\n"
      "DIMENSION FLAVOUR\nUNIT TESTROD 5.0292 METER\nLET X = 3 FOOT\nDEFINE SQ(A) = A*A\nLET PI = 3\nY\n"
      "SAVE user.omx\nLIST\nINFO\n";
  const Ran a = snapshot.run(input), b = lines.run(input);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(difference(steady(a.out), steady(b.out)), "");
  EXPECT_EQ(a.err, b.err);
  EXPECT_NE(a.out.find("There are currently 35 nodes allocated."), std::string::npos) << a.out.substr(0, 2000);
  const std::string all = slurp(snapshot.path / "all.omx");
  EXPECT_NE(all.find("\nUNIT METER 1 LENGTH\n"), std::string::npos);
  EXPECT_EQ(difference(all, slurp(lines.path / "all.omx")), "");
  EXPECT_EQ(difference(slurp(snapshot.path / "user.omx"), slurp(lines.path / "user.omx")), "");
  EXPECT_NE(slurp(snapshot.path / "user.omx").find("UNIT TESTROD"), std::string::npos);
}

// Under a memory limit the snapshot, and when it finds no room the file
// read after it, gets as far as reading the file alone does: wherever that
// start answers, the start from the snapshot answers too.
TEST(Snapshot, StartsUnderEveryMemoryLimitThatReadingTheFileStartsUnder) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory and an address-space limit do not mix";
#else
  const Install snapshot(database()), lines(database() + "; read line by line\n");
  int answered = 0;
  for (int kib = 3 * 1024; kib <= 6 * 1024; kib += 64) {
    const auto start = [kib](const Install& install) {
      return spawn(install.path, {"/bin/sh", "-c", "ulimit -v " + std::to_string(kib) + "; exec ./ombrelix /Q"},
                   "1 MILE = FEET\n2+2\n");
    };
    const Ran a = start(snapshot), b = start(lines);
    // Where reading the file starts the program (with what found room) and
    // the lines run, the snapshot's start runs them too; where reading the
    // file answers in full, so does the snapshot.
    if (WIFEXITED(b.status) && WEXITSTATUS(b.status) == 0) {
      EXPECT_EQ(a.status, 0) << kib << " KiB: " << a.out;
      EXPECT_TRUE(a.out.ends_with(">4\n>\n")) << kib << " KiB: " << a.out;
    }
    const std::string answer = ">5280  FEET\n>4\n>\n";
    if (b.out.ends_with(answer)) {
      EXPECT_TRUE(a.out.ends_with(answer)) << kib << " KiB: " << a.out;
      ++answered;
    }
    // A crash only where both crash.
    if (WIFEXITED(b.status)) {
      EXPECT_TRUE(WIFEXITED(a.status)) << kib << " KiB";
    }
  }
  EXPECT_GT(answered, 0);
#endif
}

TEST(Snapshot, IsWhatTheProgramStartsFrom) {
  // The shipped bytes start from the snapshot; other bytes run the lines.
  const Install snapshot(database()), lines(database() + "; read line by line\n");
  setenv("OMBRELIX_SHOWSTART", "1", 1);
  const Ran fast = snapshot.run("QUIT\n"), slow = lines.run("QUIT\n");
  unsetenv("OMBRELIX_SHOWSTART");
  EXPECT_EQ(fast.err, "ombrelix: start-up from the snapshot\n");
  EXPECT_EQ(slow.err, "ombrelix: start-up file read line by line\n");
  EXPECT_EQ(snapshot.run("QUIT\n").err, "") << "only asked for";
}

TEST(Snapshot, AnEditedFileIsReadAgain) {
  const std::string foot = "UNIT FOOT 0.3048 METER";
  const std::size_t at = database().find(foot);
  ASSERT_NE(at, std::string::npos);
  std::string samesize = database();
  samesize.replace(at, foot.size(), "UNIT FOOT 0.3049 METER");
  const struct {
    const char* name;
    std::string startup;
    const char* line;
    const char* answer;
  } cases[] = {
      {"same size, one byte other", samesize, "1 FOOT = METER", "0.3049  METER\n"},
      {"a line added", database() + "UNIT SNAPTEST 2 METER\n", "1 SNAPTEST = METER", "2  METER\n"},
      {"empty", "", "1+1", "2\n"},
  };
  for (const auto& c : cases) {
    const Install install(c.startup);
    EXPECT_EQ(install.run(std::string(c.line) + "\n").out, std::string(">") + c.answer + ">\n") << c.name;
  }
}

TEST(Snapshot, IsRefusedForFilesItCannotStandFor) {
  const fs::path fixtures = fs::path(OMBRELIX_SOURCE_DIR) / "tests" / "transcripts" / "fixtures";
  const struct {
    std::string text;
    const char* made;  // what the made source says
  } cases[] = {
      {slurp(fixtures / "units-basic.omx"), ".usable = true"},
      {slurp(fixtures / "shell-settings.omx"), "None: reading it prints"},
      {"DIMENSION LENGTH\n1+1\n", "None: reading it prints"},
      {slurp(fixtures / "shell-startup.omx"), "None: a line fails"},
      {"LET X = (\n", "None: a line fails"},
      {"LET A = 1\nQUIT\n", "None: it quits"},
      {"LET A = 1\nload other.omx\n", "None: it loads another file or runs a command"},
      {"SYSTEM touch ran\n", "None: it loads another file or runs a command"},
      {slurp(fixtures / "temperature.omx") + "LET ROOM := 20 CELSIUS\n", "None: a record or a tree does not fit"},
  };
  for (const auto& c : cases) {
    const Tempdir dir;
    std::ofstream(dir.path / "start.omx", std::ios::binary) << c.text;
    std::ofstream(dir.path / "other.omx");
    const Ran ran = spawn(dir.path, {MKSNAPSHOT_BIN, "start.omx", "made.cpp"}, "");
    EXPECT_EQ(ran.status, 0) << c.text;
    EXPECT_NE(slurp(dir.path / "made.cpp").find(c.made), std::string::npos) << c.text << ran.err;
    EXPECT_FALSE(fs::exists(dir.path / "ran"));
  }
}

// A snapshot by hand: LENGTH, METER and X = 1 + METER.
constexpr char handtext[] = "LENGTHMETERPREVIOUSX";
constexpr DimVector handvectors[] = {{{1}}};
constexpr Snapdim handdims[] = {{{0, 6}, 0, true}};
constexpr Snapunit handunits[] = {{{6, 5}, 1.0, 0}};
constexpr Snapvar handvars[] = {{{11, 8}, 0}, {{19, 1}, 1}};
constexpr unsigned char handnodes[] = {SNAPNONE, NT_ADD, 2, NT_INTEGER, 1, 0, 0, 0, NT_NAME, 5, 'M', 'E', 'T', 'E', 'R'};

Snapshot handmade(std::string_view bytes, bool usable = true) {
  return Snapshot{usable, bytes.size(), snapshothash(bytes), handtext, handvectors, handdims, handunits, {},
                  {}, handvars, {}, handnodes, 3};
}

TEST(Snapshot, RestoresOnlyTheBytesItWasMadeFrom) {
  const Snapshot snap = handmade("LET X = 1 + METER\n");
  for (const char* other : {"LET X = 1 + METRE\n", "LET X = 1 + METER\n\n", ""}) {
    Memoryconsole console;
    Session s(console);
    EXPECT_FALSE(restorestartup(s, snap, std::string_view(other))) << other;
    EXPECT_TRUE(s.units.dims.empty() && s.units.units.empty() && s.symbols.vars.size() == 1) << other;
  }
  Memoryconsole console;
  Session s(console);
  EXPECT_FALSE(restorestartup(s, handmade("LET X = 1 + METER\n", false), std::string_view("LET X = 1 + METER\n")));
  ASSERT_TRUE(restorestartup(s, snap, std::string_view("LET X = 1 + METER\n")));
  ASSERT_NE(s.units.findunit("METER"), nullptr);
  EXPECT_EQ(s.units.findunit("METER"), s.units.baseunit(s.units.finddim("LENGTH")->dims));
  EXPECT_EQ(s.units.fundtail, s.units.finddim("LENGTH"));
  EXPECT_EQ(s.units.dimcount, 1);
  EXPECT_EQ(s.pool.live, 3);
  std::string defs;
  writedefs(s, defs, s.symbols.vars.cbegin(), s.symbols.funcs.cend(), false);
  EXPECT_EQ(defs, "PREVIOUS = <NULL> \nX = (1 + METER)\n");
}

}  // namespace
