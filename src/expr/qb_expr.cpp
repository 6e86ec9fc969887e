// A recursive-descent parser over one BASIC expression, by QuickBASIC's
// precedence (highest first): ^, unary -, * /, \, MOD, + -, comparisons,
// NOT, AND, OR, XOR, EQV, IMP. Each rule returns the C text of its value
// and its type. INTEGER and LONG arithmetic goes through range-checking
// helpers; floating arithmetic is done in double, as the x87 holds
// intermediate results, and a single is rounded to float where it is
// stored (and printed with 7 digits). The parser gives up (nothing) on what it does not read,
// such as a string concatenation, and the caller translates the text the
// default way.
#include "expr/qb_expr.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/file_numbers.h"
#include "core/translator.h"

namespace vorn {

namespace {

struct ParseFailure {};

bool isNumeric(QbType t) { return t != QbType::String; }
bool isWhole(QbType t) { return t == QbType::Integer || t == QbType::Long; }
QbType wider(QbType a, QbType b) { return a > b ? a : b; }

bool nameChar(char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '.'; }
bool suffixChar(char c) { return c == '$' || c == '%' || c == '&' || c == '!' || c == '#'; }

std::string paren(const std::string& s) { return "(" + s + ")"; }

// Whether the digits (no leading zero unless "0") stand for at most `limit`.
bool digitsAtMost(std::string_view digits, std::string_view limit) {
  return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

// A number literal with QuickBASIC's type, as C.
// The clean-up of source lines writes a double's exponent in lower case
// ('1D3' is '1.e3'), a long with an L and a long single with an f.
QbValue literalValue(std::string text) {
  char suffix = suffixChar(text.back()) ? text.back() : '\0';
  if (text.back() == 'L') suffix = '&';
  if (text.back() == 'f') suffix = '!';
  if (suffix) text.pop_back();
  bool dExponent = text.find_first_of("Dde") != std::string::npos;
  for (char& c : text)
    if (c == 'D' || c == 'd') c = 'E';
  bool floating = text.find_first_of(".Ee") != std::string::npos;
  int digits = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'E' || c == 'e') break;
    if (!isDigit(c)) continue;
    if (c != '0') leading = false;
    if (!leading) ++digits;
  }
  std::size_t first = text.find_first_not_of('0');
  if (!floating) text = first == std::string::npos ? "0" : text.substr(first);
  if (suffix == '%') return {text, QbType::Integer};
  if (suffix == '&') return {text + "L", QbType::Long};
  bool isDouble = suffix == '#' || dExponent || (suffix != '!' && floating && digits > 7);
  if (!floating && !suffix) {
    // Digits without leading zeros: their count and, at the same count,
    // their order tell the range.
    if (digitsAtMost(text, "32767")) return {text, QbType::Integer};
    if (digitsAtMost(text, "2147483647")) return {text + "L", QbType::Long};
    isDouble = true;
  }
  if (isDouble) return {floating ? text : text + ".0", QbType::Double};
  return {(floating ? text : text + ".") + "f", QbType::Single};
}

// &H1F, &O17, &17: an INTEGER (with a sign from &H8000 on) unless it has
// the & suffix or does not fit in 16 bits.
QbValue radixValue(const std::string& text) {
  bool hex = text[1] == 'H' || text[1] == 'h';
  bool letter = hex || text[1] == 'O' || text[1] == 'o';
  bool isLong = text.back() == '&';
  std::string digits = text.substr(letter ? 2 : 1, text.size() - (letter ? 2 : 1) - isLong);
  unsigned long v = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 8);
  if (!isLong && v <= 0xFFFF) {
    long s = v >= 0x8000 ? static_cast<long>(v) - 0x10000 : static_cast<long>(v);
    return {paren(std::to_string(s)), QbType::Integer};
  }
  long s = v >= 0x80000000UL ? static_cast<long>(v - 0x100000000UL) : static_cast<long>(v);
  return {paren(std::to_string(s) + "L"), QbType::Long};
}

// Result types of the intrinsic calls as the work file names them.
struct CallType {
  const char* name;
  enum Kind { Fixed, ArgumentType, Floating } kind;
  QbType type;
};

const CallType kCallTypes[] = {
    {"LEN", CallType::Fixed, QbType::Integer},    {"ASC", CallType::Fixed, QbType::Integer},
    {"INSTR", CallType::Fixed, QbType::Integer},  {"VAL", CallType::Fixed, QbType::Double},
    {"RND", CallType::Fixed, QbType::Single},     {"TIMER", CallType::Fixed, QbType::Single},
    {"MIN", CallType::Fixed, QbType::Double},     {"MAX", CallType::Fixed, QbType::Double},
    {"EXISTS", CallType::Fixed, QbType::Integer}, {"Int", CallType::ArgumentType, QbType::Single},
    {"fabs", CallType::ArgumentType, QbType::Single}, {"sqrt", CallType::Floating, QbType::Single},
    {"sin", CallType::Floating, QbType::Single},  {"cos", CallType::Floating, QbType::Single},
    {"tan", CallType::Floating, QbType::Single},  {"atan", CallType::Floating, QbType::Single},
    {"log", CallType::Floating, QbType::Single},  {"exp", CallType::Floating, QbType::Single},
};

struct Parser {
  Translator& t;
  const std::string& s;
  std::size_t p = 0;

  std::string line() const { return std::to_string(t.lineNumber); }

  void values() {
    markUsed(t, Routine::qb_values);
    t.hdr.math = true;
  }

  void blanks() {
    while (p < s.size() && s[p] == ' ') ++p;
  }
  char peek() {
    blanks();
    return p < s.size() ? s[p] : '\0';
  }
  // The whole word at p (letters, digits, '_', '.', a suffix), not consumed.
  std::string_view word() {
    blanks();
    std::size_t e = p;
    if (e < s.size() && isLetter(s[e]))
      while (e < s.size() && nameChar(s[e])) ++e;
    return std::string_view(s).substr(p, e - p);
  }
  bool keyword(std::string_view k) {
    // Every level asks for its keyword at each operand: the first letter
    // settles most of them without taking the word.
    if (peek() != k[0] || word() != k) return false;
    p += k.size();
    return true;
  }
  bool symbol(char c) {
    if (peek() != c) return false;
    ++p;
    return true;
  }

  static std::string value(const QbValue& v) { return v.truth ? "(-" + paren(v.c) + ")" : v.c; }
  // value(v) put at the end of `out`.
  static void appendValue(std::string& out, const QbValue& v) {
    if (!v.truth) {
      out += v.c;
      return;
    }
    out += "(-(";
    out += v.c;
    out += "))";
  }

  std::string whole(const QbValue& v) {
    if (v.truth) return value(v);
    if (!isNumeric(v.type)) throw ParseFailure{};
    if (isWhole(v.type)) return v.c;
    values();
    return "qb__lr(" + v.c + ", " + line() + ")";
  }
  static QbType logicType(const QbValue& a, const QbValue& b) {
    bool small = (a.truth || a.type == QbType::Integer) && (b.truth || b.type == QbType::Integer);
    return small ? QbType::Integer : QbType::Long;
  }
  static void numeric(const QbValue& v) {
    if (!v.truth && !isNumeric(v.type)) throw ParseFailure{};
  }
  static QbType numType(const QbValue& v) { return v.truth ? QbType::Integer : v.type; }

  // + - * in the wider type; INTEGER and LONG results are range-checked.
  QbValue arith(const QbValue& a, const std::string& op, const QbValue& b) {
    numeric(a);
    numeric(b);
    QbType type = wider(numType(a), numType(b));
    // One text, built in place: this runs at every + - * of the program.
    QbValue out{std::string(), type};
    std::string& c = out.c;
    c.reserve(a.c.size() + b.c.size() + 40);
    if (type == QbType::Integer || type == QbType::Long) values();
    c += type == QbType::Integer ? "qb__int((long)("
         : type == QbType::Long  ? "qb__lng((double)("
                                 : "((double)(";
    appendValue(c, a);
    c += ") ";
    c += op;
    c += " (";
    appendValue(c, b);
    c += ')';
    if (type == QbType::Integer || type == QbType::Long) {
      c += ", ";
      c += line();
    }
    c += ')';
    return out;
  }

  QbValue parse() {
    QbValue v = imp();
    if (peek() != '\0') throw ParseFailure{};
    return v;
  }

  QbValue imp() {
    QbValue l = eqv();
    while (keyword("IMP")) {
      QbValue r = eqv();
      l = {"(~" + paren(whole(l)) + " | " + paren(whole(r)) + ")", logicType(l, r)};
    }
    return l;
  }
  QbValue eqv() {
    QbValue l = xorOp();
    while (keyword("EQV")) {
      QbValue r = xorOp();
      l = {"(~(" + paren(whole(l)) + " ^ " + paren(whole(r)) + "))", logicType(l, r)};
    }
    return l;
  }
  QbValue xorOp() {
    QbValue l = orOp();
    while (keyword("XOR")) {
      QbValue r = orOp();
      l = {paren(paren(whole(l)) + " ^ " + paren(whole(r))), logicType(l, r)};
    }
    return l;
  }
  // Between two comparisons AND and OR keep C's && and ||: the result is
  // the same.
  QbValue orOp() {
    QbValue l = andOp();
    while (keyword("OR")) {
      QbValue r = andOp();
      if (l.truth && r.truth) l = {paren(l.c + " || " + r.c), QbType::Integer, true};
      else l = {paren(paren(whole(l)) + " | " + paren(whole(r))), logicType(l, r)};
    }
    return l;
  }
  QbValue andOp() {
    QbValue l = notOp();
    while (keyword("AND")) {
      QbValue r = notOp();
      if (l.truth && r.truth) l = {paren(l.c + " && " + r.c), QbType::Integer, true};
      else l = {paren(paren(whole(l)) + " & " + paren(whole(r))), logicType(l, r)};
    }
    return l;
  }
  QbValue notOp() {
    if (!keyword("NOT")) return relation();
    QbValue v = notOp();
    if (v.truth) return {"!" + paren(v.c), QbType::Integer, true};
    return {"(~" + paren(whole(v)) + ")", v.type == QbType::Integer ? QbType::Integer : QbType::Long};
  }

  std::string relationalOperator() {
    char c = peek();
    if (c != '=' && c != '<' && c != '>') return "";
    char d = p + 1 < s.size() ? s[p + 1] : '\0';
    std::string two{c, d};
    static const char* const kPairs[][2] = {{"<>", "!="}, {"><", "!="}, {"<=", "<="}, {"=<", "<="},
                                           {">=", ">="}, {"=>", ">="}};
    for (const auto& pair : kPairs)
      if (two == pair[0]) {
        p += 2;
        return pair[1];
      }
    ++p;
    return c == '=' ? "==" : std::string(1, c);
  }
  // A single compared with a double is widened, as C would do anyway; it
  // passes through a call so that compilers do not warn that a single
  // never equals a double constant such as .1 (QuickBASIC compares so).
  std::string widened(const QbValue& v, const QbValue& other) {
    if (numType(v) != QbType::Single || numType(other) != QbType::Double) return paren(value(v));
    values();
    return "qb__sng(" + value(v) + ", " + line() + ")";
  }
  QbValue relation() {
    QbValue l = add();
    for (std::string op = relationalOperator(); !op.empty(); op = relationalOperator()) {
      QbValue r = add();
      bool ls = !l.truth && l.type == QbType::String, rs = !r.truth && r.type == QbType::String;
      if (ls != rs) throw ParseFailure{};
      if (ls) l = {"strcmp(" + l.c + ", " + r.c + ") " + op + " 0", QbType::Integer, true};
      else l = {widened(l, r) + " " + op + " " + widened(r, l), QbType::Integer, true};
    }
    return l;
  }
  QbValue add() {
    QbValue l = mod();
    for (;;) {
      if (symbol('+')) l = arith(l, "+", mod());
      else if (symbol('-')) l = arith(l, "-", mod());
      else return l;
    }
  }
  // \ and MOD round their operands and truncate toward zero.
  QbValue mod() {
    QbValue l = idiv();
    while (keyword("MOD")) l = integerDivision("qb__mod", l, idiv());
    return l;
  }
  QbValue idiv() {
    QbValue l = mul();
    while (symbol('\\')) l = integerDivision("qb__idiv", l, mul());
    return l;
  }
  QbValue integerDivision(const char* helper, const QbValue& a, const QbValue& b) {
    numeric(a);
    numeric(b);
    values();
    return {std::string(helper) + "(" + value(a) + ", " + value(b) + ", " + line() + ")",
            logicType(a, b)};
  }
  QbValue mul() {
    QbValue l = negation();
    for (;;) {
      if (symbol('*')) {
        l = arith(l, "*", negation());
      } else if (symbol('/')) {
        QbValue r = negation();
        numeric(l);
        numeric(r);
        values();
        QbType type = wider(wider(numType(l), numType(r)), QbType::Single);
        std::string q = "qb__div(" + value(l) + ", " + value(r) + ", " + line() + ")";
        l = {q, type};
      } else {
        return l;
      }
    }
  }
  QbValue negation() {
    if (symbol('+')) return negation();
    if (!symbol('-')) return power();
    bool literal = isDigit(peek()) || peek() == '.';
    QbValue v = negation();
    numeric(v);
    QbType type = numType(v);
    if (literal || type == QbType::Single || type == QbType::Double)
      return {"(-" + paren(value(v)) + ")", type};
    values();
    if (type == QbType::Integer)
      return {"qb__int(-(long)" + paren(value(v)) + ", " + line() + ")", type};
    return {"qb__lng(-(double)" + paren(value(v)) + ", " + line() + ")", type};
  }
  // ^ is left-associative; a sign right after it negates the exponent.
  QbValue power() {
    QbValue l = primary();
    while (symbol('^')) {
      QbValue r = (peek() == '-' || peek() == '+') ? negation() : primary();
      numeric(l);
      numeric(r);
      values();
      markUsed(t, Routine::q_pow);
      QbType type = wider(wider(numType(l), numType(r)), QbType::Single);
      // 0 ^ -1, (-8) ^ (1 / 3) and a result past the type's range stop
      // the program as QuickBASIC does.
      std::string c = "qb__pow(" + value(l) + ", " + value(r) + ", " + line() + ")";
      if (type == QbType::Single) c = "qb__sng(" + c + ", " + line() + ")";
      l = {c, type};
    }
    return l;
  }

  // "(double)" and the like, which the intrinsic scan puts before an
  // argument C must take as a floating value (ABS of an integer); the
  // value keeps its QuickBASIC type.
  std::optional<std::string> cast() {
    for (const char* word : {"(double)", "(float)", "(long)", "(int)"}) {
      std::size_t n = std::char_traits<char>::length(word);
      if (s.compare(p, n, word) != 0) continue;
      p += n;
      return std::string(word);
    }
    return std::nullopt;
  }

  QbValue primary() {
    char c = peek();
    if (c == '(') {
      if (std::optional<std::string> type = cast()) {
        QbValue v = negation();
        numeric(v);
        return {*type + paren(value(v)), numType(v)};
      }
      ++p;
      QbValue v = imp();
      if (!symbol(')')) throw ParseFailure{};
      v.c = paren(v.c);
      return v;
    }
    if (c == '"') return stringLiteral();
    if (c == '&') return radix();
    if (c == '0' && p + 1 < s.size() && (s[p + 1] == 'x' || isDigit(s[p + 1]))) return cRadix();
    if (isDigit(c) || c == '.') return number();
    if (isLetter(c)) return name();
    throw ParseFailure{};
  }
  QbValue stringLiteral() {
    std::size_t e = s.find('"', p + 1);
    if (e == std::string::npos) throw ParseFailure{};
    std::string literal = s.substr(p, e + 1 - p);
    dblslash(literal);
    QbValue v{literal, QbType::String};
    p = e + 1;
    return v;
  }
  QbValue radix() {
    std::size_t e = p + 1;
    if (e < s.size() && (s[e] == 'H' || s[e] == 'h' || s[e] == 'O' || s[e] == 'o')) ++e;
    std::size_t digits = e;
    while (e < s.size() && std::isxdigit(static_cast<unsigned char>(s[e]))) ++e;
    if (e == digits) throw ParseFailure{};
    if (e < s.size() && s[e] == '&') ++e;
    std::string text = s.substr(p, e - p);
    p = e;
    return radixValue(text);
  }
  // The C forms of &H and &O literals: 0x1F, 017, with an L for a long.
  QbValue cRadix() {
    std::size_t e = p + 1;
    bool hex = s[e] == 'x';
    if (hex) ++e;
    std::size_t digits = e;
    while (e < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[e])) != 0
                                : (s[e] >= '0' && s[e] <= '7')))
      ++e;
    if (e < s.size() && (s[e] == '.' || s[e] == 'E' || s[e] == 'e' || isDigit(s[e]))) {
      return number();  // a decimal such as 0.5 or 05.5
    }
    if (e == digits) throw ParseFailure{};
    bool isLong = e < s.size() && s[e] == 'L';
    std::string text = std::string("&") + (hex ? "H" : "O") + s.substr(digits, e - digits);
    p = e + isLong;
    if (p < s.size() && nameChar(s[p])) throw ParseFailure{};
    return radixValue(isLong ? text + "&" : text);
  }

  QbValue number() {
    std::size_t e = p;
    while (e < s.size() && (isDigit(s[e]) || s[e] == '.')) ++e;
    if (e < s.size() && (s[e] == 'E' || s[e] == 'e' || s[e] == 'D' || s[e] == 'd')) {
      std::size_t x = e + 1;
      if (x < s.size() && (s[x] == '+' || s[x] == '-')) ++x;
      if (x < s.size() && isDigit(s[x])) {
        e = x;
        while (e < s.size() && isDigit(s[e])) ++e;
      }
    }
    if (e < s.size() && (s[e] == '!' || s[e] == '#' || s[e] == '%' || s[e] == '&' ||
                         s[e] == 'L' || s[e] == 'f'))
      ++e;
    if (e < s.size() && nameChar(s[e])) throw ParseFailure{};
    std::string text = s.substr(p, e - p);
    p = e;
    if (text == ".") throw ParseFailure{};
    QbValue v = literalValue(std::move(text));
    // With -d singles are C doubles: their literals are too.
    if (t.opt.doubleReals && v.type == QbType::Single) {
      v.c.pop_back();
      v.type = QbType::Double;
    }
    return v;
  }

  QbValue name() {
    std::size_t e = p;
    while (e < s.size() && nameChar(s[e])) ++e;
    if (e < s.size() && suffixChar(s[e])) ++e;
    std::string id = s.substr(p, e - p);
    p = e;
    if (p < s.size() && s[p] == '(') return call(id);
    std::optional<QbType> type = typeOfOperand(id);
    if (!type) throw ParseFailure{};
    return {id, *type};
  }

  std::optional<QbType> typeOfOperand(const std::string& text) {
    int code = vartyp(t, text);
    if (code != kConstName) return qbTypeOfCode(code);
    for (const ConstEntry& c : t.consts) {
      if (c.name != text) continue;
      if (c.isString) return QbType::String;
      std::string value = trimmed(basic::mid(c.line, 10 + static_cast<long>(c.name.size())));
      if (!value.empty() && (isDigit(value[0]) || value[0] == '.')) {
        try {
          Parser inner{t, value};
          return inner.parse().type;
        } catch (const ParseFailure&) {
        }
      }
      return QbType::Double;
    }
    return std::nullopt;
  }

  // The arguments of NAME( ... ), each parsed; p ends after the ')'.
  std::vector<QbValue> arguments(std::string& original) {
    std::size_t open = p;
    ++p;
    std::vector<QbValue> args;
    if (symbol(')')) {
      original = s.substr(open, p - open);
      return args;
    }
    for (;;) {
      args.push_back(imp());
      if (symbol(',')) continue;
      if (!symbol(')')) throw ParseFailure{};
      break;
    }
    original = s.substr(open, p - open);
    return args;
  }
  std::string joined(const std::vector<QbValue>& args, bool subscripts) {
    std::string out;
    for (const QbValue& a : args) {
      if (!out.empty()) out += ", ";
      bool round = subscripts && !a.truth && isNumeric(a.type) && !isWhole(a.type);
      out += round ? whole(a) : value(a);
    }
    return out;
  }
  static bool takesWholeNumbers(const std::string& id) {
    for (const char* name : {"LEFT$", "RIGHT$", "MID$", "SPACE$", "CHR$", "STRING$", "INSTR"})
      if (id == name) return true;
    return false;
  }
  bool isArray(const std::string& id) {
    std::string entry = id + "(";
    for (const std::string& a : t.arrayNames)
      if (a == entry) return true;
    return false;
  }

  QbValue call(const std::string& id) {
    std::string original;
    std::vector<QbValue> args = arguments(original);
    auto one = [&]() -> const QbValue& {
      if (args.size() != 1) throw ParseFailure{};
      numeric(args[0]);
      return args[0];
    };
    if (id == "Nint" || id == "CINT") {
      values();
      return {"qb__cint(" + value(one()) + ", " + line() + ")", QbType::Integer};
    }
    if (id == "CLNG") {
      values();
      return {"qb__lr(" + value(one()) + ", " + line() + ")", QbType::Long};
    }
    if (id == "CSNG") return {"((float)" + paren(value(one())) + ")", QbType::Single};
    if (id == "CDBL") return {"((double)" + paren(value(one())) + ")", QbType::Double};
    if (id == "SGN") return {"((int)SGN(" + value(one()) + "))", QbType::Integer};
    if (id == "EOF") {
      std::string n = trimmed(original.substr(1, original.size() - 2));
      std::string stream, index;
      if (isLiteralFileNumber(n)) {
        stream = fileStreamText(t, n);
        index = fileIndexText(t, n);
      } else {
        markUsed(t, Routine::FILETABLE);
        markUsed(t, Routine::qb_error);
        std::string number = value(one());
        stream = "qb__file(" + number + ", " + line() + ")";
        index = "qb__fno(" + number + ", " + line() + ")";
      }
      // With RANDOM files about, the number tells the file's kind.
      if (!t.recordFiles) return {"eof(" + stream + ")", QbType::Integer, true};
      markUsed(t, Routine::RECORDS);
      return {"qb__eof(" + stream + ", " + index + ")", QbType::Integer, true};
    }
    if (id == "STR$") {
      markUsed(t, Routine::qb_print);
      const QbValue& a = one();
      return {"qb__str(" + value(a) + ", " + std::to_string(qbDigits(numType(a))) + ")",
              QbType::String};
    }
    for (const CallType& ct : kCallTypes) {
      if (id != ct.name) continue;
      QbType type = ct.type;
      if (ct.kind != CallType::Fixed) {
        QbType a = numType(one());
        if (ct.kind == CallType::ArgumentType) type = a;
        else if (a == QbType::Double) type = QbType::Double;
      }
      return {id + "(" + joined(args, takesWholeNumbers(id)) + ")", type};
    }
    // Arrays and the string functions take their numbers rounded.
    bool array = isArray(id) || takesWholeNumbers(id);
    std::optional<QbType> type = typeOfOperand(id + original);
    if (!type) throw ParseFailure{};
    return {id + "(" + joined(args, array) + ")", *type};
  }
};

}  // namespace

std::optional<QbValue> qbExpression(Translator& t, const std::string& text) {
  Parser parser{t, text};
  try {
    QbValue v = parser.parse();
    return v;
  } catch (const ParseFailure&) {
    return std::nullopt;
  }
}

std::string qbValueText(const QbValue& v) { return Parser::value(v); }

std::string qbConditionText(const QbValue& v) { return v.c; }

std::string qbConvert(Translator& t, const QbValue& v, QbType target) {
  QbType from = v.truth ? QbType::Integer : v.type;
  std::string c = qbValueText(v);
  std::string line = std::to_string(t.lineNumber);
  auto helper = [&](const char* name) {
    markUsed(t, Routine::qb_values);
    t.hdr.math = true;
    return std::string(name) + "(" + c + ", " + line + ")";
  };
  if (target == QbType::Integer && from == QbType::Long) return helper("qb__int");
  if (target == QbType::Integer && !isWhole(from)) return helper("qb__cint");
  if (target == QbType::Long && !isWhole(from)) return helper("qb__lr");
  if (target == QbType::Single && from == QbType::Double) return helper("qb__sng");
  return c;
}

int qbDigits(QbType type) {
  if (type == QbType::Double) return 16;
  return type == QbType::Single ? 7 : 0;
}

std::optional<QbType> qbTypeOfCode(int code) {
  switch (code) {
    case kInteger: case kByte: case kShortElem: case kIntElem: case kByteElem:
      return QbType::Integer;
    case kLong: case kLongElem:
      return QbType::Long;
    case kSingle: case kSingleElem:
      return QbType::Single;
    case kDouble: case kDoubleElem:
      return QbType::Double;
    case kString: case kStringElem:
      return QbType::String;
    default:
      return std::nullopt;
  }
}

// STR$(X) -> qb__str(X, 7): the argument's type decides the digits.
void qbRewriteStr(Translator& t, std::string& text) {
  bool quote = false;
  for (std::size_t i = 0; i + 5 <= text.size(); ++i) {
    if (text[i] == '"') quote = !quote;
    if (quote || text.compare(i, 5, "STR$(") != 0 || (i > 0 && nameChar(text[i - 1]))) continue;
    int depth = 0;
    std::size_t e = i + 4;
    for (bool q = false; e < text.size(); ++e) {
      if (text[e] == '"') q = !q;
      if (q) continue;
      if (text[e] == '(') ++depth;
      if (text[e] == ')' && --depth == 0) break;
    }
    if (e >= text.size()) return;
    std::optional<QbValue> v = qbExpression(t, text.substr(i, e + 1 - i));
    if (!v) continue;
    text.replace(i, e + 1 - i, v->c);
    i += v->c.size() - 1;
  }
}

}  // namespace vorn
