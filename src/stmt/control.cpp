// Control flow: IF, ELSE and END IF; DO WHILE, WHILE and DO UNTIL with LOOP
// and WEND; FOR and NEXT; GOTO; GOSUB and RETURN. Blocks map one to one
// onto C braces; each opening statement is recorded as an open structure,
// so a closing statement that does not fit it stops the run with the
// lines of both. WEND and LOOP both close a WHILE or a DO WHILE/UNTIL,
// which are the same C loop. GOSUB and RETURN use the setjmp stack j__buf / j__lev.
#include <string>

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/structures.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "expr/qb_expr.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// A condition goes through all the expression rewriters; with -Q through
// the QuickBASIC parser when it reads it. `text` is as written, its
// backslashes not yet doubled.
std::string cCondition(Translator& t, std::string text) {
  trimBlanks(text);
  if (t.opt.qb) {
    if (std::optional<QbValue> v = qbExpression(t, text)) {
      std::string c = qbConditionText(*v);
      rewriteSubscripts(t, c);
      return c;
    }
  }
  dblslash(text);
  rewriteArithmetic(t, text);
  rewriteLogical(t, text);
  rewriteSubscripts(t, text);
  return text;
}

// A numeric piece of a FOR statement; with -Q the limit and the step
// (`value`) go through the QuickBASIC parser when it reads them.
std::string cExpression(Translator& t, std::string text, bool value = false) {
  trimBlanks(text);
  if (value && t.opt.qb) {
    if (std::optional<QbValue> v = qbExpression(t, text)) {
      std::string c = qbValueText(*v);
      rewriteSubscripts(t, c);
      return c;
    }
  }
  rewriteArithmetic(t, text);
  rewriteSubscripts(t, text);
  return text;
}

std::string doubled(std::string text) {
  dblslash(text);
  return text;
}

// Writes "if(...)" or "while(...)" and opens its block.
void openBlock(Translator& t, const std::string& head) {
  emitIndented(t, concat(head, t.sourceComment));
  emitIndented(t, "{");
  setBraceDepth(t, t.braceDepth + 1);
}

void closeBlock(Translator& t) {
  emit(t, basic::space(t.braceDepth - 1) + "}");
  setBraceDepth(t, t.braceDepth - 1);
  if (t.braceDepth < 0)
    say(t, "WARNING! Braces count = " + fmtD(t.braceDepth) + "  at line: " +
               fmtD(t.lineNumber) + " :" + t.line + "\n");
  t.handled = true;
}

[[noreturn]] void forSyntaxError(Translator& t, const std::string& why) {
  fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.line +
                  "\nvorn: " + why);
}

}  // namespace

// IF A > 0 THEN -> if(A > 0) / {
void translateIf(Translator& t) {
  std::string text = t.stmt;
  long length = static_cast<long>(text.size());
  bool quote = false;
  long p = 5;
  for (; p <= length - 3; ++p) {
    char c = charAt(text, p);
    if (c == '"') quote = !quote;
    if (!quote && ((c == 'T' && textAt(text, p, "THEN")) || (c == 'G' && textAt(text, p, "GOTO"))))
      break;
  }
  if (p > length - 3)
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " " + ":" + doubled(text) +
                    "\nvorn: Missing keyword: THEN or GOTO");
  openBlock(t, concat("if(", cCondition(t, basic::mid(text, 4, p - 5)), ")"));
  openStructure(t, "IF", "Block IF without END IF");
  t.handled = true;
}

// ELSE -> } / else / {   (ELSEIF is taken as ELSE)
void translateElse(Translator& t) {
  requireStructure(t, {"IF"}, "ELSE without IF");
  std::string blanks = basic::space(t.braceDepth - 1);
  emit(t, blanks + "}");
  emit(t, blanks + "else" + t.sourceComment);
  emit(t, blanks + "{");
  t.handled = true;
}

// END IF -> }
void translateEndIf(Translator& t) {
  closeStructure(t, {"IF"}, "END IF without block IF");
  closeBlock(t);
}

// WHILE N% < 10 -> while(N% < 10) / {;  DO UNTIL C -> while(! (C)) / {
void translateWhile(Translator& t) {
  const std::string& text = t.stmt;
  std::string condition;
  bool doLoop = startsWith(text, "DO ");
  if (startsWith(text, "DO WHILE")) condition = basic::mid(text, 9);
  else if (startsWith(text, "DO UNTIL")) condition = "NOT (" + basic::mid(text, 10) + ")";
  else condition = basic::mid(text, 6);
  openBlock(t, "while(" + cCondition(t, condition) + ")");
  if (doLoop) openStructure(t, "DO", "DO without LOOP");
  else openStructure(t, "WHILE", "WHILE without WEND");
  t.handled = true;
}

// LOOP, WEND -> }   (a condition after LOOP is dropped)
void translateLoopEnd(Translator& t) {
  if (startsWith(t.stmt, "WEND")) closeStructure(t, {"WHILE", "DO"}, "WEND without WHILE");
  else closeStructure(t, {"DO", "WHILE"}, "LOOP without DO");
  closeBlock(t);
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
  f.start = cExpression(t, basic::mid(s, 5, k > 6 ? k - 6 : 0));
  std::size_t equals = f.start.find('=');
  if (equals == std::string::npos || equals < 2)
    forSyntaxError(t, "Missing = before TO in FOR");
  f.variable = f.start.substr(0, equals - 1);
  long j = k + 3;
  while (j <= length && !textAt(s, j, "STEP")) ++j;
  f.limit = cExpression(t, basic::mid(s, k + 3, j - k - 3), true);
  f.hasStep = length - j - 3 >= 0;
  if (f.hasStep) f.step = cExpression(t, basic::right(s, length - j - 3), true);
  return f;
}

}  // namespace

// FOR I = 1 TO N -> for(I = 1; I <= N; I++) / {
// FOR I = 10 TO 1 STEP -1 -> for(I = 10; I >= 1; I = I-1) / {
// FOR I = A TO B STEP S ->
//   for(I = A; (S) < 0 ? I >= B : I <= B; I = I + S) / {
// A variable step decides the direction in the loop's own test, so nested
// loops and recursive calls each keep theirs, also in C89.
void translateFor(Translator& t) {
  ForParts f = splitFor(t);
  const std::string& v = f.variable;
  std::string head;
  double direction = f.hasStep ? static_cast<float>(basic::val(f.step)) : 1;
  if (!f.hasStep) {
    head = concat("for(", f.start, "; ", v, " <= ", f.limit, "; ", v, "++)");
  } else if (direction > 0) {
    head = "for(" + f.start + "; " + v + " <= " + f.limit + "; " + v + " = " + v + " + " +
           f.step + ")";
  } else if (direction < 0) {
    head = "for(" + f.start + "; " + v + " >= " + f.limit + "; " + v + " = " + v + f.step + ")";
  } else {
    head = "for(" + f.start + "; (" + f.step + ") < 0 ? " + v + " >= " + f.limit + " : " + v +
           " <= " + f.limit + "; " + v + " = " + v + " + " + f.step + ")";
  }
  openBlock(t, head);
  openStructure(t, "FOR", "FOR without NEXT");
  t.handled = true;
}

// NEXT I -> }   (one NEXT closes one loop, whatever names follow it)
void translateNext(Translator& t) {
  closeStructure(t, {"FOR"}, "NEXT without FOR");
  closeBlock(t);
}

// GOTO 200 -> goto Lab_200;
void translateGoto(Translator& t) {
  emitIndented(t, "goto Lab_" + trimmed(basic::mid(t.stmt, 5)) + ";" + t.sourceComment);
  t.handled = true;
}

// GOSUB 500 -> /* GOSUB Lab_500 */ / if (setjmp(j__buf[j__lev++])==0) goto Lab_500;
void translateGosub(Translator& t) {
  std::string label = trimmed(basic::mid(t.stmt, 6));
  emitIndented(t, concat("/* GOSUB Lab_", label, " */ ", t.sourceComment));
  emitIndented(t, concat("if (setjmp(j__buf[j__lev++])==0) goto Lab_", label, ";"));
  t.handled = true;
}

// RETURN -> /* RETURN */ / longjmp(j__buf[--j__lev],1);
void translateReturn(Translator& t) {
  emitIndented(t, "/* RETURN */");
  emitIndented(t, "longjmp(j__buf[--j__lev],1);" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
