// A run of the ombrelix binary under a pseudo-terminal, with expect-style waiting on its output.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pty {

using namespace std::chrono_literals;

// The binary under test: $OMBRELIX_BIN if set, else the one this test was built with.
std::filesystem::path binary();

class Session {
 public:
  // Copies the binary and the start-up text (as ombrelix.omx) into a fresh temporary
  // directory and starts it there on an 80x24 terminal with the given arguments.
  // HOME is that directory and INPUTRC is /dev/null, unless env ("NAME=value" entries,
  // which replace inherited ones) says otherwise.
  Session(const std::string& startup, const std::vector<std::string>& args,
          const std::vector<std::string>& env = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void send(std::string_view keys);
  // Sends a signal to the program, as another process would.
  void signal(int sig);

  // Waits until the output after the last match contains text and moves past it.
  // Returns false after the timeout.
  bool expect(std::string_view text, std::chrono::milliseconds timeout = 10s);

  // Reads for the given time; true when the program wrote nothing in it.
  bool quiet(std::chrono::milliseconds span);

  // Waits for the program to end; its exit status, or -1 on a timeout or a signal.
  int wait(std::chrono::milliseconds timeout = 10s);

  // Everything the terminal showed so far, with the terminal's "\r\n" turned into "\n".
  std::string output() const;
  // The output not yet passed by expect().
  std::string rest() const { return output().substr(mark_); }
  // True when the terminal is set as a program finds it at start: whole
  // lines, echo and the signal keys on.
  bool cooked() const;
  // The directory the program runs in.
  const std::filesystem::path& dir() const { return dir_; }

 private:
  bool pump(std::chrono::milliseconds timeout);  // one read; false on timeout or end

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  int master_ = -1;
  bool ended_ = false;
  bool reaped_ = false;
  int status_ = -1;
  std::string raw_;
  std::size_t mark_ = 0;
};

// A string shown with its control characters escaped, for failure messages.
std::string visible(std::string_view s);

}  // namespace pty

// Waits for the text and fails with what came instead.
#define EXPECT_SHOWN(session, text) \
  EXPECT_TRUE((session).expect(text)) << "waiting for:\n" << pty::visible(text) << "\nafter:\n" << pty::visible((session).rest())
