// First analysis pass. For now only the SUB count and the main end line.
#include "analysis/basic_string.h"
#include "analysis/passes.h"
#include "driver/line_reader.h"
#include "driver/translator.h"

namespace vorn {

void prescanSubsAndShared(Translator& t) {
  LineReader reader(t, t.inputName);
  std::string line;
  while (reader.next(line)) {
    trimBlanks(line);
    if (startsWith(line, "SUB ") || startsWith(line, "FUNCTION ")) {
      ++t.subCount;
      if (!t.firstSubSeen) {
        t.firstSubSeen = true;
        t.mainEndLine = reader.lineNumber() - 1;
      }
    }
  }
}

}  // namespace vorn
