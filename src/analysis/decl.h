// Declaration lines from name lists, and C array sizes and declarators from
// DIM items.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Cuts a comma-separated name list into lines of about 64 columns once
// mangled (each name is counted with suffixGrowth + 2 extra characters);
// the lines go to TokenList slots 1..count. Returns the count.
int wrapnames(Translator& t, const std::string& list, int suffixGrowth);

// Writes the declaration lines of one type list of the current scope:
// indent + ["static"] + typeWord + names + ";".
void writedecl(Translator& t, const std::string& typeWord,
               const std::string& list, int suffixGrowth);

// 'a(10, N)' -> 'a(11, N+1)': each upper bound becomes an element count.
void dimbounds(Translator& t, std::string& item);

// 'b$(6, 21)' -> 'b$[6][21][LMAX]'; a '|' size is a string length.
void subscripts(Translator& t, std::string& item);

}  // namespace vorn
