// The program's front: the standard console, the line editor, and the
// output formats for programs.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"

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
  bool fillinput();  // false at the end of input
  std::string pending_;  // standard output not yet written
  std::unique_ptr<char[]> input_;  // standard input read ahead
  std::size_t inlen_ = 0, inpos_ = 0;
  bool ended_ = false;
  bool started_ = false;  // a line of input was read
  bool terminal_;  // standard input and output are a terminal
  bool linebuffered_;  // output to a terminal shows each row as it is ended
};

// ---- line input at the terminal, through GNU readline ----------------------------
// Reads one line at the terminal, showing the prompt; false at the end of
// input (Ctrl-D on an empty line). remember puts a non-empty line in the
// history. Ctrl-C drops the line being typed and shows the prompt afresh.
// The first call loads the history of earlier runs and arranges for it to
// be saved at exit.
bool readline_input(const char* prompt, std::string& line, bool remember);
// Candidates for Tab completion: given the text of the line before the word
// and the word itself, the names that complete the word.
using Completer = std::function<std::vector<std::string>(std::string_view before, std::string_view word)>;
void setcompleter(Completer names);
// Adds the lines of this run to ~/.ombrelix_history, which keeps the latest
// 1000, when the home directory is writable; silent either way. It runs at
// exit by itself.
void savehistory();

// ---- output formats ------------------------------------------------------------------
// Output for programs: a JSON object, or the bare value, for every line.
enum class Format { plain, json, terse };

// --json, --terse or -t.
bool formatswitch(std::string_view arg);
// The format the leading switches ask for (-s, --script, --json, --terse,
// -t in any order); plain when there is none.
Format formatof(int argc, char** argv);
// Runs the program in that format: the start-up file from progdir and the
// user's file (when not empty), then the expression after the switches, or
// every line of standard input.
int runformat(Format format, Stdconsole& console, int argc, char** argv, const std::string& progdir,
              const std::string& user);
