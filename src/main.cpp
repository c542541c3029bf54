// Start-up and the prompt loop.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "expr/expr.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/terminal.h"
#include "symbols/symbols.h"

namespace {

// Compares two words without regard to ASCII case, by upcasing both sides, so /q and /Q match.
bool sameword(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (upcase(*a) != upcase(*b)) return false;
  // The loop stops at the end of the shorter word, so the words are equal only if both ended
  // there: /q against /quiet compares NUL with u and gives false.
  return *a == *b;
}

void banner() {
  std::printf("Ombrelix Version 2.4, a calculator for numbers with units of measure.\n");
  std::printf("\nEnter HELP for a very brief summary of commands.\n");
}

void help() {
  std::printf(
      "Usage: ombrelix [/Q] [expression]\n"
      "       ombrelix --help | -h | --version\n"
      "\n"
      "A calculator for numbers with units of measure. Without an expression it\n"
      "reads lines at the prompt '>'; with one it handles that line and ends.\n"
      "\n"
      "  /Q             leave out the banner\n"
      "  -h, --help     show this text\n"
      "  --version      show the version\n"
      "  ?              show the usage line\n"
      "\n"
      "Main commands (HELP at the prompt gives a summary of all):\n"
      "  60 MPH = KM PER HOUR     a result in the unit asked for\n"
      "  LET X = expr             a variable; DEFINE F(X) = expr, a function\n"
      "  ? unit                   the dimension of a unit and the units that fit\n"
      "  LIST, DELETE X           the variables and functions; remove one\n"
      "  SAVE file, LOAD file     write or read a definitions file\n"
      "  QUIT                     end the program (so does Ctrl-D)\n");
}

// Joins the arguments into the line buffer, each followed by a blank; what
// does not fit is dropped.
void joinargs(int argc, char** argv, int first) {
  std::string joined;
  for (int i = first; i < argc; ++i) (joined += argv[i]) += ' ';
  // One place is kept for the NUL, which the copy below takes along through size() + 1.
  if (joined.size() >= LINESIZE) joined.resize(LINESIZE - 1);
  std::memcpy(linebuf, joined.c_str(), joined.size() + 1);
  // Removes the blank left after the last argument. Without arguments linebuf ends up empty, which
  // main takes as a call for the prompt.
  squeeze(linebuf);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler([] { nomemory("new"); });
  // argc may be 0, and argv[0] is then no usable name.
  const std::string progdir = programdir(argc > 0 ? argv[0] : nullptr);
  linebuf[0] = '\0';
  initvars();

  bool quiet = false;
  int first = 1;
  // Switches are looked for in the first argument only; whatever follows /Q is text of the
  // expression.
  if (argc > 1) {
    const std::string_view arg = argv[1];
    if (arg == "--help" || arg == "-h") {
      help();
      return 0;
    }
    if (arg == "--version") {
      std::printf("Ombrelix 2.4\n");
      return 0;
    }
    // --5 is still an expression; two hyphens and a letter are a switch.
    if (arg.size() > 2 && arg.starts_with("--") && isletter(arg[2])) {
      std::fprintf(stderr, "ombrelix: unknown switch %s (see ombrelix --help)\n", argv[1]);
      return 2;
    }
    if (sameword(argv[1], "?") || sameword(argv[1], "/?") || sameword(argv[1], "-?")) {
      std::printf("Usage: ombrelix [/Q] [expression]\n\n");
      return 0;
    }
    if (sameword(argv[1], "/q")) {
      quiet = true;
      first = 2;
    }
  }
  joinargs(argc, argv, first);
  // Tested after squeezing, so an argument of nothing but blanks still leads to the prompt, banner
  // included.
  const bool runonce = linebuf[0] != '\0';
  if (runonce) quiet = true;

  if (!quiet) banner();
  readfile((progdir + "ombrelix.omx").c_str());
  markstartup();

  if (runonce) {
    doline(linebuf);
    std::fflush(stdout);
    // The exit status is 1 for a line that left an error code; 2 is kept for an unknown switch.
    return errorcode ? 1 : 0;
  }
  // A line given as arguments has returned by now, so during it Ctrl-C keeps the action the
  // program started with, as it does when input or output is redirected.
  if (isterminal()) {
    setcompleter(completions);
    catchinterrupts(true);
  }
  for (;;) {
    // A flag still up from the last line would stop the next one at once. The signal that
    // endingsignal() reports is held apart and survives this.
    clearinterrupt();
    if (!promptline(">", linebuf, LINESIZE, true)) {
      // The end of input ends the program as QUIT does.
      std::printf("\n");
      return 0;
    }
    doline(linebuf);
  }
}
