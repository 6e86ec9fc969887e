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

// A literal of digits alone: vartyp classes it as an INTEGER whatever its
// size (unless a CONST has been given that spelling as its name), so the
// rules that only ask for its class need not ask.
bool isDigitLiteral(const Translator& t, std::string_view text);

// Calls visit(piece, end) for each piece of the text between separators
// (isSeparator) at its top level, outside literals and parentheses, empty
// ones included, until it returns false. `end` is the position of the
// separator, or the text's size for the last piece; a text that ends inside
// a literal or a parenthesis has no last piece.
template <typename IsSeparator, typename Visit>
void forEachTopLevelPiece(std::string_view text, IsSeparator isSeparator, Visit visit) {
  int depth = 0;
  bool quote = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    bool atEnd = i == text.size();
    char c = atEnd ? '\0' : text[i];
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0 || (!atEnd && !isSeparator(c))) continue;
    if (!visit(text.substr(start, i - start), i)) return;
    start = i + 1;
  }
}

// Calls visit(token) for each blank-separated token of the top level of
// the text, empty ones included, until it returns false.
template <typename Visit>
void forEachTopLevelToken(std::string_view text, Visit visit) {
  forEachTopLevelPiece(text, [](char c) { return c == ' '; },
                       [&](std::string_view token, std::size_t) { return visit(token); });
}

// The search for characters outside string literals over a text that
// does not change while it is walked, the searches going forward. The text
// is searched with find, not character by character: most statements hold
// few of the characters a rewrite acts at. The position of the next quote
// is kept from one search to the next, so a text without literals costs
// one find per character found. A stretch that a caller skips holds its
// literals whole.
class LiteralWalk {
 public:
  // A walk that starts at `from`, inside a literal when `quote`.
  explicit LiteralWalk(std::string_view text, std::size_t from = 0, bool quote = false)
      : text_(text), quoteAt_(text.find('"', from)), quote_(quote) {}

  std::string_view text() const { return text_; }
  bool inLiteral() const { return quote_; }

  // Position of the first `c` (not a '"') outside literals from `from` on,
  // or npos.
  std::size_t next(std::size_t from, char c) {
    for (;;) {
      if (quoteAt_ < from) quoteAt_ = text_.find('"', from);
      if (!quote_) {
        std::size_t at = text_.find(c, from);
        if (at < quoteAt_) return at;
      }
      if (quoteAt_ == std::string_view::npos) return quoteAt_;
      quote_ = !quote_;
      from = quoteAt_ + 1;
    }
  }

 private:
  std::string_view text_;
  std::size_t quoteAt_;  // the first quote from the last search's start on
  bool quote_;
};

// Position of the first `c` (not a '"') outside literals from `from` on,
// or npos, for a single search. `quote` tells whether `from` lies inside
// a literal and follows the walk.
inline std::size_t nextOutsideLiterals(std::string_view text, std::size_t from, char c,
                                       bool& quote) {
  LiteralWalk walk(text, from, quote);
  std::size_t at = walk.next(from, c);
  quote = walk.inLiteral();
  return at;
}

// The TypeCode of one operand, asked of vartyp once and only when a rule
// needs it.
class OperandCode {
 public:
  OperandCode(const Translator& t, std::string_view operand) : t_(t), operand_(operand) {}
  int get();

 private:
  const Translator& t_;
  std::string_view operand_;
  int code_ = 0;
  bool known_ = false;
};

// Whether C gives an operand of the top level (no operator, no comparison)
// an integer value: an integer variable or literal, a rounded value, IDIV.
bool isIntegerOperand(const Translator& t, std::string_view operand, OperandCode& code);

// Whether rewriteLogical can change the text: it acts only at a
// relational character, at the words OR, AND, NOT and EOF, and on "&&"
// beside "||". Literals are not told apart here, which only lets more
// texts through.
bool mayHoldLogic(std::string_view text);

// rewriteLogical for a text that mayHoldLogic has already let through.
void rewriteLogicalChecked(Translator& t, std::string& text);

// The left operand of the last plain comparison (A = B, A <> B) whose
// TypeCode the string comparison rewrite has asked of vartyp, for the
// comparison rewrite after it, which asks for the same operand again.
struct ComparedOperand {
  std::string text;
  int code = 0;
  bool known = false;
};

// rewriteStringComparisons, noting the operand in `compared`.
void rewriteStringComparisons(Translator& t, std::string& text, ComparedOperand& compared);

// True when the '(' at position p opens the subscripts of a listed array.
bool opensArraySubscripts(const Translator& t, const std::string& text, long p);

}  // namespace vorn
