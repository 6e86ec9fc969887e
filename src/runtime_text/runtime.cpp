// Run-time routine texts. Not written yet.
#include "runtime_text/runtime.h"

namespace vorn {

void writeRuntimeDeclarations(const Translator&, std::FILE*) {}
void writeRuntimeTexts(const Translator&, std::FILE*) {}

}  // namespace vorn
