// GOSUB and RETURN through a stack of return-point numbers: each GOSUB site
// gets its number and a label after it; RETURN pops a number and a switch
// at the end of the function jumps to that site's label.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Writes a GOSUB to the C label `label` (such as "Lab_500") at `indent`.
void writeGosub(Translator& t, const std::string& label);
// Writes the return dispatch of the function being closed, when it has a
// RETURN, and forgets the function's GOSUB sites.
void writeReturnDispatch(Translator& t);

}  // namespace vorn
