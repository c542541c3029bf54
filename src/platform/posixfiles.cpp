// The platform layer's files: opening definitions files without waiting,
// and replacing saved files in one step.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <iterator>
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
constexpr std::size_t CHUNK = 1 << 16;  // bytes gathered before a write
constexpr std::time_t STALE = 24 * 60 * 60;  // a temporary file this old is a dead save's

std::string dirof(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

enum class Followed { file, loop, special, refused };

// The kernel's rule for links in a sticky folder that anyone may write to
// (/tmp): such a link is followed only when it belongs to the user or to
// the folder's owner, as anyone else may have planted it to point at the
// user's own files. The program resolves the links of a SAVE itself (the
// new file goes beside the last one's target), so it keeps the rule itself,
// whether the system's switch for it is on or not.
bool mayfollow(const std::string& link, const struct stat& st) {
  const std::string dir = dirof(link);
  struct stat d {};
  if (stat(dir.empty() ? "." : dir.c_str(), &d) != 0) return false;
  if ((d.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
  return st.st_uid == geteuid() || st.st_uid == d.st_uid;
}

// The words of a path between its slashes, put before those still to go.
void pushwords(std::deque<std::string>& words, std::string_view path) {
  std::vector<std::string> these;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (end > at) these.emplace_back(path.substr(at, end - at));
    at = end + 1;
  }
  words.insert(words.begin(), these.begin(), these.end());
}

// The file a path names once its symbolic links are followed, as far as they
// lead (a dangling link names the file it would make): every word of it in
// turn, so that the rule for sticky folders holds for a link to a folder on
// the way as for the last. The links under /proc (/dev/stdout leads there)
// stand for open files, not for names.
Followed follow(std::string& path) {
  std::string done = path.starts_with('/') ? "/" : "";
  std::deque<std::string> words;
  pushwords(words, path);
  for (int hops = 0; !words.empty();) {
    std::string next = done;
    if (!next.empty() && next.back() != '/') next += '/';
    next += words.front();
    words.pop_front();
    struct stat st {};
    if (lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      done = std::move(next);
      continue;
    }
    if (next.starts_with("/proc/")) return Followed::special;
    if (++hops > MAXLINKS) return Followed::loop;
    if (!mayfollow(next, st)) return Followed::refused;
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(next.c_str(), buf.data(), buf.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return Followed::loop;
    const std::string_view link(buf.data(), static_cast<std::size_t>(n));
    // The link's words stand in its place, from the root or from its folder.
    if (link.starts_with('/')) done.assign(1, '/');
    pushwords(words, link);
  }
  // A name that ends in a slash stays a folder's.
  if (path.ends_with('/') && !done.ends_with('/')) done += '/';
  path = done.empty() ? "." : done;
  return Followed::file;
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

// Takes the text as the source hands it over and writes it in chunks, so
// that a large save never holds more than one chunk; after the first write
// that fails the rest is dropped, and error tells why.
class Chunks {
 public:
  explicit Chunks(int fd) : fd_(fd) { buf_.reserve(CHUNK); }
  void put(std::string_view text) {
    if (error) return;
    buf_ += text;
    if (buf_.size() >= CHUNK) drain();
  }
  // Writes what is left; false when anything could not be written.
  bool finish() {
    drain();
    return !error;
  }
  int error = 0;

 private:
  void drain() {
    if (!error && !writeall(fd_, buf_)) error = errno;
    buf_.clear();
  }
  int fd_;
  std::string buf_;
};

// Runs the source into the file; false, with errno, when a write failed.
bool pour(int fd, const Textsource& text) {
  Chunks out(fd);
  text([&out](std::string_view piece) { out.put(piece); });
  if (out.finish()) return true;
  errno = out.error;
  return false;
}

// A device or a FIFO has no old content to keep: it gets the data itself.
Saved writestraight(const std::string& path, const Textsource& text, std::string& reason) {
  // Appending, so that a file open as the console is written after what it holds.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Saved::noopen;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The program's own output in a regular file (/dev/stdout with the shell's
  // '>') has a place of its own in the file, which the text must move on:
  // written through a second opening, it would be written over by what the
  // program prints next.
  struct stat st {}, console {};
  const bool isconsole = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fstat(STDOUT_FILENO, &console) == 0 &&
                         st.st_dev == console.st_dev && st.st_ino == console.st_ino;
  bool wrote = false;
  try {
    wrote = pour(isconsole ? STDOUT_FILENO : fd, text);
  } catch (...) {
    close(fd);
    throw;
  }
  const int werr = errno;
  const bool closed = close(fd) == 0;
  if (wrote && closed) return Saved::ok;
  reason = std::strerror(wrote ? errno : werr);
  return Saved::failed;
}

// ---- the temporary file of a save, removed on every way out --------------------------
// A signal that ends the program while the temporary file exists removes it
// first; the handler can do no more than unlink a name it already has.
char pendingname[4096];
volatile std::sig_atomic_t pending = 0;

// The signals that end the program and can be caught. Those that only stop
// it, or are ignored by default, leave the save alone.
constexpr int ending[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2,
    SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
struct sigaction before[NSIG];

// A fault comes back as soon as its handler returns: the program is going.
bool isfault(int sig) {
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP || sig == SIGSYS ||
         sig == SIGABRT;
}

extern "C" void onsaveending(int sig, siginfo_t* info, void* context) {
  const struct sigaction& was = before[sig];
  const bool handled = (was.sa_flags & SA_SIGINFO) || (was.sa_handler != SIG_DFL && was.sa_handler != SIG_IGN);
  if (!handled && was.sa_handler == SIG_IGN) return;
  if (pending && (!handled || isfault(sig))) {
    unlink(pendingname);
    pending = 0;
  }
  if (handled) {
    // The program's own handler (Ctrl-C at a terminal raises a flag): the
    // save goes on, and its end removes the file.
    if (was.sa_flags & SA_SIGINFO) was.sa_sigaction(sig, info, context);
    else was.sa_handler(sig);
    return;
  }
  // The signal takes its usual course once this handler returns.
  struct sigaction usual {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  sigaction(sig, &usual, nullptr);
  raise(sig);
}

// The file under its temporary name, from its making to its rename; it is
// removed unless kept, whatever ends the save (an error, an exception, a
// signal). While it exists, a file larger than the system allows is a
// write error instead of a signal that ends the program.
class Tempfile {
 public:
  explicit Tempfile(std::string name) : name_(std::move(name)) {
    sigset_t all;
    sigemptyset(&all);
    for (const int sig : ending) sigaddset(&all, sig);
    sigprocmask(SIG_BLOCK, &all, &mask_);
    struct sigaction sa {};
    sa.sa_sigaction = onsaveending;
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    sa.sa_mask = all;
    for (const int sig : ending) sigaction(sig, &sa, &before[sig]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &beforexfsz_);
    // Made with the signals held, so that none comes between the file and
    // the handlers knowing its name.
    if (name_.size() < sizeof pendingname) fd = mkostemp(name_.data(), O_CLOEXEC);
    else errno = ENAMETOOLONG;
    if (fd >= 0) {
      std::memcpy(pendingname, name_.c_str(), name_.size() + 1);
      pending = 1;
    }
    sigprocmask(SIG_SETMASK, &mask_, nullptr);
  }
  ~Tempfile() {
    if (fd >= 0) close(fd);
    if (pending) unlink(name_.c_str());
    pending = 0;
    for (const int sig : ending) sigaction(sig, &before[sig], nullptr);
    sigaction(SIGXFSZ, &beforexfsz_, nullptr);
  }
  Tempfile(const Tempfile&) = delete;
  Tempfile& operator=(const Tempfile&) = delete;
  // Closes the file; false, with errno, when the close failed.
  bool close_() {
    const int was = fd;
    fd = -1;
    return ::close(was) == 0;
  }
  // Gives the file the target's name; the handlers then leave it alone.
  bool renameto(const std::string& target) {
    sigset_t all, old;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old);
    const bool done = rename(name_.c_str(), target.c_str()) == 0;
    const int err = errno;
    if (done) pending = 0;
    sigprocmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return done;
  }
  int fd = -1;

 private:
  std::string name_;
  sigset_t mask_{};
  struct sigaction beforexfsz_ {};
};

// The temporary files a save leaves only when it is killed outright: those
// of this target, the user's own and older than a day, are removed.
void dropstale(const std::string& dir, const std::string& prefix) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    struct stat st {};
    if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_uid != geteuid() || now - st.st_mtime < STALE) continue;
    unlinkat(dirfd(d), e->d_name, 0);
  }
  closedir(d);
}

Saved failure(std::string& reason, const char* what, int err) {
  reason = what;
  if (err) reason += std::strerror(err);
  return Saved::failed;
}

}  // namespace

Saved writeatomic(const std::string& path, const Textsource& text, std::string& reason) {
  // The new file goes beside the one the links end at.
  std::string target = path;
  switch (follow(target)) {
    case Followed::file: break;
    case Followed::loop: return Saved::noopen;
    case Followed::refused: return failure(reason, "", EACCES);
    // Links such as /dev/stdout name no file by their text.
    case Followed::special: return writestraight(path, text, reason);
  }
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Saved::noopen;
  if (exists && !S_ISREG(old.st_mode)) return writestraight(target, text, reason);
  // A file the user may not write is not replaced behind its back, even
  // where the folder would allow it.
  if (exists && access(target.c_str(), W_OK) != 0) return failure(reason, "", errno);
  // Replacing would give the other names the old text: the file would be
  // split in two.
  if (exists && old.st_nlink > 1) return failure(reason, "it has other hard links, which would keep the old text", 0);

  const std::string dir = dirof(target);
  const std::string name = target.substr(dir.size());
  if (name.empty()) return Saved::noopen;
  // Cut, so that a name near the system's limit still leaves room.
  std::string prefix(1, '.');
  prefix.append(name, 0, 200) += '.';
  dropstale(dir, prefix);
  Tempfile temp(dir + prefix + "XXXXXX");
  if (temp.fd < 0) return Saved::noopen;

  if (exists) {
    // The new file is the old one's: the same owner and permissions, or no
    // save at all.
    struct stat made {};
    fstat(temp.fd, &made);
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && fchown(temp.fd, old.st_uid, old.st_gid) != 0)
      return failure(reason, "can't keep its owner: ", errno);
    if (fchmod(temp.fd, old.st_mode & 07777) != 0) return failure(reason, "can't keep its permissions: ", errno);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(temp.fd, 0666 & ~mask) != 0) return failure(reason, "can't set its permissions: ", errno);
  }

  if (!pour(temp.fd, text) || fsync(temp.fd) != 0) return failure(reason, "", errno);
  if (!temp.close_()) return failure(reason, "", errno);
  if (!temp.renameto(target)) return failure(reason, "", errno);
  // The new name is made lasting too; the file itself is already in place.
  const int dirfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirfd >= 0) {
    fsync(dirfd);
    close(dirfd);
  }
  return Saved::ok;
}
