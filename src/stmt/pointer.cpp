// Input from the graphics window: XREQST (a text typed at a point), GCGET
// and XPOINTER (the pointer position and its buttons), XWARP (moving the
// pointer).
#include <string>

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/graphics.h"
#include "stmt/stmt.h"

namespace vorn {

// XREQST (x, y), T$, S% -> S% = ixreqst((int)(x),(int)(y),T$);
void translateXreqst(Translator& t) {
  std::string text = basic::mid(t.stmt, 7);
  rewriteGraphicsText(t, text);
  if (tokenix(t, text, ',') != 3) countError(t);
  std::string shown = t.tmp[2];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  // Slot 3 still holds the status variable of the first split.
  emitIndented(t, t.tmp[3] + " = ixreqst((int)(" + x + "),(int)(" + y + ")," + shown + ");" +
                      t.sourceComment);
  t.handled = true;
}

// GCGET (x, y), S%, a, b -> S%=ixreqlo((int)b,(int)a,&x,&y);
void translateGcget(Translator& t) {
  int n = tokenix(t, rewrittenArguments(t, 7), ',');
  if (n < 2 || n > 4) finalError(t);
  if (n <= 2) t.tmp[3] = '0';
  if (n <= 3) t.tmp[4] = '1';
  t.tmp[0] = t.tmp[2];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  emitIndented(t, t.tmp[0] + "=ixreqlo(" + intCast(t, t.tmp[4]) + "," + intCast(t, t.tmp[3]) + ",&" + x +
                      ",&" + y + ");" + t.sourceComment);
  t.handled = true;
}

// XPOINTER (x, y), B%, S%, a, b -> S%=ixwptrq(&x,&y,&B%,(int)a,(int)b);
void translateXpointer(Translator& t) {
  int n = tokenix(t, rewrittenArguments(t, 10), ',');
  if (n < 3 || n > 5) finalError(t);
  if (n <= 3) t.tmp[4] = '1';
  if (n <= 4) t.tmp[5] = '1';
  t.tmp[0] = t.tmp[2];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  emitIndented(t, t.tmp[3] + "=ixwptrq(&" + x + ",&" + y + ",&" + t.tmp[0] + "," +
                      intCast(t, t.tmp[4]) + "," + intCast(t, t.tmp[5]) + ");" + t.sourceComment);
  t.handled = true;
}

// XWARP (x, y) -> ixwarp((int)(x),(int)(y));
void translateXwarp(Translator& t) {
  std::string point = rewrittenArguments(t, 6);
  // The point without its parentheses: a blank for the first, the last dropped.
  std::string inner = point.size() < 2 ? "" : ' ' + withoutEnds(point);
  if (tokenix(t, inner, ',') != 2) countError(t);
  emitIndented(t, "ixwarp((int)(" + t.tmp[1] + "),(int)(" + t.tmp[2] + "));" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
