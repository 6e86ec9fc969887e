/*
 * Builds one program-wide set of dotted names and answers, for a '.' in a text, whether the whole
 * name around it is in that set. Names are stored and looked up without suffix or parenthesis, so
 * 'num.items%' and 'num.items(' share one entry. noteDottedNames has to run before any query.
 */
#include "analysis/dotted_names.h"

#include <string_view>

#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/translator.h"

namespace vorn {

static bool isNamePart(char c) { return isLetter(c) || isDigit(c) || c == '.'; }

// 'num.items%' and 'arr.x()' -> 'num.items', 'arr.x'.
static std::string_view baseName(std::string_view name) {
  std::size_t end = 0;
  while (end < name.size() && isNamePart(name[end])) ++end;
  return name.substr(0, end);
}

void addIfDotted(Translator& t, std::string_view name) {
  std::string_view base = baseName(name);
  // A literal such as '1.5' fails the letter test.
  if (base.empty() || !isLetter(base[0]) || base.find('.') == std::string_view::npos) return;
  // 'p.x' of a record p is the field access C spells the same.
  std::string_view first = base.substr(0, base.find('.'));
  // A record in any scope counts: with p a record in one SUB, 'p.x' is left out for the whole
  // program.
  for (const Scope& s : t.scopes) {
    auto found = s.declared.find(std::string(first));
    if (found != s.declared.end() && found->second.code == kRecord) return;
  }
  t.dottedNames.emplace(base);
}

void noteDottedNames(Translator& t) {
  // This also drops names added singly through addIfDotted, so those must come afterwards.
  t.dottedNames.clear();
  auto addAll = [&t](const std::vector<std::string>& names) {
    for (const std::string& n : names) addIfDotted(t, n);
  };
  for (const Scope& s : t.scopes) {
    addIfDotted(t, s.name);
    addAll(s.params);
    addAll(s.shared);
    addAll(s.collected);
    addAll(s.dimmed);
    addAll(s.staticNames);
    for (const auto& [name, dims] : s.implicitArrays) addIfDotted(t, name);
    for (const auto& [name, type] : s.declared) addIfDotted(t, name);
  }
  addAll(t.globalArrays);
  addAll(t.globalShared);
  addAll(t.dimShared);
  addAll(t.prescanConsts);
  for (const std::string& n : t.defFnNames) addIfDotted(t, n);
  for (const auto& [name, line] : t.defFnHeads) addIfDotted(t, name);
}

bool renamesDotAt(const Translator& t, const std::string& text, std::size_t at) {
  if (t.dottedNames.empty()) return false;
  // In 'x+num.items*2' with `at` 5, begin goes back to 2 and end on to 11, giving 'num.items'.
  std::size_t begin = at, end = at + 1;
  while (begin > 0 && isNamePart(text[begin - 1])) --begin;
  while (end < text.size() && isNamePart(text[end])) ++end;
  // A name right after a '_' is part of one of the generated C's names.
  if (begin > 0 && text[begin - 1] == '_') return false;
  return t.dottedNames.count(std::string_view(text).substr(begin, end - begin)) != 0;
}

}  // namespace vorn
