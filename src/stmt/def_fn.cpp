// DEF FN functions. A single-line DEF FN becomes a macro of the main
// program, written where the definition stands (BASIC, too, wants the
// definition before the first use), so that its body sees the main
// program's variables as BASIC's does; every use of a parameter is put in
// parentheses, and an INTEGER or LONG function rounds its value:
//   DEF FNArea (W, H) = W * H  ->  #define FNArea(W, H) ((W) * (H))
//   DEF FNHalf% (N%) = N% / 2  ->  #define FNHalf%(N%) ((int)rint((N%) / 2))
// A DEF FN of several lines, up to END DEF, becomes a C function after the
// main program, as a FUNCTION does; the main-program variables it uses are
// declared at file scope. Its parameters are values: numbers come as
// doubles and are rounded into integer parameters, strings are copied.
#include <string>
#include <vector>

#include "analysis/renamed_names.h"
#include "analysis/def_fn_blocks.h"
#include "analysis/scope_decls.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/array_names.h"
#include "core/basic_string.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/arrays.h"
#include "expr/string_expr.h"
#include "stmt/blocks.h"
#include "stmt/procedures.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

bool isNameChar(char c) {
  return isLetter(c) || isDigit(c) || c == '.' || c == '_' || c == '%' || c == '&' || c == '!' ||
         c == '#' || c == '$';
}

// "W * H" -> "(W) * (H)" for the parameters W and H.
std::string withParenthesisedParams(const std::string& body, const std::vector<std::string>& params) {
  std::string out;
  bool quote = false;
  for (std::size_t i = 0; i < body.size();) {
    char c = body[i];
    if (c == '"') quote = !quote;
    if (quote || c == '"' || !isLetter(c) || (i > 0 && isNameChar(body[i - 1]))) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < body.size() && isNameChar(body[end])) ++end;
    std::string word = body.substr(i, end - i);
    bool isParam = false;
    for (const std::string& p : params) isParam = isParam || p == word;
    out += isParam ? "(" + word + ")" : word;
    i = end;
  }
  return out;
}

[[noreturn]] void defError(Translator& t, const std::string& what) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line +
                  "\nvorn: " + what);
}

// One parameter of a DEF FN of several lines: the C parameter "p__1" and,
// for integers and strings, the local that holds its value.
struct ParamText {
  std::string cType;  // for the prototype
  std::string head;   // in the header
  std::string local;  // declaration line of the body, or empty
  std::string copy;   // statement that fills it, after the declarations
};

ParamText paramText(Translator& t, const std::string& p, std::size_t index) {
  std::string name = "p__" + std::to_string(index + 1);
  int code = vartyp(t, p);
  const std::string& word = typeWord(code + kArrayOffset);
  switch (code) {
    case kString:
      return {"const char *", "const char *" + name, "char " + p + "[LMAX];",
              p + "[0] = '\\0'; strncat(" + p + ", " + name + ", LMAX - 1);"};
    case kInteger:
    case kLong:
      t.hdr.math = true;
      return {"double", "double " + name,
              word + p + " = (" + trimmed(word) + ")rint(" + name + ");", ""};
    case kSingle:
    case kDouble:
      return {trimmed(word), word + p, "", ""};
    default:
      defError(t, "a DEF FN takes numbers and strings: " + p);
  }
}

// EXIT DEF and END DEF belong to a DEF FN of several lines.
[[noreturn]] void outsideDefFn(Translator& t, const std::string& what) {
  defError(t, what + " outside a DEF FN of several lines");
}

// The function head and the locals of its parameters; returns the
// statements that copy the strings, which follow every declaration.
std::vector<std::string> writeDefFnHead(Translator& t, const DefFnHead& h) {
  int code = vartyp(t, h.name);
  std::string head = "extern " + typeWord(code + kArrayOffset) + (code == kString ? "*" : "") +
                     h.name + "(";
  std::string types;
  std::vector<std::string> locals, copies;
  for (std::size_t i = 0; i < h.params.size(); ++i) {
    ParamText p = paramText(t, h.params[i], i);
    head += (i > 0 ? ", " : "") + p.head;
    types += (i > 0 ? ", " : "") + p.cType;
    if (!p.local.empty()) locals.push_back(p.local);
    if (!p.copy.empty()) copies.push_back(p.copy);
  }
  if (h.params.empty()) head += types = "void";
  t.functions.push_back({h.name, types, false});
  emit(t, "");
  emit(t, "/*- User SUB--Start -*/");
  emit(t, head + ")" + t.sourceComment);
  emit(t, "{");
  for (const std::string& local : locals) emitIndented(t, local);
  return copies;
}

}  // namespace

// DEF FNClamp% (V%, Lo%) ->
//   extern int   FNClamp%(double p__1, double p__2)
//   {
//    int   V% = (int)rint(p__1);
//    int   Lo% = (int)rint(p__2);
//    int   fn__result = 0;
// (a string parameter S$: char S$[LMAX]; and, after the declarations,
// S$[0] = '\0'; strncat(S$, p__1, LMAX - 1);)
// and the body up to END DEF, a FUNCTION's with the result in fn__result.
void openDefFnBlock(Translator& t) {
  int number = t.procedureCount + 1;
  DefFnHead h = readDefFnHead(t, t.stmt, -1);
  if (number > kMaxSubs || !t.scopes[number].isDefFn || t.scopes[number].name != h.name ||
      !startsWith(t.line, "DEF "))
    defError(t, "a DEF FN of several lines begins a line of the main program");
  leaveMain(t);
  t.scope = t.procedureCount = number;
  t.openCounter = 0;
  setBraceDepth(t, 1);
  Scope& scope = t.scopes[t.scope];
  scope.isStatic = false;
  t.inFunction = true;
  t.currentFunction = h.name;
  fillArrayNames(t);
  fillDescriptorArrays(t);
  std::vector<std::string> copies = writeDefFnHead(t, h);
  t.handled = true;
  t.subWritten = true;
  writeScopeDecls(t, scope.decls);
  writeStaticNames(t, scope);
  emitIndented(t, resultDeclaration(t));
  writeExtraDecls(t, scope.extraDecls);
  writeStringResets(t, scope);
  for (const std::string& copy : copies) emitIndented(t, copy);
  emit(t, "");
}

// EXIT DEF -> return fn__result;
void translateExitDef(Translator& t) {
  if (!t.scopes[t.scope].isDefFn) outsideDefFn(t, "EXIT DEF");
  writeResultReturn(t);
  t.handled = true;
}

// END DEF -> return fn__result; }
void translateEndDef(Translator& t) {
  if (!t.scopes[t.scope].isDefFn) outsideDefFn(t, "END DEF");
  translateEndSub(t);
}

void refuseInDefFn(Translator& t, const std::string& what) {
  if (t.scopes[t.scope].isDefFn)
    defError(t, what + " inside a DEF FN is not translated: write the DEF FN as a FUNCTION");
}

// DEF FNArea (W, H) = W * H -> #define FNArea(W, H) ((W) * (H))
void translateDefFn(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 5));
  if (!startsWith(text, "FN") && !startsWith(text, "Fn") && !startsWith(text, "fn")) return;
  std::size_t equals = definingEquals(text);
  if (equals == std::string::npos) {
    openDefFnBlock(t);
    return;
  }
  std::string head = trimmed(text.substr(0, equals));
  std::string body = trimmed(text.substr(equals + 1));
  std::size_t open = head.find('(');
  std::string name = trimmed(head.substr(0, open));
  std::vector<std::string> params;
  if (open != std::string::npos) {
    std::size_t close = head.rfind(')');
    if (close == std::string::npos || close < open) defError(t, "Missing ) in DEF FN");
    params = splitItems(t, head.substr(open + 1, close - open - 1), ',');
  }
  dblslash(body);
  int code = vartyp(t, name);
  std::string value;
  if (code == kString) {
    value = cStringValue(t, cExpression(t, body));
  } else {
    value = cCondition(t, body);
    if (code == kInteger || code == kLong) {
      value = "(" + std::string(code == kInteger ? "int" : "long") + ")rint(" + value + ")";
      t.hdr.math = true;
    }
  }
  std::string list;
  for (const std::string& p : params) {
    list += (list.empty() ? "" : ", ") + p;
    addIfRenamed(t, p);
  }
  emit(t, "#define " + name + (params.empty() ? "" : "(" + list + ")") + " (" +
              withParenthesisedParams(value, params) + ")" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
