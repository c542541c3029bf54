// Fuzzes LOAD and SAVE: the input is a definitions file, read into an empty
// session; what SAVE ALL writes of it must load into a fresh session and be
// saved again byte for byte the same, with every definition the same.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterscratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::emptyscratch();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::Console ca;
  ca.maxsteps = 100000;  // for the whole file
  Session a(ca);
  fuzz::confine(a, ca);
  readtext(a, input);
  fuzz::check(a);
  const std::string first = savedtext(a, true);

  // Reading back a saved file is no runaway work: nothing interrupts it.
  fuzz::Console cb;
  cb.maxsteps = cb.maxtotal = LONG_MAX;
  Session b(cb);
  b.host = &ombrelix::confinedhost();
  // A file written in another base than 10 reads back in any base; the
  // input's last byte picks one.
  if (a.set.base != 10 && size) b.set.base = static_cast<int16_t>(1 + data[size - 1] % 36);
  readtext(b, first);
  fuzz::check(b);
  b.set.base = a.set.base;
  const std::string second = savedtext(b, true);
  if (first != second) fuzz::broken("saved again, the file differs", first + "\n---- saved again:\n" + second);
  const std::string diff = state::difference(a, b);
  if (!diff.empty()) fuzz::broken("loaded back, a definition differs", diff + "\n---- saved:\n" + first);
  return 0;
}
