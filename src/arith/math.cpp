// The elementary functions with their range reports, and the dimension
// rules of their arguments and results.
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "arith/arith.h"
#include "expr/expr.h"
#include "session/session.h"
#include "units/units.h"

void rangereport(Session& s, const char* routine, const char* kind) {
  std::string text;
  appendf(text, "%s: %s error\n", routine, kind);
  s.console->err(text);
}

namespace {

// The C library no longer reports these conditions itself, so each routine
// detects them and gives the conventional substitute value.
double mexp(Session& s, double x) {
  const double r = std::exp(x);
  if (std::isinf(r) && std::isfinite(x)) {
    rangereport(s, "exp", "OVERFLOW");
    return DBL_MAX;
  }
  if (r < DBL_MIN) return 0;
  return r;
}

double logof(Session& s, double x, double (*routine)(double), const char* name) {
  if (x == 0) {
    rangereport(s, name, "SING");
    return -DBL_MAX;
  }
  if (x < 0) {
    rangereport(s, name, "DOMAIN");
    return std::nan("");
  }
  return routine(x);
}

double mln(Session& s, double x) { return logof(s, x, [](double v) { return std::log(v); }, "log"); }
double mlog(Session& s, double x) { return logof(s, x, [](double v) { return std::log10(v); }, "log10"); }

double msqrt(Session& s, double x) {
  if (x < 0) {
    rangereport(s, "sqrt", "DOMAIN");
    return std::nan("");
  }
  return std::sqrt(x);
}

constexpr double TRIGLIMIT = 9007199254740992.0;  // 2^53: no precision left for the angle
double msin(Session&, double x) { return std::fabs(x) >= TRIGLIMIT ? std::nan("") : std::sin(x); }
double mcos(Session&, double x) { return std::fabs(x) >= TRIGLIMIT ? std::nan("") : std::cos(x); }
double mtan(Session&, double x) { return std::fabs(x) >= TRIGLIMIT ? std::nan("") : std::tan(x); }

double masin(Session& s, double x) {
  if (std::fabs(x) > 1) {
    rangereport(s, "asin", "DOMAIN");
    return std::nan("");
  }
  return std::asin(x);
}

double macos(Session& s, double x) {
  if (std::fabs(x) > 1) {
    rangereport(s, "acos", "DOMAIN");
    return std::nan("");
  }
  return std::acos(x);
}

double matan(Session&, double x) { return std::atan(x); }

enum { M_SQRT = 2, M_FIRSTTRIG = 3, M_LASTTRIG = 5, M_FIRSTARC = 6, M_LASTARC = 8 };

// The call as it comes back for a symbolic argument, the same as folding a
// copy of it, when evaluating the argument to v rewrote nothing: v is then
// that argument folded already. Copying and folding it again would repeat
// the work at every level of nested calls, which made a function that wraps
// its argument in one more call each time take minutes to reach the depth
// limit.
Nodeptr keepcall(Session& s, const Node* call, Nodeptr v) {
  const Children& k = kids(call);
  Nodeptr n = allocnode(s.pool, NT_CALL);
  linknode(n.get(), copynode(k[0].get()));
  linknode(n.get(), std::move(v));
  for (std::size_t i = 2; i < k.size(); ++i) {
    Nodeptr c = boundcopy(s, k[i].get());
    if (!c) continue;
    c = foldconstants(s, std::move(c));
    if (s.failed() || !c) return nullptr;
    linknode(n.get(), std::move(c));
  }
  return n;
}

}  // namespace

// ORDER: 3..5 take an angle, 6..8 give one.
const MathEntry mathtable[NUMMATH] = {
    {"EXP", mexp},     {"LN", mln},         {"SQRT", msqrt},     {"SIN", msin},
    {"COS", mcos},     {"TAN", mtan},       {"ARCSIN", masin},   {"ARCCOS", macos},
    {"ARCTAN", matan}, {"LOG", mlog},
};

Nodeptr callmath(Session& s, const Node* call, int index) {
  const char* name = nameval(child(call, 0)).c_str();
  const long long rewrites = s.rewrites;
  Nodeptr v = evaluate(s, child(call, 1));
  if (s.failed()) return nullptr;
  double x;
  if (!v) return foldconstants(s, boundcopy(s, call));
  switch (v->type) {
    case NT_INTEGER: x = intval(v.get()); break;
    case NT_FRACTION: x = static_cast<double>(fracval(v.get()).num) / fracval(v.get()).den; break;
    case NT_REAL: x = realval(v.get()); break;
    case NT_DIMNUM: {
      const Dimnum& d = dimval(v.get());
      if (d.point) {
        s.fail(E_USAGE, pointscaled);
        return nullptr;
      }
      x = d.value;
      if (index == M_SQRT) {
        Nodeptr r = newdimnum(s.pool, std::sqrt(d.value));
        bool odd = false;
        for (int i = 0; i < MAXDIMS; ++i) {
          odd = odd || d.dims.e[i] % 2 != 0;
          dimval(r.get()).dims.e[i] = static_cast<int16_t>(d.dims.e[i] / 2);
        }
        if (d.value < 0) {
          rangereport(s, "sqrt", "DOMAIN");
          dimval(r.get()).value = std::nan("");
        }
        if (odd) s.warnf("Performing %s on dimensioned number: Dimension invalid.\n", name);
        return r;
      }
      if (index >= M_FIRSTTRIG && index <= M_LASTTRIG) {
        const DimensionDef* a = s.units.finddim("ANGLE");
        if (a && !samevector(a->dims, d.dims))
          s.warnf("Performing %s on dimensioned number: Dimension lost.\n", name);
      } else {
        s.warnf("Performing %s on dimensioned number: Dimension lost.\n", name);
      }
      break;
    }
    default:
      return rewrites == s.rewrites ? keepcall(s, call, std::move(v)) : foldconstants(s, boundcopy(s, call));
  }

  const double y = mathtable[index].routine(s, x);
  if (index < M_FIRSTARC || index > M_LASTARC) return newreal(s.pool, y);
  Nodeptr result = newdimnum(s.pool, y);
  // Only a fundamental ANGLE names a slot; a derived one leaves the angle plain.
  int slot = 0;
  for (const DimensionDef& d : s.units.dims) {
    if (slot >= s.units.dimcount) break;
    if (d.name == "ANGLE") {
      dimval(result.get()).dims.e[slot] = 1;
      break;
    }
    ++slot;
  }
  return result;
}
