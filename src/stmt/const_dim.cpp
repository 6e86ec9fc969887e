// CONST and DIM.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translateConst(Translator&) {}
void translateDim(Translator&) {}

}  // namespace vorn
