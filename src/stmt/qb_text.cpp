// Text statements on QuickBASIC's graphics screens: CLS, COLOR, LOCATE and
// VIEW PRINT act on the screen while one is open and on the terminal
// otherwise (after SCREEN 0), so each writes both and lets the program
// choose at run time; WIDTH sets the screen's text grid.
#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"
#include "stmt/graphics.h"
#include "stmt/qb_graphics.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

bool keyword(const std::string& stmt, const char* word) {
  std::size_t n = std::char_traits<char>::length(word);
  return startsWith(stmt, word) && (stmt.size() == n || stmt[n] == ' ');
}

// The terminal's translation of the statement inside an else branch.
void orOnTheTerminal(Translator& t, const std::string& screenCall, void (*terminal)(Translator&)) {
  emitIndented(t, "if (ixqcolours()) " + screenCall + t.sourceComment);
  emitIndented(t, "else {");
  std::string comment = t.sourceComment;
  t.sourceComment.clear();
  terminal(t);
  t.sourceComment = comment;
  emitIndented(t, "}");
}

// CLS -> if (ixqcolours()) ixqcls(-1); else { printf("\033[2J\033[H"); }
bool translateQbCls(Translator& t) {
  std::string argument = trimmed(basic::mid(t.stmt, 4));
  orOnTheTerminal(t, "ixqcls(" + qbInt(t, argument) + ");", translateCls);
  return true;
}

// COLOR 14 -> if (ixqcolours()) ixqcolor(14, -1); else { COLOR((int)(14), -1); }
bool translateQbColor(Translator& t) {
  std::vector<std::string> items = qbArguments(basic::mid(t.stmt, 6));
  if (items.size() > 3) finalError(t);
  items.resize(2);
  std::string call = "ixqcolor(" + qbInt(t, items[0]) + ", " + qbInt(t, items[1]) + ");";
  if (items[0].empty()) {
    emitIndented(t, call + t.sourceComment);
    return true;
  }
  orOnTheTerminal(t, call, translateColor);
  return true;
}

// LOCATE 5, 10 -> if (ixqcolours()) ixqlocate(5, 10); else { printf("\033[%d;%d;f", ...); }
bool translateQbLocate(Translator& t) {
  std::vector<std::string> items = qbArguments(basic::mid(t.stmt, 7));
  if (items.empty() || items.size() > 5) finalError(t);
  bool terminalForm = items.size() == 2 && !items[0].empty() && !items[1].empty();
  items.resize(2);
  std::string call = "ixqlocate(" + qbInt(t, items[0]) + ", " + qbInt(t, items[1]) + ");";
  if (terminalForm) orOnTheTerminal(t, call, translateLocate);
  else emitIndented(t, call + t.sourceComment);
  return true;
}

// VIEW PRINT 2 TO 20 ->
//   if (ixqcolours()) { if (ixqviewprint(2, 20) < 0) qb__error(5, 7); }
//   else { qb__viewprint(2, 20, 7); }
bool translateQbViewPrint(Translator& t) {
  ViewPrintRows rows = viewPrintRows(t);
  orOnTheTerminal(t,
                  "{ if (ixqviewprint(" + rows.top + ", " + rows.bottom + ") < 0) qb__error(5, " +
                      std::to_string(t.lineNumber) + "); }",
                  translateViewPrint);
  markUsed(t, Routine::qb_error);
  return true;
}

// WIDTH 80, 60 -> if (ixqwidth(80, 60) < 0) qb__error(5, 7);   (the terminal keeps its
// size; WIDTH of a file or a device is another statement)
bool translateQbWidth(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 6));
  if (text.empty() || text[0] == '#' || text[0] == '"' || startsWith(text, "LPRINT"))
    return false;
  std::vector<std::string> items = qbArguments(text);
  if (items.empty() || items.size() > 2 || (items[0].empty() && items.size() == 1)) finalError(t);
  items.resize(2);
  emitChecked(t, "ixqwidth(" + qbInt(t, items[0]) + ", " + qbInt(t, items[1]) + ")");
  return true;
}

}  // namespace

bool translateQbText(Translator& t) {
  const std::string& s = t.stmt;
  if (keyword(s, "CLS")) return translateQbCls(t);
  if (keyword(s, "COLOR")) return translateQbColor(t);
  if (keyword(s, "LOCATE")) return translateQbLocate(t);
  if (keyword(s, "VIEW PRINT")) return translateQbViewPrint(t);
  if (keyword(s, "WIDTH")) return translateQbWidth(t);
  return false;
}

}  // namespace vorn
