// The Python module: an engine per object, results as plain attributes, and
// a failed line raised as ombrelix.Error when asked for.
#include <pybind11/eval.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <map>
#include <memory>

#include "ombrelix.h"

namespace py = pybind11;

namespace {

// Pairs the engine's own result with its dimension exponents keyed by name, since the engine
// reports them only by slot.
struct Result {
  ombrelix::Result r;
  std::map<std::string, int> dims;
};

// Owns one console and the engine built on it. Both sit behind unique_ptr, so the object can be
// moved, as when clone() returns it to Python, while the console keeps the address the engine was
// given. It cannot be copied; clone() is the way to a second engine.
class Engine {
 public:
  Engine(const std::string& startup, bool confined, bool raising)
      : console_(std::make_unique<ombrelix::Quietconsole>()),
        engine_(std::make_unique<ombrelix::Engine>(*console_, confined ? ombrelix::confinedhost() : ombrelix::posixhost(),
                                                   options(startup))),
        names_(engine_->dimensions()),
        raising_(raising) {}

  // Runs the line first and decides about raising afterwards, so a raised error still carries the
  // full result.
  Result line(std::string_view text, py::object raising) {
    Result out{engine_->line(text), {}};
    // Slot i of the exponents belongs to name i, and zero exponents are left out: with names
    // LENGTH and TIME, exponents 1 and -1 give {LENGTH: 1, TIME: -1}, while a plain number gives
    // an empty dict.
    for (std::size_t i = 0; i < out.r.dims.size() && i < names_.size(); ++i)
      if (out.r.dims[i]) out.dims[names_[i]] = out.r.dims[i];
    // None means the setting given at construction; an explicit False silences a raising engine
    // for this one line.
    const bool raise = raising.is_none() ? raising_ : raising.cast<bool>();
    if (raise && out.r.status == ombrelix::Status::failed) {
      // The class is created in Python when the module is set up, so it is looked up there by name
      // at the time of the failure.
      py::object error = py::module_::import("ombrelix").attr("Error")(out.r.message, out.r.error);
      // The cast copies out, so the exception's result outlives this call.
      error.attr("result") = py::cast(out);
      // error_already_set picks up the pending Python error when it is constructed, so the error
      // must be set before the throw.
      PyErr_SetObject(error.get_type().ptr(), error.ptr());
      throw py::error_already_set();
    }
    return out;
  }
  // Loading and saving hand back the Status; the raising setting applies to line() alone.
  ombrelix::Status load(const std::string& path) { return engine_->load(path); }
  ombrelix::Status loadtext(std::string_view text) { return engine_->loadtext(text); }
  ombrelix::Status save(const std::string& path, bool all) { return engine_->save(path, all); }
  std::vector<std::string> completions(std::string_view before, std::string_view word) const {
    return engine_->completions(before, word);
  }
  Engine clone() const { return Engine(*engine_, names_, raising_); }
  // Python receives a new list converted from the vector, so changing it leaves names_ as it was.
  const std::vector<std::string>& dimensions() const { return names_; }

 private:
  // Builds the copy on a console of its own rather than the source's, and takes over the names and
  // the raising setting.
  Engine(const ombrelix::Engine& from, std::vector<std::string> names, bool raising)
      : console_(std::make_unique<ombrelix::Quietconsole>()),
        engine_(std::make_unique<ombrelix::Engine>(from.clone(*console_))),
        names_(std::move(names)),
        raising_(raising) {}
  // Static because the constructor calls it while the members are still being initialized.
  static ombrelix::Options options(const std::string& startup) {
    ombrelix::Options o;
    o.startup = startup;
    return o;
  }
  // Must stay declared before engine_: members are initialized in this order, and engine_ is built
  // from *console_. Destruction runs in reverse, so the engine goes first.
  std::unique_ptr<ombrelix::Quietconsole> console_;
  std::unique_ptr<ombrelix::Engine> engine_;
  std::vector<std::string> names_;
  bool raising_;
};

}  // namespace

PYBIND11_MODULE(ombrelix, m) {
  m.doc() = "Numbers with units of measure: the Ombrelix engine.";
  py::enum_<ombrelix::Status>(m, "Status")
      .value("OK", ombrelix::Status::ok)
      .value("FAILED", ombrelix::Status::failed)
      .value("QUIT", ombrelix::Status::quit);
  py::enum_<ombrelix::Kind>(m, "Kind")
      .value("NONE", ombrelix::Kind::none)
      .value("NUMBER", ombrelix::Kind::number)
      .value("FRACTION", ombrelix::Kind::fraction)
      .value("REAL", ombrelix::Kind::real)
      .value("DIMENSIONED", ombrelix::Kind::dimensioned)
      .value("FORMULA", ombrelix::Kind::formula)
      .value("MESSAGE", ombrelix::Kind::message)
      .value("ERROR", ombrelix::Kind::error);

  // The getters return by value, so Python gets copies and cannot alter a Result through them.
  // Truth means not failed, so a line that quits counts as true.
  py::class_<Result>(m, "Result")
      .def_property_readonly("status", [](const Result& r) { return r.r.status; })
      .def_property_readonly("kind", [](const Result& r) { return r.r.kind; })
      .def_property_readonly("value", [](const Result& r) { return r.r.value; })
      .def_property_readonly("number", [](const Result& r) { return r.r.number; })
      .def_property_readonly("unit", [](const Result& r) { return r.r.unit; })
      .def_property_readonly("shown", [](const Result& r) { return r.r.shown; })
      .def_property_readonly("dims", [](const Result& r) { return r.dims; })
      .def_property_readonly("text", [](const Result& r) { return r.r.text; })
      .def_property_readonly("error", [](const Result& r) { return r.r.error; })
      .def_property_readonly("message", [](const Result& r) { return r.r.message; })
      .def_property_readonly("notes", [](const Result& r) { return r.r.notes; })
      .def("__bool__", [](const Result& r) { return r.r.status != ombrelix::Status::failed; })
      .def("__repr__", [](const Result& r) {
        return "<ombrelix.Result " + (r.r.status == ombrelix::Status::failed ? "failed: " + r.r.message : r.r.shown) + ">";
      });

  // Defined in Python so that it is an ordinary exception class.
  py::exec(R"(
class Error(Exception):
    """A line that failed: message is what it said, code its error code."""
    def __init__(self, message, code):
        super().__init__(message.rstrip("\n"))
        self.message = message
        self.code = code
        self.result = None
)", m.attr("__dict__"));

  py::class_<Engine>(m, "Engine")
      .def(py::init<const std::string&, bool, bool>(), py::arg("startup") = "", py::arg("confined") = false,
           py::arg("raise_errors") = false,
           "An engine with the units built in, or those of the start-up file named.")
      .def("line", &Engine::line, py::arg("text"), py::arg("raise_errors") = py::none(),
           "Handles one line as the program does and returns its Result.")
      .def("load", &Engine::load, py::arg("path"))
      .def("loadtext", &Engine::loadtext, py::arg("text"))
      .def("save", &Engine::save, py::arg("path"), py::arg("all") = false)
      .def("completions", &Engine::completions, py::arg("before"), py::arg("word"))
      .def("clone", &Engine::clone)
      .def_property_readonly("dimensions", &Engine::dimensions);
}
