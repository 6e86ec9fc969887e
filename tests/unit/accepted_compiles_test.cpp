// Whatever vorn translates with status 0 compiles: programs that once gave
// C no compiler took. Each either translates into C that every compiler of
// the matrix takes without a word and that prints what QuickBASIC prints,
// or stops the run with status 1 and a message that names its line.
#include <gtest/gtest.h>

#include <string>

#include "support/support.h"

namespace vorn::test {
namespace {

// One BASIC program and its expected fate. Exactly one of output and message is set in a row:
// output for a program that must translate, compile and run, message for one that must be refused.
// The test tells the two kinds apart by output alone.
struct Case {
  // Serves twice: as the text shown with a failure and, through caseName, as the last part of the
  // test's name. It must therefore be non-empty and stay distinct from the other rows once its
  // punctuation has become underscores.
  const char* what;
  // The line numbers in the expected messages count the lines of this text from 1, not the numbers
  // BASIC puts before statements. In the row with the line number 20 twice, the second 20 is the
  // third line, so its message says "line No 3". Adding a line to a source shifts these numbers.
  const char* source;
  // Compared byte for byte, blanks included. A number prints with a place for its sign in front
  // and a blank behind, so 1, 2 and 3 joined by semicolons give " 1  2  3 " with two blanks
  // between digits, while -1 takes the sign's place and leaves one.
  const char* output;   // what the program prints; nullptr: vorn stops
  // Searched for as a substring, so a row can give just the telling part and leave out the rest.
  // It must not be null when output is null, because it goes straight to std::string::find.
  const char* message;  // a part of vorn's message when it stops
};

const Case kCases[] = {
    {"comparisons as PRINT items",
     "A = 1: B = 2: N$ = \"x\"\nPRINT A <> B; A + 1 = B; N$ = \"x\"; N$ = \"y\"\nEND\n",
     "-1 -1 -1  0 \n", nullptr},
    {"a literal that ends in a backslash outside PRINT",
     "DECLARE SUB S (A$)\nCONST P$ = \"C:\\DATA\\\"\nCALL S(P$)\nCALL S(\"C:\\\")\n"
     "OPEN \"t\\\" FOR OUTPUT AS #1\nCLOSE #1\nEND\nSUB S (A$)\nPRINT A$\nEND SUB\n",
     "C:\\DATA\\\nC:\\\n", nullptr},
    {"a negated CALL argument",
     "DECLARE SUB S (X)\nV = 2\nCALL S(-V)\nCALL S((V))\nPRINT V\nEND\n"
     "SUB S (X)\nPRINT X\nX = 9\nEND SUB\n",
     "-2 \n 2 \n 2 \n", nullptr},
    {"a stray character in a name", "X = 1\nA@ = 1\nEND\n", nullptr,
     "in line No 2 :A@ = 1\nvorn: Character '@' outside a string"},
    {"GOTO a line that is not there", "PRINT 1\nGOTO 999\nEND\n", nullptr,
     "in line No 2 :GOTO 999\nvorn: Label not defined: 999"},
    {"a label of another scope", "GOTO 10\nEND\nSUB A\n10 PRINT 1\nEND SUB\n", nullptr,
     "in line No 1 :GOTO 10\nvorn: Label not defined: 10"},
    {"a literal ending in a backslash in the subscript of a target",
     "DIM T$(5), N%(5)\nT$(ASC(\"C:\\\") MOD 5) = \"x\"\nN%(LEN(\"a\\\") + 1) = 3 * 7\n"
     "PRINT T$(2); N%(3)\nEND\n",
     "x 21 \n", nullptr},
    {"assignments without blanks beside an array of the first letter",
     "DIM A(5)\nAB=1\nA%=2\nA(1)=A%+AB\nPRINT AB; A%; A(1)\nEND\n", " 1  2  3 \n", nullptr},
    {"a number assigned to itself", "D# = 1.5\nD# = ((D#))\nN% = N%\nPRINT D#; N%\nEND\n",
     " 1.5  0 \n", nullptr},
    {"a FOR whose start runs into TO", "FOR I%=1TO 3\nNEXT\nEND\n", nullptr,
     "in line No 1 :FOR I%=1TO 3\nvorn: Expression expected between = and TO in FOR"},
    {"a FOR without a value after STEP", "FOR I = 1 TO 5 STEP\nNEXT\nEND\n", nullptr,
     "in line No 1 :FOR I = 1 TO 5 STEP\nvorn: Expression expected after STEP in FOR"},
    {"unbalanced parentheses", "X = 1\nX = (1 + 2\nPRINT X\nEND\n", nullptr,
     "in line No 2 :X = (1 + 2\nvorn: Unbalanced parentheses"},
    {"a string literal the line leaves open", "PRINT \"hello\nEND\n", "hello\n", nullptr},
    {"concatenations as arguments of calls",
     "A$ = \"ab\"\nPRINT LEN(A$ + \"c\")\nB$ = LEFT$(A$ + A$, 3)\nPRINT B$\n"
     "IF LEN(A$ + \"x\") = 3 THEN PRINT \"yes\"\nEND\n",
     " 3 \naba\nyes\n", nullptr},
    {"integer division",
     "B% = 5 \\ 2\nX = 7.5\nPRINT B%; X \\ 2; -7 \\ 2; 6.5 \\ 2; 10 \\ 4\nEND\n",
     " 2  4 -3  3  2 \n", nullptr},
    {"type suffixes of literals and the ! of names",
     "PRINT 3#; 2.5!; 70000&; 7%\nX! = 1.5\nAvg! = 2\nPRINT X!; Avg!; X; 3 / 2!\nEND\n",
     " 3  2.5  70000  7 \n 1.5  2  1.5  1.5 \n", nullptr},
    {"an apostrophe remark after a statement",
     "X = 1 ' note\nPRINT X ' it's\n' alone\n10 ' numbered\nEND\n", " 1 \n", nullptr},
    {"a DIM bound that is not a constant", "N = 5\nDIM A(N)\nA(5) = 2\nPRINT A(5)\nEND\n",
     " 2 \n", nullptr},
    {"a single-precision subscript",
     "DIM A(5)\nI = 2.6\nA(I) = 1\nPRINT A(3); A(I)\nEND\n", " 1  1 \n", nullptr},
    {"number literals with an exponent", "PRINT 1E+3; 2.5E3; 2\nEND\n", " 1000  2500  2 \n",
     nullptr},
    {"^ before a sign", "X = 2\nPRINT -X ^ 2; 4 ^ .5; -2 ^ 2\nEND\n", "-4  2 -4 \n", nullptr},
    {"a line number twice", "10 PRINT 1\n20 PRINT 2\n20 PRINT 3\nEND\n", nullptr,
     "in line No 3 :20:  PRINT 3\nvorn: Duplicate label: 20"},
    {"CLOSE of a number no OPEN names", "CLOSE #1\nPRINT \"closed\"\nEND\n", "closed\n",
     nullptr},
    {"INPUT of an item nothing can be read into", "INPUT A B\nEND\n", nullptr,
     "Error in input format of A Bin line No 1"},
    {"CALL of a SUB the program does not have", "X = 1\nCALL Redraw\nEND\n", nullptr,
     "Redraw is not a user defined SUBroutine or FUNCTION in line No 2 :CALL Redraw"},
    {"a remark that holds the end of a C comment",
     "REM a */ b\nX = 1 ' c */ d\nPRINT X\nEND\n", " 1 \n", nullptr},
    {"a string comparison with the literal on the left",
     "A$ = \"apple\"\nIF \"apple\" = A$ THEN PRINT \"same\"\nEND\n", "same\n", nullptr},
    {"variables that are only read", "PRINT X; N%; D#; \"[\" + Q$ + \"]\"\nY = Z + 1: PRINT Y\nEND\n",
     " 0  0  0 []\n 1 \n", nullptr},
    {"variables only read inside a DEF FN are the main program's",
     "DEF FNTotal (N)\nFNTotal = N + Start + 1\nEND DEF\nDEF FNTag$ (S$) = S$ + Tail$ + \"!\"\n"
     "PRINT FNTotal(1); Start; FNTag$(\"a\")\nEND\n",
     " 2  0 a!\n", nullptr},
    {"a variable and an array of one name", "X = 1\nX(1) = 2\nPRINT X; X(1)\nEND\n", nullptr,
     "vorn: X and the array X() are two names to BASIC and one to C; rename one of them"},
    {"a variable assigned beside a DIM array of its name", "DIM A(3)\nA = 1\nPRINT A(1)\nEND\n",
     nullptr, "vorn: A and the array A() are two names to BASIC and one to C; rename one of them"},
    {"SUB arguments of other types as copies, and by reference",
     "DECLARE SUB S (X!)\nDECLARE SUB T (N%)\nDIM A(3), B%(3)\nI% = 3: Y = 2.7: A(1) = 1.5\n"
     "CALL S((I%))\nT (Y)\nCALL S(A(1))\nCALL T(B%(1) + 1)\nPRINT I%; Y; A(1)\nEND\n"
     "SUB S (X!)\nX! = X! * 2\nPRINT X!\nEND SUB\nSUB T (N%)\nPRINT N%\nEND SUB\n",
     " 6 \n 3 \n 3 \n 1 \n 3  2.7  3 \n", nullptr},
    {"values of other types for INTEGER and LONG parameters of a FUNCTION",
     "DECLARE FUNCTION Twice% (N%)\nDECLARE FUNCTION Big& (N&)\nX = 2.7: Y = 2.5: L& = 5\n"
     "PRINT Twice%(X); Twice%(Y); Twice%(X / 2 + 1); Twice%(L&); Big&(3.5); Big&(2.5 * 1); "
     "Twice%(Twice%(X) / 4)\nEND\nFUNCTION Twice% (N%)\nTwice% = N% * 2\nEND FUNCTION\n"
     "FUNCTION Big& (N&)\nBig& = N& * 10\nEND FUNCTION\n",
     " 6  4  4  10  40  20  4 \n", nullptr},
    {"an INTEGER variable for a SINGLE parameter",
     "DECLARE SUB S (X!)\nI% = 3\nCALL S(I%)\nEND\nSUB S (X!)\nX! = 1\nEND SUB\n", nullptr,
     "Parameter type mismatch: I% for X of S (write (I%) to pass a copy) in line No 3 :CALL S(I%)"},
    {"a SINGLE element for an INTEGER parameter without CALL",
     "DECLARE SUB T (N%)\nDIM A(3)\nT A(1)\nEND\nSUB T (N%)\nN% = 1\nEND SUB\n", nullptr,
     "Parameter type mismatch: A(1) for N% of T (write (A(1)) to pass a copy) in line No 3 :T A(1)"},
    {"numbers and strings for each other's parameters",
     "DECLARE SUB U (A$, B#)\nCALL U(\"x\", \"y\")\nEND\nSUB U (A$, B#)\nEND SUB\n", nullptr,
     "Type mismatch: \"y\" for B# of U in line No 2"},
    {"a numeric variable for a string parameter",
     "DECLARE SUB U (A$)\nCALL U(X)\nEND\nSUB U (A$)\nEND SUB\n", nullptr,
     "Type mismatch: X for A$ of U in line No 2"},
    {"a SUB called with too many or too few arguments",
     "DECLARE SUB U (A$, B#)\nU \"a\"\nEND\nSUB U (A$, B#)\nEND SUB\n", nullptr,
     "Argument-count mismatch: U has 2 parameter(s) in line No 2 :U \"a\""},
    {"subscripts of a DIM array in the wrong number", "DIM A(5)\nA(1, 2) = 3\nEND\n", nullptr,
     "Wrong number of dimensions in line No 2 :A(1, 2) = 3"},
    {"an array referenced again with another number of subscripts",
     "DIM A(5)\nA(1) = A(1) + A(1, 2)\nEND\n", nullptr,
     "Wrong number of dimensions in line No 2 :A(1) = A(1) + A(1, 2)"},
    {"subscripts of an array used without DIM in the wrong number",
     "B(1, 2) = 3\nPRINT B(1)\nEND\n", nullptr, "Wrong number of dimensions in line No 2 :PRINT B(1)"},
    {"subscripts of a shared array in a SUB in the wrong number",
     "DIM SHARED A(1 TO 5), Z(5)\nCALL S\nEND\nSUB S\nPRINT A(1); Z(2, 1)\nEND SUB\n", nullptr,
     "Wrong number of dimensions in line No 5 :PRINT A(1); Z(2, 1)"},
    {"REDIM with another number of dimensions",
     "N = 3\nDIM A(N, 2)\nREDIM A(4, N)\nPRINT UBOUND(A, 2)\nREDIM A(N)\nEND\n", nullptr,
     "Wrong number of dimensions in line No 5 :REDIM A(N)"},
    {"REDIM with the same number of dimensions",
     "N = 3\nDIM A(N, 2)\nREDIM A(4, N)\nA(4, 3) = 7\nPRINT UBOUND(A, 2); A(4, 3)\nEND\n",
     " 3  7 \n", nullptr},
    {"a jump out of a SUB between main-program lines", "CALL S\nSUB S\nGOTO 10\nEND SUB\nEND\n",
     nullptr, "in line No 3 :GOTO 10\nvorn: Label not defined: 10"},
    {"a DEF FN used before its definition", "PRINT FNA(1)\nDEF FNA (X)\nFNA = X\nEND DEF\nEND\n",
     nullptr,
     "Function not defined in line No 1 :PRINT FNA(1)\nvorn: FNA is used before its DEF FN in "
     "line No 2"},
    {"a single-line DEF FN used before its definition", "PRINT FNB(1)\nDEF FNB (X) = X * 2\nEND\n",
     nullptr, "FNB is used before its DEF FN in line No 2"},
    {"a GOSUB inside a DEF FN",
     "DEF FNA (X)\nGOSUB 10\nFNA = X\nEND DEF\nPRINT FNA(1)\nEND\n10 RETURN\n", nullptr,
     "in line No 2 :GOSUB 10\nvorn: GOSUB inside a DEF FN is not translated"},
    {"a jump out of a DEF FN", "DEF FNA (X)\nGOTO 10\nEND DEF\n10 PRINT FNA(1)\nEND\n", nullptr,
     "in line No 2 :GOTO 10\nvorn: Label not defined: 10"},
    {"END DEF without a DEF FN", "PRINT 1\nEND DEF\n", nullptr,
     "in line No 2 :END DEF\nvorn: END DEF outside a DEF FN of several lines"},
    {"a DEF FN without END DEF", "DEF FNA (X)\nFNA = X\nPRINT FNA(1)\n", nullptr,
     "in line No 1 :DEF FNA (X)\nvorn: DEF FN without END DEF"},
    {"a DEF FN inside a SUB", "CALL S\nEND\nSUB S\nDEF FNA (X)\nFNA = X\nEND DEF\nEND SUB\n",
     nullptr, "in line No 4 :DEF FNA (X)\nvorn: a DEF FN stands in the main program"},
    {"a DIM inside a DEF FN", "DEF FNA (X)\nDIM B(3)\nFNA = X\nEND DEF\nPRINT FNA(1)\n", nullptr,
     "in line No 2 :DIM B(3)\nvorn: a DEF FN cannot hold DIM"},
    {"an array of a DEF FN that no DIM declares",
     "DEF FNA (X)\nB(2) = X\nFNA = B(2)\nEND DEF\nPRINT FNA(1)\n", nullptr,
     "the array B() of a DEF FN needs a DIM in the main program"},
    {"a DEF FN of several lines after a line number",
     "10 DEF FNA (X)\nFNA = X\nEND DEF\nPRINT FNA(1)\n", nullptr,
     "a DEF FN of several lines begins a line of the main program"},
    {"a CONST without a name", "CONST 5 = 3\nPRINT 5\nEND\n", nullptr,
     "vorn: CONST needs a name before its '=', in line No 1"},
    {"a DEF FN name whose letter changes its type",
     "DEF FNX% (A) = A * 2\nDEFINT X\nY = FNX%(2)\nPRINT Y\n", nullptr,
     "names beginning with X have another type"},
    {"a variable spelt as a keyword of C", "x = 1\nchar = x + 1\nPRINT char\n", nullptr,
     "vorn: char is a keyword of C and cannot be a name, in line No 2 ; rename it"},
    {"an array spelt as a keyword of C", "DIM void(3)\nvoid(1) = 2\nPRINT void(1)\n", nullptr,
     "vorn: void is a keyword of C"},
    {"a CONST spelt as a keyword of C", "CONST char = 3\nPRINT char\n", nullptr,
     "vorn: char is a keyword of C"},
    {"a SUB spelt as a keyword of C", "CALL void(1)\nSUB void (x)\nPRINT x\nEND SUB\n", nullptr,
     "vorn: void is a keyword of C and cannot be a name, in line No 2"},
    {"a parameter spelt as a keyword of C", "CALL S(2)\nSUB S (char)\nPRINT char\nEND SUB\n",
     nullptr, "vorn: char is a keyword of C and cannot be a name, in line No 2"},
    {"a DEF FN parameter spelt as a keyword of C", "X = 1\nDEF FNA (char) = char * 2\nPRINT FNA(3)\n",
     nullptr, "vorn: char is a keyword of C and cannot be a name, in line No 2"},
    {"a shared variable spelt as a keyword of C", "DIM SHARED char\nchar = 1\nPRINT char\n", nullptr,
     "vorn: char is a keyword of C and cannot be a name, in line No 1"},
    {"a variable spelt as a stream of the C library", "stdout = 1\nPRINT stdout\n", nullptr,
     "vorn: stdout is a name the generated C needs and cannot be a name, in line No 1 ; rename it"},
    {"a shared variable spelt as a constant of C", "CALL S\nSUB S\nSHARED NULL\nPRINT NULL\nEND SUB\n",
     nullptr, "vorn: NULL is a name the generated C needs and cannot be a name, in line No 3"},
    {"a SUB spelt as a function the generated C calls", "CALL floor(1)\nSUB floor (x)\nPRINT x\nEND SUB\n",
     nullptr, "vorn: floor is a name the generated C needs and cannot be a name, in line No 2"},
    {"names of the C library that get a spelling of their own",
     "DIM SHARED y1\ny1 = 4: printf = SQR(y1): CALL index\nPRINT printf; INT(2.5)\nSUB index\nPRINT y1;\nEND SUB\n",
     " 4  2  2 \n", nullptr},
    {"LSET of a whole record", "TYPE T\n  a AS INTEGER\nEND TYPE\nDIM p AS T, q AS T\nLSET p = q\n", nullptr,
     "vorn: LSET and RSET of a whole record cannot be translated in line No 5 :LSET p = q"},
    {"RSET into a number", "X = 2\nRSET X = \"a\"\n", nullptr, "vorn: Type mismatch in line No 2 :RSET X = \"a\""},
    {"a statement vorn does not know that holds an =", "FOO X = 1\n", nullptr,
     "'FOO X = 1' cannot be translated !"},
    {"a blank before a subscript", "DIM A(3)\nA (1) = 2\nPRINT A(1)\n", nullptr,
     "'A (1) = 2' cannot be translated !"},
    {"REDIM PRESERVE, which came after QuickBASIC 4.5", "REDIM a(5)\nREDIM PRESERVE a(10)\n", nullptr,
     "vorn: REDIM PRESERVE is not QuickBASIC 4.5's; copy the array instead, in line No 2"},
    {"PUT of a number that is no variable",
     "OPEN \"t.bin\" FOR BINARY AS #1\nPUT #1, , 258\nCLOSE #1\n", nullptr,
     "vorn: GET and PUT take a variable, not 258"},
    {"keywords of C in other letter cases", "Char = 1: AUTO! = 2: Void(1) = 3\nPRINT Char; AUTO!; Void(1)\n",
     " 1  2  3 \n", nullptr},
    {"RESUME inside a SUB", "ON ERROR GOTO H\nCALL S\nEND\nH:\nRESUME NEXT\nSUB S\nRESUME NEXT\nEND SUB\n",
     nullptr, "in line No 7 :RESUME NEXT"},
};

// Has no state of its own: TestWithParam supplies GetParam, and googletest builds a new fixture
// for each row, so rows share nothing but the process and its current directory.
class Accepted : public ::testing::TestWithParam<Case> {};

// Takes one row through up to four stages: translate, compile with the whole matrix, link, run. A
// row that expects a message ends after the first. Later stages need the files of earlier ones, so
// a failure that leaves no file to go on with is an ASSERT, and the other checks are EXPECTs that
// let the test continue.
TEST_P(Accepted, CompilesAndRunsOrStops) {
  const Case& c = GetParam();
  // Must come before translateSource, which writes prog.bas and looks for prog.c in the current
  // directory; the compilers and the finished program run there as well. Its destructor also runs
  // on the early return and on a failed ASSERT, so the next row does not find this one's files.
  TempDir dir;
  // Starts at a value that matches neither expected status, 0 or 1.
  int status = -1;
  std::string messages;
  // The empty list replaces the default option -p, so the row is translated with no options at
  // all. text receives the C source on success and the messages on failure, while messages is
  // filled in both cases.
  std::string text = translateSource(c.source, {}, &status, &messages);
  if (!c.output) {
    // Exactly 1 is required, not just any failure. This is an EXPECT so that the message is
    // checked and printed even when the status is wrong.
    EXPECT_EQ(status, 1) << c.what;
    // messages holds standard output followed by standard error, so the part is found whichever of
    // the two vorn wrote it to. The whole text is shown on a failure, which makes a changed
    // wording easy to copy into the row.
    EXPECT_NE(messages.find(c.message), std::string::npos) << c.what << ":\n" << messages;
    // Nothing is compiled for a refused program, since a failed run is judged by its status and
    // message alone.
    return;
  }
  // Without a successful translation there is no C text to compile, so going on would bury the
  // real cause, shown here with the messages, under compiler errors.
  ASSERT_EQ(status, 0) << c.what << ":\n" << messages;
  // An empty string means that each compiler exited with 0 and printed nothing, so a mere warning
  // fails the row. The C text is printed along with the diagnostics because the directory that
  // holds prog.c is gone once the test ends. Being an EXPECT, it still lets the program be run,
  // which shows whether a warning goes with wrong output.
  EXPECT_EQ(matrixDiagnostics("prog.c"), "") << c.what << "\n" << text;
  // The matrix stops at object files, so this is the step that links and would reveal an undefined
  // symbol. -lm stands after prog.c because a linker may search a library just for symbols already
  // found missing, and functions such as pow live there. Standard error is merged so that the next
  // check can show it.
  CommandResult cc = runCommand("cc -o prog prog.c -lm", "", true);
  // A failed link leaves no program to run. Just the status counts here; warnings were already
  // judged by the matrix.
  ASSERT_EQ(cc.status, 0) << cc.output;
  // The time limit keeps a program that loops forever from hanging the suite; what it printed
  // until then is still compared. Standard input is an empty file, so a program that reads input
  // meets its end at once instead of waiting. Standard error is not part of the comparison.
  EXPECT_EQ(runCommand("timeout 10 ./prog").output, c.output) << c.what;
}

// Googletest accepts only letters, digits and underscores in the name of a parameterized test, so
// each other character becomes an underscore: "^ before a sign" turns into "__before_a_sign".
// Characters are replaced one for one, not merged, so two labels of equal length that differ just
// in punctuation would give the same name, which googletest rejects.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string s;
  // The cast matters because isalnum is undefined for negative values other than EOF, which a
  // plain char can hold for a byte above 127.
  for (const char* p = info.param.what; *p; ++p) s += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return s;
}

// Registers one test per row, so a new row in kCases needs no other change. Each can be run by
// itself with a filter, for example Cases/Accepted.CompilesAndRunsOrStops/integer_division.
INSTANTIATE_TEST_SUITE_P(Cases, Accepted, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace vorn::test
