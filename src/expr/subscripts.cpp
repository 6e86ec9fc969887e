// Array subscripts: a reference to an array of the current scope's list,
// A(I, J), becomes A[S__(I, A, line)][S__(J, A[0], line)]. Only
// `arrayNames` decides what is an array. S__ checks the subscript against
// the dimension's size (sizeof of the array at that depth) and is the bare
// subscript when the program is compiled with -DVORN_NO_CHECKS. A subscript
// that is not an integer is rounded first, as BASIC rounds it.
#include <array>
#include <cstdint>

#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/translator.h"
#include "expr/arrays.h"
#include "expr/expr.h"
#include "expr/expr_text.h"

namespace vorn {

// An entry ("A(") matches when it ends at the '(' at p and no letter
// stands before it: XA(1) is not A, 1A(1) is. Nor a '_', which only the
// generated C has: in q__intl(x) an array intl has no subscripts.
static bool entryEndsAt(const std::string& text, long p, const std::string& entry) {
  long n = static_cast<long>(entry.size());
  if (n >= p) return false;
  long start = p - n + 1;
  // Most tries fail at the first character: it is compared before the rest.
  if (n > 0 && charAt(text, start) != entry[0]) return false;
  char before = charAt(text, p - n);
  return textAt(text, start, entry) && !isLetter(before) && before != '_';
}

int OperandCode::get() {
  if (!known_) code_ = vartyp(t_, std::string(operand_)), known_ = true;
  return code_;
}

bool isDigitLiteral(const Translator& t, std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!isDigit(c)) return false;
  return !findConst(t, text);
}

bool isIntegerOperand(const Translator& t, std::string_view operand, OperandCode& code) {
  if (startsWith(operand, "((int)") || startsWith(operand, "IDIV(")) return true;
  if (isDigitLiteral(t, operand)) return true;
  return isIntegerCode(code.get());
}

bool isIntegerValued(const Translator& t, const std::string& text) {
  return isIntegerValued(t, std::string_view(text));
}

bool isIntegerValued(const Translator& t, std::string_view text) {
  // The commonest subscript, a literal of digits, is its own only token.
  if (isDigitLiteral(t, text)) return true;
  bool comparison = false, allInteger = true;
  forEachTopLevelToken(text, [&](std::string_view operand) {
    if (isComparisonToken(operand)) {
      comparison = true;  // a comparison's value is an int
      return false;
    }
    if (operand.empty() || operand == "+" || operand == "-" || operand == "*" || operand == "%")
      return true;
    OperandCode code(t, operand);
    if (!isIntegerOperand(t, operand, code)) allInteger = false;
    return true;
  });
  return comparison || allInteger;
}

namespace {

// Writes a text with the subscripts of every listed array bracketed and
// checked into one output buffer: A(I, J) -> A[S__(I, A, 7)][S__(J, A[0], 7)].
// The subscripts themselves go through the same rewrite, so A(B(1)) has
// both arrays checked.
class SubscriptWriter {
 public:
  SubscriptWriter(Translator& t, std::string& out);

  // Appends `text`, rewritten, to the output.
  void append(std::string_view text);
  // The listed array whose entry ("A(") ends with the '(' at `open` of
  // `text`, or none.
  const std::string* arrayOpenedAt(std::string_view text, std::size_t open) const;
  std::size_t nextSubscripts(LiteralWalk& walk, std::size_t from,
                             const std::string*& entry) const;
  void appendFrom(LiteralWalk& walk, std::size_t at, const std::string* entry);

 private:
  std::size_t appendSubscripts(std::string_view text, std::size_t open,
                               const std::string& entry);
  void appendCheckedSubscript(std::string_view item, const std::string& array,
                              std::string_view offset);
  bool isIntegerSubscript(std::string_view text);
  void checkCount(const std::string& entry, std::size_t count);

  Translator& t_;
  std::string& out_;
  // The characters that end the name of a listed array, one bit each: a
  // '(' after any other character opens no subscripts.
  std::array<std::uint64_t, 4> lastChars_{};
  // The statement's line number as the checks pass it, once it is needed.
  std::string line_;
  // A text names the same array and subscript often ("A(I) = A(I) + 1"):
  // the last subscript's type and the last dimension count checked are
  // kept for the next reference.
  std::string lastSubscript_;
  bool lastIsInteger_ = false;
  const std::string* lastChecked_ = nullptr;
  std::size_t lastCount_ = 0;
};

SubscriptWriter::SubscriptWriter(Translator& t, std::string& out) : t_(t), out_(out) {
  for (const std::string& entry : t.arrayNames) {
    if (entry.size() < 2) {
      lastChars_.fill(~std::uint64_t{0});  // an entry without a name
      break;
    }
    auto c = static_cast<unsigned char>(entry[entry.size() - 2]);
    lastChars_[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
}

// An entry ("A(") matches when it ends at the '(' at `open` and neither a
// letter nor the generated C's '_' stands before it: XA(1) is not A,
// 1A(1) is, q__intl(x) is no element of intl.
const std::string* SubscriptWriter::arrayOpenedAt(std::string_view text,
                                                  std::size_t open) const {
  char last = open > 0 ? text[open - 1] : '\0';
  auto c = static_cast<unsigned char>(last);
  if (!(lastChars_[c >> 6] >> (c & 63) & 1)) return nullptr;
  for (const std::string& entry : t_.arrayNames) {
    std::size_t n = entry.size();
    // Most entries differ in the name's last character, compared first.
    if (n >= 2 && entry[n - 2] != last) continue;
    if (n > open + 1) continue;
    std::size_t start = open + 1 - n;
    if (text.substr(start, n) != entry) continue;
    if (start > 0 && (isLetter(text[start - 1]) || text[start - 1] == '_')) continue;
    return &entry;
  }
  return nullptr;
}

// The position of the next '(' from `from` on that opens the subscripts
// of a listed array, with the array's entry, or npos. Only a '(' outside
// literals can open subscripts; one that ends the text opens nothing.
std::size_t SubscriptWriter::nextSubscripts(LiteralWalk& walk, std::size_t from,
                                            const std::string*& entry) const {
  std::string_view text = walk.text();
  for (std::size_t at = walk.next(from, '(');
       at != std::string_view::npos && at + 1 < text.size(); at = walk.next(at + 1, '('))
    if ((entry = arrayOpenedAt(text, at))) return at;
  return std::string_view::npos;
}

void SubscriptWriter::append(std::string_view text) {
  // Most subscripts hold no parenthesis, so no subscripts of their own.
  if (text.find('(') == std::string_view::npos) {
    out_.append(text);
    return;
  }
  LiteralWalk walk(text);
  const std::string* entry = nullptr;
  std::size_t at = nextSubscripts(walk, 0, entry);
  appendFrom(walk, at, entry);
}

// Appends the walk's text, rewritten, whose first subscripts
// nextSubscripts has found at `at`.
void SubscriptWriter::appendFrom(LiteralWalk& walk, std::size_t at, const std::string* entry) {
  std::string_view text = walk.text();
  std::size_t copied = 0;
  for (; at != std::string_view::npos; at = nextSubscripts(walk, copied, entry)) {
    out_.append(text.substr(copied, at - copied));
    out_ += '[';
    copied = appendSubscripts(text, at, *entry) + 1;
  }
  out_.append(text.substr(copied));
}

// A subscript of another type is rounded to an integer, as BASIC does
// (halves to even). Appends "S__(I, A[0], line)" for the subscript `item`
// of the dimension whose size `array` ("A", "A[0]" ...) gives.
void SubscriptWriter::appendCheckedSubscript(std::string_view item, const std::string& array,
                                             std::string_view offset) {
  std::string_view text = trimmedView(item);
  bool rounded = !isIntegerSubscript(text);
  if (rounded) t_.hdr.math = true;
  out_ += "S__(";
  if (!offset.empty()) out_ += '(';
  if (rounded) {
    out_ += "(int)lrint(";
    append(text);
    out_ += ')';
  } else {
    append(item);
  }
  if (!offset.empty()) out_.append(")").append(offset);
  if (line_.empty()) line_ = std::to_string(t_.lineNumber);
  out_.append(", ").append(array).append(", ").append(line_).append(")");
}

// isIntegerValued, the last subscript's answer kept.
bool SubscriptWriter::isIntegerSubscript(std::string_view text) {
  if (!lastSubscript_.empty() && text == lastSubscript_) return lastIsInteger_;
  lastIsInteger_ = isIntegerValued(t_, text);
  lastSubscript_.assign(text);
  return lastIsInteger_;
}

// checkDimensions, once for an array referenced again with the same count.
void SubscriptWriter::checkCount(const std::string& entry, std::size_t count) {
  if (lastChecked_ == &entry && lastCount_ == count) return;
  checkDimensions(t_, entry, count);
  lastChecked_ = &entry;
  lastCount_ = count;
}

[[noreturn]] void missingParenthesis(Translator& t, const std::string& entry) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                  "\nvorn: Missing ) after the subscripts of " + entry);
}

// The ')' that closes the subscripts opened at `open`, and their count.
// Commas of calls inside the list do not count.
std::size_t closeOfSubscripts(Translator& t, std::string_view text, std::size_t open,
                              const std::string& entry, std::size_t& count) {
  int depth = 1;
  bool quote = false;
  count = 1;
  for (std::size_t j = open + 1; j < text.size(); ++j) {
    char c = text[j];
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == '(') ++depth;
    else if (c == ')' && --depth == 0) return j;
    else if (c == ',' && depth == 1) ++count;
  }
  missingParenthesis(t, entry);
}

// From the '(' at `open`: every comma of the list, with the blank after
// it, becomes "][" and the closing ')' becomes ']', each subscript wrapped
// in its check. Returns the position of the ')'. The dimensions are checked
// before the subscripts are rewritten, outer arrays before inner ones.
std::size_t SubscriptWriter::appendSubscripts(std::string_view text, std::size_t open,
                                              const std::string& entry) {
  std::string array = entry.substr(0, entry.size() - 1);
  // Element 1 of a 1-to-10 array is its C element 0.
  std::string_view offset;
  for (const std::string& b : t_.baseOneArrays)
    if (b == entry) offset = " - 1";
  markUsed(t_, Routine::q_sub);
  std::size_t count = 0;
  std::size_t close = closeOfSubscripts(t_, text, open, entry, count);
  checkCount(entry, count);
  int depth = 1;
  bool quote = false;
  std::size_t itemStart = open + 1;
  for (std::size_t j = itemStart; j <= close; ++j) {
    char c = text[j];
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      appendCheckedSubscript(text.substr(itemStart, j - itemStart), array, offset);
      out_ += ']';
    } else if (c == ',' && depth == 1) {
      appendCheckedSubscript(text.substr(itemStart, j - itemStart), array, offset);
      out_ += "][";
      array += "[0]";
      itemStart = j + 1;
      if (itemStart < text.size() && text[itemStart] == ' ') ++itemStart;
    }
  }
  return close;
}

}  // namespace

bool opensArraySubscripts(const Translator& t, const std::string& text, long p) {
  for (const std::string& entry : t.arrayNames)
    if (entryEndsAt(text, p, entry)) return true;
  return false;
}

void rewriteSubscripts(Translator& t, std::string& text) {
  // Subscripts need a listed array and a '('; without them only the
  // trimming below is left to do.
  bool paren = text.find('(') != std::string::npos;
  if (paren && (!t.descriptorTypes.empty() || !t.records.empty() ||
                text.find("BOUND(") != std::string::npos)) {
    rewriteArrayForms(t, text);
    paren = text.find('(') != std::string::npos;
  }
  if (!t.arrayNames.empty() && paren) {
    // A text without subscripts stays where it is. The buffer is taken
    // from the Translator while it is written, so that a rewrite inside
    // this one would have a buffer of its own.
    std::string out = std::move(t.subscriptText);
    out.clear();
    SubscriptWriter writer(t, out);
    LiteralWalk walk(text);
    const std::string* entry = nullptr;
    std::size_t at = writer.nextSubscripts(walk, 0, entry);
    if (at != std::string::npos) {
      writer.appendFrom(walk, at, entry);
      t.subscriptText = std::move(text);
      text = std::move(out);
    } else {
      t.subscriptText = std::move(out);
    }
  }
  trimBlanks(text);
}

}  // namespace vorn
