// Rules that all graphics statement translators share: reading a point
// '(x, y)' into TokenList slots 1 and 2, the window update line, and the
// three ways a graphics statement of the wrong form ends the run.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// The text without its first and last character (a point's parentheses).
std::string withoutEnds(const std::string& text);

// Strips the parentheses of a point item and splits the rest at ",": x is
// then TokenList slot 1, y slot 2. Returns the item count. The item is
// taken by value because it is usually a TokenList slot itself.
int splitpoint(Translator& t, std::string item);

// splitpoint that also checks for exactly two values and copies them out.
bool readPoint(Translator& t, const std::string& item, std::string& x, std::string& y);

// With window update on (no -u), drawing ends with a refresh of window 0.
void applyUpdateRule(Translator& t);

// The statement text from 1-based position `from`, outer blanks removed.
std::string argumentText(const Translator& t, long from);

// The same, passed through rewriteGraphicsText.
std::string rewrittenArguments(Translator& t, long from);

// The expressions of graphics arguments get the operator rewriting (^,
// MOD, / and !) before the subscripts, so that 'LINE (0, 0)-(9, 9), C% MOD 6'
// and 'CIRCLE (X, Y), R ^ 2' give valid C.
void rewriteGraphicsText(Translator& t, std::string& text);

// The graphics routines are called without prototypes, so every number
// must arrive in the type the routine takes.
// An argument for an int parameter: as it is when it is an int already,
// else cast ('2' stays '2', 'C / 2' becomes '(int)(C / 2)').
std::string intArgument(const Translator& t, const std::string& text);
// "(int)" before a value, with parentheses around an expression.
std::string intCast(const Translator& t, const std::string& text);
// An argument for a double parameter: as it is when it is floating.
std::string doubleArgument(const Translator& t, const std::string& text);

// The dispatcher's final error: "... cannot be translated ! ...".
[[noreturn]] void finalError(Translator& t);
// "ERROR on line N probably wrong number of arguments in:" + the statement.
[[noreturn]] void countError(Translator& t);
// GET and XGETGE name the whole line instead.
[[noreturn]] void getCountError(Translator& t);

}  // namespace vorn
