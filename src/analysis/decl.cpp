// wrapnames estimates the width of the mangled, indented line: every name
// counts with its own length plus the growth of its suffix plus ", ".
#include "analysis/decl.h"

#include <cmath>
#include <vector>

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"

namespace vorn {

static constexpr int kDeclWidth = 64;

int wrapnames(Translator& t, const std::string& list, int suffixGrowth) {
  if (static_cast<int>(list.size()) <= kDeclWidth) {
    t.tmp[1] = list;
    return 1;
  }
  int e = suffixGrowth + 2;
  // A scope may hold more names than the token list has slots: the list
  // of plain names is split here.
  std::vector<std::string> names;
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    std::string name = trimmed(list.substr(start, comma - start));
    if (!name.empty()) names.push_back(name);
    start = comma + 1;
  }
  int count = 0;
  std::size_t next = 0;
  while (next < names.size()) {
    std::string line;
    int column = e;
    while (next < names.size() &&
           static_cast<int>(names[next].size()) + column <= kDeclWidth) {
      line += ", " + names[next];
      column += static_cast<int>(names[next].size()) + e;
      ++next;
    }
    // A name too long for any line leaves the line empty; the slice of its
    // leading ", " then has a negative length.
    if (line.empty()) throw FatalExit{1, "Error: in MID_S: length < 0"};
    t.tmp[++count] = line.substr(2);
  }
  return count;
}

// "a, s$[LMAX]" -> "a = 0, s$[LMAX] = \"\"": the locals of a SUB that is
// not STATIC start as 0 and "" on every call, as BASIC's do.
static std::string withInitialValues(const std::string& names) {
  std::string out;
  std::size_t start = 0;
  while (start < names.size()) {
    std::size_t comma = names.find(", ", start);
    std::string name = names.substr(start, comma == std::string::npos ? std::string::npos
                                                                      : comma - start);
    if (!out.empty()) out += ", ";
    out += name + (name.back() == ']' ? " = \"\"" : " = 0");
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  return out;
}

void writedecl(Translator& t, const std::string& typeWord,
               const std::string& list, int suffixGrowth) {
  int count = wrapnames(t, list, suffixGrowth);
  bool isStatic = t.scopes[t.scope].isStatic;
  for (int i = 1; i <= count; ++i) {
    std::string names = isStatic ? t.tmp[i] : withInitialValues(t.tmp[i]);
    mangle(t, names);
    emitIndented(t, (isStatic ? "static" : "") + typeWord + names + ";");
    if (t.scope == 0) ++t.mainLineCount;
  }
}

// Position (0-based) of the first '(' from the second character, or npos.
static std::size_t arrayParen(const std::string& item) {
  return item.size() > 1 ? item.find('(', 1) : std::string::npos;
}

// The bounds between the first '(' and the last character of the item.
// The ')' that closes the '(' at `paren`, or the item's last character
// when there is none.
static std::size_t closingParenOrEnd(const std::string& item, std::size_t paren) {
  std::size_t close = closingParen(item, paren);
  return close == std::string::npos ? item.size() - 1 : close;
}

// The bounds between the first '(' and its ')'; what follows the ')' (an
// AS clause, as in 'A(10) AS INTEGER') is not part of them.
static std::vector<std::string> bounds(Translator& t, const std::string& item,
                                       std::size_t paren) {
  if (item.size() < paren + 2) return {};
  std::size_t close = closingParenOrEnd(item, paren);
  return splitItems(t, std::string_view(item).substr(paren + 1, close - paren - 1), ',');
}

void dimbounds(Translator& t, std::string& item) {
  std::size_t paren = arrayParen(item);
  if (paren == std::string::npos) return;
  std::string sizes;
  for (const std::string& b : bounds(t, item, paren)) {
    long v = basic::intVal(b);
    if (v > kMaxArrayBound) {
      std::string message = "vorn: array bound " + trimmed(b) + " larger than" +
                            fmtD(kMaxArrayBound) + " in line No" + fmtD(t.lineNumber) + " :" +
                            t.line;
      checkLimit(t, static_cast<std::size_t>(v), kMaxArrayBound, message.c_str());
    }
    if (!sizes.empty()) sizes += ", ";
    sizes += v > 0 ? std::to_string(v + 1) : b + "+1";
  }
  item = item.substr(0, paren + 1) + sizes + ")";
}

void subscripts(Translator& t, std::string& item) {
  std::size_t paren = arrayParen(item);
  if (paren == std::string::npos) return;
  char suffix = item[paren - 1];
  std::string decl = item.substr(0, paren);
  std::string length;
  bool hasLength = false;
  for (const std::string& size : bounds(t, item, paren)) {
    if (startsWith(size, "|")) {
      hasLength = true;
      length = size.substr(1);
    } else {
      decl += "[" + size + "]";
    }
  }
  if (suffix == '$') decl += hasLength ? "[" + length + "]" : "[LMAX]";
  item = decl;
}

}  // namespace vorn
