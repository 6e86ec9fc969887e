// The braces of BASIC blocks, shared by the control-flow families.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

struct Translator;

// A condition through all the expression rewriters.
std::string cCondition(Translator& t, std::string_view text);
// The condition of a loop that runs UNTIL `text`: "NOT (text)" the default
// way; with -Q the C negation of the condition, since QuickBASIC's NOT of
// a number is bitwise.
std::string cUntilCondition(Translator& t, const std::string& text);
// A numeric expression through the arithmetic and subscript rewriters.
std::string cExpression(Translator& t, std::string_view text);
// Writes `head` ("if(...)", "while(...)") and opens its block.
void openBlock(Translator& t, std::string_view head);
// Writes the "}" of the innermost block and sets `handled`.
void closeBlock(Translator& t);
// "}" / `between` / "{" at the depth of the block: the block goes on with
// another branch (else, else if).
void reopenBlock(Translator& t, std::string_view between);

// The stack of open loops, for EXIT DO / EXIT FOR: a loop opens with
// pushLoop after its head and closes with popLoop after its "}", which
// writes the exit label when an EXIT from an inner loop jumps to it.
void pushLoop(Translator& t, char kind, bool pretest = false);
void popLoop(Translator& t);

}  // namespace vorn
