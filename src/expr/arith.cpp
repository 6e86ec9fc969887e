// Arithmetic expressions. Not written yet: text passes unchanged.
#include "analysis/basic_string.h"
#include "expr/expr.h"

namespace vorn {

void rewriteArithmetic(Translator&, std::string&) {}
void rewriteSubscripts(Translator&, std::string& text) { trimBlanks(text); }
Operands findOperands(Translator&, const std::string&, long, long) { return {}; }
void rewriteOperator(Translator&, std::string&, long&, const std::string&) {}

}  // namespace vorn
