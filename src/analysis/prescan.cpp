// First analysis pass. It counts the SUBs and FUNCTIONs and finds where the
// main program ends, collects the main program's DIM items (they become
// global C arrays) and the SHARED names of every scope, and turns the
// shared names into the header's declaration lists: the main program
// shares every name that some SUB or FUNCTION shares.
#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "analysis/decl.h"
#include "analysis/declared.h"
#include "analysis/def_fn_blocks.h"
#include "analysis/select_scan.h"
#include "analysis/c_library_names.h"
#include "analysis/passes.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/limits.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

static const char kScopeSharedMessage[] =
    "vorn: MAIN (805): Dimension of tmp$() too small. Enlarge TMAX and recompile vorn!";
static const char kGlobalSharedMessage[] =
    "vorn: MAIN (800): Dimension of tmp$() too small. Enlarge TMAX and recompile vorn!";
static const char kGlobalArraysMessage[] =
    "vorn: MAIN: more than 80 arrays dimensioned in the main program. Enlarge the global array list and recompile vorn!";
static const char kSharedArraysMessage[] =
    "vorn: MAIN: more than 31 shared arrays. Enlarge the shared array list and recompile vorn!";

void checkSubCount(Translator& t, int count) {
  if (count > kMaxSubs)
    fatal(t, -1,
          "Max. number of SUBroutines and FUNCTIONs reached !\n"
          "Enlarge the NSMX parameter in VORN, and recompile it !");
}

void checkNameLength(Translator& t, const std::string& name, int lineNumber) {
  if (name.size() > static_cast<std::size_t>(kMaxNameLength))
    fatal(t, 1, "vorn: name longer than" + fmtD(kMaxNameLength) + " characters in line No" +
                    fmtD(lineNumber) + " : " + name);
}

// A name spelt as one of the C library's gets a C spelling of its own,
// except where the generated C needs that name as it is: its streams and
// constants ('stdout', 'NULL'), and the functions it calls for a SUB or
// FUNCTION, which is called like them.
static void checkCLibraryName(Translator& t, const std::string& name, std::string_view word,
                              int lineNumber) {
  CLibraryName kind = cLibraryName(word);
  bool procedure = t.scope > 0 && name == t.scopes[t.scope].name;
  if (kind == CLibraryName::Used || (kind == CLibraryName::Called && procedure))
    fatal(t, 1, "vorn: " + std::string(word) + " is a name the generated C needs and cannot be a name, in line No" +
                    fmtD(lineNumber) + " ; rename it");
}

// The keywords of C keep their spelling in the C a plain (or '!') name
// becomes: 'static float char;' compiles nowhere. The BASIC reserved words
// among them (DO, IF, INT, ...) never get here.
void checkCKeyword(Translator& t, const std::string& name, int lineNumber) {
  std::size_t end = 0;
  while (end < name.size() && (isLetter(name[end]) || isDigit(name[end]))) ++end;
  if (end < name.size() && name[end] != '!' && name[end] != '(') return;
  std::string_view word(name.data(), end);
  if (isCKeyword(word))
    fatal(t, 1, "vorn: " + std::string(word) + " is a keyword of C and cannot be a name, in line No" +
                    fmtD(lineNumber) + " ; rename it");
  checkCLibraryName(t, name, word, lineNumber);
}

static bool contains(const std::vector<std::string>& list, const std::string& name) {
  for (const std::string& n : list)
    if (n == name) return true;
  return false;
}

// What the pre-scan carries from line to line.
struct Prescan {
  RecordType* record = nullptr;  // the TYPE being read
  DefFnScan defFn;
  SelectScan selects;
  std::vector<std::string_view> statements;  // of the line being read
};

static void addShared(Translator& t, const std::string& key) {
  if (!contains(t.dimShared, key)) t.dimShared.push_back(key);
  if (!contains(t.globalShared, key)) t.globalShared.push_back(key);
}

// 'DIM [SHARED] a(10) AS INTEGER, b$(5)' in the main program adds 'a(11)'
// and 'b$(6)' to the global arrays; every AS clause gives its name a type,
// and SHARED (or COMMON SHARED) shares the names with every SUB.
static void addOnce(std::vector<std::string>& list, const std::string& key) {
  if (!contains(list, key)) list.push_back(key);
}

// A bound is constant when it is made of numbers and CONST names only.
static bool constantBound(const Translator& t, const std::string& bound) {
  for (std::size_t i = 0; i < bound.size();) {
    if (!isLetter(bound[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < bound.size() && (isLetter(bound[j]) || isDigit(bound[j]) || bound[j] == '.' ||
                                bound[j] == '_'))
      ++j;
    if (j < bound.size() && std::strchr("%&!#$", bound[j])) ++j;
    if (!contains(t.prescanConsts, bound.substr(i, j - i))) return false;
    i = j;
  }
  return true;
}

// Whether the array of a DIM item needs a run-time descriptor: bounds
// with TO, OPTION BASE 1, or bounds that are not constants.
static bool needsDescriptor(Translator& t, const std::string& item) {
  if (t.optionBase != 0) return true;
  std::size_t paren = item.find('(', 1);
  std::size_t close = item.rfind(')');
  if (close == std::string::npos || close <= paren) return false;
  for (const std::string& bound : splitItems(t, item.substr(paren + 1, close - paren - 1), ','))
    if (bound.find(" TO ") != std::string::npos || !constantBound(t, bound)) return true;
  return false;
}

static void scanDim(Translator& t, const std::string& stmt, long from, int lineNumber,
                    bool redim = false) {
  std::string text = trimmed(basic::mid(stmt, from));
  bool shared = startsWith(text, "SHARED ");
  if (shared) text = trimmed(text.substr(7));
  // 'COMMON /block/ a, b': the block name is no variable.
  if (startsWith(text, "/") && text.find('/', 1) != std::string::npos)
    text = trimmed(text.substr(text.find('/', 1) + 1));
  for (std::string item : splitItems(t, text, ',')) {
    DeclaredType type;
    if (takeAsClause(t, item, type)) declareName(t, t.prescanScope, declaredKey(item), type);
    if (shared && t.prescanScope == 0) addShared(t, declaredKey(item));
    checkCKeyword(t, item, lineNumber);
    bool array = item.find('(', 1) != std::string::npos;
    bool bounded = array && !(item.size() > 2 && item.compare(item.size() - 2, 2, "()") == 0);
    // A SUB that dimensions a shared array dimensions the main program's.
    std::string key = declaredKey(item);
    bool mainArray = t.prescanScope != 0 && (contains(t.scopes[t.prescanScope].shared, key) ||
                                         contains(t.dimShared, key));
    Scope& scope = t.scopes[mainArray ? 0 : t.prescanScope];
    if (mainArray) {
      if (bounded) addOnce(scope.descriptors, key);
      continue;
    }
    if (bounded) addOnce(scope.dimmed, declaredKey(item));
    if (bounded && (redim || needsDescriptor(t, item))) {
      addOnce(scope.descriptors, declaredKey(item));
      continue;
    }
    if (t.prescanScope != 0 || !bounded) continue;
    // dimbounds names the line in its message.
    t.lineNumber = lineNumber;
    t.line = stmt;
    dimbounds(t, item);
    checkNameLength(t, item, lineNumber);
    checkLimit(t, t.globalArrays.size() + 1, kMaxGlobalArrays, kGlobalArraysMessage);
    t.globalArrays.push_back(item);
  }
}

// REDIM PRESERVE came after QuickBASIC 4.5: a program of it copies
// through a second array.
static void scanRedim(Translator& t, std::string_view stmt, int lineNumber) {
  std::string_view items = trimmedView(stmt.substr(6));
  if (startsWith(items, "PRESERVE ") || items == "PRESERVE")
    fatal(t, 1, "vorn: REDIM PRESERVE is not QuickBASIC 4.5's; copy the array instead, in line No" +
                    fmtD(lineNumber) + " :" + std::string(stmt));
  scanDim(t, std::string(stmt), 6, lineNumber, true);
}

// 'TYPE Card' opens a record; its lines 'Suit AS STRING * 9' are its
// fields up to 'END TYPE'.
static bool scanType(Translator& t, Prescan& p, const std::string& line) {
  if (p.record) {
    if (startsWith(line, "END TYPE")) {
      p.record = nullptr;
      return true;
    }
    std::string item = line;
    DeclaredType type;
    if (startsWith(line, "REM") || !takeAsClause(t, item, type)) return true;
    p.record->fields.push_back({item, type});
    return true;
  }
  if (!startsWith(line, "TYPE ")) return false;
  t.records.push_back({trimmed(line.substr(5)), {}});
  p.record = &t.records.back();
  return true;
}

// The statement `stmt` that begins at `start` in the line, without its
// outer blanks; a line number at the start of the line is no part of it
// ('100 DATA 1').
static std::string_view statementAt(std::string_view stmt, std::size_t start) {
  if (start != 0 || !isDigit(charAt(stmt, 1))) return stmt;
  std::size_t n = stmt.find_first_not_of("0123456789");
  return n == std::string_view::npos ? std::string_view() : trimmedView(stmt.substr(n));
}

// The statements of a line at its colons outside string literals, as views
// into it; a REM ends the line. The colons and quotes are found with
// memchr: most lines have neither. Returns the first such colon, or npos.
static std::size_t lineStatements(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  std::size_t start = 0, from = 0;
  std::size_t firstColon = std::string_view::npos;
  // The first quote at or after `from`, looked for again only once passed.
  std::size_t quote = line.find('"');
  for (;;) {
    std::size_t colon = line.find(':', from);
    if (quote < from) quote = line.find('"', from);
    if (quote < colon) {
      // A colon inside the literal cuts nothing; an open literal runs to
      // the end of the line.
      std::size_t close = line.find('"', quote + 1);
      if (close != std::string_view::npos) {
        from = close + 1;
        continue;
      }
      colon = std::string_view::npos;
    }
    if (start == 0) firstColon = colon;
    std::size_t end = colon == std::string_view::npos ? line.size() : colon;
    std::string_view whole = trimmedView(line.substr(start, end - start));
    if (whole == "REM" || startsWith(whole, "REM ")) return firstColon;
    out.push_back(statementAt(whole, start));
    if (colon == std::string_view::npos) return firstColon;
    start = from = colon + 1;
  }
}

// 'DATA 10, "Smith, J",  plain text  ,, 1E3': a quoted item is the text
// between its quotes, an unquoted one the text without outer blanks; an
// empty item reads as 0 or "".
static void addDataItems(Translator& t, const std::string& stmt) {
  std::string text = basic::mid(stmt, 5);
  std::size_t p = 0;
  for (;;) {
    while (p < text.size() && text[p] == ' ') ++p;
    std::string item;
    std::size_t comma;
    if (p < text.size() && text[p] == '"') {
      std::size_t close = text.find('"', p + 1);
      if (close == std::string::npos) close = text.size();
      item = text.substr(p + 1, close - p - 1);
      comma = text.find(',', close);
    } else {
      comma = text.find(',', p);
      item = trimmed(text.substr(p, comma == std::string::npos ? std::string::npos : comma - p));
    }
    t.dataItems.push_back(item);
    if (comma == std::string::npos) return;
    p = comma + 1;
  }
}

// A line that begins with a line number or 'Name:' gives that label the
// position of the DATA items that follow it. The colon after a name is the
// first outside strings, `firstColon`: a line without one has no name label.
static void noteLabel(Translator& t, const std::string& line, std::size_t firstColon) {
  std::size_t n = 0;
  while (n < line.size() && isDigit(line[n])) ++n;
  std::string key;
  if (n > 0 && (n == line.size() || line[n] == ' ' || line[n] == ':')) {
    key = std::to_string(basic::intVal(line.substr(0, n)));
  } else if (n == 0 && firstColon != std::string::npos && isLetter(charAt(line, 1))) {
    while (n < line.size() && (isLetter(line[n]) || isDigit(line[n]) || line[n] == '.')) ++n;
    if (n == line.size() || line[n] != ':') return;
    for (std::size_t i = 0; i < n; ++i)
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
  }
  if (!key.empty()) t.dataLabels.emplace(key, static_cast<int>(t.dataItems.size()));
}

// 'STATIC n AS INTEGER, a() AS Card': the types of a SUB's static names.
static void scanStaticTypes(Translator& t, const std::string& stmt) {
  for (std::string item : splitItems(t, stmt.substr(7), ',')) {
    DeclaredType type;
    if (takeAsClause(t, item, type)) declareName(t, t.subCount, declaredKey(item), type);
  }
}

// 'CONST N = 10, M = 2': the names, for the constant bounds of DIM.
static void addConstNames(Translator& t, const std::string& stmt) {
  for (const std::string& item : splitItems(t, basic::mid(stmt, 6), ',')) {
    std::size_t eq = item.find('=');
    if (eq == std::string::npos) continue;
    std::string name = trimmed(item.substr(0, eq));
    addOnce(t.prescanConsts, name);
    // The suffix is no part of a constant's name: 'CONST N% = 5' is N.
    if (name.size() > 1 && std::strchr("%&!#$", name.back())) {
      std::string bare = name.substr(0, name.size() - 1);
      addOnce(t.prescanConsts, bare);
      t.constAliases.emplace(bare, std::make_pair(name, false));
    }
  }
}

// Marks the suffixed constants whose bare name the line uses.
static void noteConstAliases(Translator& t, const std::string& line) {
  for (auto& [bare, alias] : t.constAliases) {
    if (alias.second) continue;
    for (std::size_t p = line.find(bare); p != std::string::npos; p = line.find(bare, p + 1)) {
      char before = p > 0 ? line[p - 1] : ' ';
      char after = p + bare.size() < line.size() ? line[p + bare.size()] : ' ';
      if (isLetter(before) || isDigit(before) || before == '.' || before == '_') continue;
      if (isLetter(after) || isDigit(after) || std::strchr("._%&!#$", after)) continue;
      alias.second = true;
      break;
    }
  }
}

// Statements whose 'a()' names the array itself, not a whole array given
// to a SUB.
static bool declaresArrays(std::string_view stmt) {
  for (const char* word : {"DIM ", "REDIM ", "ERASE ", "SHARED ", "COMMON ", "DECLARE ", "SUB ",
                           "FUNCTION ", "STATIC "})
    if (startsWith(stmt, word)) return true;
  return false;
}

// 'CALL Sort(R(), n)': R is passed whole.
static void notePassedArrays(Translator& t, std::string_view stmt) {
  bool quote = false;
  for (std::size_t i = 1; i + 1 < stmt.size(); ++i) {
    if (stmt[i] == '"') quote = !quote;
    if (quote || stmt[i] != '(' || stmt[i + 1] != ')') continue;
    std::size_t start = i;
    while (start > 0 && (isLetter(stmt[start - 1]) || isDigit(stmt[start - 1]) ||
                         std::strchr("._%&!#$", stmt[start - 1])))
      --start;
    if (start < i && isLetter(stmt[start]))
      addOnce(t.passedArrays, std::string(stmt.substr(start, i - start)) + "()");
  }
}

// The declaring statements begin with one of these letters; any other
// statement can only pass arrays or be part of a SELECT block.
static bool mayDeclare(char first) {
  return first == 'D' || first == 'C' || first == 'S' || first == 'O' || first == 'R';
}

// A statement that may declare something. It is copied out of the line
// only for the scan of what it declares; the copies stay out of the frame
// of the statements that declare nothing.
[[gnu::noinline]] static void scanDeclaringStatement(Translator& t, std::string_view view,
                                                     int lineNumber) {
  if (startsWith(view, "DEF ") && isDefFn(view)) {
    noteDefFnHead(t, readDefFnHead(t, std::string(view), -1).name, lineNumber);
    return;
  }
  std::string_view stmt = view;
  if (startsWith(stmt, "DATA ") || stmt == "DATA") addDataItems(t, std::string(stmt));
  else if (startsWith(stmt, "CONST ")) addConstNames(t, std::string(stmt));
  else if (startsWith(stmt, "STATIC ")) scanStaticTypes(t, std::string(stmt));
  else if (startsWith(stmt, "OPTION BASE ")) t.optionBase = basic::intVal(stmt.substr(12)) == 1;
  else if (startsWith(stmt, "REDIM ")) scanRedim(t, stmt, lineNumber);
  else if (startsWith(stmt, "DIM ")) scanDim(t, std::string(stmt), 4, lineNumber);
  else if (startsWith(stmt, "COMMON SHARED ")) scanDim(t, std::string(stmt), 7, lineNumber);
  else if (startsWith(stmt, "COMMON ")) scanDim(t, concat("DIM ", stmt.substr(7)), 4, lineNumber);
  else if (startsWith(stmt, "DEF")) applyDefType(t, t.prescanScope, std::string(stmt));
}

// One statement of the pre-scan.
static void scanStatement(Translator& t, SelectScan& selects, std::string_view view,
                          int lineNumber) {
  char first = charAt(view, 1);
  if (first == 'S' || first == 'C' || first == 'E')
    scanSelectStatement(t, selects, view, lineNumber);
  if (view.find("()") != std::string_view::npos && !declaresArrays(view)) notePassedArrays(t, view);
  if (mayDeclare(first)) scanDeclaringStatement(t, view, lineNumber);
}

static void scanDeclarations(Translator& t, Prescan& p, const std::string& line, int lineNumber) {
  // A line without a colon and a line number is its one statement, or a
  // remark, and has no label.
  if (!isDigit(line[0]) && line.find(':') == std::string::npos) {
    if (!t.constAliases.empty()) noteConstAliases(t, line);
    if (!(startsWith(line, "REM") && (line.size() == 3 || line[3] == ' ')))
      scanStatement(t, p.selects, line, lineNumber);
    return;
  }
  std::size_t firstColon = lineStatements(line, p.statements);
  noteLabel(t, line, firstColon);
  if (!t.constAliases.empty()) noteConstAliases(t, line);
  for (std::string_view stmt : p.statements) scanStatement(t, p.selects, stmt, lineNumber);
}

// The names of 'SHARED a(), n%, t$': each runs to the next comma, blanks
// included ('SHARED a , b' gives 'a ' and 'b').
static void addSharedNames(Translator& t, const std::string& line, int lineNumber) {
  std::string text = basic::mid(line, 8);
  Scope& scope = t.scopes[t.prescanScope];
  std::size_t p = 0;
  while (p < text.size()) {
    if (text[p] == ',' || text[p] == ' ') {
      ++p;
      continue;
    }
    std::size_t comma = text.find(',', p);
    if (comma == std::string::npos) comma = text.size();
    std::string name = text.substr(p, comma - p);
    // 'SHARED x AS LONG': the type is the main program's x's as well.
    DeclaredType type;
    if (takeAsClause(t, name, type)) {
      declareName(t, t.prescanScope, declaredKey(name), type);
      if (!findDeclared(t, 0, declaredKey(name))) declareName(t, 0, declaredKey(name), type);
    }
    checkLimit(t, scope.shared.size() + 1, kTokenMax, kScopeSharedMessage);
    checkNameLength(t, name, lineNumber);
    checkCKeyword(t, name, lineNumber);
    scope.shared.push_back(name);
    if (!contains(t.globalShared, name)) t.globalShared.push_back(name);
    p = comma + 1;
  }
}

// 'SUB Sort (R() AS Rec, n)': R is reached through the caller's descriptor.
static void addArrayParams(Translator& t, const std::string& header) {
  std::size_t open = header.find('(');
  std::size_t close = header.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close <= open) return;
  Scope& scope = t.scopes[t.prescanScope];
  scope.descriptors.clear();
  scope.dimmed.clear();
  for (std::string p : splitItems(t, header.substr(open + 1, close - open - 1), ',')) {
    DeclaredType type;
    takeAsClause(t, p, type);
    if (p.size() > 2 && p.compare(p.size() - 2, 2, "()") == 0) addOnce(scope.descriptors, p);
  }
}

// 'SUB Plot (x, y) STATIC' -> 'Plot': the names of all SUBs are known
// before the main program is read, so that a call without CALL is seen.
static std::string procedureName(const std::string& line, bool isFunction) {
  std::string name = trimmed(basic::mid(line, isFunction ? 10 : 5));
  name = trimmed(name.substr(0, name.find('(')));
  if (name.size() > 7 && name.compare(name.size() - 7, 7, " STATIC") == 0)
    name = trimmed(name.substr(0, name.size() - 7));
  return name;
}

// Whether a line outside SUBs and FUNCTIONs does something at run time.
static bool isMainStatement(const std::string& line) {
  for (const char* quiet : {"REM", "'", "DECLARE ", "DEFINT ", "DEFSNG ", "DEFDBL ", "DEFLNG ",
                            "DEFSTR "})
    if (startsWith(line, quiet)) return false;
  return true;
}

// 'END SUB' and 'END FUNCTION' close a procedure.
static bool endsProcedure(const std::string& line) {
  return line[0] == 'E' && (startsWith(line, "END SUB") || startsWith(line, "END FUNCTION"));
}

// 'SUB Name' and 'FUNCTION Name' open one.
static bool opensProcedure(const std::string& line) {
  return (line[0] == 'S' && startsWith(line, "SUB ")) ||
         (line[0] == 'F' && startsWith(line, "FUNCTION "));
}

// The first characters of the lines that may declare, open or close
// something, or begin with a line number.
static constexpr CharSet kTellingStart = charSet("TDSEFCOR0123456789");

// A line of one statement (no colon) that begins with none of those and
// passes no whole array ('()') has nothing for the pre-scan but the
// suffixed constants it may use: most lines.
static bool isPlainLine(const Prescan& p, const std::string& line) {
  return !p.record && p.defFn.scope == 0 && !kTellingStart[static_cast<unsigned char>(line[0])] &&
         line.find(':') == std::string::npos && line.find("()") == std::string::npos;
}

// The words the line begins with are tried only where its first letter
// can begin them: most lines begin none of them.
static void prescanLine(Translator& t, Prescan& p, const std::string& line, int lineNumber,
                        bool& inProc) {
  if (isPlainLine(p, line)) {
    if (!inProc && t.subCount > 0 && isMainStatement(line)) t.lateMain = true;
    if (!t.constAliases.empty()) noteConstAliases(t, line);
    return;
  }
  t.line = line;  // for the messages of the scans below
  if ((p.record || line[0] == 'T') && scanType(t, p, line)) return;
  if ((p.defFn.scope != 0 || line[0] == 'D') && scanDefFnLine(t, p.defFn, line, lineNumber, inProc))
    return;
  if (endsProcedure(line)) {
    inProc = false;
    t.prescanScope = 0;  // main-program lines may follow
    return;
  }
  bool opens = opensProcedure(line);
  if (!inProc && t.subCount > 0 && !opens && isMainStatement(line)) t.lateMain = true;
  if (opens) {
    inProc = true;
    checkSubCount(t, ++t.subCount);
    t.prescanScope = t.subCount;
    t.scopes[t.subCount].shared.clear();
    bool isFunction = line[0] == 'F';
    t.scopes[t.subCount].name = procedureName(line, isFunction);
    t.scopes[t.subCount].isFunction = isFunction;
    // A SUB reads names with the main program's DEFtype letters.
    t.scopes[t.subCount].letterTypes = t.scopes[0].letterTypes;
    addArrayParams(t, line);
    if (!t.firstSubSeen) {
      t.firstSubSeen = true;
      t.mainEndLine = lineNumber - 1;
    }
  }
  if (line[0] == 'S' && startsWith(line, "SHARED")) addSharedNames(t, line, lineNumber);
  else scanDeclarations(t, p, line, lineNumber);
}

static void addSharedScalar(Translator& t, std::array<std::vector<std::string>, 5>& lists,
                            const std::string& name) {
  const DeclaredType* d = findDeclared(t, 0, name);
  if (d && (d->code == kRecord || !d->fixedLength.empty())) {
    t.sharedExtraDecls.push_back(cDeclaration(*d, name));
    return;
  }
  switch (vartyp(t, name)) {
    case kInteger: lists[kIntList].push_back(name); break;
    case kString: lists[kStringList].push_back(name + "[LMAX]"); break;
    case kLong: lists[kLongList].push_back(name); break;
    case kDouble: lists[kDoubleList].push_back(name); break;
    default: lists[kSingleList].push_back(name); break;
  }
}

// 'a()' shares every global array item that begins with 'a('.
static void addSharedArray(Translator& t, const std::string& name) {
  std::string head = name.substr(0, name.size() - 1);
  for (std::size_t i = 0; i < t.globalArrays.size(); ++i) {
    if (!startsWith(t.globalArrays[i], head)) continue;
    checkLimit(t, t.sharedArrays.size() + 1, kMaxSharedArrays, kSharedArraysMessage);
    t.sharedArrays.push_back(static_cast<int>(i));
  }
}

void addFileScopeName(Translator& t, const std::string& name) {
  std::array<std::vector<std::string>, 5> lists;
  addSharedScalar(t, lists, name);
  for (std::size_t k = 0; k < lists.size(); ++k)
    if (!lists[k].empty())
      t.sharedLists[k] += (t.sharedLists[k].empty() ? "" : ", ") + lists[k][0];
  t.globalShared.push_back(name);
}

static std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

static void buildSharedDeclarations(Translator& t) {
  std::array<std::vector<std::string>, 5> lists;
  for (const std::string& name : t.globalShared) {
    if (name.back() == ')') addSharedArray(t, name);
    else addSharedScalar(t, lists, name);
  }
  for (std::size_t k = 0; k < lists.size(); ++k) t.sharedLists[k] = joined(lists[k]);
}

// Arrays given whole to a SUB get descriptors too; the main program's
// descriptor arrays are no C arrays of the header, and the shared ones
// have their descriptor there.
static void settleDescriptors(Translator& t) {
  for (int k = 0; k <= t.subCount && k <= kMaxSubs; ++k)
    for (const std::string& key : t.scopes[k].dimmed)
      if (contains(t.passedArrays, key)) addOnce(t.scopes[k].descriptors, key);
  const std::vector<std::string>& main = t.scopes[0].descriptors;
  std::vector<std::string> kept;
  for (const std::string& item : t.globalArrays)
    if (!contains(main, declaredKey(item))) kept.push_back(item);
  t.globalArrays = kept;
  for (const std::string& key : main)
    if (contains(t.globalShared, key))
      t.sharedExtraDecls.push_back("qb__arr " + key.substr(0, key.size() - 2) + "[1]");
}

void prescanSubsAndShared(Translator& t) {
  t.subCount = 0;
  t.firstSubSeen = false;
  t.mainEndLine = 0;
  t.globalArrays.clear();
  t.sharedArrays.clear();
  t.globalShared.clear();
  t.dimShared.clear();
  t.sharedExtraDecls.clear();
  t.records.clear();
  t.dataItems.clear();
  t.dataLabels.clear();
  t.optionBase = 0;
  t.passedArrays.clear();
  t.prescanConsts.clear();
  t.constAliases.clear();
  t.defFnHeads.clear();
  t.defFnNames.clear();
  t.switchSelects.clear();
  for (Scope& s : t.scopes) {
    s.isDefFn = false;
    s.declared.clear();
    s.letterTypes = {};
    s.dimmed.clear();
    s.descriptors.clear();
    s.dimensionCounts.clear();
  }
  t.sharedLists = {};
  t.scopes[0].shared.clear();
  t.lateMain = false;
  t.prescanScope = 0;
  // The first pass cleans every line: it takes the letters' first uses
  // from the clean-up.
  t.cleanedFile.clear();
  t.openLines = {};
  {
    LineReader reader(t, t.inputName);
    std::string line;
    Prescan p;
    bool inProc = false;
    while (reader.next(line)) {
      if (line.find("OPEN ") != std::string::npos)
        t.openLines.lines.emplace_back(reader.lineNumber(), line);
      trimBlanks(line);
      t.lineNumber = reader.lineNumber();
      if (!line.empty() && endsProcedure(line))
        applyLetterUses(t, t.prescanScope, reader.defLetters().procedureUses());
      if (!line.empty()) prescanLine(t, p, line, reader.lineNumber(), inProc);
    }
    t.openLines.noted = true;
    applyLetterUses(t, 0, reader.defLetters().moduleUses());
    checkDefFnsClosed(t, p.defFn);
  }
  settleDefFns(t);
  settleDescriptors(t);
  if (!t.globalShared.empty()) buildSharedDeclarations(t);
  checkLimit(t, t.globalShared.size(), kTokenMax, kGlobalSharedMessage);
  t.scopes[0].shared = t.globalShared;
  t.lineNumber = 0;
  t.line.clear();
}

}  // namespace vorn
