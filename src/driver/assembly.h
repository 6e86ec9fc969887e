// Assembly of the output file: the main program's prologue, the end of the
// body, the label and parameter pass, and the final merge pass with the
// header and the renaming of BASIC names.
#pragma once

#include <cstdio>

namespace vorn {

struct Translator;

void writePrologue(Translator& t);
void finishBody(Translator& t);
void labelPass(Translator& t);
void mergePass(Translator& t);
void writeHeader(Translator& t, std::FILE* out);

}  // namespace vorn
