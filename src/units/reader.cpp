// The unit-expression reader.
//
//   unit-expression := { word | word "/" word }
//   word            := "PER" | dimension ["^" n] | {prefix} unit[S] ["^" n]
//                    | [prefix-symbol] symbol ["^" n]
//
// PER flips the side each time; a '/' with no blank around it, between two
// words that both read as units, puts what follows under the line. A
// dimension name may not follow a unit and a unit may not follow a dimension
// name. A word typed with a lower-case letter is first looked up in its case
// among the symbols (km, mW, Hz), then folded to capitals as every other
// word. An absolute scale is a word of its own: alone where a reading may
// stand, refused everywhere else. The reader stops quietly at the first word
// it cannot use.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <algorithm>

#include "session/session.h"
#include "units/units.h"

namespace {

struct PrefixDef {
  const char* name;
  double multiplier;
};

// Spelled-out prefixes come before the one-letter forms, since the first
// entry that starts the word wins.
const PrefixDef prefixtable[] = {
    {"EXA", 1e18},    {"PETA", 1e15},  {"TERA", 1e12},  {"GIGA", 1e9},   {"MEGA", 1e6},
    {"MYRIA", 1e4},   {"KILO", 1e3},   {"HECTO", 100},  {"DECA", 10},    {"DECI", 0.1},
    {"CENTI", 0.01},  {"MILLI", 0.001}, {"MICRO", 1e-6}, {"NANO", 1e-9},  {"PICO", 1e-12},
    {"FEMTO", 1e-15}, {"ATTO", 1e-18}, {"E", 1e18},     {"T", 1e12},     {"G", 1e9},
    {"K", 1e3},       {"C", 0.01},     {"N", 1e-9},     {"F", 1e-15},    {"A", 1e-18},
};

// The SI prefix symbols in their case, taken only before a symbol that
// takes prefixes; da before d. u stands for the micro sign.
const PrefixDef symbolprefixes[] = {
    {"da", 10},    {"Y", 1e24},   {"Z", 1e21},   {"E", 1e18},   {"P", 1e15},   {"T", 1e12},  {"G", 1e9},
    {"M", 1e6},    {"k", 1e3},    {"h", 100},    {"d", 0.1},    {"c", 0.01},   {"m", 0.001}, {"u", 1e-6},
    {"n", 1e-9},   {"p", 1e-12},  {"f", 1e-15},  {"a", 1e-18},  {"z", 1e-21},  {"y", 1e-24},
};

// A prefix as a word: K is KILO, the first entry of its multiplier.
const char* spelledname(const PrefixDef& prefix) {
  for (const PrefixDef& pd : prefixtable)
    if (pd.multiplier == prefix.multiplier) return pd.name;
  return prefix.name;
}

// Copies a word of at most 2 * WORDSIZE - 1 characters in capitals.
void copyupper(char* to, const char* from) {
  std::size_t i = 0;
  for (; from[i] && i + 1 < 2 * WORDSIZE; ++i) to[i] = upcase(from[i]);
  to[i] = '\0';
}

bool haslower(const char* word) {
  for (; *word; ++word)
    if (*word >= 'a' && *word <= 'z') return true;
  return false;
}

bool endswith(const char* word, std::size_t n, const char* tail) {
  const std::size_t t = std::strlen(tail);
  return n >= t && std::strcmp(word + n - t, tail) == 0;
}

// Wide arithmetic, then the slot's 16 bits: an exponent such as M^2147483648
// must wrap like any other, not overflow on the way.
void addvector(Dimnum& d, const DimVector& v, long long p) {
  for (int i = 0; i < MAXDIMS; ++i) d.dims.e[i] = static_cast<int16_t>(d.dims.e[i] + p * v.e[i]);
}

// How one word (its power cut off) reads. Prefixes counts the folded
// prefixes taken off its front, also when the rest is nothing known.
using Reading = Wordreading;

// The folded reading: the word in capitals, prefixes stripped until the rest
// is a dimension, a scale, a unit or its singular.
// Spelled, when given, gets the prefixes and the record found: KILO ATTO N.
Reading readfolded(const Units& reg, const char* typed, std::string* spelled = nullptr) {
  Reading r;
  char word[2 * WORDSIZE];
  copyupper(word, typed);
  double multiplier = 1.0;
  const char* rest = word;
  for (;;) {
    if (const DimensionDef* dim = reg.finddim(rest)) {
      r.kind = Reading::DIMENSION;
      r.dim = dim;
      if (spelled) *spelled += dim->name;
      return r;
    }
    if (const ScaleDef* scale = reg.findscale(rest)) {
      r.kind = Reading::SCALE;
      r.scale = scale;
      if (spelled) *spelled += scale->name;
      return r;
    }
    char single[2 * WORDSIZE];
    std::memcpy(single, rest, std::strlen(rest) + 1);
    singular(single);
    // The word itself or its singular, whichever was declared first.
    const UnitDef* unit = reg.findunit(rest);
    if (const UnitDef* other = reg.findunit(single); other && (!unit || other->order < unit->order)) unit = other;
    if (unit) {
      r.kind = Reading::UNIT;
      r.factor = unit->factor / multiplier;
      r.dims = &unit->dims;
      if (spelled) *spelled += unit->name;
      return r;
    }
    const PrefixDef* prefix = nullptr;
    for (const PrefixDef& pd : prefixtable) {
      if (rest[0] == pd.name[0] && std::strncmp(rest, pd.name, std::strlen(pd.name)) == 0) {
        prefix = &pd;
        break;
      }
    }
    if (!prefix) return r;
    ++r.prefixes;
    if (spelled) (*spelled += spelledname(*prefix)) += ' ';
    rest += std::strlen(prefix->name);
    multiplier *= prefix->multiplier;
  }
}

// The reading of a symbol after a prefix of that multiplier.
Reading ofsymbol(const SymbolDef& sym, double multiplier) {
  Reading r;
  r.kind = Reading::UNIT;
  r.cased = true;
  r.factor = sym.factor / multiplier;
  r.dims = &sym.dims;
  return r;
}

// A symbol in its case, alone or after one prefix symbol; kind NONE when
// there is none.
Reading readcased(const Units& reg, const char* typed) {
  if (const SymbolDef* sym = reg.findsymbol(typed)) return ofsymbol(*sym, 1);
  for (const PrefixDef& pd : symbolprefixes) {
    const std::size_t n = std::strlen(pd.name);
    if (std::strncmp(typed, pd.name, n) != 0 || !typed[n]) continue;
    if (const SymbolDef* sym = reg.findsymbol(typed + n); sym && sym->prefixed) return ofsymbol(*sym, pd.multiplier);
  }
  return Reading{};
}

Reading lookupword(const Units& reg, const char* typed) {
  if (haslower(typed)) {
    Reading r = readcased(reg, typed);
    if (r.kind != Reading::NONE) return r;
  }
  Reading r = readfolded(reg, typed);
  // A word in capitals that means nothing folded may still be a symbol as
  // it stands (B, the byte), unless the symbol is another one's capital
  // form: H is the henry, but in KM/H it was meant as h, the hour.
  if (r.kind == Reading::NONE && r.prefixes == 0 && isletter(static_cast<unsigned char>(typed[0]))) {
    if (const SymbolDef* sym = reg.findsymbol(typed)) {
      std::string lower = typed;
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      if (!reg.findsymbol(lower)) return ofsymbol(*sym, 1);
    }
  }
  return r;
}

// A word's reading depends on the registry alone, and a line reads the same
// few words again and again: the last readings are kept until the registry
// changes. The reading is the memo's own, or scratch's before there are memos.
const Reading& readword(const Units& reg, const char* typed, Reading& scratch) {
  Wordmemo* memo = reg.memo(typed);
  if (!memo) return scratch = lookupword(reg, typed);
  if (memo->changes != reg.changes() || memo->word != typed) {
    memo->reading = lookupword(reg, typed);
    memo->word = typed;
    memo->changes = reg.changes();
  }
  return memo->reading;
}

// Whether a word typed with a lower-case letter and read folded went against
// the case it was typed in: a one-letter prefix taken in the other case than
// its SI symbol's (Nm as NANO M), or a first letter that is an SI prefix
// symbol in its case and would give the rest another value (mhz as MHZ, the
// megahertz, where m is milli), or a short word of both cases (Nm, Kg).
bool againstcase(const Units& reg, const char* typed, const Reading& folded) {
  if (!haslower(typed) || folded.kind != Reading::UNIT) return false;
  const bool anyupper = std::any_of(typed, typed + std::strlen(typed), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (anyupper && std::strlen(typed) <= 3) return true;
  // The one-letter prefixes of the folded table whose SI symbol is lower case.
  static const char lowersi[] = "KCNFA";
  const char* p = typed;
  char word[2 * WORDSIZE];
  copyupper(word, typed);
  const char* rest = word;
  for (int i = 0; i < folded.prefixes; ++i) {
    for (const PrefixDef& pd : prefixtable) {
      const std::size_t n = std::strlen(pd.name);
      if (rest[0] != pd.name[0] || std::strncmp(rest, pd.name, n) != 0) continue;
      if (n == 1) {
        const bool typedlower = *p >= 'a' && *p <= 'z';
        if (typedlower != (std::strchr(lowersi, pd.name[0]) != nullptr)) return true;
      }
      rest += n;
      p += n;
      break;
    }
  }
  for (const PrefixDef& pd : symbolprefixes) {
    const std::size_t n = std::strlen(pd.name);
    if (std::strncmp(typed, pd.name, n) != 0 || !typed[n]) continue;
    const Reading other = readfolded(reg, typed + n);
    if (other.kind != Reading::UNIT) continue;
    const double factor = other.factor / pd.multiplier;
    if (!(*other.dims == *folded.dims) || std::fabs(factor / folded.factor - 1) > 1e-9) return true;
    break;
  }
  return false;
}

// A value for a note, in six digits.
std::string amount(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Reads the next word at text, its power joined to it as in M^2: the
// caller's buffer gets the word, and text stands after it.
void nextword(const char*& text, char* word) {
  getword(text, word, WORDSIZE);
  if (*text == '^') {
    ++text;
    char power[WORDSIZE];
    getword(text, power);
    const std::size_t n = std::strlen(word);
    word[n] = '^';
    std::strcpy(word + n + 1, power);
  }
}

// A plain decimal number at text, without a sign (a sign would be an
// operator); end gets where it ends.
bool plainnumber(const char* text, double& value, const char*& end) {
  if (!isdigit10(*text) && *text != '.') return false;
  end = text;
  return plaindecimal(end, value);
}

// Whether the text right after a '/' is a word that reads as units (or,
// where numbers may stand, a number). A variable of that name keeps the '/'
// a division, as it always was.
bool unitafter(const Session& s, const char* text, bool numbers) {
  if (!*text || iswhite(static_cast<unsigned char>(*text))) return false;
  double value;
  const char* end;
  if (numbers && plainnumber(text, value, end)) return true;
  char word[2 * WORDSIZE];
  nextword(text, word);
  if (getexponent(word) == 0) return false;
  char upper[2 * WORDSIZE];
  copyupper(upper, word);
  if (!s.symbols.varsnamed(upper).empty()) return false;
  Reading scratch;
  const Reading& r = readword(s.units, word, scratch);
  return r.kind == Reading::UNIT || (r.kind == Reading::DIMENSION && r.prefixes == 0);
}

}  // namespace

void singular(char* word) {
  const std::size_t n = std::strlen(word);
  if (n >= 6 && endswith(word, n, "INCHES")) {
    word[n - 2] = '\0';
  } else if (n >= 4 && endswith(word, n, "IES") && !endswith(word, n, "CALORIES")) {
    std::strcpy(word + n - 3, "Y");
  } else if (n >= 2 && word[n - 1] == 'S' && word[n - 2] != 'S') {
    word[n - 1] = '\0';
  }
}

int getexponent(char* word) {
  char* caret = std::strchr(word, '^');
  if (!caret) return 1;
  *caret = '\0';
  int e = 1;
  if (std::sscanf(caret + 1, "%d", &e) != 1) e = 1;
  return e;
}

int16_t getunit(Session& s, const char*& cursor, int sign, Dimnum& d, bool* reading, bool numbers) {
  const Units& reg = s.units;
  int16_t result = -1;
  int side = 1;
  bool per = false;
  const ScaleDef* alone = nullptr;  // a scale, so far the whole text
  // The offset is only right for a scale with nothing else around it: with
  // an exponent, a prefix, PER or another unit it would be silently wrong.
  const auto misplaced = [&](const ScaleDef* scale) -> int16_t {
    std::string text;
    appendf(text, "Err: %s is an absolute scale; for a difference use %s.\n", scale->name.c_str(),
            degreetext(*scale).c_str());
    s.fail(E_USAGE, std::move(text));
    return -1;
  };
  const auto finish = [&]() -> int16_t {
    if (alone) {
      d.value = sign > 0 ? alone->tobase(d.value) : alone->frombase(d.value);
      addvector(d, alone->dims, sign);
      *reading = true;
    }
    return result;
  };
  const char* pending = cursor;
  // A number stands at the start, after a blank or after a '/': in M^-2 the
  // 2 is what the power could not read, no factor.
  bool numberhere = true;
  bool numbered = false;  // a scale takes no factor
  for (;;) {
    cursor = pending;
    skipwhite(cursor);
    if (!*cursor) return finish();
    numberhere = numberhere || cursor != pending;
    if (double n; numbers && numberhere && plainnumber(cursor, n, pending)) {
      // A number is a unit of its own size: under the line it divides.
      if (alone) return misplaced(alone);
      d.value *= std::pow(n, static_cast<double>(side) * sign);
      numbered = true;
      numberhere = false;
      if (*pending == '/' && unitafter(s, pending + 1, numbers)) {
        ++pending;
        side = -1;
        per = true;
        numberhere = true;
      }
      continue;
    }
    numberhere = false;
    // A word of one sign (an operator, a parenthesis) can begin no name or
    // prefix, so it ends the units at once unless a power follows it.
    const unsigned char first = static_cast<unsigned char>(*cursor);
    if (!isletter(first) && !isdigit10(first) && first != '_' && first != '.' && cursor[1] != '^') return finish();

    // Room for a word cut to size, a caret and a power cut to size: the
    // power of a long name is not cut away with its end.
    char word[2 * WORDSIZE];
    nextword(pending, word);

    if (upcase(word[0]) == 'P' && upcase(word[1]) == 'E' && upcase(word[2]) == 'R') {
      if (alone) return misplaced(alone);
      per = true;
      side = -side;
      continue;
    }
    const int exponent = getexponent(word);
    if (exponent == 0) {
      s.warn("Err: Zero exponent.\n");
      return -1;
    }
    Reading scratch;
    const Reading& r = readword(reg, word, scratch);
    if (r.prefixes) {
      if (result == 1) {
        s.warn("Err: Dimension expected. [p]\n");
        return -1;
      }
      result = 0;
    }
    if (r.kind == Reading::NONE) return finish();
    if (r.kind == Reading::DIMENSION) {
      if (alone) return misplaced(alone);
      if (result == 0) {
        s.warn("Err: Unit expected. [d]\n");
        return -1;
      }
      result = 1;
      addvector(d, r.dim->dims, static_cast<long long>(side) * exponent * sign);
    } else if (r.kind == Reading::SCALE) {
      if (alone || !reading || result != -1 || per || numbered || r.prefixes || exponent != 1) return misplaced(r.scale);
      alone = r.scale;
      result = 0;
      continue;
    } else {
      if (alone) return misplaced(alone);
      if (result == 1) {
        s.warn("Err: Dimension expected. [u]\n");
        return -1;
      }
      result = 0;
      const long long p = static_cast<long long>(side) * exponent * sign;
      // pow gives x itself for a power of 1, so the call is left out there.
      d.value /= p == 1 ? r.factor : std::pow(r.factor, p);
      addvector(d, *r.dims, p);
      if (r.prefixes >= 2) {
        std::string spelled;
        readfolded(reg, word, &spelled);
        s.note("Note: " + std::string(word) + " is read as " + spelled + ".\n");
      } else if (!r.cased && againstcase(reg, word, r)) {
        Dimnum one;
        one.value = 1 / r.factor;
        one.dims = *r.dims;
        std::string spelled;
        readfolded(reg, word, &spelled);
        std::string gaps;  // a vector without base units is no business of this note
        s.note("Note: " + std::string(word) + " has no reading in its case; it is read as " +
               spelled + " (" +
               amount(one.value) + " " + defaultunit(s, one, &gaps) + ").\n");
      }
    }
    // km/h: the word after the '/' is under the line, and so is the rest.
    if (*pending == '/' && unitafter(s, pending + 1, numbers)) {
      ++pending;
      side = -1;
      per = true;
      numberhere = true;
    }
  }
}
