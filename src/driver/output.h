// Writing lines of the output body.
#pragma once

#include <string_view>

namespace vorn {

struct Translator;

// Writes `text` and a line end to the output file.
void emit(Translator& t, std::string_view text);
// Writes `indent` + `text` and a line end.
void emitIndented(Translator& t, std::string_view text);
// Sets braceDepth and recomputes indent (no blanks for a negative depth).
void setBraceDepth(Translator& t, int depth);

}  // namespace vorn
