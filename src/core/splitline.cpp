// splitline cuts a line into statements at the colons outside string
// literals. A leading line number becomes a statement of its own, a
// single-line IF becomes a block (the statements after THEN, then one
// "END IF"), and a remark after "REM " is set aside for the first
// statement's comment.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/basic_string.h"
#include "core/labels.h"
#include "core/limits.h"
#include "core/splitline.h"
#include "core/messages.h"
#include "core/translator.h"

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

static bool isRemark(std::string_view text) {
  return text == "REM" || startsWith(text, "REM ");
}

// Rewrites "THEN rest" at 1-based position p into "THEN: rest", or into
// "THEN: GOTO rest" for a line number; returns false when nothing follows.
static bool splitAfterThen(Translator& t, long p) {
  std::string& line = t.line;
  // 0-based position just after THEN
  std::size_t restStart = std::min(static_cast<std::size_t>(p) + 3, line.size());
  std::string_view rest = trimmedView(std::string_view(line).substr(restStart));
  if (rest.empty()) return false;
  // A remark after THEN leaves a block IF: 'IF X THEN REM note' becomes
  // 'IF X THEN: REM note', the statement and its remark.
  if (isRemark(rest)) {
    line.insert(line.begin() + restStart, ':');
    return true;
  }
  std::string_view mark = basic::val(rest) != 0 ? ": GOTO" : ": ";
  line.insert(line.begin() + restStart, mark.begin(), mark.end());
  ++t.thenCount;
  return true;
}

[[noreturn]] static void tooManyStatements(Translator& t) {
  fatal(t, 1, "vorn: more than 30 statements in line No" + fmtD(t.lineNumber) +
                  " . Split the line!");
}

// A statement after the cut: its string comes from the spares, which keep
// the buffers of earlier lines' statements.
static void addStatement(Translator& t, std::string_view s) {
  if (t.statements.size() + 1 > kMaxStatements) tooManyStatements(t);
  if (t.spareStatements.empty()) {
    t.statements.emplace_back(s);
    return;
  }
  t.statements.push_back(std::move(t.spareStatements.back()));
  t.spareStatements.pop_back();
  std::string& stmt = t.statements.back();
  stmt.clear();
  stmt.append(s);
}

// The cut writes the line's statements over those of the line before, in
// their strings, which have room by now; the strings left over go to the
// spares when the cut ends.
class StatementWriter {
 public:
  explicit StatementWriter(Translator& t) : t_(t) {}

  void add(std::string_view s) {
    if (used_ + 1 > kMaxStatements) tooManyStatements(t_);
    if (used_ >= t_.statements.size()) {
      addStatement(t_, s);
    } else {
      std::string& stmt = t_.statements[used_];
      stmt.clear();
      stmt.append(s);
    }
    ++used_;
  }

  void finish() {
    if (t_.statements.size() > used_) keepSpares();
  }

 private:
  void keepSpares() {
    while (t_.statements.size() > used_) {
      t_.spareStatements.push_back(std::move(t_.statements.back()));
      t_.statements.pop_back();
    }
  }

  Translator& t_;
  std::size_t used_ = 0;
};

// The statement from 0-based `start` up to `end`, without outer blanks.
static void addPiece(Translator& t, StatementWriter& out, std::size_t start, std::size_t end) {
  out.add(trimmedView(std::string_view(t.line).substr(start, end - start)));
}

// Characters at which cutting has something to decide outside strings,
// as a table: one look-up per character of the line instead of four tests.
// The NUL after the last character ends the search without a test of
// the position at each character (a NUL inside cuts nothing).
static constexpr CharSet kCutStops = charSet(std::string_view("\":TR\0", 5));

static bool cutStop(char c) { return kCutStops[static_cast<unsigned char>(c)]; }

// Position of the first character from `i` that matters: the closing
// quote inside a string, else a cutStop character; the line's size if none.
static std::size_t nextStop(const std::string& line, std::size_t i, bool inString) {
  if (inString) return std::min(line.find('"', i), line.size());
  const char* text = line.c_str();
  while (!cutStop(text[i])) ++i;
  return i;
}

// Whether the three characters after i are `rest` (i + 3 is in the line):
// most 'T's and 'R's begin no THEN and REM, and are told by their next
// character without a call.
static bool followedBy(const std::string& line, std::size_t i, const char (&rest)[4]) {
  return line[i + 1] == rest[0] && line[i + 2] == rest[1] && line[i + 3] == rest[2];
}

// Cuts the line at the colons outside strings, up to the one before the
// last character ('X = 7: S' calls S; a colon at the end is a label's),
// rewriting THEN as it goes; a remark after "REM " is set aside. A piece
// is cut when its colon is reached: rewriting only touches the text after
// THEN, so earlier pieces are final by then.
static void cutStatements(Translator& t, StatementWriter& out) {
  bool inString = false;
  std::size_t start = 0;
  for (std::size_t i = nextStop(t.line, 0, false); i + 1 < t.line.size();
       i = nextStop(t.line, i + 1, inString)) {
    char c = t.line[i];
    bool wordFits = i + 3 < t.line.size();  // room for THEN or "REM "
    if (c == '"') {
      inString = !inString;
    } else if (c == ':') {
      addPiece(t, out, start, i);
      start = i + 1;
    } else if (wordFits && c == 'T' && followedBy(t.line, i, "HEN")) {
      if (!splitAfterThen(t, static_cast<long>(i) + 1)) break;
    } else if (wordFits && c == 'R' && followedBy(t.line, i, "EM ")) {
      t.remarkPending = true;
      break;
    }
  }
  std::string_view last = trimmedView(std::string_view(t.line).substr(start));
  if (t.remarkPending) t.remark = basic::mid(last, 5);
  else out.add(last);
}

// Position (0-based) of the first GOTO or GOSUB outside strings, or npos.
static std::size_t jumpKeyword(const std::string& s) {
  if (s.find("GO") == std::string::npos) return std::string::npos;  // most IFs: one memchr
  bool inString = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') inString = !inString;
    if (inString || s[i] != 'G') continue;
    if (s.compare(i, 4, "GOTO") == 0 || s.compare(i, 5, "GOSUB") == 0) return i;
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

// Position (0-based) of the word ELSE outside strings, or npos.
static std::size_t elseKeyword(const std::string& s) {
  if (s.find("ELSE") == std::string::npos) return std::string::npos;
  bool inString = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') inString = !inString;
    if (inString || s[i] != 'E' || s.compare(i, 4, "ELSE") != 0) continue;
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

// 'Again: PRINT X' -> 'Again:', 'PRINT X': a name and a colon at the start
// of a line are its label, whether the cut took the colon off or, at the
// end of the line, left it on ('Ab:').
// A line without a colon has no label: most lines are passed over after
// that one look.
static void separateLabel(Translator& t) {
  if (t.statements.empty() || t.line.find(':') == std::string::npos) return;
  std::string& first = t.statements[0];
  std::size_t colon = first.find(':');
  std::string_view name = trimmedView(std::string_view(first).substr(0, colon));
  if (!isLabelName(name)) return;
  if (colon == std::string::npos) {
    std::size_t after = t.line.find_first_not_of(' ', t.line.find(name) + name.size());
    if (after != std::string::npos && t.line[after] == ':') first = concat(name, ":");
    return;
  }
  std::string rest = trimmed(std::string_view(first).substr(colon + 1));
  first = concat(name, ":");
  if (!rest.empty()) t.statements.insert(t.statements.begin() + 1, rest);
}

// Whether the cut leaves the (trimmed, non-empty) line whole, as its one
// statement: no line number, no IF (whose jump may become a statement of
// its own), and no colon, THEN or "REM " anywhere. Most lines are such.
static bool isWholeStatement(const std::string& line) {
  char first = line[0];
  if (isDigit(first) || first == '-' || first == '+' || first == '.' || startsWith(line, "IF "))
    return false;
  const char* text = line.c_str();
  for (std::size_t i = 0;; ++i) {
    while (!cutStop(text[i])) ++i;
    if (i >= line.size()) return true;
    char c = text[i];
    if (c == ':') return false;
    if (i + 3 < line.size() && ((c == 'T' && followedBy(line, i, "HEN")) ||
                                (c == 'R' && followedBy(line, i, "EM "))))
      return false;
  }
}

void splitline(Translator& t) {
  trimBlanks(t.line);
  t.remark.clear();
  t.remarkPending = false;
  t.thenCount = 0;
  StatementWriter out(t);
  if (t.line.empty() || startsWith(t.line, "REM") || isWholeStatement(t.line)) {
    if (!t.line.empty()) out.add(t.line);
    out.finish();
    return;
  }
  separateLineNumber(t.line);
  cutStatements(t, out);
  out.finish();
  separateLabel(t);
  splitIfJumps(t);
  splitSingleLineElse(t);
  for (int i = 0; i < t.thenCount; ++i) addStatement(t, "END IF");
}

}  // namespace vorn
