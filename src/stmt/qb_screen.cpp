// QuickBASIC's screen statements: SCREEN with a graphics mode and pages
// (and SCREEN 0 back to the terminal), PCOPY, VIEW, WINDOW, PALETTE, and the waits that
// games time themselves with, SLEEP and WAIT &H3DA. SCREEN 10 and the
// window forms of SCREEN stay with the window translator.
#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/graphics.h"
#include "stmt/qb_graphics.h"

namespace vorn {

namespace {

bool keyword(const std::string& stmt, const char* word) {
  std::size_t n = std::char_traits<char>::length(word);
  return startsWith(stmt, word) && (stmt.size() == n || stmt[n] == ' ' || stmt[n] == '(');
}

// SCREEN 12 -> ixqscreen(12);   SCREEN 7, 0, 1, 0 -> ixqscreen(7); ixqpage(1, 0);
// SCREEN , , 0, 1 -> ixqpage(0, 1);   (the colour switch of composite
// monitors changes nothing on ours)
bool translateQbScreenMode(Translator& t) {
  std::vector<std::string> items = qbArguments(basic::mid(t.stmt, 8));
  if (items.empty() || startsWith(items[0], "(") || items[0] == "10") return false;
  if (items.size() > 4) finalError(t);
  if (items[0].empty() && items.size() == 1) return false;
  items.resize(4);
  if (items[0].empty() && items[2].empty() && items[3].empty()) {
    emitIndented(t, "/* SCREEN: the colour switch alone */" + t.sourceComment);
    return true;
  }
  if (!items[0].empty()) emitChecked(t, "ixqscreen(" + qbInt(t, items[0]) + ")");
  if (!items[2].empty() || !items[3].empty())
    emitChecked(t, "ixqpage(" + qbInt(t, items[2]) + ", " + qbInt(t, items[3]) + ")");
  t.hdr.graphics = true;
  return true;
}

// PCOPY 1, 0 -> ixqpcopy(1, 0);
bool translatePcopy(Translator& t) {
  std::vector<std::string> items = qbArguments(basic::mid(t.stmt, 6));
  if (items.size() != 2 || items[0].empty() || items[1].empty()) finalError(t);
  emitChecked(t, "ixqpcopy(" + qbInt(t, items[0]) + ", " + qbInt(t, items[1]) + ")");
  return true;
}

// The rest after '[SCREEN] (x1, y1)-(x2, y2)', or false when the form is
// not there.
bool takeRectangle(Translator& t, std::string& text, bool& screen, QbPoint& a, QbPoint& b) {
  text = trimmed(text);
  screen = startsWith(text, "SCREEN") && text.size() > 6 && (text[6] == ' ' || text[6] == '(');
  if (screen) text = text.substr(6);
  if (!takeQbPoint(t, text, a) || !startsWith(text, "-")) return false;
  text = text.substr(1);
  return takeQbPoint(t, text, b) && !a.step && !b.step;
}

// VIEW -> ixqview(0, 0, 0, 0, 0, 0, -1, -1);
// VIEW SCREEN (x1, y1)-(x2, y2), c, b -> ixqview(1, 1, x1, y1, x2, y2, c, b);
bool translateView(Translator& t) {
  std::string text = basic::mid(t.stmt, 5);
  if (trimmed(text).empty()) {
    emitChecked(t, "ixqview(0, 0, 0, 0, 0, 0, -1, -1)");
    return true;
  }
  bool screen;
  QbPoint a, b;
  if (!takeRectangle(t, text, screen, a, b)) finalError(t);
  std::vector<std::string> items = qbTrailingArguments(t, text, 2);
  emitChecked(t, std::string("ixqview(1, ") + (screen ? "1" : "0") + ", (int)(" + a.x +
                      "), (int)(" + a.y + "), (int)(" + b.x + "), (int)(" + b.y + "), " +
                      qbInt(t, items[0]) + ", " + qbInt(t, items[1]) + ")");
  return true;
}

// WINDOW (x1, y1)-(x2, y2) -> ixqwindow(1, 0, x1, y1, x2, y2);   WINDOW -> ixqwindow(0, ...);
bool translateWindow(Translator& t) {
  std::string text = basic::mid(t.stmt, 7);
  if (trimmed(text).empty()) {
    emitChecked(t, "ixqwindow(0, 0, 0, 0, 0, 0)");
    return true;
  }
  bool screen;
  QbPoint a, b;
  if (!takeRectangle(t, text, screen, a, b) || !text.empty()) finalError(t);
  emitChecked(t, std::string("ixqwindow(1, ") + (screen ? "1" : "0") + ", " + a.x + ", " + a.y +
                     ", " + b.x + ", " + b.y + ")");
  return true;
}

// PALETTE -> ixqpalreset();   PALETTE 1, 63 -> ixqpalette(1, 63);
// PALETTE USING A&(0) -> one ixqpalette per attribute, from the array's element on
// The four-value PALETTE of the window dialect is left to its translator.
bool translateQbPalette(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 8));
  if (text.empty()) {
    emitChecked(t, "ixqpalreset()");
    return true;
  }
  if (startsWith(text, "USING ")) {
    std::string element = trimmed(text.substr(6));
    std::size_t open = element.find('(');
    std::string name = open == std::string::npos ? element : trimmed(element.substr(0, open));
    if (open == std::string::npos) element += "(0)";
    std::string first = qbNumber(t, element);
    // From the element to the array's end, for at most the screen's attributes.
    emitIndented(t, "{ int k__, n__ = (int)(sizeof(" + name + ") / sizeof(" + name + "[0]) - (&" +
                        first + " - &" + name + "[0])); for (k__ = 0; k__ < n__ && k__ < ixqcolours(); k__++) ixqpalette(k__, (double)(&" +
                        first + ")[k__]); }" + t.sourceComment);
    return true;
  }
  std::vector<std::string> items = qbArguments(text);
  if (items.size() != 2) return false;
  emitChecked(t, "ixqpalette(" + qbInt(t, items[0]) + ", " + qbNumber(t, items[1]) + ")");
  return true;
}

// SLEEP 2 -> ixqsleep(2);   SLEEP -> ixqsleep(0);
bool translateSleep(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 6));
  emitIndented(t, "ixqsleep(" + qbNumber(t, text, "0") + ");" + t.sourceComment);
  return true;
}

// WAIT &H3DA, 8 -> ixqwait(0x3DA, 8, 0);
bool translateWait(Translator& t) {
  std::vector<std::string> items = qbArguments(basic::mid(t.stmt, 5));
  if (items.size() < 2 || items.size() > 3) finalError(t);
  items.resize(3);
  emitIndented(t, "ixqwait(" + qbInt(t, items[0]) + ", " + qbInt(t, items[1]) + ", " +
                      qbInt(t, items[2], "0") + ");" + t.sourceComment);
  return true;
}

}  // namespace

bool translateQbScreen(Translator& t) {
  const std::string& s = t.stmt;
  if (keyword(s, "SCREEN")) return translateQbScreenMode(t);
  if (keyword(s, "VIEW") && !keyword(s, "VIEW PRINT")) return translateView(t);
  if (keyword(s, "WINDOW")) return translateWindow(t);
  if (keyword(s, "PALETTE")) return translateQbPalette(t);
  if (keyword(s, "SLEEP")) return translateSleep(t);
  if (keyword(s, "WAIT")) return translateWait(t);
  if (keyword(s, "PCOPY")) return translatePcopy(t);
  return false;
}

}  // namespace vorn
