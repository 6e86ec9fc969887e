// IF/ELSE/END IF, the WHILE loops, FOR/NEXT, GOTO, GOSUB and RETURN.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/output.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

// Lines as the worked examples show them: a dot for each leading blank,
// " / " between lines.
std::string dotted(const std::string& lines) {
  std::string out;
  bool lineStart = true;
  for (char c : lines) {
    if (c == '\n') {
      out += " / ";
      lineStart = true;
      continue;
    }
    // lineStart stays true here, so a run of three blanks gives three dots. A blank after the
    // first other character is copied as it is.
    if (lineStart && c == ' ') {
      out += '.';
      continue;
    }
    lineStart = false;
    out += c;
  }
  // Each newline has added " / ", so the cut removes the separator after the last line. The input
  // must therefore end in a newline: "abc" without one would come back empty.
  return out.size() >= 3 ? out.substr(0, out.size() - 3) : out;
}

// One row: the translator to call, the statement it gets, and the expected C text in the form that
// dotted gives.
struct Case {
  void (*translator)(Translator&);
  const char* in;
  const char* out;
};

// The first three statements share one translator and form one block. IF writes at depth 1 and
// leaves depth 2, ELSE steps out to 1 and in again, and END IF must bring the depth back to 1.
TEST(ControlFlow, WorkedExamples) {
  test::TestTranslator tt;
  EXPECT_EQ(dotted(tt.statement(translateIf, "IF A > 0 THEN")), ".if(A > 0) / .{");
  EXPECT_EQ(dotted(tt.statement(translateElse, "ELSE")), ".} / .else / .{");
  EXPECT_EQ(dotted(tt.statement(translateEndIf, "END IF")), ".}");
  EXPECT_EQ(tt.t.braceDepth, 1);
  // This goes through line, not statement: a one-line IF has no END IF, so its closing brace must
  // come from the same call. The bare line number after THEN becomes a goto.
  EXPECT_EQ(dotted(tt.line("IF A$ = \"y\" THEN 100")),
            ".if(strcmp(A$, \"y\") == 0) / .{ / ..goto Lab_100; / .}");

  // A literal limit stays in the for header, while the limit N is stored first, which costs an
  // extra block and a second level of braces. The sign of a literal step picks the comparison:
  // STEP -1 gives >=. GOSUB tests for a full return stack before it pushes its number, and RETURN
  // tests for an empty one before it jumps.
  const Case cases[] = {
      {translateWhile, "WHILE N% < 10", ".while(N% < 10) / .{"},
      {translateWhile, "DO UNTIL EOF(1)", ".while(! (eof(fp_1))) / .{"},
      {translateFor, "FOR I = 1 TO N", ".{ static double f__l; f__l = N; / ..for(I = 1; I <= f__l; I++) / ..{"},
      {translateFor, "FOR I = 10 TO 1 STEP -1", ".for(I = 10; I >= 1; I = I-1) / .{"},
      {translateFor, "FOR X = 0 TO 1 STEP .1", ".for(X = 0; X <= 1; X = X + .1) / .{"},
      {translateGoto, "GOTO 200", ".goto Lab_200;"},
      {translateGosub, "GOSUB 500",
       "./* GOSUB Lab_500 */  / .if (j__lev == J__MAX) qb__error(7, 0); / "
       ".j__ret[j__lev++] = 1; goto Lab_500; / Gsb__1:;"},
      {translateReturn, "RETURN",
       "./* RETURN */ / .if (j__lev == 0) qb__error(3, 0); / .goto Gsb__ret;"},
  };
  for (const Case& c : cases) {
    // A row that opens a loop leaves the depth one or two levels higher, and nothing here closes
    // it. Without the reset the next row would start with too many dots.
    setBraceDepth(tt.t, 1);
    EXPECT_EQ(dotted(tt.statement(c.translator, c.in)), c.out) << c.in;
  }
  // Depth 2 is the inside of a loop with a single brace, so NEXT writes one brace, a level further
  // out.
  setBraceDepth(tt.t, 2);
  EXPECT_EQ(dotted(tt.statement(translateNext, "NEXT I")), ".}");
}

// A limit or step that may change is evaluated once, before the first
// pass; NEXT closes the block that holds it as well.
TEST(ControlFlow, LimitAndStepAreTakenOnce) {
  test::TestTranslator tt;
  EXPECT_EQ(dotted(tt.statement(translateFor, "FOR I = 1 TO N")),
            ".{ static double f__l; f__l = N; / ..for(I = 1; I <= f__l; I++) / ..{");
  // The first FOR opened two blocks, so this one starts at depth 3. Its limit 9 is a literal but
  // is stored all the same, because the step K is not. The inner f__l hides the outer one, so both
  // loops can use the same name.
  EXPECT_EQ(dotted(tt.statement(translateFor, "FOR J = 1 TO 9 STEP K")),
            "...{ static double f__l, f__s; f__l = 9; f__s = K; / "
            "....for(J = 1; (f__s) < 0 ? J >= f__l : J <= f__l; J = J + f__s) / ....{");
  // The names close from the inside out. Each loop has two braces, its body and the block with the
  // stored values, so four braces take the depth from 5 back to 1.
  EXPECT_EQ(dotted(tt.statement(translateNext, "NEXT J, I")), "....} / ...} / ..} / .}");
  EXPECT_EQ(tt.t.braceDepth, 1);
}

// A variable step: each loop tests its own sign, so an inner loop cannot
// turn the outer one round.
TEST(ControlFlow, VariableStepKeepsItsSignPerLoop) {
  test::TestTranslator tt;
  EXPECT_EQ(dotted(tt.statement(translateFor, "FOR I = A TO B STEP S")),
            ".{ static double f__l, f__s; f__l = B; f__s = S; / "
            "..for(I = A; (f__s) < 0 ? I >= f__l : I <= f__l; I = I + f__s) / ..{");
  // The inner f__s belongs to the inner block. With K = 2 it holds -2 and J is tested with >=,
  // while the outer loop goes on testing its own f__s.
  EXPECT_EQ(dotted(tt.statement(translateFor, "FOR J = B TO A STEP -K")),
            "...{ static double f__l, f__s; f__l = A; f__s = -K; / "
            "....for(J = B; (f__s) < 0 ? J >= f__l : J <= f__l; J = J + f__s) / ....{");
}

TEST(ControlFlow, EdgeCases) {
  test::TestTranslator tt;
  // A THEN inside quotes does not end the condition, and STEP is found even without blanks around
  // it: NSTEPS splits into limit N and step S. The divisor of MOD is rounded by adding .5 before
  // the cast, so 2 becomes (int)2.5, which is 2. GOTO 010 keeps its leading zero, since the label
  // is made from the digits as written.
  const Case cases[] = {
      {translateIf, "IF X THEN", ".if(X) / .{"},
      {translateIf, "IF A$ = \"THEN\" THEN", ".if(strcmp(A$, \"THEN\") == 0) / .{"},
      {translateIf, "IF A MOD 2 = 1 THEN", ".if(((int)lrint(A)) % ((int)(.5+2)) == 1) / .{"},
      {translateWhile, "DO WHILE X$ <> \"\"", ".while(strcmp(X$, \"\") != 0) / .{"},
      {translateFor, "FOR I = 1 TO 10 STEP 2", ".for(I = 1; I <= 10; I = I + 2) / .{"},
      {translateFor, "FOR I = 1 TO 10 STEP 2 * K",
       ".{ static double f__l, f__s; f__l = 10; f__s = 2 * K; / "
       "..for(I = 1; (f__s) < 0 ? I >= f__l : I <= f__l; I = I + f__s) / ..{"},
      {translateFor, "FOR I = 1 TO N ^ 2",
       ".{ static double f__l; f__l = pow(N,2); / ..for(I = 1; I <= f__l; I++) / ..{"},
      {translateFor, "FOR I = 1 TO NSTEPS",
       ".{ static double f__l, f__s; f__l = N; f__s = S; / "
       "..for(I = 1; (f__s) < 0 ? I >= f__l : I <= f__l; I = I + f__s) / ..{"},
      {translateGoto, "GOTO 010", ".goto Lab_010;"},
  };
  for (const Case& c : cases) {
    setBraceDepth(tt.t, 1);
    EXPECT_EQ(dotted(tt.statement(c.translator, c.in)), c.out) << c.in;
  }
  setBraceDepth(tt.t, 1);
  // The source comment belongs after the loop header and before the line with the brace; the line
  // that WEND writes carries none.
  tt.t.sourceComment = "   /* c */";
  EXPECT_EQ(dotted(tt.statement(translateWhile, "WHILE A")), ".while(A)   /* c */ / .{");
  EXPECT_EQ(dotted(tt.statement(translateWend, "WEND")), ".}");
}

// A structure left open names the line where it opened; a closing
// statement that fits no open structure names its own line (and the
// structure that is open instead).
TEST(ControlFlow, StructureErrorsNameTheirLines) {
  // A plain END closes no IF, and a loop left open in a SUB is reported at the end of that SUB,
  // not of the main program. In the last rows the IF lies inside the FOR, so NEXT cannot reach
  // past it, not even from a one-line IF.
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      {"X = 1\nIF X > 0 THEN\nPRINT X\nEND\n",
       "ERROR in line 2: Block IF without END IF: IF X > 0 THEN is still open at the end of "
       "the main program.\n"},
      {"FOR I = 1 TO 3\nWHILE I < 2\nWEND\n",
       "ERROR in line 1: FOR without NEXT: FOR I = 1 TO 3 is still open at the end of the main "
       "program.\n"},
      {"CALL Show(1)\nEND\nSUB Show (N)\nDO WHILE N > 0\nN = N - 1\nEND SUB\n",
       "ERROR in line 4: DO without LOOP: DO WHILE N > 0 is still open at the end of SUB Show.\n"},
      {"CALL Show(1)\nEND\nSUB Show (N)\nWHILE N > 0\nN = N - 1\nEND SUB\n",
       "ERROR in line 4: WHILE without WEND: WHILE N > 0 is still open at the end of SUB Show.\n"},
      {"PRINT 1\nNEXT\nEND\n", "ERROR in line 2: NEXT without FOR: NEXT\n"},
      {"PRINT 1\nEND IF\nEND\n", "ERROR in line 2: END IF without block IF: END IF\n"},
      {"X = 1\nWEND\n", "ERROR in line 2: WEND without WHILE: WEND\n"},
      {"X = 1\nLOOP UNTIL X\n", "ERROR in line 2: LOOP without DO: LOOP UNTIL X\n"},
      {"X = 1\nELSE\nX = 2\n", "ERROR in line 2: ELSE without IF: ELSE\n"},
      {"FOR I = 1 TO 3\nIF I > 1 THEN\nNEXT I\nEND IF\n",
       "ERROR in line 3: NEXT without FOR: NEXT I\n"
       "The innermost open structure is IF I > 1 THEN in line 2.\n"},
      {"FOR I = 1 TO 3\nIF I > 1 THEN PRINT I: NEXT I\n",
       "ERROR in line 2: NEXT without FOR: IF I > 1 THEN:  PRINT I: NEXT I\n"
       "The innermost open structure is IF I > 1 THEN in line 2.\n"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    int status = 0;
    std::string messages;
    test::translateSource(c.source, {"-p"}, &status, &messages);
    EXPECT_EQ(status, 1) << c.source;
    // The message is searched for within the output, so other text may stand around it.
    EXPECT_NE(messages.find(c.message), std::string::npos) << c.source << messages;
  }
}

TEST(ControlFlow, SyntaxErrorsStopTheRun) {
  // The second row has THEN only inside quotes, so the keyword counts as missing; the message
  // shows its backslash doubled.
  const struct {
    void (*translator)(Translator&);
    const char* in;
    const char* message;
  } cases[] = {
      {translateIf, "IF X", "vorn: SYNTAX ERROR in line No 3 :IF X\nvorn: Missing keyword: THEN or GOTO\n"},
      {translateIf, "IF A$ = \"\\THEN\"",
       "vorn: SYNTAX ERROR in line No 3 :IF A$ = \"\\\\THEN\"\nvorn: Missing keyword: THEN or GOTO\n"},
      {translateFor, "FOR I = 1", "ERROR: missing TO in line No 3 :FOR I = 1\n"},
      {translateFor, "FOR I TO 10", "vorn: SYNTAX ERROR in line No 3 :FOR I TO 10\nvorn: Missing = before TO in FOR\n"},
      {translateFor, "FOR TO 10", "vorn: SYNTAX ERROR in line No 3 :FOR TO 10\nvorn: Missing = before TO in FOR\n"},
  };
  for (const auto& c : cases) {
    test::TestTranslator tt;
    // The messages quote the number and text of the current line, and statement text alone does
    // not set them, so both are filled in by hand.
    tt.t.lineNumber = 3;
    tt.t.line = c.in;
    EXPECT_EQ(test::stopped(tt, c.translator, c.in).status, 1);
    EXPECT_EQ(tt.messages(), c.message);
  }
}

}  // namespace
}  // namespace vorn
