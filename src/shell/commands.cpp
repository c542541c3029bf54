// The commands that show or set the state of the run, and FACTOR.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "arith/arith.h"
#include "platform/platform.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace {

const char* compilername() {
#if defined(__clang__)
  return "Clang";
#elif defined(__GNUC__)
  return "GCC";
#else
  return "an unknown compiler";
#endif
}

long compilerversion() {
#if defined(__clang__)
  return __clang_major__ * 10000L + __clang_minor__ * 100L + __clang_patchlevel__;
#elif defined(__GNUC__)
  return __GNUC__ * 10000L + __GNUC_MINOR__ * 100L + __GNUC_PATCHLEVEL__;
#else
  return 0;
#endif
}

}  // namespace

void dohelp(Session& s, char*) {
  s.out(
      "You may type a command or an expression for immediate evaluation.\n"
      "Operators are: + - * / ^ ! not and or mod ( )\n"
      "Built in functions are: exp(), ln(), log(), sqrt(), fact(), sin(), cos(),\n"
      "  tan(), arcsin(), arccos(), arctan(), integrate(f,a,b[,p]), derivative(e),\n"
      "  abs(), round(), floor(), ceil(), min(a,b,...), max(a,b,...).\n"
      "Built in commands are: HELP, QUIT, INFO, LET, DEFINE, LIST, DELETE, FACTOR,\n"
      "  TRACE, FRACTION, BASE, DIGITS, DIMENSION, UNIT, ?, SEARCH (or ?\?), SAVE,\n"
      "  LOAD, and SYSTEM.\n");
}

void doinfo(Session& s, char*) {
  s.out("Ombrelix Version 2.4, by the Ombrelix developers.\n");
  s.say("Compiled on %s at %s with %s %ld.\n", __DATE__, __TIME__, compilername(), compilerversion());
  s.say("Maximum fundamental dimensions: %d\n", MAXDIMS);
  s.say("There are currently %lld nodes allocated.\n", s.pool.live);
  s.say("At least %luK of memory is available.\n", s.host->freememory() / 1024);
}

void doquit(Session& s, char*) { s.quit = true; }

void dotrace(Session& s, char* args) {
  upcaseall(args);
  s.set.tracing = std::strcmp(args, "OFF") != 0;
  s.say("Tracing is o%s.\n", s.set.tracing ? "n" : "ff");
}

namespace {

// The number of BASE and DIGITS, in decimal after an optional '='; false
// when none is given. What is no number, or too large, reads as 0.
bool settingvalue(const char* args, long& value) {
  const char* p = args;
  skipwhite(p);
  if (*p == '=') ++p;
  skipwhite(p);
  if (!*p) return false;
  errno = 0;
  value = std::strtol(p, nullptr, 10);
  if (errno == ERANGE) value = 0;
  return true;
}

}  // namespace

void dobase(Session& s, char* args) {
  long base = 0;
  if (!settingvalue(args, base)) {
    s.say("Default numeric base is %d.\n", s.set.base);
    return;
  }
  if (base < 1 || base > 36) {
    s.warn("Invalid base.  Usage:  BASE ['='] <base, in base 10>\n");
    return s.fail(E_USAGE);
  }
  s.say("New default numeric base is %ld.\n", base);
  s.set.base = static_cast<int16_t>(base);
}

void dodigits(Session& s, char* args) {
  long digits = 0;
  if (!settingvalue(args, digits)) {
    s.say("Significant digits are %d.\n", s.set.digits);
    return;
  }
  // 17 digits tell every real apart; more would only show the binary noise.
  if (digits < 1 || digits > 17) {
    s.warn("Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>\n");
    return s.fail(E_USAGE);
  }
  s.say("Significant digits are now %ld.\n", digits);
  s.set.digits = static_cast<int16_t>(digits);
}

void dofraction(Session& s, char* args) {
  int16_t mode;
  if (std::strcmp(args, "IMPROPER") == 0) mode = 0;
  else if (std::strcmp(args, "MIXED") == 0) mode = 1;
  else {
    s.warn("Usage: FRACTION IMPROPER  or  FRACTION MIXED\n");
    return s.fail(E_USAGE);
  }
  s.say("Fractions will be displayed in %s format.\n", mode ? "mixed" : "improper");
  s.set.fraction = mode;
}

void dosystem(Session& s, char* args) {
  if (refused(s, "SYSTEM", "run commands")) return;
  // The command writes to the same console; what we printed must come first.
  s.console->flush();
  if (s.host->system(args) != 0) s.fail(E_USAGE, "Error: Unable to run shell.\n");
}

// ---- FACTOR: divisor pairs and the prime factorization, by trial division ----

// Ends the line once the user interrupts it, after the row begun so far.
bool stoprow(Session& s, std::string& row) {
  if (!s.console->interrupted()) return false;
  s.out(row + "\n");
  row.clear();
  s.fail(E_USAGE, interruptedtext);
  return true;
}

namespace {

long long isqrt(long long n) {
  auto r = static_cast<long long>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

}  // namespace

void dofactor(Session& s, char* args) {
  const char* cursor = args;
  const Nodeptr value = evaltext(s, cursor);
  if (s.failed()) {
    s.warn("To use FACTOR type:\n  FACTOR <integer value>\n");
    return;
  }
  if (!value || value->type != NT_INTEGER) {
    s.warn("Non-integers are un-factorable.\n");
    return s.fail(E_USAGE);
  }
  long long n = intval(value.get());
  if (n == 0) {
    s.out("The factors of zero are zero and anything!\n");
    return;
  }
  // A negative number has the divisors of its magnitude, with the sign apart.
  if (n < 0) {
    s.say("%lld is -1 times %lld.\n", n, -n);
    n = -n;
  }

  std::string text;
  appendf(text, "Factors are: 1,%lld,", n);
  long long bound = isqrt(n);
  bool prime = true;
  for (long long i = 2; i <= bound; ++i) {
    if (stoprow(s, text)) return;
    if (n % i == 0) {
      appendf(text, "%lld,%lld,", i, n / i);
      prime = false;
    }
  }
  text += "\b \n";
  s.out(text);
  if (prime) {
    s.out("This is a prime number.\n");
    return;
  }

  text = "The prime factorization is: ";
  for (long long d = 2; d <= bound;) {
    if (stoprow(s, text)) return;
    if (n % d == 0) {
      appendf(text, "%lld,", d);
      n /= d;
      bound = isqrt(n);
      d = 2;
    } else {
      ++d;
    }
  }
  appendf(text, "%lld\n", n);
  s.out(text);
}
