// Where a record may stand whole: assigned from a record of its own type,
// given to a SUB, measured by LEN, and in the statements that declare it.
// Anywhere else (PRINT, arithmetic, comparison) QuickBASIC refuses it with
// "Type mismatch", and a field that its TYPE lacks with "Element not
// defined"; the C compiler would otherwise be the one to fail.
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "analysis/declared.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/translator.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

[[noreturn]] void recordError(Translator& t, const char* what) {
  fatal(t, 1, std::string("vorn: ") + what + " in line No" + fmtD(t.lineNumber) + " :" + t.line);
}

bool nameChar(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

// Statements in which a whole record is what they take.
bool takesRecords(const std::string& stmt) {
  for (const char* word : {"DIM ", "REDIM ", "SHARED ", "COMMON ", "STATIC ", "SUB ", "FUNCTION ",
                           "DECLARE ", "CALL ", "SWAP ", "GET ", "PUT ", "LSET ", "TYPE ",
                           "END TYPE", "REM", "DATA"})
    if (startsWith(stmt, word)) return true;
  return false;
}

// The end of the operand that starts at `start`: the name, a subscript
// list and the fields after it.
std::size_t operandEnd(const std::string& s, std::size_t start, std::size_t& nameEnd) {
  std::size_t i = start;
  while (i < s.size() && nameChar(s[i])) ++i;
  if (i < s.size() && std::string("%&!#$").find(s[i]) != std::string::npos) ++i;
  nameEnd = i;
  if (i < s.size() && s[i] == '(') {
    int depth = 0;
    bool quote = false;
    for (; i < s.size(); ++i) {
      if (s[i] == '"') quote = !quote;
      if (quote) continue;
      if (s[i] == '(') ++depth;
      if (s[i] == ')' && --depth == 0) {
        ++i;
        break;
      }
    }
  }
  while (i + 1 < s.size() && s[i] == '.' && isLetter(s[i + 1])) {
    ++i;
    while (i < s.size() && nameChar(s[i])) ++i;
  }
  return i;
}

// The '.' that starts the fields of an operand, after its name and
// subscripts, or npos.
std::size_t firstFieldDot(const std::string& operand, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < operand.size(); ++i) {
    if (operand[i] == '(') ++depth;
    if (operand[i] == ')') --depth;
    if (depth == 0 && operand[i] == '.') return i;
  }
  return std::string::npos;
}

// The record type of a whole-record operand, or nullptr.
const DeclaredType* wholeRecord(const Translator& t, const std::string& operand) {
  if (operand.find('.') != std::string::npos) return nullptr;
  const DeclaredType* d = findDeclared(t, t.scope, declaredKey(operand));
  return d && d->code == kRecord ? d : nullptr;
}

// Whether the operand from `start` to `end` is a whole argument of a
// call of one of the program's FUNCTIONs.
bool functionArgument(const Translator& t, const std::string& text, std::size_t start,
                      std::size_t end) {
  std::size_t after = text.find_first_not_of(' ', end);
  if (after == std::string::npos || (text[after] != ',' && text[after] != ')')) return false;
  int depth = 0;
  for (std::size_t p = start; p-- > 0;) {
    if (text[p] == ')') ++depth;
    if (text[p] != '(') continue;
    if (depth-- > 0) continue;
    std::size_t nameStart = p;
    while (nameStart > 0 && (nameChar(text[nameStart - 1]) ||
                             std::string("%&!#$").find(text[nameStart - 1]) != std::string::npos))
      --nameStart;
    std::string name = text.substr(nameStart, p - nameStart);
    for (int k = 1; k <= t.subCount && k <= kMaxSubs; ++k)
      if (t.scopes[k].isFunction && t.scopes[k].name == name) return true;
    return false;
  }
  return false;
}

// Checks every operand of `text`; returns the number of whole records.
int checkOperands(Translator& t, const std::string& text, bool allowed) {
  int wholes = 0;
  bool quote = false;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '"') quote = !quote;
    if (quote || !isLetter(c) || (i > 0 && (nameChar(text[i - 1]) || text[i - 1] == '.'))) {
      ++i;
      continue;
    }
    std::size_t nameEnd;
    std::size_t end = operandEnd(text, i, nameEnd);
    std::string operand = text.substr(i, end - i);
    std::size_t dot = firstFieldDot(operand, nameEnd - i);
    if (dot != std::string::npos) {
      DeclaredType field;
      if (wholeRecord(t, operand.substr(0, dot)) && !fieldType(t, t.scope, operand, field))
        recordError(t, "Element not defined");
    }
    bool inLen = i >= 4 && text.compare(i - 4, 4, "LEN(") == 0;
    if (wholeRecord(t, operand) && !inLen && !functionArgument(t, text, i, end)) {
      if (!allowed) recordError(t, "Type mismatch");
      ++wholes;
    }
    i = nameEnd > i ? nameEnd : i + 1;
  }
  return wholes;
}

// A record, whole or a field of a record type.
bool recordOperand(const Translator& t, const std::string& operand) {
  DeclaredType field;
  return wholeRecord(t, operand) || (fieldType(t, t.scope, operand, field) && field.code == kRecord);
}

}  // namespace

void addressRecordArguments(Translator& t) {
  std::string& s = t.stmt;
  for (const char* word : {"SUB ", "FUNCTION ", "DECLARE ", "REM", "DATA", "TYPE ", "END TYPE"})
    if (startsWith(s, word)) return;
  bool quote = false;
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '"') quote = !quote;
    if (quote || !isLetter(s[i]) || (i > 0 && (nameChar(s[i - 1]) || s[i - 1] == '.'))) {
      ++i;
      continue;
    }
    std::size_t nameEnd;
    std::size_t end = operandEnd(s, i, nameEnd);
    if (recordOperand(t, s.substr(i, end - i)) && functionArgument(t, s, i, end)) at.push_back(i);
    i = nameEnd > i ? nameEnd : i + 1;
  }
  for (std::size_t k = at.size(); k-- > 0;) s.insert(at[k], 1, '&');
}

void checkRecordUse(Translator& t) {
  const std::string& s = t.stmt;
  if (takesRecords(s)) return;
  std::size_t eq = s.find(" = ");
  std::string target = eq == std::string::npos ? "" : trimmed(s.substr(0, eq));
  if (startsWith(target, "LET ")) target = trimmed(target.substr(4));
  const DeclaredType* left = target.empty() ? nullptr : wholeRecord(t, target);
  if (left) {
    std::string right = trimmed(s.substr(eq + 3));
    const DeclaredType* r = wholeRecord(t, right);
    std::size_t nameEnd;
    bool single = isLetter(charAt(right, 1)) && operandEnd(right, 0, nameEnd) == right.size();
    if (!single || !r || findRecord(t, r->record) != findRecord(t, left->record))
      recordError(t, "Type mismatch");
    checkOperands(t, right, true);
    return;
  }
  // A SUB called without CALL takes records as CALL does.
  std::string first = s.substr(0, s.find(' '));
  for (int k = 1; k <= t.subCount && k <= kMaxSubs; ++k)
    if (!t.scopes[k].isFunction && t.scopes[k].name == first) return;
  checkOperands(t, s, false);
}

}  // namespace vorn
