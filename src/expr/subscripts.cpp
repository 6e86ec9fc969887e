// Array subscripts: a reference to an array of the current scope's list,
// A(I, J), becomes A[S__(I, A, line)][S__(J, A[0], line)]. Only
// `arrayNames` decides what is an array. S__ checks the subscript against
// the dimension's size (sizeof of the array at that depth) and is the bare
// subscript when the program is compiled with -DVORN_NO_CHECKS. A subscript
// that is not an integer is rounded first, as BASIC rounds it.
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/translator.h"
#include "expr/arrays.h"
#include "expr/expr.h"
#include "expr/expr_text.h"

namespace vorn {

// An entry ("A(") matches when it ends at the '(' at p and no letter
// stands before it: XA(1) is not A, 1A(1) is.
static bool entryEndsAt(const std::string& text, long p, const std::string& entry) {
  long n = static_cast<long>(entry.size());
  if (n >= p) return false;
  long start = p - n + 1;
  // Most tries fail at the first character: it is compared before the rest.
  if (n > 0 && charAt(text, start) != entry[0]) return false;
  return textAt(text, start, entry) && !isLetter(charAt(text, p - n));
}

bool opensArraySubscripts(const Translator& t, const std::string& text, long p) {
  for (const std::string& entry : t.arrayNames)
    if (entryEndsAt(text, p, entry)) return true;
  return false;
}

[[noreturn]] static void missingParenthesis(Translator& t, const std::string& entry) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                  "\nvorn: Missing ) after the subscripts of " + entry);
}

int OperandCode::get() {
  if (!known_) code_ = vartyp(t_, std::string(operand_)), known_ = true;
  return code_;
}

bool isDigitLiteral(const Translator& t, std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
         !findConst(t, text);
}

bool isIntegerOperand(const Translator& t, std::string_view operand, OperandCode& code) {
  if (startsWith(operand, "((int)") || startsWith(operand, "IDIV(")) return true;
  if (isDigitLiteral(t, operand)) return true;
  return isIntegerCode(code.get());
}

bool isIntegerValued(const Translator& t, const std::string& text) {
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

// A subscript of another type is rounded to an integer, as BASIC does
// (halves to even). Appends "S__(I, A[0], line)" for the subscript `item`
// of the dimension whose size `array` ("A", "A[0]" ...) gives.
static void appendCheckedSubscript(Translator& t, std::string& list, std::string_view item,
                                   const std::string& array, const std::string& offset,
                                   const std::string& line) {
  std::string text = trimmed(item);
  bool rounded = !isIntegerValued(t, text);
  if (rounded) t.hdr.math = true;
  list += "S__(";
  if (!offset.empty()) list += '(';
  if (rounded) list.append("(int)lrint(").append(text).append(")");
  else list += item;
  if (!offset.empty()) list.append(")").append(offset);
  list.append(", ").append(array).append(", ").append(line).append(")");
}

// From the '(' at p (already a '['): every comma of the list, with the
// blank after it, becomes "][" and the closing ')' becomes ']', each
// subscript wrapped in its check. Commas of calls inside the list stay, or
// F(1, 2) would not be a call any more.
static void bracketSubscripts(Translator& t, std::string& text, long p,
                              const std::string& entry) {
  std::string array = entry.substr(0, entry.size() - 1);
  std::string line = std::to_string(t.lineNumber);
  // Element 1 of a 1-to-10 array is its C element 0.
  std::string offset;
  for (const std::string& b : t.baseOneArrays)
    if (b == entry) offset = " - 1";
  markUsed(t, Routine::q_sub);
  int depth = 1;
  bool quote = false;
  std::size_t itemStart = static_cast<std::size_t>(p);  // after the '['
  std::string list;
  std::size_t count = 1;
  for (std::size_t j = itemStart; j < text.size(); ++j) {
    char c = text[j];
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      checkDimensions(t, entry, count);
      std::string_view item = std::string_view(text).substr(itemStart, j - itemStart);
      appendCheckedSubscript(t, list, item, array, offset, line);
      list += ']';
      text.replace(static_cast<std::size_t>(p), j + 1 - static_cast<std::size_t>(p), list);
      return;
    } else if (c == ',' && depth == 1) {
      std::string_view item = std::string_view(text).substr(itemStart, j - itemStart);
      appendCheckedSubscript(t, list, item, array, offset, line);
      list += "][";
      array += "[0]";
      ++count;
      itemStart = j + 1;
      if (itemStart < text.size() && text[itemStart] == ' ') ++itemStart;
    }
  }
  missingParenthesis(t, entry);
}

// Position (0-based) of the first '"' or '(' from `from` on, or the size.
static std::size_t nextQuoteOrParen(const std::string& text, std::size_t from) {
  const char* data = text.data();
  std::size_t size = text.size();
  while (from < size && data[from] != '"' && data[from] != '(') ++from;
  return from;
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
  if (t.arrayNames.empty() || !paren) {
    trimBlanks(text);
    return;
  }
  text.insert(text.begin(), ' ');
  bool quote = false;
  for (long i = 1; i < static_cast<long>(text.size()); ++i) {
    // Only a '(' outside literals can open subscripts; the walk stops at
    // quotes and parentheses alone.
    std::size_t at = nextQuoteOrParen(text, static_cast<std::size_t>(i - 1));
    if (at + 1 >= text.size()) break;
    i = static_cast<long>(at) + 1;
    char c = text[at];
    if (c == '"') quote = !quote;
    if (quote || c != '(') continue;
    // An entry ends with the name's last character and its '('.
    char last = i > 1 ? text[static_cast<std::size_t>(i - 2)] : '\0';
    for (const std::string& entry : t.arrayNames) {
      if (entry.size() >= 2 && entry[entry.size() - 2] != last) continue;
      if (charAt(text, i) != '(' || !entryEndsAt(text, i, entry)) continue;
      text[i - 1] = '[';
      bracketSubscripts(t, text, i, entry);
    }
  }
  trimBlanks(text);
}

}  // namespace vorn
