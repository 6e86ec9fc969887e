// Whether the C value of an integer-valued right side can lie outside the
// range of the BASIC integer it is stored in. C computes INTEGER
// arithmetic in int and LONG arithmetic in long, both wider than BASIC's
// 16 and 32 bits, so a sum, a difference, a product, a negation or a
// quotient of \ may leave the range; so may an operand of a wider type or
// a literal out of range. A comparison's 0 or 1 and a remainder fit.
#include <cctype>
#include <optional>
#include <string_view>

#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/expr_text.h"

namespace vorn {

namespace {

// The value of a decimal or hexadecimal integer literal, with its sign.
std::optional<double> integerLiteral(std::string_view text) {
  double sign = 1;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    if (text[0] == '-') sign = -1;
    text.remove_prefix(1);
  }
  double base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  double v = 0;
  for (char c : text) {
    int digit = isDigit(c) ? c - '0' : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                                           ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                           : -1;
    if (digit < 0) return std::nullopt;
    v = v * base + digit;
  }
  return sign * v;
}

// Run-time routines that return a long whose value is known to fit an
// INTEGER: ASC gives a byte, CINT checks its own range.
bool fitsInteger(std::string_view operand) {
  return startsWith(operand, "ASC(") || startsWith(operand, "Nint(");
}

// One operand of the top level.
bool operandMayLeave(std::string_view operand, OperandCode& code, IntegerRange range) {
  double low = range == IntegerRange::kInteger ? -32768.0 : -2147483648.0;
  double high = range == IntegerRange::kInteger ? 32767.0 : 2147483647.0;
  if (std::optional<double> v = integerLiteral(operand)) return *v < low || *v > high;
  // A negation: -(-32768) is 32768.
  if (operand[0] == '-') return true;
  if (startsWith(operand, "IDIV(") || startsWith(operand, "Int(")) return true;
  if (startsWith(operand, "((int)")) return false;
  // Every other operand fits a LONG; only an INTEGER target asks its type.
  if (range == IntegerRange::kLong) return false;
  if (code.get() == kLong || code.get() == kLongElem) return !fitsInteger(operand);
  return false;
}

// The text inside parentheses that enclose all of it: "(A%)" is "A%".
std::string unwrapped(const std::string& value) {
  std::string text = value;
  while (text.size() > 2 && text.front() == '(' && text.back() == ')') {
    int depth = 0;
    std::size_t p = 0;
    for (; p < text.size(); ++p) {
      if (text[p] == '(') ++depth;
      if (text[p] == ')' && --depth == 0) break;
    }
    if (p != text.size() - 1) break;
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

// A CONST whose value is an integer literal inside the range.
bool isConstInRange(const Translator& t, const std::string& name, IntegerRange range) {
  const ConstEntry* c = findConst(t, name);
  if (!c) return false;
  std::size_t p = c->line.find(c->name);
  if (p == std::string::npos) return false;
  std::string literal = trimmed(c->line.substr(p + c->name.size()));
  OperandCode code(t, literal);
  return !literal.empty() && integerLiteral(literal) && !operandMayLeave(literal, code, range);
}

// What the top level of a value without a division tells: a comparison
// (an int 0 or 1), whether every operand is an integer and whether an
// operator or an operand can leave the range. One scan classes each
// operand once for both questions.
struct TopLevel {
  bool comparison = false;
  bool allInteger = true;
  bool mayLeave = false;
};

TopLevel scanTopLevel(const Translator& t, const std::string& text, IntegerRange range) {
  TopLevel top;
  forEachTopLevelToken(text, [&](std::string_view token) {
    if (isComparisonToken(token)) {
      top.comparison = true;
      return false;
    }
    if (token.empty() || token == "%") return true;
    if (token == "+" || token == "-" || token == "*") {
      top.mayLeave = true;
      return true;
    }
    OperandCode code(t, token);
    if (!isIntegerOperand(t, token, code)) top.allInteger = false;
    if (operandMayLeave(token, code, range)) top.mayLeave = true;
    return true;
  });
  return top;
}

}  // namespace

// Whether a '/' outside literals divides somewhere in the text.
bool holdsDivision(std::string_view text) {
  bool quote = false;
  for (char c : text) {
    if (c == '"') quote = !quote;
    if (!quote && c == '/') return true;
  }
  return false;
}

std::string storedInteger(Translator& t, const std::string& value, IntegerRange range) {
  std::string inner = unwrapped(value);
  if (isConstInRange(t, inner, range)) return value;
  bool integer = false;
  if (!holdsDivision(inner)) {
    TopLevel top = scanTopLevel(t, inner, range);
    integer = top.comparison || top.allInteger;
    if (integer && (top.comparison || !top.mayLeave)) return value;
  }
  std::string check = range == IntegerRange::kInteger ? "q__int" : "q__lng";
  markUsed(t, Routine::q_int);
  t.hdr.math = true;
  return concat(check, integer ? "l(" : "(", value, ", ", std::to_string(t.lineNumber), ")");
}

std::optional<IntegerRange> integerRangeOf(int code) {
  if (code == kInteger || code == kIntElem || code == kShortElem) return IntegerRange::kInteger;
  if (code == kLong || code == kLongElem) return IntegerRange::kLong;
  return std::nullopt;
}

std::string rangeBounds(IntegerRange range) {
  return range == IntegerRange::kInteger ? "-32768L, 32767L" : "-2147483647L-1, 2147483647L";
}

bool mayLeaveRange(const Translator& t, const std::string& text, IntegerRange range) {
  bool comparison = false, arithmetic = false;
  forEachTopLevelToken(text, [&](std::string_view token) {
    if (token.empty() || token == "%") return true;
    if (isComparisonToken(token)) {
      comparison = true;
      return false;
    }
    OperandCode code(t, token);
    if (token == "+" || token == "-" || token == "*" || operandMayLeave(token, code, range))
      arithmetic = true;
    return true;
  });
  return !comparison && arithmetic;
}

}  // namespace vorn
