// Assignments, with or without LET. A numeric target gives one C
// assignment, a string target a strcpy or a bounded join (through the work
// string tws__S when the target is also an operand of its right side), and inside
// a FUNCTION an assignment to the FUNCTION's name a return statement.
#include <optional>
#include <string>
#include <string_view>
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
#include "expr/expr_text.h"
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

// What one assignment statement is made of. The target is classed once;
// the C statement is built in one buffer from the statement's text.
struct Assignment {
  std::string_view text;  // the statement
  long equals = 0;        // position of its =
  std::string target;     // trimmed
  int targetCode = 0;     // vartyp of the target
  bool renamed = false;   // the target is the FUNCTION's result variable
  bool functionResult = false;
  bool overlap = false;
  bool returnsBuffer = false;  // a FUNCTION's concatenation, joined in tws__S
  std::string cTarget;         // the target as C, once it is worked out
  bool cTargetKnown = false;
};

// Position of the first = outside string literals; 0 when there is none
// or it is the last character. Most statements hold no literal before
// their =, which two searches tell.
long findEquals(std::string_view text) {
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return 0;
  std::size_t quote = text.find('"');
  if (quote > equals) return equals + 1 < text.size() ? static_cast<long>(equals) + 1 : 0;
  bool inQuote = false;
  for (std::size_t i = quote; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') inQuote = !inQuote;
    else if (c == '=' && !inQuote) return i + 1 < text.size() ? static_cast<long>(i) + 1 : 0;
  }
  return 0;
}

bool isIntegerTarget(int code) {
  return code == kInteger || code == kLong || code == kByte || code == kShortElem ||
         code == kIntElem || code == kLongElem || code == kByteElem;
}

// An integer target takes a quotient or any value that is not an integer
// rounded, as BASIC stores it: rint rounds halves to even, as BASIC does.
void roundQuotient(Translator& t, std::string& line) {
  long equals = findEquals(line);
  if (equals == 0) return;
  std::string value = trimmed(basic::midView(line, equals + 1));
  if (!holdsDivision(value) && isIntegerValued(t, value)) return;
  line = concat(basic::leftView(line, equals), " rint(", value, ")");
  t.hdr.math = true;
}

// N% = X * 1.5 -> N% = q__int(X * 1.5, line);  L& = X -> L& = q__lng(X, line):
// a value that is no integer is rounded and checked; N% = N% + 1 ->
// N% = q__intl(N% + 1, line): one that is, only checked. N% = 1 and
// N% = M% keep their text. The check's call is put around the value in
// place; the position of its '(' is returned (npos when there is none).
std::size_t checkIntegerValue(Translator& t, const Assignment& a, std::string& line,
                              IntegerRange range) {
  // A target the rewrites have left as it was keeps its = where it was.
  bool sameTarget = line.compare(0, a.equals, a.text, 0, a.equals) == 0;
  long equals =
      sameTarget && static_cast<long>(line.size()) > a.equals ? a.equals : findEquals(line);
  if (equals == 0) return std::string::npos;
  std::string_view value = trimmedView(basic::midView(line, equals + 1));
  KnownName known{a.target, a.targetCode};
  IntegerStore store = integerStore(t, value, range, a.renamed ? nullptr : &known);
  if (store == IntegerStore::kAsIs || value.empty()) return std::string::npos;
  std::size_t start = static_cast<std::size_t>(value.data() - line.data());
  line.erase(start + value.size());
  line.append(", ").append(std::to_string(t.lineNumber)).append(")");
  std::string open(1, ' ');
  open += integerCheckCall(range, store);
  std::size_t at = static_cast<std::size_t>(equals);
  line.replace(at, start - at, open);
  return at + open.size() - 1;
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

// The C target, worked out on its first use. A name without subscripts
// (and without the '!' that a literal may end in) has nothing to rewrite.
const std::string& cTargetOf(Translator& t, Assignment& a) {
  if (!a.cTargetKnown) {
    bool asItIs = isPlainName(a.target) && a.target.back() != '!';
    a.cTarget = asItIs ? a.target : cTarget(t, a.target);
    a.cTargetKnown = true;
  }
  return a.cTarget;
}

// The pieces after the first, as a string expression of their own.
std::string restOfConcatenation(const std::vector<std::string>& operands) {
  std::string rest;
  for (std::size_t i = 1; i < operands.size(); ++i) rest += (i > 1 ? " + " : "") + operands[i];
  return rest;
}

// A string variable's name alone (B$): the print list of one item would
// give its name as it stands, so it is not made into one. COMMAND$ is a
// call, a logical word or EOF in the name would be looked at.
bool isPlainStringName(std::string_view right) {
  static constexpr std::string_view kLogicalWords[] = {"AND", "OR", "XOR", "NOT", "EQV", "IMP"};
  if (!isPlainName(right) || right.back() == '!' || right == "COMMAND$" ||
      right.find("EOF") != std::string_view::npos)
    return false;
  for (std::string_view w : kLogicalWords)
    if (right == w) return false;
  return true;
}

// A concatenation: B$ + "x" + C$ -> s__join(N$, line, 3, B$, "x", C$);
// N$ + "x" -> s__append1(N$, line, "x");  N$ + B$ + "x" -> s__append(N$, line, 2, B$, "x");
// (N$ nowhere else on the right)
void concatenation(Translator& t, Assignment& a, std::string& right,
                   const std::vector<std::string>& operands, std::string& line) {
  int uses = 0;
  for (const std::string& operand : operands)
    if (operand == a.target) ++uses;
  if (uses == 1 && operands.size() > 1 && operands[0] == a.target && !a.functionResult) {
    std::string rest = restOfConcatenation(operands);
    return appendJoinStatement(t, line, cTarget(t, a.target), printfmt(t, rest), true);
  }
  KnownItem known{kStringExpr, &operands};
  PrintFormat pf = printfmt(t, right, false, &known);
  a.overlap = uses > 0;
  if (a.overlap && a.functionResult) functionNameOnBothSides(t);
  if (a.overlap || a.functionResult) {
    t.hdr.textBuffer = true;
    a.returnsBuffer = a.functionResult;
    return appendJoinStatement(t, line, "tws__S", pf);
  }
  appendJoinStatement(t, line, cTargetOf(t, a), pf);
}

// strcpy(target,source);
void appendStrcpy(std::string& line, std::string_view target, std::string_view source) {
  line.append("strcpy(").append(target).append(source).append(");");
}

// B$ -> strcpy(N$,B$);  and the concatenations above, written into the
// empty `line`.
void stringAssignment(Translator& t, Assignment& a, std::string& line) {
  std::string_view view = trimmedView(basic::midView(a.text, a.equals + 1));
  std::string right;
  // printfmt ends the list with a ';'.
  if (view.size() + 1 > right.capacity()) right.reserve(view.size() + 1);
  right.append(view);
  dblslash(right);
  // A$ = A$ changes nothing; strcpy must not copy a string onto itself.
  if (right == a.target && !a.functionResult) return void(line.append(";"));
  int rightCode = vartyp(t, right);
  // Only a concatenation needs its operands. A right side without a '+'
  // is a single item, which can not reach the item limit: it is not split.
  std::vector<std::string> operands;
  if (rightCode == kStringExpr || right.find('+') != std::string::npos)
    operands = splitItems(t, right, '+');
  if (rightCode == kStringExpr) return concatenation(t, a, right, operands, line);
  // Each call's result leaves in a slot of the FUNCTION ring: a local ends
  // with the call, and two calls in one expression keep two values.
  if (rightCode == kString && isPlainStringName(right)) {
    if (a.functionResult) return void(line = "return " + functionResultSlot(t, right) + ";");
    return void(line.append("strcpy(").append(cTargetOf(t, a)).append(",").append(right).append(");"));
  }
  KnownItem known{rightCode, nullptr};
  PrintFormat pf = printfmt(t, right, false, &known);
  if (a.functionResult)
    return void(line = "return " + functionResultSlot(t, basic::mid(pf.args, 2)) + ";");
  appendStrcpy(line, cTargetOf(t, a), pf.args);
}

// -Q: N% = X / 2 -> N% = qb__cint((float)qb__div(X, 2, 7), 7); the value
// converted to the target's type as QuickBASIC stores it.
std::optional<std::string> qbAssignment(Translator& t, const Assignment& a,
                                        const std::string& line) {
  std::optional<QbType> target = qbTypeOfCode(a.targetCode);
  std::optional<QbValue> v = qbExpression(t, trimmed(basic::midView(line, a.equals + 1)));
  if (!target || !v || (v->type == QbType::String && !v->truth)) return std::nullopt;
  std::string value = qbConvert(t, *v, *target);
  if (a.functionResult) return "return " + value + ";";
  // A name without subscripts reads as itself, of the target's type.
  if (!a.renamed && isPlainName(a.target) && a.target != "NOT")
    return concat(a.target, " = ", value, ";");
  // Subscripts of the target are rounded as QuickBASIC rounds them.
  std::optional<QbValue> place = qbExpression(t, a.target);
  if (!place) return cTarget(t, a.target) + " = " + value + ";";
  return place->c + " = " + value + ";";
}

// The right side without the parentheses that enclose all of it.
std::string_view withoutOuterParens(std::string_view text) {
  while (text.size() >= 2 && text.front() == '(' && closingParen(text, 0) == text.size() - 1)
    text = trimmedView(text.substr(1, text.size() - 2));
  return text;
}

// The subscripts of the finished line. When its only '(' is that of the
// integer check's call (at `checkParen`) and no array's name ends there,
// the rewrite has nothing to do but trim the line.
void lineSubscripts(Translator& t, std::string& line, std::size_t checkParen) {
  if (checkParen != std::string::npos && t.descriptorTypes.empty() &&
      !opensArraySubscripts(t, line, static_cast<long>(checkParen) + 1)) {
    trimBlanks(line);
    return;
  }
  rewriteSubscripts(t, line);
}

// X = Y + 1 -> X = Y + 1;  in FUNCTION F%: F% = X * 2 -> return  X * 2;
// The statement's text is copied once into `line`, which becomes the C.
void numericAssignment(Translator& t, const Assignment& a, std::string& line) {
  line.clear();
  line.append(a.text);
  dblslash(line);
  // D# = (D#) changes nothing, and C compilers warn of the self-assignment.
  if (!a.functionResult &&
      withoutOuterParens(trimmedView(basic::midView(line, a.equals + 1))) == a.target)
    return void(line.assign(";"));
  if (t.opt.qb)
    if (std::optional<std::string> qb = qbAssignment(t, a, line)) {
      rewriteSubscripts(t, *qb);
      return void(line = std::move(*qb));
    }
  rewriteArithmetic(t, line);
  std::size_t checkParen = std::string::npos;
  if (std::optional<IntegerRange> range = integerRangeOf(a.targetCode)) {
    bool parens = line.find('(') != std::string::npos;
    checkParen = checkIntegerValue(t, a, line, *range);
    if (parens) checkParen = std::string::npos;
  } else if (isIntegerTarget(a.targetCode)) {
    roundQuotient(t, line);
  }
  if (a.functionResult) {
    line = "return " + basic::mid(line, findEquals(line) + 1) + ";";
    rewriteSubscripts(t, line);
    return;
  }
  line += ';';
  lineSubscripts(t, line, checkParen);
}

// Writes the finished line with the source's comment, and after it the
// copy of a joined overlap or the FUNCTION's return.
void emitAssignment(Translator& t, Assignment& a, std::string& line) {
  line += t.sourceComment;
  emitIndented(t, line);
  if (a.overlap) emitIndented(t, concat("strcpy(", cTargetOf(t, a), ",tws__S);"));
  if (a.returnsBuffer) emitIndented(t, "return " + functionResultSlot(t, "tws__S") + ";");
}

void emitStringAssignment(Translator& t, Assignment& a) {
  std::string line = std::move(t.assignmentLine);
  line.clear();
  stringAssignment(t, a, line);
  rewriteSubscripts(t, line);
  emitAssignment(t, a, line);
  t.assignmentLine = std::move(line);
}

// A STRING * n takes the value through the work string, cut or padded
// with blanks: F = A$ -> strcpy(tws__S,A$); qb__fixset(F, n, tws__S);
void fixedStringAssignment(Translator& t, Assignment& a, const std::string& length) {
  std::string target = cTarget(t, a.target);
  a.target = "tws__S";
  a.cTarget = "tws__S";  // nothing in the name to rewrite
  a.cTargetKnown = true;
  t.hdr.textBuffer = true;
  emitStringAssignment(t, a);
  markUsed(t, Routine::FIXSET);
  std::string set = concat("qb__fixset(", target, ", ", length, ", tws__S);");
  rewriteSubscripts(t, set);
  emitIndented(t, set);
}

// The common entry: `text` is the statement (without LET).
// A target is one name, element or field: 'FOO X = 1' is no statement
// vorn knows, and in the editor's layout no blank stands before a
// subscript ('A (1) = 2').
bool isOneTarget(std::string_view target) {
  // Most targets hold no blank at all.
  if (target.find(' ') == std::string_view::npos) return !target.empty();
  int tokens = 0;
  forEachTopLevelToken(target, [&](std::string_view) { return ++tokens < 2; });
  return !target.empty() && tokens == 1;
}

void translateAssignmentText(Translator& t, std::string_view text) {
  long equals = findEquals(text);
  if (equals == 0 || !isOneTarget(trimmedView(basic::leftView(text, equals - 1)))) return;
  t.handled = true;
  AssignmentMode mode(t);
  Assignment a;
  a.text = text;
  a.equals = equals;
  a.target = std::string(trimmedView(basic::leftView(text, equals - 1)));
  a.targetCode = vartyp(t, a.target);
  a.functionResult = t.inFunction && a.target == t.currentFunction;
  std::string renamed;
  if (a.functionResult) {
    std::string result = functionResultName(t);
    if (!result.empty()) {
      // Max = b -> fn__result = b; the FUNCTION returns it at its end.
      renamed = concat(result, " ", basic::midView(text, equals));
      a.text = renamed;
      a.equals = findEquals(renamed);
      a.target = result;
      a.renamed = true;
      a.functionResult = false;
    }
  }
  if (a.targetCode == kString || a.targetCode == kStringElem) {
    std::string length;
    if (fixedStringLength(t, a.target, length)) {
      fixedStringAssignment(t, a, length);
      return;
    }
    emitStringAssignment(t, a);
    return;
  }
  // X = XWINDOW ... is the window's own statement.
  if (text.find("XWINDOW ") != std::string_view::npos) {
    std::string_view right = trimmedView(basic::midView(text, equals + 1));
    if (startsWith(right, "XWINDOW ")) {
      std::string target = a.target;
      rewriteSubscripts(t, target);
      translateWindowAssignment(t, target, std::string(right));
      return;
    }
  }
  std::string line = std::move(t.assignmentLine);
  numericAssignment(t, a, line);
  emitAssignment(t, a, line);
  t.assignmentLine = std::move(line);
}

}  // namespace

// LET X = 1 -> X = 1;
void translateLet(Translator& t) { translateAssignmentText(t, basic::midView(t.stmt, 4)); }

// X = Y + 1 -> X = Y + 1;  N$ = "x" + N$ -> s__join(tws__S, ...); strcpy(N$,tws__S);
void translateAssignment(Translator& t) { translateAssignmentText(t, t.stmt); }

}  // namespace vorn
