// Intrinsic scan. Not written yet.
#include "analysis/passes.h"

namespace vorn {

void scanIntrinsics(Translator&, std::string&) {}

}  // namespace vorn
