// The little the program needs from the operating system.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// True when both standard input and standard output are a terminal.
bool isterminal();
// One key from the terminal, without echo and without waiting for a line
// end: 27 for Escape alone, 0 for a key that sends a sequence.
int readkey();
// Reads one line at the terminal with editing (cursor keys, history);
// at most size-1 characters. False at the end of input.
bool editline(char* buf, std::size_t size);
// Runs a command line through /bin/sh; returns its exit status (non-zero on
// failure to run it).
int runcommand(const char* command);
// Bytes by which the program can still grow, as far as the system tells.
unsigned long freememory();
// The directory of the running executable, ending in '/', or empty.
std::string programdir(const char* argv0);
