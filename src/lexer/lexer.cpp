// The text routines every command relies on.
#include "lexer/lexer.h"

void squeeze(char* text) {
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

std::string visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 32 && u != '\t') || u == 127) {
      out += '^';
      out += static_cast<char>(u ^ 64);
    } else {
      out += c;
    }
  }
  return out;
}
