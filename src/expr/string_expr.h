// String expressions as C values: one operand stands as it is, a
// concatenation becomes a call of the run-time routine CAT_S, which joins
// its arguments into a slot of the string ring. Comparisons of any two
// string expressions become strcmp tests.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Whether the text is a string operand or a string expression.
bool isStringText(const Translator& t, const std::string& text);

// A$ -> A$;  A$ + "x" + B$ -> CAT_S(3, A$, "x", B$)
std::string cStringValue(Translator& t, const std::string& text);

// The C test of `left op right` for two string texts (op one of = <> < >
// <= >=): strcmp(L, R) < 0, !strcmp(L, R) for =.
std::string cStringComparison(Translator& t, const std::string& left, const std::string& op,
                              const std::string& right);

// Rewrites every string comparison of a condition that has a concatenation
// on a side, or an ordering operator, into its strcmp test. The plain
// forms (A$ = "x", A$ <> B$) are left to rewriteLogical.
void rewriteStringComparisons(Translator& t, std::string& text);

// A concatenation that is an argument of a call becomes its CAT_S value:
// LEN(A$ + "c") -> LEN(CAT_S(2, A$, "c")); a fractional literal given to a
// string routine that takes a whole number is rounded: LEFT$(A$, 2.5) ->
// LEFT$(A$, 2).
void rewriteStringArguments(Translator& t, std::string& text);
// The same without the first look for a call and a '+', '.' or 'E', for a
// caller whose own scan has seen them.
void rewriteCallArguments(Translator& t, std::string& text);

}  // namespace vorn
