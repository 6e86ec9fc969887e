// The C text of the run-time routines the translated program uses, and
// their declaration lines.
#pragma once

#include <cstdio>

namespace vorn {

struct Translator;

void writeRuntimeDeclarations(const Translator& t, std::FILE* out);
void writeRuntimeTexts(const Translator& t, std::FILE* out);

}  // namespace vorn
