// The command shell: the program's console, the line dispatcher with its
// command table, and the definitions files that run through it.
#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

constexpr std::size_t LINESIZE = 320;  // 319 characters and the terminator

// The program's console: standard output buffered until input is awaited,
// the error stream, and the terminal's line editor and keys.
class Stdconsole : public Console {
 public:
  Stdconsole();
  ~Stdconsole() override { flush(); }
  Stdconsole(const Stdconsole&) = delete;
  Stdconsole& operator=(const Stdconsole&) = delete;

  void out(std::string_view text) override;
  void err(std::string_view text) override;
  void warn(std::string_view text) override;
  void note(std::string_view text) override;
  bool ask(std::string_view prompt, std::string& answer) override;
  int key() override;
  void flush() override;
  bool interrupted() override;
  // Reads one line of input, after showing the prompt; false at the end of input.
  bool readline(std::string_view prompt, std::string& line);
  // Script mode: diagnostics go to the error stream instead of standard
  // output, and nothing waits for a key.
  bool script = false;
  // Set by every diagnostic (a note aside); the caller clears it.
  bool warned = false;

 private:
  bool getinputline(std::string& line);
  int getbyte();
  std::string pending_;  // standard output not yet written
  std::unique_ptr<char[]> input_;  // standard input read ahead
  std::size_t inlen_ = 0, inpos_ = 0;
  bool ended_ = false;
  bool started_ = false;  // the first byte of input was read
  bool terminal_;  // standard input and output are a terminal
  bool linebuffered_;  // output to a terminal shows each row as it is ended
};

// Handles one line in place: a command, or an expression that is shown and
// kept in PREVIOUS.
void doline(Session& s, char* line);
// Prints the message of the line's error, only while verbose is set (or, in
// script mode, behind the file line it comes from).
void showerror(Session& s);
// Runs every line of a definitions file through the dispatcher, silently;
// a trusted file may run SYSTEM and SAVE. False when the file could not be
// read whole, or a LOAD among its lines failed (the reason is told).
bool readfile(Session& s, const char* path, bool trusted = false);
// The reader of readfile, on a file already open.
bool readstream(Session& s, std::FILE* f, const char* path, bool trusted, Fileid id = {});
// The same for a definitions file held in memory.
void readtext(Session& s, std::string_view text);
// Refuses the command on a line of a file that may not run it, saying what
// such a file may not do; true when refused (the line has failed).
bool refused(Session& s, const char* command, const char* what);
// The text SAVE writes: everything with all, else what came after start-up.
std::string savedtext(Session& s, bool all);
// Marks the records made so far as the start-up file's.
void markstartup(Session& s);
// The i-th word of the command table, from 0; null past its end.
const char* commandword(std::size_t i);
// The names that complete word, in the case it is typed in: command words at
// the start of a line, then dimensions, units (also behind a spelled-out
// prefix: KILOMET gives KILOMETER), variables, and the built-in and user
// functions with their parenthesis. before is the line up to the word.
std::vector<std::string> completions(const Session& s, std::string_view before, std::string_view word);
