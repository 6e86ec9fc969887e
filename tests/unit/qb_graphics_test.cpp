// QuickBASIC's graphics statements in a program that opens one of its
// screens, and the window dialect's forms, which keep their translation.
#include <gtest/gtest.h>

#include <string>

#include "support/support.h"

namespace vorn::test {
namespace {

// `line` is looked for in the whole translation, so a statement that yields several lines of C
// takes one row for each, as the two CLS rows further down do.
struct Case {
  std::string statement;
  std::string line;  // a line of the C, without its indent
};

// A call whose failure is QuickBASIC's run-time error 5 in line 3 (the
// statement's line in expectLines).
std::string checked(const std::string& call) {
  return "if (" + call + " < 0) qb__error(5, 3);";
}

// Every case is translated as a program of its own, so no statement can influence the next one.
// The DIM line gives the rows their arrays; its bounds enter the array expressions expected below.
void expectLines(const std::string& screen, const std::vector<Case>& cases) {
  TempDir dir;
  for (const Case& c : cases) {
    std::string source = screen + "\nDIM A%(100), P%(100), L&(15)\n" + c.statement + "\n";
    int status = 0;
    std::string messages;
    std::string out = translateSource(source, {"-p"}, &status, &messages);
    EXPECT_EQ(status, 0) << c.statement << "\n" << messages;
    // The newline pins the match to the end of a line, so trailing text or a missing blank fails.
    // The space in front only asks for a blank there: the match may also begin in the middle of a
    // line.
    EXPECT_NE(out.find(std::string(" ") + c.line + "\n"), std::string::npos)
        << c.statement << "\n" << out;
  }
}

// Omitted parts become fixed arguments: a missing colour is -1, and STEP sets the flag before its
// point to 1. LINE starts with 0 when its first point is left out, and B and BF become 1 and 2.
// CIRCLE's last argument tells which of the angles and the aspect were written (none 0, the end
// angle alone 2, all three 7), so a filled-in 0 differs from a written one.
TEST(QbGraphics, DrawingStatements) {
  // The style `&HF0F0` is a signed 16-bit number: 61680 - 65536 = -3856, while `&hff` fits and
  // stays. In the joins the count before the pieces must match them: four for `"X"`, CHR$(1), D$,
  // CHR$(2), and five with the closing `";"`. VARPTR$ inside a literal is plain text and is not
  // expanded.
  expectLines("SCREEN 12", {
      {"PSET (10, 20), 3", checked("ixqpset(0, 10, 20, 3, 0)")},
      {"PSET STEP(1, -1)", checked("ixqpset(1, 1, -1, -1, 0)")},
      {"PRESET (X, Y)", checked("ixqpset(0, X, Y, -1, 1)")},
      {"LINE (0, 0)-(9, 9)", checked("ixqline(1, 0, 0, 0, 0, 9, 9, -1, 0, -1)")},
      {"LINE -(9, 9), 2", checked("ixqline(0, 0, 0, 0, 0, 9, 9, 2, 0, -1)")},
      {"LINE (1, 2)-STEP(3, 4), , B", checked("ixqline(1, 0, 1, 2, 1, 3, 4, -1, 1, -1)")},
      {"LINE STEP(1, 2)-(3, 4), C%, BF", checked("ixqline(1, 1, 1, 2, 0, 3, 4, C%, 2, -1)")},
      {"LINE (0, 0)-(9, 0), 15, , &HF0F0", checked("ixqline(1, 0, 0, 0, 0, 9, 0, 15, 0, (int)(-3856))")},
      {"LINE (0, 0)-(9, 0), 15, , &hff", checked("ixqline(1, 0, 0, 0, 0, 9, 0, 15, 0, (int)(0xff))")},
      {"CIRCLE (50, 50), 10", checked("ixqcirc(0, 50, 50, 10, -1, 0, 0, 0, 0)")},
      {"CIRCLE STEP(0, 0), R, 4, , 3.14", checked("ixqcirc(1, 0, 0, R, 4, 0, 3.14, 0, 2)")},
      {"CIRCLE (5, 5), 3, 1, -1, -2, .5", checked("ixqcirc(0, 5, 5, 3, 1, -1, -2, .5, 7)")},
      {"PAINT (5, 5), 1, 2", checked("ixqpaint(0, 5, 5, 1, (char *)0, 2)")},
      {"PAINT (5, 5)", checked("ixqpaint(0, 5, 5, -1, (char *)0, -1)")},
      {"PAINT (5, 5), T$, 15", checked("ixqpaint(0, 5, 5, -1, T$, 15)")},
      {"DRAW \"U10 R10\"", checked("ixqdraw(\"U10 R10\")")},
      {"DRAW D$", checked("ixqdraw(D$)")},
      {"PAINT (5, 5), T$, 15, B$", checked("ixqpaint(0, 5, 5, -1, T$, 15)")},
      // the variable's text between the bytes 1 and 2
      {"DRAW \"X\" + VARPTR$(D$)", "s__join(tws__S, 3, 4,\"X\",CHR$(1),D$,CHR$(2));"},
      {"DRAW \"U=\" + VARPTR$(N%) + \";\"",
       "s__join(tws__S, 3, 5,\"U=\",CHR$(1),STR$(N%),CHR$(2),\";\");"},
      {"DRAW \"TA=\" + VARPTR$(A%(2))",
       "s__join(tws__S, 3, 4,\"TA=\",CHR$(1),STR$(A%[S__(2, A%, 3)]),CHR$(2));"},
      {"DRAW \"VARPTR$(N)\"", checked("ixqdraw(\"VARPTR$(N)\")")},
  });
}

// SCREEN with pages yields two calls, one for the mode and one for the pages, hence its two rows;
// a page left out is passed as -1. PALETTE is told apart by its arguments: two give ixqpalette,
// four give the window dialect's ixsetco.
TEST(QbGraphics, ScreenViewWindowPaletteAndWaits) {
  // PALETTE USING takes its length from the array: L&(15) has 16 elements, so starting at element
  // 4 leaves 16 - 4 = 12 entries, and the loop also ends at ixqcolours(). Without the subtraction
  // it would read past the end of the array.
  expectLines("SCREEN 13", {
      {"SCREEN 0", checked("ixqscreen(0)")},
      {"SCREEN 7, 0, 1, 0", checked("ixqscreen(7)")},
      {"SCREEN 7, 0, 1, 0", checked("ixqpage(1, 0)")},
      {"SCREEN 9, , , 1", checked("ixqpage(-1, 1)")},
      {"SCREEN 1, 1", checked("ixqscreen(1)")},
      {"SCREEN , , 0, 1", checked("ixqpage(0, 1)")},
      {"SCREEN , 1", "/* SCREEN: the colour switch alone */"},
      {"PCOPY 1, 0", checked("ixqpcopy(1, 0)")},
      {"VIEW", checked("ixqview(0, 0, 0, 0, 0, 0, -1, -1)")},
      {"VIEW (10, 10)-(100, 80), 1, 15", checked("ixqview(1, 0, (int)(10), (int)(10), (int)(100), (int)(80), 1, 15)")},
      {"VIEW SCREEN (10, 10)-(100, 80)", checked("ixqview(1, 1, (int)(10), (int)(10), (int)(100), (int)(80), -1, -1)")},
      {"WINDOW (-1, -1)-(1, 1)", checked("ixqwindow(1, 0, -1, -1, 1, 1)")},
      {"WINDOW SCREEN (0, 0)-(1, 1)", checked("ixqwindow(1, 1, 0, 0, 1, 1)")},
      {"WINDOW", checked("ixqwindow(0, 0, 0, 0, 0, 0)")},
      {"PALETTE", checked("ixqpalreset()")},
      {"PALETTE 1, 63", checked("ixqpalette(1, 63)")},
      {"PALETTE USING L&(4)",
       "{ int k__, n__ = (int)(sizeof(L&) / sizeof(L&[0]) - (&L&[S__(4, L&, 3)] - &L&[0])); "
       "for (k__ = 0; k__ < n__ && k__ < ixqcolours(); k__++) "
       "ixqpalette(k__, (double)(&L&[S__(4, L&, 3)])[k__]); }"},
      {"PALETTE 1, 2, 3, 4", "ixsetco((int)(1),2,3,4);"},
      {"SLEEP 1", "ixqsleep(1);"},
      {"SLEEP", "ixqsleep(0);"},
      {"WAIT &H3DA, 8", "ixqwait(0x3DA, 8, 0);"},
      {"X = POINT(1, 2)", "X = ixqpoint(1, 2);"},
      {"X = POINT(0)", "X = ixqpointn(0);"},
      {"X = PMAP(5, 1)", "X = ixqpmap(5, 1);"},
  });
}

// CLS and VIEW PRINT produce code for both places: a call guarded by ixqcolours() for the screen,
// and another for the terminal. EPRINT still goes to stderr. INPUT repeats its prompt as long as
// ixqinput returns NULL.
TEST(QbGraphics, TextGoesToTheScreenOrTheTerminal) {
  expectLines("SCREEN 12", {
      {"PRINT \"Hi\"", "ixqprintf(\"%s\\n\",\"Hi\");"},
      {"CLS", "if (ixqcolours()) ixqcls(-1);"},
      {"CLS", "printf(\"\\033[2J\\033[H\");"},
      {"COLOR 14", "if (ixqcolours()) ixqcolor(14, -1);"},
      {"LOCATE 5, 10", "if (ixqcolours()) ixqlocate(5, 10);"},
      {"LOCATE , 10", "ixqlocate(-1, 10);"},
      {"VIEW PRINT 2 TO N + 1", "if (ixqcolours()) { if (ixqviewprint(2, (int)(N + 1)) < 0) qb__error(5, 3); }"},
      {"VIEW PRINT 2 TO N + 1", "qb__viewprint(2, (int)(N + 1), 3);"},
      {"VIEW PRINT", "if (ixqcolours()) { if (ixqviewprint(-1, -1) < 0) qb__error(5, 3); }"},
      {"WIDTH 80, 60", checked("ixqwidth(80, 60)")},
      {"WIDTH 40", checked("ixqwidth(40, -1)")},
      {"WIDTH , 43", checked("ixqwidth(-1, 43)")},
      {"WIDTH #1, 20", "/* WIDTH ignored */"},
      {"EPRINT \"e\"", "fprintf(stderr,\"%s\\n\",\"e\");"},
      {"INPUT \"N\"; N$", "while(ixqinput(tws__S,\"N\",1) == NULL) ixqprintf(\"Redo from start:\\n\");"},
  });
}

// With VIEW PRINT in the program, CLS on the terminal clears its rows.
TEST(QbGraphics, ClsOnTheTerminalHeedsViewPrint) {
  expectLines("SCREEN 12\nVIEW PRINT 2 TO 5", {
      {"CLS", "qb__viewcls(-1);"},
      {"CLS 2", "qb__viewcls((int)(2));"},
  });
}

// The shape of the statement decides: a second corner or an array with an action takes the
// QuickBASIC calls, a width and height the window dialect's. An array without an index means its
// element 0.
TEST(QbGraphics, ImagesInQuickBasicsLayoutBesideTheWindowForms) {
  // The size passed is what remains from the chosen element on, not the whole array: A%(100) has
  // 101 elements, so A%(10) leaves 91. The last argument of ixqput is the action, 0 for PSET and 4
  // for XOR.
  expectLines("SCREEN 12", {
      {"GET (0, 0)-(9, 9), A%",
       checked("ixqget(0, 0, 0, 0, 9, 9, (void *)&A%[S__(0, A%, 3)], (long)(sizeof(A%) - "
               "((char *)&A%[S__(0, A%, 3)] - (char *)&A%[0])), (int)sizeof(A%[S__(0, A%, 3)]), 1)")},
      {"PUT (5, 5), A%(10), PSET",
       checked("ixqput(0, 5, 5, (void *)&A%[S__(10, A%, 3)], (long)(sizeof(A%) - "
               "((char *)&A%[S__(10, A%, 3)] - (char *)&A%[0])), (int)sizeof(A%[S__(10, A%, 3)]), 1, "
               "0)")},
      {"PUT (5, 5), L&, XOR",
       checked("ixqput(0, 5, 5, (void *)&L&[S__(0, L&, 3)], (long)(sizeof(L&) - "
               "((char *)&L&[S__(0, L&, 3)] - (char *)&L&[0])), (int)sizeof(L&[S__(0, L&, 3)]), 1, "
               "4)")},
      {"PUT (10, 10), P%, 32, 32",
       "ixpicput((int)(10),(int)(10),P%,(int)(32),(int)(32),(int)(0),(int)(0),(int)(32),(int)(32));"},
      {"GET (10, 10), 32, 32, P%", "ixpicget((int)(10),(int)(10),(int)(32),(int)(32),P%);"},
  });
}

// Without a QuickBASIC screen the same statements keep the window
// dialect's translation; SCREEN 10 keeps it in either program.
TEST(QbGraphics, WindowDialectProgramsAreUnchanged) {
  // These forms cast coordinates to int and have no error check around the call; CIRCLE fills in a
  // full turn, 0. to 6.2832.
  expectLines("SCREEN 10", {
      {"PSET (10, 20), 3", "ixpset((int)(10),(int)(20),(int)(3));"},
      {"CIRCLE (100, 100), 50", "ixcirc((int)(100),(int)(100),(int)(50),0.,6.2832,1.);"},
      {"PRINT \"Hi\"", "printf(\"%s\\n\",\"Hi\");"},
      {"CLS", "printf(\"\\033[2J\\033[H\");"},
  });
  // Both kinds of screen in one program: XCLS still gets its window call. The blank after the
  // semicolon belongs to the expected text, as the match runs up to the newline.
  expectLines("SCREEN 12\nSCREEN 10", {{"XCLS", "ixclrwi(); "}});
}

TEST(QbGraphics, MalformedFormsStop) {
  TempDir dir;
  // Each entry breaks one rule of its form: missing parentheses, a missing radius or second
  // corner, an unknown box letter, too few or too many arguments, VARPTR$ without a variable.
  const char* statements[] = {"PSET 1, 2", "LINE (0, 0)-9, 9", "CIRCLE (1, 1)",
                              "LINE (0, 0)-(9, 9), 1, X", "VIEW (0, 0)", "WAIT 1",
                              "VIEW PRINT 5", "WIDTH 40, 25, 1", "DRAW \"X\" + VARPTR$()"};
  for (const char* s : statements) {
    // Starting at 0 means a run that sets no status fails the check for 1.
    int status = 0;
    std::string messages;
    translateSource(std::string("SCREEN 12\n") + s + "\n", {"-p"}, &status, &messages);
    EXPECT_EQ(status, 1) << s;
    EXPECT_NE(messages.find("cannot be translated"), std::string::npos) << s << messages;
  }
}

}  // namespace
}  // namespace vorn::test
