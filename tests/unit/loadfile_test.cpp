// A definitions file whose reading fails part-way: the LOAD fails, says at
// which line, and the line cut by the failure is not run.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "support.h"

namespace {

// A stream that gives its text and then fails, as a disk or a network
// file system may.
struct Failing {
  std::string text;
  std::size_t at = 0;
};

ssize_t failingread(void* cookie, char* buf, std::size_t size) {
  auto* f = static_cast<Failing*>(cookie);
  if (f->at == f->text.size()) {
    errno = EIO;
    return -1;
  }
  const std::size_t n = std::min(size, f->text.size() - f->at);
  std::memcpy(buf, f->text.data() + f->at, n);
  f->at += n;
  return static_cast<ssize_t>(n);
}

struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

TEST(Loadfile, AReadErrorFailsTheLoadAtTheLineItReachedAndDropsTheCutLine) {
  Failing source{"LET A = 1\nLET B = 2\nLET C = 3"};
  const std::unique_ptr<std::FILE, Closer> f(fopencookie(&source, "r", {failingread, nullptr, nullptr, nullptr}));
  ASSERT_TRUE(f);
  Memoryconsole console;
  Session s(console);
  EXPECT_FALSE(readstream(s, f.get(), "cut.omx", false));
  EXPECT_EQ(console.output, "Can't read cut.omx at line 3: Input/output error\n");
  std::string list;
  writedefs(s, list, s.symbols.vars.cbegin(), s.symbols.funcs.cend(), false);
  EXPECT_EQ(list, "PREVIOUS = <NULL> \nA = 1\nB = 2\n");
  EXPECT_TRUE(s.loading.empty());
  EXPECT_EQ(s.nesting, 0);
}

}  // namespace
