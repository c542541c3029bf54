// The C interface: an engine on a console that keeps nothing, since each
// result holds what its line printed.
#include <memory>
#include <new>

#include "ombrelix.h"
#include "ombrelix_c.h"

namespace {

// Puts the C++ engine behind plain C functions that share one handle. omx_line runs a line and
// stores its result there, and the omx_result functions only read that stored result. Strings
// handed out belong to the handle, so those of a result must be copied before the next omx_line or
// omx_free.
const std::string nothing;

// omx_result_kind casts by number, so the two enumerations must agree.
static_assert(static_cast<int>(ombrelix::Kind::error) == OMX_ERROR && static_cast<int>(ombrelix::Kind::none) == OMX_NONE);

}  // namespace

// Member order matters: the engine keeps a pointer to the console, and dims is filled by asking
// the finished engine.
struct omx_engine {
  ombrelix::Quietconsole console;
  ombrelix::Engine engine;
  ombrelix::Result last;
  // Kept here because the engine returns the names by value; omx_dimension needs storage that
  // outlives its call.
  std::vector<std::string> dims;
  omx_engine(const ombrelix::Options& options, ombrelix::Host& host)
      : engine(console, host, options), dims(engine.dimensions()) {}
};

extern "C" {

omx_engine* omx_new(const char* startup, int confined) {
  try {
    ombrelix::Options options;
    if (startup) options.startup = startup;
    // The caller owns it until omx_free.
    return std::make_unique<omx_engine>(options, confined ? ombrelix::confinedhost() : ombrelix::posixhost()).release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void omx_free(omx_engine* engine) { std::unique_ptr<omx_engine> gone(engine); }

static omx_status cstatus(ombrelix::Status s) {
  return s == ombrelix::Status::ok ? OMX_OK : s == ombrelix::Status::quit ? OMX_QUIT : OMX_FAILED;
}

omx_status omx_line(omx_engine* e, const char* text, size_t length) {
  try {
    e->last = e->engine.line(std::string_view(text, length));
  } catch (const std::bad_alloc&) {
    // The exception came before the assignment, so last still holds the previous line's answer and
    // must be cleared.
    e->last = ombrelix::Result{};
    e->last.status = ombrelix::Status::failed;
    e->last.kind = ombrelix::Kind::error;
    e->last.error = OMX_E_MEMORY;
  }
  return cstatus(e->last.status);
}

omx_status omx_load(omx_engine* e, const char* path) {
  try {
    // Leaves last alone: the omx_result functions go on describing the latest omx_line.
    return cstatus(e->engine.load(path));
  } catch (const std::bad_alloc&) {
    return OMX_FAILED;
  }
}

omx_status omx_result_status(const omx_engine* e) { return cstatus(e->last.status); }
omx_kind omx_result_kind(const omx_engine* e) { return static_cast<omx_kind>(e->last.kind); }
double omx_result_value(const omx_engine* e) { return e->last.value; }
const char* omx_result_number(const omx_engine* e) { return e->last.number.c_str(); }
const char* omx_result_unit(const omx_engine* e) { return e->last.unit.c_str(); }
const char* omx_result_shown(const omx_engine* e) { return e->last.shown.c_str(); }
const char* omx_result_text(const omx_engine* e) { return e->last.text.c_str(); }
int omx_result_dim(const omx_engine* e, size_t index) {
  return index < e->last.dims.size() ? e->last.dims[index] : 0;
}
const char* omx_dimension(const omx_engine* e, size_t index) {
  // Null past the end lets a caller count up from 0 until the names run out.
  return index < e->dims.size() ? e->dims[index].c_str() : nullptr;
}
int omx_result_error(const omx_engine* e) { return e->last.error; }
const char* omx_result_message(const omx_engine* e) { return e->last.message.c_str(); }
size_t omx_result_notes(const omx_engine* e) { return e->last.notes.size(); }
const char* omx_result_note(const omx_engine* e, size_t index) {
  return index < e->last.notes.size() ? e->last.notes[index].c_str() : nothing.c_str();
}

}  // extern "C"
