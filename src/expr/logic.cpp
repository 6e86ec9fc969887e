// Logical and relational expressions, rewritten in place: = and <> become
// == and != (a strcmp test when the left operand is a string), OR, AND and
// NOT become ||, && and !, and EOF(n) a call of eof on the stream fp_n.
#include "core/basic_string.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/expr_text.h"
#include "expr/string_expr.h"

namespace vorn {

// A$ = "x" -> strcmp(A$, "x") == 0; A = B -> A == B. Only the left operand
// decides between the two forms.
[[noreturn]] static void stringExpressionError(Translator& t, const std::string& text) {
  fatal(t, 1, "ERROR in line No" + fmtD(t.lineNumber) + " \n" +
                  "string expressions not (yet) allowed in logical: " + text);
}

// Whether a '+' follows the right operand that ends at 1-based position
// `end`: a string comparison whose right side is a concatenation.
static bool concatenationFollows(const std::string& text, long end) {
  while (charAt(text, end) == ' ') ++end;
  return charAt(text, end) == '+';
}

void rewriteComparison(Translator& t, std::string& text, long& p, const std::string& op) {
  bool isEqual = op == "=";
  Operands o = findOperands(t, text, p, isEqual ? 1 : 2);
  int code = vartyp(t, o.left);
  if (code == kStringExpr) stringExpressionError(t, text);
  if (code == kString || code == kStringElem) {
    // strcmp takes one string on each side; a concatenation on the right
    // would be taken apart as C pointer arithmetic.
    if (concatenationFollows(text, o.rightEnd)) stringExpressionError(t, text);
    std::string test = "strcmp(" + o.left + ", " + o.right + ")" + (isEqual ? " == 0" : " != 0");
    spliceOperation(t, text, o, test);
    p += static_cast<long>(o.right.size()) + 14;
    return;
  }
  // The operator's characters give way to the C ones; the rest stays.
  text.replace(static_cast<std::size_t>(p - 1), isEqual ? 1 : 2, isEqual ? "==" : "!=");
  checkExpressionRoom(t, text);
  p += 1;
}

// A keyword counts only with no letter on either side; a missing
// neighbour counts as a blank.
static bool keywordAt(const std::string& text, long i, std::string_view word) {
  if (charAt(text, i) != word[0] || !textAt(text, i, word)) return false;
  char before = i > 1 ? charAt(text, i - 1) : ' ';
  char after = charAt(text, i + static_cast<long>(word.size()));
  return !isLetter(before) && !isLetter(after);
}

static void replaceAt(Translator& t, std::string& text, long i, long n, const std::string& with) {
  text.replace(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(n), with);
  checkExpressionRoom(t, text);
}

// EOF(1) -> eof(fp_1): the file number is the text up to the ')', trimmed.
static void rewriteEof(Translator& t, std::string& text, long i) {
  long length = static_cast<long>(text.size());
  long j = i + 4;
  while (charAt(text, j) != ')' && j < length) ++j;
  std::string number = trimmed(basic::mid(text, i + 4, j - i - 4));
  replaceAt(t, text, i, j - i, "eof(fp_" + number);
}

// Rewrites one keyword at i when there is one; i may advance past it.
static void rewriteKeyword(Translator& t, std::string& text, long& i) {
  switch (charAt(text, i)) {
    case 'O':
      if (keywordAt(text, i, "OR")) replaceAt(t, text, i++, 2, "||");
      break;
    case 'A':
      if (keywordAt(text, i, "AND")) replaceAt(t, text, i++, 3, "&&");
      break;
    case 'N':
      if (keywordAt(text, i, "NOT")) replaceAt(t, text, i, 3, "!");
      break;
    case 'E':
      if (keywordAt(text, i, "EOF")) rewriteEof(t, text, i);
      break;
  }
}

void rewriteEofCalls(Translator& t, std::string& text) {
  if (text.find("EOF") == std::string::npos) return;
  bool quote = false;
  for (long i = 1; i <= static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    if (c == '"') quote = !quote;
    if (!quote && c == 'E' && keywordAt(text, i, "EOF")) rewriteEof(t, text, i);
  }
}

void rewriteLogical(Translator& t, std::string& text) {
  static const std::string equals = "=", differs = "<>";
  rewriteStringComparisons(t, text);
  bool quote = false;
  for (long i = 1; i <= static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    // Literals keep their text: "A OR B" is no condition.
    if (c == '"') quote = !quote;
    if (quote || c == '"') continue;
    if (c == '=' && charAt(text, i - 1) == ' ')
      rewriteOperator(t, text, i, equals);
    else if (c == '<' && charAt(text, i + 1) == '>')
      rewriteOperator(t, text, i, differs);
    else
      rewriteKeyword(t, text, i);
  }
}

}  // namespace vorn
