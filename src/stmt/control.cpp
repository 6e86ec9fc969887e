// Control flow.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translateIf(Translator&) {}
void translateElse(Translator&) {}
void translateEndIf(Translator&) {}
void translateWhile(Translator&) {}
void translateLoopEnd(Translator&) {}
void translateFor(Translator&) {}
void translateNext(Translator&) {}
void translateGoto(Translator&) {}
void translateGosub(Translator&) {}
void translateReturn(Translator&) {}

}  // namespace vorn
