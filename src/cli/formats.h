// Output for programs: a JSON object, or the bare value, for every line.
#pragma once
#include <string>
#include <string_view>

#include "shell/shell.h"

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
