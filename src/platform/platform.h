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

// Runs a command line through /bin/sh; returns its exit status (non-zero on
// failure to run it).
int runcommand(const char* command);
// Bytes by which the program can still grow, as far as the system tells.
unsigned long freememory();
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
// Replaces the file at path (through symbolic links, its target) by data in
// one step: a temporary file beside it is written, synced and renamed over
// it, keeping the old file's permissions. On any failure the old file stays
// as it was and no temporary file is left. noopen: the file could not be
// created; failed: a write, the sync or the rename failed, with the
// system's reason. Devices and FIFOs are written straight, unsynced.
Saved writeatomic(const std::string& path, std::string_view data, std::string& reason);
