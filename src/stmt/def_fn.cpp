// DEF FN functions. A single-line DEF FN becomes a macro of the main
// program, written where the definition stands (BASIC, too, wants the
// definition before the first use), so that its body sees the main
// program's variables as BASIC's does; every use of a parameter is put in
// parentheses, and an INTEGER or LONG function rounds its value:
//   DEF FNArea (W, H) = W * H  ->  #define FNArea(W, H) ((W) * (H))
//   DEF FNHalf% (N%) = N% / 2  ->  #define FNHalf%(N%) ((int)rint((N%) / 2))
// A multi-line DEF FN is refused: written as a FUNCTION it translates.
#include <string>
#include <vector>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/string_expr.h"
#include "stmt/blocks.h"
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

// 0-based position of the first '=' outside strings and parentheses.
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

}  // namespace

// DEF FNArea (W, H) = W * H -> #define FNArea(W, H) ((W) * (H))
void translateDefFn(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 5));
  if (!startsWith(text, "FN") && !startsWith(text, "Fn") && !startsWith(text, "fn")) return;
  std::size_t equals = definingEquals(text);
  if (equals == std::string::npos)
    defError(t, "a DEF FN of several lines is not translated: write it as a FUNCTION");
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
  for (const std::string& p : params) list += (list.empty() ? "" : ", ") + p;
  emit(t, "#define " + name + (params.empty() ? "" : "(" + list + ")") + " (" +
              withParenthesisedParams(value, params) + ")" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
