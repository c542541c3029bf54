// Start-up and the prompt loop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/snapshot.h"

namespace {

// A file that is missing is no error; one that cannot even be looked at is
// left for the reader to name.
bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::status(path, ec).type() != std::filesystem::file_type::not_found;
}

bool sameword(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (upcase(*a) != upcase(*b)) return false;
  return *a == *b;
}

void banner(Session& s) {
  s.out("Ombrelix Version 2.4, a calculator for numbers with units of measure.\n");
  s.out("\nEnter HELP for a very brief summary of commands.\n");
}

void help(Session& s) {
  s.out(
      "Usage: ombrelix [/Q] [/N] [expression]\n"
      "       ombrelix --script | -s [--no-user] [--trust] [expression]\n"
      "       ombrelix --help | -h | --version\n"
      "\n"
      "A calculator for numbers with units of measure. Without an expression it\n"
      "reads lines at the prompt '>'; with one it handles that line and ends.\n"
      "The switches come before the expression, in any order.\n"
      "\n"
      "  /Q             leave out the banner\n"
      "  /N, --no-user  leave out your own definitions file,\n"
      "                 ~/.config/ombrelix/user.omx (or in $XDG_CONFIG_HOME)\n"
      "  -s, --script   for scripts: no banner or prompts, messages on standard\n"
      "                 error, no questions, exit status 1 after a failed line\n"
      "  --json         the same with one JSON object per input line\n"
      "  -t, --terse    the same with only the value and its unit per input line\n"
      "  --trust        let files read by LOAD run SYSTEM and SAVE\n"
      "  -h, --help     show this text\n"
      "  --version      show the version\n"
      "  ?              show the usage line (as the first argument only)\n"
      "\n"
      "Main commands (HELP at the prompt gives a summary of all):\n"
      "  60 MPH = KM PER HOUR     a result in the unit asked for\n"
      "  100 km/h = m/s           the same with symbols: case counts in a word\n"
      "                           with a lower-case letter (mW milli, MW mega)\n"
      "  LET X = expr             a variable; DEFINE F(X) = expr, a function\n"
      "  ? unit                   the dimension of a unit and the units that fit\n"
      "  SEARCH word              the names that contain the word, with their values\n"
      "  LIST, DELETE X           the variables and functions; remove one\n"
      "  SAVE file, LOAD file     write or read a definitions file\n"
      "  QUIT                     end the program (so does Ctrl-D)\n");
}

// Joins the arguments into one line, each followed by a blank.
std::string joinargs(int argc, char** argv, int first) {
  std::string joined;
  for (int i = first; i < argc; ++i) (joined += argv[i]) += ' ';
  return joined;
}

// The definitions file of the user's own, read after the start-up file so
// that its records count as built in; empty when there is no home to find it.
std::string userfile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return std::string(config) + "/ombrelix/user.omx";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/ombrelix/user.omx";
  return {};
}

bool nouserswitch(const char* arg) { return std::strcmp(arg, "--no-user") == 0 || sameword(arg, "/N"); }

// Takes --no-user (or /N) out of the switches that lead the arguments, so
// that it may stand before or after any of them.
bool takenouser(int& argc, char** argv) {
  bool found = false;
  for (int i = 1; i < argc;) {
    if (nouserswitch(argv[i])) {
      found = true;
      std::copy(argv + i + 1, argv + argc + 1, argv + i);
      --argc;
      continue;
    }
    const std::string_view a = argv[i];
    if (a != "--script" && a != "-s" && a != "--trust" && !sameword(argv[i], "/Q") && !formatswitch(a)) break;
    ++i;
  }
  return found;
}

int run(Session& s, Stdconsole& console, int argc, char** argv) {
  const std::string progdir = programdir(argc > 0 ? argv[0] : nullptr);
  const bool nouser = takenouser(argc, argv);
  if (const Format format = formatof(argc, argv); format != Format::plain) {
    const std::string user = nouser ? std::string() : userfile();
    return runformat(format, console, argc, argv, progdir, !user.empty() && exists(user) ? user : std::string());
  }
  bool quiet = false;
  bool script = false;
  // The switches come first, in any order; the first other word begins the
  // line. Each is matched whole, so that /QUIET or ?5 stay line text.
  int first = 1;
  for (; first < argc; ++first) {
    const std::string_view arg = argv[first];
    if (arg == "--help" || arg == "-h") {
      help(s);
      return 0;
    }
    if (arg == "--version") {
      s.out("Ombrelix 2.4\n");
      return 0;
    }
    // Script mode: no banner or prompts, diagnostics on the error stream,
    // nobody asked, and the exit status tells whether any line failed.
    if (arg == "--script" || arg == "-s") {
      script = true;
    } else if (arg == "--trust") {
      s.set.trustall = true;
    } else if (sameword(argv[first], "/q")) {
      quiet = true;
    } else if (first == 1 && (sameword(argv[1], "?") || sameword(argv[1], "/?") || sameword(argv[1], "-?"))) {
      s.out("Usage: ombrelix [/Q] [expression]\n\n");
      return 0;
    } else if (arg.size() > 2 && arg.starts_with("--") && isletter(arg[2])) {
      // --5 is still an expression; two hyphens and a letter are a switch.
      console.err("ombrelix: unknown switch " + visible(arg) + " (see ombrelix --help)\n");
      return 2;
    } else {
      break;
    }
  }
  if (script) {
    quiet = true;
    console.script = true;
    s.set.unattended = true;
  }
  // Hints are for a person: a pipe or a file gets the output as it always
  // was. Notes go to a person, or to a script's error stream.
  s.set.hints = !script && isterminal();
  s.set.notes = script || isterminal();
  char line[LINESIZE];
  const std::string args = joinargs(argc, argv, first);
  if (!setline(s, line, args)) return 1;
  squeeze(line);
  const bool runonce = line[0] != '\0';
  if (runonce) quiet = true;

  if (!quiet) banner(s);
  // The file is still read at every start, but only to see that it holds the
  // bytes of the snapshot built into the program; running its lines is the
  // way when it does not.
  const std::string startup = progdir + "ombrelix.omx";
  const bool restored = restorestartup(s, startupsnapshot, startup.c_str());
  if (!restored) readfile(s, startup.c_str(), true);
  // For whoever checks an installation (and the tests): which way it went.
  if (std::getenv("OMBRELIX_SHOWSTART"))
    console.err(restored ? "ombrelix: start-up from the snapshot\n" : "ombrelix: start-up file read line by line\n");
  if (s.quit) return 0;
  if (const std::string user = nouser ? std::string() : userfile(); !user.empty() && exists(user)) {
    // Your own file, as the start-up file, has full rights.
    readfile(s, user.c_str(), true);
    if (s.quit) return 0;
  }
  markstartup(s);
  // From here on the files are the user's: a script hears what goes wrong
  // in them.
  s.set.script = script;
  // In script mode a diagnostic fails the run, also one that gave a result
  // (a range report): a script that ends with 0 saw nothing on standard error.
  console.warned = false;
  const auto failedline = [&] { return s.failed() || (script && console.warned); };

  if (runonce) {
    doline(s, line);
    return failedline() && !s.quit ? 1 : 0;
  }
  // At the terminal Ctrl-C stops the line at work instead of the program,
  // and Tab completes from what the session knows.
  if (isterminal()) {
    setcompleter([&s](std::string_view before, std::string_view word) { return completions(s, before, word); });
    catchinterrupts(true);
  }
  bool failedany = false;
  std::string typed;
  for (;;) {
    clearinterrupt();
    if (!console.readline(script ? "" : ">", typed)) {
      // The end of input ends the program as QUIT does.
      if (!script) s.out("\n");
      return script && failedany ? 1 : 0;
    }
    if (setline(s, line, typed)) doline(s, line);
    failedany = failedany || failedline();
    if (s.quit) return script && failedany ? 1 : 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The unwinder sorts its tables at the first exception. Thrown first when
  // memory runs out, it would find no room for them and search them line by
  // line at every exception after it, making each failing line slow. Where
  // memory is limited it is thrown at once; elsewhere the sort, which costs
  // as much as the whole start-up twice over, waits for an exception that
  // may never come.
  if (memorylimited()) {
    try {
      throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
  }
  try {
    Stdconsole console;
    Session session(console);
    try {
      const int status = run(session, console, argc, argv);
      console.flush();
#ifndef OMBRELIX_SANITIZED
      // The process ends here and its memory goes back whole: taking the
      // session's records apart one by one would cost a tenth of a short run.
      std::exit(status);
#endif
      return status;
    } catch (const std::bad_alloc&) {
      // Outside any line (the start, reading input): nothing to go on with.
      console.out("\nOut of memory.\n");
      console.flush();
      return 1;
    }
  } catch (const std::bad_alloc&) {
    // Not even the console's room could be had.
    std::fputs("Out of memory.\n", stderr);
    return 1;
  }
}
