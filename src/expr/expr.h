// Expression rewriting, in place and by local text rules: the arithmetic
// side (^, MOD, !), the logical side (=, <>, AND, OR, NOT, EOF, string
// comparisons) and array subscripts. Pieces of a statement go through
// trimBlanks, rewriteArithmetic, rewriteLogical (conditions only) and
// rewriteSubscripts, in that order.
#pragma once

#include <string>

namespace vorn {

struct Translator;

void rewriteArithmetic(Translator& t, std::string& text);
// The operator part of rewriteArithmetic alone (^, MOD, /, !), without the
// logical rewrite of an assignment's right side.
void rewriteArithmeticOperators(Translator& t, std::string& text);
void rewriteLogical(Translator& t, std::string& text);
// The EOF(n) part of rewriteLogical alone: EOF(1) -> eof(fp_1).
void rewriteEofCalls(Translator& t, std::string& text);
void rewriteSubscripts(Translator& t, std::string& text);

// The operands of the infix operator of length n at 1-based position p.
struct Operands {
  std::string left;
  long leftStart = 0;  // position just before the left operand
  std::string right;
  long rightEnd = 0;   // position just after the right operand
};
Operands findOperands(Translator& t, const std::string& text, long p, long n);

// Replaces the operator op ("^", "MOD", "=", "<>") at position p and its
// operands by the C form; p becomes where the caller's scan goes on.
void rewriteOperator(Translator& t, std::string& text, long& p, const std::string& op);

}  // namespace vorn
