// Assignment.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translateLet(Translator&) {}
void translateAssignment(Translator&) {}

}  // namespace vorn
