// The header of the output file. Not written yet.
#include "driver/assembly.h"

namespace vorn {

void writeHeader(Translator&, std::FILE*) {}

}  // namespace vorn
