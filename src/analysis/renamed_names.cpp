/*
 * Sorts names into three sets of the translator, for dotted names, C library names and record
 * fields, then tells whether the name at a position of a text is in one of them. noteRenamedNames
 * empties and refills the sets, so it must run before renamesDotAt, cFieldName and libraryNameEnd
 * can give useful answers. Those three only look names up: replacing the text is left to the
 * caller.
 */
#include "analysis/renamed_names.h"

#include <vector>

#include "analysis/c_library_names.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/translator.h"

namespace vorn {

static bool isNamePart(char c) { return isLetter(c) || isDigit(c) || c == '.'; }
static bool isWordPart(char c) { return isLetter(c) || isDigit(c); }

// A type suffix at `at` ('X!=' is C's comparison).
static bool suffixAt(const std::string& text, std::size_t at) {
  char c = text[at];
  if (c == '!') return at + 1 >= text.size() || text[at + 1] != '=';
  return c == '%' || c == '&' || c == '#' || c == '$' || c == '?';
}

// 'num.items%' and 'arr.x()' -> 'num.items', 'arr.x'.
static std::string_view baseName(std::string_view name) {
  std::size_t end = 0;
  while (end < name.size() && isNamePart(name[end])) ++end;
  return name.substr(0, end);
}

// A suffix other than '!' gives the name a C spelling of its own.
static bool keepsSpelling(std::string_view name, std::size_t baseEnd) {
  // 'index', 'index!' and 'index()' pass, 'index%' does not. The size test comes first, because a
  // view has no character to read at its end.
  return baseEnd == name.size() || name[baseEnd] == '!' || name[baseEnd] == '(';
}

// A record declared in one scope counts for names found in all the others.
static bool isRecordVariable(const Translator& t, std::string_view name) {
  for (const Scope& s : t.scopes) {
    auto found = s.declared.find(std::string(name));
    if (found != s.declared.end() && found->second.code == kRecord) return true;
  }
  return false;
}

void addIfRenamed(Translator& t, std::string_view name) {
  std::string_view base = baseName(name);
  if (base.empty() || !isLetter(base[0])) return;
  // Only the part before the first '.' is tested as a record: 'p.q.x' asks about p.
  std::size_t dot = base.find('.');
  if (dot == std::string_view::npos) {
    if (keepsSpelling(name, base.size()) && cLibraryName(base) != CLibraryName::None)
      t.libraryNames.emplace(base);
    return;
  }
  // 'p.x' of a record p is the field access C spells the same.
  if (!isRecordVariable(t, base.substr(0, dot))) t.dottedNames.emplace(base);
}

// Narrower than the test for variables, which takes every kind but None: a field of kind Called
// keeps its name.
static bool fieldNeedsRenaming(std::string_view field) {
  CLibraryName kind = cLibraryName(field);
  return isCKeyword(field) || kind == CLibraryName::Used || kind == CLibraryName::Macro;
}

// The `declared` map of every scope must be filled by now, as dotted names are checked against it.
void noteRenamedNames(Translator& t) {
  // Names added earlier through addIfRenamed alone are dropped here too.
  t.dottedNames.clear();
  t.libraryNames.clear();
  t.renamedFields.clear();
  for (const RecordType& r : t.records)
    for (const RecordField& f : r.fields)
      if (fieldNeedsRenaming(f.name)) t.renamedFields.emplace(f.name);
  auto addAll = [&t](const std::vector<std::string>& names) {
    for (const std::string& n : names) addIfRenamed(t, trimmedView(n));
  };
  for (const Scope& s : t.scopes) {
    addIfRenamed(t, s.name);
    addAll(s.params);
    addAll(s.shared);
    addAll(s.collected);
    addAll(s.dimmed);
    addAll(s.staticNames);
    for (const auto& [name, dims] : s.implicitArrays) addIfRenamed(t, name);
    for (const auto& [name, type] : s.declared) addIfRenamed(t, name);
  }
  addAll(t.globalArrays);
  addAll(t.globalShared);
  addAll(t.dimShared);
  addAll(t.prescanConsts);
  for (const std::string& n : t.defFnNames) addIfRenamed(t, n);
  for (const auto& [name, line] : t.defFnHeads) addIfRenamed(t, name);
}

bool renamesDotAt(const Translator& t, const std::string& text, std::size_t at) {
  if (t.dottedNames.empty()) return false;
  // Widens from the '.' both ways to the whole name: in 'x=num.items+1' with `at` 5, begin becomes
  // 2 and end 11.
  std::size_t begin = at, end = at + 1;
  while (begin > 0 && isNamePart(text[begin - 1])) --begin;
  while (end < text.size() && isNamePart(text[end])) ++end;
  // A name right after a '_' is part of one of the generated C's names.
  if (begin > 0 && text[begin - 1] == '_') return false;
  return t.dottedNames.count(std::string_view(text).substr(begin, end - begin)) != 0;
}

std::string cFieldName(const Translator& t, const std::string& field) {
  return t.renamedFields.count(field) ? field + "_v" : field;
}

std::size_t libraryNameEnd(const Translator& t, const std::string& text, std::size_t at) {
  // On a character that is no word part, end stays at `at`, which already means no renaming.
  std::size_t end = at;
  while (end < text.size() && isWordPart(text[end])) ++end;
  std::string_view word(text.data() + at, end - at);
  bool field = at > 0 && text[at - 1] == '.';
  if (field && end < text.size() && text[end] == '_') return at;
  // A field is decided here, by renamedFields alone: for 'p.char' with `at` 2 the answer is 6 if
  // 'char' is in the set.
  if (field) return t.renamedFields.count(word) ? end : at;
  // Only a whole word: not the tail of a name or a number's exponent.
  if (at > 0 && (isNamePart(text[at - 1]) || text[at - 1] == '_')) return at;
  // A '.' after the word makes it part of a dotted name, which renamesDotAt handles. In 'y1!=2'
  // the '!' is no suffix, so y1 goes on to the look-up.
  if (end < text.size() && (text[end] == '_' || text[end] == '.' || suffixAt(text, end))) return at;
  if (!t.libraryNames.count(word)) return at;
  // The generated C's own call of a function of that name stays.
  if (cLibraryName(word) == CLibraryName::Called) {
    std::size_t next = end;
    while (next < text.size() && text[next] == ' ') ++next;
    if (next < text.size() && text[next] == '(') return at;
  }
  return end;
}

}  // namespace vorn
