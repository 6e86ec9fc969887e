// A '.' inside a BASIC name is one of its characters ('num.items' is one
// variable); C has no such character in a name, so the renaming spells it
// "_dot_". BASIC names hold no '_': no two names meet, and no name meets
// one of the generated C's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

struct Translator;

// Gathers the program's dotted names, as they stand without their suffix,
// from what the analysis collected. A record's field access ('p.x') is no
// such name.
void noteDottedNames(Translator& t);

// Adds `name` when it is a dotted name: the parameters of a one-line DEF
// FN, which no scope holds, are added as it is translated.
void addIfDotted(Translator& t, std::string_view name);

// Whether the '.' at `at` stands inside one of the program's dotted names.
bool renamesDotAt(const Translator& t, const std::string& text, std::size_t at);

}  // namespace vorn
