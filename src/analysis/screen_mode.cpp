// Whether a line opens one of QuickBASIC's graphics screens ('SCREEN 12',
// also after a line number or a colon). Such a program draws, prints and
// reads keys in that screen's window, so the whole translation needs to
// know it before the first statement. So does a program with a text
// viewport (VIEW PRINT): its CLS clears only the viewport's rows.
#include <string>

#include "analysis/passes.h"
#include "core/basic_string.h"
#include "core/translator.h"

namespace vorn {

namespace {

bool isGraphicsMode(long mode) {
  switch (mode) {
    case 1: case 2: case 7: case 8: case 9: case 11: case 12: case 13: return true;
    default: return false;
  }
}

// Out of line, as the two look-ups below are: most lines are spared
// their stack frames.
[[gnu::noinline]] bool opensGraphicsScreen(const std::string& line) {
  for (std::size_t p = line.find("SCREEN "); p != std::string::npos;
       p = line.find("SCREEN ", p + 1)) {
    if (p > 0 && (isLetter(line[p - 1]) || line[p - 1] == '_')) continue;
    std::size_t q = line.find_first_not_of(' ', p + 7);
    if (q == std::string::npos || line[q] < '0' || line[q] > '9') continue;
    long mode = 0;
    while (q < line.size() && line[q] >= '0' && line[q] <= '9' && mode < 100)
      mode = mode * 10 + (line[q++] - '0');
    if (isGraphicsMode(mode) && (q == line.size() || line[q] == ' ' || line[q] == ',' ||
                                 line[q] == ':'))
      return true;
  }
  return false;
}

// 'VIEW PRINT' as a statement: at a word start outside string literals
// and remarks.
[[gnu::noinline]] bool setsTextViewport(const std::string& line) {
  bool inString = false;
  for (std::size_t p = 0; p < line.size(); ++p) {
    if (line[p] == '"') inString = !inString;
    if (inString) continue;
    if (line[p] == '\'' || line.compare(p, 4, "REM ") == 0) return false;
    if (line.compare(p, 10, "VIEW PRINT") == 0 && (p == 0 || !isLetter(line[p - 1])) &&
        (p + 10 == line.size() || line[p + 10] == ' ' || line[p + 10] == ':'))
      return true;
  }
  return false;
}

}  // namespace

void noteTextViewport(Translator& t, const std::string& line) {
  if (line.find("VIEW PRINT") != std::string::npos && setsTextViewport(line))
    markUsed(t, Routine::VIEWPRINT);
}

void noteGraphicsScreen(Translator& t, const std::string& line) {
  if (t.qbGraphics || line.find("SCREEN") == std::string::npos) return;
  if (!opensGraphicsScreen(line)) return;
  t.qbGraphics = true;
  t.hdr.graphics = true;
  // Keys come from the window: the library's INKEY$, not the terminal's.
  t.opt.noTerminalSetup = true;
}

}  // namespace vorn
