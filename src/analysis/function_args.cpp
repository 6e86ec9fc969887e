// A FUNCTION takes its arguments as values of its parameters' C types, and
// C would truncate a single for an INTEGER parameter where BASIC rounds it:
// the work-file pass writes the rounding into the call, as BASIC's CINT or
// CLNG ('Twice%(Y)' -> 'Twice%(CINT(Y))'), before the intrinsic scan.
#include <string>
#include <vector>

#include "analysis/passes.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/translator.h"

namespace vorn {

namespace {

bool isNameChar(char c) {
  return isLetter(c) || isDigit(c) || c == '.' || c == '_' || c == '%' || c == '&' || c == '!' ||
         c == '#' || c == '$';
}

// Whether a BASIC expression has an integer value: integer names,
// elements and literals, joined by operators that keep integers.
bool isIntegerText(Translator& t, const std::string& text) {
  static const char* const kKeeping[] = {"+", "-", "*", "\\", "MOD", "AND", "OR", "XOR", "NOT",
                                         "=", "<>", "<", ">", "<=", ">="};
  static const char* const kIntegerCalls[] = {"CINT(", "CLNG(", "INT(", "FIX(", "LEN(",
                                              "ASC(", "INSTR(", "SGN("};
  std::string operand;
  for (const std::string& item : splitItems(t, text, ' ')) {
    bool keeps = false;
    for (const char* op : kKeeping) keeps = keeps || item == op;
    if (keeps) continue;
    if (item.find_first_not_of("0123456789") == std::string::npos) continue;
    if (item.size() > 2 && item[0] == '(' && item.back() == ')') {
      if (!isIntegerText(t, trimmed(item.substr(1, item.size() - 2)))) return false;
      continue;
    }
    bool call = false;
    for (const char* f : kIntegerCalls) call = call || startsWith(item, f);
    if (!call && !isIntegerCode(vartyp(t, item))) return false;
  }
  return true;
}

// The arguments of one call, the '(' at `open`, rounded where the
// FUNCTION `sub` takes integers. Returns the position after the '('.
std::size_t roundCall(Translator& t, std::string& line, std::size_t open, int sub) {
  std::size_t close = closingParen(line, open);
  if (close == std::string::npos) return open + 1;
  const std::vector<std::string>& params = t.scopes[sub].params;
  std::vector<std::string> args = commaItems(line.substr(open + 1, close - open - 1));
  std::string list;
  bool changed = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    int code = i < params.size() ? vartypIn(t, sub, params[i]) : kEmpty;
    if ((code == kInteger || code == kLong) && !arg.empty() && !isIntegerText(t, arg)) {
      arg = (code == kInteger ? "CINT(" : "CLNG(") + arg + ")";
      changed = true;
    }
    list += (i > 0 ? ", " : "") + arg;
  }
  if (changed) line.replace(open + 1, close - open - 1, list);
  return open + 1;
}

bool takesIntegers(const Translator& t, int sub) {
  for (const std::string& p : t.scopes[sub].params) {
    int code = vartypIn(t, sub, p);
    if (code == kInteger || code == kLong) return true;
  }
  return false;
}

}  // namespace

FunctionRounding functionRounding(const Translator& t) {
  FunctionRounding rounding;
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s) {
    const Scope& scope = t.scopes[s];
    if (scope.isFunction && !scope.name.empty() && takesIntegers(t, s))
      rounding.functions.emplace(scope.name, s);
  }
  return rounding;
}

// One walk along the line: each name before a '(' is looked up among the
// FUNCTIONs that take integers.
void roundFunctionArguments(Translator& t, const FunctionRounding& rounding, std::string& line) {
  if (rounding.functions.empty() || line.find('(') == std::string::npos) return;
  if (startsWith(line, "FUNCTION ") || startsWith(line, "DECLARE ") || startsWith(line, "REM") ||
      startsWith(line, "'"))
    return;
  bool quote = false;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == '"') quote = !quote;
    if (quote || !isNameChar(line[i]) || (i > 0 && isNameChar(line[i - 1]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && isNameChar(line[end])) ++end;
    if (end == line.size() || line[end] != '(') {
      i = end;
      continue;
    }
    auto found = rounding.functions.find(std::string_view(line).substr(i, end - i));
    i = found == rounding.functions.end() ? end : roundCall(t, line, end, found->second);
  }
}

}  // namespace vorn
