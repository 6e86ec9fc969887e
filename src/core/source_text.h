// The lexical clean-up that every source line gets as it is read (see
// source_text.cpp for what it changes).
#pragma once

#include <string>

namespace vorn {

struct Translator;
class DefLetters;

// Cleans `line`, line `lineNumber` of the source, in place; stops the run
// with a message that names the line at a fault no later pass would see.
// True when the line changed.
bool cleanSourceLine(Translator& t, std::string& line, int lineNumber);
// The same for a line of the whole source read in order: `letters` follows
// the DEFtype statements, and a name with the suffix of its letter's type
// loses it ('I%' under DEFINT I is 'I').
bool cleanSourceLine(Translator& t, std::string& line, int lineNumber, DefLetters& letters);

// Stops the run when the parentheses of a statement do not pair, or when
// it ends in an operator that has no operand after it.
void checkParentheses(Translator& t, const std::string& stmt);

}  // namespace vorn
