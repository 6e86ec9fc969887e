// A program that uses every graphics statement translates into C that the
// system's compiler accepts without a diagnostic and that links with the ix
// library; without a display it stops at once with status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/support.h"

namespace vorn::test {
namespace {

// The variables the graphics statements only read are given values first:
// the collection declares the names a program assigns.
const char* const kProgram = R"(T$ = "t": F$ = "f": N$ = "n"
N% = 2: R% = 0: G% = 0: B% = 0
DIM PT_%(9, 1), IM%(100)
SCREEN 10
SCREEN (0, 0), 640, 480, "Plot"
XWINDOW (10, 10), 400, 300, T$ + "!"
XWINDOW (10, 10)
SET PLCI 1
SET LCOL 4
SET LWID 2
SET PMTS 3, 2
SET PMCI 1
SET FASI 1, 2
SET FACI 3
SET TXCI 3
SET TFON F$
SET TXAL 1, 2
SET BG 7
SET DRMD 2
SET DMOD 4, 2
SET DMOD 5
PALETTE 1, 255, 0, 0
GETCOL 1, R%, G%, B%
LINE (0, 0)-(100, 50), 4
LINE (10, 20)-(60, 80), 2, B
LINE (10, 20)-(60, 80), 2, BF
LINE (0, 0)-(9, 9), , B
PSET (10, 20), 3
PSET (10, 20)
CIRCLE (100, 100), 50, 2, 0, 3.1416
CIRCLE (100, 100), 50
MARKER (3, 4), 2
PLINE N%, PT_%, 3
PMARKER N%, PT_%
FAREA N%, PT_%, 6
XTEXT (10, 20), "Hello"
XTEXT (10, 20), "N=" + N$
XUPDATE
XCLS 2
XCLS
XSELWI 1
XCLOSE 2
XCURSOR 3
XTITLE "Plot", W%
SAVEGIF "pic.gif"
SAVEGIF F$ + ".gif"
LOADGIF (0, 0), "pic.gif"
GIFINFO "pic.gif", W%, H%
GET (1, 2), 30, 40, IM%
XGETGE (X, Y), W, H, 2
PUT (10, 10), IM%, 32, 32, (4, 4)
XANIM (0, 0), IM%, 8, 8, (1, 1), 4, 4
XREQST (10, 20), T$, S%
GCGET (X, Y), S%
XPOINTER (X, Y), B, S%
XCLIP (0, 0)-(99, 50), 1
XNOCLI 1
XWARP (100, 50)
END
)";

const char* const kRoutines[] = {
    "ixopnds",  "ixopnwi", "ixsetfs",  "ixsetfc", "ixsettc",  "ixsetta",  "ixsetms",
    "ixsettf",  "ixsetlc", "ixsetln",  "ixsetmts", "ixsetmc", "ixsetbg",  "ixdrmde",
    "ixsetls",  "ixsetco", "ixgetcol", "ixline",  "ixbox",    "ixpset",   "ixmarke",
    "ixflare",  "ixtext",  "ixcirc",   "ixupdwi", "ixclrwi",  "ixselwi",  "ixclswi",
    "ixcursor", "ixtitle", "ixreqst",  "ixreqlo", "ixwptrq",  "ixclip1",  "ixnocli",
    "ixwarp",   "ixdogif", "ixldgif",  "gifinfo", "ixpicget", "ixgetge",  "ixpicput",
    "ixpicanim",
};

// Translates `source` and compiles it with every compiler of the matrix,
// the header of ix found as the library's pkg-config line finds it; none
// may say a word. Then links it with the ix library into ./graphics when
// the library is built.
CommandResult compileTranslation(const std::string& source, std::string* c = nullptr) {
  int status = -1;
  std::string text = translateSource(source, {}, &status);
  if (c) *c = text;
  if (status != 0) return {status, text};
  writeFile("graphics.c", text);
  std::string include = std::string("-I") + VORN_IX_INCLUDE;
  std::string said = matrixDiagnostics("graphics.c", include);
  if (!said.empty()) return {1, said};
#ifdef VORN_IX_LIB
  return runCommand("cc " + include + " -o graphics graphics.c " + VORN_IX_LIB +
                        " -lX11 -lgif -lm",
                    "", true);
#else
  return {0, ""};
#endif
}

TEST(GraphicsProgram, TranslatesAndCompiles) {
  TempDir dir;
  std::string c;
  CommandResult cc = compileTranslation(kProgram, &c);
  ASSERT_EQ(cc.status, 0) << cc.output;
  EXPECT_EQ(cc.output, "");
  for (const char* routine : kRoutines)
    EXPECT_NE(c.find(std::string(routine) + "("), std::string::npos) << routine;
#ifdef VORN_IX_LIB
  // A program that cannot open the display has failed.
  CommandResult run = runCommand("env -u DISPLAY timeout 20 ./graphics 2>stderr.txt");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(readFile("stderr.txt").find("cannot open the X display"), std::string::npos);
#endif
}

// Draws in a window of a virtual X server and saves it as a GIF.
TEST(GraphicsProgram, DrawsAndSavesUnderAVirtualDisplay) {
#ifndef VORN_IX_LIB
  GTEST_SKIP() << VORN_IX_SKIPPED;
#else
  if (runCommand("command -v Xvfb >/dev/null").status != 0)
    GTEST_SKIP() << "Xvfb (Debian package xvfb) is not installed";
  TempDir dir;
  CommandResult cc = compileTranslation(R"(SCREEN (0, 0), 200, 100, "vorn"
SET LCOL 4
SET DMOD 4, 2
LINE (10, 10)-(190, 90), 2, BF
LINE (0, 0)-(199, 99)
CIRCLE (100, 50), 30, 1
MARKER (50, 50), 3
PSET (5, 5), 1
XTEXT (20, 20), "Hi"
XCLIP (0, 0)-(99, 99), 0
XNOCLI 0
SAVEGIF "out.gif"
END
)");
  ASSERT_EQ(cc.status, 0) << cc.output;
  EXPECT_EQ(cc.output, "");
  CommandResult run = runCommand(std::string(VORN_IX_XVFB) + " 24 timeout 20 ./graphics", "", true);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(readFile("out.gif").substr(0, 4), "GIF8");
#endif
}

// The BASIC programs of the library's cases, which draw on QuickBASIC's
// screens: every compiler of the matrix takes their C without a word.
TEST(GraphicsProgram, QuickBasicScreenCasesCompileWithTheMatrix) {
  std::filesystem::path programs = std::filesystem::path(VORN_IX_INCLUDE) / "tests" / "programs";
  TempDir dir;
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(programs)) {
    if (entry.path().extension() != ".bas") continue;
    ++seen;
    int status = -1;
    std::string text = translateSource(readFile(entry.path().string()), {}, &status);
    ASSERT_EQ(status, 0) << entry.path() << "\n" << text;
    writeFile("graphics.c", text);
    EXPECT_EQ(matrixDiagnostics("graphics.c", std::string("-I") + VORN_IX_INCLUDE), "")
        << entry.path();
  }
  EXPECT_GT(seen, 0);
}

// SLEEP on the terminal of such a program waits for a key typed after it
// and leaves the keys for INKEY$, one at a time.
TEST(GraphicsProgram, QuickBasicScreenProgramSleepsUntilATerminalKey) {
#ifndef VORN_IX_LIB
  GTEST_SKIP() << VORN_IX_SKIPPED;
#else
  if (runCommand("command -v script >/dev/null").status != 0) GTEST_SKIP() << "no script(1)";
  TempDir dir;
  CommandResult cc = compileTranslation(R"(PRINT "sleep"
OPEN "wait1" FOR OUTPUT AS #1: CLOSE #1
SLEEP
A$ = INKEY$
B$ = INKEY$
C$ = INKEY$
PRINT A$; B$; "["; C$; "]"
IF A$ = "" THEN SCREEN 12
END
)");
  ASSERT_EQ(cc.status, 0) << cc.output;
  CommandResult run = runCommand(
      "(timeout 15 sh -c 'until [ -e wait1 ]; do sleep 0.05; done'; sleep 0.2; printf ab; "
      "sleep 0.5) | timeout 20 script -qec 'stty -echo; ./graphics' /dev/null | tr -d '\\r'");
  EXPECT_EQ(run.output, "sleep\nab[]\n");
#endif
}

// A program of QuickBASIC's screens reads the terminal's keys before its
// first SCREEN and after SCREEN 0: raw, without waiting, special keys as
// their PC codes. The window's keys are the ix cases' part.
TEST(GraphicsProgram, QuickBasicScreenProgramReadsTheTerminalOutsideItsScreen) {
#ifndef VORN_IX_LIB
  GTEST_SKIP() << VORN_IX_SKIPPED;
#else
  if (runCommand("command -v Xvfb >/dev/null && command -v script >/dev/null").status != 0)
    GTEST_SKIP() << "Xvfb (Debian package xvfb) or script(1) is not installed";
  TempDir dir;
  // The program leaves a file where it waits for a key, so the keys are
  // typed when it reads them however slowly a loaded machine starts it.
  // INKEY$ is raw only while it reads, so the terminal's echo is off: a
  // key typed between two reads would show otherwise.
  CommandResult cc = compileTranslation(R"(PRINT "press"
OPEN "wait1" FOR OUTPUT AS #1: CLOSE #1
N = 0
DO
K$ = INKEY$
N = N + 1
LOOP WHILE K$ = ""
PRINT "got "; K$; N > 1
K$ = ""
WHILE K$ = "": K$ = INKEY$: WEND
IF K$ = CHR$(1) + "H" THEN PRINT "up"
SCREEN 12
PSET (1, 1), 4
SCREEN 0
OPEN "wait2" FOR OUTPUT AS #1: CLOSE #1
K$ = ""
WHILE K$ = "": K$ = INKEY$: WEND
PRINT "then "; K$
END
)");
  ASSERT_EQ(cc.status, 0) << cc.output;
  CommandResult run = runCommand(
      std::string(VORN_IX_XVFB) +
      " 24 sh -c \"(timeout 15 sh -c 'until [ -e wait1 ]; do sleep 0.05; done'; printf x; sleep 0.3; "
      "printf '\\033[A'; timeout 15 sh -c 'until [ -e wait2 ]; do sleep 0.05; done'; printf y; sleep 0.5) "
      "| timeout 20 script -qec 'stty -echo; ./graphics' /dev/null | tr -d '\\r'\"");
  EXPECT_EQ(run.output, "press\ngot x-1 \nup\nthen y\n");
#endif
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

struct WholeRun {
  const char* source;
  int status;
  const char* out;  // expected on standard output after the first line
  const char* err;
};

// The messages of whole runs, after the "translating" line.
TEST(GraphicsProgram, MessagesOfWholeRuns) {
  const WholeRun runs[] = {
      {"SCREEN 0\nEND\n", 0,
       "WARNING! SCREEN 0 is obsolete, ignored since\n"
       "there is no need to switch to tty mode.\n",
       ""},
      {"REM\nSET DMOD 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n", 1, "",
       "Too many arguments to DMOD (>10)\n"},
      {"REM first\nPSET (1, 2), 3, 4\n", 1,
       "ERROR in line 2: PSET (1, 2), 3, 4\n"
       "'PSET (1, 2), 3, 4' cannot be translated ! See \"What vorn translates\" in the README.\n",
       ""},
      {"SCREEN (0, 0), 640\n", 1,
       "ERROR in line 1: SCREEN (0, 0), 640\n"
       "'SCREEN (0, 0), 640' cannot be translated ! See \"What vorn translates\" in the README.\n",
       ""},
  };
  for (const WholeRun& run : runs) {
    TempDir dir;
    writeFile("prog.bas", run.source);
    RunResult r = runVornCaptured({"prog"});
    EXPECT_EQ(r.status, run.status) << run.source;
    std::string out = r.out.substr(r.out.find('\n') + 1);
    if (run.status == 0) out = out.substr(0, out.rfind("Translation done"));
    EXPECT_EQ(out, run.out) << run.source;
    EXPECT_EQ(r.err, run.err) << run.source;
  }
}

}  // namespace
}  // namespace vorn::test
