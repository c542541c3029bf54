// Showing a line's result: plain values through the printer, dimensioned
// ones in a requested unit, with the "Convert to: " dialogue.
#include <cstdio>
#include <string>

#include "expr/expr.h"
#include "shell/shell.h"
#include "shell/terminal.h"
#include "units/units.h"

namespace {

void showvalue(double value, const char* unit) {
  printreal(stdout, value);
  std::printf(" %s\n", unit);
}

}  // namespace

void showresult(const Node* node, const char* target) {
  if (!node || node->type != NT_DIMNUM || !hasdimension(dimval(node))) {
    shownode(node);
    std::printf("\n");
    return;
  }
  bool pending = target != nullptr;
  char answer[UNITTEXTSIZE];
  for (;;) {
    Dimnum work;
    copydimnum(work, dimval(node));
    if (pending) {
      std::snprintf(answer, sizeof answer, "%s", target);
      pending = false;
    } else {
      showdims(work);
      if (!promptline("Convert to: ", answer, sizeof answer, false)) answer[0] = '\0';
      squeeze(answer);
      if (answer[0] == '?') {
        showdims(work);
        showunits(work);
        std::string unit;
        defaultunit(work, unit);
        std::printf("Default unit is %s\n", unit.c_str());
        continue;
      }
    }
    if (!answer[0]) {
      std::string unit;
      defaultunit(work, unit);
      showvalue(work.value, unit.c_str());
      return;
    }
    // The reader upper-cases its own copies of the words, so the answer is
    // echoed as it was typed.
    const char* s = answer;
    const int16_t code = getunit(s, -1, work);
    skipwhite(s);
    if (code != 0 || *s) {
      std::printf("Invalid unit specifier.\n");
      continue;
    }
    bool incompatible = false;
    for (int i = 0; i < MAXDIMS; ++i) {
      if (work.dims.e[i]) {
        const DimensionDef* d = nthdim(i);
        std::printf("%s DIMENSION INCOMPATIBILITY.\n", d ? d->name.c_str() : "?");
        incompatible = true;
      }
    }
    if (incompatible) continue;
    showvalue(work.value, answer);
    return;
  }
}
