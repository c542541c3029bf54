// Symbols and files: user variables and functions, and definitions files
// with the start-up mark.
#pragma once
#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

struct Node;
struct DimensionDef;
struct UnitDef;

struct VarDef {
  std::string name;
  Node* value = nullptr;  // owned: a value or an unevaluated tree
  int16_t busy = 0;
  explicit VarDef(std::string n, Node* v = nullptr) : name(std::move(n)), value(v) {}
  VarDef(const VarDef&) = delete;
  VarDef& operator=(const VarDef&) = delete;
  ~VarDef();
};
struct FuncDef {
  std::string name;
  Node* params = nullptr;  // NT_CALL container of NT_NAME nodes, from slot 0
  Node* body = nullptr;
  FuncDef(std::string n, Node* p, Node* b) : name(std::move(n)), params(p), body(b) {}
  FuncDef(const FuncDef&) = delete;
  FuncDef& operator=(const FuncDef&) = delete;
  ~FuncDef();
};

// varlist always begins with PREVIOUS.
extern std::list<VarDef> varlist;
extern std::list<FuncDef> funclist;
void initvars();

void dolet(char* args);
void dodefine(char* args);
void dolist(char* args);
void dodelete(char* args);
// Writes the variables from firstvar and the functions from firstfunc (either
// may be the end of its list); cmd 1 writes LET/DEFINE lines for a file.
void writedefs(std::FILE* out, std::list<VarDef>::const_iterator firstvar,
               std::list<FuncDef>::const_iterator firstfunc, int16_t cmd);

struct StartupMark {
  const FuncDef* lastfunc = nullptr;
  const VarDef* lastvar = nullptr;
  const UnitDef* lastunit = nullptr;
  const DimensionDef* lastderived = nullptr;
  const DimensionDef* lastfund = nullptr;
};
extern StartupMark startupmark;
void markstartup();
// Keeps the mark off a record that is about to be removed.
void unmarkvar(const VarDef* v);
void unmarkfunc(const FuncDef* f);

void readfile(const char* path);
bool nextline(std::FILE* file, char* buf);
void doload(char* args);
void dosave(char* args);
void savedefs(const char* path, bool all);
