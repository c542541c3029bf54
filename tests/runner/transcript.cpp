// Transcript runner: runs the ombrelix binary on every case of one .t file and compares
// its standard output, standard error, exit status and written files with the expected ones.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Parses a file of test cases, then runs each selected case in a fresh temporary directory and
// prints a diff for whatever differs. Parser collects the raw lines of a block and decodes them
// when the block closes, which yields a list of Case values. main() starts no case if parsing left
// an error. For each case runcase() lays out the directory, run() starts the program and gathers
// an Outcome through pipes, and compare() sets the expected items against the actual lines.
// Parser::decode() and visible() are counterparts: what a diff shows is written in the syntax the
// parser reads.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Covers one whole run: feeding the input, reading both streams and waiting for the process to go.
constexpr auto case_timeout = 20s;

// One expected output line: literal bytes (with the line end, unless written with \c) or a regex.
struct Item {
  bool isregex = false;
  // For a literal this holds the decoded bytes; for a regex it holds the pattern without its \~
  // mark, kept for showing in a diff.
  std::string text;
  std::regex re;
};

// An empty item list expects empty output. given just lets a second section of the same kind be
// reported, so a case without stdout: or stderr: still demands that the stream stay empty.
struct Block {
  bool given = false;
  std::vector<Item> items;
};

struct Case {
  std::string name;
  int line = 0;
  bool hasargs = false;
  std::vector<std::string> args;
  // Together with nostartup this gives three choices: no startup: line creates an empty
  // ombrelix.omx, "none" creates no file, and a path is copied in.
  bool hasstartup = false;
  bool nostartup = false;
  fs::path startup;
  // Each pair is the name inside the case's directory and the fixture it is copied from.
  std::vector<std::pair<std::string, fs::path>> files;
  std::vector<std::string> env;  // NAME=VALUE to set, or NAME to unset
  long limit = 0;  // MiB, 0 = none
  bool hasstdin = false;
  std::string input;
  Block out, err;
  bool hasstatus = false;
  // A case without a status: line must therefore exit with 0.
  int status = 0;
  std::vector<std::pair<std::string, Block>> after;
};

// ---------------------------------------------------------------- parsing

class Parser {
 public:
  // path_ is declared before base_ and so is set first, which lets base_ be taken from it after
  // file has been moved away.
  explicit Parser(fs::path file) : path_(std::move(file)), base_(path_.parent_path()) {}

  std::vector<Case> parse(std::vector<std::string>& errors);

 private:
  // With none no block is open and lines are read as headers; in the other states they are content
  // until a keyword comes.
  enum class Kind { none, input, out, err, after };

  void error(int line, const std::string& msg) {
    errors_->push_back(path_.string() + ":" + std::to_string(line) + ": " + msg);
  }
  bool escape(const std::string& raw, std::size_t& i, std::string& out, int line);
  bool decode(const std::string& raw, int line, std::string& out, bool& noeol);
  void header(Case& c, const std::string& line, int no);
  void open(Case& c, Kind kind, const std::string& arg, int no);
  void close(Case& c, bool atcaseend);
  std::vector<std::string> words(const std::string& text, int line);

  fs::path path_, base_;
  // Borrowed from the caller of parse(), which must set it before anything can call error().
  std::vector<std::string>* errors_ = nullptr;
  Kind kind_ = Kind::none;
  // Raw lines of the open block with their line numbers. Decoding waits for close(), because only
  // then is it known which blank lines at the end belong to the block.
  std::vector<std::pair<std::string, int>> pending_;
};

// Tells which lines end an open block. Blanks after the keyword are ignored but blanks before it
// are not, so " stdout:" is content. Header words such as args: or env: are missing here on
// purpose of the format: inside a block they are content as well.
bool keyword(const std::string& line) {
  const auto end = line.find_last_not_of(" \t");
  const std::string t = end == std::string::npos ? std::string() : line.substr(0, end + 1);
  return t == "stdin:" || t == "stdout:" || t == "stderr:" || t.starts_with("status:") ||
         t.starts_with("after:") || line.starts_with("=== ");
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

int hexval(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes the escape whose backslash is at raw[i]; leaves i on its last character.
// \c is handled by the caller, since it is only allowed at the end of a line.
bool Parser::escape(const std::string& raw, std::size_t& i, std::string& out, int line) {
  // A backslash with nothing after it stands for itself.
  if (i + 1 >= raw.size()) {
    out += '\\';
    return true;
  }
  const char n = raw[i + 1];
  switch (n) {
    case '\\': out += '\\'; break;
    case 't': out += '\t'; break;
    case 'r': out += '\r'; break;
    case 'b': out += '\b'; break;
    case 'e': out += '\x1b'; break;
    case 's': out += ' '; break;
    case 'x': {
      // Both digits must lie inside the string. For \x41 with i at 0, i + 3 is 3 and the size 4,
      // so there is room; 4 * 16 + 1 gives 65, an 'A', and i ends on the '1'.
      const bool room = i + 3 < raw.size();
      const int hi = room ? hexval(raw[i + 2]) : -1;
      const int lo = room ? hexval(raw[i + 3]) : -1;
      if (hi < 0 || lo < 0) {
        error(line, "\\x needs two hex digits");
        return false;
      }
      out += static_cast<char>(hi * 16 + lo);
      i += 3;
      return true;
    }
    case 'c':
      error(line, "\\c is only allowed at the very end of a line");
      return false;
    default:
      // i stays on the backslash, so the caller's loop handles the next character in the ordinary
      // way. In words() this means that \" gives a backslash and still opens or closes a quote;
      // \x22 gives a plain quote character.
      out += '\\';  // a backslash before any other character stands for itself
      return true;
  }
  ++i;
  return true;
}

// Appends to out without clearing it, which is how close() joins a line ending in \c with the next
// one. After an error, the bytes decoded up to that point remain in out.
bool Parser::decode(const std::string& raw, int line, std::string& out, bool& noeol) {
  noeol = false;
  if (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) {
    error(line, "line ends in a blank, tab or carriage return; write it as \\s, \\t or \\r");
    return false;
  }
  std::string body = raw;
  if (body.ends_with("\\c")) {
    // "\\c" at the end is an escaped backslash followed by c, not the no-line-end mark.
    std::size_t run = 0;
    // Counts the backslashes right before the final c. "a\c" has one, an odd number, so the last
    // is a mark and is cut off with the c; "a\\c" has two, which form an escaped backslash
    // followed by a plain c.
    for (std::size_t k = body.size() - 1; k > 0 && body[k - 1] == '\\'; --k) ++run;
    if (run % 2 == 1) {
      noeol = true;
      body.resize(body.size() - 2);
    }
  }
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\') {
      out += body[i];
    } else if (!escape(body, i, out, line)) {
      return false;
    }
  }
  return true;
}

// Splits at blanks and tabs outside quotes. Quotes may start or stop within a word, so a"b c"d is
// the single word "ab cd", and an escaped blank as in a\sb does not split either.
std::vector<std::string> Parser::words(const std::string& text, int line) {
  std::vector<std::string> result;
  std::string word;
  bool inword = false, quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inword) result.push_back(word);
      word.clear();
      inword = false;
      continue;
    }
    // Set for a quote character too, so that "" yields an empty argument instead of nothing.
    inword = true;
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\') {
      if (!escape(text, i, word, line)) return {};
    } else {
      word += c;
    }
  }
  if (quoted) error(line, "unterminated quote in args");
  if (inword) result.push_back(word);
  return result;
}

// Reports a repeated section but opens it anyway, so that the lines below it are still taken as
// content and do not cause further errors.
void Parser::open(Case& c, Kind kind, const std::string& arg, int no) {
  kind_ = kind;
  pending_.clear();
  auto twice = [&](bool& flag, const char* what) {
    if (flag) error(no, std::string("second ") + what + " section in case '" + c.name + "'");
    flag = true;
  };
  switch (kind) {
    case Kind::input: twice(c.hasstdin, "stdin:"); break;
    case Kind::out: twice(c.out.given, "stdout:"); break;
    case Kind::err: twice(c.err.given, "stderr:"); break;
    case Kind::after: {
      if (arg.empty() || arg.find_first_of(" \t") != std::string::npos)
        error(no, "after: needs one file name");
      for (const auto& a : c.after)
        if (a.first == arg) error(no, "second after: " + arg);
      // Added even after an error above, because close() stores the block in the last element of
      // c.after.
      c.after.emplace_back(arg, Block{true, {}});
      break;
    }
    case Kind::none: break;
  }
}

// Decodes the pending lines into the case and leaves the parser outside any block. Empty lines
// before the next keyword of the same case are kept as expected text; those at the end of a case
// are dropped.
void Parser::close(Case& c, bool atcaseend) {
  if (kind_ == Kind::none) return;
  // Blank lines that separate one case from the next are not part of its last block.
  if (atcaseend)
    while (!pending_.empty() && pending_.back().first.empty()) pending_.pop_back();

  if (kind_ == Kind::input) {
    for (const auto& [raw, no] : pending_) {
      bool noeol = false;
      if (decode(raw, no, c.input, noeol) && !noeol) c.input += '\n';
    }
  } else {
    Block& b = kind_ == Kind::out ? c.out : kind_ == Kind::err ? c.err : c.after.back().second;
    std::string text;  // literal bytes not yet cut into lines
    // Moves complete lines from text into the block; with all set, an unfinished rest follows as
    // an item without a line end. "ab\ncd" gives the item "ab\n" and leaves "cd". A line feed
    // written as \x0A splits a line in two here, just as lines() splits the actual output.
    auto flush = [&](bool all) {
      std::size_t start = 0;
      for (auto nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        b.items.push_back(Item{false, text.substr(start, nl + 1 - start), {}});
        start = nl + 1;
      }
      text.erase(0, start);
      if (all && !text.empty()) {
        b.items.push_back(Item{false, text, {}});
        text.clear();
      }
    };
    for (const auto& [raw, no] : pending_) {
      if (raw.starts_with("\\~")) {
        if (!text.empty()) {
          error(no, "a \\~ line cannot follow a line written with \\c");
          continue;
        }
        try {
          // The pattern is taken raw, without decode(), so its backslashes reach the regex as
          // written. Compiling it here reports a bad pattern with its line number before any case
          // runs.
          b.items.push_back(Item{true, raw.substr(2), std::regex(raw.substr(2), std::regex::ECMAScript)});
        } catch (const std::regex_error& e) {
          error(no, std::string("bad regex: ") + e.what());
        }
        continue;
      }
      bool noeol = false;
      if (decode(raw, no, text, noeol) && !noeol) text += '\n';
      flush(false);
    }
    flush(true);
  }
  pending_.clear();
  kind_ = Kind::none;
}

// Handles one line outside a block. Errors are recorded and parsing goes on, so one pass can
// report several. Lines starting with '#' are skipped here, while inside a block they are content.
void Parser::header(Case& c, const std::string& line, int no) {
  auto value = [&](std::size_t n) { return trim(line.substr(n)); };
  if (line.starts_with("args:")) {
    if (c.hasargs) error(no, "second args: line");
    c.hasargs = true;
    c.args = words(line.substr(5), no);
  } else if (line.starts_with("startup:")) {
    if (c.hasstartup) error(no, "second startup: line");
    c.hasstartup = true;
    const std::string v = value(8);
    if (v.empty()) error(no, "startup: needs a path or 'none'");
    if (v == "none")
      c.nostartup = true;
    else
      c.startup = base_ / v;
  } else if (line.starts_with("file:")) {
    std::istringstream in(value(5));
    std::string name, from, extra;
    // Splitting at white space means that neither name can contain a blank; a third word is an
    // error.
    if (!(in >> name >> from) || (in >> extra)) {
      error(no, "file: needs NAME and a fixture path");
      return;
    }
    c.files.emplace_back(name, base_ / from);
  } else if (line.starts_with("env:")) {
    const std::string v = value(4);
    const std::string name = v.substr(0, v.find('='));
    if (name.empty() || name.find_first_of(" \t") != std::string::npos) error(no, "env: needs NAME=VALUE or NAME");
    c.env.push_back(v);
  } else if (line.starts_with("limit:")) {
    const std::string v = value(6);
    char* end = nullptr;
    c.limit = std::strtol(v.c_str(), &end, 10);
    // An empty value also leaves end at the terminating zero, so it needs its own test. "64k"
    // stops at the 'k' and is refused, and so is 0, which stands for no limit.
    if (v.empty() || *end != '\0' || c.limit <= 0) error(no, "limit: needs a positive number of MiB");
  } else if (line.starts_with("status:")) {
    if (c.hasstatus) error(no, "second status: line");
    c.hasstatus = true;
    const std::string v = value(7);
    char* end = nullptr;
    c.status = static_cast<int>(std::strtol(v.c_str(), &end, 10));
    if (v.empty() || *end != '\0') error(no, "status: needs a number");
  } else if (!trim(line).empty() && !line.starts_with("#")) {
    error(no, "unexpected line outside a block: " + line);
  }
}

std::vector<Case> Parser::parse(std::vector<std::string>& errors) {
  errors_ = &errors;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    errors.push_back("cannot read " + path_.string());
    return {};
  }
  std::vector<Case> cases;
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    if (line.starts_with("=== ")) {
      // Also returns kind_ to none, without which the headers of the new case would be taken as
      // content of the old block.
      if (!cases.empty()) close(cases.back(), true);
      Case c;
      c.name = trim(line.substr(4));
      c.line = no;
      if (c.name.empty()) error(no, "case without a name");
      for (const auto& other : cases)
        if (other.name == c.name) error(no, "second case named '" + c.name + "'");
      cases.push_back(std::move(c));
      continue;
    }
    if (cases.empty()) {
      if (!trim(line).empty() && !line.starts_with("#")) error(no, "text before the first '=== ' line");
      continue;
    }
    // Valid for this pass of the loop; a later push_back may move the cases.
    Case& c = cases.back();
    if (kind_ != Kind::none && !keyword(line)) {
      pending_.emplace_back(line, no);
      continue;
    }
    // Either the line is a keyword that ends the open block, or no block is open and this call
    // does nothing.
    close(c, false);
    const std::string t = trim(line);
    if (t == "stdin:")
      open(c, Kind::input, {}, no);
    else if (t == "stdout:")
      open(c, Kind::out, {}, no);
    else if (t == "stderr:")
      open(c, Kind::err, {}, no);
    else if (line.starts_with("after:"))
      open(c, Kind::after, trim(line.substr(6)), no);
    else
      header(c, line, no);
  }
  // The last block has no following '=== ' line to close it.
  if (!cases.empty()) close(cases.back(), true);
  if (cases.empty() && errors.empty()) errors.push_back(path_.string() + ": no cases");
  return cases;
}

// ---------------------------------------------------------------- running

struct Outcome {
  std::string out, err;
  bool exited = false;
  int status = 0;  // exit status, or the signal number when !exited
  bool timedout = false;
  std::string failure;  // the case could not be run at all
};

void setcloexec(int fd) { fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC); }

// The inherited environment with LC_ALL=C, HOME the case's directory and no
// XDG_CONFIG_HOME, so that no definitions file of the developer's own is
// read; then the case's env: lines, $DIR in a value standing for that
// directory.
std::vector<std::string> environment(const fs::path& dir, const std::vector<std::string>& env) {
  std::vector<std::string> store;
  auto unset = [&](const std::string& name) {
    std::erase_if(store, [&](const std::string& e) { return e.starts_with(name + "="); });
  };
  for (char** e = environ; *e; ++e) store.emplace_back(*e);
  unset("LC_ALL");
  unset("HOME");
  unset("XDG_CONFIG_HOME");
  store.emplace_back("LC_ALL=C");
  store.push_back("HOME=" + dir.string());
  for (const std::string& entry : env) {
    const std::size_t eq = entry.find('=');
    unset(entry.substr(0, eq));
    // An entry without '=' has done its work with the removal above.
    if (eq == std::string::npos) continue;
    const std::string d = dir.string();
    std::string value = entry;
    // The search goes on behind the inserted path, so a "$DIR" within the path itself is not
    // replaced again. With /tmp/x as the directory, "P=$DIR/a:$DIR/b" becomes
    // "P=/tmp/x/a:/tmp/x/b".
    for (std::size_t at = value.find("$DIR"); at != std::string::npos; at = value.find("$DIR", at + d.size()))
      value.replace(at, 4, d);
    store.push_back(value);
  }
  return store;
}

// Forks the program with three pipes, then feeds its input and reads both output streams in one
// poll loop. Doing these one after another could lock up, with the program blocked on a full
// output pipe while this side is still writing input.
Outcome run(const fs::path& dir, const fs::path& exe, const std::vector<std::string>& args,
            const std::vector<std::string>& env, const std::string& input, long limit) {
  Outcome r;
  std::vector<std::string> argstore{exe.string()};
  argstore.insert(argstore.end(), args.begin(), args.end());
  std::vector<std::string> envstore = environment(dir, env);
  std::vector<char*> argv, envp;
  for (auto& s : argstore) argv.push_back(s.data());
  for (auto& s : envstore) envp.push_back(s.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  int inpipe[2], outpipe[2], errpipe[2];
  if (pipe(inpipe) != 0 || pipe(outpipe) != 0 || pipe(errpipe) != 0) {
    r.failure = std::string("pipe: ") + std::strerror(errno);
    return r;
  }
  // execve closes these descriptors in the child, while the copies dup2 makes as 0, 1 and 2 stay
  // open. Otherwise the program would hold the writing end of its own input and not see it end.
  for (const int fd : {inpipe[0], inpipe[1], outpipe[0], outpipe[1], errpipe[0], errpipe[1]}) setcloexec(fd);
  const std::string dirname = dir.string();

  const pid_t pid = fork();
  if (pid < 0) {
    r.failure = std::string("fork: ") + std::strerror(errno);
    return r;
  }
  if (pid == 0) {
    // A process group of its own lets the parent kill the program together with children that stay
    // in the group.
    setpgid(0, 0);
    if (chdir(dirname.c_str()) != 0) _exit(126);
    dup2(inpipe[0], 0);
    dup2(outpipe[1], 1);
    dup2(errpipe[1], 2);
    // An ignored signal stays ignored across execve, and main() ignores SIGPIPE, so the program
    // gets the default back.
    signal(SIGPIPE, SIG_DFL);
    if (limit > 0) {
      // Set after the fork, so it binds the program and not the runner. A limit of 64 becomes 64 *
      // 1024 * 1024 = 67108864 bytes of address space.
      const rlim_t bytes = static_cast<rlim_t>(limit) * 1024 * 1024;
      const rlimit rl{bytes, bytes};
      setrlimit(RLIMIT_AS, &rl);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // The parent must give up the child's ends: while it held a writing end itself, reading the
  // output would not come to an end.
  close(inpipe[0]);
  close(outpipe[1]);
  close(errpipe[1]);
  int infd = inpipe[1], outfd = outpipe[0], errfd = errpipe[0];
  // A writable pipe may have room for less than the whole rest, and a blocking write would then
  // stop this loop from reading the output.
  fcntl(infd, F_SETFL, fcntl(infd, F_GETFL) | O_NONBLOCK);
  std::size_t written = 0;
  if (input.empty()) {
    close(infd);
    infd = -1;
  }

  const auto deadline = std::chrono::steady_clock::now() + case_timeout;
  int wstatus = 0;
  bool reaped = false;
  // A stream ends when its last writer closes it, so a background process that still holds stdout
  // or stderr keeps the loop going until the deadline.
  while (outfd >= 0 || errfd >= 0 || !reaped) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) {
      r.timedout = true;
      // The negative number addresses the group. The second kill reaches the child itself, even if
      // it has not got as far as setpgid.
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      if (!reaped) waitpid(pid, &wstatus, 0);
      reaped = true;
      break;
    }
    if (outfd < 0 && errfd < 0) {
      // Both streams are closed; wait for the process itself to go.
      const pid_t w = waitpid(pid, &wstatus, WNOHANG);
      if (w == pid) reaped = true;
      else std::this_thread::sleep_for(5ms);
      continue;
    }
    std::vector<pollfd> fds;
    if (infd >= 0) fds.push_back({infd, POLLOUT, 0});
    if (outfd >= 0) fds.push_back({outfd, POLLIN, 0});
    if (errfd >= 0) fds.push_back({errfd, POLLIN, 0});
    const int n = poll(fds.data(), static_cast<nfds_t>(fds.size()), static_cast<int>(std::min<long long>(left.count(), 100)));
    if (n < 0 && errno != EINTR) {
      r.failure = std::string("poll: ") + std::strerror(errno);
      break;
    }
    for (const auto& p : fds) {
      // A closed or broken pipe may be reported without the event that was asked for, so anything
      // set leads to a read or write, whose result then decides.
      if (p.revents == 0) continue;
      if (p.fd == infd) {
        const ssize_t w = write(infd, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        // Closing after the last byte gives the program its end of input. EAGAIN and EINTR keep
        // the pipe open for another round.
        if ((w < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
          close(infd);  // EPIPE: the program stopped reading, which is its right
          infd = -1;
        }
      } else {
        char buf[65536];
        const ssize_t got = read(p.fd, buf, sizeof buf);
        if (got > 0) {
          (p.fd == outfd ? r.out : r.err).append(buf, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
          close(p.fd);
          (p.fd == outfd ? outfd : errfd) = -1;
        }
      }
    }
  }
  for (const int fd : {infd, outfd, errfd})
    if (fd >= 0) close(fd);
  if (!r.timedout) kill(-pid, SIGKILL);  // anything the program left running in its group
  if (WIFEXITED(wstatus)) {
    r.exited = true;
    r.status = WEXITSTATUS(wstatus);
  } else if (WIFSIGNALED(wstatus)) {
    r.status = WTERMSIG(wstatus);
  }
  // The child gives 127 when execve fails. If there is output as well, the program did start, and
  // the status is compared as usual.
  if (r.exited && r.status == 127 && r.out.empty() && r.err.empty()) r.failure = "could not start " + exe.string();
  return r;
}

// ---------------------------------------------------------------- comparing

// Shows a line in the escape syntax of the transcripts, so invisible bytes can be seen and copied.
std::string visible(const std::string& line) {
  std::string s = line;
  const bool eol = !s.empty() && s.back() == '\n';
  if (eol) s.pop_back();
  // Finds where the blanks at the end begin, since decode() refuses a line that ends in one. "a  "
  // has blanks at 1 and is shown as "a\s\s".
  std::size_t blanks = s.size();
  while (blanks > 0 && s[blanks - 1] == ' ') --blanks;
  std::string v;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\\') {
      const bool last = i + 1 == s.size();
      const char n = last ? '\0' : s[i + 1];
      // Doubles a backslash just where it would otherwise read as an escape or a mark: a literal
      // \t is shown as \\t, while \q stays as it is.
      v += (last || std::strchr("\\trbesxc~", n) != nullptr) ? "\\\\" : "\\";
    } else if (c == ' ') {
      v += i >= blanks ? "\\s" : " ";
    } else if (c == '\t') {
      v += "\\t";
    } else if (c == '\r') {
      v += "\\r";
    } else if (c == '\b') {
      v += "\\b";
    } else if (c == 27) {
      v += "\\e";
    } else if (c < 32 || c >= 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      v += hex;
    } else {
      v += static_cast<char>(c);
    }
  }
  if (!eol) v += "\\c";
  if (v.size() > 1000) v = v.substr(0, 1000) + "... (" + std::to_string(line.size()) + " bytes)";
  return v;
}

// Each line keeps its '\n', so "a\nb" gives "a\n" and "b", and a missing line end at the close of
// the text counts as a difference. Empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto nl = text.find('\n', start);
    const auto end = nl == std::string::npos ? text.size() : nl + 1;
    result.push_back(text.substr(start, end - start));
    start = end;
  }
  return result;
}

// A literal must equal the whole line, line end included. A regex must match the whole line
// without its line end, and a line that lacks one does not match any regex.
bool matches(const Item& e, const std::string& actual) {
  if (!e.isregex) return e.text == actual;
  // std::regex recurses per character, so a huge line could overflow the stack.
  if (actual.empty() || actual.back() != '\n' || actual.size() > 8192) return false;
  return std::regex_match(actual.begin(), actual.end() - 1, e.re);
}

// Compares one stream or file; on a difference writes a unified-style diff and returns false.
bool compare(const std::vector<Item>& expected, const std::string& text, const std::string& what,
             std::ostream& report) {
  const auto actual = lines(text);
  const std::size_t n = expected.size(), m = actual.size();
  bool same = n == m;
  for (std::size_t i = 0; same && i < n; ++i) same = matches(expected[i], actual[i]);
  if (same) return true;

  // e and a are positions in expected and actual. A ' ' entry uses both, '-' has its line at e and
  // '+' at a; the other position just records where the walk stood, for the hunk header.
  struct Op {
    char tag;
    std::size_t e, a;
  };
  std::vector<Op> ops;
  // The table grows with the product of both line counts: 4000 by 4000 lines still fit. Beyond
  // that the diff is simply every expected line removed and every actual line added.
  if (n * m <= 16'000'000) {
    // Longest common subsequence from the back, then walk it forwards.
    std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
    // lcs[i][j] is the length for the lines from i and j onwards. The extra row and column of
    // zeros stand for an exhausted side.
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        lcs[i][j] = matches(expected[i], actual[j]) ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::size_t i = 0, j = 0;
    // On a tie the expected line goes first, so '-' lines come before '+' lines. For expected A, B
    // and actual B, lcs[1][0] is 1 and lcs[0][1] is 0, so A is removed and B is then a common
    // line.
    while (i < n || j < m) {
      if (i < n && j < m && matches(expected[i], actual[j])) ops.push_back({' ', i++, j++});
      else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) ops.push_back({'-', i++, j});
      else ops.push_back({'+', i, j++});
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) ops.push_back({'-', i, 0});
    for (std::size_t j = 0; j < m; ++j) ops.push_back({'+', n, j});
  }

  report << "  --- expected " << what << "\n  +++ actual " << what << "\n";
  constexpr std::size_t context = 3;
  std::vector<std::size_t> changes;
  for (std::size_t q = 0; q < ops.size(); ++q)
    if (ops[q].tag != ' ') changes.push_back(q);
  // Each round prints one hunk and moves g past its changes. With three lines of context, changes
  // at 5 and 12 are 7 apart and share a hunk, while 5 and 13 get one each.
  for (std::size_t g = 0; g < changes.size();) {
    // A hunk takes in every further change whose context would touch its own.
    std::size_t last = g;
    while (last + 1 < changes.size() && changes[last + 1] - changes[last] <= 2 * context + 1) ++last;
    const std::size_t from = changes[g] >= context ? changes[g] - context : 0;
    const std::size_t to = std::min(ops.size(), changes[last] + context + 1);
    std::size_t ecount = 0, acount = 0;
    for (std::size_t q = from; q < to; ++q) {
      // Context lines count on both sides, as a unified diff header requires.
      if (ops[q].tag != '+') ++ecount;
      if (ops[q].tag != '-') ++acount;
    }
    report << "  @@ -" << ops[from].e + 1 << "," << ecount << " +" << ops[from].a + 1 << "," << acount << " @@\n";
    for (std::size_t q = from; q < to; ++q) {
      const Op& op = ops[q];
      std::string shown;
      // A context line is shown as it actually came, which for a regex means the text that
      // matched; a removed regex is shown as its pattern.
      if (op.tag != '-') shown = visible(actual[op.a]);
      else if (expected[op.e].isregex) shown = "\\~" + expected[op.e].text;
      else shown = visible(expected[op.e].text);
      report << "  " << op.tag << shown << "\n";
    }
    g = last + 1;
  }
  return false;
}

// ok tells an unreadable file from an empty one, as both return an empty string.
std::string slurp(const fs::path& p, bool& ok) {
  std::ifstream in(p, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs one case; returns true when it passed, and writes the report of a failure.
bool runcase(const Case& c, const fs::path& exe, std::ostream& report) {
  const char* tmp = std::getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/ombrelix-t-XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) {
    report << "  cannot make a temporary directory: " << std::strerror(errno) << "\n";
    return false;
  }
  const fs::path dir = templ;
  bool ok = true;
  Outcome r;
  // A missing fixture or a failed copy thus fails this case with a message and does not end the
  // whole run.
  try {
    const fs::path bin = dir / "ombrelix";
    fs::copy_file(exe, bin);
    fs::permissions(bin, fs::perms::owner_all, fs::perm_options::add);
    if (c.hasstartup && !c.nostartup) fs::copy_file(c.startup, dir / "ombrelix.omx");
    else if (!c.hasstartup) std::ofstream(dir / "ombrelix.omx").flush();
    // Copied after the start-up text and with overwriting, so a file: line that names ombrelix.omx
    // replaces it.
    for (const auto& [name, from] : c.files) {
      const fs::path to = dir / name;
      if (to.has_parent_path()) fs::create_directories(to.parent_path());
      fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }
    r = run(dir, bin, c.args, c.env, c.input, c.limit);
  } catch (const fs::filesystem_error& e) {
    r.failure = e.what();
  }

  if (!r.failure.empty()) {
    report << "  " << r.failure << "\n";
    ok = false;
  } else {
    if (r.timedout) {
      report << "  timed out after " << case_timeout.count() << " s and was killed\n";
      ok = false;
    } else if (!r.exited) {
      report << "  status: expected " << c.status << ", killed by signal " << r.status << " (" << strsignal(r.status) << ")\n";
      ok = false;
    } else if (r.status != c.status) {
      report << "  status: expected " << c.status << ", got " << r.status << "\n";
      ok = false;
    }
    // compare() stands before && ok so that it runs even after an earlier failure; the other way
    // round its diff would be missing from the report.
    ok = compare(c.out.items, r.out, "stdout", report) && ok;
    ok = compare(c.err.items, r.err, "stderr", report) && ok;
    for (const auto& [name, block] : c.after) {
      bool found = false;
      const std::string content = slurp(dir / name, found);
      if (!found) {
        report << "  file " << name << " was not written\n";
        ok = false;
      } else {
        ok = compare(block.items, content, "file " + name, report) && ok;
      }
    }
  }

  const char* keep = std::getenv("OMBRELIX_KEEP");
  if (keep && std::string(keep) == "1") {
    std::cout << "kept " << dir.string() << "\n";
  } else {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  return ok;
}

}  // namespace

// Returns 2 for wrong usage or format errors, 1 if a case failed and 0 otherwise, which includes a
// run where each case was skipped or filtered out.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool skiplimits = false;
  if (!args.empty() && args.front() == "--skip-limits") {
    skiplimits = true;
    args.erase(args.begin());
  }
  if (args.size() < 2) {
    std::cerr << "usage: transcript [--skip-limits] OMBRELIX-BINARY FILE.t [CASE-NAME-PART...]\n";
    return 2;
  }
  // With SIGPIPE ignored, writing to a program that has closed its input fails with EPIPE, which
  // run() handles, instead of killing the runner.
  signal(SIGPIPE, SIG_IGN);
  const fs::path exe = fs::absolute(args[0]);
  const std::vector<std::string> only(args.begin() + 2, args.end());

  std::vector<std::string> errors;
  const auto cases = Parser(args[1]).parse(errors);
  if (!errors.empty()) {
    for (const auto& e : errors) std::cout << e << "\n";
    std::cout << "transcript: format errors, no case was run\n";
    return 2;
  }

  int passed = 0, failed = 0, skipped = 0;
  for (const auto& c : cases) {
    // A case is selected when its name contains at least one of the given parts; without parts
    // every case is.
    if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& s) {
          return c.name.find(s) != std::string::npos;
        }))
      continue;
    if (c.limit > 0 && skiplimits) {
      std::cout << "SKIP " << c.name << " (memory limit under a sanitizer build)\n";
      ++skipped;
      continue;
    }
    std::ostringstream report;
    if (runcase(c, exe, report)) {
      std::cout << "ok   " << c.name << "\n";
      ++passed;
    } else {
      std::cout << "FAIL " << c.name << " (" << args[1] << ":" << c.line << ")\n" << report.str();
      ++failed;
    }
    // Shows each result as soon as its case is done, even when the output goes to a pipe or file.
    std::cout.flush();
  }
  std::cout << "transcript: " << passed << " passed, " << failed << " failed";
  if (skipped > 0) std::cout << ", " << skipped << " skipped";
  std::cout << "\n";
  return failed > 0 ? 1 : 0;
}
