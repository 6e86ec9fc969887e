// Third analysis pass: the numbers of all files the program OPENs, so that
// the header can declare one FILE pointer per number ('*fp_1, *fp_3'). It
// looks at the source lines that hold "OPEN ", which the first pass keeps;
// without a first pass it reads the source.
#include <string>
#include <utility>
#include <vector>

#include "core/basic_string.h"
#include "core/file_numbers.h"
#include "analysis/passes.h"
#include "core/limits.h"
#include "core/line_reader.h"
#include "analysis/tokenizer.h"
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

std::string longFormOpen(const std::string& stmt) {
  static const std::pair<char, const char*> kModes[] = {
      {'I', "INPUT"}, {'O', "OUTPUT"}, {'A', "APPEND"}, {'R', "RANDOM"}, {'B', "BINARY"}};
  std::vector<std::string> items = commaItems(stmt.substr(5));
  if (items.size() >= 3 && items.size() <= 4 && items[0].size() == 3 && items[0][0] == '"' &&
      items[0][2] == '"') {
    for (const auto& [letter, mode] : kModes) {
      if ((items[0][1] & ~0x20) != letter) continue;
      std::string number = items[1][0] == '#' ? items[1] : "#" + items[1];
      std::string text = "OPEN " + items[2] + " FOR " + mode + " AS " + number;
      return items.size() == 4 ? text + " LEN = " + items[3] : text;
    }
    return stmt;
  }
  // AS 1 without its '#'.
  bool quote = false;
  std::size_t as = std::string::npos;
  for (std::size_t p = 0; p + 4 <= stmt.size(); ++p) {
    if (stmt[p] == '"') quote = !quote;
    if (!quote && stmt.compare(p, 4, " AS ") == 0) as = p;
  }
  if (as == std::string::npos || as + 4 >= stmt.size() || stmt[as + 4] == '#') return stmt;
  return stmt.substr(0, as + 4) + "#" + stmt.substr(as + 4);
}

// 'OPEN "a" FOR INPUT AS #2' and 'OPEN "I", #2, "b"' both open number 2.
static void addFileNumber(Translator& t, const std::string& written) {
  std::string stmt = longFormOpen(written);
  std::size_t hash = stmt.find('#', 4);
  if (hash == std::string::npos) return;
  std::string head = stmt.substr(0, hash);
  if (head.find(" FOR RANDOM ") != std::string::npos || head.find(" FOR BINARY ") != std::string::npos)
    t.recordFiles = true;
  // A computed number has no stream of its own: the table holds it.
  if (!isLiteralFileNumber(openNumberText(stmt.substr(hash + 1)))) {
    t.computedOpen = true;
    return;
  }
  int number = static_cast<int>(basic::intVal(stmt.substr(hash + 1)));
  for (int n : t.fileNumbers)
    if (n == number) return;
  checkLimit(t, t.fileNumbers.size() + 1, kMaxFileNumbers, kFileNumbersMessage);
  t.fileNumbers.push_back(number);
}

// Only a line that holds "OPEN " can hold a statement that begins so.
static void scanLine(Translator& t, const std::string& line, int lineNumber) {
  if (t.opt.cLines && isCLine(line)) return;
  if (line.find("OPEN ") == std::string::npos) return;
  t.line = line;
  t.lineNumber = lineNumber;
  splitline(t);
  for (const std::string& stmt : t.statements)
    if (startsWith(stmt, "OPEN ")) addFileNumber(t, stmt);
}

void collectFileNumbers(Translator& t) {
  t.fileNumbers.clear();
  t.computedOpen = false;
  t.recordFiles = false;
  if (t.openLines.noted) {
    for (const auto& [number, line] : t.openLines.lines) scanLine(t, line, number);
  } else {
    LineReader reader(t, t.inputName);
    std::string line;
    while (reader.next(line)) scanLine(t, line, reader.lineNumber());
  }
  t.filePointerList.clear();
  for (int n : t.fileNumbers)
    t.filePointerList += (t.filePointerList.empty() ? "*fp_" : ", *fp_") + std::to_string(n);
  t.lineNumber = 0;
}

}  // namespace vorn
