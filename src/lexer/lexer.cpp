// The two text routines every command relies on.
#include "lexer/lexer.h"

void squeeze(char* text) {
  // Most lines are squeezed already: only a line with a blank at either end,
  // a run of them or another white character is rewritten.
  for (const char* p = text;; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (!c) return;
    if (iswhite(c) && (c != ' ' || p == text || !p[1] || iswhite(static_cast<unsigned char>(p[1])))) break;
  }
  const char* in = text;
  char* out = text;
  while (*in) {
    while (iswhite(static_cast<unsigned char>(*in))) ++in;
    while (*in && !iswhite(static_cast<unsigned char>(*in))) *out++ = *in++;
    if (*in) *out++ = ' ';
  }
  *out = '\0';
  while (out > text && iswhite(static_cast<unsigned char>(out[-1]))) *--out = '\0';
}

void getword(const char*& cursor, char* buf, std::size_t size) {
  skipwhite(cursor);
  std::size_t n = 0;
  auto put = [&](char c) {
    if (n + 1 < size) buf[n++] = c;
  };
  auto inword = [](char c) { return isletter(c) || isdigit10(c) || c == '_' || c == '.'; };
  if (*cursor) {
    const char first = *cursor++;
    put(first);
    if (inword(first))
      while (inword(*cursor)) put(*cursor++);
  }
  buf[n] = '\0';
}
