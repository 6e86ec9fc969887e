// CONST and DIM. A CONST becomes a #define that the header writes; a DIM
// becomes one static C array declaration per item, written in place. The
// main program's arrays that a SUB shares are declared by the header
// instead.
#include <string>
#include <string_view>
#include <vector>

#include "core/basic_string.h"
#include "analysis/decl.h"
#include "analysis/declared.h"
#include "analysis/passes.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/array_names.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/arrays.h"
#include "expr/expr.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// A string literal, string names and calls, and CONSTs of such values.
bool isStringValue(const Translator& t, std::string value) {
  int code = vartyp(t, value);
  if (code == kString || code == kStringExpr || code == kStringElem) return true;
  if (code != kConstName) return false;
  return isStringConst(t, value);
}

// The value of a constant expression as C reads it: BASIC's division,
// MOD and logical operators on integers, in parentheses so that the
// expression stays whole where the name is used.
std::string constantExpression(Translator& t, std::string value) {
  if (vartyp(t, value) != kNumericExpr) return value;
  static const std::pair<const char*, const char*> kLogical[] = {
      {" AND ", " & "}, {" OR ", " | "}, {" XOR ", " ^ "}, {"NOT ", "~(long)"}};
  for (const auto& [word, op] : kLogical)
    for (std::size_t p = value.find(word); p != std::string::npos; p = value.find(word, p))
      value.replace(p, std::string_view(word).size(), op);
  // '^' of BASIC is not allowed in a constant; the one left here is XOR.
  bool hasXor = value.find(" ^ ") != std::string::npos;
  if (!hasXor) rewriteArithmeticOperators(t, value);
  return "(" + value + ")";
}

[[noreturn]] void oneConstantError(Translator& t) {
  say(t, "Preprocessor 650 ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line + "\n");
  fatal(t, 1, "Please define one constant per line.");
}

// A name: a letter, then letters, digits and points, and a type suffix.
bool isConstantName(const std::string& name) {
  if (name.empty() || !isLetter(name[0])) return false;
  std::size_t end = name.size() - (std::string_view("%&!#$").find(name.back()) != std::string_view::npos);
  for (std::size_t i = 1; i < end; ++i)
    if (!isLetter(name[i]) && !isDigit(name[i]) && name[i] != '.' && name[i] != '_') return false;
  return true;
}

void defineConstant(Translator& t, const std::string& definition, bool single) {
  std::vector<std::string> pieces = splitItems(t, definition, '=');
  if (pieces.size() != 2) oneConstantError(t);
  if (t.consts.size() + 1 > static_cast<std::size_t>(kMaxConsts)) {
    say(t, "Maximum number of CONStant declarations reached.\n");
    // The translation is not finished: the run fails.
    fatal(t, 1, "Enlarge parameter NCMX in vorn, compile it and restart !");
  }
  // A definition longer than its table slot is kept whole: the table holds
  // std::strings.
  if (!isConstantName(pieces[0]))
    fatal(t, 1, "vorn: CONST needs a name before its '=', in line No" + fmtD(t.lineNumber) +
                    " :" + t.line);
  checkCKeyword(t, pieces[0], t.lineNumber);
  ConstEntry entry;
  std::string value = constantExpression(t, pieces[1]);
  dblslash(value);
  entry.line = "#define " + pieces[0] + " " + value + (single ? t.sourceComment : "");
  entry.name = pieces[0];
  entry.isString = isStringValue(t, pieces[1]);
  t.consts.push_back(entry);
  // Used without its suffix, the name is the constant as well.
  std::string bare = pieces[0].substr(0, pieces[0].size() - 1);
  auto alias = t.constAliases.find(bare);
  if (alias != t.constAliases.end() && alias->second.first == pieces[0] && alias->second.second) {
    checkCKeyword(t, bare, t.lineNumber);
    t.consts.push_back({"#define " + bare + " " + pieces[0], bare, entry.isString});
  }
}

}  // namespace

// "CONST PI = 3.14159" -> header line "#define PI 3.14159";
// "CONST N = 4, M = N * 2" -> "#define N 4", "#define M (N * 2)"
void translateConst(Translator& t) {
  std::vector<std::string> definitions = splitItems(t, basic::mid(t.stmt, 6), ',');
  if (definitions.empty()) oneConstantError(t);
  for (std::size_t i = 0; i < definitions.size(); ++i)
    defineConstant(t, definitions[i], i + 1 == definitions.size());
  t.handled = true;
  if (t.scope == 0) t.keybInitLine = t.mainLineCount;
}

namespace {

bool isSharedGlobalArray(const Translator& t, const std::string& bounds) {
  for (int index : t.sharedArrays)
    if (index >= 0 && index < static_cast<int>(t.globalArrays.size()) &&
        t.globalArrays[index] == bounds)
      return true;
  return false;
}

[[noreturn]] void cannotDeclare(Translator& t, const std::string& item, const char* why) {
  fatal(t, 1, "ERROR: DIM " + item + why + " in line No" + fmtD(t.lineNumber) + " :" + t.line);
}

// Whether every name in the bounds is a CONST name (TO stays a keyword):
// the array's size must be known to C.
bool constantBounds(const Translator& t, const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!isLetter(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && (isLetter(text[end]) || isDigit(text[end]) ||
                                 std::string_view("_.%&#!$").find(text[end]) != std::string_view::npos))
      ++end;
    std::string name = text.substr(i, end - i);
    if (name != "TO" && !findConst(t, name)) return false;
    i = end;
  }
  return true;
}

// One item: "A(10)" -> " static float A[11];"; a scalar 'x AS INTEGER' is
// declared with the scope's variables.
void declareArray(Translator& t, std::string item) {
  DeclaredType ignored;
  takeAsClause(t, item, ignored);
  std::size_t paren = item.find('(', 1);
  if (paren == std::string::npos && isLetter(charAt(item, 1))) return;
  if (item.size() < 2 || paren == std::string::npos)
    cannotDeclare(t, item, ": only arrays can be dimensioned");
  if (isDescriptorArray(t, item.substr(0, paren + 1))) {
    dimensionDescriptor(t, item, false);
    return;
  }
  if (!constantBounds(t, item.substr(paren)))
    cannotDeclare(t, item, ": a bound that is not a number or a CONST name");
  std::string bounds = item;
  dimbounds(t, bounds);
  {
    std::size_t open = bounds.find('(', 1), close = bounds.rfind(')');
    t.arraySizes[item.substr(0, paren + 1)] =
        splitItems(t, bounds.substr(open + 1, close - open - 1), ',');
  }
  if (t.scope == 0 && isSharedGlobalArray(t, bounds)) return;
  std::string type, declarator;
  if (!declaredArray(t, t.scope, bounds, type, declarator)) {
    int code = vartyp(t, bounds);
    type = typeWord(code);
    if (type.empty()) cannotDeclare(t, item, ": not an array of a known type");
    declarator = bounds;
    subscripts(t, declarator);
  }
  addArrayName(t, item.substr(0, paren + 1));
  emit(t, " static " + type + declarator + ";" + t.sourceComment);
  if (t.scope == 0) ++t.mainLineCount;
}

}  // namespace

// "DIM A(10), N$(5)" -> " static float A[11];", " static char  N$[6][LMAX];"
void translateDim(Translator& t) {
  t.handled = true;
  std::string text = trimmed(basic::mid(t.stmt, 4));
  if (startsWith(text, "SHARED ")) text = trimmed(text.substr(7));
  std::vector<std::string> items = splitItems(t, text, ',');
  if (items.empty()) return;
  for (const std::string& item : items) declareArray(t, item);
  if (t.scope == 0) t.keybInitLine = t.mainLineCount;
}

}  // namespace vorn
