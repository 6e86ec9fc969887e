// Images: SAVEGIF, LOADGIF and GIFINFO for GIF files, GET and XGETGE to
// read a rectangle or a window's geometry, PUT and XANIM to draw a stored
// image.
#include <string>

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/console.h"
#include "stmt/graphics.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

std::string rewritten(Translator& t, std::string text) {
  rewriteGraphicsText(t, text);
  return text;
}

}  // namespace

// SAVEGIF F$ -> ixdogif(F$);   SAVEGIF F$ + ".gif" -> sprintf(tws__S,...); ixdogif(tws__S);
void translateSavegif(Translator& t) {
  std::string file = argumentText(t, 8);
  dblslash(file);
  if (vartyp(t, file) == kStringExpr) {
    stagestr(t, file);
    file = "tws__S";
  }
  emitIndented(t, "ixdogif(" + file + ");" + t.sourceComment);
  t.handled = true;
}

// LOADGIF (x, y), F$, a, b -> ixldgif((int)(x),(int)(y),F$,(int)(a),(int)(b));
void translateLoadgif(Translator& t) {
  std::string text = argumentText(t, 8);
  if (charAt(text, 1) != '(') return;
  rewriteGraphicsText(t, text);
  int n = tokenix(t, text, ',');
  if (n < 2) return;
  std::string file = t.tmp[2];
  dblslash(file);
  rewriteGraphicsText(t, file);
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  // Slots 3 and 4 still hold the first split's items.
  std::string third = n > 2 ? rewritten(t, t.tmp[3]) : "0";
  std::string fourth = n > 3 ? rewritten(t, t.tmp[4]) : "-1";
  if (tokenix(t, file, '+') > 1) {
    stagestr(t, file);
    file = "tws__S";
  }
  emitIndented(t, "ixldgif((int)(" + x + "),(int)(" + y + ")," + file + ",(int)(" + third +
                      "),(int)(" + fourth + "));" + t.sourceComment);
  t.hdr.graphics = true;
  t.handled = true;
  applyUpdateRule(t);
}

// GIFINFO F$, W%, H%, C% -> gifinfo(F$, GInf__); W% = GInf__[0]; H% = GInf__[1]; ...
void translateGifinfo(Translator& t) {
  int n = tokenix(t, rewrittenArguments(t, 8), ',');
  if (n < 2) return;
  std::string results = t.indent + t.tmp[2] + " = GInf__[0]; ";
  if (n > 2) results += t.tmp[3] + " = GInf__[1]; ";
  if (n > 3) results += t.tmp[4] + " = GInf__[2];";
  emitIndented(t, "gifinfo(" + t.tmp[1] + ", GInf__);" + t.sourceComment);
  emit(t, results);
  t.hdr.graphics = true;
  t.handled = true;
}

// GET (x, y), w, h, P% -> ixpicget((int)(x),(int)(y),(int)(w),(int)(h),P%);
// XGETGE (x, y), w, h, n -> ixgetge(n,&x,&y,&w,&h);
void translateGet(Translator& t) {
  bool get = charAt(t.stmt, 1) == 'G';
  std::string text = rewrittenArguments(t, get ? 4 : 7);
  if (charAt(text, 1) != '(' || tokenix(t, text, ',') != 4) getCountError(t);
  std::string width = t.tmp[2];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) return;
  // Slots 3 and 4 are still those of the first split.
  if (get)
    emitIndented(t, "ixpicget((int)(" + x + "),(int)(" + y + "),(int)(" + width + "),(int)(" +
                        t.tmp[3] + ")," + t.tmp[4] + ");" + t.sourceComment);
  else
    emitIndented(t, "ixgetge(" + t.tmp[4] + ",&" + x + ",&" + y + ",&" + width + ",&" +
                        t.tmp[3] + ");" + t.sourceComment);
  t.handled = true;
}

// PUT (x, y), P%, w, h[, (sx, sy)[, sw, sh]]
//   -> ixpicput((int)(x),(int)(y),P%,(int)(w),(int)(h),(int)(sx),(int)(sy),(int)(sw),(int)(sh));
// XANIM the same -> ixpicanim(...);
void translatePut(Translator& t) {
  bool put = charAt(t.stmt, 1) == 'P';
  std::string text = rewrittenArguments(t, put ? 4 : 6);
  int n = charAt(text, 1) == '(' ? tokenix(t, text, ',') : 0;
  if (n != 4 && n != 5 && n != 7) countError(t);
  std::string image = t.tmp[2];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) return;
  // The source corner, when given, lands in slots 1 and 2.
  if (n > 4 && splitpoint(t, t.tmp[5]) != 2) return;
  if (n == 5) {
    t.tmp[6] = t.tmp[3] + "-" + t.tmp[1];
    t.tmp[7] = t.tmp[4] + "-" + t.tmp[2];
  } else if (n == 4) {
    t.tmp[1] = t.tmp[2] = '0';
    t.tmp[6] = t.tmp[3];
    t.tmp[7] = t.tmp[4];
  }
  std::string routine = put ? "ixpicput" : "ixpicanim";
  emitIndented(t, routine + "((int)(" + x + "),(int)(" + y + ")," + image + ",(int)(" +
                      t.tmp[3] + "),(int)(" + t.tmp[4] + "),(int)(" + t.tmp[1] + "),(int)(" +
                      t.tmp[2] + "),(int)(" + t.tmp[6] + "),(int)(" + t.tmp[7] + "));" +
                      t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
