// Symbols: the user's variables and functions with their name indexes, and
// the text of their definitions for LIST and SAVE.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "expr/expr.h"
#include "lexer/lexer.h"

struct Session;

struct VarDef {
  std::string name;
  Nodeptr value;  // a value or an unevaluated tree
  int16_t busy = 0;
};
struct FuncDef {
  std::string name;
  Nodeptr params;  // NT_CALL container of NT_NAME nodes, from slot 0
  Nodeptr body;
};

// The lists keep declaration order for listings, SAVE and first-match
// rules; the indexes find the records of a name.
struct Symbols {
  using Varpos = std::list<VarDef>::iterator;
  std::list<VarDef> vars;  // always begins with PREVIOUS
  std::list<FuncDef> funcs;

  Symbols();
  VarDef& previous() { return vars.front(); }
  // Every record of the name in list order (PREVIOUS's first record too).
  const std::vector<Varpos>& varsnamed(std::string_view name) const;
  VarDef& addvar(const std::string& name, Nodeptr value);
  // Removes the records of the name after the first record of the list.
  bool erasevars(std::string_view name, const VarDef*& mark);
  FuncDef* findfunc(std::string_view name);
  FuncDef& addfunc(const std::string& name, Nodeptr params, Nodeptr body);
  bool erasefunc(std::string_view name, const FuncDef*& mark);
  // True when the lists and the indexes hold the same records in the same
  // order (for tests and fuzzers).
  bool wellformed() const;

 private:
  Nameindex<std::vector<Varpos>> varindex_;
  Recordindex<FuncDef> funcindex_;
};

// Appends the variables from firstvar and the functions from firstfunc
// (either may be the end of its list); forfile writes LET and DEFINE lines.
void writedefs(const Session& s, std::string& out, std::list<VarDef>::const_iterator firstvar,
               std::list<FuncDef>::const_iterator firstfunc, bool forfile);
