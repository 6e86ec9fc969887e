// GOSUB and RETURN through a stack of return-point numbers: each GOSUB site
// gets its number and a label after it; RETURN pops a number and a switch
// at the end of the function jumps to that site's label.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Writes a GOSUB to the C label `label` (such as "Lab_500") at `indent`.
void writeGosub(Translator& t, const std::string& label);
// "int j__base = j__lev;" among the declarations of a procedure that holds
// a GOSUB, and "j__lev = j__base;" on each of its ways out: QuickBASIC drops
// a procedure's pending return points when it ends.
void saveGosubLevel(Translator& t);
void restoreGosubLevel(Translator& t);
// Writes the return dispatch of the function being closed, when it has a
// RETURN, and forgets the function's GOSUB sites.
void writeReturnDispatch(Translator& t);

}  // namespace vorn
