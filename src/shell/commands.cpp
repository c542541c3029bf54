// The commands that show or set the state of the run, and the key wait of
// paged listings.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "expr/expr.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "units/units.h"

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

void dohelp(char*) {
  std::printf(
      "You may type a command or an expression for immediate evaluation.\n"
      "Operators are: + - * / ^ ! not and or mod ( )\n"
      "Built in functions are: exp(), ln(), log(), sqrt(), fact(), sin(), cos(),\n"
      "  tan(), arcsin(), arccos(), arctan(), integrate(f,a,b[,p]), derivative(e).\n"
      "Built in commands are: HELP, QUIT, INFO, LET, DEFINE, LIST, DELETE, FACTOR,\n"
      "  TRACE, FRACTION, BASE, DIMENSION, UNIT, ?, SAVE, LOAD, and SYSTEM.\n");
}

void doinfo(char*) {
  std::printf("Ombrelix Version 2.4, by the Ombrelix developers.\n");
  std::printf("Compiled on %s at %s with %s %ld.\n", __DATE__, __TIME__, compilername(), compilerversion());
  std::printf("Maximum fundamental dimensions: %d\n", MAXDIMS);
  std::printf("There are currently %lld nodes allocated.\n", nodecount);
  std::printf("At least %luK of memory is available.\n", freememory() / 1024);
}

void doquit(char*) {
  std::fflush(stdout);
  std::exit(0);
}

void dotrace(char* args) {
  upcaseall(args);
  tracing = std::strcmp(args, "OFF") != 0;
  std::printf("Tracing is o%s.\n", tracing ? "n" : "ff");
}

void dobase(char* args) {
  const char* s = args;
  skipwhite(s);
  if (*s == '=') ++s;
  skipwhite(s);
  if (!*s) {
    std::printf("Default numeric base is %d.\n", defaultbase);
    return;
  }
  errno = 0;
  long base = std::strtol(s, nullptr, 10);
  if (errno == ERANGE) base = 0;
  if (base < 1 || base > 36) {
    std::printf("Invalid base.  Usage:  BASE ['='] <base, in base 10>\n");
    return;
  }
  std::printf("New default numeric base is %ld.\n", base);
  defaultbase = static_cast<int16_t>(base);
}

void dofraction(char* args) {
  int16_t mode;
  if (std::strcmp(args, "IMPROPER") == 0) mode = 0;
  else if (std::strcmp(args, "MIXED") == 0) mode = 1;
  else {
    std::printf("Usage: FRACTION IMPROPER  or  FRACTION MIXED\n");
    return;
  }
  std::printf("Fractions will be displayed in %s format.\n", mode ? "mixed" : "improper");
  fractionmode = mode;
}

void dosystem(char* args) {
  // The command writes to the same console; what we printed must come first.
  std::fflush(stdout);
  std::fflush(stderr);
  if (runcommand(args) != 0) {
    errorcode = E_USAGE;
    errortext = "Error: Unable to run shell.\n";
  }
}

int waitkey() {
  if (!isterminal()) return 0;
  std::printf("Press any key to continue ");
  std::fflush(stdout);
  const int key = readkey();
  std::printf("\r%30s\r", "");
  return key;
}
