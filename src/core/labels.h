// Alphanumeric line labels. A label is a name followed by ":" as the first
// item of a line; it may not be a reserved word. Labels are not
// case-sensitive: the C label is "Lab_" + the name in upper case (a "."
// becomes "_"), and a line number N is "Lab_N".
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// Whether `word` (any case) is a reserved word of the language or a
// statement word of the dialect.
bool isReservedWord(std::string_view word);
// The same for `word` with the type suffix `suffix` after it ('\0' for
// none), or else without it: 'MID' and '$' is a reserved word, so is 'PRINT' and '%'.
bool isReservedWord(std::string_view word, char suffix);

// Whether `text` is a name that can be a label (a letter, then letters,
// digits and "."; not a reserved word).
bool isLabelName(std::string_view text);

// The C label of a jump target as written: "10" -> "Lab_10",
// "Again" -> "Lab_AGAIN".
std::string cLabel(std::string_view target);

}  // namespace vorn
