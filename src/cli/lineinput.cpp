// Lines typed at the terminal, through GNU readline: editing as the user's
// ~/.inputrc sets it, history kept across runs, Tab completion, and Ctrl-C
// dropping the line being typed.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

// readline.h needs stdio.h first.
#include <readline/history.h>
#include <readline/readline.h>

#include "cli/cli.h"
#include "platform/platform.h"

namespace {

constexpr int HISTORYSIZE = 1000;
// Names are letters, digits, '_' and '.'; everything else ends a word.
constexpr const char* WORDBREAKS = " \t\n\"'`@$#%<>=;:|&~!?^*/+-,()[]{}\\";

Completer completer;
bool started = false;
int added = 0;  // lines put in the history by this run

// The line handed over by readline, and whether one came.
struct Reading {
  std::string line;
  bool done = false;
  bool ended = false;
} reading;

volatile std::sig_atomic_t breakin = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t passing = 0;  // a signal to take its usual course

extern "C" void onbreak(int) { breakin = 1; }
extern "C" void onresize(int) { resized = 1; }
extern "C" void onpass(int sig) { passing = sig; }

// The handlers of one reading, and the ones they replace put back after it.
// Ctrl-C and the others are blocked but while the reading waits for a key
// (waitmask), so that none comes between a look at the flags and the wait.
// Ctrl-Z and the signals that end the program are caught only to give the
// terminal back first.
class Signals {
 public:
  Signals() {
    sigset_t block;
    sigemptyset(&block);
    for (std::size_t i = 0; i < count; ++i) {
      struct sigaction sa {};
      sa.sa_handler = handlers[i].handler;
      sigemptyset(&sa.sa_mask);
      sigaction(handlers[i].sig, &sa, &old_[i]);
      sigaddset(&block, handlers[i].sig);
    }
    sigprocmask(SIG_BLOCK, &block, &waitmask_);
  }
  ~Signals() {
    for (std::size_t i = 0; i < count; ++i) sigaction(handlers[i].sig, &old_[i], nullptr);
    sigprocmask(SIG_SETMASK, &waitmask_, nullptr);
  }
  Signals(const Signals&) = delete;
  Signals& operator=(const Signals&) = delete;
  const sigset_t* waitmask() const { return &waitmask_; }

 private:
  struct Handler {
    int sig;
    void (*handler)(int);
  };
  static constexpr Handler handlers[] = {
      {SIGINT, onbreak}, {SIGWINCH, onresize}, {SIGTSTP, onpass}, {SIGTERM, onpass}, {SIGHUP, onpass}};
  static constexpr std::size_t count = std::size(handlers);
  struct sigaction old_[count] {};
  sigset_t waitmask_{};
};

// Lets the signal do what it would have done with the terminal restored:
// stop the program until it is continued, or end it (with the history saved).
void passon(int sig) {
  rl_cleanup_after_signal();
  if (sig != SIGTSTP) savehistory();
  struct sigaction usual {}, ours {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  sigaction(sig, &usual, &ours);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, sig);
  sigprocmask(SIG_UNBLOCK, &just, nullptr);
  std::raise(sig);
  sigprocmask(SIG_BLOCK, &just, nullptr);
  sigaction(sig, &ours, nullptr);
  rl_reset_after_signal();
  rl_forced_update_display();
}

std::string historyfile() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return std::string(home) + "/.ombrelix_history";
}

extern "C" void online(char* text) {
  // Taken off at once, or readline would show the prompt again.
  rl_callback_handler_remove();
  reading.done = true;
  if (!text) {
    reading.ended = true;
    return;
  }
  reading.line = text;
  std::free(text);
}

// The candidates of the completer as readline's list of matches.
std::vector<std::string> candidates;
std::size_t nextcandidate = 0;

extern "C" char* nextmatch(const char*, int first) {
  if (first == 0) nextcandidate = 0;
  if (nextcandidate >= candidates.size()) return nullptr;
  return strdup(candidates[nextcandidate++].c_str());
}

extern "C" char** complete(const char* text, int start, int) {
  rl_attempted_completion_over = 1;  // never file names
  if (!completer) return nullptr;
  candidates = completer(std::string_view(rl_line_buffer, static_cast<std::size_t>(start)), text);
  if (candidates.empty()) return nullptr;
  char** matches = rl_completion_matches(text, nextmatch);
  // A function name comes with its parenthesis; no blank after it.
  if (matches && !matches[1]) {
    const std::size_t n = std::strlen(matches[0]);
    if (n && matches[0][n - 1] == '(') rl_completion_suppress_append = 1;
  }
  return matches;
}

void start() {
  if (started) return;
  started = true;
  rl_readline_name = "ombrelix";
  // Defaults that ~/.inputrc may still change: a pasted block of lines runs
  // line by line, and the program's names are matched in any case.
  rl_variable_bind("enable-bracketed-paste", "off");
  rl_variable_bind("completion-ignore-case", "on");
  // The program looks after its signals itself, between the keys.
  rl_catch_signals = 0;
  rl_catch_sigwinch = 0;
  rl_attempted_completion_function = complete;
  rl_basic_word_break_characters = WORDBREAKS;
  rl_completer_word_break_characters = WORDBREAKS;
  rl_initialize();
  using_history();
  stifle_history(HISTORYSIZE);
  if (const std::string file = historyfile(); !file.empty()) read_history(file.c_str());
  std::atexit(savehistory);
}

// Ctrl-C at the prompt: the line stays on the screen as typed, marked, and
// a fresh prompt follows on the next row.
void dropline(const char* prompt) {
  rl_point = rl_end;
  rl_redisplay();
  rl_free_line_state();
  rl_callback_sigcleanup();
  rl_cleanup_after_signal();
  rl_replace_line("", 1);
  rl_callback_handler_remove();
  std::fputs("^C\n", rl_outstream);
  std::fflush(rl_outstream);
  rl_callback_handler_install(prompt, online);
}

}  // namespace

bool readline_input(const char* prompt, std::string& line, bool remember) {
  start();
  std::fflush(stdout);
  const Signals signals;
  breakin = 0;
  resized = 0;
  passing = 0;
  reading = Reading{};
  rl_reset_screen_size();
  rl_callback_handler_install(prompt, online);
  while (!reading.done) {
    if (breakin) {
      breakin = 0;
      dropline(prompt);
      continue;
    }
    if (resized) {
      resized = 0;
      rl_resize_terminal();
    }
    if (const int sig = passing) {
      passing = 0;
      passon(sig);
      continue;
    }
    pollfd p{fileno(rl_instream), POLLIN, 0};
    if (ppoll(&p, 1, nullptr, signals.waitmask()) < 0) {
      if (errno == EINTR) continue;
      rl_callback_handler_remove();
      reading.ended = true;
      break;
    }
    rl_callback_read_char();
  }
  if (reading.ended) return false;
  line = std::move(reading.line);
  if (remember && !line.empty()) {
    const HIST_ENTRY* last = history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
    if (!last || line != last->line) {
      add_history(line.c_str());
      ++added;
    }
  }
  return true;
}

void setcompleter(Completer names) { completer = std::move(names); }

void savehistory() {
  if (!added) return;
  const char* home = std::getenv("HOME");
  if (!home || !*home || access(home, W_OK) != 0) return;
  // Appended, so that runs at the same time all keep their lines.
  const std::string file = historyfile();
  const int lines = std::min(added, history_length);
  added = 0;
  if (access(file.c_str(), F_OK) != 0) {
    write_history(file.c_str());
    return;
  }
  if (append_history(lines, file.c_str()) == 0) history_truncate_file(file.c_str(), HISTORYSIZE);
}
