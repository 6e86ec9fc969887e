// Opening the display and windows (SCREEN, XWINDOW, also on the right of
// an assignment) and managing them: XSELWI, XCLOSE, XCURSOR, XTITLE, XCLIP
// and XNOCLI.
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

const char* const kDefaultTitle = "\"VORN\"";
const char* const kDefaultFont = "\"-misc-fixed-medium-r-normal-*-20-140-*-100-c-100-iso8859-1\"";
const char* const kDefaultWidth = "819";
const char* const kDefaultHeight = "484";

// The lines that SCREEN writes around the window call. A program that
// cannot open the display has failed, so it ends with status 1.
const char* const kDisplayLines[] = {
    "/* SCREEN initializations */",
    "if (ixopnds(\"\")==-1) exit(1);",
};
const char* const kInitialisation =
    "ixsetfs(0,0); ixsetfc(1); ixsettc(1); ixsetta(0,0); ixsetms(0,5,xy__pos);";
const char* const kFontCheck[] = {
    "if(ixsettf(1,tws__S)==1)",
    "{ fprintf(stderr,\"Requested Xfont not found: %s\\n\",tws__S); }",
};

struct WindowForm {
  std::string call;     // the ixopnwi call, source comment included
  std::string font;     // C text of the font name
  std::string staging;  // sprintf line of a title expression, or empty
  bool done = false;    // SCREEN 0: nothing more to write
};

// The line stagestr writes for `expression`, kept until the font lines are out.
std::string stagingLine(Translator& t, std::string expression) {
  PrintFormat f = printfmt(t, expression);
  t.hdr.textBuffer = true;
  return joinStatement(t, "tws__S", f);
}

void warnScreenZero(Translator& t) {
  say(t, "WARNING! SCREEN 0 is obsolete, ignored since\n");
  say(t, "there is no need to switch to tty mode.\n");
}

// 'SCREEN 10': the default window; another mode is reported and gets the
// default window too, so that the program still has somewhere to draw.
WindowForm modeForm(Translator& t, const std::string& mode) {
  WindowForm form;
  form.font = kDefaultFont;
  if (mode == "0") {
    warnScreenZero(t);
    form.done = true;
    return form;
  }
  if (mode != "10") say(t, t.stmt + " not supported! Mode must be 0 or 10\n");
  form.call = std::string("ixopnwi(100,100,") + kDefaultWidth + "," + kDefaultHeight + "," +
              kDefaultTitle + ",0);" + t.sourceComment;
  return form;
}

// '(x, y)[, w, h[, title[, font]]]' with n counting the point as two values.
// Returns false for a form that is not a window position.
bool positionForm(Translator& t, int n, WindowForm& form) {
  std::string width = t.tmp[2], height = t.tmp[3], title = t.tmp[4], font = t.tmp[5];
  std::string x, y;
  if (!readPoint(t, t.tmp[1], x, y) || n == 3) return false;
  if (n == 2) width = kDefaultWidth, height = kDefaultHeight;
  if (n <= 4) title = kDefaultTitle;
  else if (vartyp(t, title) == kStringExpr) {
    form.staging = stagingLine(t, title);
    title = "tws__S";
  }
  form.font = n > 5 ? font : kDefaultFont;
  form.call = "ixopnwi(" + intCast(t, x) + "," + intCast(t, y) + "," + intCast(t, width) + "," +
              intCast(t, height) +
              "," + title + ",0);" + t.sourceComment;
  return true;
}

void emitScreenInitialisation(Translator& t, const std::string& font) {
  emitIndented(t, kInitialisation);
  emitIndented(t, "strcpy(tws__S," + font + ");");
  for (const char* line : kFontCheck) emitIndented(t, line);
}

// XSELWI, XCLOSE and XCURSOR: the routine for the statement's keyword.
const char* windowSelectRoutine(const std::string& stmt) {
  if (startsWith(stmt, "XSELWI")) return "ixselwi";
  if (startsWith(stmt, "XCLOSE")) return "ixclswi";
  return "ixcursor";
}

}  // namespace

// SCREEN 10 -> the display check, initialisation, font check and
//   ixopnwi(100,100,819,484,"VORN",0);
// XWINDOW (x, y), w, h, T$ -> ixopnwi((int)x,(int)y,(int)w,(int)h,T$,0);
void translateScreen(Translator& t) {
  t.hdr.textBuffer = true;
  bool screen = startsWith(t.stmt, "SCREEN ");
  if (screen)
    for (const char* line : kDisplayLines) emitIndented(t, line);
  std::string text = argumentText(t, 8);
  if (text.empty()) finalError(t);
  bool position = charAt(text, 1) == '(';
  int n = tokenix(t, text, ',');
  WindowForm form;
  if (position) {
    if (!positionForm(t, n + 1, form)) return;
  } else if (n == 1) {
    form = modeForm(t, t.tmp[1]);
  } else {
    // 'SCREEN 12, 1' gives no window position.
    finalError(t);
  }
  t.handled = true;
  if (form.done) return;
  if (screen) emitScreenInitialisation(t, form.font);
  if (!form.staging.empty()) emitIndented(t, form.staging);
  std::string target = t.windowTarget.empty() ? "" : t.windowTarget + "=";
  emitIndented(t, target + form.call);
  t.hdr.graphics = true;
}

// W% = XWINDOW (x, y), w, h -> W%=ixopnwi((int)x,(int)y,(int)w,(int)h,"VORN",0);
void translateWindowAssignment(Translator& t, const std::string& target,
                               const std::string& rightSide) {
  std::string statement = t.stmt;
  t.windowTarget = target;
  t.stmt = rightSide;
  t.handled = false;
  translateScreen(t);
  t.windowTarget.clear();
  t.stmt = statement;
  // The assignment is the statement: a malformed window form ends the run.
  if (!t.handled) finalError(t);
}

// XSELWI -> ixselwi(-1);   XCLOSE n -> ixclswi((int)(n));   XCURSOR n -> ixcursor((int)(n));
void translateWindowSelect(Translator& t) {
  std::string argument = rewrittenArguments(t, 8);
  std::string tail = argument.empty() ? "(-1); " : "((int)(" + argument + ")); ";
  emitIndented(t, windowSelectRoutine(t.stmt) + tail + t.sourceComment);
  t.handled = true;
  t.hdr.graphics = true;
  applyUpdateRule(t);
}

// XTITLE T$ -> ixtitle(T$,-1);   XTITLE T$, w -> ixtitle(T$,(int)(w));
void translateXtitle(Translator& t) {
  int n = tokenix(t, basic::mid(t.stmt, 7), ',');
  if (n != 1 && n != 2) countError(t);
  std::string window = n == 1 ? "-1" : "(int)(" + t.tmp[2] + ")";
  emitIndented(t, "ixtitle(" + t.tmp[1] + "," + window + ");" + t.sourceComment);
  t.handled = true;
}

// XCLIP (x1, y1)-(x2, y2), w -> ixclip1((int)(w),(int)(x1),(int)(y1),(int)(x2),(int)(y2));
void translateXclip(Translator& t) {
  std::string text = basic::mid(t.stmt, 6);
  rewriteGraphicsText(t, text);
  if (tokenix(t, text, '-', ',') != 3) countError(t);
  std::string second = t.tmp[2];
  std::string x1, y1, x2, y2;
  if (!readPoint(t, t.tmp[1], x1, y1) || !readPoint(t, second, x2, y2)) finalError(t);
  // Slot 3 still holds the window of the first split.
  emitIndented(t, "ixclip1((int)(" + t.tmp[3] + "),(int)(" + x1 + "),(int)(" + y1 +
                      "),(int)(" + x2 + "),(int)(" + y2 + "));" + t.sourceComment);
  t.handled = true;
}

// XNOCLI w -> ixnocli((int)(w));
void translateXnocli(Translator& t) {
  emitIndented(t, "ixnocli((int)(" + rewrittenArguments(t, 7) + "));" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
