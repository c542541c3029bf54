// The engine: one session behind the embedder's console, with each line's
// output, diagnostics, value and notes gathered into its result.
#include <utility>

#include "ombrelix.h"
#include "shell/shell.h"
#include "shell/snapshot.h"

namespace ombrelix {

// Passes everything on to the embedder's console and keeps what belongs to
// the current line.
class Engine::Capture : public Console {
 public:
  Capture(Console& to, bool notes) : to_(&to), notes_(notes) {}
  Result line;
  bool valued = false;  // the line gave a value

  void begin() {
    line = Result{};
    valued = false;
  }
  void out(std::string_view text) override {
    line.text += text;
    to_->out(text);
  }
  void err(std::string_view text) override {
    line.message += text;
    to_->err(text);
  }
  void warn(std::string_view text) override {
    line.message += text;
    to_->warn(text);
  }
  void result(const Result& r, std::string_view text) override {
    line.kind = r.kind;
    line.value = r.value;
    line.number = r.number;
    line.unit = r.unit;
    line.shown = r.shown;
    line.dims = r.dims;
    line.text += text;
    valued = true;
    to_->result(r, text);
  }
  bool typed() const override { return true; }
  void note(std::string_view text) override {
    line.notes.emplace_back(text.substr(0, text.find_last_not_of('\n') + 1));
    if (notes_) to_->note(text);
  }
  bool ask(std::string_view prompt, std::string& answer) override { return to_->ask(prompt, answer); }
  int key() override { return to_->key(); }
  void flush() override { to_->flush(); }
  bool interrupted() override { return to_->interrupted(); }

  Console& to() const { return *to_; }
  bool notes() const { return notes_; }

 private:
  Console* to_;
  bool notes_;
};

namespace {

Status statusof(const Session& s) { return s.quit ? Status::quit : s.failed() ? Status::failed : Status::ok; }

}  // namespace

Engine::Engine(std::unique_ptr<Capture> capture, std::unique_ptr<Session> session, Host& host)
    : capture_(std::move(capture)), session_(std::move(session)), host_(&host) {}

Engine::Engine(Console& console, Host& host, const Options& options)
    : capture_(std::make_unique<Capture>(console, options.notes)),
      session_(std::make_unique<Session>(*capture_, host)),
      host_(&host) {
  Session& s = *session_;
  // Notes are always gathered; the console sees them only when asked for.
  s.set.notes = true;
  // The start-up file is read as the program reads it: its bytes compared
  // with the snapshot, its lines run when they differ.
  if (options.startup.empty()) {
    if (!restorebuiltin(s, startupsnapshot)) readfile(s, OMBRELIX_DATAFILE, true);
  } else if (!restorestartup(s, startupsnapshot, options.startup.c_str())) {
    readfile(s, options.startup.c_str(), true);
  }
  // The start-up file and the user's own have full rights.
  if (!options.user.empty() && !s.quit) readfile(s, options.user.c_str(), true);
  markstartup(s);
  s.set.unattended = options.unattended;
  capture_->begin();
}

Engine::~Engine() = default;
Engine::Engine(Engine&&) noexcept = default;
Engine& Engine::operator=(Engine&&) noexcept = default;

Result Engine::line(std::string_view text) {
  Session& s = *session_;
  Capture& c = *capture_;
  c.begin();
  char buf[LINESIZE];
  if (setline(s, buf, text)) doline(s, buf);
  Result r = std::move(c.line);
  r.status = statusof(s);
  r.error = s.errorcode;
  if (r.status == Status::failed) r.kind = Kind::error;
  else if (!c.valued && r.kind == Kind::none && !r.text.empty()) r.kind = Kind::message;
  // The value of a line that failed later is no answer.
  if (r.kind == Kind::error) {
    r.value = 0;
    r.number.clear();
    r.unit.clear();
    r.shown.clear();
  }
  return r;
}

Status Engine::load(const std::string& path) {
  Session& s = *session_;
  capture_->begin();
  s.clearerror();
  readfile(s, path.c_str());
  const bool problem = !capture_->line.message.empty();
  capture_->begin();
  return s.quit ? Status::quit : problem ? Status::failed : Status::ok;
}

Status Engine::loadtext(std::string_view text) {
  Session& s = *session_;
  capture_->begin();
  s.clearerror();
  readtext(s, text);
  const bool problem = !capture_->line.message.empty();
  capture_->begin();
  return s.quit ? Status::quit : problem ? Status::failed : Status::ok;
}

Status Engine::save(const std::string& path, bool all) {
  std::string reason;
  Session& s = *session_;
  const Textsource text = [&s, all](const Textsink& put) { savetext(s, all, put); };
  return host_->save(path, text, reason) == Saved::ok ? Status::ok : Status::failed;
}

std::vector<std::string> Engine::completions(std::string_view before, std::string_view word) const {
  return ::completions(*session_, before, word);
}

Engine Engine::clone(Console& console) const {
  auto capture = std::make_unique<Capture>(console, capture_->notes());
  auto session = std::make_unique<Session>(*capture, *host_);
  copysession(*session_, *session);
  return Engine(std::move(capture), std::move(session), *host_);
}

std::vector<std::string> Engine::dimensions() const {
  std::vector<std::string> names;
  int slot = 0;
  for (const DimensionDef& d : session_->units.dims)
    if (slot++ < session_->units.dimcount) names.push_back(d.name);
  return names;
}

}  // namespace ombrelix
