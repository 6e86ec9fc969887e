// Logical expressions. Not written yet: text passes unchanged.
#include "expr/expr.h"

namespace vorn {

void rewriteLogical(Translator&, std::string&) {}

}  // namespace vorn
