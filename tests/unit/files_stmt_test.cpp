// OPEN, CLOSE, PRINT #, INPUT # and LINE INPUT #.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

using test::stopped;

// The C text expected of an OPEN with a literal number at the main program's level. The name is C
// source text, so a literal brings its own quotes while a variable such as F$ has none; it is used
// twice, for fopen and for the message.
std::string openLines(const std::string& number, const std::string& name, const std::string& mode) {
  return " if((fp_" + number + " = fopen(" + name + ", \"" + mode + "\")) == NULL)\n {\n" +
         "  fprintf(stderr,\"Can't open file %s\\n\"," + name + "); exit(1);\n }\n";
}

// The mode word must be looked for outside the quoted name: OUTPUT.TXT opened FOR INPUT gives "r",
// not "w". The number is read as a value, so #01 becomes fp_1.
TEST(Open, ModesAndNumbers) {
  test::TestTranslator tt;
  struct Case {
    const char* stmt;
    const char* number;
    const char* name;
    const char* mode;
  } cases[] = {
      {"OPEN \"data.txt\" FOR INPUT AS #1", "1", "\"data.txt\"", "r"},
      {"OPEN \"x\" FOR OUTPUT AS #1", "1", "\"x\"", "w"},
      {"OPEN \"log\" FOR APPEND AS #3", "3", "\"log\"", "a"},
      {"OPEN \"OUTPUT.TXT\" FOR INPUT AS #4", "4", "\"OUTPUT.TXT\"", "r"},
      {"OPEN \"a\" FOR INPUT AS # 5", "5", "\"a\"", "r"},
      {"OPEN \"a\" FOR INPUT AS #01", "1", "\"a\"", "r"},
      {"OPEN F$ FOR OUTPUT AS #6", "6", "F$", "w"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tt.statement(translateOpen, c.stmt), openLines(c.number, c.name, c.mode)) << c.stmt;
    EXPECT_TRUE(tt.t.handled);
  }
  // The counter counts statements, not distinct numbers: file 1 is opened three times among the
  // seven cases, and each one counts.
  EXPECT_EQ(tt.t.openCounter, 7);
}

// RANDOM and BINARY files are created when missing and get their record
// length for GET and PUT: LEN = n, 128 by default, 1 for BINARY.
TEST(Open, RandomAndBinaryFiles) {
  test::TestTranslator tt;
  const struct { const char* stmt; const char* length; } cases[] = {
      {"OPEN \"y\" FOR RANDOM AS #2", "128"},
      {"OPEN \"y\" FOR RANDOM AS #2 LEN = 64", "64"},
      {"OPEN \"y\" FOR BINARY AS #2", "1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tt.statement(translateOpen, c.stmt),
              std::string(" if((fp_2 = qb__openrw(\"y\")) == NULL)\n {\n"
                          "  fprintf(stderr,\"Can't open file %s\\n\",\"y\"); exit(1);\n }\n"
                          " qb__reclen[2] = (long)(") + c.length + ");\n") << c.stmt;
  // A numeric variable is passed by address and size, a string through a routine of its own. A
  // record number that is left out becomes -1, where a given one, here 3, is converted to double.
  EXPECT_EQ(tt.statement(translateRecordIo, "PUT #2, 3, R"),
            " qb__put(fp_2, qb__reclen[2], (double)(3), &R, sizeof R);\n");
  EXPECT_EQ(tt.statement(translateRecordIo, "GET #2, , A$"),
            " qb__get_s(fp_2, qb__reclen[2], -1, A$);\n");
}

// The indent string moves the whole statement: two blanks before the if and three before the
// message. The source comment follows the if line alone, so it appears once although the statement
// takes several lines.
TEST(Open, SourceCommentAndIndentation) {
  test::TestTranslator tt;
  tt.t.braceDepth = 2;
  tt.t.indent = "  ";
  tt.t.sourceComment = "   /* in */";
  EXPECT_EQ(tt.statement(translateOpen, "OPEN \"d\" FOR INPUT AS #1"),
            "  if((fp_1 = fopen(\"d\", \"r\")) == NULL)   /* in */\n  {\n"
            "   fprintf(stderr,\"Can't open file %s\\n\",\"d\"); exit(1);\n  }\n");
}

// The third OPEN reuses number 1 and so overwrites the first entry in place; the table stays at
// two entries, in order of first use. Names are kept as C text, which is why "b" is stored with
// its quotes and N$ without.
TEST(Open, FileNameTableKeepsTheLastNameOfEachNumber) {
  test::TestTranslator tt;
  tt.statement(translateOpen, "OPEN \"a\" FOR INPUT AS #1");
  tt.statement(translateOpen, "OPEN \"b\" FOR INPUT AS #2");
  tt.statement(translateOpen, "OPEN N$ FOR INPUT AS #1");
  ASSERT_EQ(tt.t.fileNameTable.size(), 2u);
  EXPECT_EQ(tt.t.fileNameTable[0].number, 1);
  EXPECT_EQ(tt.t.fileNameTable[0].name, "N$");
  EXPECT_EQ(tt.t.fileNameTable[1].number, 2);
  EXPECT_EQ(tt.t.fileNameTable[1].name, "\"b\"");
}

TEST(Open, MoreThanTwentyOneNumbersAreRemembered) {
  test::TestTranslator tt;
  for (int n = 1; n <= 23; ++n)
    tt.statement(translateOpen, "OPEN \"f" + std::to_string(n) + "\" FOR INPUT AS #" + std::to_string(n));
  ASSERT_EQ(tt.t.fileNameTable.size(), 23u);
  // Index 21 is the entry for number 22, the first one beyond twenty-one.
  EXPECT_EQ(tt.t.fileNameTable[21].number, 22);
  EXPECT_EQ(tt.t.fileNameTable[21].name, "\"f22\"");
}

TEST(Open, FormsThatCannotBeTranslated) {
  struct Case {
    const char* stmt;
    const char* message;
  } cases[] = {
      {"OPEN \"a\" AS #1", "ERROR missing FOR in line No 3 :"},
      {"OPEN \"a\" FOR INPUT", "ERROR: OPEN without a file number in line No 3 :"},
  };
  for (const Case& c : cases) {
    test::TestTranslator tt;
    tt.t.lineNumber = 3;
    // The message quotes the translator's current line, so it has to be set here as well as passed
    // as the statement.
    tt.t.line = c.stmt;
    EXPECT_EQ(stopped(tt, translateOpen, c.stmt).status, 1);
    EXPECT_EQ(tt.messages(), std::string(c.message) + c.stmt + "\n");
  }
}

// The number is evaluated once, into qb__n, and qb__fnew gets it before fopen is called. The
// braces around the whole give each such OPEN its own qb__n, so that several in one C function do
// not clash.
TEST(Open, ComputedNumberIsCheckedBeforeTheFileOpens) {
  test::TestTranslator tt;
  tt.t.lineNumber = 3;
  EXPECT_EQ(tt.statement(translateOpen, "OPEN \"a\" FOR INPUT AS #N"),
            " { int qb__n = qb__fnew(N, 3);\n"
            " if((qb__fp[qb__n] = fopen(\"a\", \"r\")) == NULL)\n"
            " {\n"
            "  fprintf(stderr,\"Can't open file %s\\n\",\"a\"); exit(1);\n"
            " }\n"
            " }\n");
  // The value of N is unknown while translating, so there is no number to file the name under.
  EXPECT_TRUE(tt.t.fileNameTable.empty());
}

TEST(Close, EveryListedNumberIsClosed) {
  test::TestTranslator tt;
  // Closing a literal number depends on this list of the numbers that have streams; it must be
  // filled before the statement is translated.
  tt.t.fileNumbers = {1, 2, 3};
  EXPECT_EQ(tt.statement(translateClose, "CLOSE #3"),
            " if(fp_3 != NULL) { fclose(fp_3); fp_3 = NULL; }\n");
  EXPECT_TRUE(tt.t.handled);
  tt.t.sourceComment = "   /* done */";
  // With two numbers the source comment goes on the first line only. Each stream is set to NULL
  // after fclose, so that a second CLOSE of the same number finds nothing to do.
  EXPECT_EQ(tt.statement(translateClose, "CLOSE #1, #2"),
            " if(fp_1 != NULL) { fclose(fp_1); fp_1 = NULL; }   /* done */\n"
            " if(fp_2 != NULL) { fclose(fp_2); fp_2 = NULL; }\n");
  tt.t.sourceComment.clear();
  EXPECT_EQ(tt.statement(translateClose, "CLOSE 3"),
            " if(fp_3 != NULL) { fclose(fp_3); fp_3 = NULL; }\n");
  EXPECT_TRUE(tt.t.handled);
  // Computed numbers go to a run-time routine, with or without the '#', because the stream is not
  // known here.
  EXPECT_EQ(tt.statement(translateClose, "CLOSE F, #G + 1"),
            " qb__close(F, 0);\n qb__close(G + 1, 0);\n");
  // A number that no OPEN names has no stream: closing it does nothing.
  EXPECT_EQ(tt.statement(translateClose, "CLOSE #7"), "");
  EXPECT_TRUE(tt.t.handled);
}

TEST(Close, WithoutNumbersEveryOpenStreamIsClosed) {
  test::TestTranslator tt;
  // With no numbers listed there is nothing to write, yet the statement must still count as
  // handled.
  EXPECT_EQ(tt.statement(translateClose, "CLOSE"), "");
  EXPECT_TRUE(tt.t.handled);
  tt.t.fileNumbers = {1, 4};
  EXPECT_EQ(tt.statement(translateClose, "CLOSE"),
            " if(fp_1 != NULL) { fclose(fp_1); fp_1 = NULL; }\n"
            " if(fp_4 != NULL) { fclose(fp_4); fp_4 = NULL; }\n");
}

// The stream is checked before fgets, since reading from a NULL stream is undefined in C. The
// source comment belongs to the line that reads, not to the check before it, and q__eol gets the
// text only after a successful read.
TEST(LineInputFile, ReadsAWholeLineWithoutItsNewline) {
  test::TestTranslator tt;
  tt.t.sourceComment = "   /* next */";
  EXPECT_EQ(tt.statement(translateLineInputFile, "LINE INPUT #1, L$"),
            " if(fp_1 == NULL) qb__error(52, 0);\n"
            " if(fgets(L$, LMAX, fp_1) == NULL) qb__error(62, 0);   /* next */\n"
            " q__eol(L$, fp_1, 0);\n");
  EXPECT_TRUE(tt.t.handled);
}

// A trailing comma after the number and no comma at all mean the same: an empty line is written.
TEST(PrintFile, WithoutAListTheLineEnds) {
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translatePrintFile, "PRINT #1,"),
            " if(fp_1 == NULL) qb__error(52, 0);\n fprintf(fp_1,\"\\n\");\n");
  EXPECT_EQ(tt.statement(translatePrintFile, "PRINT #2"),
            " if(fp_2 == NULL) qb__error(52, 0);\n fprintf(fp_2,\"\\n\");\n");
  EXPECT_TRUE(tt.t.handled);
}

// C cannot join strings inside the fopen call, so the parts are first joined into tws__S, and that
// buffer then serves as the file name. The name table records the buffer, not the BASIC
// expression.
TEST(Open, AConcatenatedNameIsStagedFirst) {
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translateOpen, "OPEN F$ + \".out\" FOR OUTPUT AS #2"),
            " s__join(tws__S, 0, 2,F$,\".out\");\n" + openLines("2", "tws__S", "w"));
  EXPECT_TRUE(tt.t.hdr.textBuffer);
  EXPECT_EQ(tt.t.fileNameTable.back().name, "tws__S");
}

TEST(PrintFile, FormatsOfTheConsole) {
  test::TestTranslator tt;
  // Array names are listed with their parenthesis. This entry is what makes V(2) an element of V,
  // written with the S__ subscript.
  tt.t.arrayNames = {"V("};
  struct Case {
    const char* stmt;
    const char* line;
  } cases[] = {
      {"PRINT #1, X; Y", " fprintf(fp_1,\"% .7G % .7G \\n\",X,Y);\n"},
      {"PRINT #2, A$", " fprintf(fp_2,\"%s\\n\",A$);\n"},
      {"PRINT #2, N%;", " fprintf(fp_2,\"% d \",N%);\n"},
      {"PRINT #1, \"a\", \"b\"", " fprintf(fp_1,\"%-14s%s\\n\",\"a\",\"b\");\n"},
      {"PRINT #1, V(2)", " fprintf(fp_1,\"% .7G \\n\",V[S__(2, V, 0)]);\n"},
      {"PRINT #1, \"C:\\TMP\"", " fprintf(fp_1,\"%s\\n\",\"C:\\\\TMP\");\n"},
  };
  for (const Case& c : cases) {
    // Cuts the stream's name out of the expected line to build the check before it: nine
    // characters precede it, and four cover fp_ and one digit. A case with a two-digit number
    // would need a longer cut.
    std::string stream = std::string(c.line).substr(9, 4);  // " fprintf(fp_N"
    EXPECT_EQ(tt.statement(translatePrintFile, c.stmt),
              " if(" + stream + " == NULL) qb__error(52, 0);\n" + c.line)
        << c.stmt;
    EXPECT_TRUE(tt.t.handled);
  }
}

// A sum or product of integers goes to the file as a long; anything else
// numeric keeps the double conversion.
TEST(PrintFile, IntegerSumsArePrintedAsLongs) {
  // One statement mixes the kinds: I& and I& * 2 + N% are integer throughout and print with % ld,
  // while X + 1 contains a floating variable and goes through DBL.
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translatePrintFile, "PRINT #1, I&; I& * 2 + N%; X + 1"),
            " if(fp_1 == NULL) qb__error(52, 0);\n"
            " fprintf(fp_1,\"% ld % ld % .7G \\n\",(long)(I&),(long)(I& * 2 + N%),DBL(X + 1));\n");
}

TEST(InputFile, ListsAndSingleStrings) {
  test::TestTranslator tt;
  // The OPEN comes first because it records "d.txt", the name that the messages of the later INPUT
  // # statements quote. The source comment is set after it.
  tt.statement(translateOpen, "OPEN \"d.txt\" FOR INPUT AS #1");
  tt.t.sourceComment = "   /* read */";
  EXPECT_EQ(tt.statement(translateInputFile, "INPUT #1, A$"),
            "    /* read */\n"
            " if(fp_1 == NULL) qb__error(52, 0);\n"
            " while(fgets(A$, LMAX, fp_1)==NULL)\n"
            " { printf(\"Error in reading (probably EOF) file: %s\\n\",\"d.txt\"); exit(1);}\n"
            " q__eol(A$, fp_1, 0);\n");
  tt.t.sourceComment.clear();
  // The result of fscanf is compared with the number of variables, here 2. On a mismatch the end
  // of the file raises an error; otherwise the rest of the line is skipped up to its newline and a
  // message is printed. The range check of N% comes last, because it needs the value just read.
  EXPECT_EQ(tt.statement(translateInputFile, "INPUT #1, X, N%"),
            " if(fp_1 == NULL) qb__error(52, 0);\n"
            " if(fscanf(fp_1,\"%f  %d \",&X,&N%) != 2)\n"
            " { if(feof(fp_1)) qb__error(62, 0); while(getc(fp_1) != '\\n' && !feof(fp_1)) { } "
            "printf(\"Error in reading file: %s\\n\",\"d.txt\"); }\n"
            " q__rng(N%, -32768L, 32767L, 0);\n");  // an integer outside its range: Overflow
  EXPECT_TRUE(tt.t.handled);
  EXPECT_TRUE(tt.t.hdr.stringRing);
  // No OPEN above names file 3: the messages name an empty file name.
  EXPECT_EQ(tt.statement(translateInputFile, "INPUT #3, D#"),
            " if(fp_3 == NULL) qb__error(52, 0);\n"
            " if(fscanf(fp_3,\"%le \",&D#) != 1)\n"
            " { if(feof(fp_3)) qb__error(62, 0); while(getc(fp_3) != '\\n' && !feof(fp_3)) { } "
            "printf(\"Error in reading file: %s\\n\",\"\"); }\n");
}

// Both statements open number 1, so the message must quote the name from the nearer OPEN, "b".
TEST(InputFile, TheNameOfTheLastOpenAbove) {
  test::TestTranslator tt;
  tt.statement(translateOpen, "OPEN \"a\" FOR INPUT AS #1");
  tt.statement(translateOpen, "OPEN \"b\" FOR INPUT AS #1");
  std::string lines = tt.statement(translateInputFile, "INPUT #1, X");
  EXPECT_NE(lines.find("\"Error in reading file: %s\\n\",\"b\""), std::string::npos) << lines;
}

}  // namespace
}  // namespace vorn
