// First analysis pass. It counts the SUBs and FUNCTIONs and finds where the
// main program ends, collects the main program's DIM items (they become
// global C arrays) and the SHARED names of every scope, and turns the
// shared names into the header's declaration lists: the main program
// shares every name that some SUB or FUNCTION shares.
#include <array>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "analysis/decl.h"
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

// 'DIM a(10), b$(5): x = 1' adds 'a(11)' and 'b$(6)'.
static void addGlobalArrays(Translator& t, const std::string& line, int lineNumber) {
  std::size_t colon = line.find(':', 7);
  long end = colon == std::string::npos ? static_cast<long>(line.size()) + 1
                                        : static_cast<long>(colon) + 1;
  for (std::string item : splitItems(t, trimmed(basic::mid(line, 4, end - 4)), ',')) {
    dimbounds(t, item);
    checkNameLength(t, item, lineNumber);
    checkLimit(t, t.globalArrays.size() + 1, kMaxGlobalArrays, kGlobalArraysMessage);
    t.globalArrays.push_back(item);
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
    checkLimit(t, scope.shared.size() + 1, kTokenMax, kScopeSharedMessage);
    checkNameLength(t, name, lineNumber);
    scope.shared.push_back(name);
    if (!contains(t.globalShared, name)) t.globalShared.push_back(name);
    p = comma + 1;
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

static void prescanLine(Translator& t, const std::string& line, int lineNumber, bool& inProc) {
  if (startsWith(line, "END SUB") || startsWith(line, "END FUNCTION")) {
    inProc = false;
    return;
  }
  if (!inProc && t.subCount > 0 && !startsWith(line, "SUB ") && !startsWith(line, "FUNCTION ") &&
      isMainStatement(line))
    t.lateMain = true;
  if (startsWith(line, "SUB ") || startsWith(line, "FUNCTION ")) {
    inProc = true;
    checkSubCount(t, ++t.subCount);
    t.scopes[t.subCount].shared.clear();
    bool isFunction = line[0] == 'F';
    t.scopes[t.subCount].name = procedureName(line, isFunction);
    t.scopes[t.subCount].isFunction = isFunction;
    if (!t.firstSubSeen) {
      t.firstSubSeen = true;
      t.mainEndLine = lineNumber - 1;
    }
  }
  if (!inProc && startsWith(line, "DIM ")) addGlobalArrays(t, line, lineNumber);
  if (startsWith(line, "SHARED")) addSharedNames(t, line, lineNumber);
}

static void addSharedScalar(Translator& t, std::array<std::vector<std::string>, 5>& lists,
                            const std::string& name) {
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
  t.sharedLists = {};
  t.scopes[0].shared.clear();
  t.lateMain = false;
  {
    LineReader reader(t, t.inputName);
    std::string line;
    bool inProc = false;
    while (reader.next(line)) {
      trimBlanks(line);
      if (!line.empty()) prescanLine(t, line, reader.lineNumber(), inProc);
    }
  }
  if (!t.globalShared.empty()) buildSharedDeclarations(t);
  checkLimit(t, t.globalShared.size(), kTokenMax, kGlobalSharedMessage);
  t.scopes[0].shared = t.globalShared;
}

}  // namespace vorn
