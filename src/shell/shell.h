// The command shell: the line dispatcher with its command table, and the
// definitions files that run through it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

constexpr std::size_t LINESIZE = 320;  // 319 characters and the terminator

// Copies a line into the dispatcher's buffer (up to a NUL byte, as the
// dispatcher would stop there). A line that does not fit is refused whole,
// with the line's error set: running what was cut off would compute
// something else than was asked.
bool setline(Session& s, char* buf, std::string_view text);
// Handles one line in place: a command, or an expression that is shown and
// kept in PREVIOUS.
void doline(Session& s, char* line);
// Prints the message of the line's error, only while verbose is set (or, in
// script mode, behind the file line it comes from).
void showerror(Session& s);
// A path that begins with "~/" in the home directory; any other as it is.
std::string expandhome(const char* path);
// Runs every line of a definitions file through the dispatcher, silently;
// a trusted file may run SYSTEM and SAVE. False when the file could not be
// read whole, or a LOAD among its lines failed (the reason is told).
bool readfile(Session& s, const char* path, bool trusted = false);
// The reader of readfile, on a file already open; size is what it is
// thought to hold (0 when not known).
bool readstream(Session& s, std::FILE* f, const char* path, bool trusted, Fileid id = {}, std::uintmax_t size = 0);
// The same for a definitions file held in memory.
void readtext(Session& s, std::string_view text);
// Refuses the command on a line of a file that may not run it, saying what
// such a file may not do; true when refused (the line has failed).
bool refused(Session& s, const char* command, const char* what);
// The text SAVE writes: everything with all, else what came after start-up;
// savetext hands it over in pieces as it is made.
void savetext(Session& s, bool all, const std::function<void(std::string_view)>& put);
std::string savedtext(Session& s, bool all);
// Marks the records made so far as the start-up file's.
void markstartup(Session& s);
// Makes a fresh session the same as from: its settings, its records and
// its start-up mark.
void copysession(const Session& from, Session& to);
// The i-th word of the command table, from 0; null past its end.
const char* commandword(std::size_t i);
// The names that complete word, in the case it is typed in: command words at
// the start of a line, then dimensions, units (also behind a spelled-out
// prefix: KILOMET gives KILOMETER), variables, and the built-in and user
// functions with their parenthesis. before is the line up to the word.
std::vector<std::string> completions(const Session& s, std::string_view before, std::string_view word);
