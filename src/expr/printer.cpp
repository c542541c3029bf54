// The printer: the text form of every node, for the console and for
// definitions files. Trees print fully parenthesised.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"
#include "units/units.h"

namespace {

std::string digits(long long magnitude, int base) {
  if (base < 2) return std::to_string(magnitude);  // base 1 has no digits: decimal stands in
  std::string text;
  do {
    const int d = static_cast<int>(magnitude % base);
    text.insert(text.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
    magnitude /= base;
  } while (magnitude);
  return text;
}

}  // namespace

void printreal(std::FILE* out, double v, bool forfile) {
  // Only base 10 reads "0.5" as a half; elsewhere the decimal prefix keeps it.
  const char* prefix = defaultbase != 10 ? "0D" : "";
  if (forfile && std::isnan(v)) {
    // No literal is a NaN or an infinity, but a literal too large for a real
    // reads as infinity, and the difference of two of them is a NaN.
    std::fprintf(out, "(%s1E999 - %s1E999)", prefix, prefix);
  } else if (forfile && std::isinf(v)) {
    std::fprintf(out, "%s%s1E999", v < 0 ? "-" : "", prefix);
  } else if (std::isnan(v)) {
    std::fputs("nan", out);
  } else if (std::isinf(v)) {
    std::fputs(v < 0 ? "-inf" : "inf", out);
  } else if (!forfile) {
    std::fprintf(out, "%g", v);
  } else {
    if (defaultbase != 10) std::fputs(v < 0 ? "-" : "", out);
    std::fprintf(out, "%s%.15g", prefix, defaultbase != 10 ? std::fabs(v) : v);
  }
}

namespace {

void putinteger(std::FILE* out, int32_t value, bool forfile) {
  // The magnitude of the most negative value reads back as a real, so a file
  // holds it as a sum that folds back into the integer.
  if (forfile && value == INT32_MIN) {
    std::fputc('(', out);
    putinteger(out, INT32_MIN + 1, true);
    std::fputs(" - ", out);
    putinteger(out, 1, true);
    std::fputc(')', out);
    return;
  }
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  const char* sign = value < 0 ? "-" : "";
  if (defaultbase == 10) {
    std::fprintf(out, "%s%lld", sign, magnitude);
  } else if (forfile && defaultbase != 2 && defaultbase != 16) {
    std::fprintf(out, "%s0D%lld", sign, magnitude);
  } else {
    std::string prefix = defaultbase == 2 ? "0b" : defaultbase == 16 ? "0x"
                         : "(base " + std::to_string(defaultbase) + ") ";
    if (forfile) std::fprintf(out, "%s%s%s", sign, prefix.c_str(), digits(magnitude, defaultbase).c_str());
    else std::fprintf(out, "%s%s%s", prefix.c_str(), sign, digits(magnitude, defaultbase).c_str());
  }
}

void putfraction(std::FILE* out, Fraction f, bool forfile) {
  if (forfile && f.num == INT16_MIN) {
    // As for integers: -32768 does not read back as a fraction's numerator.
    std::fputc('(', out);
    putfraction(out, Fraction{INT16_MIN + 1, f.den}, true);
    std::fputs(" - ", out);
    putfraction(out, Fraction{1, f.den}, true);
    std::fputc(')', out);
  } else if (forfile) {
    // Improper, and behind the decimal prefix when the base would misread it.
    const bool neg = f.num < 0;
    const char* prefix = defaultbase != 10 ? "0D" : "";
    std::fprintf(out, "%s%s%d\\%d", neg ? "-" : "", prefix, std::abs(f.num), f.den);
  } else if (fractionmode == 0) {
    std::fprintf(out, "%d\\%d", f.num, f.den);
  } else {
    const int whole = f.num / f.den;
    std::fprintf(out, "%d\\%d\\%d", whole, f.num - whole * f.den, f.den);
  }
}

}  // namespace

void printnode(std::FILE* out, const Node* node, bool forfile) {
  if (!node) {
    std::fputs("<NULL> ", out);
    return;
  }
  switch (node->type) {
    case NT_NULL: return;
    case NT_NAME: std::fputs(nameval(node), out); return;
    case NT_INTEGER: putinteger(out, intval(node), forfile); return;
    case NT_FRACTION: putfraction(out, fracval(node), forfile); return;
    case NT_REAL: printreal(out, realval(node), forfile); return;
    case NT_DIMNUM: {
      std::string unit;
      defaultunit(dimval(node), unit);
      if (forfile && std::isnan(dimval(node).value)) {
        // The NaN must come out of dimensioned operands to keep its unit.
        const double inf = HUGE_VAL;
        std::fputc('(', out);
        printreal(out, inf, true);
        std::fprintf(out, " %s - ", unit.c_str());
        printreal(out, inf, true);
        std::fprintf(out, " %s)", unit.c_str());
        return;
      }
      printreal(out, dimval(node).value, forfile);
      std::fprintf(out, " %s", unit.c_str());
      return;
    }
    case NT_CALL: {
      std::fprintf(out, "%s(", nameval(child(node, 0)));
      for (Node** kid = children(node) + 1; *kid; ++kid) {
        if (kid != children(node) + 1) std::fputc(',', out);
        printnode(out, *kid, forfile);
      }
      std::fputc(')', out);
      return;
    }
    default: break;
  }
  const Operator& op = optable[node->type - NT_OPBASE];
  std::fputc('(', out);
  switch (op.kind) {
    case OK_BINARY:
      printnode(out, child(node, 0), forfile);
      std::fprintf(out, " %s ", op.name);
      printnode(out, child(node, 1), forfile);
      break;
    case OK_PREFIX:
      std::fprintf(out, "%s ", op.name);
      printnode(out, child(node, 0), forfile);
      break;
    default:
      printnode(out, child(node, 0), forfile);
      std::fprintf(out, " %s", op.name);
      break;
  }
  std::fputc(')', out);
}

void shownode(const Node* node) { printnode(stdout, node, false); }
