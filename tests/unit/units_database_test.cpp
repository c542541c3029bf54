// The start-up file data/ombrelix.omx, checked through the real program: every unit word
// against the reference table tests/units/reference.tsv, display names, conversions, angles,
// constants, and operator words that must not turn into unit words.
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

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path sourcedir() {
#ifdef OMBRELIX_SOURCE_DIR
  return OMBRELIX_SOURCE_DIR;
#else
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
#endif
}

// $OMBRELIX_BIN, else the binary named at build time, else the one at the top of the build tree.
fs::path binary() {
  if (const char* env = std::getenv("OMBRELIX_BIN")) return env;
#ifdef OMBRELIX_BIN
  return OMBRELIX_BIN;
#else
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "ombrelix";
#endif
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string& database() {
  static const std::string text = slurp(sourcedir() / "data" / "ombrelix.omx");
  return text;
}

// A copy of the program in a directory of its own, beside the given start-up file.
class Install {
 public:
  explicit Install(const std::string& startup) {
    std::string name = (fs::temp_directory_path() / "ombrelix-units-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = name;
    fs::copy_file(binary(), dir_ / "ombrelix");
    fs::permissions(dir_ / "ombrelix", fs::perms::owner_all);
    std::ofstream(dir_ / "ombrelix.omx", std::ios::binary) << startup;
  }
  ~Install() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  Install(const Install&) = delete;
  Install& operator=(const Install&) = delete;

  struct Output {
    std::string out, err;
  };

  // Runs the program with /Q on the given input lines; gives up after a minute.
  Output run(const std::string& input) const {
    std::ofstream(dir_ / "in", std::ios::binary) << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (dir_ / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, (dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string exe = (dir_ / "ombrelix").string();
    std::string quiet = "/Q";
    char* argv[] = {const_cast<char*>(exe.c_str()), quiet.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("cannot start " + exe);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program did not end within a minute";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {slurp(dir_ / "out"), slurp(dir_ / "err")};
  }

  // What the program printed for each input line: the output cut at every prompt that
  // starts a line. The text after the last prompt (the end of input) is dropped.
  std::vector<std::string> answers(const std::vector<std::string>& lines) const {
    std::string input;
    for (const auto& line : lines) input += line + "\n";
    const std::string out = run(input).out;
    std::vector<std::string> cut;
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i] == '>' && (i == 0 || out[i - 1] == '\n')) cut.emplace_back();
      else if (!cut.empty()) cut.back() += out[i];
    }
    if (!cut.empty()) cut.pop_back();
    return cut;
  }

 private:
  fs::path dir_;
};

const Install& withdatabase() {
  static const Install install(database());
  return install;
}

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
    line = line.substr(0, line.find(';'));
    std::istringstream words(line);
    std::string squeezed;
    for (std::string word; words >> word;) squeezed += (squeezed.empty() ? "" : " ") + word;
    if (!squeezed.empty()) lines.push_back(squeezed);
  }
  return lines;
}

// "value " and a line end: how a dimensionless dimensioned number prints.
bool pure(const std::string& answer, double& value) {
  char* end = nullptr;
  value = std::strtod(answer.c_str(), &end);
  return end != answer.c_str() && std::string(end) == " \n";
}

TEST(StartupFile, LoadsSilently) {
  const auto result = withdatabase().run("");
  EXPECT_EQ(result.out, ">\n");
  EXPECT_EQ(result.err, "");
}

TEST(StartupFile, EveryLineIsAcceptedWhenTyped) {
  std::istringstream raw(database());
  int number = 0;
  for (std::string line; std::getline(raw, line);) {
    ++number;
    EXPECT_LE(line.size(), 197u) << "line " << number << " would be read in pieces";
  }
  // Typed at the prompt, each line confirms itself; a duplicate, a missing factor or a
  // complaint of the unit reader would show instead.
  const auto lines = commandlines();
  const auto answers = withoutdatabase().answers(lines);
  ASSERT_EQ(answers.size(), lines.size());
  const std::map<std::string, std::string> confirmation = {
      {"DIMENSION", "Dimension defined.\n"}, {"UNIT", "Unit defined.\n"}, {"LET", "Assigned.\n"}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string command = lines[i].substr(0, lines[i].find(' '));
    const std::string name = lines[i].substr(command.size() + 1, lines[i].find(' ', command.size() + 1) - command.size() - 1);
    ASSERT_TRUE(confirmation.count(command)) << lines[i];
    EXPECT_EQ(answers[i], confirmation.at(command)) << lines[i];
    EXPECT_LE(name.size(), 59u) << lines[i];
  }
}

struct Reference {
  std::string word, value, base, source;
};

std::vector<Reference> referencetable() {
  std::vector<Reference> rows;
  std::istringstream in(slurp(sourcedir() / "tests" / "units" / "reference.tsv"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Reference row;
    std::getline(fields, row.word, '\t');
    std::getline(fields, row.value, '\t');
    std::getline(fields, row.base, '\t');
    std::getline(fields, row.source, '\t');
    rows.push_back(row);
  }
  return rows;
}

TEST(Units, EveryUnitHasAReference) {
  std::set<std::string> referenced;
  for (const auto& row : referencetable()) referenced.insert(row.word);
  for (const auto& line : commandlines()) {
    if (line.rfind("UNIT ", 0) != 0) continue;
    const std::string name = line.substr(5, line.find(' ', 5) - 5);
    EXPECT_TRUE(referenced.count(name)) << name << " is missing from tests/units/reference.tsv";
  }
}

// One unit word against its value in SI base units: the quotient minus 1, times 1E9, prints
// as a pure number below 1 in size only when the vectors match (else the subtraction
// warns) and the values agree to nine digits, which a six-digit printer could not show.
TEST(Units, AgreeWithTheReferenceToNineDigits) {
  const auto rows = referencetable();
  ASSERT_GT(rows.size(), 200u);
  std::vector<std::string> lines;
  for (const auto& row : rows) lines.push_back("(1 " + row.word + " / (" + row.value + " " + row.base + ") - 1) * 1E9");
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), rows.size()) << "a line printed more or less than one answer";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double error = 0;
    EXPECT_TRUE(pure(answers[i], error) && std::fabs(error) < 1)
        << rows[i].word << " should be " << rows[i].value << " " << rows[i].base << " (" << rows[i].source
        << "); the line " << lines[i] << " printed " << answers[i];
  }
}

struct Factor {
  std::string unit, factor, si, entry;
  bool exact = false;
};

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
    row.exact = exact == "exact";
    rows.push_back(row);
  }
  return rows;
}

// Half a unit in the last digit written, in parts per billion of the factor; the figures of
// B.8 that are not exact are rounded there, and the printed error has six digits of its own.
double tolerance(const Factor& row) {
  if (row.exact) return 1;
  const std::string mantissa = row.factor.substr(0, row.factor.find('E'));
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = row.factor.find('E') == std::string::npos ? 0 : std::stoi(row.factor.substr(row.factor.find('E') + 1));
  return 0.5 * std::pow(10.0, exponent - decimals) / std::strtod(row.factor.c_str(), nullptr) * 1E9 * (1 + 1E-4);
}

// Every factor of NIST SP 811 appendix B that the file can express, to the digits printed there.
TEST(Units, AgreeWithNistSp811) {
  const auto rows = nisttable();
  ASSERT_GT(rows.size(), 300u);
  std::vector<std::string> lines;
  for (const auto& row : rows) lines.push_back("(1 " + row.unit + " / (" + row.factor + " " + row.si + ") - 1) * 1E9");
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), rows.size()) << "a line printed more or less than one answer";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double error = 0;
    EXPECT_TRUE(pure(answers[i], error) && std::fabs(error) <= tolerance(rows[i]))
        << rows[i].unit << " should be " << rows[i].factor << " " << rows[i].si << " (" << rows[i].entry
        << "); the line " << lines[i] << " printed " << answers[i];
  }
}

struct Case {
  const char* line;
  const char* answer;
};

void expectanswers(const std::vector<Case>& cases) {
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.line);
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(answers[i], cases[i].answer) << cases[i].line;
}

TEST(Units, ResultsShowInTheCanonicalSiName) {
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
  });
}

// There is no pure-number unit of factor 1, so a ratio stays a bare number.
TEST(Units, PureNumbersStayBare) {
  expectanswers({
      {"5 METERS / (2 METERS)", "2.5 \n"},
      {"2 DOZEN", "24 \n"},
      {"1 GROSS / 12", "12 \n"},
      {"1 SIEMENS OHM", "1 \n"},
  });
}

TEST(Units, ConversionsReadSymbolsAndPlurals) {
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

TEST(Angles, TrigonometryTakesAngleUnits) {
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

struct Constant {
  const char* name;
  const char* value;
};

// Each constant over its value in base units, to nine digits as in the reference table; a
// pure number prints with or without the blank of a dimensioned one.
void expectconstants(const std::vector<Constant>& constants) {
  std::vector<std::string> lines;
  for (const auto& c : constants) lines.push_back(std::string("(") + c.name + " / (" + c.value + ") - 1) * 1E9");
  const auto answers = withdatabase().answers(lines);
  ASSERT_EQ(answers.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char* end = nullptr;
    const double error = std::strtod(answers[i].c_str(), &end);
    const std::string rest = end;
    EXPECT_TRUE(end != answers[i].c_str() && (rest == "\n" || rest == " \n") && std::fabs(error) < 1)
        << lines[i] << " printed " << answers[i];
  }
}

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
  const std::vector<Case> cases = {
      {"2 AND 3", "1\n"}, {"2 OR 0", "1\n"}, {"7 MOD 2", "1\n"},
      {"NOT 0", "1\n"},   {"1 && 1", "1\n"}, {"2 X", "Syntax error.\n--> X\n"},
      {"2 AND 0", "0\n"}, {"2 ORX", "(2 OR X)\n"}, {"7 MODQ", "(7 MOD Q)\n"},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.line);
  const auto with = withdatabase().answers(lines);
  const auto without = withoutdatabase().answers(lines);
  ASSERT_EQ(with.size(), cases.size());
  ASSERT_EQ(without.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(with[i], without[i]) << cases[i].line;
    EXPECT_EQ(with[i], cases[i].answer) << cases[i].line;
  }
  // E is a number with the database, so MODE can only be compared with MOD E.
  const auto mode = withdatabase().answers({"7 MODE", "7 MOD E", "7 MODS", "7 MOD S"});
  ASSERT_EQ(mode.size(), 4u);
  EXPECT_EQ(mode[0], mode[1]);
  EXPECT_EQ(mode[2], mode[3]);
}

}  // namespace
