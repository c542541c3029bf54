// Fuzzes the line dispatcher: lines as typed at the prompt, on a session with
// the default start-up file; the answers to its questions are the lines
// that follow, as at the prompt. The invariants are checked after each line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "harness.h"

namespace {

Memoryconsole startupconsole;
std::unique_ptr<Session> startup;  // the session after the start-up file, made once

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startup = std::make_unique<Session>(startupconsole);
  readtext(*startup, fuzz::startuptext());
  markstartup(*startup);
  // The copy each input starts from must be the session itself.
  Memoryconsole c;
  Session copy(c);
  copysession(*startup, copy);
  fuzz::check(copy);
  if (savedtext(copy, true) != savedtext(*startup, true) || !state::difference(copy, *startup).empty())
    fuzz::broken("copy of the start-up session");
  fuzz::enterscratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::emptyscratch();
  fuzz::Console console;
  Session s(console);
  copysession(*startup, s);
  fuzz::confine(s, console);
  console.input = std::string_view(reinterpret_cast<const char*>(data), size);
  fuzz::Checker check;
  std::string typed;
  while (!s.quit && console.nextline(typed)) {
    if (typed.size() >= LINESIZE) typed.resize(LINESIZE - 1);  // as the prompt cuts it
    console.steps = 0;
    doline(s, typed.data());
    check(s);
  }
  check(s, true);
  return 0;
}
