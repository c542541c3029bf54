// The little the program needs from the operating system.
#pragma once
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "ombrelix.h"

// True when both standard input and standard output are a terminal.
bool isterminal();
// One key from the terminal, without echo and without waiting for a line
// end: 27 for Escape alone, 0 for a key that sends a sequence. Ctrl-C is
// passed on as the interrupt signal (after the terminal is restored) and
// returned as 3.
int readkey();

// ---- interrupts ---------------------------------------------------------------------
// While on, Ctrl-C (SIGINT) only raises the flag that interrupted() reports,
// and the long loops stop at it; off restores what was there before.
void catchinterrupts(bool on);
// Read at every evaluation step, so it is no call.
extern volatile std::sig_atomic_t interruptflag;
inline bool interrupted() { return interruptflag != 0; }
void clearinterrupt();
// The signals that end the program and come from outside it (not its own
// faults). While interrupts are caught they interrupt the line at work, and
// the next prompt ends the program by the signal.
constexpr int endingsignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF};
// Such a signal that came while interrupts were caught, or 0.
int endingsignal();

// Runs a command line through /bin/sh; returns its exit status (non-zero on
// failure to run it).
int runcommand(const char* command);
// Bytes by which the program can still grow, as far as the system tells.
unsigned long freememory();
// True when a limit on the program's memory is set (address space or data),
// so that an allocation may fail before the machine runs short.
bool memorylimited();
// The directory of the running executable, ending in '/', or empty.
std::string programdir(const char* argv0);

// Opens a regular file for reading without ever waiting: a directory, a
// device or a FIFO is refused at once. Null when the file cannot be had;
// dev and ino get the file's identity.
std::FILE* openregular(const char* path, std::uint64_t& dev, std::uint64_t& ino);

// Reads the file whole when it is a regular file of the given size; null
// otherwise (a FIFO or a device is left unread: opening does not wait for a
// writer).
std::unique_ptr<char[]> readsized(const char* path, std::size_t size);

using ombrelix::Saved;
using ombrelix::Textsink;
using ombrelix::Textsource;
// Replaces the file at path (through symbolic links, its target) by the text
// in one step: a temporary file beside it is written as the text comes,
// synced and renamed over it, with the old file's owner and permissions. On
// any failure, an exception from the source, or a signal that ends the
// program, the old file stays as it was and no temporary file is left;
// temporary files of the same target that a killed save left are removed
// after a day. noopen: the file could not be created; failed: it may not be
// written (not the user's to write, a link planted in /tmp, other hard
// links, an owner that cannot be kept) or a write, the sync or the rename
// failed, with the reason. Devices and FIFOs are written straight, unsynced.
Saved writeatomic(const std::string& path, const Textsource& text, std::string& reason);
