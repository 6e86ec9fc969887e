// Statements of one line each: SWAP and STOP.
#include <optional>
#include <string>
#include <vector>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "stmt/blocks.h"
#include "stmt/frames.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// The C type of a numeric TypeCode, for a temporary of the same type.
const char* numericType(int code) {
  switch (code) {
    case kShortElem: return "short";
    case kInteger: case kIntElem: return "int";
    case kLong: case kLongElem: return "long";
    case kSingle: case kSingleElem: return "float";
    case kByte: case kByteElem: return "unsigned char";
    default: return "double";
  }
}

[[noreturn]] void swapError(Translator& t) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line +
                  "\nvorn: SWAP needs two variables");
}

}  // namespace

// SWAP A%, B% -> { int sw__ = A%; A% = B%; B% = sw__; }
// SWAP A$, B$ -> { char sw__S[LMAX]; strcpy(sw__S, A$); strcpy(A$, B$); strcpy(B$, sw__S); }
void translateSwap(Translator& t) {
  std::vector<std::string> items = splitItems(t, basic::mid(t.stmt, 6), ',');
  if (items.size() != 2 || items[0].empty() || items[1].empty()) swapError(t);
  int code = vartyp(t, items[0]);
  bool isString = code == kString || code == kStringElem;
  int other = vartyp(t, items[1]);
  if (isString != (other == kString || other == kStringElem))
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line +
                    "\nvorn: Type mismatch");
  std::string a = cExpression(t, items[0]), b = cExpression(t, items[1]);
  if (isString) {
    std::optional<std::string> slot = frameSlot(t);
    std::string scratch = slot ? "char *sw__S = " + *slot + ";" : "char sw__S[LMAX];";
    emitIndented(t, concat("{ ", scratch, " strcpy(sw__S, ", a, "); strcpy(", a, ", ", b,
                           "); strcpy(", b, ", sw__S); }", t.sourceComment));
  } else {
    emitIndented(t, concat("{ ", numericType(code), " sw__ = ", a, "; ", a, " = ", b, "; ", b,
                           " = sw__; }", t.sourceComment));
  }
  t.handled = true;
}

// STOP -> fflush(stdout); fprintf(stderr, "STOP in line %d\n", N); exit(0);
// The program ends as at END, and says where.
void translateStop(Translator& t) {
  if (t.stmt != "STOP") return;
  emitIndented(t, "fflush(stdout); fprintf(stderr, \"STOP in line %d\\n\", " +
                      std::to_string(t.lineNumber) + "); exit(0);" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
