// The lexical clean-up of a source line, before any pass looks at it: the
// forms of QuickBASIC that C cannot take as they stand are given the forms
// the translator knows, and the faults that no later pass would see are
// reported with the line. Outside string literals and remarks:
//   - an apostrophe starts a remark: 'X = 1 ' note' is 'X = 1: REM note';
//   - a name loses the suffix of the type that its first letter has by
//     the DEFtype statements above it ('X!' is 'X', and under DEFINT I
//     'I%' is 'I': QuickBASIC takes them for one variable), and a number
//     literal loses its type suffix ('3#', '2.5!', '70000&', '7%'), a 'D'
//     exponent becomes 'E', and &H / &O literals become C's hexadecimal and
//     octal forms;
//   - a string literal that the line leaves open is closed at its end, as
//     the QuickBASIC editor does;
//   - a character that BASIC has no use for stops the run.
// The result of the clean-up is its own fixed point, so that the work
// file, which is read again, passes unchanged.
#include "core/source_text.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "core/basic_string.h"
#include "core/def_letters.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

namespace {

bool isTypeSuffix(char c) { return c == '!' || c == '#' || c == '%' || c == '&'; }

// Characters with no meaning outside a string literal or a remark.
constexpr std::array<bool, 256> kStray = [] {
  std::array<bool, 256> a{};
  for (int c = 0; c < 32; ++c) a[c] = c != '\t';
  for (char c : std::string_view("@`~|{}[]")) a[static_cast<unsigned char>(c)] = true;
  a[127] = true;
  return a;
}();

bool isStray(char c) { return kStray[static_cast<unsigned char>(c)]; }

// What a character starts outside string literals and remarks. Plain
// characters (blanks, operators and punctuation other than the ':' that
// ends a statement) are passed over as they are.
enum class Class : unsigned char {
  Plain, Letter, Digit, Quote, Apostrophe, Colon, Dot, Ampersand, Stray
};

constexpr std::array<Class, 256> kClass = [] {
  std::array<Class, 256> a{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) a[c] = Class::Letter;
    else if (c >= '0' && c <= '9') a[c] = Class::Digit;
    else if (kStray[c]) a[c] = Class::Stray;
  }
  a['"'] = Class::Quote;
  a['\''] = Class::Apostrophe;
  a[':'] = Class::Colon;
  a['.'] = Class::Dot;
  a['&'] = Class::Ampersand;
  return a;
}();

constexpr std::array<bool, 256> kNameChar = [] {
  std::array<bool, 256> a{};
  for (int c = 0; c < 256; ++c)
    a[c] = kClass[c] == Class::Letter || kClass[c] == Class::Digit || c == '_' || c == '.';
  return a;
}();

bool nameChar(char c) { return kNameChar[static_cast<unsigned char>(c)]; }

[[noreturn]] void sourceError(Translator& t, int line, const std::string& text,
                              const std::string& why) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(line) + " :" + trimmed(text) +
                  "\nvorn: " + why);
}

// Most lines come out as they went in (and every line of the work file
// does), so the text that stays is not copied: [from_, i_) is the input
// not yet moved to out_, and out_ is only built once something changes.
class Cleaner {
 public:
  Cleaner(Translator& t, const std::string& in, int line, DefLetters* letters)
      : t_(t), in_(in), line_(line), letters_(letters) {}

  // False when the line stays as it is; else result() is the clean line.
  // Blanks, operators and the characters of names are passed over in
  // loops on locals; the members follow at each word and each literal.
  // The NUL after the line's last character is neither Plain nor part of
  // a name: it ends those loops without a test of the position.
  bool run() {
    const char* text = in_.c_str();
    const std::size_t size = in_.size();
    std::size_t p = 0;
    for (;;) {
      while (kClass[static_cast<unsigned char>(text[p])] == Class::Plain) ++p;
      if (p >= size) break;
      char c = text[p];
      Class k = kClass[static_cast<unsigned char>(c)];
      if (k == Class::Letter) {
        std::size_t start = p;
        do ++p;
        while (nameChar(text[p]));
        i_ = p;
        if (!name(start)) return finish();  // the rest is a remark or DATA
        p = i_;
        continue;
      }
      i_ = p;
      switch (k) {
        case Class::Digit:
          number();
          break;
        case Class::Quote:
          stringLiteral();
          break;
        case Class::Apostrophe:
          apostropheRemark();
          return finish();
        case Class::Colon:
          if (letters_) letters_->endStatement();
          ++i_;
          break;
        case Class::Dot:
          if (isDigit(at(i_ + 1))) number();
          else ++i_;
          break;
        case Class::Ampersand:
          if (startsRadixNumber()) radixNumber();
          else ++i_;
          break;
        case Class::Stray:
          sourceError(t_, line_, in_, std::string("Character '") + c + "' outside a string");
        case Class::Plain:
        case Class::Letter:
          break;
      }
      p = i_;
    }
    i_ = p;
    return finish();
  }

  std::string& result() { return out_; }

 private:
  char at(std::size_t p) const { return p < in_.size() ? in_[p] : '\0'; }

  // The end of the line ends its statement; true when the line changed.
  bool finish() {
    if (letters_) letters_->endStatement();
    if (!changed_) return false;
    flush();
    return true;
  }

  // '&H', '&O' or an octal digit after '&'.
  bool startsRadixNumber() const {
    char c = at(i_ + 1);
    return c == 'H' || c == 'O' || c == 'h' || c == 'o' || (c >= '0' && c <= '7');
  }

  // Moves the input kept so far to out_, before out_ changes.
  void flush() {
    out_.append(in_, from_, i_ - from_);
    from_ = i_;
    changed_ = true;
  }
  // Input up to i_ has been dealt with in out_.
  void skipped() { from_ = i_; }

  void stringLiteral() {
    std::size_t close = in_.find('"', i_ + 1);
    if (close == std::string::npos) {
      i_ = in_.size();
      flush();
      out_ += '"';
      return;
    }
    i_ = close + 1;
  }

  // 'X = 1 ' note' -> 'X = 1: REM note'; "' note" -> "REM note".
  void apostropheRemark() {
    flush();
    std::string text = in_.substr(i_ + 1);
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    std::string left = trimmed(out_);
    bool alone = left.empty() || left.back() == ':' || left.find_first_not_of("0123456789") ==
                                                           std::string::npos;
    if (!left.empty()) out_ += alone ? " " : ": ";
    out_ += "REM";
    if (!text.empty() && text[0] != ' ') out_ += ' ';
    out_ += text;
    i_ = in_.size();
    skipped();
  }

  // Deals with the name from `start` up to i_; false when it begins a
  // remark or DATA, whose text stays as it stands.
  bool name(std::size_t start) {
    std::string_view word(in_.data() + start, i_ - start);
    char next = at(i_);
    if ((i_ == in_.size() || next == ' ') && (word == "REM" || word == "DATA")) {
      i_ = in_.size();
      return false;
    }
    char suffix = isTypeSuffix(next) || next == '$' ? next : '\0';
    bool drop = suffix == '!';  // single precision is the default
    if (letters_) drop = dropsSuffix(start, word, suffix);
    if (drop) {
      flush();
      ++i_;
      skipped();
    }
    return true;
  }

  // Whether the suffix of a name goes: 'I%' under DEFINT I is 'I'.
  bool dropsSuffix(std::size_t start, std::string_view word, char suffix) {
    std::string_view rest(in_.data() + start, in_.size() - start);
    DefLetters::Word w = letters_->word(rest, word.size(), suffix);
    if (!w.conflict) return w.dropSuffix;
    // A DEF FN name takes its type from the letter after FN.
    bool defFn = word.size() > 2 && std::toupper(static_cast<unsigned char>(word[0])) == 'F' &&
                 std::toupper(static_cast<unsigned char>(word[1])) == 'N';
    char first = word[defFn ? 2 : 0];
    std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(first))));
    sourceError(t_, line_, in_, "names beginning with " + letter + " have another type " +
                                    "here than where they were first used; put the DEFtype " +
                                    "statements before them");
  }

  // '3#' -> '3.', '2.5!' -> '2.5', '7%' -> '7', '1D3' -> '1E3'.
  // With -Q the C form keeps QuickBASIC's type where the digits do not
  // tell it: a double has a lower-case exponent ('1D3' -> '1.e3', '3#' ->
  // '3.e0'), a long an L ('7&' -> '7L'), a single of more than 7 digits
  // an f ('12345678!' -> '12345678.f').
  void number() {
    if (plainInteger()) return;
    bool point = false, exponent = false, doubleExponent = false;
    std::size_t first = i_;
    int digits = 0;
    for (const char* text = in_.data(); i_ < in_.size(); ++i_) {
      if (isDigit(text[i_])) ++digits;
      else if (text[i_] == '.' && !point) point = true;
      else break;
    }
    std::size_t mantissa = i_ - first;
    char e = at(i_);
    std::size_t expAt = i_;
    std::size_t expDigits = i_ + 1 + (at(i_ + 1) == '+' || at(i_ + 1) == '-');
    if ((e == 'E' || e == 'e' || e == 'D' || e == 'd') && isDigit(at(expDigits))) {
      exponent = true;
      doubleExponent = e == 'D' || e == 'd';
      i_ = expDigits;
      while (isDigit(at(i_))) ++i_;
    }
    std::size_t end = i_;
    char suffix = at(i_);
    bool hasSuffix = isTypeSuffix(suffix) && !nameChar(at(i_ + 1));
    if (hasSuffix) ++i_;
    bool asWritten = !hasSuffix && (!exponent || e == 'E');
    if (asWritten && (!t_.opt.qb || !qbDropsZeros(first, mantissa, point, exponent)))
      return;  // stays as written
    // The number is written anew from `first` on.
    std::size_t next = i_;
    i_ = first;
    flush();
    std::size_t start = out_.size();
    out_.append(in_, first, mantissa);
    std::size_t mantissaEnd = out_.size();
    if (exponent) {
      out_ += t_.opt.qb && doubleExponent ? 'e' : 'E';
      out_.append(in_, expAt + 1, end - expAt - 1);
    }
    i_ = next;
    skipped();
    if (t_.opt.qb) return markQbType(start, mantissaEnd, hasSuffix ? suffix : '\0', point,
                                     exponent, doubleExponent, digits);
    bool real = suffix == '!' || suffix == '#';
    if (real && !point && !exponent) out_ += '.';
  }
  // Most numbers are digits alone, followed by a blank or an operator:
  // they stay as written (with -Q too, unless a leading zero goes), and
  // the scan passes them at once.
  bool plainInteger() {
    const char* text = in_.data();
    std::size_t size = in_.size();
    std::size_t q = i_;
    while (q < size && isDigit(text[q])) ++q;
    if (q == i_) return false;  // '.5'
    char after = q < size ? text[q] : '\0';
    if (after == '.' || after == 'E' || after == 'e' || after == 'D' || after == 'd' ||
        isTypeSuffix(after))
      return false;
    if (t_.opt.qb && qbDropsZeros(i_, q - i_, false, false)) return false;
    i_ = q;
    return true;
  }
  // With -Q, whether a decimal integer loses leading zeros (see below):
  // the only change to a literal without suffix and 'D' exponent.
  bool qbDropsZeros(std::size_t first, std::size_t mantissa, bool point, bool exponent) const {
    return !point && !exponent && mantissa > 1 && in_[first] == '0';
  }
  // The -Q forms of a number literal written from `start` on.
  void markQbType(std::size_t start, std::size_t mantissaEnd, char suffix, bool point,
                  bool exponent, bool doubleExponent, int digits) {
    // A decimal's leading zeros would make C read it as octal.
    while (!point && !exponent && mantissaEnd - start > 1 && out_[start] == '0') {
      out_.erase(start, 1);
      --mantissaEnd;
    }
    bool isDouble = suffix == '#' || doubleExponent;
    if (isDouble && !point) out_.insert(mantissaEnd, ".");
    if (isDouble && !exponent) out_ += "e0";
    if (isDouble && exponent) out_[out_.find_first_of("Ee", start)] = 'e';
    if (suffix == '!' && !point && !exponent) out_ += '.';
    if (suffix == '!' && digits > 7) out_ += 'f';
    if (suffix == '&') out_ += 'L';
  }

  // '&HFF' -> '0xFF', '&O17' and '&17' -> '017', with QuickBASIC's value:
  // up to &HFFFF the number is an INTEGER, so &HFFFF is -1 and &H8000
  // -32768; with the suffix & it is a LONG (&HFFFF& is 0xFFFF, &HFFFFFFFF&
  // is -1). A negative value is written in decimal (with -Q, which gives
  // the literal its type from the C form, the digits stay).
  void radixNumber() {
    flush();
    bool hex = at(i_ + 1) == 'H' || at(i_ + 1) == 'h';
    bool letter = hex || at(i_ + 1) == 'O' || at(i_ + 1) == 'o';
    i_ += letter ? 2 : 1;
    std::string digits;
    unsigned long value = 0;
    while (hex ? std::isxdigit(static_cast<unsigned char>(at(i_))) != 0
               : (at(i_) >= '0' && at(i_) <= '7')) {
      char d = in_[i_++];
      digits += d;
      int v = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                                                          : std::toupper(static_cast<unsigned char>(d)) - 'A' + 10;
      value = (value * (hex ? 16 : 8) + static_cast<unsigned long>(v)) & 0xFFFFFFFFul;
    }
    bool isLong = at(i_) == '&';
    if (isLong || at(i_) == '%') ++i_;
    skipped();
    long signedValue = isLong || value > 0xFFFFul
                           ? (value > 0x7FFFFFFFul ? static_cast<long>(value) - 0x100000000l
                                                   : static_cast<long>(value))
                           : (value > 0x7FFFul ? static_cast<long>(value) - 0x10000l
                                               : static_cast<long>(value));
    const char* qbLong = isLong && t_.opt.qb ? "L" : "";  // -Q: a long, not an integer
    // -Q reads the type back from the C form and wraps the value itself.
    if (signedValue >= 0 || t_.opt.qb) {
      out_ += (hex ? "0x" : "0") + digits + qbLong;
      return;
    }
    // "-1" after a minus would make "--1".
    std::size_t last = out_.find_last_not_of(' ');
    bool afterMinus = last != std::string::npos && out_[last] == '-';
    std::string number = std::to_string(signedValue) + qbLong;
    out_ += afterMinus ? "(" + number + ")" : number;
  }

  Translator& t_;
  const std::string& in_;
  int line_;
  DefLetters* letters_;
  std::size_t i_ = 0;
  std::size_t from_ = 0;
  bool changed_ = false;
  std::string out_;
};

// With -c, a line of C for the output ('C ...', 'CG ...', ...).
bool isCLine(const Translator& t, const std::string& line) {
  if (!t.opt.cLines) return false;
  std::size_t p = line.find_first_not_of(' ');
  if (p == std::string::npos) return false;
  return line.compare(p, 2, "C ") == 0 || line.compare(p, 3, "CG ") == 0 ||
         line.compare(p, 3, "CH ") == 0 || line.compare(p, 3, "CM ") == 0;
}

// Whether the line holds a character that the clean-up may act on.
bool needsCleaning(const std::string& line) {
  for (char c : line)
    if (c == '"' || c == '\'' || isTypeSuffix(c) || isStray(c) ||
        isDigit(c))
      return true;
  return false;
}

}  // namespace

bool cleanSourceLine(Translator& t, std::string& line, int lineNumber) {
  if (!needsCleaning(line) || isCLine(t, line)) return false;
  Cleaner cleaner(t, line, lineNumber, nullptr);
  if (!cleaner.run()) return false;
  line = std::move(cleaner.result());
  return true;
}

bool cleanSourceLine(Translator& t, std::string& line, int lineNumber, DefLetters& letters) {
  if (t.opt.cLines && isCLine(t, line)) return false;
  Cleaner cleaner(t, line, lineNumber, &letters);
  if (!cleaner.run()) return false;
  line = std::move(cleaner.result());
  return true;
}

// An operator that wants an operand after it.
static bool isOperatorChar(char c) {
  switch (c) {
    case '+': case '-': case '*': case '/': case '^': case '\\': case '=': case '<': case '>':
      return true;
    default:
      return false;
  }
}

// What the parenthesis check looks at.
static constexpr CharSet kParenStops = charSet(std::string_view("\"()\0", 4));

static void checkStatementEnd(Translator& t, const std::string& stmt) {
  if (!isOperatorChar(stmt.back())) return;
  // A closing quote may end in one of these characters.
  bool inString = false;
  for (char c : stmt)
    if (c == '"') inString = !inString;
  if (!inString && stmt.back() != '"')
    sourceError(t, t.lineNumber, stmt, "Missing operand after " + std::string(1, stmt.back()));
}

void checkParentheses(Translator& t, const std::string& stmt) {
  if (stmt.empty()) return;
  if ((stmt[0] == 'R' && startsWith(stmt, "REM")) || (stmt[0] == 'D' && startsWith(stmt, "DATA ")))
    return;
  checkStatementEnd(t, stmt);
  if (stmt.find('(') == std::string::npos && stmt.find(')') == std::string::npos) return;
  bool inString = false;
  int depth = 0;
  // The characters between are passed in a loop of their own, which the
  // NUL after the last character ends (a NUL inside is passed over).
  const char* text = stmt.c_str();
  const char* end = text + stmt.size();
  for (const char* q = text;; ++q) {
    while (!kParenStops[static_cast<unsigned char>(*q)]) ++q;
    if (q >= end) break;
    char c = *q;
    if (c == '"') inString = !inString;
    else if (!inString && c == '(') ++depth;
    else if (!inString && c == ')' && --depth < 0) break;
  }
  if (depth != 0) sourceError(t, t.lineNumber, stmt, "Unbalanced parentheses");
}

}  // namespace vorn
