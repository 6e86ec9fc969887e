// Graphics drawing statements: LINE (line, box, filled box), PSET, CIRCLE,
// MARKER, PLINE, PMARKER, FAREA, XTEXT, XUPDATE and XCLS. Each becomes one
// or a few calls of the ix graphics library; the drawing ones end with the
// window update line unless -u is given.
#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/messages.h"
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

// ',,' gives no item in a split; a blank between the commas keeps the
// omitted argument as an empty item, so 'LINE (0, 0)-(9, 9),,B' is a box.
std::string keepOmittedArguments(const std::string& text) {
  std::string result;
  bool inString = false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') inString = !inString;
    else if (!inString && c == '(') ++depth;
    else if (!inString && c == ')') --depth;
    result += c;
    bool topLevel = !inString && depth == 0;
    if (topLevel && c == ',' && i + 1 < text.size() && text[i + 1] == ',') result += ' ';
  }
  return result;
}

struct Corners {
  std::string x1, y1, x2, y2;
};

// The box: both x values first, then both y values.
void emitBox(Translator& t, const Corners& c, const std::string& colour,
             const std::string& boxMode) {
  std::string modeText = "),2);";
  if (boxMode == "BF") {
    // An omitted colour keeps the fill colour already set.
    std::string fill = colour.empty() ? "" : "ixsetfc(" + intCast(t, colour) + "); ";
    emitIndented(t, fill + "ixsetfs(1, 1);");
    modeText = "),1);";
  }
  emitIndented(t, "ixbox((int)(" + c.x1 + "),(int)(" + c.x2 + "),(int)(" + c.y1 +
                      "),(int)(" + c.y2 + modeText + t.sourceComment);
}

// A number literal that fits the short points of ixline unchanged.
bool isSmallLiteral(const std::string& text) {
  std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (start == text.size()) return false;
  for (std::size_t i = start; i < text.size(); ++i)
    if (!isDigit(text[i]) && text[i] != '.') return false;
  double v = basic::val(text);
  return v >= -16000 && v <= 16000;
}

// The first point goes into row 1 of xy__pos, the second into row 0. Other
// than small literals, the points go through xy__line, which cuts the
// segment to what the short points can hold rather than let them wrap.
void emitLine(Translator& t, const Corners& c) {
  if (!isSmallLiteral(c.x1) || !isSmallLiteral(c.y1) || !isSmallLiteral(c.x2) ||
      !isSmallLiteral(c.y2)) {
    markUsed(t, Routine::XY_LINE);
    emitIndented(t, "xy__line((double)(" + c.x1 + "),(double)(" + c.y1 + "),(double)(" + c.x2 +
                        "),(double)(" + c.y2 + "));" + t.sourceComment);
    return;
  }
  emitIndented(t, "xy__pos[1][0]=" + c.x1 + "; xy__pos[1][1]=" + c.y1 + ";" + t.sourceComment);
  emitIndented(t, "xy__pos[0][0]=" + c.x2 + "; xy__pos[0][1]=" + c.y2 + ";");
  emitIndented(t, "ixline(2,xy__pos);");
}

void warnDashingStyle(Translator& t) {
  say(t, "WARNING: dashing style is not supported in LINE command ! Ignored.\n");
  say(t, "Set the dashing style with SET DMOD in line No." + fmtD(t.lineNumber) + " \n");
}

// The library reads a point array as rows of two short integers; a known
// array of another element type would be read as garbage.
void requireShortPoints(Translator& t, const std::string& points) {
  std::string name = trimmed(points);
  if (endsWith(name, "()")) name.resize(name.size() - 2);
  if (endsWith(name, "_%")) return;
  bool known = false;
  for (const std::string& entry : t.arrayNames) known = known || entry == name + "(";
  if (!known) return;
  fatal(t, 1, "ERROR in line" + basic::str(t.lineNumber) +
                  ": the points must be an array of short integers (a name ending in _%), not " +
                  name + "\n" + t.stmt);
}

// PLINE, PMARKER and FAREA: a count and a point array, optional colour.
void translatePointArray(Translator& t, long from, const std::string& colourCall,
                         const std::string& drawCall) {
  int n = tokenix(t, basic::mid(t.stmt, from), ',');
  if (n < 2) finalError(t);
  requireShortPoints(t, t.tmp[2]);
  std::string count = intArgument(t, rewritten(t, t.tmp[1]));
  std::string points = rewritten(t, t.tmp[2]);
  if (n > 2) emitIndented(t, colourCall + intArgument(t, rewritten(t, t.tmp[3])) + ");");
  emitIndented(t, drawCall + count + "," + points + ");" + t.sourceComment);
  applyUpdateRule(t);
  t.handled = true;
}

}  // namespace

// LINE (0, 0)-(9, 9), c  -> ixsetlc((int)c); xy__pos[1][0]=0; ... ixline(2,xy__pos);
// LINE (x1, y1)-(x2, y2) -> xy__line((double)(x1),(double)(y1),(double)(x2),(double)(y2));
// LINE (x1, y1)-(x2, y2), c, B[F] -> ixsetlc((int)c); [ixsetfc ...] ixbox(...);
void translateLine(Translator& t) {
  std::string text = rewritten(t, basic::mid(t.stmt, 5));
  int n = tokenix(t, keepOmittedArguments(text), '-', ',');
  if (n < 2) finalError(t);
  std::string second = t.tmp[2];
  Corners c;
  if (!readPoint(t, t.tmp[1], c.x1, c.y1) || !readPoint(t, second, c.x2, c.y2))
    finalError(t);
  // Slots 3 to 5 still hold the colour, box mode and style of the first split.
  std::string colour;
  if (n > 2) {
    colour = rewritten(t, t.tmp[3]);
    if (!colour.empty()) emitIndented(t, "ixsetlc(" + intCast(t, colour) + ");");
  }
  if (n > 4) warnDashingStyle(t);
  if (n > 3 && !t.tmp[4].empty()) emitBox(t, c, colour, t.tmp[4]);
  else emitLine(t, c);
  applyUpdateRule(t);
  t.hdr.graphics = true;
  t.handled = true;
}

// PSET (x, y), c -> ixpset((int)(x),(int)(y),(int)(c));   PSET (x, y) -> ...,-1);
void translatePset(Translator& t) {
  std::string text = argumentText(t, 5);
  if (charAt(text, 1) != '(') return;
  rewriteGraphicsText(t, text);
  int n = tokenix(t, text, ',');
  if (n > 2 || n < 1) finalError(t);
  std::string tail = n == 2 ? "),(int)(" + t.tmp[2] + ")" : "),-1";
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  emitIndented(t, "ixpset((int)(" + x + "),(int)(" + y + tail + ");" + t.sourceComment);
  t.hdr.graphics = true;
  t.handled = true;
}

// CIRCLE (x, y), r, c, a1, a2, asp -> ixsetlc(c); ixcirc((int)(x),(int)(y),(int)(r),a1,a2,asp);
void translateCircle(Translator& t) {
  std::string text = rewritten(t, basic::mid(t.stmt, 8));
  for (int slot = 3; slot <= 6; ++slot) t.tmp[slot].clear();
  int n = tokenix(t, text, ',');
  if (n < 2) finalError(t);
  t.tmp[0] = t.tmp[2];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  std::string call = "ixcirc((int)(" + x + "),(int)(" + y + "),(int)(" + t.tmp[0];
  if (!t.tmp[3].empty()) emitIndented(t, "ixsetlc(" + intArgument(t, t.tmp[3]) + ");");
  for (int slot = 4; slot <= 6; ++slot)
    if (!t.tmp[slot].empty()) t.tmp[slot] = doubleArgument(t, t.tmp[slot]);
  if (t.tmp[4].empty()) t.tmp[4] = "0.";
  if (t.tmp[5].empty()) t.tmp[5] = "6.2832";
  if (t.tmp[6].empty()) t.tmp[6] = "1.";
  emitIndented(t, call + ")," + t.tmp[4] + "," + t.tmp[5] + "," + t.tmp[6] + ");" +
                      t.sourceComment);
  applyUpdateRule(t);
  t.handled = true;
}

// MARKER (x, y), c -> ixsetmc(c); xy__pos[0][0]=x; xy__pos[0][1]=y; ixmarke(1,xy__pos);
void translateMarker(Translator& t) {
  std::string text = argumentText(t, 8);
  if (charAt(text, 1) != '(') return;
  rewriteGraphicsText(t, text);
  int n = tokenix(t, text, ',');
  if (n < 1) finalError(t);
  std::string colour = t.tmp[2];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  if (n >= 2) emitIndented(t, "ixsetmc(" + intArgument(t, colour) + ");");
  emitIndented(t, "xy__pos[0][0]=" + x + "; xy__pos[0][1]=" + y + ";" + t.sourceComment);
  emitIndented(t, "ixmarke(1,xy__pos);");
  applyUpdateRule(t);
  t.hdr.graphics = true;
  t.handled = true;
}

// PLINE n, p, c -> ixsetlc(c); ixline(n,p);
void translatePline(Translator& t) { translatePointArray(t, 7, "ixsetlc(", "ixline("); }

// PMARKER n, p, c -> ixsetmc(c); ixmarke(n,p);
void translatePmarker(Translator& t) { translatePointArray(t, 9, "ixsetmc(", "ixmarke("); }

// FAREA n, p, c -> ixsetfc(c); ixflare(n,p);
void translateFarea(Translator& t) {
  std::string text = rewritten(t, basic::mid(t.stmt, 7));
  int n = tokenix(t, text, ',');
  if (n < 2) finalError(t);
  requireShortPoints(t, t.tmp[2]);
  if (n > 2) emitIndented(t, "ixsetfc(" + intArgument(t, rewritten(t, t.tmp[3])) + ");");
  emitIndented(t, "ixflare(" + intArgument(t, t.tmp[1]) + "," + t.tmp[2] + ");" + t.sourceComment);
  applyUpdateRule(t);
  t.handled = true;
}

// XTEXT (x, y), T$, a, b -> ixtext(0,(int)(x),(int)(y),(float)(a),(float)(b),T$);
void translateXtext(Translator& t) {
  std::string text = rewritten(t, basic::mid(t.stmt, 7));
  int n = tokenix(t, text, ',');
  // Without a text there is nothing to write.
  if (n < 2) finalError(t);
  std::string shown = t.tmp[2];
  std::string third = n == 2 ? "0." : t.tmp[3];
  std::string fourth = n <= 3 ? "1." : t.tmp[4];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y)) finalError(t);
  if (vartyp(t, shown) == kStringExpr) {
    stagestr(t, shown);
    shown = "tws__S";
  }
  emitIndented(t, "ixtext(0,(int)(" + x + "),(int)(" + y + "),(float)(" + third +
                      "),(float)(" + fourth + ")," + shown + ");" + t.sourceComment);
  applyUpdateRule(t);
  t.handled = true;
}

// XUPDATE -> ixupdwi(0);
void translateXupdate(Translator& t) {
  emitIndented(t, "ixupdwi(0); " + t.sourceComment);
  t.handled = true;
}

// XCLS -> ixclrwi();   XCLS c -> ixsetbg((int)c); ixclrwi();
void translateXcls(Translator& t) {
  std::string colour = rewrittenArguments(t, 6);
  if (colour.empty()) emitIndented(t, "ixclrwi(); " + t.sourceComment);
  else emitIndented(t, "ixsetbg(" + intCast(t, colour) + "); ixclrwi();" + t.sourceComment);
  t.handled = true;
  applyUpdateRule(t);
}

}  // namespace vorn
