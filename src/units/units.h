// Units and dimensions: the registries, the unit-expression reader, the text
// forms of dimension vectors, the ? command and conversion of results.
#pragma once
#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

struct Node;

constexpr int MAXDIMS = 15;
constexpr std::size_t UNITTEXTSIZE = 160;  // unit texts: 159 characters at most

struct DimVector { int16_t e[MAXDIMS]; };
struct Dimnum {
  double value;
  DimVector dims;
};

struct DimensionDef {
  std::string name;
  DimVector dims;
};
struct UnitDef {
  std::string name;
  double factor;  // these units in one base unit of its vector
  DimVector dims;
};

// Fundamental dimensions come first, in slot order, then the derived ones.
extern std::list<DimensionDef> dimlist;
extern DimensionDef* fundtail;
extern DimensionDef* dimtail;
extern int16_t dimcount;
extern std::list<UnitDef> unitlist;
extern UnitDef* unittail;

void initdimnum(Dimnum& d);
bool hasdimension(const Dimnum& d);
bool samedims(const Dimnum& a, const Dimnum& b);
bool samevector(const DimVector& a, const DimVector& b);
void copydimnum(Dimnum& dest, const Dimnum& src);
const DimensionDef* nthdim(int n);
const DimensionDef* finddim(const char* name);

void dodimension(char* args);
void dounit(char* args);

// ---- unit-expression reader ----------------------------------------------------------
// Returns -1 (nothing read, or an error reported), 1 (dimension names only)
// or 0 (a unit was read).
int16_t getunit(const char*& cursor, int sign, Dimnum& d);
int getexponent(char* word);
void singular(char* word);

// ---- display -------------------------------------------------------------------------------
bool putdims(std::FILE* out, const DimVector& v);
void showdims(const Dimnum& d);
void putunit(std::string& text, int slot, int n);
void defaultunit(const Dimnum& d, std::string& text);
void showunits(const Dimnum& d);
void listall();
void doquery(char* args);

// ---- conversion -------------------------------------------------------------------------------
// target is null when the line had no '='.
void showresult(const Node* node, const char* target);
