// The unit-expression reader.
//
//   unit-expression := { word }
//   word            := "PER" | dimension ["^" n] | {prefix} unit[S] ["^" n]
//
// PER flips the side each time; a dimension name may not follow a unit and
// a unit may not follow a dimension name. An absolute scale is a word of its
// own: alone where a reading may stand, refused everywhere else. The reader
// stops quietly at the first word it cannot use.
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

bool endswith(const char* word, std::size_t n, const char* tail) {
  const std::size_t t = std::strlen(tail);
  return n >= t && std::strcmp(word + n - t, tail) == 0;
}

// Wide arithmetic, then the slot's 16 bits: an exponent such as M^2147483648
// must wrap like any other, not overflow on the way.
void addvector(Dimnum& d, const DimVector& v, long long p) {
  for (int i = 0; i < MAXDIMS; ++i) d.dims.e[i] = static_cast<int16_t>(d.dims.e[i] + p * v.e[i]);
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

int16_t getunit(Session& s, const char*& cursor, int sign, Dimnum& d, bool* reading) {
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
  for (;;) {
    cursor = pending;
    skipwhite(cursor);
    if (!*cursor) return finish();

    // Room for a word cut to size, a caret and a power cut to size: the
    // power of a long name is not cut away with its end.
    char word[2 * WORDSIZE];
    getword(pending, word, WORDSIZE);
    if (*pending == '^') {
      ++pending;
      char power[WORDSIZE];
      getword(pending, power);
      const std::size_t n = std::strlen(word);
      word[n] = '^';
      std::strcpy(word + n + 1, power);
    }
    upcaseall(word);

    if (std::strncmp(word, "PER", 3) == 0) {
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
    double multiplier = 1.0;
    const char* rest = word;
    for (;;) {
      if (const DimensionDef* dim = reg.finddim(rest)) {
        if (alone) return misplaced(alone);
        if (result == 0) {
          s.warn("Err: Unit expected. [d]\n");
          return -1;
        }
        result = 1;
        addvector(d, dim->dims, static_cast<long long>(side) * exponent * sign);
        break;
      }
      if (const ScaleDef* scale = reg.findscale(rest)) {
        if (alone || !reading || result != -1 || per || rest != word || exponent != 1) return misplaced(scale);
        alone = scale;
        result = 0;
        break;
      }
      char single[WORDSIZE];
      std::memcpy(single, rest, std::strlen(rest) + 1);
      singular(single);
      // The word itself or its singular, whichever was declared first.
      const UnitDef* unit = reg.findunit(rest);
      if (const UnitDef* other = reg.findunit(single); other && (!unit || other->order < unit->order)) unit = other;
      if (unit) {
        if (alone) return misplaced(alone);
        if (result == 1) {
          s.warn("Err: Dimension expected. [u]\n");
          return -1;
        }
        result = 0;
        const long long p = static_cast<long long>(side) * exponent * sign;
        d.value /= std::pow(unit->factor / multiplier, p);
        addvector(d, unit->dims, p);
        break;
      }
      const PrefixDef* prefix = nullptr;
      for (const PrefixDef& pd : prefixtable) {
        if (rest[0] == pd.name[0] && std::strncmp(rest, pd.name, std::strlen(pd.name)) == 0) {
          prefix = &pd;
          break;
        }
      }
      if (!prefix) return finish();
      if (result == 1) {
        s.warn("Err: Dimension expected. [p]\n");
        return -1;
      }
      result = 0;
      rest += std::strlen(prefix->name);
      multiplier *= prefix->multiplier;
    }
  }
}
