// Ctrl-C during an evaluation: the signal only raises a flag, which the long
// loops of the program look at. The signals that end the program do the
// same at a terminal, and the prompt then ends it with the history saved
// and the terminal as it was.
#include <csignal>
#include <iterator>

#include "platform/platform.h"

volatile std::sig_atomic_t interruptflag = 0;

namespace {

volatile std::sig_atomic_t endflag = 0;
bool catching = false;
struct sigaction before {};
struct sigaction beforeending[std::size(endingsignals)] {};

extern "C" void oninterrupt(int) { interruptflag = 1; }
extern "C" void onendsignal(int sig) {
  endflag = sig;
  interruptflag = 1;
}

}  // namespace

void catchinterrupts(bool on) {
  if (on == catching) return;
  if (on) {
    struct sigaction sa {};
    sa.sa_handler = oninterrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // a read under way goes on; the flag is looked at later
    sigaction(SIGINT, &sa, &before);
    // A wait for a key is cut short by these.
    sa.sa_handler = onendsignal;
    sa.sa_flags = 0;
    for (std::size_t i = 0; i < std::size(endingsignals); ++i) {
      sigaction(endingsignals[i], nullptr, &beforeending[i]);
      // One the program was started with ignored stays ignored.
      if (beforeending[i].sa_handler != SIG_IGN) sigaction(endingsignals[i], &sa, nullptr);
    }
  } else {
    sigaction(SIGINT, &before, nullptr);
    for (std::size_t i = 0; i < std::size(endingsignals); ++i) sigaction(endingsignals[i], &beforeending[i], nullptr);
  }
  catching = on;
}

void clearinterrupt() { interruptflag = 0; }

int endingsignal() { return endflag; }
