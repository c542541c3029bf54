// The shell at the terminal: questions and prompts read through the line
// editor, a line stopped by Ctrl-C, and the names Tab completes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

struct Node;

// Shows the prompt and reads one line into buf (at most size-1 characters,
// the rest dropped): through the line editor at a terminal, where
// remember keeps the line in the history; otherwise the prompt is printed
// and the line read plainly. False at the end of input.
bool promptline(const char* prompt, char* buf, std::size_t size, bool remember);

// The printer's text of a node, as shownode writes it, for a prompt.
std::string nodetext(const Node* node);

// True once Ctrl-C came during this line; then the line's error is set to
// "Interrupted." as well, so that it ends like any failed line.
bool interruptline();
inline bool stopline() { return interrupted() && interruptline(); }
// stopline for a command in the middle of an output row: the row is ended
// before the message.
bool stoprow();

// The names that complete word, in the case it is typed in: command words at
// the start of a line, then dimensions, units (also behind a spelled-out
// prefix: KILOMET gives KILOMETER), variables, and the built-in and user
// functions with their parenthesis. before is the line up to the word.
std::vector<std::string> completions(std::string_view before, std::string_view word);
