// SUB and FUNCTION definitions and calls.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translateSubHeader(Translator&) {}
void translateShared(Translator&) {}
void translateDeclare(Translator&) {}
void translateCall(Translator&) {}
void translateEndSub(Translator&) {}
void translateExitSub(Translator&) {}

}  // namespace vorn
