// The variable and function records with their indexes, and writedefs which
// both LIST and SAVE use.
#include <algorithm>
#include <iterator>

#include "session/session.h"
#include "symbols/symbols.h"

Symbols::Symbols() { addvar("PREVIOUS", nullptr); }

const std::vector<Symbols::Varpos>& Symbols::varsnamed(std::string_view name) const {
  static const std::vector<Varpos> none;
  const auto it = varindex_.find(name);
  return it == varindex_.end() ? none : it->second;
}

VarDef& Symbols::addvar(const std::string& name, Nodeptr value) {
  auto slot = varindex_.find(name);
  if (slot == varindex_.end()) slot = varindex_.emplace(name, std::vector<Varpos>{}).first;
  vars.push_back(VarDef{name, std::move(value)});
  try {
    slot->second.push_back(std::prev(vars.end()));
  } catch (...) {
    vars.pop_back();
    throw;
  }
  return vars.back();
}

namespace {

// Moves a mark that stands at a record about to go to the record before it.
template <class List, class It>
void unmark(const typename List::value_type*& mark, List& list, It gone) {
  if (mark != &*gone) return;
  mark = gone == list.begin() ? nullptr : &*std::prev(gone);
}

}  // namespace

bool Symbols::erasevars(std::string_view name, const VarDef*& mark) {
  const auto slot = varindex_.find(name);
  if (slot == varindex_.end()) return false;
  std::vector<Varpos>& records = slot->second;
  bool removed = false;
  for (auto r = records.begin(); r != records.end();) {
    if (*r == vars.begin()) {
      ++r;
      continue;
    }
    unmark(mark, vars, *r);
    vars.erase(*r);
    r = records.erase(r);
    removed = true;
  }
  if (records.empty()) varindex_.erase(slot);
  return removed;
}

FuncDef* Symbols::findfunc(std::string_view name) { return funcindex_.find(name); }

FuncDef& Symbols::addfunc(const std::string& name, Nodeptr params, Nodeptr body) {
  funcs.push_back(FuncDef{name, std::move(params), std::move(body)});
  try {
    funcindex_.insert(&funcs.back());
  } catch (...) {
    funcs.pop_back();
    throw;
  }
  return funcs.back();
}

bool Symbols::erasefunc(std::string_view name, const FuncDef*& mark) {
  const FuncDef* f = funcindex_.find(name);
  if (!f) return false;
  const auto it = std::find_if(funcs.begin(), funcs.end(), [f](const FuncDef& g) { return &g == f; });
  unmark(mark, funcs, it);
  funcindex_.erase(name);
  funcs.erase(it);
  return true;
}

namespace {

// A record that an earlier one of its name hides (PREVIOUS's own first
// record aside). A file's LET replaces the first record of a name, so a
// file can hold only one record per name: the one that shows.
bool hidden(const Symbols& sym, std::list<VarDef>::const_iterator v) {
  for (const Symbols::Varpos& it : sym.varsnamed(v->name)) {
    if (it == sym.vars.begin()) continue;
    return std::list<VarDef>::const_iterator(it) != v;
  }
  return false;
}

}  // namespace

void writedefs(const Session& s, std::string& out, std::list<VarDef>::const_iterator firstvar,
               std::list<FuncDef>::const_iterator firstfunc, bool forfile) {
  for (auto v = firstvar; v != s.symbols.vars.cend(); ++v) {
    if (forfile && hidden(s.symbols, v)) continue;
    if (forfile) out += "LET ";
    out += v->name;
    out += " = ";
    printnode(s, out, v->value.get(), forfile);
    out += '\n';
  }
  for (auto f = firstfunc; f != s.symbols.funcs.cend(); ++f) {
    if (forfile) out += "DEFINE ";
    out += f->name;
    out += '(';
    const Children& params = kids(f->params.get());
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (i) out += ',';
      printnode(s, out, params[i].get(), forfile);
    }
    out += ") = ";
    printnode(s, out, f->body.get(), forfile);
    out += '\n';
  }
}
