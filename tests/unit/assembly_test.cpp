// Output assembly: the prologue, the label and parameter pass, the merge
// pass, and whole translations with and without the header.
#include <gtest/gtest.h>

#include <cstdio>

#include "driver/assembly.h"
#include "driver/cmdline.h"
#include "core/files.h"
#include "core/output.h"
#include "support/support.h"

namespace vorn {
namespace {

using test::TempDir;
using test::TestTranslator;
using test::readFile;
using test::writeFile;

// Runs one of the two output passes on `body` as the output file (the
// label pass reads it from the body file the prologue made).
struct OutputPass {
  // The directory is declared before the translator, so it is made first and removed last; the
  // relative file names used below are all inside it.
  TempDir dir;
  TestTranslator tt;
  // This refers to the member just above, so it must stay after `tt`. A copied OutputPass would
  // still point at the translator of the object it was copied from, which is why each test builds
  // its own.
  Translator& t = tt.t;

  OutputPass() {
    // A whole run takes these names from the command line. The passes are called directly here, so
    // the names are set by hand; createWorkFile needs the stem before `run` calls it.
    t.outputName = "prog.c";
    t.workFileStem = "tmp-00-00";
  }

  // Returns what the pass leaves in the output file. The same text goes into both the output file
  // and the body file, so one helper serves both passes whichever of the two a pass reads.
  std::string run(void (*pass)(Translator&), const std::string& body) {
    writeFile(t.outputName, body);
    t.bodyName = "prog.c.body";
    writeFile(t.bodyName, body);
    // Only the file on disk and the name stored in the translator matter to the pass, so the
    // stream is closed at once.
    std::fclose(createWorkFile(t));  // the work file the run already owns
    pass(t);
    return readFile(t.outputName);
  }
};

// C wants a statement after a label, so a label followed by nothing but remarks and then a brace
// gets a semicolon right after its colon. A label before a statement or another label is left
// alone: with Lab_10, a remark, Lab_20 and a brace, only Lab_20 changes. An empty line before the
// brace or the end of the text also leaves the label as it was.
TEST(LabelPass, LabelsBeforeAClosingBraceGetAnEmptyStatement) {
  struct Case { const char* body; const char* repaired; } cases[] = {
      {"Lab_20:\n}\n", "Lab_20:;\n}\n"},
      {"Lab_20:\n x = 1;\n", "Lab_20:\n x = 1;\n"},
      {"Lab_40:   /* c */\n  }\n", "Lab_40:;   /* c */\n  }\n"},
      {"Lab_30:\n /* note */\n /* more */\n }\n", "Lab_30:;\n /* note */\n /* more */\n }\n"},
      // A numbered line that holds only a remark, then another numbered line.
      {"Lab_10:   /* start */\nLab_20:\n x = 1;\n", "Lab_10:   /* start */\nLab_20:\n x = 1;\n"},
      {"Lab_10:\n /* r */\nLab_20:\n}\n", "Lab_10:\n /* r */\nLab_20:;\n}\n"},
      {"Lab_50:\n\n}\n", "Lab_50:\n\n}\n"},
      {"x;\nLab_60:\n", "x;\nLab_60:\n"},
  };
  for (const Case& c : cases) {
    // A new translator and directory for each case keep a label remembered from one text from
    // reaching the next.
    OutputPass p;
    EXPECT_EQ(p.run(labelPass, c.body), c.repaired) << c.body;
  }
}

// Input for the parameter tests. The same assignment to n% stands before, inside and after the SUB
// section, so a replacement outside the markers would show. Inside, the names also occur in a
// string, in a remark, within longer words (plan, xx), in a subscript and in the first column.
const char kSubBody[] =
    "int main(int n__arg, char *argv[])\n"
    "{\n"
    " n% = 1;\n"
    "} /* End of MAIN */\n"
    "\n"
    "/*- User SUB--Start -*/\n"
    "void s(int *n%, float *x, char *a$, float *an)\n"
    "{\n"
    " n% = n% + 1;\n"
    " x = an * plan + x;\n"
    "x = 1;\n"
    " printf(\"n% x \", n%);\n"
    " a$ = \"x\";\n"
    " y = x; /* x */\n"
    " b[x] = xx;\n"
    "x;\n"
    "C x = 1;\n"
    "}\n"
    "/*- User SUBs--End -*/\n"
    " n% = 1;\n";

// The expected result for kSubBody. The numeric parameters n%, x and an gain a star where they are
// used as values, as in b[*x]. The parameter line, string text, remarks and the words plan and xx
// keep their spelling. The string parameter a$ gets no star, because a char pointer already names
// the text. The two texts must be edited together, line by line.
const char kDereferenced[] =
    "int main(int n__arg, char *argv[])\n"
    "{\n"
    " n% = 1;\n"
    "} /* End of MAIN */\n"
    "\n"
    "/*- User SUB--Start -*/\n"
    "void s(int *n%, float *x, char *a$, float *an)\n"
    "{\n"
    " *n% = *n% + 1;\n"
    " *x = *an * plan + *x;\n"
    "*x = 1;\n"
    " printf(\"n% x \", *n%);\n"
    " a$ = \"x\";\n"
    " y = *x; /* x */\n"
    " b[*x] = xx;\n"
    "x;\n"
    "C *x = 1;\n"
    "}\n"
    "/*- User SUBs--End -*/\n"
    " n% = 1;\n";

TEST(LabelPass, SubParametersAreDereferenced) {
  OutputPass p;
  // Index 1 is the scope of the SUB; the main program has index 0. The names are given in their
  // BASIC spelling, as they still stand in the body at this stage.
  p.t.scopes[1].params = {"n%", "x", "a$", "an"};
  EXPECT_EQ(p.run(labelPass, kSubBody), kDereferenced);
}

TEST(LabelPass, PassThroughLinesKeepTheirParameters) {
  OutputPass p;
  // With this option a line starting with C and a blank is C text to pass through. Without it the
  // same line is treated like any other, and its x gets a star, as the test above expects.
  p.t.opt.cLines = true;
  p.t.scopes[1].params = {"n%", "x", "a$", "an"};
  std::string want = kDereferenced;
  // The nine characters of that one line are put back to their form without a star; everything
  // else must still match the common expectation.
  want.replace(want.find("C *x = 1;"), 9, "C x = 1;");
  EXPECT_EQ(p.run(labelPass, kSubBody), want);
}

TEST(LabelPass, FunctionParametersStayAsTheyAre) {
  OutputPass p;
  p.t.scopes[1].params = {"n%", "x", "a$", "an"};
  // The parameter names are the same as for the SUB, so this flag alone makes the difference: the
  // text comes back unchanged, and the input serves as the expected result.
  p.t.scopes[1].isFunction = true;
  EXPECT_EQ(p.run(labelPass, kSubBody), kSubBody);
}

TEST(LabelPass, KeyboardInitialisationFollowsTheDeclarations) {
  const char* body = "int main(int n__arg, char *argv[])\n{\n static int  a;\n\n a = 1;\n} /* End of MAIN */\n";
  OutputPass p;
  // The line number alone is not enough: the call is written only when INKEY$ is used and terminal
  // setup is not switched off. The two translators below each lack one of these conditions and
  // must leave the text as it was.
  markUsed(p.t, Routine::INKEY_S);
  p.t.keybInitLine = 4;
  EXPECT_EQ(p.run(labelPass, body),
            "int main(int n__arg, char *argv[])\n{\n static int  a;\n\n keybd__init();\n a = 1;\n} /* End of MAIN */\n");
  OutputPass noTerminal;
  markUsed(noTerminal.t, Routine::INKEY_S);
  noTerminal.t.opt.noTerminalSetup = true;
  noTerminal.t.keybInitLine = 4;
  EXPECT_EQ(noTerminal.run(labelPass, body), body);
  OutputPass noInkey;
  noInkey.t.keybInitLine = 4;
  EXPECT_EQ(noInkey.run(labelPass, body), body);
}

TEST(MergePass, HeaderInFrontAndBasicNamesRenamed) {
  OutputPass p;
  // Pass-through lines are switched on so that the C line in the text can be checked: its C turns
  // into a blank and x% keeps its BASIC spelling, while b% in the line above becomes b_int.
  p.t.opt.cLines = true;
  std::string merged = p.run(mergePass,
                             "int main(int n__arg, char *argv[])\n{\n a$ = b%;\nC x% = 1;\n"
                             "/* Transfer a$ */\n"
                             " c# = 1;\n"
                             "} /* End of MAIN */\n"
                             "\n/* Translates of used QB's intrinsic functions: */\n"
                             "char *a$;\n");
  // The header is cut off, so a change to it cannot disturb the comparison of the body. The remark
  // and the text after the heading for intrinsic functions must come through without renaming,
  // although both contain a$.
  std::string body = merged.substr(merged.find("int main("));
  EXPECT_EQ(body,
            "int main(int n__arg, char *argv[])\n{\n a_S = b_int;\n  x% = 1;\n"
            "/* Transfer a$ */\n"
            " c_double = 1;\n"
            "} /* End of MAIN */\n"
            "\n/* Translates of used QB's intrinsic functions: */\n"
            "char *a$;\n");
  // The first include line takes 19 characters with its line end; the twentieth shows that another
  // directive follows directly.
  EXPECT_EQ(merged.substr(0, 20), "#include <stdio.h>\n#");
}

// The merge does the label pass's work in the same pass: labels before a
// closing brace, SUB parameters through their pointers, then the names
// renamed.
TEST(MergePass, LabelsAndParametersRepairedAsTheNamesAreRenamed) {
  OutputPass p;
  // The list holds BASIC spellings although the result has C names: n% = n% + 1 must end as *n_int
  // = *n_int + 1. The parameter line is renamed too but gets no second star.
  p.t.scopes[1].params = {"n%", "a$"};
  std::string merged = p.run(mergePass,
                             "int main(int n__arg, char *argv[])\n{\nLab_10:\n /* r */\n}\n"
                             "/*- User SUB--Start -*/\n"
                             "void s(int *n%, char *a$)\n{\n n% = n% + 1;\nLab_20:\n}\n"
                             "/*- User SUBs--End -*/\n");
  EXPECT_EQ(merged.substr(merged.find("int main(")),
            "int main(int n__arg, char *argv[])\n{\nLab_10:;\n /* r */\n}\n"
            "/*- User SUB--Start -*/\n"
            "void s(int *n_int, char *a_S)\n{\n *n_int = *n_int + 1;\nLab_20:;\n}\n"
            "/*- User SUBs--End -*/\n");
}

TEST(Prologue, DeclarationsAndMainCLines) {
  OutputPass p;
  Translator& t = p.t;
  // The position in this list decides the C type: int, float, char, long, double, unsigned char.
  // The empty entries for long and double must produce no line at all.
  t.scopes[0].decls = {"n%", "x", "a$[LMAX]", "", "", "b?"};
  t.mainCLines = {"int c = 1;"};
  markUsed(t, Routine::COMMAND_S);
  writePrologue(t);
  // The prologue leaves its output open, so it must be closed before the file is read back;
  // otherwise text may still be in the buffer.
  closeOutput(t);
  EXPECT_EQ(readFile(t.bodyName),
            "int main(int n__arg, char *argv[])\n{\n static int  n_int;\n static float x;\n"
            " static char a_S[LMAX];\n static unsigned char b_byte;\n int c = 1;\n\n"
            " q__argc = n__arg; q__argv = argv;\n");
  // Nine lines: the main line, the brace, four declarations, the C line, the empty line and the
  // q__argc line that COMMAND$ asks for. A keyboard call would go after the ninth, behind
  // everything the prologue wrote.
  EXPECT_EQ(t.mainLineCount, 9);
  EXPECT_EQ(t.keybInitLine, 9);
}

TEST(Prologue, NothingDeclaredNoEmptyLine) {
  OutputPass p;
  writePrologue(p.t);
  closeOutput(p.t);
  EXPECT_EQ(readFile(p.t.bodyName), "int main(int n__arg, char *argv[])\n{\n");
  EXPECT_EQ(p.t.keybInitLine, 2);
}

// The header of a program that needs no run-time routine. The section headings are written even
// when nothing stands under them, so comparing a whole file with this text also proves that no
// routine was declared by mistake.
const std::string kPlainHeader =
    std::string("#include <stdio.h>\n#include <string.h>\n#include <stddef.h>\n#include <stdlib.h>\n"
                "#include <ctype.h>\n"
                "\n/* This file was generated by QuickBasic to C translator */\n"
                "/* vorn  ver.") + kVersion + "                            */\n"
    "\n#ifndef LMAX\n#define LMAX 1024\n#endif\n"
    "\n/* Function declarations */\n"
    "\n/* Shared variables and arrays declarations */\n"
    "\n/* Open files pointers */\n";

TEST(WholeFile, RemarksLabelsAndEnd) {
  TempDir dir;
  const char* source = "REM first\n10 REM start\n20 END\n";
  // The END line is the main program's last exit: no return follows it.
  const char* body = "int main(int n__arg, char *argv[])\n{\n /* first */\nLab_10:   /* start */\nLab_20:\n exit(0);\n"
                     "} /* End of MAIN */\n";
  EXPECT_EQ(test::translateSource(source, {}), kPlainHeader + body);
  EXPECT_EQ(test::translateSource(source, {"-p"}), body);
  // A directory may be listed in either order, so both are accepted. Exactly two names means that
  // neither translation left a body or work file behind.
  EXPECT_TRUE(test::listDir(".") == (std::vector<std::string>{"prog.bas", "prog.c"}) ||
              test::listDir(".") == (std::vector<std::string>{"prog.c", "prog.bas"}));
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// A numbered remark line goes through the intrinsic scan, so it can ask for
// run-time routines before any statement translator uses them.
TEST(WholeFile, RoutinesOfTheScanAreDeclaredAppendedAndCompile) {
  TempDir dir;
  std::string c = test::translateSource("10 REM uses LEFT$ and INKEY$\nEND\n", {});
  // The source names only LEFT$ and INKEY$, but the keyboard routines behind INKEY$ and the error
  // routine must be declared with them, in this order and with nothing between.
  std::size_t decls = c.find("/* Function declarations */\n"
                             "extern char  *LEFT_S(char *, int);\n"
                             "extern char  *INKEY_S(void);\n"
                             "extern int    system_mode(void);\n"
                             "extern int    input_mode(void);\n"
                             "extern int    keybd__init(void);\n"
                             "extern void qb__error(int, int);\n\n");
  std::size_t statics = c.find("static struct termio term_orig;\nstatic int  kbdflgs;\n"
                               "static char keyb__S[30][9], keyq__S[30][4];\n"
                               "static char   w__S[W__SLOTS][LMAX];\n");
  // Nothing is declared in this program, so the keyboard call follows the brace directly. The
  // remark now reads INKEY$(), which shows that the scan has changed its text.
  std::size_t body = c.find("int main(int n__arg, char *argv[])\n{\n keybd__init();\nLab_10:   /* uses LEFT$ and INKEY$() */\n");
  std::size_t texts = c.find("} /* End of MAIN */\n\n/* Translates of used QB's intrinsic functions: */\n"
                             "\nextern char *LEFT_S(char *a_S, int length)\n");
  EXPECT_NE(c.find("#include <termios.h>\n"), std::string::npos) << c;
  EXPECT_NE(decls, std::string::npos) << c;
  EXPECT_NE(statics, std::string::npos) << c;
  EXPECT_NE(body, std::string::npos) << c;
  EXPECT_NE(texts, std::string::npos) << c;
  EXPECT_NE(c.find("\nint keybd__init(void)\n"), std::string::npos);
  // The file must compile both with the compiler's default C standard and with gnu89, whose rules
  // differ on declarations and prototypes.
  for (const char* flags : {"", "-std=gnu89"}) {
    test::CommandResult cc = test::runCommand(std::string("cc ") + flags + " -o prog prog.c -lm", "", true);
    // A failed compilation ends the test here, since there would be no program to run.
    ASSERT_EQ(cc.status, 0) << cc.output;
    test::CommandResult run = test::runCommand("env -u HOME ./prog", "", true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
  }
}

TEST(WholeFile, WithoutTerminalSetupNoKeyboardInitialisation) {
  TempDir dir;
  std::string c = test::translateSource("10 REM INKEY$\nEND\n", {"-t"});
  // Without terminal setup both the call and the terminal structures must be gone, while the
  // declaration of INKEY_S stays because the program still uses the name.
  EXPECT_EQ(c.find("keybd__init"), std::string::npos);
  EXPECT_EQ(c.find("termio"), std::string::npos);
  EXPECT_NE(c.find("extern char  *INKEY_S(void);\n"), std::string::npos);
  EXPECT_EQ(c.find("\nextern char  *INKEY_S(void)\n{"), std::string::npos);
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// The complete file of a program of remarks, assignments and END.
TEST(WholeFile, NumbersAndStrings) {
  TempDir dir;
  std::string c = test::translateSource(
      "REM numbers and strings\nn% = 3\nx = 2.5\nd# = 1.25\nl& = 70000\n"
      "a$ = \"hello\"\nb$ = a$\nLET c = 7\nEND\n", {});
  // Declarations are grouped by type, not by order in the source: l& comes before d# although it
  // is assigned later. Within a group the order of first use counts, so x and c, which have no
  // suffix, share the float line.
  EXPECT_EQ(c, kPlainHeader +
                   "int main(int n__arg, char *argv[])\n{\n"
                   " static int  n_int;\n"
                   " static float x, c;\n"
                   " static char a_S[LMAX], b_S[LMAX];\n"
                   " static long l_long;\n"
                   " static double d_double;\n"
                   "\n"
                   " /* numbers and strings */\n"
                   " n_int = 3;\n x = 2.5;\n d_double = 1.25;\n l_long = 70000;\n"
                   " strcpy(a_S,\"hello\");\n strcpy(b_S,a_S);\n c = 7;\n"
                   " exit(0);\n} /* End of MAIN */\n");
  for (const char* flags : {"", "-std=gnu89"}) {
    // No output name is given, so the compiler writes a.out, and the second round replaces the
    // program of the first.
    test::CommandResult cc = test::runCommand(std::string("cc ") + flags + " prog.c -lm", "", true);
    ASSERT_EQ(cc.status, 0) << cc.output;
    test::CommandResult run = test::runCommand("./a.out");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
  }
}

}  // namespace
}  // namespace vorn
