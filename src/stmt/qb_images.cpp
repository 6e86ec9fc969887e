// GET and PUT of QuickBASIC's graphics screens, with its array layout
// (see the ix library): the array goes with its size in bytes from the
// element given, its element size and whether its elements are integers,
// so that the library can check the fit and store the header as
// QuickBASIC programs read it. The window dialect's GET (x, y), w, h, a
// and PUT with four or more values, and file GET and PUT, are left alone.
#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"
#include "stmt/graphics.h"
#include "stmt/qb_graphics.h"

namespace vorn {

namespace {

// 'A%' or 'A%(5)' as the C arguments: address, bytes to the array's end,
// element size, integer elements.
std::string arrayArguments(Translator& t, const std::string& text) {
  std::string name = trimmed(text.substr(0, text.find('(')));
  if (name.empty() || name.find_first_of(" +-*/\"") != std::string::npos) finalError(t);
  std::string element = qbNumber(t, text.find('(') == std::string::npos ? name + "(0)" : text);
  bool integer = endsWith(name, "%") || endsWith(name, "&");
  return "(void *)&" + element + ", (long)(sizeof(" + name + ") - ((char *)&" + element +
         " - (char *)&" + name + "[0])), (int)sizeof(" + element + "), " +
         (integer ? "1" : "0") + ", " + std::to_string(t.lineNumber);
}

// GET (x1, y1)-(x2, y2), A% -> ixqget(0, x1, y1, 0, x2, y2, <A%>);
bool translateQbGet(Translator& t) {
  std::string text = basic::mid(t.stmt, 4);
  QbPoint a, b;
  if (!takeQbPoint(t, text, a) || !startsWith(text, "-")) return false;
  text = text.substr(1);
  if (!takeQbPoint(t, text, b) || !startsWith(text, ",")) finalError(t);
  std::vector<std::string> items = qbArguments(text.substr(1));
  if (items.size() != 1) finalError(t);
  emitIndented(t, std::string("ixqget(") + (a.step ? "1" : "0") + ", " + a.x + ", " + a.y + ", " +
                      (b.step ? "1" : "0") + ", " + b.x + ", " + b.y + ", " +
                      arrayArguments(t, items[0]) + ");" + t.sourceComment);
  return true;
}

int actionNumber(const std::string& action) {
  const char* const names[] = {"PSET", "PRESET", "AND", "OR", "XOR"};
  for (int k = 0; k < 5; ++k)
    if (action == names[k]) return k;
  return action.empty() ? 4 : -1;
}

// PUT (x, y), A%, PSET -> ixqput(0, x, y, <A%>, 0);   XOR when no action is given
bool translateQbPut(Translator& t) {
  std::string text = basic::mid(t.stmt, 4);
  QbPoint p;
  if (!takeQbPoint(t, text, p) || !startsWith(text, ",")) return false;
  std::vector<std::string> items = qbArguments(text.substr(1));
  if (items.empty() || items.size() > 2) return false;
  int action = actionNumber(items.size() == 2 ? items[1] : "");
  if (action < 0) return false;
  std::string arguments = arrayArguments(t, items[0]);
  std::size_t line = arguments.rfind(", ");
  emitIndented(t, std::string("ixqput(") + (p.step ? "1" : "0") + ", " + p.x + ", " + p.y + ", " +
                      arguments.substr(0, line) + ", " + std::to_string(action) +
                      arguments.substr(line) + ");" + t.sourceComment);
  return true;
}

}  // namespace

bool translateQbImages(Translator& t) {
  if (startsWith(t.stmt, "GET ") || startsWith(t.stmt, "GET(")) return translateQbGet(t);
  if (startsWith(t.stmt, "PUT ") || startsWith(t.stmt, "PUT(")) return translateQbPut(t);
  return false;
}

}  // namespace vorn
