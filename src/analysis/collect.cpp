// Second analysis pass. BASIC creates a variable by assigning to it, C
// needs a declaration: for every scope this pass collects the names that a
// statement can assign to (assignments, FOR, INPUT, CALL arguments and the
// graphics statements that return values), leaves out parameters, SHARED
// names and the FUNCTION's own name, and sorts the rest into one
// declaration list per C type. Names that a scope only reads are declared
// too: BASIC gives them 0 or "". It also records each SUB's and FUNCTION's
// name and parameters, and whether the program uses GOSUB.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/basic_string.h"
#include "analysis/declared.h"
#include "analysis/def_fn_blocks.h"
#include "analysis/passes.h"
#include "analysis/reads.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/limits.h"
#include "core/line_reader.h"
#include "core/splitline.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

namespace {

// What the pass carries from line to line.
struct Collection {
  explicit Collection(Translator& translator) : t(translator) {}
  Translator& t;
  int lineNumber = 0;
  int procedures = 0;  // SUB and FUNCTION headers so far
  bool functionHeader = false;
  std::string functionName;  // stays in force until the next FUNCTION
  std::vector<std::string> constNames;  // a CONST is no variable
  // How the current FUNCTION sets its result.
  int resultAssignments = 0;
  bool resultLast = false;
  bool exitFunction = false;
  std::vector<std::pair<std::string, int>> dims;  // 'x()' and its dimensions
  // FNV-1a: names are a few characters long, for which it is cheaper
  // than the library's hash; views look up without a copy.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const {
      std::uint64_t h = 14695981039346656037u;
      for (char ch : s) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211u;
      return static_cast<std::size_t>(h);
    }
  };
  // The same names compared in line, without a call for so few characters.
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
      return true;
    }
  };
  using NameSet = std::unordered_set<std::string, NameHash, NameEqual>;
  // The names each scope reads, in order, with the line of the first read;
  // they are settled when the scope closes, when all its arrays,
  // assignments and CONSTs are known.
  struct Reads {
    std::vector<std::pair<std::string, int>> order;
    // The names of `order` with their positions in it.
    std::unordered_map<std::string, std::size_t, NameHash, NameEqual> seen;
    // The last name read of each slot (by its first and last characters
    // and its size) as 1 + its position in `order`, 0 for none: most
    // reads repeat one of them and need no look-up in `seen`.
    std::array<std::size_t, 64> recent{};
    std::vector<std::pair<std::string, int>> elements;  // 'x()' and its dimensions
    NameSet seenElements;
  };
  std::map<int, Reads> reads;
  Reads* scopeReads = nullptr;  // reads[scopeReadsOf], while it is there
  int scopeReadsOf = -1;
  ReadScanState readState;
  LineReads lineReads;
  // The main program's, while a procedure between its lines is collected.
  std::vector<std::pair<std::string, int>> mainDims;
  // The names of each scope's `collected`, beside the list whose order
  // the declarations keep: every assignment asks whether its name is one.
  std::array<NameSet, kMaxSubs + 1> collectedSets;
  // The names of collectedSets[recentScope] found lately, by slot (as for
  // the reads): most assignments repeat one and need no look-up. They view
  // the set's own keys, which stay where they are until they are erased;
  // an erase empties the slots.
  std::array<std::string_view, 64> recentCollected{};
  int recentScope = -1;
  // The SUBs (not FUNCTIONs) by name, the first of a name winning: every
  // statement asks whether its first word calls one.
  std::unordered_map<std::string, int, NameHash, NameEqual> subsByName;
  // Their names by first character, for a line that may name one.
  std::array<std::vector<std::string>, 256> subsByFirst;
  bool emptySubName = false;
  // What each character can begin or count in a line (LineStop bits),
  // for the one walk that tells whether the line has anything to collect.
  std::array<unsigned char, 256> lineStops{};
};

// Every statement is tested against a chain of prefixes, compared
// character by character: most differ within their first two.
inline bool begins(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (s[i] != prefix[i]) return false;
  return true;
}

bool contains(const std::vector<std::string>& list, std::string_view name) {
  for (const std::string& n : list)
    if (std::string_view(n) == name) return true;
  return false;
}

[[noreturn]] void syntaxError(Collection& c, const std::string& stmt) {
  fatal(c.t, 1, "SYNTAX ERROR in line No" + fmtD(c.lineNumber) + " :" + stmt);
}

// 'x(i, j)' -> 'x()' in `buffer`.
std::string_view elementKey(std::string_view element, std::string& buffer) {
  std::size_t paren = element.find('(');
  buffer.assign(element.substr(0, paren + 1));
  buffer += ')';
  return buffer;
}

// The name itself, or for an element 'x(i, j)' the array's 'x()' (in
// `buffer`).
inline std::string_view arrayForm(std::string_view name, std::string& buffer) {
  if (name.empty() || name.back() != ')') return name;
  // 'x()' is its own: no copy.
  std::size_t open = name.size() - 2;
  if (name.size() >= 2 && name[open] == '(' && name.find('(') == open) return name;
  return elementKey(name, buffer);
}

Collection::NameSet& collectedSet(Collection& c, int scope) { return c.collectedSets[scope]; }

// The slot of a name in the tables of recent names: by its first and last
// characters and its size.
inline std::size_t recentSlot(std::string_view name) {
  return (static_cast<unsigned char>(name[0]) * 7u + static_cast<unsigned char>(name.back()) * 3u +
          name.size()) & 63u;
}

void forgetRecentCollected(Collection& c) {
  c.recentCollected.fill({});
  c.recentScope = -1;
}

// The look-up behind isCollected; a name found takes its slot.
bool findCollected(Collection& c, int scope, std::string_view name) {
  if (name.empty()) return collectedSet(c, scope).count(name) != 0;
  if (c.recentScope != scope) {
    forgetRecentCollected(c);
    c.recentScope = scope;
  }
  const Collection::NameSet& set = collectedSet(c, scope);
  auto found = set.find(name);
  if (found == set.end()) return false;
  c.recentCollected[recentSlot(name)] = *found;
  return true;
}

inline bool isCollected(Collection& c, int scope, std::string_view name) {
  if (!name.empty() && c.recentScope == scope) {
    std::string_view recent = c.recentCollected[recentSlot(name)];
    if (recent.data() && Collection::NameEqual()(recent, name)) return true;
  }
  return findCollected(c, scope, name);
}

void collectName(Collection& c, std::string_view candidate);

// Whether `candidate` is a variable to declare, which it then is. Most
// are scalars collected already: that test is made in line.
inline void nameRule(Collection& c, std::string_view candidate) {
  if (!candidate.empty() && candidate.back() != ')' && isCollected(c, c.t.scope, candidate)) return;
  collectName(c, candidate);
}

void clearCollected(Collection& c, int scope) {
  c.t.scopes[scope].collected.clear();
  collectedSet(c, scope).clear();
  forgetRecentCollected(c);
}

void addCollected(Collection& c, int scopeIndex, const std::string& name) {
  Scope& scope = c.t.scopes[scopeIndex];
  checkNameLength(c.t, name, c.lineNumber);
  checkCKeyword(c.t, name, c.lineNumber);
  // The message is only made for the run it stops.
  if (scope.collected.size() + 1 > kMaxCollected)
    checkLimit(c.t, scope.collected.size() + 1, kMaxCollected,
               ("vorn: more than 200 variables in one SUB, FUNCTION or main program (line No" +
                fmtD(c.lineNumber) + " ). Enlarge the variable list and recompile vorn!")
                   .c_str());
  scope.collected.push_back(name);
  collectedSet(c, scopeIndex).insert(name);
}

// A name of a DEF FN body that is no parameter is the main program's,
// declared at file scope so that the DEF FN's function sees it.
void collectForDefFn(Collection& c, const std::string& name) {
  Translator& t = c.t;
  t.defFnNames.insert(name);
  if (!isCollected(c, 0, name) && !contains(t.globalShared, name)) addCollected(c, 0, name);
}

// A field of a record is declared with its record.
bool isField(const Translator& t, std::string_view name) {
  if (name.find('.') == std::string_view::npos) return false;
  DeclaredType field;
  return fieldType(t, t.scope, std::string(name), field);
}

void collectName(Collection& c, std::string_view candidate) {
  Translator& t = c.t;
  Scope& scope = t.scopes[t.scope];
  // Each test below only turns the name away, so their order is free: the
  // most frequent one, a name already collected, comes first.
  std::string buffer;
  std::string_view name = arrayForm(candidate, buffer);
  if (isCollected(c, t.scope, name)) return;
  if (candidate == c.functionName || contains(c.constNames, candidate)) return;
  char first = charAt(candidate, 1);
  if (!isLetter(first) && !isDigit(first)) return;
  // A CONST is no variable.
  if (contains(t.prescanConsts, name) || isField(t, name)) return;
  if (contains(scope.staticNames, name)) return;
  if (scope.isDefFn && !contains(scope.params, name)) {
    collectForDefFn(c, std::string(name));
    return;
  }
  if (t.scope == 0 ? contains(t.globalShared, name)
                   : contains(scope.shared, name) || contains(scope.params, name) ||
                         contains(t.dimShared, name))
    return;
  addCollected(c, t.scope, std::string(name));
}

// The dimension count of 'x(i, j)', kept for an array that no DIM
// declares.
void noteElementDimensions(Collection& c, std::string_view element) {
  std::size_t paren = element.find('(');
  if (paren == std::string_view::npos || paren == 0) return;
  int dims = 1, depth = 0;
  bool quote = false;
  for (std::size_t i = paren + 1; i + 1 < element.size(); ++i) {
    char ch = element[i];
    if (ch == '"') quote = !quote;
    if (quote) continue;
    if (ch == '(') ++depth;
    if (ch == ')') --depth;
    if (ch == ',' && depth == 0) ++dims;
  }
  std::string_view name = element.substr(0, paren);
  for (const auto& [k, n] : c.dims)
    if (k.size() == paren + 2 && k.compare(0, paren, name) == 0 && k.compare(paren, 2, "()") == 0)
      return;
  c.dims.emplace_back(std::string(name) + "()", dims);
}

// Most names an assignment targets are scalars: the test is made in line.
inline void noteDimensions(Collection& c, std::string_view element) {
  if (!element.empty() && element.back() == ')') noteElementDimensions(c, element);
}

void listRule(Collection& c, const std::string& text) {
  for (const std::string& item : splitItems(c.t, text, ',', ';')) {
    noteDimensions(c, item);
    nameRule(c, item);
  }
}

// Position of the ')' that closes the '(' at `open`, or npos.
std::size_t matchingParen(std::string_view s, std::size_t open) {
  int depth = 0;
  for (std::size_t p = open; p < s.size(); ++p) {
    if (s[p] == '(') ++depth;
    if (s[p] == ')' && --depth == 0) return p;
  }
  return std::string::npos;
}

// 'K(I, 10 - J)': an element whose subscripts hold blanks, from a name
// to the ')' that closes its '('.
bool isElementTarget(std::string_view target) {
  std::size_t paren = target.find('(');
  if (paren == std::string::npos || paren == 0 || target.back() != ')') return false;
  if (!isLetter(target[0])) return false;
  for (std::size_t i = 1; i < paren; ++i)
    if (!isLetter(target[i]) && !isDigit(target[i]) && !std::strchr("._%&!#$", target[i]))
      return false;
  return matchingParen(target, paren) == target.size() - 1;
}

// 'name = value': the name is what stands before the first '=' (also
// without the blank before it: 'A%=1').
void assignmentRule(Collection& c, const std::string& stmt) {
  std::size_t eq = stmt.find('=');
  if (eq == std::string::npos) return;
  // "= 5" names nothing: the string routine's length error stops the run.
  if (eq == 0) basic::left(stmt, -1);
  std::string_view name = trimmedView(std::string_view(stmt).substr(0, eq));
  // DATE$ = and TIME$ = set the program's clock; they are no variables.
  if (name == "DATE$" || name == "TIME$") return;
  if (name.find(' ') != std::string_view::npos) {
    // Not collected, but an array that no DIM declares needs its size.
    if (isElementTarget(name)) noteDimensions(c, name);
    return;
  }
  noteDimensions(c, name);
  std::string buffer;
  nameRule(c, arrayForm(name, buffer));
}

// 'CALL p(a, b(1), c + 1, "s", 7, 0)' collects only 'a'.
void callRule(Collection& c, const std::string& stmt) {
  std::size_t open = stmt.find('(', 4);
  if (open == std::string::npos || open + 1 >= stmt.size()) return;
  std::size_t close = stmt.rfind(')');
  if (close == std::string::npos || close < open) syntaxError(c, stmt);
  std::string args = trimmed(stmt.substr(open + 1, close - open - 1));
  for (const std::string& arg : splitItems(c.t, args, ',')) {
    bool skipped = begins(arg, "\"") || arg.find_first_of(" (") != std::string::npos ||
                   basic::val(arg) != 0 || begins(arg, "0");
    if (!skipped) nameRule(c, arg);
  }
}

// 'INPUT #1, a, b', 'LINE INPUT #1, a$', 'INPUT "Name"; a$, b' and
// 'LINE INPUT "Name: "; a$'.
void inputRule(Collection& c, const std::string& stmt) {
  if (begins(stmt, "LINE INPUT #") || begins(stmt, "INPUT #")) {
    std::size_t comma = stmt.find(',', 7);
    if (comma == std::string::npos || comma + 1 >= stmt.size()) syntaxError(c, stmt);
    listRule(c, stmt.substr(comma + 1));
    return;
  }
  if (begins(stmt, "LINE INPUT")) {
    std::string list = trimmed(basic::mid(stmt, 11));
    if (!list.empty() && list[0] == ';') list.erase(0, 1);
    listRule(c, list);
    return;
  }
  if (stmt.size() == 5) syntaxError(c, stmt);
  listRule(c, basic::mid(stmt, 6));
}

// 'GCGET (x, y), c' -> 'x, y,c'
void gcgetRule(Collection& c, const std::string& stmt) {
  std::vector<std::string> items = splitItems(c.t, basic::mid(stmt, 7), ',');
  std::string point = items.empty() ? "" : basic::mid(items[0], 2);
  if (!point.empty()) point.back() = ',';
  listRule(c, point + (items.size() > 1 ? items[1] : ""));
}


// 'XPOINTER (x, y, b, k)' and 'XGETGE (a, b, c, d)': at most four names.
void pointerRule(Collection& c, const std::string& stmt, long from) {
  std::string text = basic::mid(stmt, from);
  std::size_t open = text.find('(');
  if (open != std::string::npos) {
    std::size_t close = matchingParen(text, open);
    text[open] = ' ';
    if (close != std::string::npos) text[close] = ' ';
  }
  std::size_t comma = std::string::npos;
  for (int k = 0; k < 4; ++k) {
    comma = text.find(',', comma == std::string::npos ? 0 : comma + 1);
    if (comma == std::string::npos) break;
  }
  listRule(c, text.substr(0, comma));
}

// 'XREQST w, t$, n': the second and third items.
void xreqstRule(Collection& c, const std::string& stmt) {
  std::vector<std::string> items = splitItems(c.t, basic::mid(stmt, 7), ',');
  std::string second = items.size() > 1 ? items[1] : "";
  std::string third = items.size() > 2 ? items[2] : "";
  listRule(c, second + ", " + third);
}

// 'DIM [SHARED] x AS INTEGER, a(5)': every scalar is declared, whether
// the program assigns it or only reads it. Arrays are the DIM's own.
void dimRule(Collection& c, const std::string& stmt, long from) {
  std::string text = trimmed(basic::mid(stmt, from));
  if (begins(text, "SHARED ")) text = trimmed(text.substr(7));
  // 'COMMON /block/ a, b': the block name is no variable.
  if (begins(text, "/") && text.find('/', 1) != std::string::npos)
    text = trimmed(text.substr(text.find('/', 1) + 1));
  for (std::string item : splitItems(c.t, text, ',')) {
    DeclaredType type;
    takeAsClause(c.t, item, type);
    if (item.find('(') == std::string::npos) nameRule(c, item);
  }
}

// 'STATIC n%, t$': the names keep their values from call to call; the
// SUB header declares them static, apart from the other variables.
void staticRule(Collection& c, const std::string& text) {
  Scope& scope = c.t.scopes[c.t.scope];
  if (c.t.scope == 0) return;
  for (const std::string& item : splitItems(c.t, text, ',')) {
    std::string name = item.substr(0, item.find(' '));
    if (name.empty() || name.back() == ')' || contains(scope.staticNames, name)) continue;
    scope.staticNames.push_back(name);
    for (std::size_t i = 0; i < scope.collected.size(); ++i)
      if (scope.collected[i] == name) scope.collected.erase(scope.collected.begin() + i--);
    collectedSet(c, c.t.scope).erase(name);
    forgetRecentCollected(c);
  }
}

// The statements with a rule of their own, by their first letter: a
// statement is compared only with the words that begin as it does.
bool ownRuleF(Collection& c, const std::string& stmt) {
  if (!begins(stmt, "FOR")) return false;
  assignmentRule(c, trimmed(basic::mid(stmt, 4)));
  return true;
}

bool ownRuleL(Collection& c, const std::string& stmt) {
  if (begins(stmt, "LET ")) {
    // 'LET X = 1' declares X just as 'X = 1' does.
    assignmentRule(c, trimmed(basic::mid(stmt, 4)));
  } else if (begins(stmt, "LINE INPUT")) {
    inputRule(c, stmt);
  } else {
    return false;
  }
  return true;
}

bool ownRuleS(Collection& c, const std::string& stmt) {
  if (begins(stmt, "STATIC ")) staticRule(c, basic::mid(stmt, 8));
  else if (begins(stmt, "SWAP ")) listRule(c, basic::mid(stmt, 6));
  else return false;
  return true;
}

bool ownRuleG(Collection& c, const std::string& stmt) {
  if (begins(stmt, "GIFINFO ") || begins(stmt, "GETCOL ")) {
    // Both assign every item after the first: 'GETCOL i, r, g, b'.
    std::size_t comma = stmt.find(',');
    if (comma != std::string::npos) listRule(c, stmt.substr(comma + 1));
  } else if (begins(stmt, "GCGET ")) {
    gcgetRule(c, stmt);
  } else {
    return false;
  }
  return true;
}

bool ownRuleX(Collection& c, const std::string& stmt) {
  if (begins(stmt, "XPOINTER ")) pointerRule(c, stmt, 10);
  else if (begins(stmt, "XGETGE ")) pointerRule(c, stmt, 8);
  else if (begins(stmt, "XREQST ")) xreqstRule(c, stmt);
  else return false;
  return true;
}

// Whether `stmt` has a rule of its own (FOR, LET, STATIC, SWAP, GIFINFO,
// GETCOL, GCGET, XPOINTER, XGETGE, XREQST, LINE INPUT, INPUT, DIM, COMMON,
// READ), applied here; every other statement can only be a CALL or an
// assignment.
bool ownRule(Collection& c, const std::string& stmt) {
  switch (charAt(stmt, 1)) {
    case 'F': return ownRuleF(c, stmt);
    case 'L': return ownRuleL(c, stmt);
    case 'S': return ownRuleS(c, stmt);
    case 'G': return ownRuleG(c, stmt);
    case 'X': return ownRuleX(c, stmt);
    case 'I':
      if (!begins(stmt, "INPUT")) return false;
      inputRule(c, stmt);
      return true;
    case 'D':
      if (!begins(stmt, "DIM ")) return false;
      dimRule(c, stmt, 4);
      return true;
    case 'C':
      if (!begins(stmt, "COMMON ")) return false;
      dimRule(c, stmt, 7);
      return true;
    case 'R':
      if (!begins(stmt, "READ ")) return false;
      listRule(c, stmt.substr(5));
      return true;
    default:
      return false;
  }
}

// Texts of which a line must hold one for any of its statements to have a
// rule that does something: the statements are pieces of the line, and
// what splitline adds (':', GOTO, THEN, ELSE, END IF) holds none of them.
constexpr std::string_view kCollectedTexts[] = {"=",      "RETURN", "GIFINFO", "GCGET", "XPOINTER",
                                                 "XGETGE", "XREQST", "INPUT",   "CALL",  "GETCOL",
                                                 "DIM",    "COMMON", "READ",  "SWAP",  "STATIC", "GOSUB"};

// The texts by their first character: at most four begin alike; -1 ends
// a row.
constexpr auto kTextsByFirst = [] {
  std::array<std::array<signed char, 4>, 256> rows{};
  for (auto& row : rows) row.fill(-1);
  for (std::size_t i = 0; i < std::size(kCollectedTexts); ++i) {
    auto& row = rows[static_cast<unsigned char>(kCollectedTexts[i][0])];
    std::size_t k = 0;
    while (row[k] != -1) ++k;
    row[k] = static_cast<signed char>(i);
  }
  return rows;
}();

// The bits of Collection::lineStops.
enum LineStop : unsigned char { kBeginsText = 1, kCountsStatements = 2, kBeginsSub = 4 };

// Rebuilt whenever a header has (re)named a procedure.
void indexSubs(Collection& c) {
  const Translator& t = c.t;
  c.subsByName.clear();
  for (auto& names : c.subsByFirst) names.clear();
  c.emptySubName = false;
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s) {
    const std::string& name = t.scopes[s].name;
    if (t.scopes[s].isFunction) continue;
    c.subsByName.emplace(name, s);
    if (name.empty()) c.emptySubName = true;
    else c.subsByFirst[static_cast<unsigned char>(name[0])].push_back(name);
  }
  for (int ch = 0; ch < 256; ++ch) {
    unsigned char stop = kTextsByFirst[ch][0] >= 0 ? kBeginsText : 0;
    if (ch == ':' || ch == 'T' || ch == 'G' || ch == 'E') stop |= kCountsStatements;
    if (!c.subsByFirst[ch].empty()) stop |= kBeginsSub;
    c.lineStops[ch] = stop;
  }
}

// The SUB (not FUNCTION) named by the first word of `stmt`, or 0.
int calledSub(const Collection& c, const std::string& stmt) {
  // No SUB name begins as the first word does: no look-up.
  bool emptyWord = stmt.empty() || stmt[0] == ' ';
  if (emptyWord ? !c.emptySubName : c.subsByFirst[static_cast<unsigned char>(stmt[0])].empty())
    return 0;
  std::string_view first(stmt);
  first = first.substr(0, first.find(' '));
  auto found = c.subsByName.find(first);
  return found == c.subsByName.end() ? 0 : found->second;
}

// 'Max = a' / 'IF b > a THEN Max = b' needs a result variable; a single
// assignment as the last statement can return at once.
void noteResultUse(Collection& c, const std::string& stmt) {
  Scope& scope = c.t.scopes[c.t.scope];
  if (stmt == "END FUNCTION") {
    // A FUNCTION with a GOSUB returns through its result variable, where
    // it drops its pending return points.
    scope.resultVariable =
        c.resultAssignments != 1 || !c.resultLast || c.exitFunction || scope.holdsGosub;
    c.resultAssignments = 0;
    c.resultLast = c.exitFunction = false;
    return;
  }
  if (begins(stmt, "EXIT FUNCTION")) c.exitFunction = true;
  std::size_t eq = stmt.find('=');
  bool result = eq != std::string::npos && eq > 1 &&
                trimmedView(std::string_view(stmt).substr(0, eq)) == c.functionName;
  if (result) ++c.resultAssignments;
  c.resultLast = result;
}

// GOSUB, ON n GOSUB or IF ... THEN GOSUB, outside string literals.
bool holdsGosub(const std::string& stmt) {
  // Most statements hold no GOSUB at all: the quotes matter only where
  // one stands.
  if (stmt.find("GOSUB") == std::string::npos) return false;
  bool quote = false;
  for (std::size_t p = 0; p < stmt.size(); ++p) {
    char ch = stmt[p];
    if (ch == '"') quote = !quote;
    if (ch == 'G' && !quote && stmt.compare(p, 5, "GOSUB") == 0 && (p == 0 || !isLetter(stmt[p - 1])))
      return true;
  }
  return false;
}

// splitline's statements carry no outer blanks.
void collectStatement(Collection& c, const std::string& stmt) {
  if (begins(stmt, "CONST ")) {
    std::string rest = basic::mid(stmt, 7);
    c.constNames.push_back(trimmed(rest.substr(0, rest.find('='))));
    return;
  }
  if (c.t.scopes[c.t.scope].isFunction) noteResultUse(c, stmt);
  if (int sub = calledSub(c, stmt)) {
    // 'Plot a, b' collects what 'CALL Plot(a, b)' does.
    std::string args = trimmed(basic::mid(stmt, static_cast<long>(c.t.scopes[sub].name.size()) + 1));
    if (!args.empty() && args[0] != '=') callRule(c, "CALL " + c.t.scopes[sub].name + "(" + args + ")");
    return;
  }
  if (begins(stmt, "RETURN")) c.t.hdr.gosub = true;
  if (c.t.scope != 0 && holdsGosub(stmt)) c.t.scopes[c.t.scope].holdsGosub = true;
  if (!ownRule(c, stmt)) {
    if (begins(stmt, "CALL")) callRule(c, stmt);
    assignmentRule(c, stmt);
  }
}

// Whether a line needs its statements: one of them may have a rule that
// does something, call a SUB without CALL, or splitline may stop the run
// on too many of them. One walk over the line: only the texts and SUB
// names that begin with the character at hand are compared, and the
// statements are bounded by one more than the colons, and two more for
// each T (THEN), G (GOTO, GOSUB) and E (ELSE), with one more for a line
// number.
bool needsStatements(const Collection& c, const std::string& line) {
  // Most lines that hold a collected text hold an '='.
  if (c.emptySubName || line.find('=') != std::string::npos) return true;
  std::string_view view(line);
  std::size_t bound = 2;
  for (std::size_t p = 0; p < line.size(); ++p) {
    unsigned char ch = static_cast<unsigned char>(line[p]);
    unsigned char stop = c.lineStops[ch];
    if (stop == 0) continue;
    if (stop & kBeginsText)
      for (signed char i : kTextsByFirst[ch]) {
        if (i < 0) break;
        if (begins(view.substr(p), kCollectedTexts[i])) return true;
      }
    if (stop & kCountsStatements) bound += ch == ':' ? 1 : 2;
    if (stop & kBeginsSub)
      for (const std::string& name : c.subsByFirst[ch])
        if (begins(view.substr(p), name)) return true;
  }
  return bound > kMaxStatements;
}

bool skippedLine(const Translator& t, const std::string& line) {
  if (line.empty() || begins(line, "REM ")) return true;
  return t.opt.cLines && (begins(line, "C ") || begins(line, "CG ") ||
                          begins(line, "CH ") || begins(line, "CM "));
}

// Whether splitline would leave the trimmed line whole, as its one
// statement: no line number to separate, no ':' (statements, a label),
// no THEN (a single-line IF and its END IF), no REM, no IF whose GOTO
// it would cut off. Most assignments are such lines.
bool isOneStatement(const std::string& line) {
  char first = line[0];
  if (isDigit(first) || first == '-' || first == '+' || first == '.') return false;
  if (begins(line, "REM") || begins(line, "IF ")) return false;
  return line.find(':') == std::string::npos && line.find("THEN") == std::string::npos &&
         line.find("REM ") == std::string::npos;
}

// What splitline makes of such a line, without cutting it.
void setOneStatement(Translator& t) {
  t.statements.resize(1);
  t.statements[0] = t.line;
  t.remark.clear();
  t.remarkPending = false;
  t.thenCount = 0;
}

void collectLine(Collection& c, std::string& line) {
  Translator& t = c.t;
  // A line whose statements all do nothing here is not split: splitline
  // could only have stopped the run on too many statements, and the bound
  // shows that it would not.
  if (!t.scopes[t.scope].isFunction && !needsStatements(c, line)) return;
  t.line.swap(line);
  t.lineNumber = c.lineNumber;
  if (isOneStatement(t.line)) setOneStatement(t);
  else splitline(t);
  for (const std::string& stmt : t.statements) collectStatement(c, stmt);
}

// The names a line reads, kept once per scope.
void noteReads(Collection& c, const std::string& line) {
  c.lineReads.clear();
  scanReads(c.readState, line, c.lineReads);
  if (!c.scopeReads || c.scopeReadsOf != c.t.scope) {
    c.scopeReads = &c.reads[c.t.scope];
    c.scopeReadsOf = c.t.scope;
  }
  Collection::Reads& reads = *c.scopeReads;
  // Most reads repeat a name already seen: a look-up, no copy.
  for (std::string_view name : c.lineReads.names) {
    std::size_t& recent = reads.recent[recentSlot(name)];
    if (recent != 0 && Collection::NameEqual()(reads.order[recent - 1].first, name)) continue;
    auto found = reads.seen.find(name);
    if (found != reads.seen.end()) {
      recent = found->second + 1;
      continue;
    }
    reads.seen.emplace(name, reads.order.size());
    recent = reads.order.size() + 1;
    reads.order.emplace_back(std::string(name), c.lineNumber);
  }
  for (const auto& [name, dims] : c.lineReads.elements)
    if (!reads.seenElements.count(name)) {
      reads.seenElements.emplace(name);
      reads.elements.emplace_back(std::string(name) + "()", dims);
    }
}

bool sameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool isProcedureName(const Translator& t, const std::string& name) {
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s)
    if (sameLetters(t.scopes[s].name, name)) return true;
  return false;
}

// 'A' read where 'A()' is an array of the scope: 'LBOUND(A)', 'PUT (x, y), A'.
bool isArrayName(const Collection& c, const std::string& name) {
  const Translator& t = c.t;
  const Scope& scope = t.scopes[t.scope];
  std::string key = name + "()";
  for (const auto* list : {&scope.dimmed, &scope.descriptors, &scope.params, &scope.shared,
                           &t.dimShared, &t.globalShared})
    if (contains(*list, key)) return true;
  if (scope.declared.count(key)) return true;
  for (const auto& [k, n] : c.dims)
    if (k == key) return true;
  if (t.scope == 0)
    for (const std::string& g : t.globalArrays)
      if (begins(g, name + "(")) return true;
  return false;
}

// QuickBASIC's names know no letter case: a read 'total' beside 'Total'
// would be a second variable in C, silently 0.
void checkSpelling(Collection& c, const std::string& name) {
  const Translator& t = c.t;
  const Scope& scope = t.scopes[t.scope];
  using List = const std::vector<std::string>*;
  for (List list : {List{&scope.collected}, List{&scope.params}, List{&scope.shared},
                    List{&scope.staticNames}, List{&t.dimShared}, List{&t.globalShared},
                    List{&t.prescanConsts}, List{&c.constNames}})
    for (const std::string& known : *list)
      if (known != name && sameLetters(known, name))
        fatal(c.t, 1, "vorn: " + name + " and " + known + " are one name; write it one way (line No" +
                          fmtD(c.lineNumber) + " )");
}

// The names the closing scope only reads become its variables.
void settleReads(Collection& c) {
  auto found = c.reads.find(c.t.scope);
  if (found == c.reads.end()) return;
  Collection::Reads reads = std::move(found->second);
  c.reads.erase(found);
  c.scopeReads = nullptr;
  int closing = c.lineNumber;
  for (const auto& [name, line] : reads.order) {
    if (isProcedureName(c.t, name) || isArrayName(c, name)) continue;
    c.lineNumber = line;
    checkSpelling(c, name);
    nameRule(c, name);
  }
  c.lineNumber = closing;
  // 'PRINT A(1)' with no DIM and no assignment: an array of 0 to 10 in
  // each dimension, as for an assigned one; C lines (-c) may define
  // functions of any name.
  if (c.t.opt.cLines) return;
  for (const auto& [key, dims] : reads.elements) {
    std::string name = key.substr(0, key.size() - 2);
    std::string upper = name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (isProcedureName(c.t, name) || isIntrinsicName(upper) || name == c.functionName) continue;
    bool known = false;
    for (const auto& [k, n] : c.dims) known = known || k == key;
    if (!known) c.dims.emplace_back(key, dims);
  }
}

// Whether the collected 'x()' is an array that nothing declares: no DIM
// or REDIM of the scope, no SHARED name, no parameter, no string function
// assigned (MID$).
bool isImplicitlyDeclared(Collection& c, const std::string& key) {
  const Translator& t = c.t;
  const Scope& scope = t.scopes[t.scope];
  if (contains(scope.dimmed, key) || contains(scope.descriptors, key)) return false;
  if (contains(scope.params, key) || contains(scope.shared, key)) return false;
  if (t.scope == 0 ? contains(t.globalShared, key) : contains(t.dimShared, key)) return false;
  for (const std::string& g : t.globalArrays)
    if (t.scope == 0 && begins(g, key.substr(0, key.size() - 1))) return false;
  return key != "MID$()";
}

// The collected names of the closing scope, sorted into its declaration
// lists by type: 'a$' goes to the string list as 'a$[LMAX]'.
// Under DEFINT I, 'i%' and 'i' are one variable; the C names would be
// two. A scope that assigns both forms is refused rather than split.
void checkOneVariable(Collection& c, const std::string& name) {
  static const std::pair<char, int> kSuffixes[] = {
      {'%', kInteger}, {'&', kLong}, {'#', kDouble}, {'$', kString}};
  if (name.size() < 2 || !isLetter(name[0])) return;
  const Scope& scope = c.t.scopes[c.t.scope];
  char first = static_cast<char>(name[0] & ~0x20);
  int letter = first >= 'A' && first <= 'Z' ? scope.letterTypes[first - 'A'] : 0;
  if (letter == 0) letter = kSingle;
  for (const auto& [suffix, code] : kSuffixes) {
    if (name.back() != suffix || code != letter) continue;
    std::string bare = name.substr(0, name.size() - 1);
    if (contains(scope.collected, bare))
      fatal(c.t, 1, "vorn: " + bare + " and " + name + " are one variable here; write the name " +
                        "one way (scope ending in line No" + fmtD(c.lineNumber) + " )");
  }
}

// Whether a main-program name is one a DEF FN uses: it is declared at
// file scope instead.
bool movedToFileScope(Collection& c, const std::string& name) {
  if (c.t.scope != 0 || c.t.defFnNames.count(name) == 0) return false;
  addFileScopeName(c.t, name);
  return true;
}

// A DEF FN reaches the main program's arrays; one that no DIM declares
// would be an array of the function's own.
void checkDefFnArray(Collection& c, const std::string& key) {
  Translator& t = c.t;
  if (!t.scopes[t.scope].isDefFn && (t.scope != 0 || t.defFnNames.count(key) == 0)) return;
  fatal(t, 1, "vorn: the array " + key + " of a DEF FN needs a DIM in the main program (line No" +
                  fmtD(c.lineNumber) + " )");
}

// BASIC keeps 'X' and the array 'X()' apart; in C they would be one name
// declared twice.
void checkScalarBesideArray(Collection& c, const std::string& name) {
  const Scope& scope = c.t.scopes[c.t.scope];
  if (name.empty() || name.back() == ')') return;
  std::string key = name + "()";
  bool array = contains(scope.collected, key) || contains(scope.dimmed, key);
  for (const auto& [k, n] : c.dims) array = array || k == key;
  if (array)
    fatal(c.t, 1, "vorn: " + name + " and the array " + key + " are two names to BASIC and " +
                      "one to C; rename one of them (scope ending in line No" +
                      fmtD(c.lineNumber) + " )");
}

void closeScope(Collection& c) {
  settleReads(c);
  Scope& scope = c.t.scopes[c.t.scope];
  for (const std::string& name : scope.collected) {
    checkOneVariable(c, name);
    checkScalarBesideArray(c, name);
  }
  std::array<std::vector<std::string>, kDeclListCount> lists;
  scope.extraDecls.clear();
  for (const std::string& name : scope.collected) {
    if (movedToFileScope(c, name)) continue;
    const DeclaredType* d = name.back() == ')' ? nullptr : findDeclared(c.t, c.t.scope, name);
    if (d && (d->code == kRecord || !d->fixedLength.empty())) {
      scope.extraDecls.push_back(cDeclaration(*d, name));
      continue;
    }
    switch (vartyp(c.t, name)) {
      case kEmpty:
        fatal(c.t, 1, "ERROR can't determine vartyp of: " + name + " in line No" +
                          fmtD(c.lineNumber) + " ");
      case kInteger: lists[kIntList].push_back(name); break;
      case kSingle: lists[kSingleList].push_back(name); break;
      case kString: lists[kStringList].push_back(name + "[LMAX]"); break;
      case kLong: lists[kLongList].push_back(name); break;
      case kDouble: lists[kDoubleList].push_back(name); break;
      case kByte: lists[kByteList].push_back(name); break;
      default: break;  // arrays, CONST names and expressions
    }
  }
  // Arrays that are assigned without any DIM get 0 to 10 in each
  // dimension (1 to 10 under OPTION BASE 1).
  scope.implicitArrays.clear();
  for (const auto& [name, dims] : c.dims) {
    if (!isImplicitlyDeclared(c, name)) continue;
    checkDefFnArray(c, name);
    scope.implicitArrays.emplace_back(name, dims);
    std::string head = name.substr(0, name.size() - 1);
    int code = vartyp(c.t, head + "0)");
    std::string decl = trimmed(typeWord(code)) + " " + name.substr(0, name.size() - 2);
    for (int k = 0; k < dims; ++k) decl += c.t.optionBase ? "[10]" : "[11]";
    if (code == kStringElem) decl += "[LMAX]";
    scope.extraDecls.push_back(decl);
  }
  c.dims.clear();
  // Descriptors of the scope's own arrays; parameters come from the
  // caller, shared ones are the header's.
  for (const std::string& key : scope.descriptors) {
    bool own = c.t.scope == 0 ? !contains(c.t.globalShared, key) : !contains(scope.params, key);
    if (own) scope.extraDecls.push_back("qb__arr " + key.substr(0, key.size() - 2) + "[1]");
  }
  for (int k = 0; k < kDeclListCount; ++k) {
    std::string& decl = scope.decls[k];
    decl.clear();
    for (const std::string& n : lists[k]) decl += (decl.empty() ? "" : ", ") + n;
  }
}

// 'SUB show (s$, k)' -> 'show'; a header without parameters may end in
// STATIC ('SUB Name STATIC' is 'Name').
std::string headerName(const std::string& text) {
  std::string name = trimmed(text);
  if (name.size() > 7 && name.compare(name.size() - 7, 7, " STATIC") == 0)
    name = trimmed(name.substr(0, name.size() - 7));
  return name;
}

void readHeader(Collection& c, const std::string& line) {
  Scope& scope = c.t.scopes[c.t.scope];
  long nameStart = begins(line, "SUB ") ? 5 : 10;
  std::size_t open = line.find('(', 3);
  if (open == std::string::npos) {
    scope.name = headerName(basic::mid(line, nameStart));
    scope.params.clear();
    checkCKeyword(c.t, scope.name, c.lineNumber);
    return;
  }
  std::size_t close = matchingParen(line, open);
  if (close == std::string::npos) syntaxError(c, line);
  scope.name = trimmed(basic::mid(line, nameStart, static_cast<long>(open) + 1 - nameStart));
  scope.params = splitItems(c.t, trimmed(line.substr(open + 1, close - open - 1)), ',');
  // 'X AS INTEGER' is the parameter X, of that type.
  for (std::string& p : scope.params) {
    DeclaredType type;
    if (takeAsClause(c.t, p, type)) declareName(c.t, c.t.scope, declaredKey(p), type);
  }
  checkCKeyword(c.t, scope.name, c.lineNumber);
  for (const std::string& p : scope.params) checkCKeyword(c.t, trimmed(p), c.lineNumber);
  checkLimit(c.t, scope.params.size(), kMaxParams,
             ("vorn: more than 21 parameters of " + scope.name + " in line No" +
              fmtD(c.lineNumber) + " . Enlarge the parameter list and recompile vorn!")
                 .c_str());
  for (const std::string& p : scope.params)
    if (p.size() > static_cast<std::size_t>(kMaxParamLength))
      fatal(c.t, 1, "vorn: parameter longer than" + fmtD(kMaxParamLength) +
                        " characters in line No" + fmtD(c.lineNumber) + " : " + p);
}

// A SUB or FUNCTION line closes the current scope and opens the next.
void changeScope(Collection& c, const std::string& line) {
  if (c.functionHeader) {
    c.functionHeader = false;
    std::string text = basic::mid(line, 10);
    c.functionName = headerName(text.substr(0, text.find('(')));
  }
  // With main-program lines after SUBs, the main program collects until
  // the end of the file.
  if (c.t.scope != 0 || !c.t.lateMain) closeScope(c);
  else c.mainDims.swap(c.dims);
  checkSubCount(c.t, c.procedures + 1);
  c.t.scope = ++c.procedures;
  clearCollected(c, c.t.scope);
  c.t.scopes[c.t.scope].staticNames.clear();
  readHeader(c, line);
  indexSubs(c);
}

// 'DEF FNx (a, b)' of several lines: its own scope, as a FUNCTION's,
// while the main program goes on collecting after END DEF.
void openDefFnScope(Collection& c, const std::string& line) {
  Translator& t = c.t;
  checkSubCount(t, c.procedures + 1);
  c.mainDims.swap(c.dims);
  t.scope = ++c.procedures;
  Scope& scope = t.scopes[t.scope];
  clearCollected(c, t.scope);
  scope.staticNames.clear();
  DefFnHead h = readDefFnHead(t, line, t.scope);
  scope.params = h.params;
  scope.resultVariable = true;
  c.functionName = h.name;
}

// END SUB or END FUNCTION with main-program lines after SUBs: the main
// program goes on collecting.
void backToMain(Collection& c) {
  closeScope(c);
  c.t.scope = 0;
  c.dims.swap(c.mainDims);
  c.functionName.clear();
  c.resultAssignments = 0;
  c.resultLast = c.exitFunction = false;
}

}  // namespace

void collectVariables(Translator& t) {
  Collection c(t);
  t.scope = 0;
  t.hdr.gosub = false;
  clearCollected(c, 0);
  indexSubs(c);
  {
    LineReader reader(t, t.inputName);
    std::string line;
    while (reader.next(line)) {
      c.lineNumber = reader.lineNumber();
      trimBlanks(line);
      // A line is compared only with the keywords of its first letter.
      char first = line.empty() ? '\0' : line[0];
      if (first == 'F' && begins(line, "FUNCTION ")) c.functionHeader = true;
      if ((first == 'S' && begins(line, "SUB ")) || c.functionHeader) {
        changeScope(c, line);
        continue;
      }
      if (first == 'D' && t.scope == 0 && opensDefFnBlock(line) &&
          t.scopes[c.procedures + 1].isDefFn) {
        openDefFnScope(c, line);
        continue;
      }
      bool endsProcedure = first == 'E' &&
                           (begins(line, "END SUB") || begins(line, "END FUNCTION") ||
                            (t.scopes[t.scope].isDefFn && begins(line, "END DEF")));
      if (!skippedLine(t, line)) {
        noteReads(c, line);
        collectLine(c, line);
      }
      if (t.lateMain && t.scope != 0 && endsProcedure) backToMain(c);
    }
    closeScope(c);
    if (t.scope != 0 && t.lateMain) {
      t.scope = 0;
      closeScope(c);
    }
    if (!t.firstSubSeen) t.mainEndLine = reader.lineNumber();
  }
  t.scope = 0;
  t.lineNumber = 0;
}

}  // namespace vorn
