// SELECT CASE. The tested value goes once into a temporary of its own
// block (sel__1, sel__2 ... by nesting depth; sel__S1 ... for strings), and
// the CASEs become an if / else if / else chain over it:
//   SELECT CASE N%   ->  { / long sel__1 = N%;
//   CASE 1, 3 TO 5   ->  if(sel__1 == 1 || (sel__1 >= 3 && sel__1 <= 5)) / {
//   CASE IS > 9      ->  } / else if(sel__1 > 9) / {
//   CASE ELSE        ->  } / else / {
//   END SELECT       ->  } / }
// A block whose CASEs are all lists of integer literals, over an integer
// selector, is a switch; every CASE but the first ends the one before it:
//   SELECT CASE N%   ->  switch(N%) / {
//   CASE 1, 3        ->  case 1: / case 3:
//   CASE 2           ->  break; / case 2:
//   CASE ELSE        ->  break; / default:
//   END SELECT       ->  break; / }
#include <string>
#include <vector>

#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/structures.h"
#include "core/translator.h"
#include "expr/string_expr.h"
#include "stmt/blocks.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// The C type of the temporary: integers are held in a long, a single in a
// float (so that CASE .1 matches what a SINGLE holds), the rest in a
// double; empty for a string.
std::string selectorType(const Translator& t, const std::string& text) {
  switch (vartyp(t, text)) {
    case kString: case kStringElem: case kStringExpr: return "";
    case kInteger: case kLong: case kByte:
    case kShortElem: case kIntElem: case kLongElem: case kByteElem: return "long";
    case kSingle: case kSingleElem: return "float";
    case kConstName: return isStringConst(t, text) ? "" : "double";
    default: return "double";
  }
}

[[noreturn]] void selectError(Translator& t, const std::string& what) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line +
                  "\nvorn: " + what);
}

OpenSelect& innermost(Translator& t, const char* keyword) {
  if (t.selects.empty()) selectError(t, std::string(keyword) + " without SELECT CASE");
  return t.selects.back();
}

// 1-based position of " TO " outside strings and parentheses, or 0.
long rangeKeyword(const std::string& item) {
  int depth = 0;
  bool quote = false;
  for (long p = 1; p <= static_cast<long>(item.size()); ++p) {
    char c = charAt(item, p);
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && c == ' ' && textAt(item, p, " TO ")) return p;
  }
  return 0;
}

// The relational operator at the start of the text after IS.
std::string leadingOperator(const std::string& text) {
  for (const char* op : {"<>", "<=", ">=", "=", "<", ">"})
    if (startsWith(text, op)) return op;
  return "";
}

// One comparison of the selector with a value.
std::string compare(Translator& t, const OpenSelect& s, const std::string& op,
                    const std::string& valueText) {
  // A string CASE for a number, or a number for a string, is QuickBASIC's
  // Type mismatch.
  if (isStringText(t, trimmed(valueText)) != s.cType.empty()) selectError(t, "Type mismatch");
  std::string value = cExpression(t, valueText);
  if (s.cType.empty()) return cStringComparison(t, s.selector, op, value);
  int code = vartyp(t, valueText);
  if (s.cType == "float" && code != kInteger && code != kLong) value = "(float)(" + value + ")";
  std::string cOp = op == "=" ? "==" : op == "<>" ? "!=" : op;
  return s.selector + " " + cOp + " " + value;
}

// Whether "low TO high" of two number literals takes no number (C
// compilers warn of the test that can never hold).
bool emptyRange(const Translator& t, const OpenSelect& s, const std::string& low,
                const std::string& high) {
  if (s.cType.empty()) return false;
  std::string lowText = trimmed(low), highText = trimmed(high);
  bool lowLiteral = false, highLiteral = false;
  int lowCode = vartyp(t, lowText, lowLiteral), highCode = vartyp(t, highText, highLiteral);
  bool numbers = lowLiteral && highLiteral && lowCode != kString && highCode != kString;
  return numbers && basic::val(lowText) > basic::val(highText);
}

// One item of a CASE list: a value, "low TO high" or "IS op value".
// A range in a list of several items is put in parentheses.
std::string caseTest(Translator& t, const OpenSelect& s, const std::string& item, bool alone) {
  if (startsWith(item, "IS ") || startsWith(item, "IS=") || startsWith(item, "IS<") ||
      startsWith(item, "IS>")) {
    std::string rest = trimmed(basic::mid(item, 3));
    std::string op = leadingOperator(rest);
    if (op.empty()) selectError(t, "Missing relational operator after CASE IS");
    return compare(t, s, op, trimmed(basic::mid(rest, static_cast<long>(op.size()) + 1)));
  }
  long to = rangeKeyword(item);
  if (to == 0) return compare(t, s, "=", item);
  if (emptyRange(t, s, basic::left(item, to - 1), basic::mid(item, to + 4))) return "0";
  std::string range = compare(t, s, ">=", basic::left(item, to - 1)) + " && " +
                      compare(t, s, "<=", basic::mid(item, to + 4));
  return alone ? range : "(" + range + ")";
}

// SELECT CASE N% -> switch(N%) / {
void openSwitch(Translator& t, OpenSelect& s, const std::string& text) {
  s.isSwitch = true;
  s.loops = t.loops.size();
  openBlock(t, "switch(" + cExpression(t, text) + ")");
  t.selects.push_back(s);
  openStructure(t, "SELECT", "SELECT CASE without END SELECT");
  t.handled = true;
}

// The case labels of one CASE, after the break of the CASE before it; the
// statements of a CASE stand one step further in.
void writeCaseLabels(Translator& t, OpenSelect& s, const std::vector<std::string>& labels) {
  if (s.caseOpen) {
    emitIndented(t, "break;");
    setBraceDepth(t, t.braceDepth - 1);
  }
  for (std::size_t i = 0; i < labels.size(); ++i)
    emitIndented(t, labels[i] + (i == 0 ? t.sourceComment : ""));
  setBraceDepth(t, t.braceDepth + 1);
  s.caseOpen = true;
  t.handled = true;
}

}  // namespace

// SELECT CASE X$ -> { / char sel__S1[LMAX]; / strcpy(sel__S1, X$);
void translateSelect(Translator& t) {
  std::string text = trimmed(basic::mid(t.stmt, 12));
  dblslash(text);
  if (text.empty()) selectError(t, "Missing expression after SELECT CASE");
  OpenSelect s;
  s.cType = selectorType(t, text);
  s.line = t.lineNumber;
  if (s.cType == "long" && t.switchSelects.count(t.lineNumber) != 0) {
    openSwitch(t, s, text);
    return;
  }
  std::string depth = std::to_string(t.selects.size() + 1);
  emitIndented(t, "{");
  setBraceDepth(t, t.braceDepth + 1);
  std::string value = cExpression(t, text);
  if (s.cType.empty()) {
    s.selector = "sel__S" + depth;
    emitIndented(t, "char " + s.selector + "[LMAX];" + t.sourceComment);
    emitIndented(t, "strcpy(" + s.selector + ", " + cStringValue(t, value) + ");");
  } else {
    s.selector = "sel__" + depth;
    emitIndented(t, s.cType + " " + s.selector + " = " + value + ";" + t.sourceComment);
  }
  t.selects.push_back(s);
  openStructure(t, "SELECT", "SELECT CASE without END SELECT");
  t.handled = true;
}

// CASE 1, 2 -> if(sel__1 == 1 || sel__1 == 2) / {   (else if for later CASEs)
void translateCase(Translator& t) {
  requireStructure(t, {"SELECT"}, "CASE without SELECT CASE");
  OpenSelect& s = innermost(t, "CASE");
  std::string list = trimmed(basic::mid(t.stmt, 5));
  dblslash(list);
  if (s.isSwitch) {
    std::vector<std::string> labels;
    if (list == "ELSE") labels.push_back("default:");
    else
      for (const std::string& item : splitItems(t, list, ',')) labels.push_back("case " + trimmed(item) + ":");
    writeCaseLabels(t, s, labels);
    return;
  }
  if (list == "ELSE") {
    if (s.caseOpen) {
      reopenBlock(t, "else");
    } else {
      emitIndented(t, "{" + t.sourceComment);
      setBraceDepth(t, t.braceDepth + 1);
    }
    s.caseOpen = true;
    t.handled = true;
    return;
  }
  std::vector<std::string> items = splitItems(t, list, ',');
  if (items.empty()) selectError(t, "Missing value after CASE");
  std::string test;
  for (const std::string& item : items) test += (test.empty() ? "" : " || ") + caseTest(t, s, item, items.size() == 1);
  if (s.caseOpen) reopenBlock(t, "else if(" + test + ")");
  else openBlock(t, "if(" + test + ")");
  s.caseOpen = true;
  t.handled = true;
}

// END SELECT -> } / }
void translateEndSelect(Translator& t) {
  closeStructure(t, {"SELECT"}, "END SELECT without SELECT CASE");
  OpenSelect& s = innermost(t, "END SELECT");
  if (s.isSwitch && s.caseOpen) {
    emitIndented(t, "break;");
    setBraceDepth(t, t.braceDepth - 1);
  } else if (s.caseOpen) {
    closeBlock(t);
  }
  closeBlock(t);
  t.selects.pop_back();
}

}  // namespace vorn
