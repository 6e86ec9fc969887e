// Helpers the expression rewriters share: the room an expression text has,
// the splice of an operator and its operands, the comparison forms and the
// array-name test of the subscript rewriter.
#pragma once

#include <string>
#include <string_view>

#include "expr/expr.h"

namespace vorn {

struct Translator;

// Stops the run when a rewrite has made `text` longer than an expression
// slot (1024 characters) can hold.
void checkExpressionRoom(Translator& t, const std::string& text);

// Replaces the operands `o` and the operator between them by `replacement`;
// the delimiters on both sides stay.
void spliceOperation(Translator& t, std::string& text, const Operands& o,
                     const std::string& replacement);

// The "=" and "<>" forms of rewriteOperator.
void rewriteComparison(Translator& t, std::string& text, long& p, const std::string& op);

// Whether a token of the rewritten C is a comparison or a logical
// connective, whose value is an int 0 or 1.
inline bool isComparisonToken(std::string_view token) {
  if (token.size() == 1) return token[0] == '<' || token[0] == '>';
  if (token.size() != 2) return false;
  return token == "==" || token == "!=" || token == "<=" || token == ">=" || token == "&&" ||
         token == "||";
}

// True when the '(' at position p opens the subscripts of a listed array.
bool opensArraySubscripts(const Translator& t, const std::string& text, long p);

}  // namespace vorn
