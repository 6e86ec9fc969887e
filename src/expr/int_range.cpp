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

// The TypeCode of a top-level operand, asked of vartyp only when a rule
// needs it; an operand that is the known name (the target) has its code.
class TokenCode {
 public:
  TokenCode(const Translator& t, std::string_view token, const KnownName* known)
      : code_(t, token), known_(known && token == known->name ? known : nullptr) {}
  int get() { return known_ ? known_->code : code_.get(); }
  // The known name: a plain name, whose class alone tells.
  bool known() const { return known_ != nullptr; }
  OperandCode& operandCode() { return code_; }

 private:
  OperandCode code_;
  const KnownName* known_;
};

// One operand of the top level.
bool operandMayLeave(std::string_view operand, TokenCode& code, IntegerRange range) {
  double low = range == IntegerRange::kInteger ? -32768.0 : -2147483648.0;
  double high = range == IntegerRange::kInteger ? 32767.0 : 2147483647.0;
  if (code.known()) {
    // A plain name: no literal, no negation, no call.
    if (range == IntegerRange::kLong) return false;
    return code.get() == kLong || code.get() == kLongElem;
  }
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
std::string_view unwrapped(std::string_view text) {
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
bool isConstInRange(const Translator& t, std::string_view name, IntegerRange range) {
  const ConstEntry* c = findConst(t, name);
  if (!c) return false;
  std::size_t p = c->line.find(c->name);
  if (p == std::string::npos) return false;
  std::string_view literal = trimmedView(std::string_view(c->line).substr(p + c->name.size()));
  TokenCode code(t, literal, nullptr);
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

// A name's class decides whether it is an integer; any other operand is
// asked of the expression rules.
bool integerOperand(const Translator& t, std::string_view token, TokenCode& code) {
  return code.known() ? isIntegerCode(code.get()) : isIntegerOperand(t, token, code.operandCode());
}

// Whether the text holds a character of a comparison token.
bool mayHoldComparison(std::string_view text) {
  for (char c : text)
    if (c == '<' || c == '>' || c == '=' || c == '!' || c == '&' || c == '|') return true;
  return false;
}

TopLevel scanTopLevel(const Translator& t, std::string_view text, IntegerRange range,
                      const KnownName* known) {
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
    TokenCode code(t, token, known);
    if (top.allInteger && !integerOperand(t, token, code)) top.allInteger = false;
    // Once an operand is no integer, only a later comparison could still
    // make the value one; a text without the characters of one is done.
    if (!top.allInteger) return mayHoldComparison(text);
    if (!top.mayLeave && operandMayLeave(token, code, range)) top.mayLeave = true;
    return true;
  });
  return top;
}

}  // namespace

// Whether a '/' outside literals divides somewhere in the text.
bool holdsDivision(std::string_view text) {
  // Most values hold no '/' at all, which one search tells.
  std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  if (text.find('"') > slash) return true;
  bool quote = false;
  for (char c : text) {
    if (c == '"') quote = !quote;
    if (!quote && c == '/') return true;
  }
  return false;
}

bool isPlainName(std::string_view name) {
  if (name.empty() || !isLetter(name[0])) return false;
  std::size_t end = name.size();
  char last = name.back();
  if (last == '%' || last == '&' || last == '!' || last == '#' || last == '$') --end;
  for (std::size_t i = 1; i < end; ++i)
    if (!isLetter(name[i]) && !isDigit(name[i]) && name[i] != '.') return false;
  return true;
}

IntegerStore integerStore(Translator& t, std::string_view value, IntegerRange range,
                          const KnownName* known) {
  if (known && !isPlainName(known->name)) known = nullptr;
  std::string_view inner = unwrapped(value);
  // The commonest value, a short literal of digits, fits either range.
  if (inner.size() <= 4 && isDigitLiteral(t, inner)) return IntegerStore::kAsIs;
  if (isConstInRange(t, inner, range)) return IntegerStore::kAsIs;
  bool integer = false;
  if (!holdsDivision(inner)) {
    TopLevel top = scanTopLevel(t, inner, range, known);
    integer = top.comparison || top.allInteger;
    if (integer && (top.comparison || !top.mayLeave)) return IntegerStore::kAsIs;
  }
  markUsed(t, Routine::q_int);
  t.hdr.math = true;
  return integer ? IntegerStore::kChecked : IntegerStore::kRounded;
}

std::string_view integerCheckCall(IntegerRange range, IntegerStore store) {
  if (range == IntegerRange::kInteger) return store == IntegerStore::kChecked ? "q__intl(" : "q__int(";
  return store == IntegerStore::kChecked ? "q__lngl(" : "q__lng(";
}

std::string storedInteger(Translator& t, const std::string& value, IntegerRange range) {
  IntegerStore store = integerStore(t, value, range);
  if (store == IntegerStore::kAsIs) return value;
  return concat(integerCheckCall(range, store), value, ", ", std::to_string(t.lineNumber), ")");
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
    TokenCode code(t, token, nullptr);
    if (token == "+" || token == "-" || token == "*" || operandMayLeave(token, code, range))
      arithmetic = true;
    return true;
  });
  return !comparison && arithmetic;
}

}  // namespace vorn
