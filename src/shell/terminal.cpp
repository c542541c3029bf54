// Prompts through the line editor at a terminal, and the interrupt check of
// the long loops.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "expr/expr.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/terminal.h"

// Input that is not from a terminal is read plainly and terminal input goes through the line
// editor, while printer output is captured as a string and an interrupt becomes an ordinary line
// error.
bool promptline(const char* prompt, char* buf, std::size_t size, bool remember) {
  if (!isterminal()) {
    std::printf("%s", prompt);
    std::fflush(stdout);
    return getinputline(buf, size);
  }
  std::string line;
  if (!readline_input(prompt, line, remember)) {
    buf[0] = '\0';
    return false;
  }
  // copy writes no terminator and stops at size - 1 characters, which leaves room for the NUL.
  const std::size_t n = line.copy(buf, size - 1);
  buf[n] = '\0';
  return true;
}

std::string nodetext(const Node* node) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  if (!out) return {};
  printnode(out, node, false);
  // The stream settles text and size only when flushed or closed, so the string is built after
  // this.
  std::fclose(out);
  std::string s(text, size);
  std::free(text);
  return s;
}

bool stoprow() {
  if (!stopline()) return false;
  std::printf("\n");
  return true;
}

bool interruptline() {
  errorcode = E_USAGE;
  errortext = "Interrupted.\n";
  return true;
}
