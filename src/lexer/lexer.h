// The words of a line: character classes, blanks and getword, shared by the
// parser, the unit reader and the commands.
#pragma once
#include <cstddef>

// Whitespace is codes 9 to 13 and 32; letters and digits are ASCII only, so
// bytes of 128 and above are none of them.
inline bool iswhite(int c) { return c == ' ' || (c >= 9 && c <= 13); }
inline bool isletter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isdigit10(int c) { return c >= '0' && c <= '9'; }
inline char upcase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline void upcaseall(char* s) { for (; *s; ++s) *s = upcase(*s); }
inline void skipwhite(const char*& s) { while (iswhite(static_cast<unsigned char>(*s))) ++s; }
inline void skipwhite(char*& s) { while (iswhite(static_cast<unsigned char>(*s))) ++s; }

constexpr std::size_t WORDSIZE = 60;  // words and names: 59 characters at most

// Collapses whitespace runs to one blank and trims both ends, in place.
void squeeze(char* text);
// Reads one word after any blanks: a run of letters, digits, '_' and '.', or
// one other character. Longer words are consumed whole but cut to size-1.
void getword(const char*& cursor, char* buf, std::size_t size = WORDSIZE);

#include <string>
#include <string_view>
#include <unordered_map>

// The text as it may be echoed: control characters other than tab are
// written ^@ to ^_, and DELETE ^?, so that a line or a file cannot move the
// cursor or send escape sequences to the terminal of whoever reads it.
std::string visible(std::string_view text);

// A hash index from names to records, looked up without making a string.
struct Namehash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using Nameindex = std::unordered_map<std::string, T, Namehash, std::equal_to<>>;
