// Third analysis pass: the numbers of all files the program OPENs, so that
// the header can declare one FILE pointer per number ('*fp_1, *fp_3').
#include <string>

#include "core/basic_string.h"
#include "analysis/passes.h"
#include "core/limits.h"
#include "core/line_reader.h"
#include "core/splitline.h"
#include "core/translator.h"

namespace vorn {

static const char kFileNumbersMessage[] =
    "vorn: Max number of file numbers (23) reached !\n"
    "vorn: Enlarge the file number list in vorn and recompile it.";

static bool isCLine(const std::string& line) {
  return startsWith(line, "C ") || startsWith(line, "CG ") || startsWith(line, "CH ") ||
         startsWith(line, "CM ");
}

// 'OPEN "a" FOR INPUT AS #2' and 'OPEN "I", #2, "b"' both open number 2.
static void addFileNumber(Translator& t, const std::string& stmt) {
  std::size_t hash = stmt.find('#', 4);
  if (hash == std::string::npos) return;
  int number = static_cast<int>(basic::intVal(stmt.substr(hash + 1)));
  for (int n : t.fileNumbers)
    if (n == number) return;
  checkLimit(t, t.fileNumbers.size() + 1, kMaxFileNumbers, kFileNumbersMessage);
  t.fileNumbers.push_back(number);
}

void collectFileNumbers(Translator& t) {
  t.fileNumbers.clear();
  {
    LineReader reader(t, t.inputName);
    std::string line;
    while (reader.next(line)) {
      if (t.opt.cLines && isCLine(line)) continue;
      // Only a line that holds "OPEN " can hold a statement that begins so.
      if (line.find("OPEN ") == std::string::npos) continue;
      t.line = line;
      t.lineNumber = reader.lineNumber();
      splitline(t);
      for (const std::string& stmt : t.statements)
        if (startsWith(stmt, "OPEN ")) addFileNumber(t, stmt);
    }
  }
  t.filePointerList.clear();
  for (int n : t.fileNumbers)
    t.filePointerList += (t.filePointerList.empty() ? "*fp_" : ", *fp_") + std::to_string(n);
  t.lineNumber = 0;
}

}  // namespace vorn
