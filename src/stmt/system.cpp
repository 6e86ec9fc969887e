// System statements.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translateRandomize(Translator&) {}
void translatePause(Translator&) {}
void translateShell(Translator&) {}

}  // namespace vorn
