// Saved files load back exactly: random sessions with values of every type,
// in random bases, units and dimensions, are saved, loaded into a fresh
// session and saved again; both files and every definition must agree.
// OMBRELIX_ROUNDTRIPS sets the number of sessions (10000 by default).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../support/state.h"
#include "shell/shell.h"

namespace {

// Writes random calculator input from a seed and uses it to prove that saving loses nothing.
// makesession has Maker compose lines, runs them in a Calc and records the new names in Maker's
// lists, from which later lines draw. The test then saves that session, loads the text into a
// second one, saves again and compares both the texts and the sessions' state. Definitions have to
// come in order, dimensions before units and units before scales, because each kind refers to the
// lists filled before it.
class Maker {
 public:
  // All choices come from this one generator, so adding or removing a single draw changes
  // everything that follows in a session.
  explicit Maker(std::uint64_t seed) : rng_(seed) {}

  // n must be positive, since 0 would mean a remainder by zero.
  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }
  // The list must not be empty, as pick would then get 0; callers check that first. The result
  // refers into the list and is good only until the list grows.
  template <class T>
  const T& among(const std::vector<T>& v) { return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))]; }

  std::string name() {
    static const char first[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const char rest[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
    std::string n(1, first[pick(26)]);
    // One name in twenty is long, 41 to 70 characters; the others have 1 to 6.
    const int len = chance(5) ? 40 + pick(30) : pick(6);
    // The size of rest includes its closing null character, which must not be drawn.
    for (int i = 0; i < len; ++i) n += rest[pick(static_cast<int>(sizeof rest - 1))];
    // Words that are commands or operators read otherwise; they are not
    // names a formula could hold.
    for (const char* word : {"NOT", "AND", "OR", "MOD", "PER"})
      if (n.rfind(word, 0) == 0) n = "Q" + n;
    return n;
  }

  // A real as a literal, with every bit of it.
  std::string real() {
    char buf[64];
    // The first three cases are the largest double, the smallest subnormal and the smallest normal
    // one. Results carry no sign; callers put one in front.
    switch (pick(12)) {
      case 0: return "1.7976931348623157E308";
      case 1: return "4.9E-324";
      case 2: return "2.2250738585072014E-308";
      case 3: return std::to_string(pick(1000)) + ".0";
      case 4: return "1E" + std::to_string(pick(600) - 300);
      case 5: {
        std::uint64_t bits = rng_();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // Random bits can form an infinity or a NaN, which have no literal, so 1.5 takes their
        // place.
        if (!std::isfinite(v)) v = 1.5;
        std::snprintf(buf, sizeof buf, "%.17g", std::fabs(v));
        std::string text = buf;
        // Without a point or an exponent the text would pass for an integer, so 12 becomes 12.0.
        if (text.find_first_of(".e") == std::string::npos) text += ".0";
        return text;
      }
      default:
        // Shifting out 11 of 64 bits leaves 53, as many as a double's significand holds, so the
        // conversion is exact. ldexp then scales by a power of two from -60 to 19.
        std::snprintf(buf, sizeof buf, "%.17g", std::ldexp(static_cast<double>(rng_() >> 11), pick(80) - 60));
        return std::string(buf).find_first_of(".e") == std::string::npos ? std::string(buf) + ".0" : buf;
    }
  }

  std::string integer() {
    switch (pick(6)) {
      case 0: return "2147483647";
      // The smallest int32_t is written as a subtraction because its magnitude does not fit the
      // type.
      case 1: return "(-2147483647 - 1)";
      case 2: return std::to_string(static_cast<std::int32_t>(rng_()));
      default: return std::to_string(pick(2000) - 1000);
    }
  }

  std::string fraction() {
    const int num = pick(65535) - 32767, den = 2 + pick(32766);
    // The plain draw stops at -32767, so -32768 is reached by doubling -16384. Making the
    // denominator odd keeps the 2 from cancelling: den 6 becomes 7, and the product is -32768 over
    // 7.
    if (chance(10)) return "(-16384\\" + std::to_string(den | 1) + ")*2";
    return std::to_string(num) + "\\" + std::to_string(den);
  }

  // A unit expression of the session's units and dimensions.
  std::string unitexpr() {
    std::string text;
    const int words = 1 + pick(3);
    bool per = false;
    // With no units defined only dimensions remain, and with neither the loop ends at once and the
    // result is a bare PER. Every piece starts with a blank so that callers can append it directly
    // to a number or name.
    const bool dimsonly = units.empty() || chance(30);
    for (int i = 0; i < words; ++i) {
      // PER appears at most once and not before the first word.
      if (!per && i && chance(40)) {
        text += " PER";
        per = true;
      }
      if (dimsonly) {
        if (fundamentals.empty()) break;
        text += ' ' + among(fundamentals);
      } else {
        text += ' ' + among(units);
      }
      if (chance(25)) text += '^' + std::to_string(2 + pick(3));
    }
    return text.empty() ? " PER" : text;
  }

  std::string number() {
    // 1E999 lies beyond the largest double, about 1.8E308, and the difference of two infinities is
    // NaN, so these cases aim at the values that have no ordinary literal.
    switch (pick(8)) {
      case 0: return integer();
      case 1: return fraction();
      case 2:
      case 3: return real();
      case 4: return "1E999";
      case 5: return "(1E999 - 1E999)";
      case 6: return real() + unitexpr();
      case 7:
        // A temperature reading, which must read back as a reading.
        if (!scales.empty() && chance(50)) return (chance(30) ? "-" : "") + real() + ' ' + among(scales);
        [[fallthrough]];
      default: return (chance(50) ? "-" : "") + real() + (chance(30) ? " PER" : unitexpr());
    }
  }

  std::string operand(int budget) {
    // This ends the recursion: every nested call gets a smaller budget, by subtraction or integer
    // division, until it reaches 0 and a plain name or number is returned.
    if (budget <= 0 || chance(30)) {
      if (!vars.empty() && chance(40)) return among(vars);
      return chance(30) ? name() : number();
    }
    switch (pick(9)) {
      case 0: return "(" + formula(budget - 1) + ")";
      case 1: return "-" + operand(budget - 1);
      case 2: return "NOT " + operand(budget - 1);
      case 3: return operand(budget - 1) + "!";
      case 4: {
        static const std::vector<std::string> builtin = {"SIN", "SQRT", "EXP", "ARCTAN", "LN", "FACT"};
        return among(builtin) + "(" + formula(budget - 1) + ")";
      }
      case 5:
        if (!funcs.empty()) {
          std::string call = among(funcs) + "(" + formula(budget / 2);
          // A call gets one to three arguments whatever the function was defined with, so
          // mismatched counts occur too.
          for (int i = pick(3); i > 0; --i) call += ", " + formula(budget / 3);
          return call + ")";
        }
        [[fallthrough]];
      default: return formula(budget - 1);
    }
  }

  std::string formula(int budget) {
    static const std::vector<std::string> ops = {" + ", " - ", " * ", " / ", " ^ ", " AND ", " OR ",
                                                 " MOD ", " & ", " | ", " && ", " || ", "+", "*"};
    std::string text = operand(budget / 2);
    // With budget 0 pick(1) can only give 0, so the formula is a single operand; otherwise up to
    // three more terms follow.
    for (int terms = pick(budget > 0 ? 4 : 1); terms > 0; --terms) text += among(ops) + operand(budget / 3);
    if (chance(3)) {
      // A long chain: saved lines of any length.
      for (int i = 200 + pick(800); i > 0; --i) text += among(ops) + (chance(50) ? name() : number());
    }
    return text;
  }

  // Names are entered whether or not the session accepted their definition, so later lines may
  // also refer to something that was refused.
  std::vector<std::string> fundamentals, units, scales, vars, funcs;

 private:
  std::mt19937_64 rng_;
};

// The console comes first because the session keeps using it and must be destroyed before it.
struct Calc {
  Memoryconsole console;
  Session session{console};
  // The text is taken by value because doline is handed a writable buffer. Clearing the console
  // afterwards keeps one line's messages from mixing with the next.
  void line(std::string text) {
    doline(session, text.data());
    console.output.clear();
    console.errors.clear();
  }
};

// Runs a random session in a and returns the lines it was given.
std::string makesession(Maker& m, Calc& a) {
  // Kept only for the failure report, where it shows how to rebuild the session by hand.
  std::string lines;
  auto run = [&](const std::string& text) {
    lines += text + '\n';
    a.line(text);
  };
  for (int i = m.pick(7); i > 0; --i) {
    const std::string n = m.name();
    run("DIMENSION " + n);
    m.fundamentals.push_back(n);
  }
  if (m.chance(20)) run("DIMENSION " + m.name() + " PER");
  for (int i = m.fundamentals.empty() ? 0 : m.pick(3); i > 0; --i) run("DIMENSION " + m.name() + m.unitexpr());
  for (int i = m.pick(8); i > 0; --i) {
    const std::string n = m.name();
    std::string amount = m.chance(30) ? "1" : m.real();
    if (m.chance(20)) amount = "-" + amount;
    run("UNIT " + n + ' ' + amount + (m.fundamentals.empty() && m.chance(50) ? " PER" : m.unitexpr()));
    // Entered after the line has run, so a unit's own expression draws only on units listed before
    // it.
    m.units.push_back(n);
  }
  for (int i = m.units.empty() ? 0 : m.pick(3); i > 0; --i) {
    const std::string n = m.name();
    const std::string ref = m.scales.empty() || m.chance(50) ? "" : ' ' + m.among(m.scales);
    run("SCALE " + n + ' ' + (m.chance(50) ? "1" : m.real()) + ' ' + m.among(m.units) + ' ' +
        (m.chance(30) ? "-" : "") + m.real() + ref);
    m.scales.push_back(n);
  }
  // Symbols, some taking prefixes: a lower-case letter makes them words read in their case.
  for (int i = m.units.empty() ? 0 : m.pick(3); i > 0; --i) {
    std::string n = m.name();
    n[0] = static_cast<char>(n[0] - 'A' + 'a');
    run("SYMBOL " + std::string(m.chance(50) ? "PREFIXED " : "") + n + ' ' + m.among(m.units) +
        (m.chance(30) ? " PER " + m.among(m.units) : ""));
  }
  if (m.chance(10)) run("LET " + m.name() + " := PREVIOUS");
  for (int i = 3 + m.pick(25); i > 0; --i) {
    // Reusing a name now and then makes the session ask whether to replace the old value, which
    // the answers below are for.
    std::string n = m.chance(15) && !m.vars.empty() ? m.among(m.vars) : m.name();
    if (m.chance(3)) n = "PREVIOUS";
    // The replace question: yes, no, or the end of input.
    a.console.answers.clear();
    if (m.chance(50)) a.console.answers.push_back(m.chance(50) ? "y" : "n");
    const char* form = m.chance(50) ? " := " : " = ";
    switch (m.pick(5)) {
      case 0: run("LET " + n + form + m.number()); break;
      case 1: run("LET " + n + " = <NULL>"); break;
      default: run("LET " + n + form + m.formula(m.pick(12))); break;
    }
    m.vars.push_back(n);
    if (m.chance(10)) run(m.formula(3));
  }
  // Functions come last, so only the bodies of later functions can call them; the formulas
  // assigned above contain no calls to them.
  for (int i = m.pick(5); i > 0; --i) {
    const std::string n = m.name();
    std::string params;
    for (int p = m.pick(4); p > 0; --p) params += (params.empty() ? "" : ", ") + m.name();
    if (params.empty()) params = m.name();
    run("DEFINE " + n + "(" + params + ") = " + m.formula(m.pick(10)));
    m.funcs.push_back(n);
  }
  // The base, 1 to 36, is set only after all lines have run, so it affects how the session is
  // saved and not how its literals were read.
  a.session.set.base = static_cast<int16_t>(1 + m.pick(36));
  a.session.set.fraction = static_cast<int16_t>(m.pick(2));
  return lines;
}

constexpr long SHARDS = 4;  // run side by side by ctest

long roundtrips() {
  const char* n = std::getenv("OMBRELIX_ROUNDTRIPS");
  // Text that is not a number counts as 0, and then no session runs.
  return n ? std::strtol(n, nullptr, 10) : 10000;
}

class Roundtrip : public ::testing::TestWithParam<long> {};

TEST_P(Roundtrip, RandomSessionsSaveLoadAndSaveAgainTheSame) {
  const long shard = GetParam();
  // A writable array, because mkdtemp puts the real name in place of the X's.
  char dir[] = "/tmp/ombrelix-roundtrip-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/saved.omx";
  long failures = 0, lines = 0;
  // Starting at the shard's number and stepping by SHARDS gives each index to exactly one shard:
  // shard 1 takes 1, 5, 9 and so on. Five failures end a shard early.
  for (long i = shard; i < roundtrips() && failures < 5; i += SHARDS) {
    // The seed depends on the index alone, so the session number in a failure is enough to make
    // that session again; index 3 gives 23758.
    Maker m(static_cast<std::uint64_t>(i) * 7919 + 1);
    Calc a;
    const std::string given = makesession(m, a);
    const std::string first = savedtext(a.session, true);
    lines += std::count(first.begin(), first.end(), '\n');

    // A file written in base 10 holds plain numbers, read in base 10; one
    // written in another base reads back in any base.
    Calc b;
    if (a.session.set.base != 10) b.session.set.base = static_cast<int16_t>(1 + m.pick(36));
    // Since 20 is a multiple of SHARDS, only shard 0 ever takes this path.
    if (i % 20 == 0) {
      // Now and then through a real file and the LOAD command.
      std::ofstream(path, std::ios::binary) << first;
      b.line("LOAD " + path);
    } else {
      readtext(b.session, first);
    }
    const std::string loadout = b.console.output + b.console.errors;
    // The saved text depends on the base, so both sessions need the same one before the second
    // save. The fraction style needs no such step, as files hold the improper form in either
    // style.
    b.session.set.base = a.session.set.base;
    const std::string second = savedtext(b.session, true);
    std::string diff = state::difference(a.session, b.session);
    // Both sessions must own exactly as many live nodes as their registries hold, so a node leaked
    // or freed too early shows up even when the files agree.
    for (const Session* s : {&a.session, &b.session})
      if (s->pool.live != state::held(*s) || !state::wellformed(*s)) diff += " (nodes or registries broken)";
    // Loading must also be silent, but that is checked only for readtext: line clears the console
    // after LOAD, so nothing is left to look at on that path.
    if (first != second || !diff.empty() || (i % 20 != 0 && !loadout.empty())) {
      ++failures;
      ADD_FAILURE() << "session " << i << ": " << (diff.empty() ? "files differ" : diff) << "\nlines:\n"
                    << given << "\nsaved:\n" << first << "\nsaved again:\n" << second << "\nload said:\n"
                    << loadout;
    }
  }
  // The file has to go first, because rmdir removes only an empty directory.
  std::remove(path.c_str());
  rmdir(dir);
  RecordProperty("saved_lines", static_cast<int>(lines));
}

// The end of Range is exclusive, so the shards are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Shards, Roundtrip, ::testing::Range(0L, SHARDS));

}  // namespace
