// Assignments, with or without LET. A numeric target gives one C
// assignment, a string target a strcpy or a bounded join (through the work
// string tws__S when the target is also an operand of its right side), and inside
// a FUNCTION an assignment to the FUNCTION's name a return statement.
#include <string>
#include <utility>
#include <vector>

#include "core/basic_string.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/qb_expr.h"
#include "stmt/console.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// The assignment mode lasts while one statement is translated, on every
// path out of it.
struct AssignmentMode {
  explicit AssignmentMode(Translator& t) : t(t) { t.assignmentMode = true; }
  ~AssignmentMode() { t.assignmentMode = false; }
  Translator& t;
};

// What one assignment statement is made of.
struct Assignment {
  std::string text;    // the statement
  long equals = 0;     // position of its =
  std::string target;  // trimmed
  bool functionResult = false;
  bool overlap = false;
  bool returnsBuffer = false;  // a FUNCTION's concatenation, joined in tws__S
};

// Position of the first = outside string literals; 0 when there is none
// or it is the last character.
long findEquals(const std::string& text) {
  long length = static_cast<long>(text.size());
  bool quote = false;
  for (long p = 1; p <= length; ++p) {
    char c = charAt(text, p);
    if (!quote && c == '=') return p < length ? p : 0;
    if (p >= length) break;
    if (c == '"') quote = !quote;
  }
  return 0;
}

bool isIntegerTarget(int code) {
  return code == kInteger || code == kLong || code == kByte || code == kShortElem ||
         code == kIntElem || code == kLongElem || code == kByteElem;
}

// An integer target takes a quotient or any value that is not an integer
// rounded, as BASIC stores it: rint rounds halves to even, as BASIC does.
void roundQuotient(Translator& t, Assignment& a) {
  long equals = findEquals(a.text);
  if (equals == 0) return;
  std::string value = trimmed(basic::midView(a.text, equals + 1));
  if (!holdsDivision(value) && isIntegerValued(t, value)) return;
  a.text = concat(basic::leftView(a.text, equals), " rint(", value, ")");
  t.hdr.math = true;
}

// N% = X * 1.5 -> N% = q__int(X * 1.5, line);  L& = X -> L& = q__lng(X, line):
// a value that is no integer is rounded and checked; N% = N% + 1 ->
// N% = q__intl(N% + 1, line): one that is, only checked. N% = 1 and
// N% = M% keep their text.
void checkIntegerValue(Translator& t, Assignment& a, IntegerRange range) {
  long equals = findEquals(a.text);
  if (equals == 0) return;
  std::string value = trimmed(basic::midView(a.text, equals + 1));
  std::string stored = storedInteger(t, value, range);
  if (stored != value) a.text = concat(basic::leftView(a.text, equals), " ", stored);
}

[[noreturn]] void functionNameOnBothSides(Translator& t) {
  fatal(t, 1, "SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " " + ":" + t.line +
                  "\nFunction name must be on the left side only");
}

// The target with ^, MOD and subscripts rewritten.
std::string cTarget(Translator& t, const std::string& target) {
  std::string text = target;
  dblslash(text);  // a literal in a subscript: T$(ASC("C:\")) = ...
  rewriteArithmeticOperators(t, text);
  rewriteSubscripts(t, text);
  return text;
}

// The pieces after the first, as a string expression of their own.
std::string restOfConcatenation(const std::vector<std::string>& operands) {
  std::string rest;
  for (std::size_t i = 1; i < operands.size(); ++i) rest += (i > 1 ? " + " : "") + operands[i];
  return rest;
}

// B$ + "x" + C$ -> s__join(N$, line, 3, B$, "x", C$);  B$ -> strcpy(N$,B$);
// N$ + "x" -> s__append1(N$, line, "x");  N$ + B$ + "x" -> s__append(N$, line, 2, B$, "x");
// (N$ nowhere else on the right)
std::string stringAssignment(Translator& t, Assignment& a) {
  std::string right = trimmed(basic::midView(a.text, a.equals + 1));
  dblslash(right);
  // A$ = A$ changes nothing; strcpy must not copy a string onto itself.
  if (right == a.target && !a.functionResult) return ";";
  int rightCode = vartyp(t, right);
  // Only a concatenation needs its operands. A right side without a '+'
  // is a single item, which can not reach the item limit: it is not split.
  std::vector<std::string> operands;
  if (rightCode == kStringExpr || right.find('+') != std::string::npos)
    operands = splitItems(t, right, '+');
  if (rightCode == kStringExpr) {
    int uses = 0;
    for (const std::string& operand : operands)
      if (operand == a.target) ++uses;
    if (uses == 1 && operands.size() > 1 && operands[0] == a.target && !a.functionResult) {
      std::string rest = restOfConcatenation(operands);
      return joinStatement(t, cTarget(t, a.target), printfmt(t, rest), true);
    }
    KnownItem known{rightCode, &operands};
    PrintFormat pf = printfmt(t, right, false, &known);
    a.overlap = uses > 0;
    if (a.overlap && a.functionResult) functionNameOnBothSides(t);
    if (a.overlap || a.functionResult) {
      t.hdr.textBuffer = true;
      a.returnsBuffer = a.functionResult;
      return joinStatement(t, "tws__S", pf);
    }
    return joinStatement(t, cTarget(t, a.target), pf);
  }
  KnownItem known{rightCode, nullptr};
  PrintFormat pf = printfmt(t, right, false, &known);
  // Each call's result leaves in a slot of the FUNCTION ring: a local ends
  // with the call, and two calls in one expression keep two values.
  if (a.functionResult) return "return " + functionResultSlot(t, basic::mid(pf.args, 2)) + ";";
  return concat("strcpy(", cTarget(t, a.target), pf.args, ");");
}

// -Q: N% = X / 2 -> N% = qb__cint((float)qb__div(X, 2, 7), 7); the value
// converted to the target's type as QuickBASIC stores it.
std::optional<std::string> qbAssignment(Translator& t, const Assignment& a, int targetCode) {
  std::optional<QbType> target = qbTypeOfCode(targetCode);
  std::optional<QbValue> v = qbExpression(t, trimmed(basic::midView(a.text, a.equals + 1)));
  if (!target || !v || (v->type == QbType::String && !v->truth)) return std::nullopt;
  std::string value = qbConvert(t, *v, *target);
  if (a.functionResult) return "return " + value + ";";
  // Subscripts of the target are rounded as QuickBASIC rounds them.
  std::optional<QbValue> place = qbExpression(t, a.target);
  if (!place) return cTarget(t, a.target) + " = " + value + ";";
  return place->c + " = " + value + ";";
}

// X = Y + 1 -> X = Y + 1;  in FUNCTION F%: F% = X * 2 -> return  X * 2;
// The right side without the parentheses that enclose all of it.
std::string_view withoutOuterParens(std::string_view text) {
  while (text.size() >= 2 && text.front() == '(' && closingParen(text, 0) == text.size() - 1)
    text = trimmedView(text.substr(1, text.size() - 2));
  return text;
}

std::string numericAssignment(Translator& t, Assignment& a, int targetCode) {
  dblslash(a.text);
  // D# = (D#) changes nothing, and C compilers warn of the self-assignment.
  if (!a.functionResult &&
      withoutOuterParens(trimmedView(basic::midView(a.text, a.equals + 1))) == a.target)
    return ";";
  if (t.opt.qb)
    if (std::optional<std::string> line = qbAssignment(t, a, targetCode)) return *line;
  rewriteArithmetic(t, a.text);
  if (std::optional<IntegerRange> range = integerRangeOf(targetCode)) checkIntegerValue(t, a, *range);
  else if (isIntegerTarget(targetCode)) roundQuotient(t, a);
  if (a.functionResult) return "return " + basic::mid(a.text, findEquals(a.text) + 1) + ";";
  // The statement's text is done with: it becomes the line.
  a.text += ';';
  return std::move(a.text);
}

void emitAssignment(Translator& t, const Assignment& a, std::string line);

// A STRING * n takes the value through the work string, cut or padded
// with blanks: F = A$ -> strcpy(tws__S,A$); qb__fixset(F, n, tws__S);
void fixedStringAssignment(Translator& t, Assignment& a, const std::string& length) {
  std::string target = cTarget(t, a.target);
  a.target = "tws__S";
  t.hdr.textBuffer = true;
  emitAssignment(t, a, stringAssignment(t, a));
  markUsed(t, Routine::FIXSET);
  std::string set = concat("qb__fixset(", target, ", ", length, ", tws__S);");
  rewriteSubscripts(t, set);
  emitIndented(t, set);
}

void emitAssignment(Translator& t, const Assignment& a, std::string line) {
  rewriteSubscripts(t, line);
  line += t.sourceComment;
  emitIndented(t, line);
  if (a.overlap) emitIndented(t, "strcpy(" + cTarget(t, a.target) + ",tws__S);");
  if (a.returnsBuffer) emitIndented(t, "return " + functionResultSlot(t, "tws__S") + ";");
}

// The common entry: `text` is the statement (without LET).
void translateAssignmentText(Translator& t, const std::string& text) {
  long equals = findEquals(text);
  if (equals == 0) return;
  t.handled = true;
  AssignmentMode mode(t);
  Assignment a;
  a.text = text;
  a.equals = equals;
  a.target = trimmed(basic::leftView(text, equals - 1));
  int targetCode = vartyp(t, a.target);
  a.functionResult = t.inFunction && a.target == t.currentFunction;
  std::string result = a.functionResult ? functionResultName(t) : "";
  if (!result.empty()) {
    // Max = b -> fn__result = b; the FUNCTION returns it at its end.
    a.text = result + " " + basic::mid(text, equals);
    a.equals = findEquals(a.text);
    a.target = result;
    a.functionResult = false;
  }
  if (targetCode == kString || targetCode == kStringElem) {
    std::string length;
    if (fixedStringLength(t, a.target, length)) {
      fixedStringAssignment(t, a, length);
      return;
    }
    emitAssignment(t, a, stringAssignment(t, a));
    return;
  }
  std::string_view right = trimmedView(basic::midView(text, equals + 1));
  if (startsWith(right, "XWINDOW ")) {
    std::string target = a.target;
    rewriteSubscripts(t, target);
    translateWindowAssignment(t, target, std::string(right));
    return;
  }
  emitAssignment(t, a, numericAssignment(t, a, targetCode));
}

}  // namespace

// LET X = 1 -> X = 1;
void translateLet(Translator& t) { translateAssignmentText(t, basic::mid(t.stmt, 4)); }

// X = Y + 1 -> X = Y + 1;  N$ = "x" + N$ -> s__join(tws__S, ...); strcpy(N$,tws__S);
void translateAssignment(Translator& t) { translateAssignmentText(t, t.stmt); }

}  // namespace vorn
