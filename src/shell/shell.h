// The command shell: the program's console, the line dispatcher with its
// command table, and the definitions files that run through it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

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
  bool ask(std::string_view prompt, std::string& answer) override;
  int key() override;
  void flush() override;
  // Reads one line of input, after showing the prompt; false at the end of input.
  bool readline(std::string_view prompt, std::string& line);

 private:
  bool getinputline(std::string& line);
  int getbyte();
  std::string pending_;  // standard output not yet written
  std::string input_;    // standard input read ahead
  std::size_t inpos_ = 0;
  bool ended_ = false;
};

// Handles one line in place: a command, or an expression that is shown and
// kept in PREVIOUS.
void doline(Session& s, char* line);
// Prints the message of the line's error, only while verbose is set.
void showerror(Session& s);
// Runs every line of a definitions file through the dispatcher, silently.
void readfile(Session& s, const char* path);
// The same for a definitions file held in memory.
void readtext(Session& s, std::string_view text);
// The text SAVE writes: everything with all, else what came after start-up.
std::string savedtext(const Session& s, bool all);
// Marks the records made so far as the start-up file's.
void markstartup(Session& s);
