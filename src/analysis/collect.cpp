// Second analysis pass. For now only the main end line of a program
// without SUBs.
#include "analysis/passes.h"
#include "driver/line_reader.h"
#include "driver/translator.h"

namespace vorn {

void collectVariables(Translator& t) {
  LineReader reader(t, t.inputName);
  std::string line;
  while (reader.next(line)) {
  }
  if (!t.firstSubSeen) t.mainEndLine = reader.lineNumber();
}

}  // namespace vorn
