// What the C functions of SUBs, FUNCTIONs and DEF FNs share: the main
// program's stream set aside while one is written, and a FUNCTION's
// result variable.
#pragma once

#include <string>

namespace vorn {

struct Translator;
struct Scope;

// With main-program lines after a procedure, the main program waits while
// the procedure is written: its stream and its GOSUB sites are set aside.
void leaveMain(Translator& t);
void resumeMain(Translator& t);
// "float fn__result = 0;" or "char fn__S[LMAX] = "";" for t.currentFunction.
std::string resultDeclaration(const Translator& t);
// return fn__result; (a string result through the string ring).
void writeResultReturn(Translator& t);
// -Q: "T$[0] = '\0';" for each string local its declaration left uncleared.
bool writeStringResets(Translator& t, const Scope& scope);
// "static int  n_int = 0;" for each name of the scope's STATIC statements.
bool writeStaticNames(Translator& t, const Scope& scope);

}  // namespace vorn
