// QuickBASIC's drawing statements on its graphics screens: PSET, PRESET,
// LINE, CIRCLE, PAINT and DRAW, with STEP, omitted arguments and the
// defaults QuickBASIC gives them (the library knows the current colours).
#include <cctype>

#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"
#include "stmt/graphics.h"
#include "stmt/qb_graphics.h"

namespace vorn {

namespace {

std::string flag(bool on) { return on ? "1" : "0"; }

// PSET (x, y), c -> ixqpset(0, x, y, c, 0);   PRESET STEP (1, 0) -> ixqpset(1, 1, 0, -1, 1);
bool translatePoint(Translator& t, bool preset) {
  std::string text = basic::mid(t.stmt, preset ? 7 : 5);
  QbPoint p;
  if (!takeQbPoint(t, text, p)) finalError(t);
  std::string colour = "-1";
  if (!text.empty()) {
    std::vector<std::string> items = qbArguments(text.substr(1));
    if (text[0] != ',' || items.size() != 1) finalError(t);
    colour = qbInt(t, items[0]);
  }
  emitChecked(t, "ixqpset(" + flag(p.step) + ", " + p.x + ", " + p.y + ", " + colour + ", " +
                     flag(preset) + ")");
  return true;
}

// The box argument of LINE: 0 line, 1 B, 2 BF.
std::string boxMode(Translator& t, const std::string& text) {
  if (text.empty()) return "0";
  if (text == "B" || text == "b") return "1";
  if (text == "BF" || text == "bf" || text == "Bf" || text == "bF") return "2";
  finalError(t);
}

// LINE (x1, y1)-STEP (x2, y2), c, BF, &HF0F0 ->
//   ixqline(1, 0, x1, y1, 1, x2, y2, c, 2, 0xF0F0);   LINE -(x, y) starts at the cursor
bool translateQbLine(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 5));
  QbPoint from, to;
  bool hasFrom = !startsWith(text, "-");
  if (hasFrom && !takeQbPoint(t, text, from)) return false;
  if (!startsWith(text, "-")) return false;
  text = text.substr(1);
  if (!takeQbPoint(t, text, to)) finalError(t);
  std::vector<std::string> items = qbTrailingArguments(t, text, 3);
  std::string style = items[2].empty() ? "-1" : "(int)(" + qbNumber(t, items[2]) + ")";
  emitChecked(t, "ixqline(" + flag(hasFrom) + ", " + flag(from.step) + ", " +
                      (hasFrom ? from.x + ", " + from.y : "0, 0") + ", " + flag(to.step) + ", " +
                      to.x + ", " + to.y + ", " + qbInt(t, items[0]) + ", " +
                      boxMode(t, items[1]) + ", " + style + ")");
  return true;
}

// CIRCLE (x, y), r, c, start, end, aspect ->
//   ixqcirc(0, x, y, r, c, start, end, aspect, given);  given: 1 start, 2 end, 4 aspect
bool translateQbCircle(Translator& t) {
  std::string text = basic::mid(t.stmt, 7);
  QbPoint p;
  if (!takeQbPoint(t, text, p) || !startsWith(text, ",")) finalError(t);
  std::vector<std::string> items = qbArguments(text.substr(1));
  if (items.empty() || items[0].empty() || items.size() > 5) finalError(t);
  items.resize(5);
  int given = (items[2].empty() ? 0 : 1) | (items[3].empty() ? 0 : 2) | (items[4].empty() ? 0 : 4);
  emitChecked(t, "ixqcirc(" + flag(p.step) + ", " + p.x + ", " + p.y + ", " +
                      qbNumber(t, items[0]) + ", " + qbInt(t, items[1]) + ", " +
                      qbNumber(t, items[2], "0") + ", " + qbNumber(t, items[3], "0") + ", " +
                      qbNumber(t, items[4], "0") + ", " + std::to_string(given) + ")");
  return true;
}

// PAINT (x, y), c, b -> ixqpaint(0, x, y, c, (char *)0, b);
// PAINT (x, y), T$, b -> ixqpaint(0, x, y, -1, T$, b);
bool translatePaint(Translator& t) {
  std::string text = basic::mid(t.stmt, 6);
  QbPoint p;
  if (!takeQbPoint(t, text, p)) finalError(t);
  std::vector<std::string> items = qbTrailingArguments(t, text, 3);
  std::string colour = "-1", tile = "(char *)0";
  if (isStringArgument(t, items[0])) tile = qbString(t, items[0]);
  else colour = qbInt(t, items[0]);
  emitChecked(t, "ixqpaint(" + flag(p.step) + ", " + p.x + ", " + p.y + ", " + colour + ", " +
                     tile + ", " + qbInt(t, items[1]) + ")");
  return true;
}

// VARPTR$(v) in a DRAW string names a variable for X and "="; the command
// string carries the variable's text between the bytes 1 and 2 instead,
// the contents of a string, the value of a number:
//   "X" + VARPTR$(A$)   -> "X" + CHR$(1) + A$ + CHR$(2)
//   "U=" + VARPTR$(N%)  -> "U=" + CHR$(1) + STR$(N%) + CHR$(2)
std::string resolvePointers(Translator& t, std::string text) {
  static const std::string word = "VARPTR$";
  bool inString = false, framedAny = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') inString = !inString;
    if (inString || text.compare(i, word.size(), word) != 0) continue;
    if (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.'))
      continue;
    std::size_t open = text.find_first_not_of(' ', i + word.size());
    std::size_t close = open == std::string::npos || text[open] != '(' ? std::string::npos
                                                                         : closingParen(text, open);
    if (close == std::string::npos) finalError(t);
    std::string name = trimmed(text.substr(open + 1, close - open - 1));
    if (name.empty()) finalError(t);
    std::string value = isStringArgument(t, name) ? name : "STR$(" + name + ")";
    std::string framed = "CHR$(1) + " + value + " + CHR$(2)";
    text.replace(i, close + 1 - i, framed);
    i += framed.size() - 1;
    markUsed(t, Routine::CHR_S);
    if (value != name) markUsed(t, Routine::STR_S);
    t.hdr.stringRing = true;
    framedAny = true;
  }
  if (!framedAny) return text;
  // the ring holds every string result of the statement at once: at most
  // one per '$' outside the literals
  int results = 0;
  inString = false;
  for (char c : text) {
    if (c == '"') inString = !inString;
    if (!inString && c == '$') ++results;
  }
  if (results > t.stringSlots) t.stringSlots = results;
  return text;
}

// DRAW "U10 R10" -> ixqdraw("U10 R10");
bool translateDraw(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 5));
  if (text.empty()) finalError(t);
  emitChecked(t, "ixqdraw(" + qbString(t, resolvePointers(t, text)) + ")");
  return true;
}

bool keyword(const std::string& stmt, const char* word) {
  std::size_t n = std::char_traits<char>::length(word);
  return startsWith(stmt, word) && (stmt.size() == n || stmt[n] == ' ' || stmt[n] == '(');
}

}  // namespace

bool translateQbDrawing(Translator& t) {
  const std::string& s = t.stmt;
  if (keyword(s, "PSET")) return translatePoint(t, false);
  if (keyword(s, "PRESET")) return translatePoint(t, true);
  if (keyword(s, "LINE") && !startsWith(s, "LINE INPUT")) return translateQbLine(t);
  if (keyword(s, "CIRCLE")) return translateQbCircle(t);
  if (keyword(s, "PAINT")) return translatePaint(t);
  if (keyword(s, "DRAW")) return translateDraw(t);
  return false;
}

}  // namespace vorn
