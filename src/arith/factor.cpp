// FACTOR: divisor pairs and the prime factorization of an integer, by
// trial division.
#include <cmath>
#include <cstdio>

#include "arith/arith.h"
#include "expr/expr.h"
#include "shell/shell.h"
#include "shell/terminal.h"

namespace {

// The double estimate may be off by rounding, so r is stepped until it is the largest whole number
// whose square does not exceed n.
long long isqrt(long long n) {
  auto r = static_cast<long long>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

}  // namespace

void dofactor(char* args) {
  const char* cursor = args;
  Node* value = evaltext(cursor);
  if (errorcode) {
    std::printf("To use FACTOR type:\n  FACTOR <integer value>\n");
    freenode(value);
    return;
  }
  if (!value || value->type != NT_INTEGER) {
    std::printf("Non-integers are un-factorable.\n");
    freenode(value);
    return;
  }
  long long n = intval(value);
  freenode(value);
  if (n == 0) {
    std::printf("The factors of zero are zero and anything!\n");
    return;
  }
  // A negative number has the divisors of its magnitude, with the sign apart.
  if (n < 0) {
    std::printf("%lld is -1 times %lld.\n", n, -n);
    // The wide type holds the magnitude even of -2147483648.
    n = -n;
  }

  std::printf("Factors are: 1,%lld,", n);
  long long bound = isqrt(n);
  bool prime = true;
  // Divisors pair up across the root: for 12 the bound is 3, giving 2,6 and 3,4.
  for (long long i = 2; i <= bound; ++i) {
    if (stoprow()) return;
    if (n % i == 0) {
      std::printf("%lld,%lld,", i, n / i);
      prime = false;
    }
  }
  // Blanks the comma left after the last pair.
  std::printf("\b \n");
  if (prime) {
    std::printf("This is a prime number.\n");
    return;
  }

  std::printf("The prime factorization is: ");
  // Each divisor found shrinks n and the bound: 12 prints 2, then 2 again, leaving 3 with bound 1.
  // The remainder is the last prime.
  for (long long d = 2; d <= bound;) {
    if (stoprow()) return;
    if (n % d == 0) {
      std::printf("%lld,", d);
      n /= d;
      bound = isqrt(n);
      d = 2;
    } else {
      ++d;
    }
  }
  std::printf("%lld\n", n);
}
