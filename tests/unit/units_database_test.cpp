// The start-up file data/ombrelix.omx, checked through the real program: every unit word
// against the reference table tests/units/reference.tsv and the factors of NIST SP 811 in
// tests/units/nist811.tsv, display names, conversions, angles, constants, and operator words
// that must not turn into unit words.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support.h"

// Feeds command lines to the real program and compares what it prints for each with a table or a
// list of cases. The program runs from a temporary directory, beside either the shipped start-up
// file or an empty one; both set-ups are made on first use and shared by the tests. Lines of one
// batch go to a single process and so see each other's definitions, while the next batch starts
// afresh. The output is cut at the prompts and matched to the lines by position, so the number of
// answers has to be checked before they are indexed. Runs on one set-up reuse the same input and
// output files and must not overlap.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The root of the source tree, from which the start-up file and the reference tables are found.
fs::path sourcedir() {
#ifdef OMBRELIX_SOURCE_DIR
  return OMBRELIX_SOURCE_DIR;
#else
  // Without the macro the root is three steps up from this source file: past the file name, past
  // unit, past tests.
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
#endif
}

// $OMBRELIX_BIN, else the binary named at build time, else the one at the top of the build tree.
fs::path binary() {
  // The environment comes first, so a built test can be pointed at another binary without
  // compiling it again.
  if (const char* env = std::getenv("OMBRELIX_BIN")) return env;
#ifdef OMBRELIX_BIN
  return OMBRELIX_BIN;
#else
  // The link names the running test program. Removing the file name and then its directory leads
  // to the top of the build tree, so this fallback needs the test to sit exactly one directory
  // below it.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "ombrelix";
#endif
}

// The text is read on the first call and kept until the process ends, so callers may hold the
// reference. A file that cannot be read gives an empty text, as slurp does.
const std::string& database() {
  static const std::string text = slurp(sourcedir() / "data" / "ombrelix.omx");
  return text;
}

// A copy of the program in a directory of its own, beside the given start-up file.
class Install {
 public:
  // Sets up a fresh directory in which the program finds the given text as its start-up file. It
  // throws when the directory cannot be made or the binary cannot be copied, so a test does not go
  // on with half a set-up.
  explicit Install(const std::string& startup) {
    std::string name = (fs::temp_directory_path() / "ombrelix-units-XXXXXX").string();
    // mkdtemp replaces the six X in place, which is why it gets the writable buffer of the string
    // and why the name is taken from it afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = name;
    fs::copy_file(binary(), dir_ / "ombrelix");
    // The copy takes over the mode of the original; setting it to read, write and execute for the
    // owner makes sure that it can be started.
    fs::permissions(dir_ / "ombrelix", fs::perms::owner_all);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a run begins. Binary mode keeps the bytes as they are.
    std::ofstream(dir_ / "ombrelix.omx", std::ios::binary) << startup;
  }
  // The overload with an error code is used because an exception must not leave a destructor; a
  // directory that cannot be removed is simply left behind.
  ~Install() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // A copy would own the same directory, and the first of the two to be destroyed would remove it
  // under the other.
  Install(const Install&) = delete;
  Install& operator=(const Install&) = delete;

  // Standard output and standard error are kept apart, so a test can require silence on one of
  // them.
  struct Output {
    std::string out, err;
  };

  // Runs the program with /Q on the given input lines; gives up after a minute.
  Output run(const std::string& input) const {
    // Input and output go through files and not pipes, so neither process can block on a full pipe
    // while the other waits.
    std::ofstream(dir_ / "in", std::ios::binary) << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These actions are carried out in the child before the program starts: descriptor 0 reads the
    // input, 1 and 2 write the output files. O_TRUNC empties what an earlier run in this directory
    // left there.
    posix_spawn_file_actions_addopen(&files, 0, (dir_ / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string exe = (dir_ / "ombrelix").string();
    std::string quiet = "/Q", nouser = "--no-user";
    // The list needs the program's own name first and a null pointer last. The strings it points
    // into are locals that live until the function returns.
    char* argv[] = {const_cast<char*>(exe.c_str()), nouser.data(), quiet.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns an error number, with 0 for success, and does not report through errno.
    // The actions are released before the result is looked at, so the throwing path frees them
    // too.
    const int failed = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("cannot start " + exe);
    // A steady clock is used so that setting the system time during a run neither cuts it short
    // nor prolongs it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    // With WNOHANG the call returns 0 while the child still runs. Its process number, once it has
    // ended, or -1 on an error leaves the loop.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        // After the kill a blocking wait collects the child, so no zombie remains and its files no
        // longer change. The failure is recorded without leaving the function; the caller still
        // gets what was printed up to then.
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program did not end within a minute";
        break;
      }
      // The pause keeps the polling from taking a processor for itself; it can add about 5 ms to a
      // run.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The files are read after the child has been collected, so the output is complete.
    return {slurp(dir_ / "out"), slurp(dir_ / "err")};
  }

  // What the program printed for each input line: the output cut at every prompt that
  // starts a line. The text after the last prompt (the end of input) is dropped.
  std::vector<std::string> answers(const std::vector<std::string>& lines) const {
    // Every line goes into one input text for one process. A LET in the list is therefore in force
    // for the lines after it, and the order of the list counts.
    std::string input;
    for (const auto& line : lines) input += line + "\n";
    const std::string out = run(input).out;
    std::vector<std::string> cut;
    for (std::size_t i = 0; i < out.size(); ++i) {
      // The lines PI and E give the output ">3.14159", ">2.71828" and a last ">", which makes
      // three pieces. A > inside a line is ordinary text. A command that prints nothing puts the
      // next prompt right behind its own, where it is not at a line start; the list then comes out
      // one short, and the callers' size checks notice it.
      if (out[i] == '>' && (i == 0 || out[i - 1] == '\n')) cut.emplace_back();
      else if (!cut.empty()) cut.back() += out[i];
    }
    // The last prompt met the end of the input, so its piece answers no line. Without this step
    // the list would be one longer than the input.
    if (!cut.empty()) cut.pop_back();
    return cut;
  }

 private:
  fs::path dir_;
};

// Made on the first call and removed when the test process ends. Sharing it saves a copy of the
// binary per test; definitions typed by one test do not reach the next, since each batch runs in a
// new process.
const Install& withdatabase() {
  static const Install install(database());
  return install;
}

// The start-up file exists here but is empty, so the program knows its built-in words and nothing
// from the database.
const Install& withoutdatabase() {
  static const Install install("");
  return install;
}

// The command lines of the start-up file as the file reader hands them over: comments cut,
// whitespace squeezed, empty lines skipped.
std::vector<std::string> commandlines() {
  std::vector<std::string> lines;
  std::istringstream in(database());
  for (std::string line; std::getline(in, line);) {
    // Without a semicolon find gives npos, and substr then keeps the whole line.
    line = line.substr(0, line.find(';'));
    std::istringstream words(line);
    std::string squeezed;
    // Reading word by word drops blanks at both ends and turns a run of blanks or tabs into one
    // blank: "UNIT  FOOT 0.3048 METER ; note" becomes "UNIT FOOT 0.3048 METER".
    for (std::string word; words >> word;) squeezed += (squeezed.empty() ? "" : " ") + word;
    // A line that held a comment or blanks alone gives no command and no answer, so leaving it in
    // would shift the pairing of lines and answers.
    if (!squeezed.empty()) lines.push_back(squeezed);
  }
  return lines;
}

// "value " and a line end: how a dimensionless dimensioned number prints.
bool pure(const std::string& answer, double& value) {
  // If no number stands at the start, strtod leaves end at the beginning, which the first test
  // catches. The rest must be one blank and the line end: "2.5 " passes, while "2.5" without the
  // blank, "2.5 METER" and a warning printed before the number do not. The value is set even when
  // the result is false.
  char* end = nullptr;
  value = std::strtod(answer.c_str(), &end);
  return end != answer.c_str() && std::string(end) == " \n";
}

// With no input the program shows one prompt and ends the line at the end of input, so anything
// beyond that would come from reading the start-up file.
TEST(StartupFile, LoadsSilently) {
  const auto result = withdatabase().run("");
  EXPECT_EQ(result.out, ">\n");
  EXPECT_EQ(result.err, "");
}

// Checks the raw file for line length first, then types its commands one after the other into a
// program that knows none of them.
TEST(StartupFile, EveryLineIsAcceptedWhenTyped) {
  std::istringstream raw(database());
  int number = 0;
  for (std::string line; std::getline(raw, line);) {
    ++number;
    // The length counts the line as it stands in the file, with its comment and its extra blanks,
    // since the limit applies before either is cut.
    EXPECT_LE(line.size(), 197u) << "line " << number << " would be read in pieces";
  }
  // Typed at the prompt, each line confirms itself; a duplicate, a missing factor or a
  // complaint of the unit reader would show instead.
  const auto lines = commandlines();
  // The empty set-up is needed here: with the database loaded, the names would already be taken.
  // The lines run in file order in one process, so a unit may build on those above it.
  const auto answers = withoutdatabase().answers(lines);
  ASSERT_EQ(answers.size(), lines.size());
  // The map also lists the commands that the start-up file may use; a line that begins with
  // another word fails the test.
  const std::map<std::string, std::string> confirmation = {
      {"DIMENSION", "Dimension defined.\n"}, {"UNIT", "Unit defined.\n"}, {"SCALE", "Scale defined.\n"},
      {"LET", "Assigned.\n"}, {"SYMBOL", "Symbol defined.\n"}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // For "UNIT METER 1 LENGTH" the command is UNIT, 4 characters long. The name starts at 5 and
    // the next blank is at 10, so its length is 10 - 4 - 1 = 5 and it reads METER. The line must
    // have at least two words, or the second substr throws.
    const std::string command = lines[i].substr(0, lines[i].find(' '));
    const std::string name = lines[i].substr(command.size() + 1, lines[i].find(' ', command.size() + 1) - command.size() - 1);
    // This has to stop the test, because the lookup with at below would throw for an unknown
    // command.
    ASSERT_TRUE(confirmation.count(command)) << lines[i];
    EXPECT_EQ(answers[i], confirmation.at(command)) << lines[i];
    EXPECT_LE(name.size(), 59u) << lines[i];
  }
}

// One row of the reference table. The value stays text because it is pasted into an input line as
// written, so the program under test reads its digits; the source appears only in failure
// messages.
struct Reference {
  std::string word, value, base, source;
};

// Reads the tab-separated table in file order, skipping empty lines and those that start with #. A
// missing file gives no rows, which the minimum count in the nine-digit test turns into a failure.
std::vector<Reference> referencetable() {
  std::vector<Reference> rows;
  std::istringstream in(slurp(sourcedir() / "tests" / "units" / "reference.tsv"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Reference row;
    // The calls must follow the order of the columns. A row with fewer columns leaves the
    // remaining fields empty.
    std::getline(fields, row.word, '\t');
    std::getline(fields, row.value, '\t');
    std::getline(fields, row.base, '\t');
    std::getline(fields, row.source, '\t');
    rows.push_back(row);
  }
  return rows;
}

// The check goes one way: a unit of the start-up file needs a row, while the table may hold
// further words, such as plurals or prefixed names.
TEST(Units, EveryUnitHasAReference) {
  std::set<std::string> referenced;
  for (const auto& row : referencetable()) referenced.insert(row.word);
  for (const auto& line : commandlines()) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // test for the prefix.
    if (line.rfind("UNIT ", 0) != 0) continue;
    // In "UNIT FOOT 0.3048 METER" the name begins at 5 and the next blank is at 9, which gives 4
    // characters, FOOT.
    const std::string name = line.substr(5, line.find(' ', 5) - 5);
    EXPECT_TRUE(referenced.count(name)) << name << " is missing from tests/units/reference.tsv";
  }
}

// One unit word against its value in SI base units: the quotient minus 1, times 1E9, prints
// as a pure number below 1 in size only when the vectors match (else the subtraction
// warns) and the values agree to nine digits, which a six-digit printer could not show.
TEST(Units, AgreeWithTheReferenceToNineDigits) {
  const auto rows = referencetable();
  // A table that is missing or cut short would otherwise pass with few or no comparisons.
  ASSERT_GT(rows.size(), 200u);
  std::vector<std::string> lines;
  // A row FOOT, 0.3048, METER gives "(1 FOOT / (0.3048 METER) - 1) * 1E9". The inner parentheses
  // make the value and its whole unit the divisor. Were FOOT declared as 0.3049, the quotient
  // would be 1.000328084 and the line would print about 328084 instead of something below 1.
  for (const auto& row : rows) lines.push_back("(1 " + row.word + " / (" + row.value + " " + row.base + ") - 1) * 1E9");
  const auto answers = withdatabase().answers(lines);
  // A line that prints too much or too little shifts the answers after it, so comparing by
  // position makes sense only when the counts agree.
  ASSERT_EQ(answers.size(), rows.size()) << "a line printed more or less than one answer";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double error = 0;
    // The order of the two conditions matters: pure fills in error, which the second one reads.
    EXPECT_TRUE(pure(answers[i], error) && std::fabs(error) < 1)
        << rows[i].word << " should be " << rows[i].value << " " << rows[i].base << " (" << rows[i].source
        << "); the line " << lines[i] << " printed " << answers[i];
  }
}

// One row of the table of typed quantities. The value and base say what the line is worth, check
// says where that figure comes from, and capitals is the whole output expected when the line is
// typed in upper case.
struct Typed {
  std::string line, value, base, check, capitals;
};

// Reads the rows like the reference table, except that the last column is unescaped, because one
// line of the table has to describe output that contains line ends.
std::vector<Typed> typedtable() {
  std::vector<Typed> rows;
  std::istringstream in(slurp(sourcedir() / "tests" / "units" / "typed.tsv"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Typed row;
    // The raw column goes into a local first; the row gets the unescaped text.
    std::string capitals;
    std::getline(fields, row.line, '\t');
    std::getline(fields, row.value, '\t');
    std::getline(fields, row.base, '\t');
    std::getline(fields, row.check, '\t');
    std::getline(fields, capitals, '\t');
    for (std::size_t i = 0; i < capitals.size(); ++i) {
      // A backslash followed by n becomes a line end, and one followed by another character gives
      // that character, so a backslash in the output is written twice. One at the very end has
      // nothing after it and is kept as it is.
      if (capitals[i] == '\\' && i + 1 < capitals.size()) {
        row.capitals += capitals[i + 1] == 'n' ? '\n' : capitals[i + 1];
        // The character after the backslash has been used up and must not be copied a second time.
        ++i;
      } else {
        row.capitals += capitals[i];
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Quantities as people type them (km/h, mW, kohm, 5 mg/kg) against their values as GNU
// units or a hand computation gives them, to a part in a million.
TEST(Typed, ReadsWhatPeopleType) {
  const auto rows = typedtable();
  ASSERT_GE(rows.size(), 150u);
  std::vector<std::string> lines;
  // The typed text gets parentheses of its own because it may contain operators. With 90 km/h
  // against 25 METER PER SECOND the quotient is 1 and the line prints 0; a deviation of one part
  // in a million prints as 1 and fails.
  for (const auto& row : rows) lines.push_back("((" + row.line + ") / (" + row.value + " " + row.base + ") - 1) * 1E6");
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), rows.size()) << "a line printed more or less than one answer";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double error = 0;
    // The number must be dimensionless as well as small, so a quantity of the wrong kind fails
    // even if its figure happens to match.
    EXPECT_TRUE(pure(answers[i], error) && std::fabs(error) < 1)
        << rows[i].line << " should be " << rows[i].value << " " << rows[i].base << " (" << rows[i].check
        << "); the line " << lines[i] << " printed " << answers[i];
  }
}

// The same quantities typed in capitals read as they always did: case only counts where
// a word has a lower-case letter.
TEST(Typed, CapitalsReadAsBefore) {
  const auto rows = typedtable();
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string upper = row.line;
    // The cast to unsigned char is required, because toupper is undefined for the negative values
    // that high bytes have where char is signed.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The trailing = asks for the value in canonical units, which is the form the capitals column
    // records.
    lines.push_back(upper + " =");
  }
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), rows.size());
  // The comparison covers the whole answer, with blanks and line ends, so a change in formatting
  // shows up here too.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(answers[i], rows[i].capitals) << lines[i];
}

// Conversions as people ask for them (tests/units/conversions.tsv): each line prints what
// the table says, and the table's figures agree with GNU units or a hand computation.
TEST(Conversions, TheWayPeopleAsk) {
  // Pairs of a line to type and its expected answer, taken from the first two columns; a third
  // column is not read.
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream in(slurp(sourcedir() / "tests" / "units" / "conversions.tsv"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    // Without a second tab find gives npos, and substr cuts the oversized length at the end of the
    // line. The line end is added because the table leaves it out; the two blanks between figure
    // and unit must stand in the table itself.
    rows.emplace_back(line.substr(0, tab), line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1) + "\n");
  }
  // Guards against a missing or shortened table, which would leave little or nothing to compare.
  ASSERT_GE(rows.size(), 100u);
  std::vector<std::string> lines;
  for (const auto& row : rows) lines.push_back(row.first);
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(answers[i], rows[i].second) << rows[i].first;
}

// One published conversion factor. Unit, factor and si are pasted into the input as text, entry is
// for failure messages, and exact decides how much deviation tolerance allows.
struct Factor {
  std::string unit, factor, si, entry;
  bool exact = false;
};

// Reads five tab-separated columns per row; empty lines and lines that start with # are skipped.
std::vector<Factor> nisttable() {
  std::vector<Factor> rows;
  std::istringstream in(slurp(sourcedir() / "tests" / "units" / "nist811.tsv"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Factor row;
    std::string exact;
    std::getline(fields, row.unit, '\t');
    std::getline(fields, row.factor, '\t');
    std::getline(fields, row.si, '\t');
    std::getline(fields, row.entry, '\t');
    std::getline(fields, exact, '\t');
    // Only the word exact sets the flag. An empty or missing fifth column makes the figure count
    // as rounded, which gives it the wider tolerance.
    row.exact = exact == "exact";
    rows.push_back(row);
  }
  return rows;
}

// Half a unit in the last digit written, in parts per billion of the factor; the figures of
// B.8 that are not exact are rounded there, and the printed error has six digits of its own.
double tolerance(const Factor& row) {
  // An exact factor has no rounding of its own, so it gets the one part in 1E9 of the other
  // nine-digit checks.
  if (row.exact) return 1;
  // For the factor 2.54E-2 the mantissa is 2.54, with 2 decimals, and the exponent is -2. Half a
  // unit in its last digit is 0.5 * 10^-4 = 0.00005, which is 0.0019685 of 0.0254, or about
  // 1968504 parts in 1E9.
  const std::string mantissa = row.factor.substr(0, row.factor.find('E'));
  const std::size_t point = mantissa.find('.');
  // A mantissa without a point has no decimals, so its last digit counts as the units digit.
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = row.factor.find('E') == std::string::npos ? 0 : std::stoi(row.factor.substr(row.factor.find('E') + 1));
  // Dividing by the factor makes the bound relative, as the printed error is; the factor has to be
  // positive for that. The extra 1E-4 leaves room for printing with six digits, which can move a
  // figure by up to 5E-6 of its size.
  return 0.5 * std::pow(10.0, exponent - decimals) / std::strtod(row.factor.c_str(), nullptr) * 1E9 * (1 + 1E-4);
}

// Every factor of NIST SP 811 appendix B that the file can express, to the digits printed there.
TEST(Units, AgreeWithNistSp811) {
  const auto rows = nisttable();
  // The minimum count keeps a missing or shortened table from passing unnoticed.
  ASSERT_GT(rows.size(), 300u);
  std::vector<std::string> lines;
  // The same form as for the reference table, so the answer is the relative error in parts per 1E9
  // and can be held directly against tolerance.
  for (const auto& row : rows) lines.push_back("(1 " + row.unit + " / (" + row.factor + " " + row.si + ") - 1) * 1E9");
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), rows.size()) << "a line printed more or less than one answer";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double error = 0;
    // The bound itself is allowed, because a figure rounded by exactly half a unit in its last
    // digit is still correctly rounded.
    EXPECT_TRUE(pure(answers[i], error) && std::fabs(error) <= tolerance(rows[i]))
        << rows[i].unit << " should be " << rows[i].factor << " " << rows[i].si << " (" << rows[i].entry
        << "); the line " << lines[i] << " printed " << answers[i];
  }
}

// A line to type and the full text it must print, with its line end.
struct Case {
  const char* line;
  const char* answer;
};

// Runs the cases in one process with the database and compares whole answers. Cases may depend on
// earlier ones in the same list, so take care when reordering them. The fatal check on the count
// needs a function that returns void, and it leaves this helper only, not the test that called it.
void expectanswers(const std::vector<Case>& cases) {
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.line);
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(answers[i], cases[i].answer) << cases[i].line;
}

// A line that ends in = shows its value in base or named units whatever was typed: 90 MIN is 90 *
// 60 = 5400 SECOND.
TEST(Units, ResultsShowInTheCanonicalSiName) {
  // The line endings differ on purpose. A value that has a unit name of its own ends right after
  // the name, while one spelt out of base units ends in a blank: "1 ATM =" gives "101325 PASCAL",
  // but "1 LITER =" gives "0.001 METER^3 ".
  expectanswers({
      {"1 YARD =", "0.9144 METER\n"},
      {"5 KILOGRAM METER PER SECOND^2 =", "5 NEWTON\n"},
      {"3 NEWTON METER =", "3 JOULE\n"},
      {"2 KM =", "2000 METER\n"},
      {"1 LB =", "0.453592 KILOGRAM\n"},
      {"90 MIN =", "5400 SECOND\n"},
      {"2 AMPS =", "2 AMPERE\n"},
      {"300 K =", "300 KELVIN\n"},
      {"1 DEGC =", "1 KELVIN\n"},
      {"2 MOL =", "2 MOLE\n"},
      {"1 CD SR =", "1 LUMEN\n"},
      {"1 LM PER M^2 =", "1 LUX\n"},
      {"180 DEG =", "3.14159 RADIAN\n"},
      {"1 SR =", "1 STERADIAN\n"},
      {"1 BYTE =", "8 BIT\n"},
      {"1 KWH =", "3.6e+06 JOULE\n"},
      {"1 HP =", "745.7 WATT\n"},
      {"1 V A =", "1 WATT\n"},
      {"1 ATM =", "101325 PASCAL\n"},
      {"1 KHZ =", "1000 HERTZ\n"},
      {"1 BQ =", "1 HERTZ\n"},
      {"1 AMP HR =", "3600 COULOMB\n"},
      {"1 OHM A =", "1 VOLT\n"},
      {"1 SIEMENS V =", "1 AMPERE\n"},
      {"1 F V =", "1 COULOMB\n"},
      {"1 V S =", "1 WEBER\n"},
      {"1 WB PER M^2 =", "1 TESLA\n"},
      {"1 WB PER A =", "1 HENRY\n"},
      {"1 GAUSS =", "0.0001 TESLA\n"},
      {"1 MOL PER S =", "1 KATAL\n"},
      // Vectors without a named unit are spelt in base units, never in a symbol or alias.
      {"1 LITER =", "0.001 METER^3 \n"},
      {"60 MPH =", "26.8224 METER PER SECOND \n"},
      {"1 KG PER L =", "1000 KILOGRAM PER METER^3 \n"},
      {"1 N S =", "1 METER KILOGRAM PER SECOND \n"},
      {"1 J PER KG =", "1 METER^2 PER SECOND^2 \n"},
      {"(3 M PER S)^2 =", "9 METER^2 PER SECOND^2 \n"},
      {"60 RPM =", "6.28319 RADIAN PER SECOND \n"},
      // Later names of factor 1 share their vector with an SI unit declared before them.
      {"1 VA =", "1 WATT\n"},
      {"1 VAR =", "1 WATT\n"},
      {"1 MHO =", "1 SIEMENS\n"},
      {"1 NEWTONMETER =", "1 JOULE\n"},
      {"1 WATTSECOND =", "1 JOULE\n"},
      {"1 AMPERETURN =", "1 AMPERE\n"},
      {"1 EINSTEIN =", "1 MOLE\n"},
      {"1 CANDLEPOWER =", "1 CANDELA\n"},
      {"1 METERCANDLE =", "1 LUX\n"},
      {"1 SHANNON =", "1 BIT\n"},
      {"1 OCTET =", "8 BIT\n"},
      {"1 KILOLITER =", "1 METER^3 \n"},
      {"1 CUBICDECIMETER =", "0.001 METER^3 \n"},
      {"1 CENTIARE =", "1 METER^2 \n"},
      {"1 MSV =", "0.001 METER^2 PER SECOND^2 \n"},
      {"1 MOLAR =", "1000 MOLE PER METER^3 \n"},
  });
}

// There is no pure-number unit of factor 1, so a ratio stays a bare number.
TEST(Units, PureNumbersStayBare) {
  // The blank before the line end shows that the figure is a dimensioned number whose units have
  // cancelled, the form that pure looks for. 1 GROSS / 12 is 144 / 12 = 12.
  expectanswers({
      {"5 METERS / (2 METERS)", "2.5 \n"},
      {"2 DOZEN", "24 \n"},
      {"1 GROSS / 12", "12 \n"},
      {"1 SIEMENS OHM", "1 \n"},
  });
}

// The answer repeats the target as it was typed, after two blanks, so INCHES stays plural: 6 feet
// of 12 inches print as "72  INCHES".
TEST(Units, ConversionsReadSymbolsAndPlurals) {
  // DEGC and DEGF are sizes of a degree and not readings, so 100 DEGC is 100 * 9 / 5 = 180 DEGF
  // with no 32 added.
  expectanswers({
      {"6 FEET = INCHES", "72  INCHES\n"},
      {"1 MILE = KM", "1.60934  KM\n"},
      {"1 NMI = KM", "1.852  KM\n"},
      {"60 MPH = KPH", "96.5606  KPH\n"},
      {"1 KNOT = KPH", "1.852  KPH\n"},
      {"1 GALLON = LITERS", "3.78541  LITERS\n"},
      {"1 IMPERIALGALLON = GALLONS", "1.20095  GALLONS\n"},
      {"1 CUP = FLOZ", "8  FLOZ\n"},
      {"1 TBSP = TSP", "3  TSP\n"},
      {"1 IMPERIALPINT = FLOZ", "19.2152  FLOZ\n"},
      {"1 BARREL = GAL", "42  GAL\n"},
      {"1 KG = LBS", "2.20462  LBS\n"},
      {"1 STONE = LB", "14  LB\n"},
      {"1 OZ = GRAINS", "437.5  GRAINS\n"},
      {"1 ACRE = HA", "0.404686  HA\n"},
      {"1 ATM = PSI", "14.6959  PSI\n"},
      {"1 ATM = TORR", "760  TORR\n"},
      {"1 KCAL = BTU", "3.96567  BTU\n"},
      {"1 HP = KW", "0.7457  KW\n"},
      {"1 KWH = MEGAJOULES", "3.6  MEGAJOULES\n"},
      {"1 MEV = KEV", "1000  KEV\n"},
      {"1 SLUG = LB", "32.174  LB\n"},
      {"1 LY = AU", "63241.1  AU\n"},
      {"1 PC = LY", "3.26156  LY\n"},
      {"1 FORTNIGHT = HOURS", "336  HOURS\n"},
      {"1500 MS = S", "1.5  S\n"},
      {"1 US = NS", "1000  NS\n"},
      {"1 TURN = GRADS", "400  GRADS\n"},
      {"3000 RPM = DEGREES PER SECOND", "18000  DEGREES PER SECOND\n"},
      {"100 DEGC = DEGF", "180  DEGF\n"},
      {"1 KILOBYTE = BITS", "8000  BITS\n"},
      {"1 BARN = CM^2", "1e-24  CM^2\n"},
      {"1 DALTON = KG", "1.66054e-27  KG\n"},
      {"1 FURLONG = YD", "220  YD\n"},
      {"1 MAXWELL = WB", "1e-08  WB\n"},
  });
}

// The scales against the facts they are declared from (0 deg C = 273.15 K, 32 deg F = 0 deg C,
// a Fahrenheit degree is 5/9 K) to nine digits; the freezing point comes out as the same real
// from both.
TEST(Scales, AgreeWithTheirDefiningFacts) {
  // Each line divides a difference of two readings by its known size. In the first, 0 - (-273.15)
  // is 273.15 kelvins, so the quotient is 1 and the line prints 0. A wrong zero point on either
  // scale would move the result far outside the bound.
  const std::vector<std::string> lines = {
      // A reading is a point: its distance from absolute zero is a difference.
      "((0 CELSIUS - -273.15 CELSIUS) / (273.15 KELVIN) - 1) * 1E9",
      "((100 CELSIUS - 0 CELSIUS) / (100 KELVIN) - 1) * 1E9",
      "((32 FAHRENHEIT - -273.15 CELSIUS) / (273.15 KELVIN) - 1) * 1E9",
      "((0 FAHRENHEIT - -273.15 CELSIUS) / (459.67 RANKINE) - 1) * 1E9",
      "((212 FAHRENHEIT - 0 CELSIUS) / (100 KELVIN) - 1) * 1E9",
  };
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double error = 0;
    // The subtraction has to leave a plain difference; if a reading came out instead, the quotient
    // would not be 1.
    EXPECT_TRUE(pure(answers[i], error) && std::fabs(error) < 1) << lines[i] << " printed " << answers[i];
  }
  // Here the result must be exactly 0. A rounding residue of even 1E-13 would be printed as such,
  // so the two scales have to arrive at the same double for the freezing point.
  expectanswers({{"32 FAHRENHEIT - 0 CELSIUS =", "0 KELVIN\n"}, {"0 CELSIUS = KELVIN", "273.15  KELVIN\n"}});
}

// Readings are points and the units differences, each answer checked against GNU units
// (tempC(20) to tempF, tempC(20) + 10 degF to tempC, tempC(100) - tempC(0) to degF).
TEST(Scales, ReadingsArePointsAndUnitsDifferences) {
  // A reading plus or minus a difference stays a reading, in either order: 20 CELSIUS + 10 DEGF
  // adds 10 * 5 / 9 and gives 25.5556. Two readings subtracted give a difference: 100 CELSIUS - 0
  // CELSIUS is 180 DEGF, not 212. KELVIN serves for both: 37 CELSIUS is 310.15 KELVIN, while 212
  // FAHRENHEIT - 100 CELSIUS is 0 KELVIN.
  expectanswers({
      {"20 CELSIUS = FAHRENHEIT", "68  FAHRENHEIT\n"},
      {"98.6 FAHRENHEIT = CELSIUS", "37  CELSIUS\n"},
      {"-40 CELSIUS = FAHRENHEIT", "-40  FAHRENHEIT\n"},
      {"37 CELSIUS = KELVIN", "310.15  KELVIN\n"},
      {"37 CELSIUS = RANKINE", "558.27  RANKINE\n"},
      {"451 FAHRENHEIT = CELSIUS", "232.778  CELSIUS\n"},
      {"1000 FAHRENHEIT = KELVIN", "810.928  KELVIN\n"},
      {"-459.67 FAHRENHEIT = CELSIUS", "-273.15  CELSIUS\n"},
      {"671.67 RANKINE = CELSIUS", "100  CELSIUS\n"},
      {"0 KELVIN = CELSIUS", "-273.15  CELSIUS\n"},
      {"25 CELSIUS =", "298.15 KELVIN\n"},
      {"20 CELSIUS + 10 DEGF = CELSIUS", "25.5556  CELSIUS\n"},
      {"68 FAHRENHEIT + 10 DEGC = FAHRENHEIT", "86  FAHRENHEIT\n"},
      {"20 CELSIUS - 30 DEGC = CELSIUS", "-10  CELSIUS\n"},
      {"100 FAHRENHEIT - 1 KELVIN = FAHRENHEIT", "98.2  FAHRENHEIT\n"},
      {"10 DEGF + 0 CELSIUS = FAHRENHEIT", "42  FAHRENHEIT\n"},
      {"32 FAHRENHEIT + 1 RANKINE = FAHRENHEIT", "33  FAHRENHEIT\n"},
      {"100 CELSIUS - 0 CELSIUS = DEGF", "180  DEGF\n"},
      {"212 FAHRENHEIT - 100 CELSIUS = KELVIN", "0  KELVIN\n"},
      {"50 FAHRENHEIT - 10 CELSIUS = DEGC", "0  DEGC\n"},
      {"0 FAHRENHEIT - 0 CELSIUS = DEGF", "-32  DEGF\n"},
      {"30 CELSIUS - 20 CELSIUS = DEGF", "18  DEGF\n"},
      {"10 DEGC = DEGF", "18  DEGF\n"},
      {"18 DEGF = DEGC", "10  DEGC\n"},
      {"1 DEGC = RANKINE", "1.8  RANKINE\n"},
      {"(30 CELSIUS - 20 CELSIUS) * 2 = DEGC", "20  DEGC\n"},
  });
}

// Angles carry a dimension of their own, so the functions must convert their argument to radians
// first: 5400 ARCMINUTES is 90 degrees and has the sine 1.
TEST(Angles, TrigonometryTakesAngleUnits) {
  // A sine or cosine prints as a plain number without the trailing blank, while an inverse
  // function returns an angle that can be converted: ARCTAN(1) is a quarter of pi, 0.785398
  // RADIAN.
  expectanswers({
      {"SIN(30 DEGREES)", "0.5\n"},
      {"COS(60 DEG)", "0.5\n"},
      {"TAN(45 DEGREES)", "1\n"},
      {"SIN(0.5 RADIAN)", "0.479426\n"},
      {"SIN(100 GRAD)", "1\n"},
      {"COS(0.5 REVOLUTION)", "-1\n"},
      {"SIN(5400 ARCMINUTES)", "1\n"},
      {"ARCSIN(1) = DEGREES", "90  DEGREES\n"},
      {"ARCTAN(1) =", "0.785398 RADIAN\n"},
  });
}

// The name may be a single constant or a formula of several. The value is text in base units, put
// into the input as written.
struct Constant {
  const char* name;
  const char* value;
};

// Each constant over its value in base units, to nine digits as in the reference table; a
// pure number prints with or without the blank of a dimensioned one.
void expectconstants(const std::vector<Constant>& constants) {
  std::vector<std::string> lines;
  // The name goes in without parentheses and is divided by the value at its end, as in "(HBAR /
  // PLANCK * 2 * PI / (1) - 1) * 1E9". Such a formula may therefore consist of products and
  // quotients, but not of a sum, whose last term alone would be divided.
  for (const auto& c : constants) lines.push_back(std::string("(") + c.name + " / (" + c.value + ") - 1) * 1E9");
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char* end = nullptr;
    // pure cannot be used here because it insists on the trailing blank, and a constant without
    // units, such as FINESTRUCTURE, prints without one.
    const double error = std::strtod(answers[i].c_str(), &end);
    const std::string rest = end;
    // The first condition rejects an answer without a number, which strtod would report as 0 and
    // which would otherwise look like a perfect match.
    EXPECT_TRUE(end != answers[i].c_str() && (rest == "\n" || rest == " \n") && std::fabs(error) < 1)
        << lines[i] << " printed " << answers[i];
  }
}

// The first group compares each constant with written digits; the last four lines compare the
// constants with each other, so they also hold the declared units together.
TEST(Constants, HoldTheirExactValues) {
  expectconstants({
      {"SPEEDOFLIGHT", "299792458 METER PER SECOND"},
      {"STANDARDGRAVITY", "9.80665 METER PER SECOND^2"},
      {"PLANCK", "6.62607015E-34 METER^2 KILOGRAM PER SECOND"},
      {"BOLTZMANN", "1.380649E-23 METER^2 KILOGRAM PER SECOND^2 KELVIN"},
      {"ELEMENTARYCHARGE", "1.602176634E-19 SECOND AMPERE"},
      {"AVOGADRO", "6.02214076E23 PER MOLE"},
      {"HBAR", "1.054571817E-34 METER^2 KILOGRAM PER SECOND"},
      {"GASCONSTANT", "8.314462618 METER^2 KILOGRAM PER SECOND^2 KELVIN MOLE"},
      {"FARADAYCONSTANT", "96485.33212 SECOND AMPERE PER MOLE"},
      {"STEFANBOLTZMANN", "5.670374419E-8 KILOGRAM PER SECOND^3 KELVIN^4"},
      {"MAGNETICFLUXQUANTUM", "2.067833848E-15 METER^2 KILOGRAM PER SECOND^2 AMPERE"},
      {"CONDUCTANCEQUANTUM", "7.748091729E-5 SECOND^3 AMPERE^2 PER METER^2 KILOGRAM"},
      {"JOSEPHSON", "483597.8484E9 SECOND^2 AMPERE PER METER^2 KILOGRAM"},
      {"VONKLITZING", "25812.80745 METER^2 KILOGRAM PER SECOND^3 AMPERE^2"},
      {"WIENDISPLACEMENT", "2.897771955E-3 METER KELVIN"},
      {"MOLARVOLUME", "22.41396954E-3 METER^3 PER MOLE"},
      {"LOSCHMIDT", "2.686780111E25 PER METER^3"},
      // The exact ones above, combined as they are defined.
      {"GASCONSTANT / (AVOGADRO * BOLTZMANN)", "1"},
      {"FARADAYCONSTANT / (AVOGADRO * ELEMENTARYCHARGE)", "1"},
      {"HBAR / PLANCK * 2 * PI", "1"},
      {"VONKLITZING * ELEMENTARYCHARGE^2 / PLANCK", "1"},
  });
}

// Measured values, CODATA 2018, with their units.
TEST(Constants, HoldTheirCodataValues) {
  // The figures belong to one adjustment of the constants. Changing a measured constant in the
  // start-up file means changing its line here, and the relations at the end then show whether the
  // new set still fits together.
  expectconstants({
      {"GRAVITATIONALCONSTANT", "6.67430E-11 METER^3 PER KILOGRAM SECOND^2"},
      {"ELECTRONMASS", "9.1093837015E-31 KILOGRAM"},
      {"PROTONMASS", "1.67262192369E-27 KILOGRAM"},
      {"NEUTRONMASS", "1.67492749804E-27 KILOGRAM"},
      {"ATOMICMASSCONSTANT", "1.66053906660E-27 KILOGRAM"},
      {"VACUUMPERMITTIVITY", "8.8541878128E-12 SECOND^4 AMPERE^2 PER METER^3 KILOGRAM"},
      {"VACUUMPERMEABILITY", "1.25663706212E-6 METER KILOGRAM PER SECOND^2 AMPERE^2"},
      {"FINESTRUCTURE", "7.2973525693E-3"},
      {"RYDBERG", "10973731.568160 PER METER"},
      {"BOHRRADIUS", "5.29177210903E-11 METER"},
      {"BOHRMAGNETON", "9.2740100783E-24 METER^2 AMPERE"},
      {"NUCLEARMAGNETON", "5.0507837461E-27 METER^2 AMPERE"},
      {"CLASSICALELECTRONRADIUS", "2.8179403262E-15 METER"},
      {"COMPTONWAVELENGTH", "2.42631023867E-12 METER"},
      {"HARTREEENERGY", "4.3597447222071E-18 METER^2 KILOGRAM PER SECOND^2"},
      {"VACUUMIMPEDANCE", "376.730313668 METER^2 KILOGRAM PER SECOND^3 AMPERE^2"},
      // The relations between them hold to the nine digits of the check.
      {"VACUUMPERMITTIVITY * VACUUMPERMEABILITY * SPEEDOFLIGHT^2", "1"},
      {"FINESTRUCTURE / (4 * PI * RYDBERG * BOHRRADIUS)", "1"},
      {"HARTREEENERGY / (ELECTRONMASS * SPEEDOFLIGHT^2 * FINESTRUCTURE^2)", "1"},
      {"PROTONMASS / ELECTRONMASS", "1836.15267343"},
  });
}

// PI and E are plain numbers: they work in formulas and leave literals and unit words alone.
TEST(Constants, PiAndEArePlainNumbers) {
  // The order counts: the three lines with X need the LET before them. A literal such as 2E3 keeps
  // its exponent and 1 EB its prefix although E is a variable, and "2 E" fails because a number
  // may be followed by a unit word but not by a variable. EXP(1) - E prints 0 only if E is given
  // with enough digits.
  expectanswers({
      {"PI", "3.14159\n"},
      {"E", "2.71828\n"},
      {"SIN(PI/2)", "1\n"},
      {"COS(PI)", "-1\n"},
      {"LN(E)", "1\n"},
      {"EXP(1) - E", "0\n"},
      {"LET X := PI", "Assigned.\n"},
      {"X", "3.14159\n"},
      {"X =", "3.14159\n"},
      {"X * 2 M =", "6.28319 METER\n"},
      {"PI * (3 INCHES)^2 = SQUARECENTIMETERS", "182.415  SQUARECENTIMETERS\n"},
      {"PI * (1 FOOT)^2 / 4 = SQIN", "113.097  SQIN\n"},
      {"2E3", "2000\n"},
      {"2E-3 + 1", "1.002\n"},
      {"1.5E2 M =", "150 METER\n"},
      {"2 EV = JOULES", "3.20435e-19  JOULES\n"},
      {"1 EB = BYTES", "1e+18  BYTES\n"},
      {"1 EXABYTE = PB", "1000  PB\n"},
      {"1 EM =", "1e+18 METER\n"},
      {"E^2", "7.38906\n"},
      {"2 * E", "5.43656\n"},
      {"2 E", "Syntax error.\n--> E\n"},
      {"2 PI", "Syntax error.\n--> PI\n"},
  });
}

// After a number the next word goes to the unit reader first, so a unit named D, ND, OR or
// MOD, or one that AND or X could be read into, would change these lines.
TEST(OperatorWords, ReadAsWithoutTheDatabase) {
  // An operator word may be joined to the name after it: 2 ORX reads as 2 OR X. The plain lines
  // use AND and OR as logical operators, so 2 AND 3 is 1.
  const std::vector<Case> cases = {
      {"2 AND 3", "1\n"}, {"2 OR 0", "1\n"}, {"7 MOD 2", "1\n"},
      {"NOT 0", "1\n"},   {"1 && 1", "1\n"}, {"2 X", "Syntax error.\n--> X\n"},
      {"2 AND 0", "0\n"}, {"2 ORX", "(2 OR X)\n"}, {"7 MODQ", "(7 MOD Q)\n"},
      // Words that a short unit such as B, Y, DY or RB would take over.
      {"2 ORB", "(2 OR B)\n"}, {"2 ANDY", "(2 AND Y)\n"}, {"7 MODM", "(7 MOD M)\n"},
      // The same with the short names GO, SE and SUN of the start-up file.
      {"2 ORGO", "(2 OR GO)\n"}, {"2 ANDSE", "(2 AND SE)\n"}, {"7 MODSUN", "(7 MOD SUN)\n"},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.line);
  // The same lines go through both set-ups, so a difference can come only from the words that the
  // start-up file declares.
  const auto with = withdatabase().answers(lines);
  const auto without = withoutdatabase().answers(lines);
  ASSERT_EQ(with.size(), cases.size());
  ASSERT_EQ(without.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Comparing the two runs finds a word taken over by the database. The fixed answer in the next
    // check also catches a change that affects both runs alike.
    EXPECT_EQ(with[i], without[i]) << cases[i].line;
    EXPECT_EQ(with[i], cases[i].answer) << cases[i].line;
  }
  // E is a number with the database, so MODE can only be compared with MOD E.
  const auto mode = withdatabase().answers({"7 MODE", "7 MOD E", "7 MODS", "7 MOD S"});
  ASSERT_EQ(mode.size(), 4u);
  // The joined and the spaced form must agree whatever value E has, and the same holds for S,
  // which names a unit.
  EXPECT_EQ(mode[0], mode[1]);
  EXPECT_EQ(mode[2], mode[3]);
}

// Short names and the words beside them: TANBU took over T + A + N + BU, a stacked prefix on
// the bushel; TSUN, PINT, VARS and VARAS stay themselves; TO is no unit, so a conversion
// written as in other calculators fails instead of multiplying.
TEST(Units, ShortNamesLeaveTheWordsBesideThem) {
  // Each answer tells which reading won. 2 VARS as two of the unit VAR give 2 VA, while 2 VARAS
  // are lengths. 2 SUNS give 0.2 SHAKU, so SUN is the tenth part of a SHAKU and not a plural or a
  // prefix of something else.
  expectanswers({
      {"1 TANBU = M^2", "991.736  M^2\n"},
      {"1 TANBUS = SES", "10  SES\n"},
      {"1 TSUN = MM", "37.1475  MM\n"},
      {"2 SUNS = SHAKU", "0.2  SHAKU\n"},
      {"3 PINS = IMPERIALGALLONS", "13.5  IMPERIALGALLONS\n"},
      {"1 PINT = FLOZ", "16  FLOZ\n"},
      {"2 VARS = VA", "2  VA\n"},
      {"2 VARAS = TEXASVARAS", "1.97458  TEXASVARAS\n"},
      {"1 RIS = CHOS", "36  CHOS\n"},
      {"1 LIS = KM", "0.5  KM\n"},
      {"1 FOOT TO M", "Syntax error.\n--> TO M\n"},
  });
}

// Conversions a user would ask, with the answers as printed; each was checked against GNU units.
TEST(Conversions, Engineering) {
  // In capitals the prefix M depends on the unit it stands before. It means a thousandth in 500 MA
  // = 0.5 AMPS, 250 MV, 10 MH and 3000 MAH, and a million in 1 MW = 1000 KW, 4.7 MOHM = 4700 KOHMS
  // and 30 KSI = 206.843 MPA. 1 THERM gives 99976.1 BTU and not 100000 because the two are
  // declared from slightly different heat units.
  expectanswers({
      {"1 FTLBF = NEWTONMETER", "1.35582  NEWTONMETER\n"},
      {"100 FTLB = JOULES", "135.582  JOULES\n"},
      {"50 INLBF = NEWTONMETERS", "5.64924  NEWTONMETERS\n"},
      {"1 KIP = KN", "4.44822  KN\n"},
      {"30 KSI = MPA", "206.843  MPA\n"},
      {"200 GPA = KSI", "29007.5  KSI\n"},
      {"1 PSF = PA", "47.8803  PA\n"},
      {"3000 PSI = BAR", "206.843  BAR\n"},
      {"1 INHG = MBAR", "33.8639  MBAR\n"},
      {"29.92 INHG = HPA", "1013.21  HPA\n"},
      {"1 ATM = INHG", "29.9213  INHG\n"},
      {"10 INH2O = PA", "2490.89  PA\n"},
      {"1 MWC = KPA", "9.80665  KPA\n"},
      {"1 MMHG = TORR", "1  TORR\n"},
      {"760 MMHG = ATM", "1  ATM\n"},
      {"1 TECHNICALATMOSPHERE = PSI", "14.2233  PSI\n"},
      {"1 BAR = PSI", "14.5038  PSI\n"},
      {"1 MTORR = PA", "0.133322  PA\n"},
      {"1 TONREFRIGERATION = KW", "3.51685  KW\n"},
      {"1 TONREFRIGERATION = BTUH", "12000  BTUH\n"},
      {"5 TONREFRIGERATION = BTU PER HOUR", "60000  BTU PER HOUR\n"},
      {"12000 BTUH = W", "3516.85  W\n"},
      {"1 MBH = KW", "0.293071  KW\n"},
      {"1 HP = METRICHORSEPOWER", "1.01387  METRICHORSEPOWER\n"},
      {"100 METRICHORSEPOWER = KW", "73.5499  KW\n"},
      {"1 BOILERHORSEPOWER = KW", "9.8095  KW\n"},
      {"1 ELECTRICHORSEPOWER = W", "746  W\n"},
      {"1 HPHR = MJ", "2.68452  MJ\n"},
      {"1 THERM = KWH", "29.3001  KWH\n"},
      {"1 THERM = BTU", "99976.1  BTU\n"},
      {"1 MMBTU = GJ", "1.05506  GJ\n"},
      {"1 MMBTU = THERMS", "10.0024  THERMS\n"},
      {"1 DEKATHERM = MMBTU", "0.999761  MMBTU\n"},
      {"1 QUAD = EJ", "1.05506  EJ\n"},
      {"1 TONTNT = GJ", "4.184  GJ\n"},
      {"15 KILOTONTNT = TJ", "62.76  TJ\n"},
      {"1 MEGATONTNT = PETAJOULES", "4.184  PETAJOULES\n"},
      {"1 TOE = MWH", "11.63  MWH\n"},
      {"1 TCE = GJ", "29.3076  GJ\n"},
      {"100 CFM = LPS", "47.1947  LPS\n"},
      {"1 CFS = GPM", "448.831  GPM\n"},
      {"500 GPM = LPM", "1892.71  LPM\n"},
      {"1 MGD = CFS", "1.54723  CFS\n"},
      {"1000 BPD = LPM", "110.408  LPM\n"},
      {"1 ACREFOOT = GALLONS", "325851  GALLONS\n"},
      {"1 ACREFOOT = M^3", "1233.48  M^3\n"},
      {"1 CORD = FT^3", "128  FT^3\n"},
      {"1 BOARDFOOT = IN^3", "144  IN^3\n"},
      {"1000 BOARDFEET = M^3", "2.35974  M^3\n"},
      {"10 KIPFOOT = KN M", "13.5582  KN M\n"},
      {"1 KGFM = FTLBF", "7.23301  FTLBF\n"},
      {"25 NEWTONMETERS = FTLBF", "18.4391  FTLBF\n"},
      {"20 OZIN = NEWTONMETER", "0.141231  NEWTONMETER\n"},
      {"1 POUNDAL = N", "0.138255  N\n"},
      {"1 SLUG = KG", "14.5939  KG\n"},
      {"1 SLINCH = LB", "386.089  LB\n"},
      {"1 KILOPOND = LBF", "2.20462  LBF\n"},
      {"1 TONFORCE = KN", "8.89644  KN\n"},
      {"1 STHENE = KN", "1  KN\n"},
      {"1 GEE = FTPERS2", "32.174  FTPERS2\n"},
      {"9.81 M PER S^2 = GEES", "1.00034  GEES\n"},
      {"100 GALILEO = M PER S^2", "1  M PER S^2\n"},
      {"1 MILLIGALILEO = UM PER S^2", "10  UM PER S^2\n"},
      {"1 MPG = KMPL", "0.425144  KMPL\n"},
      {"30 MPG = KM PER LITER", "12.7543  KM PER LITER\n"},
      {"40 IMPERIALMPG = MPG", "33.307  MPG\n"},
      {"1 PCF = KG PER M^3", "16.0185  KG PER M^3\n"},
      {"10 PPG = KG PER L", "1.19826  KG PER L\n"},
      {"1 GPERCC = LB PER FT^3", "62.428  LB PER FT^3\n"},
      {"1 RVALUE = KELVIN M^2 PER W", "0.17611  KELVIN M^2 PER W\n"},
      {"1 CLO = RVALUE", "0.880131  RVALUE\n"},
      {"1 BTUITPERLBDEGF = J PER KG K", "4186.8  J PER KG K\n"},
      {"1 BTUITFTPERHRSQFTDEGF = W PER M K", "1.73073  W PER M K\n"},
      {"1 BTUITPERHRSQFTDEGF = W PER M^2 K", "5.67826  W PER M^2 K\n"},
      {"1 KWH = BTU", "3412.14  BTU\n"},
      {"1 KWH = MJ", "3.6  MJ\n"},
      {"1 MWH = GJ", "3.6  GJ\n"},
      {"1 GWH = TJ", "3.6  TJ\n"},
      {"1 WH = J", "3600  J\n"},
      {"1 KVA = VA", "1000  VA\n"},
      {"2.5 MVA = KVA", "2500  KVA\n"},
      {"1 MW = KW", "1000  KW\n"},
      {"1 MW = HP", "1341.02  HP\n"},
      {"500 MA = AMPS", "0.5  AMPS\n"},
      {"2000 MAH = AH", "2  AH\n"},
      {"3000 MAH = COULOMBS", "10800  COULOMBS\n"},
      {"1 AH = C", "3600  C\n"},
      {"250 MV = V", "0.25  V\n"},
      {"4.7 MOHM = KOHMS", "4700  KOHMS\n"},
      {"10 KILOHM = OHMS", "10000  OHMS\n"},
      {"100 NF = UF", "0.1  UF\n"},
      {"22 PF = NF", "0.022  NF\n"},
      {"10 MH = UH", "10000  UH\n"},
      {"1 MHO = SIEMENS", "1  SIEMENS\n"},
      {"1 AWG12 = MM", "2.05253  MM\n"},
      {"1 AWG0000 = MM", "11.684  MM\n"},
      {"1 AWG24 = MM", "0.510559  MM\n"},
  });
}

// Units that share a name in speech stay separate here: the long, short and metric weights, the
// liquid, dry and imperial measures, and the survey and the common lengths.
TEST(Conversions, SurveyCustomaryAndImperial) {
  // Six printed digits hide the gap of two parts in a million between SURVEYFOOT and FOOT, so that
  // line reads 1. Over an area it doubles, and 36 square survey miles come out as 36.0001 SQMI.
  expectanswers({
      {"1 SURVEYFOOT = FOOT", "1  FOOT\n"},
      {"1 SURVEYMILE = MILES", "1  MILES\n"},
      {"1 SURVEYMILE = M", "1609.35  M\n"},
      {"1 SURVEYACRE = M^2", "4046.87  M^2\n"},
      {"1 SECTION = SURVEYACRES", "640  SURVEYACRES\n"},
      {"1 TOWNSHIP = SQMI", "36.0001  SQMI\n"},
      {"1 CHAIN = YD", "22  YD\n"},
      {"1 LINK = IN", "7.92  IN\n"},
      {"1 FURLONG = M", "201.168  M\n"},
      {"1 ROD = FT", "16.5  FT\n"},
      {"1 LEAGUE = KM", "4.82803  KM\n"},
      {"1 FATHOM = M", "1.8288  M\n"},
      {"1 CABLE = M", "185.2  M\n"},
      {"1 NAUTICALMILE = FEET", "6076.12  FEET\n"},
      {"1 KNOT = MPH", "1.15078  MPH\n"},
      {"1 HAND = CM", "10.16  CM\n"},
      {"1 MIL = MM", "0.0254  MM\n"},
      {"1 THOU = UM", "25.4  UM\n"},
      {"1 CUBIT = CM", "45.72  CM\n"},
      {"1 ACRE = SQFT", "43560  SQFT\n"},
      {"1 ACRE = ARES", "40.4686  ARES\n"},
      {"1 HECTARE = ACRES", "2.47105  ACRES\n"},
      {"1 SQMI = KM^2", "2.58999  KM^2\n"},
      {"1 SQMI = ACRES", "640  ACRES\n"},
      {"1 ROOD = M^2", "1011.71  M^2\n"},
      {"1 ARE = SQFT", "1076.39  SQFT\n"},
      {"1 DECARE = M^2", "1000  M^2\n"},
      {"1 CIRCULARMIL = SQUAREMILS", "0.785398  SQUAREMILS\n"},
      {"1 MCM = MM^2", "0.506707  MM^2\n"},
      {"250 KCMIL = MM^2", "126.677  MM^2\n"},
      {"1 SQIN = SQCM", "6.4516  SQCM\n"},
      {"1 SQFT = M^2", "0.092903  M^2\n"},
      {"1 SQYD = SQFT", "9  SQFT\n"},
      {"1 CUFT = LITERS", "28.3168  LITERS\n"},
      {"1 CUYD = M^3", "0.764555  M^3\n"},
      {"1 CUIN = CC", "16.3871  CC\n"},
      {"1 IMPERIALGALLON = LITERS", "4.54609  LITERS\n"},
      {"1 IMPERIALPINT = ML", "568.261  ML\n"},
      {"1 GALLON = IMPERIALGALLON", "0.832674  IMPERIALGALLON\n"},
      {"1 BUSHEL = LITERS", "35.2391  LITERS\n"},
      {"1 PECK = DRYQUARTS", "8  DRYQUARTS\n"},
      {"1 DRYPINT = ML", "550.61  ML\n"},
      {"1 IMPERIALBUSHEL = LITERS", "36.3687  LITERS\n"},
      {"1 GILL = ML", "118.294  ML\n"},
      {"1 IMPERIALGILL = ML", "142.065  ML\n"},
      {"1 HOGSHEAD = LITERS", "238.481  LITERS\n"},
      {"1 BARREL = LITERS", "158.987  LITERS\n"},
      {"1 BEERBARREL = GALLONS", "31  GALLONS\n"},
      {"1 LONGTON = KG", "1016.05  KG\n"},
      {"1 LONGHUNDREDWEIGHT = LB", "112  LB\n"},
      {"1 HUNDREDWEIGHT = KG", "45.3592  KG\n"},
      {"1 STONE = KG", "6.35029  KG\n"},
      {"11 STONE = LBS", "154  LBS\n"},
      {"1 QUINTAL = LB", "220.462  LB\n"},
  });
}

// These systems meet in the grain. A troy ounce has 480 of them and a common ounce 437.5, which
// gives 1.09714; the troy pound has 5760 against 7000, which gives 0.822857. DRAM is the common
// one of 27.3438 grains, and the apothecaries' dram of 60 has its own name.
TEST(Conversions, TroyApothecaryAndJewellers) {
  expectanswers({
      {"1 TROYOUNCE = GRAMS", "31.1035  GRAMS\n"},
      {"1 TROYOUNCE = OUNCES", "1.09714  OUNCES\n"},
      {"1 TROYPOUND = GRAMS", "373.242  GRAMS\n"},
      {"1 TROYPOUND = POUNDS", "0.822857  POUNDS\n"},
      {"1 PENNYWEIGHT = GRAINS", "24  GRAINS\n"},
      {"1 DWT = G", "1.55517  G\n"},
      {"20 PENNYWEIGHT = TROYOUNCE", "1  TROYOUNCE\n"},
      {"1 SCRUPLE = GRAINS", "20  GRAINS\n"},
      {"1 APOTHECARYDRAM = SCRUPLES", "3  SCRUPLES\n"},
      {"1 DRAM = GRAINS", "27.3438  GRAINS\n"},
      {"1 DRAM = G", "1.77185  G\n"},
      {"1 CARAT = MG", "200  MG\n"},
      {"1 OZT = G", "31.1035  G\n"},
      {"1 TOLA = G", "11.6638  G\n"},
      {"1 TAEL = G", "37.7994  G\n"},
      {"1 CATTY = LB", "1.33333  LB\n"},
      {"1 ASSAYTON = G", "29.1667  G\n"},
  });
}

// The kitchen measures rest on the US gallon: a cup is 16 tablespoons or 48 teaspoons. METRICCUP,
// LEGALCUP and the imperial names differ by a few percent and must not fall together with them.
// FLOZ is a volume and OZ a mass.
TEST(Conversions, Kitchen) {
  expectanswers({
      {"1 CUP = ML", "236.588  ML\n"},
      {"1 CUP = TBSP", "16  TBSP\n"},
      {"1 CUP = TSP", "48  TSP\n"},
      {"1 TBSP = ML", "14.7868  ML\n"},
      {"3 TBS = FLOZ", "1.5  FLOZ\n"},
      {"1 TSP = ML", "4.92892  ML\n"},
      {"1 METRICCUP = CUPS", "1.05669  CUPS\n"},
      {"1 LEGALCUP = FLOZ", "8.11537  FLOZ\n"},
      {"1 IMPERIALPINT = CUPS", "2.4019  CUPS\n"},
      {"2 PINTS = LITERS", "0.946353  LITERS\n"},
      {"1 QUART = CUPS", "4  CUPS\n"},
      {"1 GALLON = CUPS", "16  CUPS\n"},
      {"1 PINCH = ML", "0.308058  ML\n"},
      {"2 DASHES = TSP", "0.25  TSP\n"},
      {"1 JIGGER = ML", "44.3603  ML\n"},
      {"1 FIFTH = ML", "757.082  ML\n"},
      {"1 WINEBOTTLE = FLOZ", "25.3605  FLOZ\n"},
      {"1 MAGNUM = WINEBOTTLES", "2  WINEBOTTLES\n"},
      {"1 FLOZ = ML", "29.5735  ML\n"},
      {"1 IMPERIALFLUIDOUNCE = ML", "28.4131  ML\n"},
      {"250 G = OZ", "8.81849  OZ\n"},
      {"1 LB = G", "453.592  G\n"},
      {"8 OZ = G", "226.796  G\n"},
      {"1 KG = LB", "2.20462  LB\n"},
      {"1 AUSTRALIANTABLESPOON = TSP", "4.05768  TSP\n"},
  });
}

// Names with IB count in steps of 1024 and the others in steps of 1000: 1 TB is 1E12 / 2^30 =
// 931.323 GIB. BPS at the end of a name counts bits, so 100 MBPS are 100 / 8 = 12.5 MB PER S.
TEST(Conversions, BinaryMultiplesAndData) {
  expectanswers({
      {"1 KIB = BYTES", "1024  BYTES\n"},
      {"1 MIB = KIB", "1024  KIB\n"},
      {"1 GIB = BYTES", "1.07374e+09  BYTES\n"},
      {"1 GIB = MB", "1073.74  MB\n"},
      {"1 TIB = GB", "1099.51  GB\n"},
      {"1 PIB = TB", "1125.9  TB\n"},
      {"1 EIB = PB", "1152.92  PB\n"},
      {"1 TB = GIB", "931.323  GIB\n"},
      {"500 GB = GIB", "465.661  GIB\n"},
      {"4 TB = TIB", "3.63798  TIB\n"},
      {"16 GIB = GB", "17.1799  GB\n"},
      {"1 KIBIBYTES = BITS", "8192  BITS\n"},
      {"2 MEBIBYTES = KIBIBYTES", "2048  KIBIBYTES\n"},
      {"1 GIBIBYTE = MEBIBYTES", "1024  MEBIBYTES\n"},
      {"1 YOBIBYTE = ZEBIBYTES", "1024  ZEBIBYTES\n"},
      {"1 ZETTABYTE = EB", "1000  EB\n"},
      {"1 KB = BITS", "8000  BITS\n"},
      {"1 MB = KB", "1000  KB\n"},
      {"1 MBIT = KBIT", "1000  KBIT\n"},
      {"1 GBIT = MB", "125  MB\n"},
      {"1 KIBIBIT = BITS", "1024  BITS\n"},
      {"1 MEBIBIT = KIBIBITS", "1024  KIBIBITS\n"},
      {"1 BYTE = NIBBLES", "2  NIBBLES\n"},
      {"100 MBPS = MB PER S", "12.5  MB PER S\n"},
      {"1 GBPS = MIB PER S", "119.209  MIB PER S\n"},
      {"1 GB PER S = GBPS", "8  GBPS\n"},
      {"4.7 GB = GIB", "4.37722  GIB\n"},
      {"1 NAT = BITS", "1.4427  BITS\n"},
      {"1 HARTLEY = BITS", "3.32193  BITS\n"},
      {"1.44 MB = KIB", "1406.25  KIB\n"},
  });
}

TEST(Conversions, CgsAndElectromagnetism) {
  expectanswers({
      {"1 POISE = PA S", "0.1  PA S\n"},
      {"1 CP = MILLIPASCAL S", "1  MILLIPASCAL S\n"},
      {"1 STOKES = M^2 PER S", "0.0001  M^2 PER S\n"},
      {"100 CST = STOKES", "1  STOKES\n"},
      {"1 REYN = CP", "6.89476e+06  CP\n"},
      {"1 OERSTED = A PER M", "79.5775  A PER M\n"},
      {"1 GILBERT = A", "0.795775  A\n"},
      {"1 GAUSS = UT", "100  UT\n"},
      {"1 GAMMA = NT", "1  NT\n"},
      {"1 MAXWELL = WB", "1e-08  WB\n"},
      {"1 STATVOLT = V", "299.792  V\n"},
      {"1 STATAMPERE = A", "3.33564e-10  A\n"},
      {"1 STATCOULOMB = C", "3.33564e-10  C\n"},
      {"1 ABAMPERE = A", "10  A\n"},
      {"1 ABVOLT = V", "1e-08  V\n"},
      {"1 ABHENRY = NH", "1  NH\n"},
      {"1 ABOHM = OHM", "1e-09  OHM\n"},
      {"1 STATFARAD = PF", "1.11265  PF\n"},
      {"1 DEBYE = C M", "3.33564e-30  C M\n"},
      {"1 FARADAY = C", "96485.3  C\n"},
      {"1 DYNE = N", "1e-05  N\n"},
      {"1 ERG = J", "1e-07  J\n"},
      {"1 BARYE = PA", "0.1  PA\n"},
      {"1 KAYSER = PER CM", "1  PER CM\n"},
  });
}

// Several pairs check each other: 1 AU is 8.31675 LIGHTMINUTES, and 1 LIGHTMINUTE is 1 / 8.31675 =
// 0.120239 AU. MPC means a million parsecs, as 3.26156e+06 LY shows.
TEST(Conversions, AstronomyAndNautical) {
  expectanswers({
      {"1 AU = KM", "1.49598e+08  KM\n"},
      {"1 LY = KM", "9.46073e+12  KM\n"},
      {"1 PC = AU", "206265  AU\n"},
      {"1 MPC = LY", "3.26156e+06  LY\n"},
      {"1 KPC = LY", "3261.56  LY\n"},
      {"1 LIGHTSECOND = KM", "299792  KM\n"},
      {"1 LIGHTMINUTE = AU", "0.120239  AU\n"},
      {"1 AU = LIGHTMINUTES", "8.31675  LIGHTMINUTES\n"},
      {"1 LUNARDISTANCE = KM", "384399  KM\n"},
      {"1 EARTHRADIUS = MI", "3963.17  MI\n"},
      {"1 SOLARRADIUS = EARTHRADII", "109.076  EARTHRADII\n"},
      {"1 SOLARMASS = EARTHMASSES", "332946  EARTHMASSES\n"},
      {"1 JUPITERMASS = EARTHMASS", "317.828  EARTHMASS\n"},
      {"1 SIDEREALDAY = HOURS", "23.9345  HOURS\n"},
      {"1 SIDEREALYEAR = DAYS", "365.256  DAYS\n"},
      {"1 TROPICALYEAR = DAYS", "365.242  DAYS\n"},
      {"1 SYNODICMONTH = DAYS", "29.5306  DAYS\n"},
      {"1 JULIANCENTURY = DAYS", "36525  DAYS\n"},
      {"1 SOLARLUMINOSITY = YOTTAWATTS", "382.8  YOTTAWATTS\n"},
      {"1 RONNAGRAM = EARTHMASSES", "0.167443  EARTHMASSES\n"},
      {"1 YOCTOGRAM = DALTONS", "0.602214  DALTONS\n"},
      {"1 ZETTAJOULE = EJ", "1000  EJ\n"},
      {"1 JANSKY = W PER M^2 HZ", "1e-26  W PER M^2 HZ\n"},
      {"1 NAUTICALMILE = KM", "1.852  KM\n"},
      {"20 KNOTS = KPH", "37.04  KPH\n"},
      {"1 ADMIRALTYMILE = M", "1853.18  M\n"},
      {"1 NAUTICALLEAGUE = MI", "3.45234  MI\n"},
  });
}

// M is a thousandth in MCI, MREM, MSV and MGY but a million in MBQ, so 1 MCI is 37 MBQ. For 4 PCI
// PER L, 4 * 0.037 is 0.148 becquerel per litre, and 1000 litres to the cubic metre make it 148.
TEST(Conversions, RadiationAndLight) {
  expectanswers({
      {"1 CURIE = GBQ", "37  GBQ\n"},
      {"1 MCI = MBQ", "37  MBQ\n"},
      {"4 PCI PER L = BQ PER M^3", "148  BQ PER M^3\n"},
      {"1 RUTHERFORD = MBQ", "1  MBQ\n"},
      {"1 REM = MSV", "10  MSV\n"},
      {"100 MREM = MSV", "1  MSV\n"},
      {"1 CGY = MGY", "10  MGY\n"},
      {"2.4 MSV = USV", "2400  USV\n"},
      {"1 ROENTGEN = C PER KG", "0.000258  C PER KG\n"},
      {"1 FOOTCANDLE = LUX", "10.7639  LUX\n"},
      {"500 LUX = FOOTCANDLES", "46.4515  FOOTCANDLES\n"},
      {"1 FOOTLAMBERT = CD PER M^2", "3.42626  CD PER M^2\n"},
      {"1 LAMBERT = CD PER M^2", "3183.1  CD PER M^2\n"},
      {"1 STILB = CD PER M^2", "10000  CD PER M^2\n"},
      {"1 PHOT = LUX", "10000  LUX\n"},
  });
}

// YEAR is 365.25 days, and the longer and shorter spans follow from it: a month is 365.25 / 12 =
// 30.4375 days and a decade 3652.5. COMMONYEAR has 365 days, which gives 365 / 7 = 52.1429 weeks.
TEST(Conversions, Time) {
  expectanswers({
      {"1 YEAR = DAYS", "365.25  DAYS\n"},
      {"1 DECADE = DAYS", "3652.5  DAYS\n"},
      {"1 CENTURY = YEARS", "100  YEARS\n"},
      {"1 MILLENNIUM = CENTURIES", "10  CENTURIES\n"},
      {"1 MONTH = DAYS", "30.4375  DAYS\n"},
      {"1 FORTNIGHT = DAYS", "14  DAYS\n"},
      {"1 WK = HRS", "168  HRS\n"},
      {"1 COMMONYEAR = WEEKS", "52.1429  WEEKS\n"},
      {"1 SHAKE = NS", "10  NS\n"},
      {"1E6 USEC = S", "1  S\n"},
      {"1 MYR = YEARS", "1e+06  YEARS\n"},
  });
}

TEST(Conversions, Angles) {
  expectanswers({
      {"1 NATOMIL = DEG", "0.05625  DEG\n"},
      {"1 MRAD = ARCMIN", "3.43775  ARCMIN\n"},
      {"1 MOA = MRAD", "0.290888  MRAD\n"},
      {"1 GON = DEG", "0.9  DEG\n"},
      {"1 QUADRANT = DEG", "90  DEG\n"},
      {"1 SPHERE = SQDEG", "41253  SQDEG\n"},
      {"1 SQUAREDEGREE = SR", "0.000304617  SR\n"},
      {"1 HOURANGLE = ARCMIN", "900  ARCMIN\n"},
      {"1 RPS = RPM", "60  RPM\n"},
  });
}

// POINT is the 72nd part of an inch, 25.4 / 72 = 0.352778 MM, and TEXPOINT the slightly smaller
// 25.4 / 72.27 = 0.35146. A count per length converts as well: 300 DPI is 300 / 25.4 = 11.811 PER
// MM.
TEST(Conversions, TypographyAndScreens) {
  expectanswers({
      {"1 POINT = MM", "0.352778  MM\n"},
      {"12 POINT = PICA", "1  PICA\n"},
      {"1 PICA = MM", "4.23333  MM\n"},
      {"1 PRINTERSPOINT = MM", "0.35146  MM\n"},
      {"96 PX = IN", "1  IN\n"},
      {"1 TWIP = POINT", "0.05  POINT\n"},
      {"1 TEXPOINT = MM", "0.35146  MM\n"},
      {"300 DPI = PER MM", "11.811  PER MM\n"},
  });
}

// Counting words are units without a dimension, so the results end in the blank of a dimensioned
// number. They scale other quantities: 250 PPM of 1 L is 0.00025 L, or 0.25 ML. BILLION is a
// thousand millions.
TEST(Conversions, Counts) {
  expectanswers({
      {"3 DOZEN", "36 \n"},
      {"2 SCORE", "40 \n"},
      {"1 GREATGROSS / (1 DOZEN)", "144 \n"},
      {"1 BAKERSDOZEN", "13 \n"},
      {"3 MILLION", "3e+06 \n"},
      {"1 BILLION / 1 MILLION", "1000 \n"},
      {"5 LAKH", "500000 \n"},
      {"2 CRORE", "2e+07 \n"},
      {"250 PPM * 1 L = ML", "0.25  ML\n"},
      {"25 BASISPOINT", "0.0025 \n"},
  });
}

// Lines within one system mostly test its own ratios, and those that end in metric or common units
// fix its size. The Irish pair agrees with itself: 14 / 11 = 1.27273 for the mile and its square,
// 1.61983, for the acre. With a foot of 0.3 metres, 100 SWISSFEET are 30 M.
TEST(Conversions, RegionalMeasures) {
  expectanswers({
      {"1 RI = KM", "3.92727  KM\n"},
      {"1 CHO = KEN", "60  KEN\n"},
      {"1 KUJIRAJAKU = CM", "37.8788  CM\n"},
      {"1 CHOBU = HECTARES", "0.991736  HECTARES\n"},
      {"1 KOKU = GO", "1000  GO\n"},
      {"1 GO = ML", "180.391  ML\n"},
      {"1 KAN = FUN", "10000  FUN\n"},
      {"1 CHEK = IN", "14.625  IN\n"},
      {"1 CATTY = MACE", "160  MACE\n"},
      {"1 TROYTAEL = TROYOUNCE", "1.20337  TROYOUNCE\n"},
      {"1 VERST = PYAD", "6000  PYAD\n"},
      {"1 MEZHEVAYAVERSTA = KM", "2.1336  KM\n"},
      {"1 FUNT = LOT", "32  LOT\n"},
      {"1 BERKOVETS = KG", "163.805  KG\n"},
      {"1 BOCHKA = L", "491.976  L\n"},
      {"1 YOT = KM", "16  KM\n"},
      {"1 RAI = TARANGWA", "400  TARANGWA\n"},
      {"1 HAP = BAHT", "4000  BAHT\n"},
      {"1 TOLA = RATTI", "96  RATTI\n"},
      {"1 SWISSLEAGUE = SWISSFATHOM", "2666.67  SWISSFATHOM\n"},
      {"100 SWISSFEET = M", "30  M\n"},
      {"1 JUCHART = ARES", "36  ARES\n"},
      {"1 ARPENT = ACRES", "0.844821  ACRES\n"},
      {"1 VARA = FT", "2.74247  FT\n"},
      {"1 TEXASLABOR = ACRES", "177.136  ACRES\n"},
      {"1 SITIO = ACRES", "4428.4  ACRES\n"},
      {"1 IRISHMILE = MILES", "1.27273  MILES\n"},
      {"1 IRISHACRE = ACRES", "1.61983  ACRES\n"},
  });
}

// Yarn measures show why the direction counts: COTTONCOUNT is a length per mass, whereas TEX is a
// mass per length. TYPP against COTTONCOUNT is 1000 / 840 = 1.19048.
TEST(Conversions, TradeAndScience) {
  // STELLARDAY and SIDEREALDAY differ by about 8 milliseconds in a day, which six printed digits
  // of either could not show. The line subtracts first and then converts the difference, so it
  // depends on enough digits in both declarations.
  expectanswers({
      {"1 HEAPEDBUSHEL = BUSHELS", "1.27776  BUSHELS\n"},
      {"1 CORD = CORDFEET", "8  CORDFEET\n"},
      {"1 HOPPUSTON = CUFT", "63.662  CUFT\n"},
      {"1 PETROGRADSTANDARD = M^3", "4.67228  M^3\n"},
      {"1 PIN = LITERS", "20.4574  LITERS\n"},
      {"1 IMPERIALFLUIDSCRUPLE = ML", "1.18388  ML\n"},
      {"1 WHEATBUSHEL = KG", "27.2155  KG\n"},
      {"1 MERCURYFLASK = KG", "34.473  KG\n"},
      {"1 COTTONCOUNT = M PER G", "1.69336  M PER G\n"},
      {"1 TYPP = COTTONCOUNT", "1.19048  COTTONCOUNT\n"},
      {"1 JUTECOUNT = TEX", "34.4482  TEX\n"},
      {"1 QUIRE * 20 / (1 REAM)", "1 \n"},
      {"1 FOE = ERG", "1e+51  ERG\n"},
      {"1 BOE = GJ", "6.11932  GJ\n"},
      {"1 PONCELET = HP", "1.31509  HP\n"},
      {"1 LUSEC = UW", "133.322  UW\n"},
      {"1 EMAN = BQ PER L", "3.7  BQ PER L\n"},
      {"1 WORKINGLEVEL = MEV PER L", "130000  MEV PER L\n"},
      {"1 INTERNATIONALVOLT = V", "1.00034  V\n"},
      {"1 BUCKINGHAM = DEBYE ANGSTROM", "1  DEBYE ANGSTROM\n"},
      {"1 PLANCKIMPEDANCE = OHM", "29.9792  OHM\n"},
      {"1 GAUSSIANYEAR = DAYS", "365.257  DAYS\n"},
      {"1 STELLARDAY - 1 SIDEREALDAY = MS", "8.40369  MS\n"},
      {"1080 HELEK = MIN", "60  MIN\n"},
      {"1 DAY = DECIMALSECONDS", "100000  DECIMALSECONDS\n"},
      {"65536 SCALEDPOINTS = TEXPOINT", "1  TEXPOINT\n"},
      {"1 TEXCICERO = MM", "4.51278  MM\n"},
  });
}

TEST(Conversions, ConstantsInFormulas) {
  // The trailing blank tells the two kinds of pure number apart: NEUTRONMASS / PROTONMASS comes
  // from cancelled units and has it, while 1 / FINESTRUCTURE was a plain number throughout and has
  // not. SPEEDOFLIGHT * 1 YEAR is exactly 1 LY only if both use the same year of 365.25 days.
  expectanswers({
      {"PI * (3 INCHES)^2 = SQUARECENTIMETERS", "182.415  SQUARECENTIMETERS\n"},
      {"PI * (0.5 M)^2 =", "0.785398 METER^2 \n"},
      {"4/3 * PI * (1 EARTHRADIUS)^3 = CUBICKILOMETERS", "1.08683e+12  CUBICKILOMETERS\n"},
      {"2 * PI * 1 AU / (1 YEAR) = KM PER S", "29.7853  KM PER S\n"},
      {"SPEEDOFLIGHT * 1 YEAR = LY", "1  LY\n"},
      {"SPEEDOFLIGHT = KM PER S", "299792  KM PER S\n"},
      {"SPEEDOFLIGHT / (1 LIGHTSPEED)", "1 \n"},
      {"PLANCK * SPEEDOFLIGHT / (500 NM) = EV", "2.47968  EV\n"},
      {"BOLTZMANN * 300 K = MILLIELECTRONVOLTS", "25.852  MILLIELECTRONVOLTS\n"},
      {"GASCONSTANT * 273.15 K / (101325 PA) = LITERS PER MOLE", "22.414  LITERS PER MOLE\n"},
      {"GRAVITATIONALCONSTANT * 1 EARTHMASS / (1 EARTHRADIUS)^2 = M PER S^2", "9.7984  M PER S^2\n"},
      {"ELECTRONMASS * SPEEDOFLIGHT^2 = KEV", "510.999  KEV\n"},
      {"PROTONMASS * SPEEDOFLIGHT^2 = MEV", "938.272  MEV\n"},
      {"NEUTRONMASS / PROTONMASS", "1.00138 \n"},
      {"1 / FINESTRUCTURE", "137.036\n"},
      {"STEFANBOLTZMANN * (5772 K)^4 = MW PER M^2", "62.9386  MW PER M^2\n"},
      {"FARADAYCONSTANT * 1 MOL = AH", "26.8015  AH\n"},
      {"1 / (4 * PI * VACUUMPERMITTIVITY) = N M^2 PER C^2", "8.98755e+09  N M^2 PER C^2\n"},
      {"RYDBERG = PER CM", "109737  PER CM\n"},
      {"BOHRRADIUS = ANGSTROMS", "0.529177  ANGSTROMS\n"},
      {"HBAR / (1 EV) = FS", "0.658212  FS\n"},
      {"E^(LN(2))", "2\n"},
      {"SIN(PI/6)", "0.5\n"},
      {"COS(60 DEGREES) * E", "1.35914\n"},
  });
}

}  // namespace
