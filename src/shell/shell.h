// The command shell's interface: error state, settings, the line dispatcher
// and the small text routines that every subsystem shares.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct Node;

// ---- error state of the current line --------------------------------------
enum : int16_t {
  E_USAGE = -1, E_NONE = 0, E_COMPUTE = 1, E_PARENS = 2, E_SYNTAX = 3,
  E_NOFUNC = 4, E_NOVAR = 5, E_TYPE = 6, E_MEMORY = 7,
};
extern int16_t errorcode;
extern const char* errortext;   // constant usage text, or null

// Prints the message of errorcode and errortext, only while verbose is set.
void showerror();

// ---- settings ---------------------------------------------------------------
extern int16_t verbose;       // 1, cleared while a definitions file is read
extern int16_t tracing;
extern int16_t defaultbase;   // 1 to 36
extern int16_t fractionmode;  // 0 improper, 1 mixed

constexpr std::size_t LINESIZE = 320;  // 319 characters and the terminator
extern char linebuf[LINESIZE];

// ---- the dispatcher -----------------------------------------------------------
// Handles one line in place: a command, or an expression that is shown and
// kept in PREVIOUS.
void doline(char* line);
// Parses and evaluates one expression at the cursor; returns the value
// (owned by the caller) or null with errorcode set.
Node* evaltext(const char*& cursor);
// The i-th word of the command table, from 0; null past its end.
const char* commandword(std::size_t i);

// ---- text helpers -------------------------------------------------------------
// Whitespace is codes 9 to 13 and 32; letters and digits are ASCII only.
inline bool iswhite(int c) { return c == ' ' || (c >= 9 && c <= 13); }
inline bool isletter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isdigit10(int c) { return c >= '0' && c <= '9'; }
inline char upcase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline void upcaseall(char* s) { for (; *s; ++s) *s = upcase(*s); }
inline void skipwhite(const char*& s) { while (iswhite(static_cast<unsigned char>(*s))) ++s; }
inline void skipwhite(char*& s) { while (iswhite(static_cast<unsigned char>(*s))) ++s; }

// Collapses whitespace runs to one blank and trims both ends, in place.
void squeeze(char* text);

// Reads one line of standard input into buf (at most size-1 characters; the
// rest of a longer line is dropped) without its line end. Returns false at
// the end of input with nothing read.
bool getinputline(char* buf, std::size_t size);

// ---- settings and information commands -----------------------------------------
void dohelp(char* args);
void doinfo(char* args);
void doquit(char* args);
void dotrace(char* args);
void dobase(char* args);
void dofraction(char* args);
void dosystem(char* args);
// Waits for one key at the terminal behind a prompt; 27 is Escape, 0 a key
// that sends a sequence. Without a terminal it returns 0 at once, silently.
int waitkey();
