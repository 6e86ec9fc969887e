#include "driver/entry.h"

namespace vorn {
int runVorn(const std::vector<std::string>&, std::FILE*, std::FILE*) { return 1; }
}  // namespace vorn
