// A FUNCTION without parameters is called by its bare name: 'X = Now' is
// 'X = Now()'. The work-file pass writes the parentheses, so that every
// later step sees a call. The FUNCTION's own header, its DECLARE, and an
// assignment to the name at the start of a statement (the result) keep the
// bare name.
#include <string>

#include "analysis/passes.h"
#include "core/basic_string.h"
#include "core/translator.h"

namespace vorn {

namespace {

bool isNameChar(char c) {
  return isLetter(c) || isDigit(c) || c == '.' || c == '_' || c == '%' || c == '&' || c == '!' ||
         c == '#' || c == '$';
}

// Whether the name at `at` starts a statement and is assigned there.
bool isAssignedAt(const std::string& line, std::size_t at, std::size_t end) {
  std::size_t before = line.find_last_not_of(' ', at == 0 ? 0 : at - 1);
  bool starts = at == 0 || before == std::string::npos || line[before] == ':' ||
                (before >= 3 && line.compare(before - 3, 4, "THEN") == 0) ||
                (before >= 3 && line.compare(before - 3, 4, "ELSE") == 0);
  std::size_t next = line.find_first_not_of(' ', end);
  return starts && next != std::string::npos && line[next] == '=';
}

void addParentheses(std::string& line, const std::string& name) {
  bool quote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') quote = !quote;
    if (quote || c != name[0] || line.compare(i, name.size(), name) != 0) continue;
    std::size_t end = i + name.size();
    if ((i > 0 && isNameChar(line[i - 1])) || (end < line.size() && isNameChar(line[end])))
      continue;
    std::size_t next = line.find_first_not_of(' ', end);
    if (next != std::string::npos && line[next] == '(') continue;
    if (isAssignedAt(line, i, end)) continue;
    line.insert(end, "()");
    i = end + 1;
  }
}

}  // namespace

bool hasParameterlessFunction(const Translator& t) {
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s) {
    const Scope& scope = t.scopes[s];
    if (scope.isFunction && scope.params.empty() && !scope.name.empty()) return true;
  }
  return false;
}

void writeBareFunctionCalls(const Translator& t, std::string& line) {
  if (startsWith(line, "FUNCTION ") || startsWith(line, "DECLARE ") || startsWith(line, "REM") ||
      startsWith(line, "'"))
    return;
  for (int s = 1; s <= t.subCount && s <= kMaxSubs; ++s) {
    const Scope& scope = t.scopes[s];
    if (!scope.isFunction || !scope.params.empty() || scope.name.empty()) continue;
    if (line.find(scope.name) != std::string::npos) addParentheses(line, scope.name);
  }
}

}  // namespace vorn
