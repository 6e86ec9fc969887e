// Console statements.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translatePrint(Translator&) {}
void translateLocate(Translator&) {}
void translateColor(Translator&) {}
void translateCls(Translator&) {}
void translateInput(Translator&) {}

}  // namespace vorn
