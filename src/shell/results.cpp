// Showing results: plain values through the printer, dimensioned ones in a
// requested unit with the "Convert to: " dialogue, and the ? command with
// its paged listing.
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
    } else if (s.nesting) {
      // Nothing reads the console while a file is read: the default unit.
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
    const int16_t code = getunit(s, p, -1, work);
    skipwhite(p);
    if (code != 0 || *p) {
      s.out("Invalid unit specifier.\n");
      continue;
    }
    bool incompatible = false;
    for (int i = 0; i < MAXDIMS; ++i) {
      if (work.dims.e[i]) {
        const DimensionDef* d = s.units.nthdim(i);
        s.say("%s DIMENSION INCOMPATABILITY.\n", d ? d->name.c_str() : "?");
        incompatible = true;
      }
    }
    if (incompatible) continue;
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

void doquery(Session& s, char* args) {
  if (!*args) {
    listall(s);
    return;
  }
  Dimnum work;
  const char* p = args;
  getunit(s, p, 1, work);
  s.out(dimstext(s, work) + unitsof(s, work));
}
