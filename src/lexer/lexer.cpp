// The text routines every command relies on.
#include "lexer/lexer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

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

namespace {

// The characters a word of several may hold: letters, digits, '_' and '.'.
constexpr auto wordchars = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = isletter(c) || isdigit10(c) || c == '_' || c == '.';
  return t;
}();
bool inword(char c) { return wordchars[static_cast<unsigned char>(c)]; }

}  // namespace

void getword(const char*& cursor, char* buf, std::size_t size) {
  skipwhite(cursor);
  const char* const start = cursor;
  if (*cursor && inword(*cursor++))
    while (inword(*cursor)) ++cursor;
  // A longer word is consumed whole but kept cut to size.
  const std::size_t n = std::min(static_cast<std::size_t>(cursor - start), size - 1);
  std::memcpy(buf, start, n);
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

bool plaindecimal(const char*& s, double& value) {
  const char* p = s;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  while (isdigit10(*p)) ++p;
  bool any = p != digits;
  if (*p == '.') {
    ++p;
    const char* fraction = p;
    while (isdigit10(*p)) ++p;
    any = any || p != fraction;
  }
  if (!any) return false;
  if (upcase(*p) == 'E') {
    const char* e = p + 1;
    if (*e == '+' || *e == '-') ++e;
    if (isdigit10(*e)) {
      while (isdigit10(*e)) ++e;
      p = e;
    }
  }
  // from_chars rounds as strtod does; strtod takes what it refuses (a leading
  // plus, a real out of range).
  const auto [end, ec] = std::from_chars(s, p, value);
  if (ec != std::errc() || end != p) value = std::strtod(std::string(s, p).c_str(), nullptr);
  s = p;
  return true;
}
