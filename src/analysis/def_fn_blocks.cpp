/*
 * Recognises DEF FN statements and turns each one of several lines into a function scope during
 * the pre-scan. scanDefFnLine is fed line by line and keeps its state in a DefFnScan: the header
 * opens the scope, body lines pile up the words they use in its `shared` list, and END DEF reduces
 * that list to names that may belong to the main program. checkDefFnsClosed belongs after the last
 * line. settleDefFns needs the main program's arrays to be known, because only they tell an array
 * from a function call.
 */
#include "analysis/def_fn_blocks.h"

#include <cstring>

#include "analysis/declared.h"
#include "analysis/passes.h"
#include "analysis/tokenizer.h"
#include "core/basic_string.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

namespace {

// Type suffixes count as part of the name, so 'A$' is read as one word and stays distinct from
// 'A'.
bool isNameChar(char c) {
  return isLetter(c) || isDigit(c) || c == '.' || c == '_' || std::strchr("%&!#$", c) != nullptr;
}

// 'DEF FNx' and 'DEF Fnx' alike: the name begins with FN in any case.
bool startsWithFn(std::string_view text) {
  // More than two characters are required, so a bare 'FN' without a name of its own does not pass.
  return text.size() > 2 && (text[0] == 'F' || text[0] == 'f') && (text[1] == 'N' || text[1] == 'n');
}

}  // namespace

// Finds the '=' that separates head and expression. In 'FNx(a) = a = 2' it is the first one; those
// in strings or parentheses do not count.
std::size_t definingEquals(const std::string& s) {
  int depth = 0;
  bool quote = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quote = !quote;
    if (quote) continue;
    if (s[i] == '(') ++depth;
    if (s[i] == ')') --depth;
    if (s[i] == '=' && depth == 0) return i;
  }
  return std::string::npos;
}

// With a colon the result is trimmed, without one the line comes back unchanged. scanDefFnLine
// uses the length of the result to find what follows the header.
std::string firstStatement(const std::string& line) {
  bool quote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quote = !quote;
    if (!quote && line[i] == ':') return trimmed(line.substr(0, i));
  }
  return line;
}

bool isDefFn(std::string_view stmt) {
  if (!startsWith(stmt, "DEF ")) return false;
  std::size_t first = stmt.find_first_not_of(' ', 4);
  if (first == std::string_view::npos) return false;
  return startsWithFn(stmt.substr(first, stmt.find_last_not_of(' ') - first + 1));
}

// Only the first statement is searched, so 'DEF FNx (a): y = 1' still opens a block, although an
// '=' follows.
bool opensDefFnBlock(const std::string& stmt) {
  return isDefFn(stmt) && definingEquals(firstStatement(stmt)) == std::string::npos;
}

// Serves both forms, since a missing '=' makes the whole text the head. The statement must begin
// with "DEF ", whose four characters are dropped unchecked. 'DEF FNx (a, b AS INTEGER) = a + b'
// gives the name 'FNx' and the parameters 'a' and 'b'.
DefFnHead readDefFnHead(Translator& t, const std::string& stmt, int scope) {
  std::string text = trimmed(firstStatement(stmt).substr(4));
  std::size_t equals = definingEquals(text);
  std::string head = trimmed(text.substr(0, equals));
  std::size_t open = head.find('(');
  DefFnHead h;
  h.name = trimmed(head.substr(0, open));
  if (open == std::string::npos) return h;
  std::size_t close = head.rfind(')');
  if (close == std::string::npos || close < open) defFnError(t, t.lineNumber, stmt, "Missing ) in DEF FN");
  for (std::string p : splitItems(t, head.substr(open + 1, close - open - 1), ',')) {
    DeclaredType type;
    // takeAsClause must stand first in the condition: it cuts the clause off `p` even when a
    // negative scope means that the type is not to be recorded.
    if (takeAsClause(t, p, type) && scope >= 0) declareName(t, scope, declaredKey(p), type);
    h.params.push_back(trimmed(p));
    checkCKeyword(t, h.params.back(), t.lineNumber);
  }
  return h;
}

// A name that is defined again keeps the line number of its first head.
void noteDefFnHead(Translator& t, const std::string& name, int lineNumber) {
  for (const auto& head : t.defFnHeads)
    if (head.first == name) return;
  t.defFnHeads.emplace_back(name, lineNumber);
}

// Collects every word outside strings, keywords and repeats included; closeDefFnScope and
// settleDefFns thin the list out later. 'y = a.x + FNz(2)' adds 'y', 'a.x', 'a' and 'FNz()'.
void addBodyNames(const std::string& line, std::vector<std::string>& names) {
  bool quote = false;
  for (std::size_t i = 0; i < line.size();) {
    char c = line[i];
    if (c == '"') quote = !quote;
    // Looking at the previous character keeps a word from starting in the middle: in
    // 'deck(i).Suit' the field behind the dot is skipped, as is the H of '&HFF'.
    if (quote || !isLetter(c) || (i > 0 && isNameChar(line[i - 1]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && isNameChar(line[end])) ++end;
    std::string word = line.substr(i, end - i);
    if (word == "REM") return;
    std::size_t next = line.find_first_not_of(' ', end);
    bool call = next != std::string::npos && line[next] == '(';
    names.push_back(call ? word + "()" : word);
    // A dot may belong to the name or lead to a record's field, so both the full word and the part
    // before the dot are noted.
    std::size_t dot = word.find('.');
    if (dot != std::string::npos) names.push_back(word.substr(0, dot));
    i = end;
  }
}

namespace {

bool listed(const std::vector<std::string>& list, const std::string& name) {
  for (const std::string& n : list)
    if (n == name) return true;
  return false;
}

// Statements a DEF FN body cannot hold: it has no arrays, SHARED names,
// procedures or DEF FNs of its own.
void checkBodyLine(Translator& t, const std::string& line, int lineNumber) {
  static const char* const kRefused[] = {"DIM ", "REDIM ", "SHARED ", "COMMON ", "SUB ",
                                         "FUNCTION ", "END SUB", "END FUNCTION"};
  for (const char* word : kRefused)
    if (startsWith(line, word))
      defFnError(t, lineNumber, line, std::string("a DEF FN cannot hold ") + trimmed(word));
  if (isDefFn(line)) defFnError(t, lineNumber, line, "a DEF FN cannot hold a DEF FN");
}

// 'DEF FNx (a, b)': the next scope, a FUNCTION of the main program's
// letters whose result is kept until END DEF.
void openDefFnScope(Translator& t, DefFnScan& s, const std::string& line, int lineNumber) {
  // The new count is checked before it serves as an index into t.scopes.
  checkSubCount(t, ++t.subCount);
  s.scope = t.subCount;
  s.line = lineNumber;
  s.header = line;
  s.statics.clear();
  t.prescanScope = s.scope;
  Scope& scope = t.scopes[s.scope];
  scope.shared.clear();
  // The copy holds the main program's letters as they stand at this header.
  scope.letterTypes = t.scopes[0].letterTypes;
  scope.isFunction = true;
  scope.isDefFn = true;
  DefFnHead h = readDefFnHead(t, line, s.scope);
  scope.name = h.name;
  s.params = h.params;
  noteDefFnHead(t, scope.name, lineNumber);
  // The main program waits while the function is written.
  t.lateMain = true;
}

// The body's names, without the parameters, the STATIC names and the
// function's own name: the main program's names it may use.
void closeDefFnScope(Translator& t, DefFnScan& s) {
  // With the parameter 'a' and the static 'n', the body line 'FNx = a + n + b + b' leaves just
  // 'b'. Filtering at the end lets a STATIC line stand anywhere in the body.
  Scope& scope = t.scopes[s.scope];
  std::vector<std::string> names;
  for (const std::string& n : scope.shared)
    if (!listed(s.params, n) && !listed(s.statics, n) && n != scope.name && !listed(names, n))
      names.push_back(n);
  scope.shared = names;
  s.scope = 0;
  t.prescanScope = 0;
}

}  // namespace

// True means that the line was a header or END DEF and is used up. A body line returns false after
// its names are noted, just like a line outside any block, so the caller still sees it.
bool scanDefFnLine(Translator& t, DefFnScan& s, const std::string& line, int lineNumber,
                   bool& inProc) {
  if (s.scope == 0) {
    if (!opensDefFnBlock(line)) return false;
    if (inProc) defFnError(t, lineNumber, line, "a DEF FN stands in the main program");
    // The rest begins at the colon or at blanks before it, and is empty when the header has no
    // colon. A remark is the one thing allowed there.
    std::string rest = trimmed(line.substr(firstStatement(line).size()));
    if (!rest.empty() && !startsWith(rest, ": REM"))
      defFnError(t, lineNumber, line, "a DEF FN of several lines has its header line to itself");
    inProc = true;
    openDefFnScope(t, s, line, lineNumber);
    return true;
  }
  if (startsWith(line, "END DEF")) {
    closeDefFnScope(t, s);
    inProc = false;
    return true;
  }
  checkBodyLine(t, line, lineNumber);
  if (startsWith(line, "STATIC "))
    for (std::string item : splitItems(t, line.substr(7), ',')) {
      DeclaredType type;
      takeAsClause(t, item, type);
      s.statics.push_back(trimmed(item));
    }
  addBodyNames(line, t.scopes[s.scope].shared);
  return false;
}

namespace {

// The key must end in "()". Without its ')' the key 'b()' becomes 'b(', which matches 'b(10)' but
// not 'bb(10)'.
bool isMainArray(const Translator& t, const std::string& key) {
  const Scope& main = t.scopes[0];
  if (listed(main.dimmed, key) || listed(main.descriptors, key)) return true;
  std::string head = key.substr(0, key.size() - 1);
  for (const std::string& item : t.globalArrays)
    if (startsWith(item, head)) return true;
  return false;
}

}  // namespace

void checkDefFnsClosed(Translator& t, const DefFnScan& s) {
  if (s.scope != 0) defFnError(t, s.line, s.header, "DEF FN without END DEF");
}

// Every noted name goes into defFnNames, including the calls that are then dropped from `shared`.
// If main has an array b, 'b()' stays and also joins globalShared once, while 'FNz()' goes.
// Scalars stay in the scope's list alone.
void settleDefFns(Translator& t) {
  for (int k = 1; k <= t.subCount && k <= kMaxSubs; ++k) {
    Scope& scope = t.scopes[k];
    if (!scope.isDefFn) continue;
    std::vector<std::string> kept;
    for (const std::string& n : scope.shared) {
      t.defFnNames.insert(n);
      if (n.back() == ')' && !isMainArray(t, n)) continue;  // a function call
      kept.push_back(n);
      if (n.back() == ')' && !listed(t.globalShared, n)) t.globalShared.push_back(n);
    }
    scope.shared = kept;
  }
}

// Does not return, and readDefFnHead relies on that: after a missing ')' its next step would cut
// the parameters at an invalid position.
void defFnError(Translator& t, int lineNumber, const std::string& line, const std::string& what) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(lineNumber) + " :" + line + "\nvorn: " + what);
}

}  // namespace vorn
