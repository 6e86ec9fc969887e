// File statements.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translatePrintFile(Translator&) {}
void translateLineInputFile(Translator&) {}
void translateInputFile(Translator&) {}
void translateOpen(Translator&) {}
void translateClose(Translator&) {}

}  // namespace vorn
