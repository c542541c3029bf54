// The printer: the text form of every node, for the console and for
// definitions files. Trees print fully parenthesised.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"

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

void exactreal(std::string& out, double v) {
  char buf[40];
  const char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  const std::string_view text(buf, static_cast<std::size_t>(end - buf));
  out += text;
  // "2" would read back as an integer.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void printreal(const Session& s, std::string& out, double v, bool forfile) {
  const int base = s.set.base;
  // Only base 10 reads "0.5" as a half; elsewhere the decimal prefix keeps it.
  const char* prefix = base != 10 ? "0D" : "";
  if (forfile && std::isnan(v)) {
    // No literal is a NaN or an infinity, but a literal too large for a real
    // reads as infinity, and the difference of two of them is a NaN.
    appendf(out, "(%s1E999 - %s1E999)", prefix, prefix);
  } else if (forfile && std::isinf(v)) {
    appendf(out, "%s%s1E999", v < 0 ? "-" : "", prefix);
  } else if (std::isnan(v)) {
    out += "nan";
  } else if (std::isinf(v)) {
    out += v < 0 ? "-inf" : "inf";
  } else if (!forfile) {
    // The same text as printf's "%.*g", without parsing a format each time.
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, s.set.digits).ptr);
  } else {
    // The sign goes before the prefix; negative zero keeps it.
    if (std::signbit(v)) out += '-';
    out += prefix;
    exactreal(out, std::fabs(v));
  }
}

namespace {

void putinteger(const Session& s, std::string& out, int32_t value, bool forfile) {
  // The magnitude of the most negative value reads back as a real, so a file
  // holds it as a sum that folds back into the integer.
  if (forfile && value == INT32_MIN) {
    out += '(';
    putinteger(s, out, INT32_MIN + 1, true);
    out += " - ";
    putinteger(s, out, 1, true);
    out += ')';
    return;
  }
  const int base = s.set.base;
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  const char* sign = value < 0 ? "-" : "";
  if (base == 10) {
    char buf[16];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
  } else if (forfile && base != 2 && base != 16) {
    appendf(out, "%s0D%lld", sign, magnitude);
  } else {
    const std::string prefix = base == 2 ? "0b" : base == 16 ? "0x" : "(base " + std::to_string(base) + ") ";
    if (forfile) out += sign + prefix + digits(magnitude, base);
    else out += prefix + sign + digits(magnitude, base);
  }
}

void putfraction(const Session& s, std::string& out, Fraction f, bool forfile) {
  if (forfile && f.num == INT16_MIN) {
    // As for integers: -32768 does not read back as a fraction's numerator.
    out += '(';
    putfraction(s, out, Fraction{INT16_MIN + 1, f.den}, true);
    out += " - ";
    putfraction(s, out, Fraction{1, f.den}, true);
    out += ')';
  } else if (forfile) {
    // Improper, and behind the decimal prefix when the base would misread it.
    const bool neg = f.num < 0;
    appendf(out, "%s%s%d\\%d", neg ? "-" : "", s.set.base != 10 ? "0D" : "", std::abs(f.num), f.den);
  } else if (s.set.fraction == 0) {
    appendf(out, "%d\\%d", f.num, f.den);
  } else {
    const int whole = f.num / f.den;
    appendf(out, "%d\\%d\\%d", whole, f.num - whole * f.den, f.den);
  }
}

// A temperature reading is written as a reading of the first scale of its
// dimension, so that it reads back as a reading: one whose value comes
// back exactly, else a reading with a finite value taken back to nothing
// and the base value added, which is exact. A scale that a dimension's
// name hides reads as that dimension. False without such a scale.
bool putreading(const Session& s, std::string& out, const Dimnum& d) {
  for (const ScaleDef& c : s.units.scales) {
    if (!samevector(c.dims, d.dims) || s.units.finddim(c.name)) continue;
    const double guess = c.frombase(d.value);
    double below = guess, above = guess;
    for (int step = 0; step <= 4 && !std::isnan(d.value); ++step) {
      for (const double x : {below, above}) {
        if (c.tobase(x) != d.value || std::signbit(c.tobase(x)) != std::signbit(d.value)) continue;
        printreal(s, out, x, true);
        out += ' ' + c.name;
        return true;
      }
      below = std::nextafter(below, -HUGE_VAL);
      above = std::nextafter(above, HUGE_VAL);
    }
    const double start = std::isfinite(c.tobase(0)) ? 0 : -c.offset;
    if (!std::isfinite(c.tobase(start))) continue;
    // A not-a-number is an infinity taken away and added again.
    const bool nan = std::isnan(d.value);
    std::string dims;
    putdims(s, dims, d.dims);
    out += '(';
    printreal(s, out, start, true);
    out += ' ' + c.name + " - ";
    printreal(s, out, nan ? HUGE_VAL : c.tobase(start), true);
    out += dims + " + ";
    printreal(s, out, nan ? HUGE_VAL : d.value, true);
    out += dims + ')';
    return true;
  }
  return false;
}

void putdimnum(const Session& s, std::string& out, const Dimnum& d, bool forfile) {
  if (forfile && d.point && putreading(s, out, d)) return;
  if (forfile) {
    // In dimension names, which read back without touching the value; a
    // number without dimension is a number per nothing.
    std::string dims;
    if (!putdims(s, dims, d.dims)) dims = " PER";
    if (std::isnan(d.value)) {
      // The NaN must come out of dimensioned operands to keep its dimension.
      out += '(';
      printreal(s, out, HUGE_VAL, true);
      out += dims + " - ";
      printreal(s, out, HUGE_VAL, true);
      out += dims + ')';
      return;
    }
    printreal(s, out, d.value, true);
    out += dims;
    return;
  }
  // A complaint about the unit belongs on the console, where it shows
  // before the number that needed the unit.
  const std::string unit = defaultunit(s, d, &out);
  printreal(s, out, d.value, false);
  out += ' ';
  out += unit;
}

}  // namespace

void printnode(const Session& s, std::string& out, const Node* node, bool forfile, std::size_t limit) {
  if (out.size() >= limit) return;
  if (!node) {
    out += "<NULL> ";
    return;
  }
  switch (node->type) {
    case NT_NULL: return;
    case NT_NAME: out += nameval(node); return;
    case NT_INTEGER: putinteger(s, out, intval(node), forfile); return;
    case NT_FRACTION: putfraction(s, out, fracval(node), forfile); return;
    case NT_REAL: printreal(s, out, realval(node), forfile); return;
    case NT_DIMNUM: putdimnum(s, out, dimval(node), forfile); return;
    case NT_CALL: {
      const Children& k = kids(node);
      out += nameval(k[0].get());
      out += '(';
      for (std::size_t i = 1; i < k.size(); ++i) {
        if (i > 1) out += ',';
        printnode(s, out, k[i].get(), forfile, limit);
      }
      out += ')';
      return;
    }
    default: break;
  }
  const Operator& op = optable[node->type - NT_OPBASE];
  out += '(';
  switch (op.kind) {
    case OK_BINARY:
      // A number before a word such as AND could read it as a unit.
      if (forfile && isletter(op.name[0]) && isconstant(child(node, 0))) {
        out += '(';
        printnode(s, out, child(node, 0), forfile, limit);
        out += ')';
      } else {
        printnode(s, out, child(node, 0), forfile, limit);
      }
      out += ' ';
      out += op.name;
      out += ' ';
      printnode(s, out, child(node, 1), forfile, limit);
      break;
    case OK_PREFIX:
      out += op.name;
      out += ' ';
      printnode(s, out, child(node, 0), forfile, limit);
      break;
    default:
      printnode(s, out, child(node, 0), forfile, limit);
      out += ' ';
      out += op.name;
      break;
  }
  out += ')';
}

void shownode(Session& s, const Node* node) {
  std::string text;
  printnode(s, text, node, false);
  s.out(text);
}
