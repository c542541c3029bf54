// The platform layer's files: opening definitions files without waiting,
// and replacing saved files in one step.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// A file descriptor closed on every way out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::unique_ptr<char[]> readsized(const char* path, std::size_t size) {
  const Fd file{open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat st;
  if (file.fd < 0 || fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) != size)
    return nullptr;
  std::unique_ptr<char[]> bytes;
  try {
    bytes = std::make_unique_for_overwrite<char[]>(size + 1);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // Asking for one byte more tells that the file grew meanwhile; the end
  // then comes with the second read.
  std::size_t got = 0;
  while (got <= size) {
    const ssize_t n = read(file.fd, bytes.get() + got, size + 1 - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got != size) bytes.reset();
  return bytes;
}


std::FILE* openregular(const char* path, std::uint64_t& dev, std::uint64_t& ino) {
  // Without O_NONBLOCK opening a FIFO waits for a writer.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = fdopen(fd, "r");
  if (!f) {
    close(fd);
    return nullptr;
  }
  dev = st.st_dev;
  ino = st.st_ino;
  return f;
}

namespace {

constexpr int MAXLINKS = 40;  // as the system's own limit on a path

std::string dirof(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

enum class Followed { file, loop, special };

// The file a path names once its symbolic links are followed, as far as they
// lead (a dangling link names the file it would make). The links under
// /proc (/dev/stdout leads there) stand for open files, not for names.
Followed follow(std::string& path) {
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return Followed::file;
    if (path.rfind("/proc/", 0) == 0) return Followed::special;
    if (hops == MAXLINKS) return Followed::loop;
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(path.c_str(), buf.data(), buf.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return Followed::loop;
    const std::string link(buf.data(), static_cast<std::size_t>(n));
    path = link[0] == '/' ? link : dirof(path) + link;
  }
}

bool writeall(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A device or a FIFO has no old content to keep: it gets the data itself.
Saved writestraight(const std::string& path, std::string_view data, std::string& reason) {
  // Appending, so that a file open as the console is written after what it holds.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Saved::noopen;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const bool wrote = writeall(fd, data);
  const int werr = errno;
  const bool closed = close(fd) == 0;
  if (wrote && closed) return Saved::ok;
  reason = std::strerror(wrote ? errno : werr);
  return Saved::failed;
}

}  // namespace

Saved writeatomic(const std::string& path, std::string_view data, std::string& reason) {
  // The system follows the links of the path itself; links such as
  // /dev/stdout name no file by their text.
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Saved::noopen;
  if (exists && !S_ISREG(old.st_mode)) return writestraight(path, data, reason);
  // The new file goes beside the one the links end at.
  std::string target = path;
  const Followed followed = follow(target);
  if (followed == Followed::loop) return Saved::noopen;
  if (followed == Followed::special) return writestraight(path, data, reason);

  const std::string dir = dirof(target);
  const std::string name = target.substr(dir.size());
  if (name.empty()) return Saved::noopen;
  // Cut, so that a name near the system's limit still leaves room.
  std::string temp = dir + "." + name.substr(0, 200) + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Saved::noopen;

  mode_t mode;
  if (exists) {
    mode = old.st_mode & 07777;
    // Only root can always keep the owner; anyone else keeps what he may.
    [[maybe_unused]] const int owned = fchown(fd, old.st_uid, old.st_gid);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);

  bool ok = writeall(fd, data) && fsync(fd) == 0;
  int err = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    reason = std::strerror(err);
    return Saved::failed;
  }
  // The new name is made lasting too; the file itself is already in place.
  const int dirfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirfd >= 0) {
    fsync(dirfd);
    close(dirfd);
  }
  return Saved::ok;
}
