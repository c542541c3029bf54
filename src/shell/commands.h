// The command handlers of commandtable, each taking the rest of its line.
#pragma once
#include "session/session.h"

void dohelp(Session& s, char* args);
void doinfo(Session& s, char* args);
void doquit(Session& s, char* args);
void dotrace(Session& s, char* args);
void dobase(Session& s, char* args);
void dodigits(Session& s, char* args);
void dofraction(Session& s, char* args);
void dosystem(Session& s, char* args);
void dofactor(Session& s, char* args);
void dodimension(Session& s, char* args);
void dounit(Session& s, char* args);
void doscale(Session& s, char* args);
void dolet(Session& s, char* args);
void dodefine(Session& s, char* args);
void dolist(Session& s, char* args);
void dodelete(Session& s, char* args);
void doload(Session& s, char* args);
void dosave(Session& s, char* args);
void doquery(Session& s, char* args);
void dosearch(Session& s, char* args);
void dosymbol(Session& s, char* args);

// Fails a command's line with a syntax error at rest, the text left over
// after what it could read; the dispatcher echoes it after the message.
void leftover(Session& s, const char* rest);

// The message of a line the user interrupted.
inline const char* const interruptedtext = "Interrupted.\n";
// Ends the line once the user interrupts it, after the output row begun so
// far (which is written and emptied); false while the line may go on.
bool stoprow(Session& s, std::string& row);

// Shows a line's result: plain values as they print, dimensioned ones in
// the target unit, or after asking "Convert to: " when there is none.
void showresult(Session& s, const Node* node, const char* target);

// Hints for a person at the terminal. hintword names the first word of the
// text when it is unknown, with close known names. hintformula notes why a
// result stayed a formula: a unit name after '/' or '*' or elsewhere, or a
// name close to a known one.
void hintword(Session& s, const char* text);
void hintformula(Session& s, const Node* result);
