// Third analysis pass. Not written yet.
#include "analysis/passes.h"

namespace vorn {

void collectFileNumbers(Translator&) {}

}  // namespace vorn
