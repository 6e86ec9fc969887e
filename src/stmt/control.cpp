// Control flow: IF, ELSE and END IF; DO WHILE, WHILE and DO UNTIL with LOOP
// and WEND; FOR and NEXT; GOTO; GOSUB and RETURN. Blocks map one to one
// onto C braces; each opening statement is recorded as an open structure,
// so a closing statement that does not fit it stops the run with the
// lines of both. WEND and LOOP both close a WHILE or a DO WHILE/UNTIL,
// which are the same C loop. GOSUB and RETURN are in gosub.cpp.
#include <algorithm>
#include <string>

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "core/labels.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/run_error.h"
#include "core/structures.h"
#include "core/translator.h"
#include "analysis/types.h"
#include "expr/expr.h"
#include "expr/qb_expr.h"
#include "stmt/blocks.h"
#include "stmt/gosub.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// Undoes dblslash: the -Q parser doubles the backslashes of string
// literals itself, and reads a lone backslash as integer division.
std::string undoubled(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
  }
  return out;
}

// With -Q a piece the QuickBASIC parser reads gets its values.
std::optional<QbValue> qbPiece(Translator& t, const std::string& text) {
  if (!t.opt.qb) return std::nullopt;
  // Without a doubled backslash the text is its own undoubled form.
  if (text.find("\\\\") == std::string::npos) return qbExpression(t, text);
  return qbExpression(t, undoubled(text));
}

// A numeric piece the default way, in place; also the assignment "I = 1"
// that starts a FOR.
void toDefaultExpression(Translator& t, std::string& text) {
  trimBlanks(text);
  rewriteArithmetic(t, text);
  rewriteSubscripts(t, text);
}

// With -Q, a piece the QuickBASIC parser reads becomes its C text, as a
// condition or as a value; false where the default rewriters take it.
static bool takeQbPiece(Translator& t, std::string& text, bool condition) {
  std::optional<QbValue> v = qbPiece(t, text);
  if (!v) return false;
  text = condition ? qbConditionText(*v) : qbValueText(*v);
  rewriteSubscripts(t, text);
  return true;
}

// A condition through all the expression rewriters, in place.
void toCondition(Translator& t, std::string& text) {
  trimBlanks(text);
  if (takeQbPiece(t, text, true)) return;
  rewriteArithmetic(t, text);
  rewriteLogical(t, text);
  rewriteSubscripts(t, text);
}

// A numeric piece of a statement, in place.
void toExpression(Translator& t, std::string& text) {
  trimBlanks(text);
  if (takeQbPiece(t, text, false)) return;
  toDefaultExpression(t, text);
}

// The statement with its backslashes doubled for the C literals; the
// statement itself when it has none, which is nearly always.
std::string_view slashedStatement(const Translator& t, std::string& buffer) {
  if (t.stmt.find('\\') == std::string::npos) return t.stmt;
  buffer = t.stmt;
  dblslash(buffer);
  return buffer;
}

// `head` + `tail`, written into `line`: its opening and closing pieces
// around the piece already there.
void wrap(std::string& line, std::string_view head, std::string_view tail) {
  line.insert(0, head);
  line += tail;
}

}  // namespace

std::string cCondition(Translator& t, std::string_view text) {
  std::string c(text);
  toCondition(t, c);
  return c;
}

std::string cUntilCondition(Translator& t, const std::string& text) {
  if (t.opt.qb) {
    std::string condition = trimmed(text);
    if (qbPiece(t, condition)) return "!(" + cCondition(t, condition) + ")";
  }
  return cCondition(t, concat("NOT (", text, ")"));
}

std::string cExpression(Translator& t, std::string_view text) {
  std::string c(text);
  toExpression(t, c);
  return c;
}

// The line goes out as it is when no remark follows the statement.
void openBlock(Translator& t, std::string_view head) {
  if (t.sourceComment.empty()) emitIndented(t, head);
  else emitIndented(t, concat(head, t.sourceComment));
  emitIndented(t, "{");
  setBraceDepth(t, t.braceDepth + 1);
}

// The "}" stands at the depth of the block's head.
void closeBlock(Translator& t) {
  setBraceDepth(t, t.braceDepth - 1);
  emitIndented(t, "}");
  if (t.braceDepth < 0)
    say(t, "WARNING! Braces count = " + fmtD(t.braceDepth) + "  at line: " +
               fmtD(t.lineNumber) + " :" + t.line + "\n");
  t.handled = true;
}

// The three lines are written from one buffer that holds the block's
// indentation.
void reopenBlock(Translator& t, std::string_view between) {
  std::size_t depth = t.braceDepth > 1 ? static_cast<std::size_t>(t.braceDepth - 1) : 0;
  std::string line(t.indent, 0, depth);
  line += '}';
  emit(t, line);
  line.resize(depth);
  line += between;
  line += t.sourceComment;
  emit(t, line);
  line.resize(depth);
  line += '{';
  emit(t, line);
  t.handled = true;
}

namespace {

[[noreturn]] void forSyntaxError(Translator& t, const std::string& why) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line +
                  "\nvorn: " + why);
}

}  // namespace

namespace {

// 1-based position of THEN or GOTO outside strings, scanned from `from`;
// 0 when there is none before the last three characters.
long keywordPosition(std::string_view text, long from) {
  long length = static_cast<long>(text.size());
  bool quote = false;
  for (long p = from; p <= length - 3; ++p) {
    char c = charAt(text, p);
    if (c == '"') quote = !quote;
    if (!quote && ((c == 'T' && textAt(text, p, "THEN")) || (c == 'G' && textAt(text, p, "GOTO"))))
      return p;
  }
  return 0;
}

[[noreturn]] void missingThen(Translator& t, std::string_view text) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " " + ":" + std::string(text) +
                  "\nvorn: Missing keyword: THEN or GOTO");
}

}  // namespace

// IF A > 0 THEN -> if(A > 0) / {
void translateIf(Translator& t) {
  std::string slashed;
  std::string_view text = slashedStatement(t, slashed);
  // From the condition's first character, which may be a quote.
  long p = keywordPosition(text, 4);
  if (p == 0) missingThen(t, text);
  std::string line(basic::midView(text, 4, p - 5));
  toCondition(t, line);
  wrap(line, "if(", ")");
  openBlock(t, line);
  openStructure(t, "IF", "Block IF without END IF");
  t.handled = true;
}

// ELSE -> } / else / {
// ELSEIF B > 0 THEN -> } / else if(B > 0) / {
void translateElse(Translator& t) {
  if (!startsWith(t.stmt, "ELSEIF ")) {
    requireStructure(t, {"IF"}, "ELSE without IF");
    reopenBlock(t, "else");
    return;
  }
  requireStructure(t, {"IF"}, "ELSEIF without IF");
  std::string slashed;
  std::string_view text = slashedStatement(t, slashed);
  long then = keywordPosition(text, 8);
  if (then == 0) missingThen(t, text);
  std::string line(basic::midView(text, 8, then - 8));
  toCondition(t, line);
  wrap(line, "else if(", ")");
  reopenBlock(t, line);
}

// END IF -> }
void translateEndIf(Translator& t) {
  closeStructure(t, {"IF"}, "END IF without block IF");
  closeBlock(t);
}

// WHILE N% < 10 -> while(N% < 10) / {;  DO UNTIL C -> while(! (C)) / {
void translateWhile(Translator& t) {
  std::string slashed;
  std::string_view text = slashedStatement(t, slashed);
  std::string line;
  bool doLoop = startsWith(text, "DO ");
  if (startsWith(text, "DO UNTIL")) {
    line = cUntilCondition(t, std::string(basic::midView(text, 10)));
  } else {
    line = basic::midView(text, startsWith(text, "DO WHILE") ? 9 : 6);
    toCondition(t, line);
  }
  wrap(line, "while(", ")");
  openBlock(t, line);
  if (doLoop) openStructure(t, "DO", "DO without LOOP");
  else openStructure(t, "WHILE", "WHILE without WEND");
  pushLoop(t, doLoop ? 'D' : 'W', true);
  t.handled = true;
}

// WEND -> }   (LOOP is translated with DO)
void translateWend(Translator& t) {
  closeStructure(t, {"WHILE", "DO"}, "WEND without WHILE");
  closeBlock(t);
  popLoop(t);
}

namespace {

// The pieces of "FOR var = start TO limit [STEP step]".
struct ForParts {
  std::string start, variable, limit, step;
  bool hasStep = false;
};

ForParts splitFor(Translator& t) {
  const std::string& s = t.stmt;
  long length = static_cast<long>(s.size());
  long k = 5;
  while (k < length && !textAt(s, k, "TO ")) ++k;
  if (k >= length)
    fatal(t, 1, "ERROR: missing TO in line No" + fmtD(t.lineNumber) + " " + ":" + t.line);
  ForParts f;
  f.start = basic::midView(s, 5, k > 6 ? k - 6 : 0);
  toDefaultExpression(t, f.start);
  std::size_t equals = f.start.find('=');
  if (equals == std::string::npos || equals < 2)
    forSyntaxError(t, "Missing = before TO in FOR");
  f.variable = f.start.substr(0, equals - 1);
  // "FOR I=1TO 9" cuts the start before TO: an empty part would reach the C
  if (trimmed(f.start.substr(equals + 1)).empty())
    forSyntaxError(t, "Expression expected between = and TO in FOR");
  long j = k + 3;
  while (j <= length && !textAt(s, j, "STEP")) ++j;
  f.limit = basic::midView(s, k + 3, j - k - 3);
  toExpression(t, f.limit);
  if (trimmed(f.limit).empty()) forSyntaxError(t, "Expression expected after TO in FOR");
  f.hasStep = length - j - 3 >= 0;
  if (f.hasStep) {
    f.step = basic::right(s, length - j - 3);
    toExpression(t, f.step);
  }
  if (f.hasStep && trimmed(f.step).empty()) forSyntaxError(t, "Expression expected after STEP in FOR");
  return f;
}

}  // namespace

template <typename... Pieces>
static void appendAll(std::string& out, const Pieces&... pieces) {
  (out.append(std::string_view(pieces)), ...);
}

// A number literal or a CONST name: it can not change while the loop runs.
static bool isConstant(const Translator& t, const std::string& text) {
  if (findConst(t, text)) return true;
  if (text.empty()) return false;
  for (char c : text)
    if (!isDigit(c) && c != '.' && c != '-' && c != '+' && c != 'E' && c != 'D') return false;
  return isDigit(text[0]) || text[0] == '.' || text[0] == '-' || text[0] == '+';
}

// The C type that holds a loop's limit and step: the counter's own for an
// integer counter, so that the loop counts in integers; else double.
static const char* limitType(const Translator& t, const std::string& counter) {
  switch (vartyp(t, counter)) {
    case kInteger: return t.opt.longIntegers ? "long" : "int";
    case kLong: return "long";
    default: return "double";
  }
}

// A limit or step that may change is taken once, before the first pass.
// A RETURN comes back into the loop from outside it, so the two must not
// be variables of a block the jump enters. In the main program and in
// STATIC procedures, which never recurse, they are static in a block of
// their own around the loop: { static double f__l; f__l = N; for(...) }.
// A recursive procedure declares one pair per loop at the top of its body
// (f__l1, f__s1, ...) and sets it before the loop. True when a block was
// opened.
static bool holdLimitAndStep(Translator& t, ForParts& f) {
  bool variableStep = f.hasStep && !isConstant(t, f.step);
  std::string type = limitType(t, f.variable), limit = f.limit, step = f.step;
  Scope& scope = t.scopes[t.scope];
  if (t.scope != 0 && !scope.isStatic) {
    std::string n = std::to_string(scope.heldLimits.size() + 1);
    f.limit = "f__l" + n;
    if (variableStep) f.step = "f__s" + n;
    scope.heldLimits.push_back(type + " " + f.limit + (variableStep ? ", " + f.step : "") + ";");
    emitIndented(t, f.limit + " = " + limit + ";" +
                        (variableStep ? " " + f.step + " = " + step + ";" : ""));
    return false;
  }
  f.limit = "f__l";
  if (variableStep) f.step = "f__s";
  emitIndented(t, "{ static " + type + (variableStep ? " f__l, f__s; " : " f__l; ") + "f__l = " +
                      limit + ";" + (variableStep ? " f__s = " + step + ";" : ""));
  setBraceDepth(t, t.braceDepth + 1);
  return true;
}

// FOR I = 1 TO N -> { static double f__l; f__l = N; / for(I = 1; I <= f__l; I++) / {
//   (in a recursive SUB: f__l1 = N; / for(I = 1; I <= f__l1; I++) / {)
// FOR I = 10 TO 1 STEP -1 -> for(I = 10; I >= 1; I = I-1) / {
// FOR I = A TO B STEP S -> { static double f__l, f__s; f__l = B; f__s = S; /
//   for(I = A; (f__s) < 0 ? I >= f__l : I <= f__l; I = I + f__s) / {
// A variable step decides the direction in the loop's own test, so nested
// loops and recursive calls each keep theirs, also in C89. NEXT closes the
// limit's block too.
// -Q: an INTEGER or LONG counter is stepped at NEXT by a checked
// assignment, so that stepping past 32767 (or LONG's end) is the Overflow
// error of the NEXT's line: "I% = qb__int((long)(I%) + (1), " (the line
// follows at NEXT).
static std::string checkedStep(Translator& t, const ForParts& f) {
  if (!t.opt.qb) return "";
  int code = vartyp(t, f.variable);
  if (code != kInteger && code != kLong) return "";
  markUsed(t, Routine::qb_values);
  t.hdr.math = true;
  const std::string& v = f.variable;
  std::string step = f.hasStep ? f.step : "1";
  return code == kInteger ? v + " = qb__int((long)(" + v + ") + (" + step + "), "
                          : v + " = qb__lng((double)(" + v + ") + (" + step + "), ";
}

void translateFor(Translator& t) {
  ForParts f = splitFor(t);
  bool once = !isConstant(t, f.limit) || (f.hasStep && !isConstant(t, f.step));
  bool limitBlock = once && holdLimitAndStep(t, f);
  const std::string& v = f.variable;
  std::string checked = checkedStep(t, f);
  double direction = f.hasStep ? static_cast<float>(basic::val(f.step)) : 1;
  // The head is written piece by piece into one buffer: for(start; test; step)
  std::string head = concat("for(", f.start, "; ");
  bool stepped = checked.empty();
  if (!f.hasStep) {
    appendAll(head, v, " <= ", f.limit, "; ");
    if (stepped) appendAll(head, v, "++");
  } else if (direction > 0) {
    appendAll(head, v, " <= ", f.limit, "; ");
    if (stepped) appendAll(head, v, " = ", v, " + ", f.step);
  } else if (direction < 0) {
    appendAll(head, v, " >= ", f.limit, "; ");
    if (stepped) appendAll(head, v, " = ", v, f.step);
  } else {
    appendAll(head, "(", f.step, ") < 0 ? ", v, " >= ", f.limit, " : ", v, " <= ", f.limit, "; ");
    if (stepped) appendAll(head, v, " = ", v, " + ", f.step);
  }
  head += ')';
  openBlock(t, head);
  openStructure(t, "FOR", "FOR without NEXT");
  pushLoop(t, 'F');
  t.loops.back().limitBlock = limitBlock;
  t.loops.back().checkedStep = checked;
  t.handled = true;
}

// NEXT -> };  NEXT J, I -> } / }   (one loop per name)
void translateNext(Translator& t) {
  std::string_view names = trimmedView(basic::midView(t.stmt, 5));
  // One name is one loop; a list is split as every list is.
  std::size_t count = names.find(',') == std::string_view::npos ? 1
                                                               : splitItems(t, names, ',').size();
  for (std::size_t i = 0; i < std::max<std::size_t>(count, 1); ++i) {
    closeStructure(t, {"FOR"}, "NEXT without FOR");
    if (!t.loops.empty() && !t.loops.back().checkedStep.empty())
      emitIndented(t, t.loops.back().checkedStep + std::to_string(t.lineNumber) + ");");
    closeBlock(t);
    bool limitBlock = !t.loops.empty() && t.loops.back().limitBlock;
    popLoop(t);
    if (limitBlock) closeBlock(t);
  }
}

// GOTO 200 -> goto Lab_200;
void translateGoto(Translator& t) {
  emitIndented(t, "goto " + cLabel(trimmed(basic::mid(t.stmt, 5))) + ";" + t.sourceComment);
  t.handled = true;
}

namespace {

// 1-based position of " GOTO " or " GOSUB " outside strings and
// parentheses in an ON statement, 0 when there is none; `gosub` tells which.
long onJumpKeyword(const std::string& s, bool& gosub) {
  int depth = 0;
  bool quote = false;
  for (long p = 1; p <= static_cast<long>(s.size()); ++p) {
    char c = charAt(s, p);
    if (c == '"') quote = !quote;
    if (quote) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0 || c != ' ') continue;
    if (textAt(s, p, " GOTO ")) return gosub = false, p;
    if (textAt(s, p, " GOSUB ")) return gosub = true, p;
  }
  return 0;
}

}  // namespace

// ON N% GOTO 10, Again ->
//   { / int on__n = N%; / if (on__n < 0 || on__n > 255) qb__error(5, line);
//   switch(on__n) / { / case 1: goto Lab_10; / ... / } / }
// A number that is no target's falls through, as in BASIC; a fraction is
// rounded. ON n GOSUB writes a GOSUB in each case.
void translateOnJump(Translator& t) {
  bool gosub = false;
  long p = onJumpKeyword(t.stmt, gosub);
  if (p == 0) return;
  std::string selector = trimmed(basic::mid(t.stmt, 4, p - 4));
  std::vector<std::string> targets = splitItems(t, basic::mid(t.stmt, p + (gosub ? 7 : 6)), ',');
  std::string value = cExpression(t, selector);
  if (!isIntegerCode(vartyp(t, selector))) {
    value = "(int)rint(" + value + ")";
    t.hdr.math = true;
  }
  emitIndented(t, "{" + t.sourceComment);
  setBraceDepth(t, t.braceDepth + 1);
  emitIndented(t, "int on__n = " + value + ";");
  emitIndented(t, "if (on__n < 0 || on__n > 255) " +
                      runErrorCall(t, kErrIllegalFunctionCall) + ";");
  emitIndented(t, "switch(on__n)");
  emitIndented(t, "{");
  for (std::size_t i = 0; i < targets.size(); ++i) {
    std::string label = cLabel(targets[i]);
    std::string number = std::to_string(i + 1);
    if (!gosub) {
      emitIndented(t, concat(" case ", number, ": goto ", label, ";"));
      continue;
    }
    emitIndented(t, concat(" case ", number, ":"));
    setBraceDepth(t, t.braceDepth + 1);
    writeGosub(t, label);
    emitIndented(t, "break;");
    setBraceDepth(t, t.braceDepth - 1);
  }
  emitIndented(t, "}");
  setBraceDepth(t, t.braceDepth - 1);
  emitIndented(t, "}");
  t.handled = true;
}

}  // namespace vorn
