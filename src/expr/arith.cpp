// Arithmetic expressions, rewritten in place: ^ becomes pow(), MOD an
// integer remainder of rounded operands, a ! outside literals a full stop,
// and a division of integers a floating division, as BASIC divides.
// Operands are found by the blanks of the canonical layout; blanks inside
// parentheses or string literals do not end an operand.
#include "core/basic_string.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/expr_text.h"
#include "expr/qb_expr.h"
#include "expr/string_expr.h"

namespace vorn {

static constexpr std::size_t kMaxExpressionLength = 1024;

void checkExpressionRoom(Translator& t, const std::string& text) {
  if (text.size() <= kMaxExpressionLength) return;
  fatal(t, 1, "vorn: expression longer than 1024 characters in line No" +
                  fmtD(t.lineNumber) + " :" + t.stmt);
}

[[noreturn]] static void parsingError(Translator& t, const std::string& text) {
  fatal(t, 1, "ERROR in parsing math expression: " + text + " in line No" +
                  fmtD(t.lineNumber) + " ");
}

// Walks left from the operator to the blank (or unmatched '(') that ends
// the left operand.
static void findLeftOperand(Translator& t, const std::string& text, long p, Operands& o) {
  long k = p - 1;
  while (k > 0 && charAt(text, k) == ' ') --k;
  if (k == 0) parsingError(t, text);
  long m = k;
  int depth = 0;
  bool quote = false;
  char c = charAt(text, m);
  if (c == '"') quote = true;
  else if (c == ')') depth = 1;
  for (;;) {
    if (!quote && ((c == ' ' && depth == 0) || (c == '(' && depth < 0))) break;
    if (--m == 0) break;
    c = charAt(text, m);
    if (c == '"') quote = !quote;
    else if (!quote && c == ')') ++depth;
    else if (!quote && c == '(') --depth;
  }
  o.left = basic::mid(text, m + 1, k - m);
  o.leftStart = m;
}

// Walks right to the blank, unmatched ')' or end that ends the right
// operand. A comma at the top level ends it as well: the operand of an
// argument or subscript that is not the last one must not take in the
// comma and the arguments after it.
static void findRightOperand(const std::string& text, long p, long n, Operands& o) {
  long length = static_cast<long>(text.size());
  long k = p + n;
  while (charAt(text, k) == ' ' && k < length) ++k;
  long m = k;
  int depth = 0;
  bool quote = false;
  char c = charAt(text, m);
  if (c == '"') quote = true;
  else if (c == '(') depth = 1;
  for (;;) {
    bool delimiter = (c == ' ' || c == ',') && depth == 0;
    if (!quote && (delimiter || (c == ')' && depth < 0))) break;
    if (m > length) break;
    c = charAt(text, ++m);
    if (c == '"') quote = !quote;
    else if (!quote && c == '(') ++depth;
    else if (!quote && c == ')') --depth;
  }
  o.right = k <= length ? basic::mid(text, k, m - k) : std::string();
  o.rightEnd = m;
}

Operands findOperands(Translator& t, const std::string& text, long p, long n) {
  Operands o;
  findLeftOperand(t, text, p, o);
  findRightOperand(text, p, n, o);
  return o;
}

void spliceOperation(Translator& t, std::string& text, const Operands& o,
                     const std::string& replacement) {
  // Keeps LEFT$(text, leftStart) and the text from rightEnd on.
  text.replace(static_cast<std::size_t>(o.leftStart),
               static_cast<std::size_t>(o.rightEnd - 1 - o.leftStart), replacement);
  checkExpressionRoom(t, text);
}

// MOD and \ bind less tightly than * and /: their operands take in the
// products and quotients on either side ("A * B MOD C" is (A * B) MOD C).
static void takeInProducts(Translator& t, const std::string& text, Operands& o) {
  auto product = [&](long p) {
    char c = charAt(text, p);
    return (c == '*' || c == '/') && charAt(text, p - 1) == ' ' && charAt(text, p + 1) == ' ';
  };
  while (o.leftStart > 2 && product(o.leftStart - 1)) {
    Operands before = findOperands(t, text, o.leftStart - 1, 1);
    o.left = basic::mid(text, before.leftStart + 1, o.leftStart - before.leftStart - 1) + " " +
             o.left;
    o.leftStart = before.leftStart;
  }
  while (charAt(text, o.rightEnd) == ' ' && product(o.rightEnd + 1)) {
    Operands after = findOperands(t, text, o.rightEnd + 1, 1);
    o.right += basic::mid(text, o.rightEnd, after.rightEnd - o.rightEnd);
    o.rightEnd = after.rightEnd;
  }
}


// A divisor that is a number literal which does not round to 0.
static bool isNonzeroLiteral(const std::string& operand) {
  if (operand.empty()) return false;
  for (char c : operand)
    if (!isDigit(c) && c != '.') return false;
  return basic::val(operand) >= 0.5;
}

// "A MOD 3" -> "((int)(.5+A)) % ((int)(.5+3))"; any other divisor is
// checked: "A MOD B" -> "q__mod((int)(.5+A), (int)(.5+B), line)".
// The blanks around % keep the name renaming from reading it as a suffix.
static std::string remainder(Translator& t, const Operands& o) {
  if (isNonzeroLiteral(o.right)) return "((int)(.5+" + o.left + ")) % ((int)(.5+" + o.right + "))";
  markUsed(t, Routine::q_mod);
  return "q__mod((int)(.5+" + o.left + "), (int)(.5+" + o.right + "), " +
         std::to_string(t.lineNumber) + ")";
}

// "A ^ B" -> "pow(A,B)"; MOD as above.
void rewriteOperator(Translator& t, std::string& text, long& p, const std::string& op) {
  if (op == "=" || op == "<>") {
    rewriteComparison(t, text, p, op);
    return;
  }
  bool isPower = op == "^";
  Operands o = findOperands(t, text, p, isPower ? 1 : 3);
  if (!isPower) takeInProducts(t, text, o);
  // ^ binds tighter than a sign: -X ^ 2 is -(X ^ 2).
  std::string sign;
  if (isPower && o.left.size() > 1 && (o.left[0] == '-' || o.left[0] == '+')) {
    sign = o.left.substr(0, 1);
    o.left.erase(0, 1);
  }
  std::string replacement =
      isPower ? sign + "pow(" + o.left + "," + o.right + ")" : remainder(t, o);
  spliceOperation(t, text, o, replacement);
  // The scan goes on at the replacement's start: an operand in parentheses
  // may hold an operator of the same level, "A MOD (B MOD C)".
  p = o.leftStart;
}

// An operand that C already divides with its fraction. A parenthesised
// operand is not known to be floating.
static bool isFloating(const Translator& t, const std::string& operand) {
  if (operand.empty() || operand[0] == '(') return false;
  int code = vartyp(t, operand);
  return code == kSingle || code == kDouble || code == kSingleElem || code == kDoubleElem;
}

// Position of the innermost '(' still open at position p, or 0.
static long enclosingParenthesis(const std::string& text, long p) {
  int depth = 0;
  bool quote = false;
  for (long q = p - 1; q >= 1; --q) {
    char c = charAt(text, q);
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == ')') ++depth;
    if (c == '(' && depth-- == 0) return q;
  }
  return 0;
}

// "7 / 2" -> "(double)7 / 2": C would drop the fraction of a division of
// integers. Divisions with a floating operand keep their text, and so do
// subscripts of arrays, which C wants integer.
static void rewriteDivision(Translator& t, std::string& text, long& i) {
  Operands o = findOperands(t, text, i, 1);
  if (isFloating(t, o.left) || isFloating(t, o.right)) return;
  long open = enclosingParenthesis(text, o.leftStart + 1);
  if (open > 0 && opensArraySubscripts(t, text, open)) return;
  static const std::string cast = "(double)";
  text.insert(static_cast<std::size_t>(o.leftStart), cast);
  checkExpressionRoom(t, text);
  i += static_cast<long>(cast.size());
}

// The scan below acts only at '!', '^', '/' and " MOD "; a text without
// any of them comes out unchanged.
static bool mayHoldOperator(const std::string& text) {
  for (long i = 1; i <= static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    if (c == '!' || c == '^' || c == '/' || c == '\\' || (c == 'M' && textAt(text, i, "MOD")))
      return true;
  }
  return false;
}

// "7 \ 2" -> "IDIV(7,2,line)": the operands rounded, the quotient
// truncated, a divisor that rounds to 0 a run-time error.
static void rewriteIntegerDivision(Translator& t, std::string& text, long& i) {
  Operands o = findOperands(t, text, i, 1);
  takeInProducts(t, text, o);
  std::string replacement =
      "IDIV(" + o.left + "," + o.right + "," + std::to_string(t.lineNumber) + ")";
  spliceOperation(t, text, o, replacement);
  i = o.leftStart;
  markUsed(t, Routine::IDIV);
  t.hdr.math = true;
}

namespace {

// The operators of one precedence level, rewritten in one scan from the
// left, the levels in BASIC's order: ^, then / (which C must see with a
// floating operand), then \, then MOD.
enum class Level { kPower, kDivision, kIntegerDivision, kModulo };

// Whether the character at i (1-based) ends a name: 'X!' is the SINGLE X
// beside an X of another DEFtype.
bool afterName(const std::string& text, long i) {
  long start = i - 1;
  while (start >= 1 && (isLetter(charAt(text, start)) || isDigit(charAt(text, start)) ||
                        charAt(text, start) == '_' || charAt(text, start) == '.'))
    --start;
  return start < i - 1 && isLetter(charAt(text, start + 1));
}

bool levelAt(const std::string& text, long i, Level level) {
  char c = charAt(text, i);
  switch (level) {
    case Level::kPower: return c == '^';
    case Level::kDivision: return c == '/';
    case Level::kIntegerDivision:
      return c == '\\' && charAt(text, i - 1) == ' ' && charAt(text, i + 1) == ' ';
    case Level::kModulo: return c == ' ' && textAt(text, i, " MOD ");
  }
  return false;
}

void rewriteLevel(Translator& t, std::string& text, Level level) {
  bool quote = false;
  for (long i = 1; i <= static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    if (c == '"') quote = !quote;
    if (quote || c == '"') continue;
    if (level == Level::kPower && c == '!') {
      if (!afterName(text, i)) text[i - 1] = '.';  // 2! is the C literal 2.
      continue;
    }
    if (i > static_cast<long>(text.size()) - 2 || !levelAt(text, i, level)) continue;
    switch (level) {
      case Level::kPower:
        rewriteOperator(t, text, i, "^");
        t.hdr.math = true;
        break;
      case Level::kDivision: rewriteDivision(t, text, i); break;
      case Level::kIntegerDivision: rewriteIntegerDivision(t, text, i); break;
      case Level::kModulo:
        ++i;
        rewriteOperator(t, text, i, "MOD");
        break;
    }
  }
}

}  // namespace

void rewriteArithmeticOperators(Translator& t, std::string& text) {
  if (t.opt.qb) qbRewriteStr(t, text);
  rewriteStringArguments(t, text);
  if (!mayHoldOperator(text)) return;
  text.insert(text.begin(), ' ');
  for (Level level : {Level::kPower, Level::kDivision, Level::kIntegerDivision, Level::kModulo})
    rewriteLevel(t, text, level);
  text.erase(0, 1);
}

// The right side of an assignment also goes through the logical rewrite;
// its target and its = are left alone.
static void rewriteAssignedValue(Translator& t, std::string& text) {
  long length = static_cast<long>(text.size());
  long k = 1;
  while (k < length && charAt(text, k) != '=') ++k;
  if (k >= length) {
    rewriteLogical(t, text);
    return;
  }
  std::string value = basic::mid(text, k + 2);
  rewriteLogical(t, value);
  text.resize(static_cast<std::size_t>(k + 1));  // LEFT$(text, k + 1)
  text += value;
  checkExpressionRoom(t, text);
}

void rewriteArithmetic(Translator& t, std::string& text) {
  rewriteArithmeticOperators(t, text);
  if (t.opt.logicalAssign && t.assignmentMode) rewriteAssignedValue(t, text);
}

}  // namespace vorn
