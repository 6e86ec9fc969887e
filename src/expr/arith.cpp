// Arithmetic expressions, rewritten in place: ^ becomes pow(), MOD an
// integer remainder of rounded operands, a ! outside literals a full stop,
// and a division of integers a floating division, as BASIC divides.
// Operands are found by the blanks of the canonical layout; blanks inside
// parentheses or string literals do not end an operand.
#include <array>
#include <cmath>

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

Operands findLeftOperandOf(Translator& t, const std::string& text, long p) {
  Operands o;
  findLeftOperand(t, text, p, o);
  return o;
}

void findRightOperandOf(const std::string& text, long p, long n, Operands& o) {
  findRightOperand(text, p, n, o);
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


// A number literal without a sign: digits and a point.
static bool isPlainLiteral(const std::string& operand) {
  if (operand.empty()) return false;
  for (char c : operand)
    if (!isDigit(c) && c != '.') return false;
  return true;
}

// A literal of digits alone: its value is a whole number, 0 only when
// every digit is, which needs no conversion to tell.
static bool isDigits(std::string_view operand) {
  if (operand.empty()) return false;
  for (char c : operand)
    if (!isDigit(c)) return false;
  return true;
}

static bool digitsAreNonzero(std::string_view digits) {
  return digits.find_first_not_of('0') != std::string_view::npos;
}

// A divisor that is a number literal which does not round to 0 (.5
// rounds to 0, half to even).
static bool isNonzeroLiteral(const std::string& operand) {
  if (isDigits(operand)) return digitsAreNonzero(operand);
  return isPlainLiteral(operand) && std::rint(basic::val(operand)) != 0;
}

// An operand of MOD rounded as BASIC rounds it: to the nearest integer,
// half to even, below zero as above it. A literal that adding one half
// rounds alike keeps that form.
static std::string modOperand(Translator& t, const std::string& operand) {
  if (isDigits(operand)) return "(int)(.5+" + operand + ")";
  if (isPlainLiteral(operand)) {
    double v = basic::val(operand);
    if (v - std::floor(v) != 0.5) return "(int)(.5+" + operand + ")";
  }
  // An INTEGER or LONG value needs no rounding.
  if (isIntegerValued(t, operand)) return "(int)(" + operand + ")";
  t.hdr.math = true;
  return "(int)lrint(" + operand + ")";
}

// "A MOD 3" -> "((int)lrint(A)) % ((int)(.5+3))", "N% MOD 3" -> "((int)(N%)) %
// ((int)(.5+3))"; any other divisor is
// checked: "A MOD B" -> "q__mod((int)lrint(A), (int)lrint(B), line)".
// The blanks around % keep the name renaming from reading it as a suffix.
static std::string remainder(Translator& t, const Operands& o) {
  if (isNonzeroLiteral(o.right))
    return "(" + modOperand(t, o.left) + ") % (" + modOperand(t, o.right) + ")";
  markUsed(t, Routine::q_mod);
  return "q__mod(" + modOperand(t, o.left) + ", " + modOperand(t, o.right) + ", " +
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

// A divisor known not to be 0: a number literal or a CONST of one.
static bool isNonzeroConstant(const Translator& t, const std::string& operand) {
  std::string value = operand;
  if (const ConstEntry* c = findConst(t, operand)) {
    std::size_t p = c->line.find(c->name);
    value = p == std::string::npos ? "" : trimmed(c->line.substr(p + c->name.size()));
  }
  if (value.empty()) return false;
  if (isDigits(value)) return digitsAreNonzero(value);
  for (char ch : value)
    if (!isDigit(ch) && std::string_view(".-+EeDd#!").find(ch) == std::string_view::npos)
      return false;
  return basic::val(value) != 0;
}

// Whether evaluating the text twice could do more than cost time: it calls
// a FUNCTION, a DEF FN or a routine that reads input or the clock.
static bool mayHaveEffects(const Translator& t, const std::string& text) {
  static const char* const kReaders[] = {"RND", "TIMER", "INKEY$", "INPUT$", "FREEFILE"};
  std::size_t p = 0;
  while (p < text.size()) {
    if (!isLetter(text[p])) {
      ++p;
      continue;
    }
    std::size_t start = p;
    while (p < text.size() && (isLetter(text[p]) || isDigit(text[p]) || text[p] == '_' ||
                               std::string_view("%&!#$").find(text[p]) != std::string_view::npos))
      ++p;
    std::string word = text.substr(start, p - start);
    if (startsWith(word, "FN")) return true;
    for (const char* reader : kReaders)
      if (word == reader) return true;
    for (int k = 1; k <= t.subCount && k <= kMaxSubs; ++k)
      if (t.scopes[k].isFunction && t.scopes[k].name == word) return true;
  }
  return false;
}

// "A / B" -> "A / (B ? B : q__dz(A, line))": a divisor that may be 0 is the
// division-by-zero error (0 / 0 the overflow error), and the quotient keeps
// the type C gives it. A divisor with effects is evaluated once, as a
// double: "A / q__dv(F(X), A, line)", and so is one that divides (its
// text would be doubled at each level). The dividend, evaluated again only
// on the way to the error, is passed when it is a plain operand.
static void checkDivisor(Translator& t, std::string& text, Operands& o) {
  if (isNonzeroConstant(t, o.right)) return;
  std::string dividend = o.left;
  if (startsWith(dividend, "(double)")) dividend.erase(0, 8);
  if (dividend.find('(') != std::string::npos || mayHaveEffects(t, dividend)) dividend = "1";
  std::string line = std::to_string(t.lineNumber);
  std::string check =
      mayHaveEffects(t, o.right) || o.right.find('/') != std::string::npos
          ? concat("q__dv(", o.right, ", ", dividend, ", ", line, ")")
          : concat("(", o.right, " ? ", o.right, " : q__dz(", dividend, ", ", line, "))");
  long start = o.rightEnd - static_cast<long>(o.right.size());
  text.replace(static_cast<std::size_t>(start - 1), o.right.size(), check);
  checkExpressionRoom(t, text);
  o.rightEnd += static_cast<long>(check.size() - o.right.size());
  o.right = check;
  markUsed(t, Routine::q_dz);
}

// The divisor inside its check, "B" of "(B ? B : q__dz(A, 7))" or
// "q__dv(B, A, 7)"; any other operand as it is.
static std::string uncheckedOperand(const std::string& operand) {
  bool ternary = startsWith(operand, "(") && operand.find(" : q__dz(") != std::string::npos;
  if (!ternary && !startsWith(operand, "q__dv(")) return operand;
  int depth = 0;
  std::size_t from = ternary ? 1 : 6;
  for (std::size_t p = from; p < operand.size(); ++p) {
    char c = operand[p];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && (ternary ? operand.compare(p, 3, " ? ") == 0 : c == ','))
      return operand.substr(from, p - from);
  }
  return operand;
}

// An operand that C already divides with its fraction. A parenthesised
// operand is not known to be floating.
static bool isFloating(const Translator& t, const std::string& checked) {
  std::string operand = uncheckedOperand(checked);
  if (operand.empty() || operand[0] == '(') return false;
  int code = vartyp(t, operand);
  return code == kSingle || code == kDouble || code == kSingleElem || code == kDoubleElem;
}

// "7 / 2" -> "(double)7 / 2": C would drop the fraction of a division of
// integers. Divisions with a floating operand keep their text. A subscript
// that divides is rounded afterwards (A(7 / 2) is A(4)).
static void rewriteDivision(Translator& t, std::string& text, long& i) {
  Operands o = findOperands(t, text, i, 1);
  bool floating = isFloating(t, o.left) || isFloating(t, o.right);
  checkDivisor(t, text, o);
  if (floating) return;
  static const std::string cast = "(double)";
  text.insert(static_cast<std::size_t>(o.leftStart), cast);
  checkExpressionRoom(t, text);
  i += static_cast<long>(cast.size());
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

unsigned levelBit(Level level) { return 1u << static_cast<unsigned>(level); }

// What each character can stand for to the operator rewrites, one bit
// each: the level bit of an operator ('^' and '!', which the power level
// rewrites, '/', '\\', and 'M' for a MOD that a second look confirms); the
// '(' of a call and the '+', '.' or 'E' that make its arguments worth a
// look; the '='; a character at which the logical rewrite may act; the
// '$' or '"' without which no argument is a string.
constexpr unsigned kMaybeModulo = 1u << 4;
constexpr unsigned kOpenParen = 1u << 5;
constexpr unsigned kArgumentChar = 1u << 6;
constexpr unsigned kEquals = 1u << 7;
constexpr unsigned kLogicChar = 1u << 8;
constexpr unsigned kStringChar = 1u << 9;
constexpr std::array<unsigned short, 256> kOperatorChars = [] {
  std::array<unsigned short, 256> bits{};
  bits['^'] = bits['!'] = 1u << static_cast<unsigned>(Level::kPower);
  bits['/'] = 1u << static_cast<unsigned>(Level::kDivision);
  bits['\\'] = 1u << static_cast<unsigned>(Level::kIntegerDivision);
  bits['M'] = kMaybeModulo;
  bits['('] = kOpenParen;
  bits['+'] = bits['.'] = kArgumentChar;
  bits['='] = kEquals | kLogicChar;
  for (unsigned char c : {'<', '>', '|', '&', 'O', 'A', 'N'}) bits[c] = kLogicChar;
  bits['E'] = kArgumentChar | kLogicChar;
  bits['$'] = bits['"'] = kStringChar;
  return bits;
}();

// What one scan of a text tells the operator rewrites.
struct OperatorScan {
  // The levels whose operators the text may hold, one bit each. A level
  // without any leaves the text unchanged, and no rewrite brings in the
  // operator of another level, so only these are scanned.
  unsigned levels = 0;
  // Whether rewriteStringArguments may change the text: a call, a '+',
  // '.' or 'E', and a '$' or '"': a concatenation holds a string operand,
  // and each routine whose fractions are rounded ends with '$'.
  bool callArguments = false;
  // Whether the text after the first '=' holds a character at which the
  // logical rewrite may act. No operator rewrite brings one in.
  bool valueMayHoldLogic = false;
};

// The bits of every character of the text, four at a time: most texts
// hold no operator, and this loop is all they cost.
unsigned operatorBits(std::string_view text) {
  auto bitsOf = [&](std::size_t i) { return kOperatorChars[static_cast<unsigned char>(text[i])]; };
  unsigned bits = 0;
  std::size_t i = 0;
  for (; i + 4 <= text.size(); i += 4)
    bits |= bitsOf(i) | bitsOf(i + 1) | bitsOf(i + 2) | bitsOf(i + 3);
  for (; i < text.size(); ++i) bits |= bitsOf(i);
  return bits;
}

// `wantValue` asks whether the text after the first '=' may hold logic, which
// only an assignment needs to know.
OperatorScan scanOperators(std::string_view text, bool wantValue = true) {
  unsigned bits = 0, value = 0;
  if (wantValue) {
    std::size_t eq = text.find('=');
    bits = operatorBits(text.substr(0, eq == std::string_view::npos ? text.size() : eq + 1));
    if (eq != std::string_view::npos) value = operatorBits(text.substr(eq + 1));
  } else {
    bits = operatorBits(text);
  }
  bits |= value;
  OperatorScan scan;
  scan.levels = bits & 0xfu;
  if ((bits & kMaybeModulo) && text.find("MOD") != std::string_view::npos)
    scan.levels |= levelBit(Level::kModulo);
  // A text too long for an expression goes through the rewrite as well,
  // which stops the run at it.
  scan.callArguments = (bits & kOpenParen) && (bits & kArgumentChar) &&
                       ((bits & kStringChar) || text.size() > kMaxExpressionLength);
  scan.valueMayHoldLogic = value & kLogicChar;
  return scan;
}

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

// The power level: '^', and '!' after a literal, which becomes its point.
void rewritePowerLevel(Translator& t, std::string& text) {
  bool quote = false;
  for (long i = 1; i <= static_cast<long>(text.size()); ++i) {
    char c = charAt(text, i);
    if (c == '"') quote = !quote;
    if (quote || c == '"') continue;
    if (c == '!') {
      if (!afterName(text, i)) text[i - 1] = '.';  // 2! is the C literal 2.
      continue;
    }
    if (i > static_cast<long>(text.size()) - 2 || !levelAt(text, i, Level::kPower)) continue;
    rewriteOperator(t, text, i, "^");
    t.hdr.math = true;
  }
}

// The character a search for the operators of a level looks for: MOD is
// found by its 'M', the blank before it being where the level's test looks.
char levelChar(Level level) {
  switch (level) {
    case Level::kDivision: return '/';
    case Level::kIntegerDivision: return '\\';
    default: return 'M';
  }
}

// The levels after the first. Each rewrite leaves `i` where the scan goes
// on, outside literals.
void rewriteLevel(Translator& t, std::string& text, Level level) {
  if (level == Level::kPower) {
    rewritePowerLevel(t, text);
    return;
  }
  bool quote = false;
  char c = levelChar(level);
  for (std::size_t at = nextOutsideLiterals(text, 0, c, quote); at != std::string::npos;
       at = nextOutsideLiterals(text, at, c, quote)) {
    long i = static_cast<long>(level == Level::kModulo ? at : at + 1);
    ++at;  // without a rewrite the search goes on after the character found
    if (i > static_cast<long>(text.size()) - 2 || !levelAt(text, i, level)) continue;
    switch (level) {
      case Level::kDivision: rewriteDivision(t, text, i); break;
      case Level::kIntegerDivision: rewriteIntegerDivision(t, text, i); break;
      default:
        ++i;
        rewriteOperator(t, text, i, "MOD");
        break;
    }
    at = static_cast<std::size_t>(i);
  }
}

}  // namespace

// The rewrites of rewriteArithmeticOperators, in their order, after one
// scan of the text that they all consult; the scan is returned.
static OperatorScan rewriteOperators(Translator& t, std::string& text, bool assigned) {
  if (t.opt.qb) qbRewriteStr(t, text);
  OperatorScan scan = scanOperators(text, assigned);
  if (scan.callArguments) rewriteCallArguments(t, text);
  if (scan.levels == 0) return scan;
  text.insert(text.begin(), ' ');
  for (Level level : {Level::kPower, Level::kDivision, Level::kIntegerDivision, Level::kModulo})
    if (scan.levels & levelBit(level)) rewriteLevel(t, text, level);
  text.erase(0, 1);
  return scan;
}

void rewriteArithmeticOperators(Translator& t, std::string& text) {
  rewriteOperators(t, text, false);
}

// The right side of an assignment also goes through the logical rewrite;
// its target and its = are left alone. `scan` is of the text before the
// operator rewrites.
static void rewriteAssignedValue(Translator& t, std::string& text, const OperatorScan& scan) {
  long length = static_cast<long>(text.size());
  long k = 1;
  while (k < length && charAt(text, k) != '=') ++k;
  if (k >= length) {
    rewriteLogical(t, text);
    return;
  }
  // A value the logical rewrite leaves as it is need not be taken out.
  if (!scan.valueMayHoldLogic || !mayHoldLogic(basic::midView(text, k + 2))) {
    checkExpressionRoom(t, text);
    return;
  }
  std::string value = basic::mid(text, k + 2);
  rewriteLogicalChecked(t, value);
  text.resize(static_cast<std::size_t>(k + 1));  // LEFT$(text, k + 1)
  text += value;
  checkExpressionRoom(t, text);
}

void rewriteArithmetic(Translator& t, std::string& text) {
  OperatorScan scan = rewriteOperators(t, text, t.opt.logicalAssign && t.assignmentMode);
  if (t.opt.logicalAssign && t.assignmentMode) rewriteAssignedValue(t, text, scan);
}

}  // namespace vorn
