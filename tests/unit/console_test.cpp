// PRINT, EPRINT, INPUT, LOCATE, COLOR, CLS and the list formats.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "stmt/console.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

// A BASIC statement and the C text expected for it. The comparison is exact, so every blank in a
// format counts.
struct Case {
  const char* in;
  const char* out;  // the lines written, indent of the main program included
};

TEST(Print, WorkedExamples) {
  test::TestTranslator tt;
  // In "% .7G " the blank flag keeps a column for the sign and the trailing blank separates items,
  // as BASIC prints numbers. A comma after an item turns its conversion into a left-aligned field
  // of 14, and a trailing ';' drops the "\n". An expression such as X + 1 goes through DBL so that
  // its argument is what %G expects.
  const Case cases[] = {
      {"PRINT", " printf(\"\\n\");\n"},
      {"PRINT \"Hello\"", " printf(\"%s\\n\",\"Hello\");\n"},
      {"PRINT \"x =\"; X", " printf(\"%s% .7G \\n\",\"x =\",X);\n"},
      {"PRINT N%, A$;", " printf(\" %-14d%s\",N%,A$);\n"},
      {"EPRINT \"Error\"; K%", " fprintf(stderr,\"%s% d \\n\",\"Error\",K%);\n"},
      {"PRINT X + 1", " printf(\"% .7G \\n\",DBL(X + 1));\n"},
      {"PRINT A$ + \"!\"", " printf(\"%s%s\\n\",A$,\"!\");\n"},
      {"PRINT COMMAND$", " printf(\"%s\\n\",COMMAND$(n__arg, argv));\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translatePrint, c.in), c.out) << c.in;
  // Checked once after the loop, so it shows that the table as a whole sets the flag, not which
  // statement did.
  EXPECT_TRUE(tt.t.hdr.doubleRing);
}

TEST(Print, EdgeCases) {
  test::TestTranslator tt;
  // Entries carry the opening parenthesis. A listed name has its subscript rewritten to
  // A%[S__(index, A%, 0)], the last number being the dimension counted from 0. D#(1) is not listed
  // and keeps its parentheses.
  tt.t.arrayNames = {"A%("};
  // Division is made floating: 7 / 2 would be 3 in C, while (double)7 / 2 gives 3.5. MOD rounds
  // its operands first, a variable by lrint and a number by adding .5 before the cast, because C's
  // % takes integers.
  const Case cases[] = {
      {"PRINT A$;", " printf(\"%s\",A$);\n"},
      // A call the scope knows nothing of has a C type of its own.
      {"PRINT \"a;b\"; F(1, 2)", " printf(\"%s% .7G \\n\",\"a;b\",DBL(F(1, 2)));\n"},
      {"PRINT X; D#; D#(1)", " printf(\"% .7G % .16G % .16G \\n\",X,D#,D#(1));\n"},
      {"PRINT I% + 1", " printf(\"% .7G \\n\",DBL(I% + 1));\n"},
      {"PRINT A$ + B$, X", " printf(\"%s%s% .7G \\n\",A$,B$,X);\n"},
      {"PRINT A$, \"C:\\X\"", " printf(\"%-14s%s\\n\",A$,\"C:\\\\X\");\n"},
      {"EPRINT", " fprintf(stderr,\"\\n\");\n"},
      {"PRINT X ^ 2", " printf(\"% .7G \\n\",DBL(pow(X,2)));\n"},
      {"PRINT 7 / 2", " printf(\"% .7G \\n\",DBL((double)7 / 2));\n"},
      {"PRINT A%(I MOD 2)", " printf(\"% d \\n\",A%[S__(((int)lrint(I)) % ((int)(.5+2)), A%, 0)]);\n"},
      {"PRINT LEFT$(A$, N MOD 3)", " printf(\"%s\\n\",LEFT$(A$, ((int)lrint(N)) % ((int)(.5+3))));\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translatePrint, c.in), c.out) << c.in;
  // In a procedure COMMAND$ is written without n__arg and argv, since the parameters of C's main
  // are not visible in another function.
  tt.t.scope = 1;
  EXPECT_EQ(tt.statement(translatePrint, "PRINT COMMAND$"), " printf(\"%s\\n\",COMMAND$);\n");
}

// Every argument matches its conversion: longs with "l", comparisons as
// BASIC's -1 and 0, anything of a C type not known here through DBL.
TEST(Print, ConversionsMatchTheCTypes) {
  test::TestTranslator tt;
  tt.t.arrayNames = {"A("};
  // A mismatch between a printf conversion and its argument is undefined in C, hence the casts.
  // ASC is cast to long for "% ld", whereas LEN passes as an int. C's == yields 1 for true, so the
  // minus turns it into -1 and leaves 0 alone. sqrt is known to return a double and needs no DBL;
  // MAX does.
  const Case cases[] = {
      {"PRINT ASC(A$); -LEN(A$)", " printf(\"% ld % d \\n\",(long)(ASC(A$)),-LEN(A$));\n"},
      {"PRINT -Int(X)", " printf(\"% ld \\n\",(long)(-Int(X)));\n"},
      {"PRINT (1 + 2); (X)", " printf(\"% .7G % .7G \\n\",DBL((1 + 2)),DBL((X)));\n"},
      {"PRINT (A$); (A$ + \"!\")", " printf(\"%s%s%s\\n\",A$,A$,\"!\");\n"},
      {"PRINT 1E-3; 2", " printf(\"% .7G % d \\n\",1E-3,2);\n"},
      {"PRINT N$ = \"x\"", " printf(\"% d \\n\",-(strcmp(N$, \"x\") == 0));\n"},
      {"PRINT X = 2, A <> B", " printf(\" %-14d% d \\n\",-(X == 2),-(A != B));\n"},
      {"PRINT A + 1 = B; (X > 1)", " printf(\"% d % d \\n\",-(A + 1 == B),-(X > 1));\n"},
      {"PRINT EOF(1)", " printf(\"% d \\n\",eof(fp_1));\n"},
      {"PRINT A(2); MAX(1, 2); sqrt(X)",
       " printf(\"% .7G % .7G % .7G \\n\",A[S__(2, A, 0)],DBL(MAX(1, 2)),sqrt(X));\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translatePrint, c.in), c.out) << c.in;
}

// BASIC's AND, OR and NOT on numbers are bitwise, C's are not; nor has C
// a meaning for two operands side by side. Inside a literal they are text.
TEST(Print, LogicalOperatorsStopTheRun) {
  // The variants with two blanks check that spacing does not hide an operator. The last two have
  // no operator at all, just two operands next to each other.
  for (const char* stmt : {"PRINT A AND B", "PRINT NOT X", "PRINT 1; A OR B", "PRINT A  OR B",
                           "PRINT (A) AND B", "PRINT X =  NOT Y", "PRINT X Y",
                           "PRINT \"a b\" X"}) {
    // Each statement gets its own translator, so nothing left by a stopped run can influence the
    // next.
    test::TestTranslator tt;
    EXPECT_EQ(test::stopped(tt, translatePrint, stmt).status, 1) << stmt;
  }
  test::TestTranslator tt;
  // The counterpart: the same words between quotes must pass unchanged and must not stop the run.
  EXPECT_EQ(tt.statement(translatePrint, "PRINT \"A OR B\"; \"X Y\""),
            " printf(\"%s%s\\n\",\"A OR B\",\"X Y\");\n");
}

// The operator rewrites act outside literals only: a quoted "^", "MOD",
// "/" or "EOF" prints as it stands beside the operators it spells.
TEST(Print, OperatorsInsideAndOutsideLiterals) {
  test::TestTranslator tt;
  // Each statement has an operator both in a literal and in a subscript or argument. A% is not
  // registered as an array here, so A%(pow(2,2)) keeps its parentheses. N% is already an integer
  // and gets a plain (int) cast where a single would get lrint.
  const Case cases[] = {
      {"PRINT \"2^3\"; A%(2 ^ 2)", " printf(\"%s% d \\n\",\"2^3\",A%(pow(2,2)));\n"},
      {"PRINT \"MOD\"; D#(N% MOD 3)",
       " printf(\"%s% .16G \\n\",\"MOD\",D#(((int)(N%)) % ((int)(.5+3))));\n"},
      {"PRINT \"a/b\", \"EOF\"; A$; LEFT$(A$, 4 / 2)",
       " printf(\"%-14s%s%s%s\\n\",\"a/b\",\"EOF\",A$,LEFT$(A$, (double)4 / 2));\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translatePrint, c.in), c.out) << c.in;
}

// Items left open: a trailing ',' tabs and keeps the line, a lone ';' prints nothing.
TEST(Print, EmptyItems) {
  test::TestTranslator tt;
  // A comma with nothing before it prints an empty string padded to 14 columns, which moves to the
  // next zone. A doubled ';' adds no item, and "PRINT ;" still writes a printf, with an empty
  // format and no newline.
  const Case cases[] = {
      {"PRINT A,", " printf(\" %-14G\",A);\n"},
      {"PRINT ;", " printf(\"\");\n"},
      {"PRINT ,", " printf(\"%-14s\",\"\");\n"},
      {"PRINT , X", " printf(\"%-14s% .7G \\n\",\"\",X);\n"},
      {"PRINT A;; B", " printf(\"% .7G % .7G \\n\",A,B);\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translatePrint, c.in), c.out) << c.in;
}

// MIN, MAX and EXISTS give ints in C; a string CONST prints as a string.
TEST(Print, IntValuedCallsAndConstants) {
  test::TestTranslator tt;
  // Each entry holds the #define line, the name and whether the value is a string. The last flag
  // selects %s for T$; N is numeric and goes through DBL to fit % .7G.
  tt.t.consts = {{"#define T$ \"x\"", "T$", true}, {"#define N 5", "N", false}};
  const Case cases[] = {
      {"PRINT MIN(A%, B%)", " printf(\"% .7G \\n\",DBL(MIN(A%, B%)));\n"},
      {"PRINT MAX(A%, B%), X", " printf(\" %-14G% .7G \\n\",DBL(MAX(A%, B%)),X);\n"},
      {"PRINT EXISTS(F$)", " printf(\"% .7G \\n\",DBL(EXISTS(F$)));\n"},
      {"PRINT T$", " printf(\"%s\\n\",T$);\n"},
      {"PRINT T$, N", " printf(\"%-14s% .7G \\n\",T$,DBL(N));\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translatePrint, c.in), c.out) << c.in;
}

TEST(Printfmt, ResultsAndTokenList) {
  test::TestTranslator tt;
  // A named string is needed because printfmt changes the list it is given, as the check on it
  // below shows.
  std::string list = "B$ + \"x\" + C$";
  PrintFormat pf = printfmt(tt.t, list);
  EXPECT_EQ(pf.format, "%s%s%s");
  // The arguments start with a comma so that they can be put straight behind the closing quote of
  // the format.
  EXPECT_EQ(pf.args, ",B$,\"x\",C$");
  EXPECT_TRUE(pf.newline);
  // The missing final separator is added to the caller's string. The newline result still says
  // true, because the statement itself ended without one.
  EXPECT_EQ(list, "B$ + \"x\" + C$;");
  // The pieces are left in the translator's tmp list as well; the literal is kept with its quotes.
  EXPECT_EQ(tt.t.tmp[2], "\"x\"");
}

TEST(Stagestr, WritesTheWorkString) {
  test::TestTranslator tt;
  // The + does not reach the C text: the pieces become separate arguments of s__join, which builds
  // the string in tws__S. Since the output names that buffer, the header flag for it must be set.
  stagestr(tt.t, "F$ + \".dat\"");
  EXPECT_EQ(tt.emitted(), " s__join(tws__S, 0, 2,F$,\".dat\");\n");
  EXPECT_TRUE(tt.t.hdr.textBuffer);
}

// Longs print with a long conversion, byte elements as the ints they are.
TEST(Printfmt, LongsAndBytesGetIntegerConversions) {
  test::TestTranslator tt;
  std::string list = "K&; L&(2), B?(1)";
  PrintFormat pf = printfmt(tt.t, list);
  // Two blanks meet between the first two conversions, one ending "% ld " and one starting "
  // %-14ld". The byte needs no cast, as C promotes an unsigned char to int in a variadic call.
  EXPECT_EQ(pf.format, "% ld  %-14ld% d ");
  EXPECT_EQ(pf.args, ",(long)(K&),(long)(L&(2)),B?(1)");
}

TEST(Inputfmt, KeyboardAndFile) {
  test::TestTranslator tt;
  // The last argument is true for the keyboard and false for a file. Typed items are separated by
  // commas, so the format has " ," between conversions, where the blank accepts spaces before the
  // comma. File items are separated by white space.
  InputFormat in = inputfmt(tt.t, "N%, X", true);
  EXPECT_EQ(in.format, "%d ,%f");
  EXPECT_EQ(in.args, ",&N%,&X");
  // The number of conversions, which the generated code compares with the result of sscanf to see
  // whether the whole line was understood.
  EXPECT_EQ(in.count, 2);
  in = inputfmt(tt.t, "N%, X", false);
  EXPECT_EQ(in.format, "%d  %f");
  in = inputfmt(tt.t, "A$; B#; K&(2)", true);
  // A string takes the text up to the next comma, at most 254 characters.
  EXPECT_EQ(in.format, " %254[^,] ,%le ,%ld");
  // A$ has no & because a char array already passes as a pointer to its first character; the
  // numbers need their address.
  EXPECT_EQ(in.args, ",A$,&B#,&K&(2)");
  in = inputfmt(tt.t, "A$, X", false);
  // From a file a string ends at white space and may have up to 1023 characters, while the
  // keyboard form stops at a comma.
  EXPECT_EQ(in.format, "%1023s  %f");
  in = inputfmt(tt.t, "P_%(1), N%(2)", true);
  EXPECT_EQ(in.format, "%hd ,%d");  // a short array element reads as a short
  in = inputfmt(tt.t, "S$(I)", true);
  // A single string from the keyboard is not scanned. The argument comes back without the leading
  // comma and the count is -1, and translateInput then copies the typed line whole, commas
  // included.
  EXPECT_EQ(in.args, "S$(I)");
  EXPECT_EQ(in.count, -1);
}

// Nothing can be read into an expression: the statement cannot be written.
TEST(Inputfmt, ItemWithoutConversionStopsTheRun) {
  // An expression, two names side by side and an empty item between commas: none of them names one
  // variable to store into.
  for (const char* list : {"X + 1, N%", "A B", "N%, , X"}) {
    test::TestTranslator tt;
    tt.t.lineNumber = 4;
    try {
      inputfmt(tt.t, list, true);
      ADD_FAILURE() << list << " did not stop the run";
    } catch (const FatalExit& e) {
      EXPECT_EQ(e.status, 1);
    }
    // The two ends of the message are searched separately, which leaves the text between them
    // open. It is printed to the messages, not carried by the exception.
    EXPECT_NE(tt.messages().find("vorn: inputfmt: Error in input format of "), std::string::npos);
    EXPECT_NE(tt.messages().find("in line No 4 \n"), std::string::npos);
  }
  test::TestTranslator tt;
  // Byte variables are unsigned, so both a scalar and an element read with %hhu; a wider
  // conversion would write past the single byte.
  EXPECT_EQ(inputfmt(tt.t, "K?, B?(2)", true).format, "%hhu ,%hhu");
}

TEST(Input, WorkedExamples) {
  test::TestTranslator tt;
  // The generated loop asks again while sscanf stored too few values or one is out of range. The
  // range test stands after ||, so it runs just when the values were stored: 40000 for Y% is read
  // by %d and then refused. A bare Enter ends the loop and leaves the variables as they were.
  // INPUT's second argument is 0 when a comma follows the prompt and 1 otherwise.
  const Case cases[] = {
      {"INPUT \"Name\"; N$",
       " while(INPUT(\"Name\",1) == NULL) printf(\"Redo from start:\\n\");\n"
       " strcpy(N$,tws__S);\n"},
      // a number outside an integer's range is asked for again
      {"INPUT \"x, y\", X, Y%",
       " while((sscanf(INPUT(\"x, y\",0),\"%f ,%d\",&X,&Y%) != 2 || q__inr(Y%, -32768L, 32767L))"
       " && tws__S[0] != '\\n')\n"
       " { printf(\"Redo from start:\\n\"); }\n"},
      {"INPUT A(I%), N&(I%)",
       " while((sscanf(INPUT(\"\",1),\"%f ,%ld\",&A[S__(I%, A, 0)],&N&[S__(I%, N&, 0)]) != 2"
       " || q__inr(N&[S__(I%, N&, 0)], -2147483647L-1, 2147483647L)) && tws__S[0] != '\\n')\n"
       " { printf(\"Redo from start:\\n\"); }\n"},
      {"INPUT A#",
       " while(sscanf(INPUT(\"\",1),\"%le\",&A#) != 1 && tws__S[0] != '\\n')\n"
       " { printf(\"Redo from start:\\n\"); }\n"},
      {"INPUT A$, B$",
       " while(sscanf(INPUT(\"\",1),\" %254[^,] , %254[^,]\",A$,B$) != 2 && tws__S[0] != '\\n')\n"
       " { printf(\"Redo from start:\\n\"); }\n"},
      {"INPUT \"a\\b\"; S$(1)",
       " while(INPUT(\"a\\\\b\",1) == NULL) printf(\"Redo from start:\\n\");\n"
       " strcpy(S$[S__(1, S$, 0)],tws__S);\n"},
  };
  // The three arrays must be known before the loop below, or their elements would keep BASIC
  // parentheses.
  tt.t.arrayNames = {"S$(", "A(", "N&("};
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translateInput, c.in), c.out) << c.in;
  // The generated text calls INPUT and reads tws__S, so the header has to supply both.
  EXPECT_TRUE(used(tt.t, Routine::INPUT));
  EXPECT_TRUE(tt.t.hdr.anyRoutine);
  EXPECT_TRUE(tt.t.hdr.textBuffer);
}

TEST(Input, RemarkGoesOnItsOwnLineFirst) {
  test::TestTranslator tt;
  // The loop spans several lines, so the remark cannot trail the statement. Its own three blanks
  // follow the one of the indent.
  tt.t.sourceComment = "   /* ask */";
  EXPECT_EQ(tt.statement(translateInput, "INPUT \"n\"; N%"),
            "    /* ask */\n"
            " while((sscanf(INPUT(\"n\",1),\"%d\",&N%) != 1 || q__inr(N%, -32768L, 32767L))"
            " && tws__S[0] != '\\n')\n"
            " { printf(\"Redo from start:\\n\"); }\n");
}

TEST(Screen, LocateColorCls) {
  test::TestTranslator tt;
  // The translator function is part of each row, so three statements share one table. Arguments
  // are cast to int because the expression may be floating while %d is not. A missing second
  // colour is passed as -1, and a bare COLOR writes the terminal's reset sequence instead of
  // calling the routine.
  const struct {
    void (*translator)(Translator&);
    const char* in;
    const char* out;
  } cases[] = {
      {translateLocate, "LOCATE 5, C%", " printf(\"\\033[%d;%d;f\",(int)(5),(int)(C%));\n"},
      {translateLocate, "LOCATE R MOD 24, 1",
       " printf(\"\\033[%d;%d;f\",(int)(((int)lrint(R)) % ((int)(.5+24))),(int)(1));\n"},
      {translateColor, "COLOR 14", " COLOR((int)(14), -1);\n"},
      {translateColor, "COLOR 7, 1", " COLOR((int)(7), (int)(1));\n"},
      {translateColor, "COLOR", " printf(\"\\033[0m\");\n"},
      {translateCls, "CLS", " printf(\"\\033[2J\\033[H\");\n"},
      {translateCls, "CLS 2", " CLS((int)(2));\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(tt.statement(c.translator, c.in), c.out) << c.in;
  EXPECT_TRUE(used(tt.t, Routine::COLOR));
  EXPECT_TRUE(used(tt.t, Routine::CLS));
}

// LOCATE with a missing or a cursor argument goes to the run-time routine,
// which keeps the cursor's place; CLS then homes it there too.
TEST(Screen, LocateWithOmittedOrCursorArguments) {
  test::TestTranslator tt;
  // Order matters, as the translator remembers that LOCATE_at was used. The last row would give a
  // plain printf in a new translator, but after the others it must use the routine too, so that
  // the cursor's place stays known. An omitted argument is passed as -1.
  const struct { const char* in; const char* out; } cases[] = {
      {"LOCATE 5", " LOCATE_at((int)(5), -1, -1);\n"},
      {"LOCATE , 10, 0", " LOCATE_at(-1, (int)(10), (int)(0));\n"},
      {"LOCATE 1, 2, 3", " LOCATE_at((int)(1), (int)(2), (int)(3));\n"},
      {"LOCATE 5, C%", " LOCATE_at((int)(5), (int)(C%), -1);\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(tt.statement(translateLocate, c.in), c.out) << c.in;
  // Uses the same translator on purpose: the second line appears because LOCATE_at was used
  // before, and it resets the remembered row and column to 1.
  EXPECT_EQ(tt.statement(translateCls, "CLS"), " printf(\"\\033[2J\\033[H\");\n qb__row = qb__col = 1;\n");
}

TEST(Screen, WrongArgumentCountsStopTheRun) {
  // Rows with too many arguments, and a lone comma, which makes two arguments that are both empty.
  const struct {
    void (*translator)(Translator&);
    const char* in;
    const char* message;
  } cases[] = {
      {translateLocate, "LOCATE 1, 2, 3, 4",
       "vorn: SYNTAX ERROR in line No 12 :LOCATE 1, 2, 3, 4\n"
       "vorn: LOCATE [row] [, [column] [, cursor]]\n"},
      {translateColor, "COLOR 1, 2, 3",
       "vorn: SYNTAX ERROR in line No 12 :COLOR 1, 2, 3\nvorn: Must be one or two arguments to COLOR!\n"},
      {translateColor, "COLOR ,",
       "vorn: SYNTAX ERROR in line No 12 :COLOR ,\nvorn: Must be one or two arguments to COLOR!\n"},
  };
  for (const auto& c : cases) {
    test::TestTranslator tt;
    // Set by hand, since no source file is read here and the message quotes the line number.
    tt.t.lineNumber = 12;
    EXPECT_EQ(test::stopped(tt, c.translator, c.in).status, 1);
    // The text is compared whole, so the order of the error line and the usage hint is fixed as
    // well.
    EXPECT_EQ(tt.messages(), c.message);
  }
}

}  // namespace
}  // namespace vorn
