// BASIC names that C cannot take as they are written, and their C
// spelling, which the renaming writes:
// - a '.' inside a name is one of its characters ('num.items' is one
//   variable); C spells it "_dot_";
// - a name spelt as one of the C library's ('y1', 'index', 'rand') gets
//   "_v" after it, as does a TYPE element spelt as a keyword or a
//   constant of C ('char', 'NULL').
// QuickBASIC's names hold no '_': no two of them meet, and none meets one
// of the generated C's own names (only a name written with '_', which
// QuickBASIC refuses, could).
#pragma once

#include "core/translator.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

// Gathers those names, as they stand without their suffix, from what the
// analysis collected. A record's field access ('p.x') is no dotted name.
void noteRenamedNames(Translator& t);

// Adds `name` when it is one of them: the parameters of a one-line DEF
// FN, which no scope holds, are added as it is translated.
void addIfRenamed(Translator& t, std::string_view name);

// Whether a line may hold one of these names: any line in a program with
// names of the C library or renamed elements, a line with a '.' in one
// with dotted names.
inline bool mayHoldRenamedName(const Translator& t, std::string_view line) {
  if (!t.libraryNames.empty() || !t.renamedFields.empty()) return true;
  return !t.dottedNames.empty() && line.find('.') != std::string_view::npos;
}

// Whether the '.' at `at` stands inside one of the program's dotted names.
bool renamesDotAt(const Translator& t, const std::string& text, std::size_t at);

// The C name of a TYPE element: 'char' -> 'char_v'.
std::string cFieldName(const Translator& t, const std::string& field);

// The end of the name (or the element after a '.') that begins at `at`
// when the renaming gives it "_v"; `at` when it keeps its spelling.
std::size_t libraryNameEnd(const Translator& t, const std::string& text, std::size_t at);

}  // namespace vorn
