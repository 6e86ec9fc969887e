// vartyp decides the C type of an operand from its last character, the
// options -i, -D, -l, -d and the CONST names; mangle turns the BASIC
// spellings that statement translators write into C names.
#include "analysis/types.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/basic_string.h"
#include "analysis/renamed_names.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "core/translator.h"

namespace vorn {

// Scans the top level of the operand: a closing quote or a '$' makes it a
// string, a blank or '+' an expression of several operands.
static int expressionClass(const std::string& s, bool& isLiteral) {
  // Only these characters decide anything: the others are skipped.
  static constexpr CharSet kDeciding = charSet("\"()$ +");
  bool inString = false, isString = false, isExpr = false;
  int depth = 0;
  for (char c : s) {
    if (!kDeciding[static_cast<unsigned char>(c)]) continue;
    if (c == '"') inString = !inString;
    else if (!inString && c == '(') ++depth;
    else if (!inString && c == ')') --depth;
    if (depth != 0 || inString) continue;
    if (c == '"') isString = isLiteral = true;
    else if (c == '$') isString = true;
    else if (c == ' ' || c == '+') isExpr = true;
  }
  if (!isExpr) return kEmpty;
  return isString ? kStringExpr : kNumericExpr;
}

// A number literal is an integer unless it holds a '.', a '!' or an
// exponent.
static int literalClass(const std::string& s) {
  return s.find_first_of(".!Ee") == std::string::npos ? kInteger : kSingle;
}

// Calls of run-time routines whose C value is no float, by their name; a
// sign before the call does not change its type.
static int routineResult(std::string_view call, int code) {
  static const std::pair<const char*, int> calls[] = {
      {"LEN(", kIntElem},    {"EOF(", kIntElem},    {"INSTR(", kIntElem},  {"POS(", kIntElem},
      {"CSRLIN(", kIntElem}, {"ASC(", kLongElem},   {"Int(", kLongElem},   {"Nint(", kLongElem},
      {"CLNG(", kLongElem},  {"LBOUND(", kLongElem}, {"UBOUND(", kLongElem}, {"CDBL(", kDoubleElem},
      {"ERR(", kIntElem},    {"ERL(", kIntElem},    {"LOF_F(", kLongElem},
  };
  while (!call.empty() && (call[0] == '-' || call[0] == '+')) call.remove_prefix(1);
  for (const auto& [name, result] : calls)
    if (call.substr(0, std::string_view(name).size()) == name) return result;
  return code;
}

// The type suffixes, and the closing quote of a string literal.
static constexpr CharSet kTypeMarks = charSet("%&!#$?\"");

static bool isSuffix(char k) { return kTypeMarks[static_cast<unsigned char>(k)]; }

// 'RND' alone, compared without a call.
static bool isRnd(const std::string& s) {
  return s.size() == 3 && s[0] == 'R' && s[1] == 'N' && s[2] == 'D';
}

// An element form whose name is an array or a user FUNCTION: only these
// take the DEFtype of their first letter (an intrinsic keeps its type).
static bool takesLetterType(const Translator& t, int scope, const std::string& s,
                            std::size_t paren) {
  std::string_view head = std::string_view(s).substr(0, paren + 1);
  for (const std::string& a : t.arrayNames)
    if (a == head) return true;
  // A declared 'x()' has already given its type.
  for (const auto& [key, dims] : t.scopes[scope].implicitArrays)
    if (key.compare(0, head.size(), head) == 0 && key.size() == head.size() + 1) return true;
  for (const std::string& g : t.globalArrays)
    if (startsWith(g, head)) return true;
  std::string_view name = head.substr(0, paren);
  for (int k = 1; k <= t.subCount && k <= kMaxSubs; ++k)
    if (t.scopes[k].name == name) return true;
  return false;
}

// The type a name without a suffix has by an AS clause, a field of a
// record or DEFtype; 0 when none of them gives it one.
static int declaredClass(const Translator& t, int scope, const std::string& s,
                         std::size_t paren) {
  bool element = paren != std::string::npos;
  // A scalar is its own key: no copy of it.
  const DeclaredType* d = element ? findDeclared(t, scope, concat(std::string_view(s).substr(0, paren), "()"))
                                  : findDeclared(t, scope, s);
  if (d) return d->code;
  // A DEF FN takes the type of the letter after FN (FNAB: A).
  bool defFn = s.size() > 2 && (s[0] == 'F' || s[0] == 'f') && (s[1] == 'N' || s[1] == 'n') &&
               isLetter(s[2]);
  if (element && !defFn && !takesLetterType(t, scope, s, paren)) return 0;
  char first = s[defFn ? 2 : 0];
  if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
  return first >= 'A' && first <= 'Z' ? t.scopes[scope].letterTypes[first - 'A'] : 0;
}

// The class a name has by its first character and its last one `k` (a
// suffix, or the character before an element's '('), before -l and -d.
static int markClass(const Translator& t, char first, char k) {
  bool implicitInt = t.opt.integerByInitial &&
                     ((first >= 'I' && first <= 'N') || (first >= 'i' && first <= 'n')) &&
                     k != '&' && k != '$';
  bool implicitDouble = t.opt.dNamesDouble && (first == 'D' || first == 'd');
  if (k == '%' || implicitInt) return kInteger;
  if (k == '$' || k == '"') return kString;
  if (k == '&') return kLong;
  if (k == '?') return kByte;
  if (k == '#' || implicitDouble) return kDouble;
  return kSingle;
}

// -l makes INTEGERs LONG, -d makes SINGLEs DOUBLE.
static int widened(const Translator& t, int code) {
  if (t.opt.longIntegers && code == kInteger) code = kLong;
  if (t.opt.longIntegers && code == kIntElem) code = kLongElem;
  if (t.opt.doubleReals && code == kSingle) code = kDouble;
  if (t.opt.doubleReals && code == kSingleElem) code = kDoubleElem;
  return code;
}

// `dotted`: whether `s` may hold a '.'.
static int nameClass(const Translator& t, int scope, const std::string& s, bool dotted) {
  // A field access is classed by its field, whatever its last character.
  if (dotted && s.find('.') != std::string::npos) {
    DeclaredType field;
    // Fields keep the C types of their struct under -l and -d.
    if (fieldType(t, scope, s, field)) return field.code;
  }
  char k = s.back();
  int offset = 0;
  std::size_t paren = std::string::npos;
  if (k == ')') {
    offset = kArrayOffset;
    paren = s.find('(', 1);
    if (paren != std::string::npos) k = s[paren - 1];
  }
  int code;
  int declared = isSuffix(k) || (!offset && isRnd(s)) ? 0 : declaredClass(t, scope, s, paren);
  if (declared != 0) {
    code = declared;
  } else {
    code = markClass(t, s[0], k);
    if (code == kInteger && offset && paren != std::string::npos && paren >= 2 &&
        s[paren - 2] == '_')
      code = 0;
  }
  code += offset;
  if (code == kSingleElem) code = routineResult(s, code);
  if (code == kSingle && isRnd(s)) code = kDoubleElem;
  return widened(t, code);
}

// Whether VAL of `s` is other than 0. Only an exponent can make digits
// that begin with 1 to 9 read as 0; a text that can begin no number
// reads as 0 without strtod.
static bool readsNonZero(const std::string& s) {
  char first = s[0];
  if (first >= '1' && first <= '9') {
    if (s.find_first_of("Ee") == std::string::npos) return true;
  } else if (first != ' ' && first != '\t' && first != '+' && first != '-' && first != '.') {
    return false;
  }
  return basic::val(s) != 0;
}

// A name alone and without a dot (a dot may reach a field): a letter, then
// letters, digits and '_', with at most a suffix at its end. Most operands
// are such names; they need neither the scan for operators nor the look
// for a field.
static constexpr CharSet kNameChars =
    charSet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
static constexpr CharSet kNameSuffixes = charSet("%&!#$?");

static bool isNameWithoutDot(const std::string& s) {
  if (!isLetter(s[0])) return false;
  std::size_t end = s.size() - (kNameSuffixes[static_cast<unsigned char>(s.back())] ? 1 : 0);
  for (std::size_t i = 1; i < end; ++i)
    if (!kNameChars[static_cast<unsigned char>(s[i])]) return false;
  return true;
}

// The class of `s`, without touching it; `isNumber` tells a number literal.
static int classify(const Translator& t, int scope, const std::string& s, bool& isLiteral,
                    bool& isNumber) {
  isLiteral = isNumber = false;
  if (s.empty()) return kEmpty;
  if (!t.consts.empty() && findConst(t, s)) return kConstName;
  if (isNameWithoutDot(s)) {
    // 'N%', 'T$': the suffix alone decides, with no look-up.
    if (isSuffix(s.back())) return widened(t, markClass(t, s[0], s.back()));
    return nameClass(t, scope, s, false);
  }
  if (s.size() > 1) {
    int expr = expressionClass(s, isLiteral);
    if (expr != kEmpty) return expr;
  }
  // VAL of a text that begins with a letter is 0: names skip the reading.
  if (!isLetter(s[0]) && (s[0] == '0' || readsNonZero(s))) {
    isLiteral = isNumber = true;
    return literalClass(s);
  }
  return nameClass(t, scope, s, true);
}

int vartyp(const Translator& t, std::string& s, bool& isLiteral) {
  bool isNumber;
  int code = classify(t, t.scope, s, isLiteral, isNumber);
  // A literal such as 1.5! reads as C with its first '!' (before any '.')
  // written as '.'.
  if (isNumber && code == kSingle) {
    std::size_t p = s.find_first_of(".!");
    if (s[p] == '!') s[p] = '.';
  }
  return code;
}

// The operand is only read here: no copy of it is made.
int vartyp(const Translator& t, const std::string& s) {
  bool isLiteral, isNumber;
  return classify(t, t.scope, s, isLiteral, isNumber);
}

int vartypIn(const Translator& t, int scope, const std::string& s) {
  bool isLiteral, isNumber;
  return classify(t, scope, s, isLiteral, isNumber);
}

const std::string& typeWord(int code) {
  static const std::array<std::string, 21> words = [] {
    std::array<std::string, 21> w;
    w[10] = "short ";
    w[11] = "int   ";
    w[12] = "long  ";
    w[13] = "float ";
    w[14] = "double ";
    w[15] = "char  ";
    w[18] = "unsigned char ";
    return w;
  }();
  static const std::string none;
  return code >= 0 && code < 21 ? words[code] : none;
}

// Characters after which a suffix character belongs to a name.
static bool continuesName(char p) {
  unsigned char u = static_cast<unsigned char>(p);
  return (u >= 48 && u <= 57) || (u >= 65 && u <= 90) || (u >= 95 && u <= 122);
}

// The C spelling of a suffix; empty for other characters.
static std::string_view suffixText(char c) {
  switch (c) {
    case '%': return "_int";
    case '&': return "_long";
    case '#': return "_double";
    case '?': return "_byte";
    case '!': return "_single";  // 'X!' beside an X of another DEFtype
    default: return {};
  }
}

bool isIntegerCode(int code) {
  return code == kInteger || code == kLong || code == kByte || code == kShortElem ||
         code == kIntElem || code == kLongElem || code == kByteElem;
}

// A two-argument MID$ at `dollar` gets ", LMAX" before the ')' returned.
static std::size_t midLengthInsert(const std::string& s, std::size_t dollar) {
  if (dollar < 3 || s[dollar - 1] != 'D' || s.compare(dollar - 3, 4, "MID$") != 0)
    return std::string::npos;
  if (dollar + 1 >= s.size() || s[dollar + 1] != '(') return std::string::npos;
  std::size_t close = closingParen(s, dollar + 1);
  if (close == std::string::npos) return close;
  std::string_view args(s.data() + dollar + 2, close - dollar - 2);
  int commas = 0, depth = 0;
  bool inString = false;
  for (char c : args) {
    if (c == '"') inString = !inString;
    else if (!inString && c == '(') ++depth;
    else if (!inString && c == ')') --depth;
    else if (!inString && depth == 0 && c == ',') ++commas;
  }
  return commas == 1 ? close : std::string::npos;
}

// Whether the '$' at `dollar` ends a COMMAND$ that no '(' follows.
static bool isBareCommand(const std::string& s, std::size_t dollar) {
  if (dollar < 7 || s[dollar - 1] != 'D' || s.compare(dollar - 7, 7, "COMMAND") != 0) return false;
  if (dollar > 7 && continuesName(s[dollar - 8])) return false;
  return s.c_str()[dollar + 1] != '(';
}

// The characters at which mangle has something to decide, and the NUL
// that std::string keeps after the last one: the scan needs no bound.
static constexpr CharSet kMangleStops = charSet(std::string_view("\"/*$%&#?!\0", 10));
// In a program with dotted names a '.' is one more; with names of the C
// library, every letter too.
static constexpr CharSet kMangleStopsDotted = charSet(std::string_view("\"/*$%&#?!.\0", 11));
static constexpr CharSet kMangleStopsWords = charSet(std::string_view(
    "\"/*$%&#?!.\0ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 63));

static const CharSet& mangleStops(const Translator& t) {
  if (!t.libraryNames.empty() || !t.renamedFields.empty()) return kMangleStopsWords;
  return t.dottedNames.empty() ? kMangleStops : kMangleStopsDotted;
}

// What mangle carries along the line. The text is copied in runs: a
// character that stays as it is waits in the run that ends at the next
// one rewritten. The result is written straight into the buffer of
// `out`, which is made larger on the rare line that outgrows it.
namespace {
struct MangleScan {
  MangleScan(const Translator& t, const std::string& line, std::string& result)
      : s(line), out(result), stops(mangleStops(t)) {
    // Most lines grow by a few suffixes.
    out.resize(s.size() * 2 + 32);
    w = out.data();
    end = w + out.size();
  }
  const std::string& s;
  std::string& out;
  char* w;    // where the result goes on
  char* end;  // the end of out's buffer
  const CharSet& stops;
  std::size_t copied = 0;  // s[copied, i) waits to be copied
  std::size_t i = 0;       // the next character to look at
  bool inString = false, inComment = false;
  std::vector<std::size_t> lmaxBefore;  // ')' positions that get ", LMAX"

  void makeRoom(std::size_t n) {
    if (static_cast<std::size_t>(end - w) < n) grow(n);
  }
  void grow(std::size_t n);
  void copyUpTo(std::size_t upTo) {
    makeRoom(upTo - copied);
    std::memcpy(w, s.data() + copied, upTo - copied);
    w += upTo - copied;
    copied = upTo;
  }
  // The rewritten spellings are a few characters long: no call for them.
  void put(std::string_view text) {
    makeRoom(text.size());
    for (char c : text) *w++ = c;
  }
  // The result ends where the writing stopped.
  void finish() {
    copyUpTo(s.size());
    out.resize(static_cast<std::size_t>(w - out.data()));
  }

  // The next stop at or after i: inside a string only its closing quote.
  std::size_t nextStop() const {
    const char* text = s.c_str();
    if (inString) {
      const void* quote = std::memchr(text + i, '"', s.size() - i);
      return quote ? static_cast<const char*>(quote) - text : s.size();
    }
    const char* p = text + i;
    while (!stops[static_cast<unsigned char>(*p)]) ++p;
    return p - text;
  }

  // ", LMAX" before each ')' of a two-argument MID$ up to `stop`; a
  // position already passed waits for good.
  void insertLengths(std::size_t stop) {
    while (!lmaxBefore.empty() && lmaxBefore.back() >= i && lmaxBefore.back() < stop) {
      copyUpTo(lmaxBefore.back());
      lmaxBefore.pop_back();
      put(", LMAX");
      i = copied + 1;
    }
  }

  // The character at `at`, which is a stop outside any string.
  void rewrite(const Translator& t, std::size_t at);

  // A suffix character `c` at `at` that ends a name is written in C.
  void renameSuffix(const Translator& t, std::size_t at, char c, char next) {
    // 'X!=' is C's comparison.
    char prev = at > 0 ? s[at - 1] : ' ';
    if (!continuesName(prev) || (c == '!' && next == '=')) return;
    copyUpTo(at);
    if (!t.opt.stripSuffixes) put(suffixText(c));
    copied = at + 1;
  }

  // The word that begins at `at`, which gets "_v" when it is a name spelt
  // as one of the C library's; the scan goes on after it.
  void renameWord(const Translator& t, std::size_t at) {
    std::size_t end = inComment ? at : libraryNameEnd(t, s, at);
    if (end != at) {
      copyUpTo(end);
      put("_v");
    }
    while (end < s.size() && (isLetter(s[end]) || isDigit(s[end]))) ++end;
    i = end;
  }
};

void MangleScan::grow(std::size_t n) {
  std::size_t used = static_cast<std::size_t>(w - out.data());
  out.resize(std::max(out.size() * 2, used + n));
  w = out.data() + used;
  end = out.data() + out.size();
}

// The suffixes, the most frequent stops, are asked for first.
void MangleScan::rewrite(const Translator& t, std::size_t at) {
  char c = s[at];
  char next = s.c_str()[at + 1];
  switch (c) {
    case '%': case '&': case '#': case '?': case '!':
      if (!inComment) renameSuffix(t, at, c, next);
      break;
    case '$':
      if (!inComment) {
        std::size_t close = midLengthInsert(s, at);
        if (close != std::string::npos) lmaxBefore.push_back(close);
        copyUpTo(at);
        put("_S");
        copied = at + 1;
        // A COMMAND$ for which no call was written (in a SUB, in an
        // expression) takes the arguments main keeps for it.
        if (isBareCommand(s, at)) put("(q__argc, q__argv)");
      }
      break;
    case '/':
      if (next == '*') inComment = true;
      break;
    case '*':
      if (next == '/') inComment = false;
      break;
    case '.':
      if (!inComment && renamesDotAt(t, s, at)) {
        copyUpTo(at);
        put("_dot_");
        copied = at + 1;
      }
      break;
    default:  // a letter
      renameWord(t, at);
  }
}
}  // namespace

void mangle(const Translator& t, std::string& line) {
  std::string out;
  mangleInto(t, line, out);
  line = std::move(out);
}

// One walk over the line: only the stops are looked at, and only the
// rewritten ones end a run of copied text.
void mangleInto(const Translator& t, const std::string& s, std::string& out) {
  MangleScan scan(t, s, out);
  for (;;) {
    std::size_t stop = scan.nextStop();
    scan.insertLengths(stop);
    if (stop >= s.size()) break;
    scan.i = stop + 1;
    if (s[stop] == '"') scan.inString = !scan.inString;
    else if (s[stop] != '\0' && !scan.inString) scan.rewrite(t, stop);
  }
  scan.finish();
}

const ConstEntry* findConst(const Translator& t, std::string_view name) {
  for (const ConstEntry& c : t.consts)
    if (c.name == name) return &c;
  return nullptr;
}

bool isStringConst(const Translator& t, std::string_view name) {
  const ConstEntry* c = findConst(t, name);
  return c && c->isString;
}

}  // namespace vorn
