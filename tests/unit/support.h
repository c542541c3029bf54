// Helpers shared by the unit tests: capture what a routine prints, and run
// lines through the real dispatcher.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/shell.h"

// Collects everything written to a FILE* into a string.
class Capture {
 public:
  Capture() : stream_(open_memstream(&buf_, &size_)) {}
  ~Capture() {
    if (stream_) std::fclose(stream_);
    std::free(buf_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  std::FILE* stream() { return stream_; }
  std::string text() {
    std::fflush(stream_);
    return std::string(buf_, size_);
  }

 private:
  char* buf_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

// Runs one line as if typed, with standard output sent to /dev/null.
inline void run(const char* text) {
  char line[LINESIZE];
  std::snprintf(line, sizeof line, "%s", text);
  std::fflush(stdout);
  std::FILE* saved = stdout;
  std::FILE* sink = std::fopen("/dev/null", "w");
  stdout = sink;
  doline(line);
  std::fflush(stdout);
  stdout = saved;
  std::fclose(sink);
}
