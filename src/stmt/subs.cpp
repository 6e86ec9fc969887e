// SUB and FUNCTION definitions and calls. A SUB becomes a void function
// whose parameters are pointers; a FUNCTION takes its parameters by value
// and returns the type of its name. A CALL passes the address of each
// numeric variable and copies numeric expressions and literals into the
// generated program's rings of temporaries (w__s, w__l, w__f, w__d, w__b)
// first.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "core/label_check.h"
#include "analysis/decl.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/array_names.h"
#include "core/messages.h"
#include "core/output.h"
#include "analysis/scope_decls.h"
#include "core/structures.h"
#include "core/translator.h"
#include "expr/arrays.h"
#include "expr/expr.h"
#include "expr/string_expr.h"
#include "stmt/frames.h"
#include "stmt/errors.h"
#include "stmt/gosub.h"
#include "stmt/procedures.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// The result variables of a FUNCTION, by kind.
constexpr char kNumericResult[] = "fn__result";
constexpr char kStringResult[] = "fn__S";

// One ring of temporaries, chosen by the TypeCode of the called SUB's
// parameter.
struct Ring {
  char letter;  // of the work variables w__s, w__l ... of the type
};

static const std::array<Ring, 5> kRings = {{{'s'}, {'l'}, {'f'}, {'d'}, {'b'}}};

// Index into kRings for a parameter TypeCode, or -1 when no ring holds it.
int ringFor(int paramCode) {
  switch (paramCode) {
    case kInteger:
    case kNumericExpr: return 0;
    case kLong: return 1;
    case kSingle: return 2;
    case kDouble: return 3;
    case kByte: return 4;
    default: return -1;
  }
}

// The C type name of a scalar TypeCode, with its trailing blanks.
const std::string& cTypeName(int code) { return typeWord(code + kArrayOffset); }

bool acceptedParamCode(int code) {
  return (code >= kInteger && code <= kString) || code == kByte;
}

// 1-based position of the ')' matching the '(' at `open`, or 0.
long matchingParen(const std::string& s, long open) {
  int depth = 0;
  bool inString = false;
  for (long p = open; p <= static_cast<long>(s.size()); ++p) {
    char c = charAt(s, p);
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return p;
  }
  return 0;
}

// Scope number of a SUB or FUNCTION name, or 0.
int findSub(const Translator& t, const std::string& name) {
  if (!t.subByName.empty()) {
    auto found = t.subByName.find(name);
    return found == t.subByName.end() ? 0 : found->second;
  }
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s)
    if (t.scopes[s].name == name) return s;
  return 0;
}

std::string joined(const std::vector<std::string>& items, const char* separator) {
  std::string s;
  for (const std::string& item : items) {
    if (!s.empty()) s += separator;
    s += item;
  }
  return s;
}

[[noreturn]] void paramTypeError(Translator& t, const std::string& param, int code) {
  say(t, "Error at label 1010 of VORN: vartyp of " + param + " is" + fmtD(code) + " ...\n");
  // The header cannot be translated: the run fails.
  fatal(t, 1, "...in line No" + fmtD(t.lineNumber) + " : " + t.stmt);
}

struct Header {
  bool isFunction = false;
  bool isStatic = false;
  std::string name;
  std::vector<std::string> params;
};

Header parseHeader(Translator& t) {
  Header h;
  h.isFunction = startsWith(t.stmt, "FUNCTION ");
  std::string text = t.stmt;
  while (text.size() >= 7 && basic::right(text, 7) == " STATIC") {
    text = trimmed(basic::left(text, static_cast<long>(text.size()) - 7));
    h.isStatic = true;
  }
  long keyword = h.isFunction ? 9 : 4;
  std::size_t found = text.find('(', keyword);
  if (found == std::string::npos) {
    h.name = trimmed(basic::mid(text, keyword + 1));
    return h;
  }
  long open = static_cast<long>(found) + 1;
  long close = matchingParen(text, open);
  // Without a matching ')' the list runs to the end of the header.
  long end = close ? close : static_cast<long>(text.size()) + 1;
  h.name = trimmed(basic::mid(text, keyword + 1, open - keyword - 1));
  h.params = splitItems(t, basic::mid(text, open + 1, end - open - 1), ',');
  // The AS clauses were read with the names of the scope.
  for (std::string& p : h.params) {
    DeclaredType type;
    takeAsClause(t, p, type);
  }
  return h;
}

// "void Name(float *A, char  *S$" or "extern double Area#(double W#".
// A string parameter is a pointer to char in both kinds, so that a
// FUNCTION can take a string. The type list is that of the prototype;
// without parameters both say "void", as C wants of a function that
// takes none.
std::string writeHead(Translator& t, const Header& h, std::string& typeList) {
  std::string head;
  if (h.isFunction) {
    int code = vartyp(t, h.name);
    head = "extern " + cTypeName(code) + (code == kString ? "*" : "") + h.name + "(";
  } else {
    head = "void " + h.name + "(";
  }
  std::vector<std::string> types;
  for (std::size_t i = 0; i < h.params.size(); ++i) {
    const std::string& p = h.params[i];
    int code = vartyp(t, p);
    if (p.size() > 2 && p.compare(p.size() - 2, 2, "()") == 0) {
      // A whole array comes as its descriptor.
      head += (i > 0 ? ", " : "") + std::string("qb__arr *") + p.substr(0, p.size() - 2);
      types.push_back("qb__arr *");
      continue;
    }
    if (code == kRecord) {
      const DeclaredType* d = findDeclared(t, t.scope, p);
      // SUBs and FUNCTIONs reach the caller's record.
      head += (i > 0 ? ", " : "") + cDeclaration(*d, "*" + p);
      types.push_back("struct T_" + d->record + " *");
      continue;
    }
    if (!acceptedParamCode(code)) paramTypeError(t, p, code);
    bool pointer = !h.isFunction || code == kString;
    if (i > 0) head += ", ";
    head += cTypeName(code) + (pointer ? "*" : "") + p;
    types.push_back(trimmed(cTypeName(code)) + (pointer ? " *" : ""));
  }
  if (types.empty()) {
    head += "void";
    types.push_back("void");
  }
  typeList = joined(types, ", ");
  return head;
}

void writeSharedComment(Translator& t) {
  const std::vector<std::string>& shared = t.scopes[t.scope].shared;
  if (shared.empty()) return;
  int count = wrapnames(t, joined(shared, ", "), 3);
  for (int i = 1; i <= count; ++i) emit(t, "/* SHARED: " + t.tmp[i] + " */");
  emit(t, "");
}

}  // namespace

// The variable that holds the result of the current FUNCTION.
std::string resultDeclaration(Translator& t) {
  int code = vartyp(t, t.currentFunction);
  if (code == kString) {
    if (std::optional<std::string> slot = frameSlot(t))
      return concat("char *", kStringResult, " = ", *slot, ";");
    return concat("char ", kStringResult, "[LMAX] = \"\";");
  }
  return concat(trimmed(cTypeName(code)), " ", kNumericResult, " = 0;");
}

// The names of a scope's string locals of LMAX bytes ("T$" of "T$[LMAX]").
std::vector<std::string> longStringLocals(Translator& t, const Scope& scope) {
  std::vector<std::string> names;
  for (const std::string& item : splitItems(t, scope.decls[kStringList], ',')) {
    std::string name = trimmed(item);
    if (endsWith(name, "[LMAX]")) names.push_back(name.substr(0, name.size() - 6));
  }
  return names;
}

// -Q: "T$[0] = '\0';" for each string local that its declaration left
// uncleared (an initializer would clear all of a long string's bytes).
bool writeStringResets(Translator& t, const Scope& scope) {
  if (!t.opt.qb) return false;
  std::vector<std::string> names;
  if (!scope.isStatic) names = longStringLocals(t, scope);
  if (scope.isFunction && scope.resultVariable && vartyp(t, t.currentFunction) == kString)
    names.push_back(kStringResult);
  for (const std::string& name : names) {
    std::string line = name + "[0] = '\\0';";
    mangle(t, line);
    emitIndented(t, line);
  }
  return !names.empty();
}

// -Q: "char *T$ = l__S[0], *U$ = l__S[1];" for the string locals of a
// procedure that is not STATIC, which its frame holds; the other locals
// are declared as without -Q.
bool writeFramedDecls(Translator& t, const Scope& scope) {
  if (scope.isStatic) return writeScopeDecls(t, scope.decls);
  std::array<std::string, kDeclListCount> others = scope.decls;
  std::string fixed;
  for (const std::string& item : splitItems(t, scope.decls[kStringList], ',')) {
    std::string name = trimmed(item);
    if (!endsWith(name, "[LMAX]")) fixed += (fixed.empty() ? "" : ", ") + name;
  }
  others[kStringList] = fixed;
  bool written = writeScopeDecls(t, others);
  std::string line;
  for (const std::string& name : longStringLocals(t, scope))
    line += (line.empty() ? "char *" : ", *") + name + " = " + *frameSlot(t);
  if (line.empty()) return written;
  line += ";";
  mangle(t, line);
  emitIndented(t, line);
  return true;
}

// return fn__result;  return strcpy(f__S[...], fn__S);
void writeResultReturn(Translator& t) {
  restoreGosubLevel(t);
  closeErrorFrame(t);
  if (vartyp(t, t.currentFunction) != kString) {
    emitIndented(t, concat("return ", kNumericResult, ";", t.sourceComment));
    return;
  }
  emitIndented(t, concat("return ", functionResultSlot(t, kStringResult), ";", t.sourceComment));
}

// "static int  n_int = 0;" for each name of the scope's STATIC statements.
bool writeStaticNames(Translator& t, const Scope& scope) {
  for (const std::string& name : scope.staticNames) {
    int code = vartyp(t, name);
    std::string line;
    if (code == kString) line = "static char " + name + "[LMAX];";
    else if (code == kInteger) line = std::string("static") + integerTypeWord(t) + name + " = 0;";
    else if (code == kSingle) line = std::string("static") + singleTypeWord(t) + name + " = 0;";
    else line = "static " + trimmed(cTypeName(code)) + " " + name + " = 0;";
    mangle(t, line);
    emitIndented(t, line);
  }
  return !scope.staticNames.empty();
}

// With main-program lines after SUBs, the main program waits while a SUB
// is written: its stream and its GOSUB sites are set aside.
void leaveMain(Translator& t) {
  divertToProcedures(t);
  t.mainGosubSites.swap(t.gosubSites);
  t.mainReturnSeen = t.returnSeen;
  t.gosubSites.clear();
  t.returnSeen = false;
}

void resumeMain(Translator& t) {
  backToMain(t);
  t.scope = 0;
  setBraceDepth(t, 1);
  fillArrayNames(t);
  t.gosubSites.swap(t.mainGosubSites);
  t.returnSeen = t.mainReturnSeen;
  t.currentFunction.clear();
}

// "SUB Plot (A, B%, S$) STATIC" -> "void Plot(float *A, int   *B%, char  *S$)"
// "FUNCTION Area# (W#, H#)" -> "extern double Area#(double W#, double H#)"
void translateSubHeader(Translator& t) {
  if (!startsWith(t.stmt, "SUB ") && !startsWith(t.stmt, "FUNCTION ")) return;
  Header h = parseHeader(t);
  if (h.isFunction) {
    t.inFunction = true;
    ++t.functionCount;
  }
  checkLimit(t, t.procedureCount + 1, kMaxSubs,
             "Max. number of SUBroutines and FUNCTIONs reached !\n"
             "Enlarge the NSMX parameter in VORN, and recompile it !", -1);
  if (t.scope == 0 && t.lateMain) leaveMain(t);
  t.scope = ++t.procedureCount;
  t.openCounter = 0;
  setBraceDepth(t, 1);
  Scope& scope = t.scopes[t.scope];
  scope.isStatic = h.isStatic;
  scope.isFunction = h.isFunction;
  // A FUNCTION with an error frame returns only at its end, through its
  // result variable, where the frame is dropped.
  if (h.isFunction && t.errorFrames) scope.resultVariable = true;
  fillArrayNames(t);
  fillDescriptorArrays(t);

  std::string typeList;
  std::string head = writeHead(t, h, typeList);
  if (h.isFunction) t.currentFunction = h.name;
  t.functions.push_back({h.name, typeList, !h.isFunction});
  emit(t, "");
  emit(t, "/*- User SUB--Start -*/");
  if (t.opt.qb) {
    int code = h.isFunction ? vartyp(t, h.name) : kEmpty;
    std::string result = h.isFunction ? trimmed(cTypeName(code)) + (code == kString ? " *" : "") : "";
    std::vector<std::string> copied;
    for (const std::string& p : h.params)
      if (h.isFunction && !endsWith(p, "()") && vartyp(t, p) == kString) copied.push_back(p);
    openFrame(t, head, h.name, h.params, result, copied);
  } else {
    emit(t, head + ")" + t.sourceComment);
  }
  emit(t, "{");
  t.handled = true;
  t.subWritten = true;

  writeSharedComment(t);
  bool declared = t.opt.qb ? writeFramedDecls(t, scope) : writeScopeDecls(t, scope.decls);
  declared = writeStaticNames(t, scope) || declared;
  if (h.isFunction && scope.resultVariable) {
    emitIndented(t, resultDeclaration(t));
    declared = true;
  }
  declared = writeExtraDecls(t, scope.extraDecls) || declared;
  saveGosubLevel(t);
  openErrorFrame(t);
  if (writeStringResets(t, scope) || declared || scope.holdsGosub || t.errorFrames) emit(t, "");
}

// STATIC n%: the header declares the names static; nothing is written here.
void translateStatic(Translator& t) {
  if (t.scope == 0) return;
  t.handled = true;
}

// SHARED names are declared by the header; nothing is written here.
void translateShared(Translator& t) { t.handled = true; }

// DECLARE SUB/FUNCTION: the prototypes come from the headers themselves.
void translateDeclare(Translator& t) {
  t.handled = true;
  if (t.scope == 0) t.keybInitLine = t.mainLineCount;
}

namespace {

// The argument list of one CALL.
struct CallState {
  std::string args;
};

// The C type of the value that a ring's letter names.
const char* valueType(char letter) {
  switch (letter) {
    case 's': return "int";
    case 'l': return "long";
    case 'f': return "float";
    case 'd': return "double";
    default: return "unsigned char";
  }
}

// A string without storage of its own (a literal, a string result) is
// copied into a string of the call's own, so the SUB may change it and
// other string work can not overwrite it while the SUB runs.
// Under -Q that string is one of the procedure's frame, or in the main
// program one of its own per call (m__S[n]), since a compound literal
// would clear all its 32 KB at every call.
std::string ownString(Translator& t, const std::string& a) {
  std::optional<std::string> slot = frameSlot(t);
  if (!slot && t.opt.qb) slot = "m__S[" + std::to_string(t.hdr.mainCopies++) + "]";
  return "strcpy(" + slot.value_or("(char[LMAX]){0}") + ", " + a + ")";
}

// The scalar TypeCode of a parameter or of a variable or element
// argument, or kEmpty for records, arrays and expressions.
int scalarCode(int code) {
  if (code >= kArrayOffset && code < kConstName) code -= kArrayOffset;
  return acceptedParamCode(code) ? code : kEmpty;
}

int paramCode(const Translator& t, int sub, std::size_t index) {
  const std::vector<std::string>& params = t.scopes[sub].params;
  return index < params.size() ? vartypIn(t, sub, params[index]) : kEmpty;
}

// A variable passes by reference and must have the parameter's type, as
// QuickBASIC's compiler demands; '(X)' passes a converted copy.
void checkReferenceType(Translator& t, const std::string& a, int code, int sub, std::size_t index) {
  int param = scalarCode(paramCode(t, sub, index));
  int argument = scalarCode(code);
  if (param == kEmpty || argument == kEmpty || param == argument) return;
  bool numbers = param != kString && argument != kString;
  fatal(t, 1, std::string(numbers ? "ERROR: Parameter type mismatch: " : "ERROR: Type mismatch: ") +
                  a + " for " + t.scopes[sub].params[index] + " of " + t.scopes[sub].name +
                  (numbers ? " (write (" + a + ") to pass a copy)" : "") + " in line No" +
                  fmtD(t.lineNumber) + " :" + trimmed(t.line));
}

// Passes an expression or literal as the address of a value of the call's
// own (a compound literal, which lives until the call statement ends), of
// the type that the parameter selects.
void passThroughRing(Translator& t, CallState& call, std::string a, int sub,
                     std::size_t index) {
  int code = paramCode(t, sub, index);
  if (index < t.scopes[sub].params.size() && (code == kString) != isStringText(t, a))
    fatal(t, 1, "ERROR: Type mismatch: " + a + " for " + t.scopes[sub].params[index] + " of " +
                    t.scopes[sub].name + " in line No" + fmtD(t.lineNumber) + " :" + trimmed(t.line));
  if (code == kString) {
    call.args += ownString(t, a) + ", ";
    return;
  }
  int r = ringFor(code);
  if (r < 0) {
    say(t, "ERROR: Unrecognized argument: " + a + " in subroutine: " + t.scopes[sub].name + "\n");
    fatal(t, 1, "when calling: " + t.line + " in line No: " + fmtD(t.lineNumber) + " ");
  }
  rewriteArithmetic(t, a);
  // An integer parameter takes the value as an assignment stores it:
  // rounded, halves to even, and checked against its range.
  if (std::optional<IntegerRange> range = integerRangeOf(code))
    a = storedInteger(t, trimmed(a), *range);
  rewriteSubscripts(t, a);
  call.args += concat("&(", valueType(kRings[r].letter), "){", a, "}, ");
}

// An element form that names no array of the scope is a function call
// (a FUNCTION of the program or an intrinsic): it has no address.
bool isFunctionCall(const Translator& t, const std::string& a, int code) {
  if (code < kShortElem || code > kByteElem) return false;
  std::size_t paren = a.find('(', 1);
  if (paren == std::string::npos) return false;
  std::string name = a.substr(0, paren + 1);
  for (const std::string& array : t.arrayNames)
    if (array == name) return false;
  return true;
}

// "(X)": a variable in parentheses of its own is a value, not a reference.
bool isParenthesised(const std::string& a) {
  return !a.empty() && a[0] == '(' && matchingParen(a, 1) == static_cast<long>(a.size());
}

void addArgument(Translator& t, CallState& call, std::string a, int sub, std::size_t index) {
  // 'A()' gives the array whole: its descriptor.
  if (a.size() > 2 && a.compare(a.size() - 2, 2, "()") == 0) {
    call.args += a.substr(0, a.size() - 2) + ", ";
    return;
  }
  bool isLiteral = false;
  int code = vartyp(t, a, isLiteral);
  if (isParenthesised(a) && isStringText(t, a.substr(1, a.size() - 2))) {
    // A string value: the SUB gets a copy of its own.
    call.args += ownString(t, cStringValue(t, a.substr(1, a.size() - 2))) + ", ";
    return;
  }
  if (isParenthesised(a)) {
    passThroughRing(t, call, a, sub, index);
    return;
  }
  if (code == kStringExpr) {
    // A$ + "x": joined, and copied out of the ring into a value of its own.
    call.args += ownString(t, cStringValue(t, a)) + ", ";
    return;
  }
  bool isString = code == kString || code == kStringElem ||
                  (code == kConstName && isStringConst(t, a));
  // A signed or parenthesised operand is a value without an address.
  bool value = !isString && !a.empty() && !isLetter(a[0]);
  if (isLiteral || code == kNumericExpr || value)
    passThroughRing(t, call, a, sub, index);
  else if (isString && (code == kConstName || isFunctionCall(t, a, code)))
    call.args += ownString(t, a) + ", ";
  else if (isString) {
    checkReferenceType(t, a, code, sub, index);
    call.args += a + ", ";
  } else if (code == kConstName || isFunctionCall(t, a, code)) {
    passThroughRing(t, call, a, sub, index);  // a value without an address
  } else {
    checkReferenceType(t, a, code, sub, index);
    rewriteArithmeticOperators(t, a);  // the operators of its subscripts
    call.args += "&" + a + ", ";
  }
}

}  // namespace

// A name that is no SUB of the program has no C function unless C lines
// of the program (-c) define one: without -c the run stops.
static void unknownSub(Translator& t, const std::string& name) {
  std::string text = name + " is not a user defined SUBroutine or FUNCTION";
  if (!t.opt.cLines)
    fatal(t, 1, "ERROR: " + text + " in line No" + fmtD(t.lineNumber) + " :" + trimmed(t.line));
  say(t, "WARNING: " + text + "\n");
}

// A SUB takes as many arguments as it has parameters.
static void checkArgumentCount(Translator& t, int sub, std::size_t count) {
  std::size_t params = t.scopes[sub].params.size();
  if (count == params) return;
  fatal(t, 1, "ERROR: Argument-count mismatch: " + t.scopes[sub].name + " has" +
                  fmtD(static_cast<long>(params)) + " parameter(s) in line No" +
                  fmtD(t.lineNumber) + " :" + trimmed(t.line));
}

// "CALL Plot(X + 1, B%, "t")" -> "Plot(&(float){X + 1}, &B%, strcpy((char[LMAX]){0}, "t"));"
void translateCall(Translator& t) {
  t.handled = true;
  std::size_t found = t.stmt.find('(', 4);
  std::string rest = trimmed(basic::mid(t.stmt, 5));
  if (found == std::string::npos) {
    if (int sub = findSub(t, rest)) checkArgumentCount(t, sub, 0);
    else unknownSub(t, rest);
    emitIndented(t, rest + "();" + t.sourceComment);
    return;
  }
  long k = static_cast<long>(found) + 1;
  std::string name = trimmed(basic::mid(t.stmt, 5, k - 5));
  int sub = findSub(t, name);
  if (sub == 0) {
    unknownSub(t, name);
    emitIndented(t, rest + "();" + t.sourceComment);
    return;
  }
  long last = static_cast<long>(t.stmt.size());
  std::string list = basic::mid(t.stmt, k + 1, last - k - 1);
  dblslash(list);
  std::vector<std::string> items = splitItems(t, list, ',');
  CallState call;
  for (std::size_t i = 0; i < items.size(); ++i) addArgument(t, call, items[i], sub, i);
  checkArgumentCount(t, sub, items.size());
  std::string args = call.args;
  if (!args.empty()) args.resize(args.size() - 2);  // the last ", "
  rewriteSubscripts(t, args);
  emitIndented(t, concat(name, "(", args, ");", t.sourceComment));
}

// "Plot X, Y" -> as "CALL Plot(X, Y)";  "Plot" -> as "CALL Plot": a SUB
// of the program named as the first word of a statement is called.
void translateImpliedCall(Translator& t) {
  // Most statements begin with a character no SUB's name begins with.
  if (!t.subByName.empty() && !t.subInitials[static_cast<unsigned char>(charAt(t.stmt, 1))])
    return;
  std::size_t end = t.stmt.find(' ');
  // An assignment, the most common statement, is no call: no look-up.
  std::size_t next = end == std::string::npos ? end : t.stmt.find_first_not_of(' ', end);
  if (next != std::string::npos && t.stmt[next] == '=') return;
  std::string name = t.stmt.substr(0, end);
  int sub = findSub(t, name);
  if (sub == 0 || t.scopes[sub].isFunction) return;
  std::string args = end == std::string::npos ? "" : trimmed(t.stmt.substr(end));
  if (startsWith(args, "=")) return;
  std::string statement = t.stmt;
  t.stmt = args.empty() ? "CALL " + name : "CALL " + name + "(" + args + ")";
  translateCall(t);
  t.stmt = statement;
}

// EXIT SUB -> return;
void translateExitSub(Translator& t) {
  restoreGosubLevel(t);
  closeErrorFrame(t);
  emitIndented(t, "return;" + t.sourceComment);
  t.handled = true;
}

// "strcpy(f__S[j__F = (j__F + 1) % 16], value)": a string FUNCTION's result
// leaves in a slot of a ring of its own, so that two calls in one
// expression hold two values and the string routines inside a FUNCTION
// leave its caller's results alone.
std::string functionResultSlot(Translator& t, const std::string& value) {
  t.hdr.functionRing = true;
  return concat("strcpy(f__S[j__F = (j__F + 1) % 16], ", value, ")");
}

std::string functionResultName(const Translator& t) {
  if (!t.inFunction || !t.scopes[t.scope].resultVariable) return "";
  return vartyp(t, t.currentFunction) == kString ? kStringResult : kNumericResult;
}

// EXIT FUNCTION -> return fn__result;
void translateExitFunction(Translator& t) {
  if (!t.inFunction) return;
  writeResultReturn(t);
  t.handled = true;
}

// END SUB -> }
// END FUNCTION -> return 0; }  (return ""; for a string FUNCTION): a
// FUNCTION whose name was given no value returns 0 or the empty string;
// one with a result variable returns it.
void translateEndSub(Translator& t) {
  const Scope& scope = t.scopes[t.scope];
  checkNothingOpen(t, (scope.isDefFn ? "DEF " : t.inFunction ? "FUNCTION " : "SUB ") + scope.name);
  // A FUNCTION's return dispatch stands before its last return, so that no
  // path runs off the end of a function with a value.
  if (t.inFunction) writeReturnDispatch(t);
  if (t.inFunction && t.scopes[t.scope].resultVariable) {
    t.sourceComment.clear();
    writeResultReturn(t);
  } else if (t.inFunction) {
    closeErrorFrame(t);
    emitIndented(t, vartyp(t, t.currentFunction) == kString ? "return \"\";" : "return 0;");
  } else {
    restoreGosubLevel(t);
    closeErrorFrame(t);
    writeReturnDispatch(t);
  }
  emit(t, "}");
  closeFrame(t);
  checkLabelReferences(t);
  if (t.braceDepth != 1) {
    const char* kind = scope.isDefFn ? "DEF FN" : t.inFunction ? "FUNCTION" : "SUBroutine";
    fatalErr(t, 1, "ERROR: Brace misscount of " + std::to_string(t.braceDepth - 1) +
                       " occured at the end of " + kind + ": " + t.scopes[t.scope].name);
  }
  t.handled = true;
  t.inFunction = false;
  if (t.lateMain) resumeMain(t);
}

}  // namespace vorn
