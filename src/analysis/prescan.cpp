// First analysis pass. It counts the SUBs and FUNCTIONs and finds where the
// main program ends, collects the main program's DIM items (they become
// global C arrays) and the SHARED names of every scope, and turns the
// shared names into the header's declaration lists: the main program
// shares every name that some SUB or FUNCTION shares.
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "analysis/decl.h"
#include "analysis/declared.h"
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

static bool contains(const std::vector<std::string>& list, const std::string& name) {
  for (const std::string& n : list)
    if (n == name) return true;
  return false;
}

// What the pre-scan carries from line to line.
struct Prescan {
  RecordType* record = nullptr;  // the TYPE being read
};

static void addShared(Translator& t, const std::string& key) {
  if (!contains(t.dimShared, key)) t.dimShared.push_back(key);
  if (!contains(t.globalShared, key)) t.globalShared.push_back(key);
}

// 'DIM [SHARED] a(10) AS INTEGER, b$(5)' in the main program adds 'a(11)'
// and 'b$(6)' to the global arrays; every AS clause gives its name a type,
// and SHARED (or COMMON SHARED) shares the names with every SUB.
static void scanDim(Translator& t, const std::string& stmt, long from, int lineNumber) {
  std::string text = trimmed(basic::mid(stmt, from));
  bool shared = startsWith(text, "SHARED ");
  if (shared) text = trimmed(text.substr(7));
  for (std::string item : splitItems(t, text, ',')) {
    DeclaredType type;
    if (takeAsClause(t, item, type)) declareName(t, t.subCount, declaredKey(item), type);
    if (shared && t.subCount == 0) addShared(t, declaredKey(item));
    if (t.subCount != 0 || item.find('(', 1) == std::string::npos) continue;
    if (item.size() > 2 && item.compare(item.size() - 2, 2, "()") == 0) continue;
    dimbounds(t, item);
    checkNameLength(t, item, lineNumber);
    checkLimit(t, t.globalArrays.size() + 1, kMaxGlobalArrays, kGlobalArraysMessage);
    t.globalArrays.push_back(item);
  }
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

// The statements of a line at its colons outside string literals; a REM
// ends the line.
static std::vector<std::string> lineStatements(const std::string& line) {
  std::vector<std::string> out;
  bool quote = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] == '"') quote = !quote;
    if (i < line.size() && (quote || line[i] != ':')) continue;
    std::string stmt = trimmed(line.substr(start, i - start));
    if (stmt == "REM" || startsWith(stmt, "REM ")) break;
    // '100 DATA 1': the line number is no part of the statement.
    if (start == 0 && isDigit(charAt(stmt, 1))) {
      std::size_t n = stmt.find_first_not_of("0123456789");
      stmt = n == std::string::npos ? "" : trimmed(stmt.substr(n));
    }
    out.push_back(stmt);
    start = i + 1;
  }
  return out;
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
// position of the DATA items that follow it.
static void noteLabel(Translator& t, const std::string& line) {
  std::size_t n = 0;
  while (n < line.size() && isDigit(line[n])) ++n;
  std::string key;
  if (n > 0 && (n == line.size() || line[n] == ' ' || line[n] == ':')) {
    key = std::to_string(basic::intVal(line.substr(0, n)));
  } else if (n == 0 && isLetter(charAt(line, 1))) {
    while (n < line.size() && (isLetter(line[n]) || isDigit(line[n]) || line[n] == '.')) ++n;
    if (n == line.size() || line[n] != ':') return;
    for (std::size_t i = 0; i < n; ++i)
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
  }
  if (!key.empty()) t.dataLabels.emplace(key, static_cast<int>(t.dataItems.size()));
}

static void scanDeclarations(Translator& t, const std::string& line, int lineNumber) {
  noteLabel(t, line);
  for (const std::string& stmt : lineStatements(line)) {
    if (startsWith(stmt, "DATA ") || stmt == "DATA") addDataItems(t, stmt);
    else if (startsWith(stmt, "DIM ")) scanDim(t, stmt, 4, lineNumber);
    else if (startsWith(stmt, "COMMON SHARED ")) scanDim(t, stmt, 7, lineNumber);
    else if (startsWith(stmt, "COMMON ")) scanDim(t, "DIM " + stmt.substr(7), 4, lineNumber);
    else applyDefType(t, t.subCount, stmt);
  }
}

// The names of 'SHARED a(), n%, t$': each runs to the next comma, blanks
// included ('SHARED a , b' gives 'a ' and 'b').
static void addSharedNames(Translator& t, const std::string& line, int lineNumber) {
  std::string text = basic::mid(line, 8);
  Scope& scope = t.scopes[t.subCount];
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
      declareName(t, t.subCount, declaredKey(name), type);
      if (!findDeclared(t, 0, declaredKey(name))) declareName(t, 0, declaredKey(name), type);
    }
    checkLimit(t, scope.shared.size() + 1, kTokenMax, kScopeSharedMessage);
    checkNameLength(t, name, lineNumber);
    scope.shared.push_back(name);
    if (!contains(t.globalShared, name)) t.globalShared.push_back(name);
    p = comma + 1;
  }
}

static void prescanLine(Translator& t, Prescan& p, const std::string& line, int lineNumber) {
  if (scanType(t, p, line)) return;
  if (startsWith(line, "SUB ") || startsWith(line, "FUNCTION ")) {
    checkSubCount(t, ++t.subCount);
    t.scopes[t.subCount].shared.clear();
    // A SUB reads names with the main program's DEFtype letters.
    t.scopes[t.subCount].letterTypes = t.scopes[0].letterTypes;
    if (!t.firstSubSeen) {
      t.firstSubSeen = true;
      t.mainEndLine = lineNumber - 1;
    }
  }
  if (startsWith(line, "SHARED")) addSharedNames(t, line, lineNumber);
  else scanDeclarations(t, line, lineNumber);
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
  for (Scope& s : t.scopes) {
    s.declared.clear();
    s.letterTypes = {};
  }
  t.sharedLists = {};
  t.scopes[0].shared.clear();
  {
    LineReader reader(t, t.inputName);
    std::string line;
    Prescan p;
    while (reader.next(line)) {
      trimBlanks(line);
      t.lineNumber = reader.lineNumber();
      t.line = line;
      if (!line.empty()) prescanLine(t, p, line, reader.lineNumber());
    }
  }
  if (!t.globalShared.empty()) buildSharedDeclarations(t);
  checkLimit(t, t.globalShared.size(), kTokenMax, kGlobalSharedMessage);
  t.scopes[0].shared = t.globalShared;
  t.lineNumber = 0;
  t.line.clear();
}

}  // namespace vorn
