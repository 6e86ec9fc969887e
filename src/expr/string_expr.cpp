// String expressions in conditions and CASE tests. The comparison rewriter
// finds each relational operator outside string literals and takes its
// operands up to the nearest boundary at the same depth: an unmatched
// parenthesis, a comma, a logical keyword or another relational operator.
#include "expr/string_expr.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/translator.h"
#include "expr/expr_text.h"

namespace vorn {

namespace {

bool isWordChar(char c) { return isLetter(c) || isDigit(c) || c == '$' || c == '_' || c == '.'; }

// The logical keywords that end an operand, as whole words at p (0-based).
// Each begins with a letter of its own.
constexpr CharSet kLogicalInitials = charSet("AOXNEI");

bool logicalInitial(char c) { return kLogicalInitials[static_cast<unsigned char>(c)]; }

// The keyword test past its initial, which the callers look up first:
// most characters begin no keyword.
bool logicalWordFrom(std::string_view s, std::size_t p) {
  std::string_view word;
  switch (s[p]) {
    case 'A': word = "AND"; break;
    case 'O': word = "OR"; break;
    case 'X': word = "XOR"; break;
    case 'N': word = "NOT"; break;
    case 'E': word = "EQV"; break;
    case 'I': word = "IMP"; break;
    default: return false;
  }
  if (p > 0 && isWordChar(s[p - 1])) return false;
  if (s.substr(p, word.size()) != word) return false;
  std::size_t end = p + word.size();
  return end >= s.size() || !isWordChar(s[end]);
}

bool relationalChar(char c) { return c == '=' || c == '<' || c == '>'; }

// The length of the relational operator at p, or 0.
std::size_t relationalAt(const std::string& s, std::size_t p) {
  if (!relationalChar(s[p])) return 0;
  if (p + 1 < s.size() && (s.compare(p, 2, "<>") == 0 || s.compare(p, 2, "<=") == 0 ||
                           s.compare(p, 2, ">=") == 0))
    return 2;
  return 1;
}

// Start (0-based) of the operand that ends just before `op`.
std::size_t leftBoundary(const std::string& s, std::size_t op) {
  int depth = 0;
  bool quote = false;
  std::size_t p = op;
  while (p > 0) {
    char c = s[p - 1];
    if (c == '"') quote = !quote;
    if (!quote) {
      if (c == ')') ++depth;
      if (c == '(' && depth-- == 0) break;
      if (depth == 0 && (c == ',' || relationalChar(c))) break;
      if (depth == 0 && logicalInitial(c) && logicalWordFrom(s, p - 1)) {
        std::size_t w = p - 1;
        while (w < s.size() && isLetter(s[w])) ++w;
        if (w <= op) return w;
      }
    }
    --p;
  }
  return p;
}

// End (0-based, exclusive) of the operand that starts at `from`.
std::size_t rightBoundary(const std::string& s, std::size_t from) {
  int depth = 0;
  bool quote = false;
  std::size_t p = from;
  for (; p < s.size(); ++p) {
    char c = s[p];
    if (c == '"') quote = !quote;
    if (quote || c == '"') continue;
    if (c == '(') ++depth;
    if (c == ')' && depth-- == 0) break;
    if (depth == 0 && (c == ',' || relationalChar(c))) break;
    if (depth == 0 && logicalInitial(c) && logicalWordFrom(s, p)) break;
  }
  return p;
}

// Whether a relational character stands in the text, inside a literal or not.
bool holdsRelationalChar(const std::string& text) {
  for (char c : text)
    if (relationalChar(c)) return true;
  return false;
}

// One side of a comparison, whose TypeCode is asked of vartyp once and
// only when a test needs it.
class Side {
 public:
  Side(const Translator& t, const std::string& text)
      : t_(t), text_(text), digits_(isDigitLiteral(t, text)) {}

  // A single operand: a literal of digits, a name, an element or a call.
  bool single() { return digits_ || (code() != kStringExpr && code() != kNumericExpr); }
  // Notes the operand and its TypeCode when it has been asked for.
  void note(ComparedOperand& compared) const {
    if (!known_) return;
    compared.text = text_;
    compared.code = code_;
    compared.known = true;
  }
  // A string value, as isStringText tells it.
  bool string() {
    if (text_.empty() || digits_) return false;
    int c = code();
    return c == kString || c == kStringElem || c == kStringExpr ||
           (c == kConstName && isStringConst(t_, text_));
  }

 private:
  int code() {
    if (!known_) code_ = vartyp(t_, text_), known_ = true;
    return code_;
  }

  const Translator& t_;
  const std::string& text_;
  bool digits_;
  int code_ = 0;
  bool known_ = false;
};

}  // namespace

bool isStringText(const Translator& t, const std::string& text) {
  return Side(t, text).string();
}

std::string cStringValue(Translator& t, const std::string& text) {
  std::string value = trimmed(text);
  if (vartyp(t, value) != kStringExpr) return value;
  std::vector<std::string> items = splitItems(t, value, '+');
  if (items.size() < 2) return value;
  markUsed(t, Routine::CAT_S);
  t.hdr.stringRing = true;
  if (++t.lineJoins > t.joinSlots) t.joinSlots = t.lineJoins;
  std::string call = "CAT_S(" + std::to_string(items.size());
  for (const std::string& item : items) call += ", " + item;
  return call + ")";
}

std::string cStringComparison(Translator& t, const std::string& left, const std::string& op,
                              const std::string& right) {
  std::string test = "strcmp(" + cStringValue(t, left) + ", " + cStringValue(t, right) + ")";
  if (op == "=") return "!" + test;
  return test + " " + (op == "<>" ? "!=" : op) + " 0";
}

void rewriteStringComparisons(Translator& t, std::string& text) {
  ComparedOperand compared;
  rewriteStringComparisons(t, text, compared);
}

void rewriteStringComparisons(Translator& t, std::string& text, ComparedOperand& compared) {
  if (!holdsRelationalChar(text)) return;
  bool quote = false;
  // The operands are taken into buffers of the walk: vartyp reads strings.
  std::string left, right;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] == '"') quote = !quote;
    if (!relationalChar(text[p])) continue;
    std::size_t n = quote ? 0 : relationalAt(text, p);
    if (n == 0) continue;
    std::size_t start = leftBoundary(text, p);
    std::size_t end = rightBoundary(text, p + n);
    left.assign(trimmedView(std::string_view(text).substr(start, p - start)));
    right.assign(trimmedView(std::string_view(text).substr(p + n, end - p - n)));
    std::string_view op = std::string_view(text).substr(p, n);
    Side leftSide(t, left), rightSide(t, right);
    bool plain = (op == "=" || op == "<>") && leftSide.single() && rightSide.single();
    if (plain) leftSide.note(compared);
    if (plain || !(leftSide.string() || rightSide.string())) {
      p += n - 1;
      continue;
    }
    // Keep the blanks that stood around the comparison.
    std::size_t from = text.find_first_not_of(' ', start);
    std::size_t to = text.find_last_not_of(' ', end - 1) + 1;
    std::string test = cStringComparison(t, left, std::string(op), right);
    text.replace(from, to - from, test);
    checkExpressionRoom(t, text);
    p = from + test.size() - 1;
  }
}

}  // namespace vorn

namespace vorn {

namespace {

bool callNameChar(char c) { return isLetter(c) || isDigit(c) || c == '$' || c == '_'; }


// Whether the routine of the call named before `open` takes whole numbers:
// a fractional literal is rounded for it (halves to even, as BASIC does),
// where C would drop the fraction and warn.
bool takesWholeNumbers(const std::string& text, std::size_t open) {
  static constexpr std::string_view kNames[] = {"LEFT$", "RIGHT$", "MID$", "SPACE$", "CHR$"};
  // Every one of them ends with '$'.
  if (open == 0 || text[open - 1] != '$') return false;
  for (std::string_view name : kNames) {
    std::size_t n = name.size();
    if (open >= n && text.compare(open - n, n, name) == 0 &&
        (open == n || !callNameChar(text[open - n - 1])))
      return true;
  }
  return false;
}

std::string roundedLiteral(const Translator& t, const std::string& arg) {
  std::string value = trimmed(arg);
  while (value.size() > 2 && value.front() == '(' &&
         closingParen(value, 0) == value.size() - 1)
    value = trimmed(value.substr(1, value.size() - 2));
  if (isDigitLiteral(t, value)) return arg;  // a whole number already
  bool isLiteral = false;
  int code = vartyp(t, value, isLiteral);
  if (!isLiteral || code != kSingle) return arg;
  return std::to_string(static_cast<long>(std::nearbyint(basic::val(value))));
}

// Whether roundedLiteral can change the argument, whose first non-blank
// is at `lead`: vartyp reads no literal in a text that begins with a
// letter and holds no '"', and a literal of digits is whole already.
bool mayRound(const Translator& t, std::string_view arg, std::size_t lead) {
  if (arg.find('"') != std::string_view::npos) return true;
  if (isLetter(arg[lead])) return false;
  return !isDigitLiteral(t, trimmedView(arg));
}

// Whether the argument, from its first non-blank at `lead`, can be an
// expression of several operands: only a blank or a '+' in it makes one.
bool mayBeExpression(std::string_view arg, std::size_t lead) {
  std::size_t last = arg.find_last_not_of(' ');
  return last > lead && arg.find_first_of(" +", lead) <= last;
}

// Whether rewriteStringArguments can change the text: it needs a call and
// a concatenation or a fraction in it.
bool mayHoldStringArguments(std::string_view text) {
  constexpr auto npos = std::string_view::npos;
  return text.find('(') != npos &&
         (text.find('+') != npos || text.find('.') != npos || text.find('E') != npos);
}

// The argument of a call as the call takes it: its own calls rewritten, a
// concatenation turned into its CAT_S value, a fraction rounded for a
// routine that takes whole numbers. Nothing when it stays as it is.
std::optional<std::string> changedArgument(Translator& t, std::string_view arg,
                                           bool wholeNumbers) {
  std::string own;
  std::string_view text = arg;
  if (mayHoldStringArguments(arg)) {
    own.assign(arg);
    rewriteStringArguments(t, own);
    text = own;
  }
  std::size_t lead = text.find_first_not_of(' ');
  if (lead != std::string_view::npos) {
    // A string expression holds a '$' or a literal.
    if (mayBeExpression(text, lead) && text.find_first_of("$\"") != std::string_view::npos &&
        vartyp(t, trimmed(text)) == kStringExpr)
      return concat(text.substr(0, lead), cStringValue(t, std::string(text)));
    if (wholeNumbers && mayRound(t, text, lead)) {
      std::string whole(text);
      std::string rounded = roundedLiteral(t, whole);
      if (rounded != whole) return concat(text.substr(0, lead), rounded);
    }
  }
  if (text != arg) return std::string(text);
  return std::nullopt;
}

// The arguments of a call, each as changedArgument makes it; false when
// none changes, and `out` is then left as it is.
bool rewrittenArguments(Translator& t, std::string_view list, bool wholeNumbers,
                        std::string& out) {
  bool changed = false;
  forEachTopLevelPiece(list, [](char c) { return c == ','; }, [&](std::string_view arg, std::size_t end) {
    std::optional<std::string> argument = changedArgument(t, arg, wholeNumbers);
    if (argument && !changed) out.assign(list.substr(0, end - arg.size()));
    changed = changed || argument;
    if (changed) {
      if (argument) out += *argument;
      else out += arg;
      if (end < list.size()) out += ',';
    }
    return true;
  });
  return changed;
}

}  // namespace

void rewriteStringArguments(Translator& t, std::string& text) {
  if (mayHoldStringArguments(text)) rewriteCallArguments(t, text);
}

void rewriteCallArguments(Translator& t, std::string& text) {
  bool quote = false;
  std::string args;
  for (std::size_t p = nextOutsideLiterals(text, 0, '(', quote); p != std::string::npos;
       p = nextOutsideLiterals(text, p + 1, '(', quote)) {
    if (p == 0 || !callNameChar(text[p - 1])) continue;
    std::size_t close = closingParen(text, p);
    if (close == std::string::npos) return;
    bool wholeNumbers = takesWholeNumbers(text, p);
    // Arguments without a call, a '+' or a blank are single operands that
    // stay as they are, unless a fraction in them is to be rounded.
    std::string_view list = std::string_view(text).substr(p + 1, close - p - 1);
    if ((wholeNumbers || list.find_first_of("(+ ") != std::string_view::npos) &&
        rewrittenArguments(t, list, wholeNumbers, args)) {
      text.replace(p + 1, close - p - 1, args);
      close = p + args.size() + 1;
    }
    checkExpressionRoom(t, text);
    p = close;
  }
}

}  // namespace vorn
