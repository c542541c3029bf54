// The words of a line: character classes, blanks and getword, shared by the
// parser, the unit reader and the commands.
#pragma once
#include <cstddef>

// Whitespace is codes 9 to 13 and 32; letters and digits are ASCII only, so
// bytes of 128 and above are none of them.
constexpr bool iswhite(int c) { return c == ' ' || (c >= 9 && c <= 13); }
constexpr bool isletter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isdigit10(int c) { return c >= '0' && c <= '9'; }
inline char upcase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline void upcaseall(char* s) { for (; *s; ++s) *s = upcase(*s); }
inline void skipwhite(const char*& s) { while (iswhite(static_cast<unsigned char>(*s))) ++s; }
inline void skipwhite(char*& s) { while (iswhite(static_cast<unsigned char>(*s))) ++s; }

constexpr std::size_t WORDSIZE = 60;  // words and names: 59 characters at most

// Collapses whitespace runs to one blank and trims both ends, in place.
void squeeze(char* text);
// Reads a plain decimal real (sign, digits, point, exponent) at s into value
// and moves s past it; false, with both left as they were, when s does not
// begin with one. The library's own conversion would also take hexadecimal
// and words such as NANO or INFO.
bool plaindecimal(const char*& s, double& value);
// Reads one word after any blanks: a run of letters, digits, '_' and '.', or
// one other character. Longer words are consumed whole but cut to size-1.
void getword(const char*& cursor, char* buf, std::size_t size = WORDSIZE);

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

// The text as it may be echoed: control characters other than tab are
// written ^@ to ^_, and DELETE ^?, so that a line or a file cannot move the
// cursor or send escape sequences to the terminal of whoever reads it.
std::string visible(std::string_view text);

// The hash of a name: names are short, so eight bytes at a time with one
// multiply each; the last bytes are read as one word that may overlap the
// ones before (or, below eight, as two overlapping halves), and the mixing
// at the end spreads every byte into the low bits that open addressing uses.
inline std::size_t namehash(std::string_view s) {
  std::uint64_t h = 0x9E3779B97F4A7C15u ^ s.size();
  const char* p = s.data();
  const std::size_t n = s.size();
  const auto mix = [&h](std::uint64_t w) {
    h = (h ^ w) * 0xBF58476D1CE4E5B9u;
    h ^= h >> 31;
  };
  std::uint64_t w = 0;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      std::memcpy(&w, p + i, 8);
      mix(w);
    }
    std::memcpy(&w, p + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);
    w = static_cast<std::uint64_t>(hi) << 32 | lo;
  } else if (n > 0) {
    const auto byte = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
    w = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
  }
  h = (h ^ w) * 0x94D049BB133111EBu;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

// A hash index from names to records, looked up without making a string.
struct Namehash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return namehash(s); }
};
template <class T>
using Nameindex = std::unordered_map<std::string, T, Namehash, std::equal_to<>>;
