// Output for programs: a JSON object, or the bare value, for every line.
#pragma once
#include <string>

#include "shell/shell.h"

enum class Format { plain, json, terse };

// The format the leading switches ask for (-s, --script, --json, --terse,
// -t in any order); plain when there is none.
Format formatof(int argc, char** argv);
// Runs the program in that format: the start-up file from progdir, then the
// expression after the switches, or every line of standard input.
int runformat(Format format, Stdconsole& console, int argc, char** argv, const std::string& progdir);
