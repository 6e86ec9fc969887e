// The intrinsic scan: renamed numeric functions and the routines and header
// features each intrinsic marks.
#include <gtest/gtest.h>

#include "analysis/passes.h"
#include "support/support.h"

namespace vorn {
namespace {

using test::TestTranslator;

// The routines and header flags a translator has, as one text such as
// "Int RND | math any".
std::string marks(const Translator& t) {
  // The text lists routines in the order of this table, not in the order a line uses them, so
  // expected marks must follow it. A routine that is not listed here goes unnoticed by these
  // tests.
  static const std::pair<Routine, const char*> routines[] = {
      {Routine::SPACE_S, "SPACE_S"}, {Routine::MID_S, "MID_S"},   {Routine::LEFT_S, "LEFT_S"},
      {Routine::RIGHT_S, "RIGHT_S"}, {Routine::STR_S, "STR_S"},   {Routine::CHR_S, "CHR_S"},
      {Routine::ASC, "ASC"},         {Routine::VAL, "VAL"},       {Routine::LEN, "LEN"},
      {Routine::SGN, "SGN"},         {Routine::Int, "Int"},       {Routine::Nint, "Nint"},
      {Routine::eof, "eof"},         {Routine::COMMAND_S, "COMMAND_S"}, {Routine::RND, "RND"},
      {Routine::RANDOMIZE, "RANDOMIZE"}, {Routine::TIMER, "TIMER"}, {Routine::DATE_S, "DATE_S"},
      {Routine::TIME_S, "TIME_S"},   {Routine::INKEY_S, "INKEY_S"}, {Routine::EXISTS, "EXISTS"},
      {Routine::UCASE_S, "UCASE_S"}, {Routine::INSTR, "INSTR"}, {Routine::STRING_S, "STRING_S"},
      {Routine::STRING_N_S, "STRING_N_S"}, {Routine::HEX_S, "HEX_S"}, {Routine::FIX, "FIX"},
      {Routine::CLNG, "CLNG"},       {Routine::Sqr, "Sqr"},       {Routine::Log, "Log"},
      {Routine::Exp, "Exp"},
  };
  std::string s;
  for (const auto& [r, name] : routines)
    if (used(t, r)) s += std::string(name) + " ";
  // The bar is written even when nothing is marked. Routines end with a blank and flags begin with
  // one, so a line without marks gives "|" and one with flags only gives "| min max".
  s += "|";
  const HeaderFlags& h = t.hdr;
  const std::pair<bool, const char*> flags[] = {
      {h.math, "math"},         {h.time, "time"},       {h.stringRing, "string"},
      {h.longRing, "long"},     {h.doubleRing, "double"}, {h.textBuffer, "text"},
      {h.minUsed, "min"},       {h.maxUsed, "max"},     {h.anyRoutine, "any"},
  };
  for (const auto& [set, name] : flags)
    if (set) s += std::string(" ") + name;
  return s;
}

// The scan rewrites the line in place. Names used without arguments get a list: RND becomes
// RND(1), TIME$ becomes TIME$(0) and TIMER becomes TIMER(). SQR comes first in the line, but Sqr
// comes last among the marked routines because of the table order in marks.
TEST(IntrinsicScan, ScanExample) {
  TestTranslator tt;
  std::string line = "y = SQR(x) + INT(r * RND) : PRINT TIME$; TIMER";
  scanIntrinsics(tt.t, line);
  EXPECT_EQ(line, "y = Sqr(x) + Int(r * RND(1)) : PRINT TIME$(0); TIMER()");
  EXPECT_EQ(marks(tt.t), "Int RND TIMER TIME_S Sqr | math time string any");
}

// A name next to a letter or an underscore is left alone, as in PRINTING or A_INT, but a digit
// before it does not protect it: X2INT becomes X2Int. Quoted text is kept, while the remark in "x
// = 1 ' SQR" is rewritten and marks its routine. INSTR with two arguments gets a start of 1, also
// when nested inside another INSTR. STRING$ with a numeric second argument, such as 42, becomes
// STRING_N$; with a string there, even a concatenation or an array element, it keeps its name.
TEST(IntrinsicScan, RewrittenLinesAndMarks) {
  struct Case { const char* line; const char* written; const char* marks; } cases[] = {
      {"PRINT \"INT\"", "PRINT \"INT\"", "|"},
      {"A_INT = PRINTING + INTEREST + INT_", "A_INT = PRINTING + INTEREST + INT_", "|"},
      {"y = 2*INT(x) + X2INT", "y = 2*Int(x) + X2Int", "Int | math any"},
      {"c = CINT(x) + ABS(INT(x))", "c = Nint(x) + fabs((double)(Int(x)))", "Int Nint | math any"},
      {"z = SQR(SQR(x)) + ATN(1) + LOG(2) + SIN(3) + COS(4) + TAN(5) + EXP(6)",
       "z = Sqr(Sqr(x)) + atan(1) + Log(2) + sin(3) + cos(4) + tan(5) + Exp(6)",
       "Sqr Log Exp | math any"},
      {"n = LEN(a$)", "n = LEN(a$)", "LEN | double any"},
      {"LENGTH = 1", "LENGTH = 1", "|"},
      {"s = SGN(x)", "s = SGN(x)", "SGN | math double any"},
      {"r = RND(5) + RND", "r = RND(5) + RND(1)", "RND | any"},
      {"d$ = DATE$ + DATE$(1)", "d$ = DATE$(0) + DATE$(1)", "DATE_S | time string any"},
      {"t = TIMER()", "t = TIMER()", "TIMER | time any"},
      {"k$ = INKEY$", "k$ = INKEY$()", "INKEY_S | string any"},
      {"x = 1 ' SQR", "x = 1 ' Sqr", "Sqr | math any"},
      {"a$ = SPACE$(2) + RIGHT$(b$, 1) + LEFT$(b$, 1) + MID$(b$, 2) + STR$(1) + CHR$(65) + \"SQR\"",
       "a$ = SPACE$(2) + RIGHT$(b$, 1) + LEFT$(b$, 1) + MID$(b$, 2) + STR$(1) + CHR$(65) + \"SQR\"",
       "SPACE_S MID_S LEFT_S RIGHT_S STR_S CHR_S | string any"},
      {"a = ASC(b$) + VAL(c$)", "a = ASC(b$) + VAL(c$)", "ASC VAL | long double any"},
      {"m = MIN(a, b) + MAX(a, b)", "m = MIN(a, b) + MAX(a, b)", "| min max"},
      {"IF EOF(1) OR EXISTS(f$) THEN RANDOMIZE 3", "IF EOF(1) OR EXISTS(f$) THEN RANDOMIZE 3",
       "eof RANDOMIZE EXISTS | any"},
      {"SHELL \"ls\"", "SHELL \"ls\"", "| text"},
      {"c$ = COMMAND$", "c$ = COMMAND$", "COMMAND_S | string any"},
      {"p = INSTR(a$, \"x\") + INSTR(3, a$, MID$(b$, INSTR(c$, \",\")))",
       "p = INSTR(1, a$, \"x\") + INSTR(3, a$, MID$(b$, INSTR(1, c$, \",\")))",
       "MID_S INSTR | string any"},
      {"a$ = STRING$(3, \"-\") + STRING$(n, 42) + STRING$(2, b$ + c$) + STRING$(2, d$(1))",
       "a$ = STRING$(3, \"-\") + STRING_N$(n, 42) + STRING$(2, b$ + c$) + STRING$(2, d$(1))",
       "STRING_S STRING_N_S | string any"},
      {"x = FIX(y) + CLNG(z): h$ = UCASE$(HEX$(x))", "x = FIX(y) + CLNG(z): h$ = UCASE$(HEX$(x))",
       "UCASE_S HEX_S FIX CLNG | math string any"},
  };
  for (const Case& c : cases) {
    // Marks add up in a translator, so each case needs a new one. The line is a copy because the
    // scan changes it, and the original text labels a failure.
    TestTranslator tt;
    std::string line = c.line;
    scanIntrinsics(tt.t, line);
    EXPECT_EQ(line, c.written) << c.line;
    EXPECT_EQ(marks(tt.t), c.marks) << c.line;
  }
}

// A QuickBASIC function without a routine stops the translation with its
// name and line; in strings, remarks and DATA, and as part of a longer
// word or a statement of the same name, it is only text; DRAW (and PLAY)
// resolve VARPTR$ themselves.
TEST(IntrinsicScan, FunctionsWithoutARoutineStopTheTranslation) {
  // The last case shows how far the exception for DRAW reaches: it ends at the colon, so VARPTR$
  // in the assignment after it stops the run.
  struct Case { const char* line; const char* name; } stops[] = {
      {"x = FRE(0)", "FRE"}, {"PRINT LPOS(0)", "LPOS"}, {"IF ERDEV = 2 THEN x = 1", "ERDEV"},
      {"x = SETMEM(0)", "SETMEM"}, {"a$ = MKI$(3)", "MKI$"},
      {"B$ = \"X\" + VARPTR$(A$)", "VARPTR$"}, {"x = VARPTR(A)", "VARPTR"},
      {"DRAW \"U9\": B$ = VARPTR$(A$)", "VARPTR$"},
  };
  for (const Case& c : stops) {
    TestTranslator tt;
    tt.t.lineNumber = 7;
    std::string line = c.line;
    try {
      scanIntrinsics(tt.t, line);
      // Reached only when the scan returns normally, which would otherwise let the case pass
      // without a check.
      ADD_FAILURE() << c.line;
    } catch (const FatalExit& e) {
      EXPECT_EQ(e.status, 1);
      EXPECT_EQ(tt.messages(), std::string("vorn: ") + c.name + " is not provided, in line No 7 :" +
                                   c.line + "\n");
    }
  }
  // These must come back unchanged and without a stop. ERROR, SEEK and SCREEN are statements here,
  // and FREED and ERRORS merely begin with a function's name. DRAW is recognised as the statement
  // after THEN, after a line number such as 10 and after a label such as Again:, not just at the
  // start of the line.
  for (const char* text : {"PRINT \"FRE(0)\"", "x = 1 ' FRE(0)", "DATA FRE(0), LPOS(1)",
                           "ERROR 5", "SEEK #1, 3", "SCREEN 12", "ERRORS = FREED + TABLE(1)",
                           "DRAW \"X\" + VARPTR$(A$)", "IF K THEN DRAW \"U=\" + VARPTR$(N%)",
                           "PLAY \"X\" + VARPTR$(T$)", "10 DRAW \"X\" + VARPTR$(A$)",
                           "Again: DRAW \"X\" + VARPTR$(A$)"}) {
    TestTranslator tt;
    std::string line = text;
    scanIntrinsics(tt.t, line);
    EXPECT_EQ(line, text);
  }
}

}  // namespace
}  // namespace vorn
