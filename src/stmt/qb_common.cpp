// Shared argument handling of QuickBASIC's graphics statements, and the
// dispatcher's entry for them (see qb_graphics.h).
#include "stmt/qb_graphics.h"

#include <cctype>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/console.h"
#include "stmt/graphics.h"
#include "stmt/stmt.h"

namespace vorn {

std::vector<std::string> qbArguments(const std::string& text) {
  std::vector<std::string> items = commaItems(text);
  // A blank list comes back from the split as one empty item; dropping it lets callers tell no
  // arguments from an omitted first one.
  if (items.size() == 1 && items[0].empty()) items.clear();
  return items;
}

// The result has exactly `most` items, omitted ones empty, so callers index it without checking
// its size: ", c, BF" with most 3 gives c, BF and an empty third.
std::vector<std::string> qbTrailingArguments(Translator& t, const std::string& text,
                                             std::size_t most) {
  std::vector<std::string> items;
  if (!text.empty()) {
    if (text[0] != ',') finalError(t);
    items = qbArguments(text.substr(1));
  }
  // This must precede the resize, which would silently drop surplus arguments.
  if (items.size() > most) finalError(t);
  items.resize(most);
  return items;
}

// On success `text` is left holding what follows the closing parenthesis; on failure it may
// already have lost its blanks and STEP.
bool takeQbPoint(Translator& t, std::string& text, QbPoint& point) {
  text = trimmed(text);
  // STEP counts only when the next nonblank is a parenthesis, so a name that begins with these
  // letters is left alone.
  point.step = startsWith(text, "STEP") && text.find_first_not_of(' ', 4) != std::string::npos &&
               text[text.find_first_not_of(' ', 4)] == '(';
  if (point.step) text = trimmed(text.substr(4));
  if (!startsWith(text, "(")) return false;
  int depth = 0;
  bool inString = false;
  std::size_t close = std::string::npos;
  // Finds the parenthesis matching the first, skipping string literals: in "(A(1), 2), c" the
  // depth runs 1, 2, 1, 0 and stops after the 2.
  for (std::size_t i = 0; i < text.size() && close == std::string::npos; ++i) {
    if (text[i] == '"') inString = !inString;
    if (inString) continue;
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) close = i;
  }
  if (close == std::string::npos) return false;
  std::vector<std::string> xy = qbArguments(text.substr(1, close - 1));
  if (xy.size() != 2 || xy[0].empty() || xy[1].empty()) return false;
  point.x = qbNumber(t, xy[0]);
  point.y = qbNumber(t, xy[1]);
  text = trimmed(text.substr(close + 1));
  return true;
}

std::string qbNumber(Translator& t, const std::string& text, const std::string& omitted) {
  if (trimmed(text).empty()) return omitted;
  std::string c = trimmed(text);
  rewriteGraphicsText(t, c);
  return c;
}

// `omitted` is returned as it stands, without the integer conversion.
std::string qbInt(Translator& t, const std::string& text, const std::string& omitted) {
  if (trimmed(text).empty()) return omitted;
  return intArgument(t, qbNumber(t, text));
}

bool isStringArgument(Translator& t, const std::string& text) {
  int code = vartyp(t, text);
  return code == kString || code == kStringExpr || code == kStringElem || startsWith(text, "\"");
}

// A concatenation is staged in the shared tws__S, so the caller must emit its use before another
// one is staged.
std::string qbString(Translator& t, const std::string& text) {
  std::string s = trimmed(text);
  dblslash(s);
  if (vartyp(t, s) != kStringExpr) {
    rewriteSubscripts(t, s);
    return s;
  }
  stagestr(t, s);
  return "tws__S";
}

void emitChecked(Translator& t, const std::string& call) {
  emitIndented(t, "if (" + call + " < 0) qb__error(5, " + std::to_string(t.lineNumber) + ");" +
                      t.sourceComment);
  markUsed(t, Routine::qb_error);
}

// Tried before the console and the other graphics statements; a program
// without a QuickBASIC screen never gets here.
void translateQbGraphics(Translator& t) {
  if (!t.qbGraphics) return;
  // The first translator to accept the statement ends the chain; if none does, handled stays
  // false.
  t.handled = translateQbScreen(t) || translateQbText(t) || translateQbDrawing(t) ||
              translateQbImages(t);
}

}  // namespace vorn
