// VIEW PRINT on the terminal: the rows that scroll, as an ANSI scrolling
// region; the graphics screens' text grid has its own (qb_text.cpp).
#include "analysis/tokenizer.h"
#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/graphics.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// Position of " TO " outside strings and parentheses, or npos.
std::size_t topLevelTo(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i + 4 <= text.size(); ++i) {
    char c = text[i];
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && text.compare(i, 4, " TO ") == 0) return i;
  }
  return std::string::npos;
}

std::string rowArgument(Translator& t, std::string text) {
  text = trimmed(text);
  if (text.empty()) finalError(t);
  dblslash(text);
  rewriteArithmetic(t, text);
  rewriteSubscripts(t, text);
  return intArgument(t, text);
}

}  // namespace

ViewPrintRows viewPrintRows(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 11));
  if (text.empty()) return {"-1", "-1"};
  std::size_t to = topLevelTo(text);
  if (to == std::string::npos) finalError(t);
  return {rowArgument(t, text.substr(0, to)), rowArgument(t, text.substr(to + 4))};
}

// VIEW PRINT 2 TO 20 -> qb__viewprint(2, 20, 7);   VIEW PRINT -> qb__viewprint(-1, -1, 7);
void translateViewPrint(Translator& t) {
  if (t.stmt != "VIEW PRINT" && !startsWith(t.stmt, "VIEW PRINT ")) return;
  ViewPrintRows rows = viewPrintRows(t);
  std::string call = "qb__viewprint(" + rows.top + ", " + rows.bottom + ", " +
                     std::to_string(t.lineNumber) + ")";
  if (used(t, Routine::CURSOR)) call = "qb__row = " + call + "; qb__col = 1";
  emitIndented(t, call + ";" + t.sourceComment);
  markUsed(t, Routine::VIEWPRINT);
  t.handled = true;
}

}  // namespace vorn
