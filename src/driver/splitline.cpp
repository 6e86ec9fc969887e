// splitline cuts a line into statements at the colons outside string
// literals. A leading line number becomes a statement of its own, a
// single-line IF becomes a block (the statements after THEN, then one
// "END IF"), and a remark after "REM " is set aside for the first
// statement's comment.
#include <vector>

#include "analysis/basic_string.h"
#include "driver/limits.h"
#include "driver/loop.h"
#include "driver/messages.h"
#include "driver/translator.h"

namespace vorn {

// ' 10:  PRINT X' for '10 PRINT X'. The rest of the line starts right
// after the number's digits, also when it is written with leading zeros.
static void separateLineNumber(std::string& line) {
  char c = line[0];
  if (!isDigit(c) && c != '-' && c != '+' && c != '.') return;
  long v = basic::intVal(line);
  if (v == 0) return;
  std::string number = basic::str(static_cast<double>(v));
  line = number + ": " + line.substr(basic::valLength(line));
}

static bool isRemark(const std::string& text) {
  return text == "REM" || startsWith(text, "REM ");
}

// Rewrites "THEN rest" at 1-based position p into "THEN: rest", or into
// "THEN: GOTO n" for a line number; returns false when nothing follows.
static bool splitAfterThen(Translator& t, long p) {
  std::string& line = t.line;
  std::string rest = basic::mid(line, p + 4);
  if (trimmed(rest).empty()) return false;
  // A remark after THEN leaves a block IF: 'IF X THEN REM note' becomes
  // 'IF X THEN: REM note', the statement and its remark.
  if (isRemark(trimmed(rest))) {
    line = basic::left(line, p + 3) + ":" + rest;
    return true;
  }
  line = basic::left(line, p + 3) + (basic::val(trimmed(rest)) != 0 ? ": GOTO" : ": ") + rest;
  ++t.thenCount;
  return true;
}

// Colon positions (1-based) outside strings; sets the remark pending.
static std::vector<long> statementBoundaries(Translator& t) {
  std::vector<long> bounds;
  bool inString = false;
  for (std::size_t i = 0; i + 3 < t.line.size(); ++i) {
    char c = t.line[i];
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == ':') {
      bounds.push_back(static_cast<long>(i) + 1);
    } else if (c == 'T' && t.line.compare(i, 4, "THEN") == 0) {
      if (!splitAfterThen(t, static_cast<long>(i) + 1)) break;
    } else if (c == 'R' && t.line.compare(i, 4, "REM ") == 0) {
      t.remarkPending = true;
      break;
    }
  }
  bounds.push_back(static_cast<long>(t.line.size()) + 1);
  return bounds;
}

// Position (0-based) of the first GOTO or GOSUB outside strings, or npos.
static std::size_t jumpKeyword(const std::string& s) {
  bool inString = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') inString = !inString;
    if (!inString && (s.compare(i, 4, "GOTO") == 0 || s.compare(i, 5, "GOSUB") == 0)) return i;
  }
  return std::string::npos;
}

// 'IF A GOTO 10' -> 'IF A  THEN', 'GOTO 10'.
static void splitIfJumps(Translator& t) {
  for (std::size_t i = 0; i < t.statements.size(); ++i) {
    if (!startsWith(t.statements[i], "IF ")) continue;
    std::size_t k = jumpKeyword(t.statements[i]);
    if (k == std::string::npos) continue;
    std::string jump = t.statements[i].substr(k);
    t.statements[i] = t.statements[i].substr(0, k) + " THEN";
    t.statements.insert(t.statements.begin() + i + 1, jump);
    ++t.thenCount;
    ++i;
  }
}

[[noreturn]] static void tooManyStatements(Translator& t) {
  fatal(t, 1, "vorn: more than 30 statements in line No" + fmtD(t.lineNumber) +
                  " . Split the line!");
}

// Position (0-based) of the word ELSE outside strings, or npos.
static std::size_t elseKeyword(const std::string& s) {
  bool inString = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') inString = !inString;
    if (inString || s.compare(i, 4, "ELSE") != 0) continue;
    bool wordStart = i == 0 || s[i - 1] == ' ';
    bool wordEnd = i + 4 == s.size() || s[i + 4] == ' ';
    if (wordStart && wordEnd) return i;
  }
  return std::string::npos;
}

// 'IF A THEN B = 1 ELSE B = 2' -> ..., 'B = 1', 'ELSE', 'B = 2', 'END IF':
// the ELSE of a single-line IF becomes a statement of its own (and a line
// number after it a GOTO), so that the block gets its else branch.
static void splitSingleLineElse(Translator& t) {
  if (t.thenCount == 0) return;
  for (std::size_t i = 1; i < t.statements.size(); ++i) {
    std::size_t k = elseKeyword(t.statements[i]);
    if (k == std::string::npos || t.statements[i] == "ELSE") continue;
    std::string before = trimmed(std::string_view(t.statements[i]).substr(0, k));
    std::string after = trimmed(std::string_view(t.statements[i]).substr(k + 4));
    if (basic::val(after) != 0) after = "GOTO " + after;
    std::vector<std::string> pieces;
    if (!before.empty()) pieces.push_back(before);
    pieces.push_back("ELSE");
    if (!after.empty()) pieces.push_back(after);
    t.statements.erase(t.statements.begin() + i);
    t.statements.insert(t.statements.begin() + i, pieces.begin(), pieces.end());
  }
  if (t.statements.size() > kMaxStatements) tooManyStatements(t);
}

static void addStatement(Translator& t, std::string s) {
  if (t.statements.size() + 1 > kMaxStatements) tooManyStatements(t);
  t.statements.push_back(std::move(s));
}

void splitline(Translator& t) {
  trimBlanks(t.line);
  t.statements.clear();
  t.remark.clear();
  t.remarkPending = false;
  t.thenCount = 0;
  if (t.line.empty()) return;
  if (startsWith(t.line, "REM")) {
    t.statements.push_back(t.line);
    return;
  }
  separateLineNumber(t.line);
  std::vector<long> bounds = statementBoundaries(t);
  long start = 1;
  for (std::size_t b = 0; b < bounds.size(); ++b) {
    std::string piece = trimmed(std::string_view(t.line).substr(start - 1, bounds[b] - start));
    start = bounds[b] + 1;
    if (t.remarkPending && b + 1 == bounds.size()) t.remark = basic::mid(piece, 5);
    else addStatement(t, std::move(piece));
  }
  splitIfJumps(t);
  splitSingleLineElse(t);
  for (int i = 0; i < t.thenCount; ++i) addStatement(t, "END IF");
}

}  // namespace vorn
