// Shared helpers of the graphics statement translators (see graphics.h).
#include "stmt/graphics.h"

#include "analysis/types.h"

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"

namespace vorn {

// Shorter text gives an empty string, which also keeps the length passed to mid from going
// negative. "(3, 4)" has 6 characters, so mid takes 4 from position 2: "3, 4".
std::string withoutEnds(const std::string& text) {
  long length = static_cast<long>(text.size());
  return length < 2 ? "" : basic::mid(text, 2, length - 2);
}

// Overwrites the low TokenList slots; translateGet and translatePut rely on slots 3 and up keeping
// the items of their earlier split.
int splitpoint(Translator& t, std::string item) {
  return tokenix(t, withoutEnds(item), ',');
}

// On false x and y are untouched, but the slots have already been overwritten.
bool readPoint(Translator& t, const std::string& item, std::string& x, std::string& y) {
  if (splitpoint(t, item) != 2) return false;
  x = t.tmp[1];
  y = t.tmp[2];
  return true;
}

// Emits at the current place in the output, so call it after the drawing call is written.
void applyUpdateRule(Translator& t) {
  if (t.opt.windowUpdate) emitIndented(t, "ixupdwi(0);");
}

// For LOADGIF `from` is 8, the blank after the 7-letter keyword, which trimming removes.
std::string argumentText(const Translator& t, long from) {
  return trimmed(basic::mid(t.stmt, from));
}

std::string rewrittenArguments(Translator& t, long from) {
  std::string text = argumentText(t, from);
  rewriteGraphicsText(t, text);
  return text;
}

std::string intArgument(const Translator& t, const std::string& text) {
  switch (vartyp(t, text)) {
    case kInteger: case kByte: case kShortElem: case kIntElem: return text;
    default: return "(int)(" + text + ")";
  }
}

// A cast binds tighter than an operator: "(int)A / 2" would convert A alone.
std::string intCast(const Translator& t, const std::string& text) {
  int code = vartyp(t, text);
  bool expression = code == kNumericExpr || code == kStringExpr;
  return expression ? "(int)(" + text + ")" : "(int)" + text;
}

std::string doubleArgument(const Translator& t, const std::string& text) {
  switch (vartyp(t, text)) {
    case kSingle: case kDouble: case kSingleElem: case kDoubleElem: return text;
    default: return "(double)(" + text + ")";
  }
}

void rewriteGraphicsText(Translator& t, std::string& text) {
  rewriteArithmeticOperators(t, text);
  rewriteSubscripts(t, text);
}

void finalError(Translator& t) {
  t.handled = false;
  cannotTranslate(t);
  stopRun(1);
}

void countError(Translator& t) {
  // No blank after "line": str puts one before a non-negative number, as STR$ does.
  fatal(t, 1, "ERROR on line" + basic::str(t.lineNumber) +
                  " probably wrong number of arguments in:\n" + t.stmt);
}

void getCountError(Translator& t) {
  fatal(t, 1, "ERROR in line" + basic::str(t.lineNumber) +
                  " probably wrong number of arguments:\n" + t.line);
}

}  // namespace vorn
