// Number literals: integers in any base, backslash fractions, reals with a
// point and an exponent, and a unit expression right after the number.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"
#include "units/units.h"

int digitvalue(char c) {
  c = upcase(c);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 91;
}

namespace {

// Digits of a fraction part, held exactly while they fit and flagged otherwise.
struct Exact {
  long long value = 0;
  bool fits = true;
  double approx = 0;
};

bool isdigitof(char c, int base) { return digitvalue(c) < base; }

Exact readexact(const char*& s, int base) {
  Exact x;
  constexpr long long limit = 1LL << 52;
  for (; isdigitof(*s, base); ++s) {
    const int d = digitvalue(*s);
    x.approx = x.approx * base + d;
    if (x.fits && x.value <= (limit - d) / base) x.value = x.value * base + d;
    else x.fits = false;
  }
  return x;
}

// A fraction literal reads exactly; when it is too large for the fraction
// type it becomes the integer or real of its value.
Nodeptr makefraction(Pool& pool, long long num, long long den) {
  const long long g = std::gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  if (den == 1 && num >= INT32_MIN && num <= INT32_MAX) return newinteger(pool, static_cast<int32_t>(num));
  if (num >= INT16_MIN && num <= INT16_MAX && den <= INT16_MAX) {
    Nodeptr n = newfraction(pool, static_cast<int16_t>(num), static_cast<int16_t>(den));
    reducefraction(n);
    return n;
  }
  return newreal(pool, static_cast<double>(num) / static_cast<double>(den));
}

// Summing digit weights rounds at every step; a decimal literal is instead
// converted in one go, so that it reads as the nearest real (and the largest
// real does not overflow).
double decimal(const char* whole, const char* wholeend, const char* frac, const char* fracend, long exponent) {
  // In a buffer on the stack and through from_chars, which rounds as strtod
  // does; strtod still takes what from_chars refuses (a real too large or
  // too small, no digits at all).
  char buf[128];
  const auto nwhole = static_cast<std::size_t>(wholeend - whole), nfrac = static_cast<std::size_t>(fracend - frac);
  if (nwhole + nfrac + 24 < sizeof buf) {
    char* p = std::copy(whole, wholeend, buf);
    *p++ = '.';
    p = std::copy(frac, fracend, p);
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf - 1, exponent).ptr;
    double v;
    if (std::from_chars(buf, p, v).ec == std::errc()) return v;
    *p = '\0';
    return std::strtod(buf, nullptr);
  }
  std::string text(whole, wholeend);
  text += '.';
  text.append(frac, fracend);
  text += 'e' + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

// Whether the unit text from begin to end ends in a PER, which was to put
// what follows under the line: 6.5 L PER 100 KM is no sum.
bool endsinper(const char* begin, const char* end) {
  while (end > begin && iswhite(static_cast<unsigned char>(end[-1]))) --end;
  const char* word = end;
  while (word > begin && !iswhite(static_cast<unsigned char>(word[-1]))) --word;
  return end - word >= 3 && upcase(word[0]) == 'P' && upcase(word[1]) == 'E' && upcase(word[2]) == 'R';
}

}  // namespace

Nodeptr getnumber(Session& ss, const char*& cursor, bool* minus) {
  Pool& pool = ss.pool;
  const char* s = cursor;
  int base = ss.set.base;
  enum { INTEGER, FRACTION, REAL } kind = INTEGER;
  double magnitude = 0;
  int sign = 1;

  if (*s == '+') ++s;
  else if (*s == '-') { sign = -1; ++s; }
  skipwhite(s);

  if (*s == '0') {
    ++s;
    switch (upcase(*s)) {
      case 'B': base = 2; ++s; break;
      case 'D': base = 10; ++s; break;
      case 'X': base = 16; ++s; break;
      default: break;
    }
  }

  const char* const numberstart = s;
  const char* wholestart = s;
  for (; isdigitof(*s, base); ++s) magnitude = magnitude * base + digitvalue(*s);

  Nodeptr exactfraction;
  if (*s == '\\') {
    kind = FRACTION;
    const char* w = wholestart;
    const Exact whole = readexact(w, base);
    ++s;
    const Exact first = readexact(s, base);
    Exact num = first, den;
    bool mixed = false;
    if (*s == '\\') {
      ++s;
      den = readexact(s, base);
      mixed = true;
    } else {
      num = whole;
      den = first;
    }
    if ((den.fits && den.value == 0) || (!den.fits && den.approx == 0)) {
      ss.fail(E_COMPUTE);
      return nullptr;
    }
    const bool exact = whole.fits && num.fits && den.fits &&
                       (!mixed || whole.value <= ((1LL << 62) - num.value) / den.value);
    if (mixed) {
      // One division, as for a plain fraction: 1\5\6 is the real of 11\6.
      if (exact) {
        num.value += whole.value * den.value;
        magnitude = static_cast<double>(num.value) / static_cast<double>(den.value);
      } else {
        magnitude = (whole.approx * den.approx + num.approx) / den.approx;
      }
    } else {
      magnitude = num.approx / den.approx;
    }
    if (exact) exactfraction = makefraction(pool, sign * num.value, den.value);
    else exactfraction = newreal(pool, sign * magnitude);
  } else {
    const char* wholeend = s;
    const char* fracstart = s;
    if (*s == '.') {
      kind = REAL;
      fracstart = ++s;
      double weight = 1.0 / base;
      for (; isdigitof(*s, base); ++s) {
        magnitude += digitvalue(*s) * weight;
        weight /= base;
      }
    }
    const char* fracend = s;
    long power = 0;
    if (upcase(*s) == 'E') {
      kind = REAL;
      ++s;
      int esign = 1;
      if (*s == '+') ++s;
      else if (*s == '-') { esign = -1; ++s; }
      long exponent = 0;
      for (; isdigitof(*s, base); ++s)
        if (exponent < 100000) exponent = exponent * base + digitvalue(*s);
      power = esign * exponent;
      magnitude *= std::pow(static_cast<double>(base), static_cast<double>(power));
    }
    // Summed digits are exact up to 15 of them; beyond, or with a point or an
    // exponent, the one-step conversion gives the nearest real.
    if (base == 10 && (kind == REAL || wholeend - wholestart > 15))
      magnitude = decimal(wholestart, wholeend, fracstart, fracend, power);
  }
  magnitude *= sign;
  // The language reads a missing operand as 0 (2* is 0); a person is told.
  if (s == numberstart && ss.set.hints) ss.note("Note: a missing operand reads as 0.\n");
  skipwhite(s);

  // A minus sign in front of a reading is the reading's own: -40 FAHRENHEIT
  // lies 40 degrees below the scale's zero, where the kelvin value of
  // 40 FAHRENHEIT negated would be nothing at all.
  const bool negated = minus && *minus;
  Dimnum scratch;
  scratch.value = negated ? -magnitude : magnitude;
  const char* afternumber = s;
  bool reading = false;
  getunit(ss, s, 1, scratch, &reading);
  if (ss.failed()) {
    cursor = s;
    return nullptr;
  }
  if (reading && negated) *minus = false;
  else if (negated) scratch.value = -scratch.value;

  // 5 FT 10 IN, 1 HR 30 MIN: a quantity right after one of the same
  // dimension adds to it (and the one after that to it, and so on). Anything
  // else after it is left to the parser, as it always was.
  if (s != afternumber && !reading && hasdimension(scratch) && (isdigit10(*s) || *s == '.') &&
      !endsinper(afternumber, s)) {
    const char* next = s;
    Nodeptr more;
    {
      const Probe quiet(ss);
      more = getnumber(ss, next, nullptr);
      if (ss.failed()) more.reset();
    }
    if (more && more->type == NT_DIMNUM && dimval(more.get()).dims == scratch.dims) {
      scratch.value += dimval(more.get()).value;
      reading = dimval(more.get()).point;  // a difference and a reading after it make a reading
      s = next;
    }
  }

  Nodeptr result;
  if (s != afternumber) {
    result = newdimnum(pool, scratch.value, scratch.dims);
    dimval(result.get()).point = reading;
  } else if (kind == FRACTION) {
    result = std::move(exactfraction);
  } else if (kind == INTEGER && magnitude >= INT32_MIN && magnitude <= INT32_MAX) {
    result = newinteger(pool, static_cast<int32_t>(magnitude));
  } else {
    result = newreal(pool, magnitude);
  }
  cursor = s;

  if (ss.traceline()) ss.tracenode("Number parsed: ", result.get());
  return result;
}
