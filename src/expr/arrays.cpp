// Descriptor arrays. An array whose bounds are known only at run time, or
// that is given whole to a SUB, lives behind a qb__arr: qb__dim allocates
// it when its DIM runs, qb__at finds an element and checks each subscript
// against the bounds. The plain C arrays of constant bounds 0 to n keep
// their brackets; LBOUND and UBOUND of them are constants.
#include "expr/arrays.h"

#include <vector>

#include "core/array_names.h"
#include "core/basic_string.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/translator.h"
#include "expr/expr.h"

namespace vorn {

namespace {

bool listed(const std::vector<std::string>& list, const std::string& key) {
  for (const std::string& n : list)
    if (n == key) return true;
  return false;
}

}  // namespace

std::string elementCType(const Translator& t, const std::string& key) {
  const DeclaredType* d = findDeclared(t, t.scope, key);
  if (d && d->code == kRecord) return "struct T_" + d->record;
  int code = vartyp(t, key.substr(0, key.size() - 1) + "0)");
  if (code == kStringElem) return "char";
  return trimmed(typeWord(code));
}

void fillDescriptorArrays(Translator& t) {
  t.descriptorTypes.clear();
  t.arraySizes.clear();
  t.baseOneArrays.clear();
  const Scope& scope = t.scopes[t.scope];
  std::vector<std::string> keys = scope.descriptors;
  if (t.scope != 0)
    for (const std::string& key : t.scopes[0].descriptors)
      if (listed(scope.shared, key) || listed(t.dimShared, key)) keys.push_back(key);
  for (const std::string& key : keys) {
    std::string entry = key.substr(0, key.size() - 1);
    addArrayName(t, entry);
    t.descriptorTypes[entry] = elementCType(t, key);
  }
  for (const auto& [key, dims] : scope.implicitArrays) {
    std::string entry = key.substr(0, key.size() - 1);
    addArrayName(t, entry);
    t.arraySizes[entry] =
        std::vector<std::string>(static_cast<std::size_t>(dims), t.optionBase ? "10" : "11");
    if (t.optionBase) t.baseOneArrays.push_back(entry);
  }
  if (!keys.empty()) {
    markUsed(t, Routine::ARRAY);
    markUsed(t, Routine::qb_error);
  }
}

bool isDescriptorArray(const Translator& t, const std::string& entry) {
  return t.descriptorTypes.count(entry) != 0;
}

void noteDimensions(Translator& t, const std::string& entry, std::size_t count) {
  checkDimensions(t, entry, count);
  t.scopes[t.scope].dimensionCounts.emplace(entry, static_cast<int>(count));
}

namespace {

// Position of the ')' that closes the '(' at `open` (0-based), or npos.
std::size_t closeOf(const std::string& s, std::size_t open) {
  int depth = 0;
  bool quote = false;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '"') quote = !quote;
    if (quote) continue;
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && --depth == 0) return i;
  }
  return std::string::npos;
}

bool nameCharBefore(const std::string& s, std::size_t p) {
  if (p == 0) return false;
  char c = s[p - 1];
  return isLetter(c) || isDigit(c) || c == '_' || c == '.';
}

[[noreturn]] void boundsError(Translator& t, const char* why) {
  fatal(t, 1, std::string("ERROR: ") + why + " in line No" + fmtD(t.lineNumber) + " :" + t.line);
}

// The element counts of a C array of the scope, or of a shared global one.
std::vector<std::string> arrayCounts(Translator& t, const std::string& entry) {
  auto it = t.arraySizes.find(entry);
  if (it != t.arraySizes.end()) return it->second;
  for (const std::string& g : t.globalArrays) {
    if (!startsWith(g, entry)) continue;
    std::size_t close = g.rfind(')');
    return splitItems(t, g.substr(entry.size(), close - entry.size()), ',');
  }
  return {};
}

// The dimension count of an array as the scope knows it, or -1: a
// descriptor array from its DIM or REDIM (a shared one from the main
// program's), a C array from its element counts.
int knownDimensions(Translator& t, const std::string& entry) {
  if (isDescriptorArray(t, entry)) {
    const Scope& own = t.scopes[t.scope];
    auto it = own.dimensionCounts.find(entry);
    if (it != own.dimensionCounts.end()) return it->second;
    std::string key = entry + ")";
    if (t.scope == 0 || listed(own.descriptors, key)) return -1;
    auto main = t.scopes[0].dimensionCounts.find(entry);
    return main == t.scopes[0].dimensionCounts.end() ? -1 : main->second;
  }
  // The sizes of the scope's own arrays are counted where they stand.
  auto it = t.arraySizes.find(entry);
  std::size_t count = it != t.arraySizes.end() ? it->second.size() : arrayCounts(t, entry).size();
  return count == 0 ? -1 : static_cast<int>(count);
}

// LBOUND(A), UBOUND(A, 2) -> qb__bound(A, 2, 1, line) or a constant.
std::string boundValue(Translator& t, const std::string& args, bool upper) {
  std::vector<std::string> items = splitItems(t, args, ',');
  if (items.empty() || items.size() > 2) boundsError(t, "LBOUND and UBOUND take an array and a dimension");
  std::string entry = items[0] + "(";
  std::string dim = items.size() == 2 ? items[1] : "1";
  if (isDescriptorArray(t, entry))
    return concat("qb__bound(", items[0], ", (int)(", dim, "), ", upper ? "1" : "0", ", ",
                  std::to_string(t.lineNumber), ")");
  std::vector<std::string> counts = arrayCounts(t, entry);
  if (counts.empty()) boundsError(t, "LBOUND or UBOUND of no known array");
  bool baseOne = listed(t.baseOneArrays, entry);
  if (!upper) return baseOne ? "1" : "0";
  long d = basic::intVal(dim);
  if (d < 1 || d > static_cast<long>(counts.size()))
    boundsError(t, "the dimension of LBOUND or UBOUND is no constant of the array");
  return "(" + counts[d - 1] + (baseOne ? ")" : "-1)");
}

// The length of a record or fixed string as LEN gives it, or "".
std::string recordLength(Translator& t, const std::string& arg) {
  DeclaredType type;
  if (!fieldType(t, t.scope, arg, type)) {
    const DeclaredType* d = findDeclared(t, t.scope, declaredKey(arg));
    if (!d) return "";
    type = *d;
  }
  if (type.code == kRecord || !type.fixedLength.empty()) return "(" + byteLength(t, type) + ")";
  return "";
}

// (*(float*)qb__at(A, line, n, (double)(i), ...)); a string element is
// the char pointer itself.
std::string elementAccess(Translator& t, const std::string& name, const std::string& entry,
                          const std::string& args) {
  std::vector<std::string> subs = splitItems(t, args, ',');
  checkDimensions(t, entry, subs.size());
  std::string call = concat("qb__at(", name, ", ", std::to_string(t.lineNumber), ", ",
                            std::to_string(subs.size()));
  for (std::string s : subs) {
    rewriteArrayForms(t, s);
    call += ", (double)(" + s + ")";
  }
  call += ")";
  const std::string& type = t.descriptorTypes[entry];
  if (type == "char") return "((char*)" + call + ")";
  return "(*(" + type + "*)" + call + ")";
}

}  // namespace

void checkDimensions(Translator& t, const std::string& entry, std::size_t count) {
  int known = knownDimensions(t, entry);
  if (known >= 0 && static_cast<std::size_t>(known) != count)
    fatal(t, 1, "vorn: Wrong number of dimensions in line No" + fmtD(t.lineNumber) + " :" + t.line);
}

void rewriteArrayForms(Translator& t, std::string& text) {
  bool quote = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quote = !quote;
    if (quote || text[i] != '(' || i == 0) continue;
    std::size_t start = i;
    while (start > 0 && nameCharBefore(text, start)) --start;
    // A type suffix ends the name: step back over it.
    if (start == i && std::string("%&!#$").find(text[i - 1]) != std::string::npos) {
      start = i - 1;
      while (start > 0 && nameCharBefore(text, start)) --start;
    }
    if (start == i) continue;
    std::string name = text.substr(start, i - start);
    std::size_t close = closeOf(text, i);
    if (close == std::string::npos) continue;
    std::string args = text.substr(i + 1, close - i - 1);
    std::string replacement;
    if (name == "LBOUND" || name == "UBOUND") {
      replacement = boundValue(t, args, name == "UBOUND");
    } else if (name == "LEN") {
      replacement = recordLength(t, trimmed(args));
    } else if (isDescriptorArray(t, name + "(")) {
      // 'A()' as an argument is the array whole: its descriptor.
      replacement = trimmed(args).empty() ? name : elementAccess(t, name, name + "(", args);
    }
    if (replacement.empty()) continue;
    text.replace(start, close + 1 - start, replacement);
    i = start + replacement.size() - 1;
  }
}

}  // namespace vorn
