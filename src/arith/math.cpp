// The elementary functions with their range reports, and the dimension
// rules of their arguments and results.
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"
#include "units/units.h"

void rangereport(const char* routine, const char* kind) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s error\n", routine, kind);
  std::fflush(stderr);
}

namespace {

// The C library no longer reports these conditions itself, so each routine
// detects them and gives the conventional substitute value.
double mexp(double x) {
  const double r = std::exp(x);
  if (std::isinf(r) && std::isfinite(x)) {
    rangereport("exp", "OVERFLOW");
    return DBL_MAX;
  }
  if (r < DBL_MIN) return 0;
  return r;
}

double logof(double x, double (*routine)(double), const char* name) {
  if (x == 0) {
    rangereport(name, "SING");
    return -DBL_MAX;
  }
  if (x < 0) {
    rangereport(name, "DOMAIN");
    return std::nan("");
  }
  return routine(x);
}

double mln(double x) { return logof(x, [](double v) { return std::log(v); }, "log"); }
double mlog(double x) { return logof(x, [](double v) { return std::log10(v); }, "log10"); }

double msqrt(double x) {
  if (x < 0) {
    rangereport("sqrt", "DOMAIN");
    return std::nan("");
  }
  return std::sqrt(x);
}

constexpr double TRIGLIMIT = 9007199254740992.0;  // 2^53: no precision left for the angle
double msin(double x) { return std::fabs(x) >= TRIGLIMIT ? std::nan("") : std::sin(x); }
double mcos(double x) { return std::fabs(x) >= TRIGLIMIT ? std::nan("") : std::cos(x); }
double mtan(double x) { return std::fabs(x) >= TRIGLIMIT ? std::nan("") : std::tan(x); }

double masin(double x) {
  if (std::fabs(x) > 1) {
    rangereport("asin", "DOMAIN");
    return std::nan("");
  }
  return std::asin(x);
}

double macos(double x) {
  if (std::fabs(x) > 1) {
    rangereport("acos", "DOMAIN");
    return std::nan("");
  }
  return std::acos(x);
}

double matan(double x) { return std::atan(x); }

enum { M_SQRT = 2, M_FIRSTTRIG = 3, M_LASTTRIG = 5, M_FIRSTARC = 6, M_LASTARC = 8 };

const DimensionDef* angle() { return finddim("ANGLE"); }

}  // namespace

// ORDER: 3..5 take an angle, 6..8 give one.
const MathEntry mathtable[NUMMATH] = {
    {"EXP", mexp},     {"LN", mln},         {"SQRT", msqrt},     {"SIN", msin},
    {"COS", mcos},     {"TAN", mtan},       {"ARCSIN", masin},   {"ARCCOS", macos},
    {"ARCTAN", matan}, {"LOG", mlog},
};

Node* callmath(const Node* call, int index) {
  const char* name = nameval(child(call, 0));
  Node* v = evaluate(child(call, 1));
  double x;
  if (!v) return copynode(call);
  switch (v->type) {
    case NT_INTEGER: x = intval(v); break;
    case NT_FRACTION: x = static_cast<double>(fracval(v).num) / fracval(v).den; break;
    case NT_REAL: x = realval(v); break;
    case NT_DIMNUM: {
      const Dimnum& d = dimval(v);
      x = d.value;
      if (index == M_SQRT) {
        Node* r = newdimnum();
        dimval(r).value = std::sqrt(d.value) ;
        bool odd = false;
        for (int i = 0; i < MAXDIMS; ++i) {
          odd = odd || d.dims.e[i] % 2 != 0;
          dimval(r).dims.e[i] = static_cast<int16_t>(d.dims.e[i] / 2);
        }
        if (d.value < 0) {
          rangereport("sqrt", "DOMAIN");
          dimval(r).value = std::nan("");
        }
        if (odd) std::printf("Performing %s on dimensioned number: Dimension invalid.\n", name);
        freenode(v);
        return r;
      }
      if (index >= M_FIRSTTRIG && index <= M_LASTTRIG) {
        const DimensionDef* a = angle();
        if (a && !samevector(a->dims, d.dims))
          std::printf("Performing %s on dimensioned number: Dimension lost.\n", name);
      } else {
        std::printf("Performing %s on dimensioned number: Dimension lost.\n", name);
      }
      break;
    }
    default:
      freenode(v);
      return copynode(call);
  }

  const double y = mathtable[index].routine(x);
  Node* result;
  if (index >= M_FIRSTARC && index <= M_LASTARC) {
    result = newdimnum();
    dimval(result).value = y;
    // Only a fundamental ANGLE names a slot; a derived one leaves the angle plain.
    int slot = 0;
    for (const DimensionDef& d : dimlist) {
      if (slot >= dimcount) break;
      if (d.name == "ANGLE") {
        dimval(result).dims.e[slot] = 1;
        break;
      }
      ++slot;
    }
  } else {
    result = newreal(y);
  }
  freenode(v);
  if (errorcode) errorcode = E_COMPUTE;
  return result;
}
