// Ombrelix as a library: an engine that reads lines as the program does and
// hands back a typed result for each, behind a console and a host that the
// embedder chooses.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Session;

namespace ombrelix {

enum class Status { ok, failed, quit };

// What a line gave: a value (number, fraction, real, dimensioned), an
// expression that stayed one, what a command printed, or an error.
enum class Kind { none, number, fraction, real, dimensioned, formula, message, error };

struct Result {
  Status status = Status::ok;
  Kind kind = Kind::none;
  double value = 0;    // the value as a real, in unit (numeric kinds)
  std::string number;  // the value as the console prints it (5\6, 96.5606)
  std::string unit;    // the unit it is shown in; empty for a plain number
  std::string shown;   // the value and its unit as one text (5 FT 10 IN)
  // The exponents of the fundamental dimensions, in the order they were
  // declared (LENGTH, MASS, TIME, ... with the start-up file).
  std::vector<int> dims;
  std::string text;      // what the line wrote to standard output
  int error = 0;         // the error code: 0 none, -1 usage, 1 to 7 as the messages
  std::string message;   // the diagnostics the line gave (the error's message among them)
  std::vector<std::string> notes;  // how doubtful words were read
};

// Where what the engine prints and asks goes. The defaults of result and
// note print them as the program does.
class Console {
 public:
  virtual ~Console() = default;
  // Appends text to standard output.
  virtual void out(std::string_view text) = 0;
  // Writes text on the error stream, after everything written to standard output.
  virtual void err(std::string_view text) = 0;
  // A diagnostic about the line (an error or a warning); it goes with the
  // output unless the console keeps the two apart.
  virtual void warn(std::string_view text) { out(text); }
  // A line's value; text is its printed line, ending in a line end.
  virtual void result(const Result&, std::string_view text) { out(text); }
  // True when result wants the Result filled in; a console that only prints
  // saves the making of it (a thousand instructions a line).
  virtual bool typed() const { return false; }
  // A note on how a word was read, after the line's result.
  virtual void note(std::string_view text) { warn(text); }
  // Shows the prompt and reads one line of answer (without its line end);
  // false at the end of input.
  virtual bool ask(std::string_view prompt, std::string& answer) = 0;
  // Waits for one key behind "Press any key to continue "; 27 is Escape, 0 a
  // key that sends a sequence. Without a terminal it returns 0 at once.
  virtual int key() = 0;
  // Pushes out what standard output holds.
  virtual void flush() {}
  // True once the user asked to stop the line being worked on.
  virtual bool interrupted() { return false; }
};

// A console that prints nothing and answers no question, for callers that
// take each line's output from its Result.
class Quietconsole : public Console {
 public:
  void out(std::string_view) override {}
  void err(std::string_view) override {}
  bool ask(std::string_view, std::string&) override { return false; }
  int key() override { return 0; }
};

// A file's identity: its device and inode.
struct Fileid {
  std::uint64_t dev = 0, ino = 0;
  bool operator==(const Fileid&) const = default;
};

enum class Saved { ok, noopen, failed };
// The text of a save, handed over piece by piece as it is made.
using Textsink = std::function<void(std::string_view piece)>;
using Textsource = std::function<void(const Textsink& put)>;

// What the engine needs of the system: definitions files, SYSTEM, and the
// free memory INFO reports.
class Host {
 public:
  virtual ~Host() = default;
  // Opens a regular file for reading without waiting; null when it cannot
  // be had (a directory, device or FIFO is refused).
  virtual std::FILE* open(const char* path, Fileid& id) = 0;
  // Replaces the file at path by data in one step; reason gets why not.
  virtual Saved save(const std::string& path, std::string_view data, std::string& reason) = 0;
  // The same with the text handed over as it is made, so that a large
  // session is never held whole; unless a host writes it as it comes, it is
  // gathered and saved as above.
  virtual Saved save(const std::string& path, const Textsource& text, std::string& reason) {
    std::string data;
    text([&data](std::string_view piece) { data += piece; });
    return save(path, std::string_view(data), reason);
  }
  // Runs a command line; 0 when it ran and succeeded.
  virtual int system(const char* command) = 0;
  // Bytes by which the process can still grow.
  virtual unsigned long freememory() = 0;
};

// The operating system as the program sees it.
Host& posixhost();
// For untrusted lines: SYSTEM is refused, and files are only plain names
// in the working directory.
Host& confinedhost();

struct Options {
  // The start-up file; empty: the units built into the library.
  std::string startup;
  // A definitions file read after it, whose records count as built in; empty: none.
  std::string user;
  bool unattended = true;  // nobody answers "Convert to: ": the default unit
  bool notes = false;      // notes are also given to the console
};

class Engine {
 public:
  explicit Engine(Console& console, Host& host = posixhost(), const Options& options = {});
  ~Engine();
  Engine(Engine&&) noexcept;
  Engine& operator=(Engine&&) noexcept;

  // Handles one line of any length; a line longer than the program takes
  // is refused whole.
  Result line(std::string_view text);
  // Reads a definitions file, or definitions held in memory, silently.
  Status load(const std::string& path);
  Status loadtext(std::string_view text);
  // Writes what came after start-up (everything with all) to a file.
  Status save(const std::string& path, bool all = false);
  // The names that complete word, given the line before it.
  std::vector<std::string> completions(std::string_view before, std::string_view word) const;
  // A second engine with the same definitions and settings, on its own console.
  Engine clone(Console& console) const;
  // The fundamental dimensions, in the order of Result::dims.
  std::vector<std::string> dimensions() const;

 private:
  class Capture;
  Engine(std::unique_ptr<Capture> capture, std::unique_ptr<Session> session, Host& host);
  std::unique_ptr<Capture> capture_;
  std::unique_ptr<Session> session_;
  Host* host_;
};

}  // namespace ombrelix
