// Showing results: plain values through the printer, dimensioned ones in a
// requested unit with the "Convert to: " dialogue, and the ? command with
// its paged listing.
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "arith/arith.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace {

// The vector of the fundamental dimensions the session has.
std::vector<int> dimlist(const Session& s, const DimVector& v) {
  return std::vector<int>(v.e, v.e + std::min<int>(s.units.dimcount, MAXDIMS));
}

// Without the blanks around it: a target keeps those it was typed with.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The console gets the line it would print and, when it wants it, the
// value typed, which fill makes: a console that only prints saves that.
template <class Fill>
void hand(Session& s, std::string printed, Fill fill) {
  printed += '\n';
  if (!s.console->typed()) return s.out(printed);
  ombrelix::Result r;
  fill(r);
  s.console->result(r, printed);
}

void showvalue(Session& s, double value, std::string_view unit, const DimVector& dims) {
  std::string number;
  printreal(s, number, value);
  std::string line = number;
  (line += ' ') += unit;
  hand(s, std::move(line), [&](ombrelix::Result& r) {
    r.kind = ombrelix::Kind::dimensioned;
    r.value = value;
    r.number = number;
    r.unit = trimmed(unit);
    r.shown = r.number + ' ' + r.unit;
    r.dims = dimlist(s, dims);
  });
}

// Unit texts are cut to their size, and read up to a NUL byte.
void cut(std::string& text) {
  text.resize(std::strlen(text.c_str()));
  if (text.size() >= UNITTEXTSIZE) text.resize(UNITTEXTSIZE - 1);
}

// The scale whose degree the answer names (DEGF for FAHRENHEIT, also after
// a number), unless that unit is the one temperatures are shown in (a scale
// counted in KELVIN leaves KELVIN the absolute unit it is).
const ScaleDef* degreenamed(const Session& s, const std::string& answer) {
  char word[WORDSIZE];
  const char* p = answer.c_str();
  getword(p, word);
  if (isdigit10(word[0]) || word[0] == '.') getword(p, word);
  upcaseall(word);
  skipwhite(p);
  if (*p) return nullptr;
  for (const ScaleDef& c : s.units.scales) {
    Dimnum d;
    d.dims = c.dims;
    std::string complaints;  // only the name matters here
    if (c.step == defaultunit(s, d, &complaints)) continue;
    std::string single = word;
    singular(single.data());
    if (c.step == word || c.step == single.c_str()) return &c;
  }
  return nullptr;
}

// Fails the line when a reading is to be shown in a degree unit, which
// would read back as a difference; each part of a split target counts.
bool degreerefused(Session& s, const Node* node, const std::string& answer) {
  if (!dimval(node).point) return false;
  for (std::size_t at = 0; at <= answer.size();) {
    const std::size_t end = std::min(answer.find(';', at), answer.size());
    if (const ScaleDef* c = degreenamed(s, answer.substr(at, end - at))) {
      s.fail(E_USAGE, "Error: a temperature reading is shown in a scale (= " + c->name + ") or in kelvin;\n" +
                          c->step + " is for a difference (20 CELSIUS - 10 CELSIUS = " + c->step + ").\n");
      return true;
    }
    at = end + 1;
  }
  return false;
}

// Names each dimension a target left over.
void incompatible(Session& s, const DimVector& left) {
  for (int i = 0; i < MAXDIMS; ++i) {
    if (left.e[i]) {
      const DimensionDef* d = s.units.nthdim(i);
      s.warnf("%s DIMENSION INCOMPATIBILITY.\n", d ? d->name.c_str() : "?");
    }
  }
}

// Reads a whole target into work (the value divided by its units); 0 when it
// is units and nothing else, as the reader counts.
int16_t intarget(Session& s, const char* text, Dimnum& work, bool* reading = nullptr) {
  const char* p = text;
  const int16_t code = getunit(s, p, -1, work, reading, true);
  skipwhite(p);
  return *p ? -1 : code;
}

// The slot of ANGLE when it is a fundamental dimension, else -1.
int angleslot(const Session& s) {
  const DimensionDef* angle = s.units.finddim("ANGLE");
  int slot = -1;
  for (int i = 0; angle && i < MAXDIMS; ++i) {
    if (!angle->dims.e[i]) continue;
    if (angle->dims.e[i] != 1 || slot != -1) return -1;
    slot = i;
  }
  return slot;
}

// A target of another vector than the value's that still has an answer:
// the inverse vector (fuel economy against consumption, pace against speed)
// converts the reciprocal, and a vector apart only by a power of ANGLE
// takes the angle in radians (torque times revolutions per minute is
// power). Work gets the answer; false when there is none.
bool otherway(Session& s, const Dimnum& value, const char* target, Dimnum& work) {
  Dimnum inverse;
  inverse.value = 1 / value.value;
  for (int i = 0; i < MAXDIMS; ++i) inverse.dims.e[i] = static_cast<int16_t>(-value.dims.e[i]);
  bool reciprocal = false;
  {
    const Probe quiet(s);
    reciprocal = intarget(s, target, inverse) == 0 && !hasdimension(inverse);
  }
  if (reciprocal) {
    work = inverse;
    s.note("Note: reciprocal conversion\n");
    return true;
  }
  if (const int slot = angleslot(s); slot != -1) {
    bool onlyangle = true;
    for (int i = 0; i < MAXDIMS; ++i)
      if (i != slot && work.dims.e[i]) onlyangle = false;
    if (onlyangle) {
      work.dims = DimVector{};
      s.note("Note: angle taken in radians\n");
      return true;
    }
  }
  return false;
}

// Shows the value split over the units of a target such as FT; IN or
// H; MIN; S, the biggest first and the last carrying the rest, in a form that
// reads back as input; false after saying what is wrong with the target.
bool showmixed(Session& s, const Dimnum& value, const std::string& target) {
  struct Part {
    std::string text;
    double size;  // one of it in base units
  };
  std::vector<Part> parts;
  for (std::size_t at = 0; at <= target.size();) {
    const std::size_t end = std::min(target.find(';', at), target.size());
    std::string text = target.substr(at, end - at);
    squeeze(text.data());
    text.resize(std::strlen(text.c_str()));
    at = end + 1;
    Dimnum unit;
    unit.dims = value.dims;
    if (text.empty() || intarget(s, text.c_str(), unit) != 0) {
      if (!s.failed()) s.warn("Invalid unit specifier.\n");
      return false;
    }
    if (hasdimension(unit)) {
      incompatible(s, unit.dims);
      return false;
    }
    parts.push_back({text, 1 / unit.value});
  }
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.size > b.size; });
  const bool negative = value.value < 0;
  double rest = std::fabs(value.value);
  std::vector<double> counts;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    // A remainder a hair short of a whole unit is that unit, rounding aside.
    const double quotient = rest / parts[i].size;
    double count = std::floor(quotient);
    if (quotient - count > 1 - 1e-9) count += 1;
    if (!std::isfinite(count)) count = 0;
    counts.push_back(count);
    rest = std::max(0.0, std::fma(-count, parts[i].size, rest));
    // A few units in the last place of the value are the rounding of the
    // parts, not a remainder: 3 FEET = FT; IN is 3 FT 0 IN.
    if (rest <= std::fabs(value.value) * 8 * std::numeric_limits<double>::epsilon()) rest = 0;
  }
  // What the last part prints as may round up to a whole one of the part
  // before it, and that one to a whole one of its own: 5 FT 12 IN is 6 FT 0 IN.
  std::string printed;
  printreal(s, printed, rest / parts.back().size);
  const double shown = std::strtod(printed.c_str(), nullptr) * parts.back().size;
  if (!counts.empty() && shown >= parts[counts.size() - 1].size * (1 - 1e-12)) {
    printed.assign(1, '0');
    counts.back() += 1;
    for (std::size_t i = counts.size() - 1; i > 0 && counts[i] * parts[i].size >= parts[i - 1].size * (1 - 1e-12); --i) {
      counts[i] = 0;
      counts[i - 1] += 1;
    }
  }
  // A minus in front stands for the whole: -5 FT 10 IN reads as -(5 FT 10 IN).
  std::string text = negative ? "-" : "";
  for (std::size_t i = 0; i < counts.size(); ++i) appendf(text, "%.0f %s ", counts[i], parts[i].text.c_str());
  appendf(text, "%s %s", printed.c_str(), parts.back().text.c_str());
  hand(s, text, [&](ombrelix::Result& r) {
    r.kind = ombrelix::Kind::dimensioned;
    r.value = value.value / parts.front().size;
    printreal(s, r.number, r.value);
    r.unit = parts.front().text;
    r.shown = text;
    r.dims = dimlist(s, value.dims);
  });
  return true;
}

}  // namespace

void showresult(Session& s, const Node* node, const char* target) {
  if (!node || node->type != NT_DIMNUM || !hasdimension(dimval(node))) {
    std::string printed;
    printnode(s, printed, node);
    hand(s, printed, [&](ombrelix::Result& r) {
      r.shown = trimmed(printed);
      r.dims = dimlist(s, DimVector{});
      r.kind = ombrelix::Kind::formula;
      switch (node ? node->type : int16_t{NT_NULL}) {
        case NT_INTEGER: r.kind = ombrelix::Kind::number; r.value = intval(node); break;
        case NT_FRACTION: r.kind = ombrelix::Kind::fraction; r.value = static_cast<double>(fracval(node).num) / fracval(node).den; break;
        case NT_REAL: r.kind = ombrelix::Kind::real; r.value = realval(node); break;
        // Units that cancel leave a plain real.
        case NT_DIMNUM: r.kind = ombrelix::Kind::real; r.value = dimval(node).value; break;
        default: break;
      }
      if (r.kind != ombrelix::Kind::formula) r.number = r.shown;
    });
    return;
  }
  bool pending = target != nullptr;
  for (;;) {
    Dimnum work = dimval(node);
    std::string answer;
    if (pending) {
      answer = target;
      cut(answer);
      pending = false;
    } else if (s.set.unattended || s.nesting) {
      // Nobody answers in a script, and nothing reads the console while a
      // file is read: the default unit.
      answer.clear();
    } else {
      if (!s.console->ask(dimstext(s, work) + "Convert to: ", answer)) answer.clear();
      cut(answer);
      squeeze(answer.data());
      answer.resize(std::strlen(answer.c_str()));
      if (answer[0] == '?') {
        s.out(dimstext(s, work) + unitsof(s, work));
        // A gap in the base units is complained of before the line that needs it.
        const std::string unit = defaultunit(s, work);
        s.out("Default unit is " + unit + "\n");
        continue;
      }
    }
    if (answer.empty()) {
      showvalue(s, work.value, defaultunit(s, work), work.dims);
      return;
    }
    if (answer.find(';') != std::string::npos) {
      if (degreerefused(s, node, answer)) return;
      if (showmixed(s, work, answer)) return;
      if (s.failed() || s.set.unattended) return s.fail(E_USAGE);
      continue;
    }
    // The reader reads its own copies of the words, so the answer is echoed
    // as it was typed.
    bool reading = false;
    const int16_t code = intarget(s, answer.c_str(), work, &reading);
    if (s.failed()) return;
    if (code != 0) {
      s.warn("Invalid unit specifier.\n");
      if (s.set.hints) hintword(s, answer.c_str());
      if (s.set.unattended) return s.fail(E_USAGE);
      continue;
    }
    // A reading has no reciprocal.
    if (hasdimension(work) && (reading || ispoint(node) || !otherway(s, dimval(node), answer.c_str(), work))) {
      incompatible(s, work.dims);
      if (s.set.unattended) return s.fail(E_USAGE);
      continue;
    }
    if (!reading && degreerefused(s, node, answer)) return;
    showvalue(s, work.value, answer, dimval(node).dims);
    return;
  }
}

namespace {

void listall(Session& s) {
  constexpr int PAGE = 88;  // 22 lines of four names
  constexpr int ESCAPE = 27;
  int count = 0;
  std::string text = "Dimensions:\n";
  for (const DimensionDef& d : s.units.dims) {
    if (stoprow(s, text)) return;
    appendf(text, "%-20s", d.name.c_str());
    if (++count == PAGE) {
      s.out(text);
      text.clear();
      if (s.console->key() == ESCAPE) break;
      count = 0;
    }
  }
  count += 8 - count % 4;
  text += "\nUnits:\n";
  for (const UnitDef& u : s.units.units) {
    if (stoprow(s, text)) return;
    appendf(text, "%-20s", u.name.c_str());
    if (++count >= PAGE) {
      s.out(text);
      text.clear();
      if (s.console->key() == ESCAPE) break;
      count = 0;
    }
  }
  text += '\n';
  s.out(text);
}

}  // namespace

namespace {

// The scale that the text names and nothing else, or null.
const ScaleDef* lonescale(const Session& s, const char* text) {
  char word[WORDSIZE];
  getword(text, word);
  upcaseall(word);
  skipwhite(text);
  return *text ? nullptr : s.units.findscale(word);
}

void describe(Session& s, const ScaleDef& scale) {
  Dimnum zero;
  zero.dims = scale.dims;
  zero.value = scale.tobase(0);
  const char* const name = scale.name.c_str();
  const std::string degree = degreetext(scale);
  std::string text = dimstext(s, zero);
  // The declared figures as they were written; the zero is worked out.
  appendf(text, "%s is an absolute scale: x %s is ", name, name);
  if (scale.offset == 0) text += 'x';
  else appendf(text, "(x %c %s)", scale.offset < 0 ? '-' : '+', shortest(std::fabs(scale.offset)).c_str());
  appendf(text, "%s%s above %s%s.\n0 %s is ", scale.factor == 1 ? " " : " * ", degree.c_str(),
          scale.ref.empty() ? "absolute zero" : "0 ", scale.ref.c_str(), name);
  printreal(s, text, zero.value);
  appendf(text, " %s; for a difference use %s.\n", defaultunit(s, zero).c_str(), degree.c_str());
  s.out(text);
}

}  // namespace

void doquery(Session& s, char* args) {
  if (!*args) {
    listall(s);
    return;
  }
  if (const ScaleDef* scale = lonescale(s, args)) {
    describe(s, *scale);
    return;
  }
  Dimnum work;
  const char* p = args;
  getunit(s, p, 1, work);
  if (s.failed()) return;
  s.out(dimstext(s, work) + unitsof(s, work));
}
