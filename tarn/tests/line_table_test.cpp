// Free-form lines and the layout tarn must give them, one table per mode;
// every expected line must also come through tarn unchanged (idempotence),
// and so must lines already written in the editor's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewrite_source.h"

namespace tarn {
namespace {

enum class Mode { Plain, Crunched, CLines };

struct LineCase {
  Mode mode;
  std::string input;
  std::string expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

Options optionsFor(Mode mode) {
  Options options;
  options.crunched = mode == Mode::Crunched;
  options.cPassThrough = mode == Mode::CLines;
  return options;
}

const std::vector<LineCase> kLineCases = {
    // declarations: letter ranges keep their dash, DATA its items as written
    {Mode::Plain, "defint a-z", "DEFINT a-z"},
    {Mode::Plain, "defstr s,t-v", "DEFSTR s, t-v"},
    {Mode::Plain, "dim a(1 to 5) as string*8", "DIM a(1 TO 5) AS STRING * 8"},
    {Mode::Plain, "data 1,  plain text , \"a, b\":read x", "DATA 1,  plain text , \"a, b\": READ x"},
    {Mode::Plain, "type rec:end type", "TYPE rec: END TYPE"},
    {Mode::Plain, "redim a(n):erase a", "REDIM a(n): ERASE a"},
    {Mode::Plain, "print lbound(a),ubound(a,2)", "PRINT LBOUND(a), UBOUND(a, 2)"},
    {Mode::Plain, "common shared k:option base 1:restore", "COMMON SHARED k: OPTION BASE 1: RESTORE"},
    // blanks around operators and =
    {Mode::Plain, "a=1", "a = 1"},
    {Mode::Plain, "x=a^2", "x = a ^ 2"},
    {Mode::Plain, "x=y\\2+a/b", "x = y \\ 2 + a / b"},
    {Mode::Plain, "x = 1   ", "x = 1"},
    {Mode::Plain, "   ", ""},
    // unary signs take no blank after them
    {Mode::Plain, "x=-1", "x = -1"},
    {Mode::Plain, "y=a(-1)", "y = a(-1)"},
    {Mode::Plain, "for i=10 to 1 step -1", "FOR i = 10 TO 1 STEP -1"},
    {Mode::Plain, "z=2*-x", "z = 2 * -x"},
    {Mode::Plain, "print -x", "PRINT -x"},
    {Mode::Plain, "if x<-1 then y=+2", "IF x < -1 THEN y = +2"},
    {Mode::Plain, "y=f(a,-b)-c", "y = f(a, -b) - c"},
    // numbers and type suffixes stay whole
    {Mode::Plain, "x=1.5E+3*y-1E-5", "x = 1.5E+3 * y - 1E-5"},
    {Mode::Plain, "a%=b&+c#*d!-e?", "a% = b& + c# * d! - e?"},
    {Mode::Plain, "r=2!*.5", "r = 2! * .5"},
    {Mode::Plain, "m=&H1F+1", "m = &H1F + 1"},
    // relations stay together, and are written in one order
    {Mode::Plain, "if a<=b and c>=d or e<>f then", "IF a <= b AND c >= d OR e <> f THEN"},
    {Mode::Plain, "if a=<b or c=>d or e><f then", "IF a <= b OR c >= d OR e <> f THEN"},
    {Mode::Plain, "if not(x>3) then", "IF NOT (x > 3) THEN"},
    // MOD between names; a name that only holds the letters stays a name
    {Mode::Plain, "k=n mod 7", "k = n MOD 7"},
    {Mode::Plain, "aMODb=1", "aMODb = 1"},
    // string literals are left alone
    {Mode::Plain, "print \"a=b+c\";x", "PRINT \"a=b+c\"; x"},
    {Mode::Plain, "a$=\"x\"+b$", "a$ = \"x\" + b$"},
    {Mode::Plain, "print \"it's\"", "PRINT \"it's\""},
    // keywords and intrinsics in upper case, names as written
    {Mode::Plain, "x=int(rnd*6)+1", "x = INT(RND * 6) + 1"},
    {Mode::Plain, "t=timer-t0", "t = TIMER - t0"},
    {Mode::Plain, "c$=left$(a$,2)+mid$(b$,3)", "c$ = LEFT$(a$, 2) + MID$(b$, 3)"},
    {Mode::Plain, "printer=1", "printer = 1"},
    {Mode::Plain, "max=3", "max = 3"},
    {Mode::Plain, "y=max(a,b)", "y = MAX(a, b)"},
    {Mode::Plain, "marker=2", "marker = 2"},
    {Mode::Plain, "do until eof(1)", "DO UNTIL EOF(1)"},
    // commas of argument, subscript and DIM lists; print lists
    {Mode::Plain, "dim a(10,20),b$(5)", "DIM a(10, 20), b$(5)"},
    {Mode::Plain, "call show(a$,n%+1,5)", "CALL show(a$, n% + 1, 5)"},
    {Mode::Plain, "locate 5,c%", "LOCATE 5, c%"},
    {Mode::Plain, "print a,b;", "PRINT a, b;"},
    {Mode::Plain, "input \"Name\";n$", "INPUT \"Name\"; n$"},
    // SUB and FUNCTION headers keep a blank before their parameter list
    {Mode::Plain, "sub show(s$,k) static", "SUB show (s$, k) STATIC"},
    {Mode::Plain, "declare function area#(w#,h#)", "DECLARE FUNCTION area# (w#, h#)"},
    {Mode::Plain, "end sub", "END SUB"},
    // ? is PRINT
    {Mode::Plain, "?x;y", "PRINT x; y"},
    {Mode::Plain, "?", "PRINT"},
    {Mode::Plain, "x=1:?x", "x = 1: PRINT x"},
    // remarks become REM statements; REM text is not touched
    {Mode::Plain, "x=1 ' set x", "x = 1: REM set x"},
    {Mode::Plain, "' whole line", "REM whole line"},
    {Mode::Plain, "'note", "REM note"},
    {Mode::Plain, "x=1: 'c", "x = 1: REM c"},
    {Mode::Plain, "  rem  Keep   THIS as=is", "  REM  Keep   THIS as=is"},
    {Mode::Plain, "x=1 rem tail", "x = 1: REM tail"},
    {Mode::Plain, "if x then 100 'jump", "IF x THEN 100: REM jump"},
    {Mode::Plain, "10 'note", "10 REM note"},
    // indentation and line numbers
    {Mode::Plain, "    if x then", "    IF x THEN"},
    {Mode::Plain, "\tx=1", "        x = 1"},
    {Mode::Plain, "10 print x", "10 PRINT x"},
    {Mode::Plain, "if a$=\"y\" then 100", "IF a$ = \"y\" THEN 100"},
    // files
    {Mode::Plain, "open \"d.txt\" for input as #1", "OPEN \"d.txt\" FOR INPUT AS #1"},
    {Mode::Plain, "print#1,a$", "PRINT #1, a$"},
    {Mode::Plain, "line input #1,l$", "LINE INPUT #1, l$"},
    {Mode::Plain, "close#1", "CLOSE #1"},
    // graphics
    {Mode::Plain, "line (0,0)-(100,50),4,bf", "LINE (0, 0)-(100, 50), 4, BF"},
    {Mode::Plain, "line(x-1,y)-(x+1,y),b", "LINE (x - 1, y)-(x + 1, y), b"},
    {Mode::Plain, "w%=xwindow(10,10),400,300", "w% = XWINDOW (10, 10), 400, 300"},
    {Mode::Plain, "set lcol 4", "SET LCOL 4"},
    {Mode::Plain, "pset(10,20),3", "PSET (10, 20), 3"},
    {Mode::Plain, "xtext (10,20),\"N=\"+n$", "XTEXT (10, 20), \"N=\" + n$"},
    {Mode::Plain, "pause .5", "PAUSE .5"},
    // -C64: crunched source
    {Mode::Crunched, "FORI=1TO10STEP2", "FOR I = 1 TO 10 STEP 2"},
    {Mode::Crunched, "PRINTA$", "PRINT A$"},
    {Mode::Crunched, "10IFA=1THEN100", "10 IF A = 1 THEN 100"},
    {Mode::Crunched, "20PRINT\"HI\";:GOTO10", "20 PRINT \"HI\";: GOTO 10"},
    {Mode::Crunched, "x=aMODb", "x = a MOD b"},
    {Mode::Crunched, "NEXTI", "NEXT I"},
    {Mode::Crunched, "INPUT#1,A$", "INPUT #1, A$"},
    {Mode::Crunched, "fori=1to3:?i:next", "FOR i = 1 TO 3: PRINT i: NEXT"},
    {Mode::Crunched, "10REMHELLO", "10 REM HELLO"},
    {Mode::Crunched, "A$=LEFT$(B$,2)", "A$ = LEFT$(B$, 2)"},
    {Mode::Crunched, "MAXI=MAX(A,B)", "MAXI = MAX(A, B)"},
    {Mode::Crunched, "IFX>1THENPRINT\"BIG\"", "IF X > 1 THEN PRINT \"BIG\""},
    // -C: C pass-through lines are copied, other lines are rewritten
    {Mode::CLines, "C int k=0;", "C int k=0;"},
    {Mode::CLines, "CG #include <math.h>", "CG #include <math.h>"},
    {Mode::CLines, "CH #define N 3", "CH #define N 3"},
    {Mode::CLines, "  CM  x__i=0;", "  CM  x__i=0;"},
    {Mode::CLines, "cls", "CLS"},
    {Mode::CLines, "c=1", "c = 1"},
};

class LineTable : public testing::TestWithParam<LineCase> {};

TEST_P(LineTable, RewritesToTheEditorLayout) {
  const LineCase& c = GetParam();
  EXPECT_EQ(rewriteLine(c.input, optionsFor(c.mode)), c.expected) << "input: " << c.input;
}

TEST_P(LineTable, LeavesItsOwnOutputUnchanged) {
  const LineCase& c = GetParam();
  EXPECT_EQ(rewriteLine(c.expected, optionsFor(c.mode)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineTable, testing::ValuesIn(kLineCases));

// Lines as the editor saves them, the forms vorn is written for.
const std::vector<std::string> kCanonicalLines = {
    "IF A > 0 THEN PRINT A: B = 1",
    "X = 1: Y = 2: REM set both",
    "IF A GOTO 10",
    "10 X = 1",
    "Y = (A + B) ^ 2",
    "Z = 2 * X ^ 3",
    "K% = N% MOD 7",
    "R = 2! * PI",
    "A(I, J) = X ^ 2",
    "F% = A > B AND P > Q",
    "T% = A = B",
    "N$ = \"C:\\DIR\"",
    "S$(I) = LEFT$(B$, 2)",
    "IF NOT (X > 3) OR Y THEN",
    "SUB Plot (A, B%, S$) STATIC",
    "FUNCTION Area# (W#, H#)",
    "CALL Plot(X + 1, B%, \"t\")",
    "CALL Redraw",
    "EXIT SUB",
    "CONST PI = 3.14159",
    "DIM B%(N, 3)",
    "DIM A(10), N$(5)",
    "IF A$ = \"y\" THEN 100",
    "WHILE N% < 10",
    "FOR X = 0 TO 1 STEP .1",
    "FOR I = A TO B STEP S",
    "NEXT I",
    "GOSUB 500",
    "RETURN",
    "PRINT",
    "PRINT \"x =\"; X",
    "PRINT N%, A$;",
    "EPRINT \"Error\"; K%",
    "PRINT COMMAND$",
    "COLOR 7, 1",
    "INPUT \"x, y\", X, Y%",
    "INPUT A#",
    "OPEN \"I\", #2, \"b\"",
    "PRINT #1, \"a\", \"b\"",
    "INPUT #1, X, N%",
    "LINE INPUT #1, L$",
    "CLOSE #3",
    "RANDOMIZE TIMER",
    "PAUSE 1.5",
    "SHELL \"del \" + F$",
    "y = SQR(x) + INT(r * RND): PRINT TIME$; TIMER",
    "LINE (10, 20)-(60, 80), 2, B",
    "CIRCLE (100, 100), 50, 2, 0, 3.1416",
    "SCREEN (0, 0), 640, 480, \"Plot\"",
    "SCREEN 10",
    "SET TXAL 1, 2",
    "SET DMOD 4, 2",
    "GIFINFO \"pic.gif\", W%, H%",
    "LOADGIF (0, 0), \"pic.gif\"",
    "PUT (10, 10), P%, 32, 32, (4, 4)",
    "GCGET (x, y), c",
    "XCLIP (0, 0)-(9, 9), 1",
    "XCLS",
};

class CanonicalLine : public testing::TestWithParam<std::string> {};

TEST_P(CanonicalLine, PassesUnchanged) {
  EXPECT_EQ(rewriteLine(GetParam(), Options{}), GetParam());
}

INSTANTIATE_TEST_SUITE_P(EditorLayout, CanonicalLine, testing::ValuesIn(kCanonicalLines));

}  // namespace
}  // namespace tarn
