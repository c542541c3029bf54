// Ctrl-C during an evaluation: the signal only raises a flag, which the long
// loops of the program look at.
#include <csignal>

#include "platform/platform.h"

volatile std::sig_atomic_t interruptflag = 0;

namespace {

bool catching = false;
struct sigaction before {};

extern "C" void oninterrupt(int) { interruptflag = 1; }

}  // namespace

void catchinterrupts(bool on) {
  if (on == catching) return;
  if (on) {
    struct sigaction sa {};
    sa.sa_handler = oninterrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // a read under way goes on; the flag is looked at later
    sigaction(SIGINT, &sa, &before);
  } else {
    sigaction(SIGINT, &before, nullptr);
  }
  catching = on;
}

void clearinterrupt() { interruptflag = 0; }
