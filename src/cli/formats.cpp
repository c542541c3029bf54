// The output formats: each input line gets exactly one line of output, so a
// program that feeds lines through a pipe always has one answer per question.
#include "cli/cli.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "ombrelix.h"

namespace {

// These switches are skipped among the leading ones but do not choose a format.
bool isscript(std::string_view a) { return a == "--script" || a == "-s"; }

// Nothing is printed as it comes: the line's result holds it all. The
// terse format still gives the diagnostics on the error stream, as a
// script's are.
class Formatconsole : public ombrelix::Console {
 public:
  // Holds a reference, so the standard console must outlive this object.
  Formatconsole(Stdconsole& std, Format format) : std_(std), format_(format) {}
  void out(std::string_view) override {}
  void err(std::string_view text) override { diagnostic(text); }
  void warn(std::string_view text) override { diagnostic(text); }
  void result(const ombrelix::Result&, std::string_view) override {}
  void note(std::string_view text) override { diagnostic(text); }
  // Refused at once, so a question cannot swallow an input line that was meant as the next
  // expression.
  bool ask(std::string_view, std::string&) override { return false; }
  int key() override { return 0; }

 private:
  void diagnostic(std::string_view text) {
    // JSON drops the text here because the result's message and notes go into its object. For
    // terse, err flushes standard output first, which keeps earlier answers ahead of the
    // diagnostic.
    if (format_ == Format::terse) std_.err(text);
  }
  Stdconsole& std_;
  Format format_;
};

const char* kindname(ombrelix::Kind k) {
  using ombrelix::Kind;
  switch (k) {
    case Kind::number: return "number";
    case Kind::fraction: return "fraction";
    case Kind::real: return "real";
    case Kind::dimensioned: return "dimensioned";
    case Kind::formula: return "formula";
    case Kind::message: return "message";
    case Kind::error: return "error";
    case Kind::none: break;
  }
  return "none";
}

const char* statusname(ombrelix::Status s) {
  return s == ombrelix::Status::ok ? "ok" : s == ombrelix::Status::quit ? "quit" : "failed";
}

bool numeric(ombrelix::Kind k) {
  using ombrelix::Kind;
  return k == Kind::number || k == Kind::fraction || k == Kind::real || k == Kind::dimensioned;
}

std::string jsonline(const ombrelix::Engine& engine, std::string_view input, const ombrelix::Result& r) {
  // The ordered variant keeps the fields in the order they are assigned below.
  nlohmann::ordered_json j;
  j["input"] = input;
  j["status"] = statusname(r.status);
  j["kind"] = kindname(r.kind);
  // Null for a formula, a message, an error or no result, so a reader need not tell a real 0 from
  // a missing value.
  j["value"] = numeric(r.kind) ? nlohmann::ordered_json(r.value) : nullptr;
  j["number"] = r.kind == ombrelix::Kind::error ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(r.number);
  j["unit"] = r.unit;
  nlohmann::ordered_json dims = nlohmann::ordered_json::object();
  const std::vector<std::string> names = engine.dimensions();
  // Only nonzero exponents are listed, so a plain number gets an empty object. The double bound
  // guards against lists of different length.
  for (std::size_t i = 0; i < r.dims.size() && i < names.size(); ++i)
    if (r.dims[i]) dims[names[i]] = r.dims[i];
  j["dims"] = dims;
  j["text"] = r.text;
  const bool failed = r.status == ombrelix::Status::failed;
  if (failed) j["error"] = {{"code", r.error}, {"message", r.message}};
  else j["error"] = nullptr;
  // r.message holds the error text after a failure and the warnings otherwise, so it goes into one
  // of the two fields, not both.
  j["warnings"] = failed ? std::string() : r.message;
  j["notes"] = r.notes;
  // Input that is no UTF-8 is still answered.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::string terseline(const ombrelix::Result& r) {
  // A failure or a message still gives an empty line, which keeps answers in step with the input.
  return (r.status == ombrelix::Status::failed || r.kind == ombrelix::Kind::message ? std::string() : r.shown) + '\n';
}

}  // namespace

bool formatswitch(std::string_view a) { return a == "--json" || a == "--terse" || a == "-t"; }

Format formatof(int argc, char** argv) {
  Format format = Format::plain;
  // Stops at the first argument that is no switch. The last format wins: --json -t gives terse.
  for (int i = 1; i < argc && (formatswitch(argv[i]) || isscript(argv[i])); ++i) {
    const std::string_view a = argv[i];
    if (a == "--json") format = Format::json;
    else if (formatswitch(a)) format = Format::terse;
  }
  return format;
}

int runformat(Format format, Stdconsole& console, int argc, char** argv, const std::string& progdir,
              const std::string& user) {
  // Skips the same switches as formatof, so both agree on where the expression begins.
  int first = 1;
  while (first < argc && (formatswitch(argv[first]) || isscript(argv[first]))) ++first;
  Formatconsole quiet(console, format);
  ombrelix::Options options;
  // Joined without a separator, so progdir must bring its own trailing slash.
  options.startup = progdir + "ombrelix.omx";
  options.notes = true;
  options.user = user;
  // The engine is given quiet, which is declared earlier and therefore destroyed after it.
  ombrelix::Engine engine(quiet, ombrelix::posixhost(), options);
  bool failed = false;
  const auto answer = [&](std::string_view input) {
    const ombrelix::Result r = engine.line(input);
    console.out(format == Format::json ? jsonline(engine, input, r) : terseline(r));
    // One failed line marks the whole run, and later successes do not clear it; the exit status is
    // then 1.
    failed = failed || r.status == ombrelix::Status::failed;
    return r.status != ombrelix::Status::quit;
  };
  if (first < argc) {
    std::string line = argv[first];
    // The arguments are rejoined with single spaces: 2, + and 3 become "2 + 3", answered as one
    // line.
    for (int i = first + 1; i < argc; ++i) (line += ' ') += argv[i];
    answer(line);
    return failed ? 1 : 0;
  }
  std::string typed;
  // Ends at the end of input or on a quit. Through a pipe, answers stay buffered until more input
  // has to be read, and are written before that wait.
  while (console.readline("", typed))
    if (!answer(typed)) break;
  return failed ? 1 : 0;
}
