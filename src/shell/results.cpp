// Showing results: plain values through the printer, dimensioned ones in a
// requested unit with the "Convert to: " dialogue, and the ? command with
// its paged listing.
#include <cmath>
#include <cstring>
#include <string>

#include "shell/commands.h"
#include "shell/shell.h"

namespace {

void showvalue(Session& s, double value, std::string_view unit) {
  std::string text;
  printreal(s, text, value);
  text += ' ';
  text += unit;
  text += '\n';
  s.out(text);
}

// Unit texts are cut to their size, and read up to a NUL byte.
void cut(std::string& text) {
  text.resize(std::strlen(text.c_str()));
  if (text.size() >= UNITTEXTSIZE) text.resize(UNITTEXTSIZE - 1);
}

// The scale whose degree the answer names (DEGF for FAHRENHEIT), unless
// that unit is the one temperatures are shown in (a scale counted in
// KELVIN leaves KELVIN the absolute unit it is).
const ScaleDef* degreenamed(const Session& s, const std::string& answer) {
  char word[WORDSIZE];
  const char* p = answer.c_str();
  getword(p, word);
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

}  // namespace

void showresult(Session& s, const Node* node, const char* target) {
  if (!node || node->type != NT_DIMNUM || !hasdimension(dimval(node))) {
    std::string text;
    printnode(s, text, node);
    text += '\n';
    s.out(text);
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
      showvalue(s, work.value, defaultunit(s, work));
      return;
    }
    // The reader upper-cases its own copies of the words, so the answer is
    // echoed as it was typed.
    const char* p = answer.c_str();
    bool reading = false;
    const int16_t code = getunit(s, p, -1, work, &reading);
    if (s.failed()) return;
    skipwhite(p);
    if (code != 0 || *p) {
      s.warn("Invalid unit specifier.\n");
      if (s.set.hints) hintword(s, answer.c_str());
      if (s.set.unattended) return s.fail(E_USAGE);
      continue;
    }
    bool incompatible = false;
    for (int i = 0; i < MAXDIMS; ++i) {
      if (work.dims.e[i]) {
        const DimensionDef* d = s.units.nthdim(i);
        s.warnf("%s DIMENSION INCOMPATIBILITY.\n", d ? d->name.c_str() : "?");
        incompatible = true;
      }
    }
    if (incompatible && s.set.unattended) return s.fail(E_USAGE);
    if (incompatible) continue;
    // A reading in a difference unit would read back as a difference.
    if (const ScaleDef* c = dimval(node).point && !reading ? degreenamed(s, answer) : nullptr) {
      return s.fail(E_USAGE, "Error: a temperature reading is shown in a scale (= " + c->name + ") or in kelvin;\n" +
                                 c->step + " is for a difference (20 CELSIUS - 10 CELSIUS = " + c->step + ").\n");
    }
    showvalue(s, work.value, answer);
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
