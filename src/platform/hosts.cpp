// The two hosts: the operating system as it is, and the same confined for
// lines nobody vouches for.
#include <cstring>

#include "ombrelix.h"
#include "platform/platform.h"

namespace {

class Posixhost : public ombrelix::Host {
 public:
  std::FILE* open(const char* path, ombrelix::Fileid& id) override { return openregular(path, id.dev, id.ino); }
  ombrelix::Saved save(const std::string& path, std::string_view data, std::string& reason) override {
    return writeatomic(path, data, reason);
  }
  int system(const char* command) override { return runcommand(command); }
  unsigned long freememory() override { return ::freememory(); }
};

// A name with a slash could reach any file the process may touch.
class Confinedhost : public Posixhost {
 public:
  std::FILE* open(const char* path, ombrelix::Fileid& id) override {
    return std::strchr(path, '/') ? nullptr : Posixhost::open(path, id);
  }
  ombrelix::Saved save(const std::string& path, std::string_view data, std::string& reason) override {
    return path.find('/') != std::string::npos ? ombrelix::Saved::noopen : Posixhost::save(path, data, reason);
  }
  int system(const char*) override { return -1; }
};

}  // namespace

ombrelix::Host& ombrelix::posixhost() {
  static Posixhost host;
  return host;
}

ombrelix::Host& ombrelix::confinedhost() {
  static Confinedhost host;
  return host;
}
