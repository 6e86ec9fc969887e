// A program that uses every graphics statement translates into C that the
// system's compiler accepts. Until the graphics library's declarations are
// part of the output, the test puts minimal ones in front of the body.
#include <gtest/gtest.h>

#include <string>

#include "support/support.h"

namespace vorn::test {
namespace {

const char* const kProgram = R"(SCREEN 10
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
PLINE N%, PT%, 3
PMARKER N%, PT%
FAREA N%, PT%, 6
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
XGETGE (X%, Y%), W%, H%, 2
PUT (10, 10), IM%, 32, 32, (4, 4)
XANIM (0, 0), IM%, 8, 8, (1, 1), 4, 4
XREQST (10, 20), T$, S%
GCGET (X%, Y%), S%
XPOINTER (X%, Y%), B%, S%
XCLIP (0, 0)-(99, 50), 1
XNOCLI 1
XWARP (100, 50)
END
)";

// What the program needs beyond its body: the C library, the graphics
// work variables and routines, and the BASIC variables it uses.
const char* const kDeclarations = R"(#include <stdio.h>
#include <string.h>
#include <stdlib.h>
#include <X11/cursorfont.h>
static short xy__pos[3][2], D__[10], GInf__[3];
static char tws__S[1024];
int ixopnds(), ixopnwi(), ixsetfs(), ixsetfc(), ixsettc(), ixsetta(), ixsetms(),
    ixsettf(), ixsetlc(), ixsetln(), ixsetmts(), ixsetmc(), ixsetbg(), ixdrmde(),
    ixsetls(), ixsetco(), ixgetcol(), ixline(), ixbox(), ixpset(), ixmarke(),
    ixflare(), ixtext(), ixcirc(), ixupdwi(), ixclrwi(), ixselwi(), ixclswi(),
    ixcursor(), ixtitle(), ixreqst(), ixreqlo(), ixwptrq(), ixclip1(), ixnocli(),
    ixwarp(), ixdogif(), ixldgif(), gifinfo(), ixpicget(), ixgetge(), ixpicput(),
    ixpicanim();
static int R_int, G_int, B_int, N_int, W_int, H_int, X_int, Y_int, S_int, IM_int;
static short PT_int[10][2];
static char T_S[1024], F_S[1024], N_S[1024];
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

TEST(GraphicsProgram, TranslatesAndCompiles) {
  TempDir dir;
  int status = -1;
  std::string c = translateSource(kProgram, {}, &status);
  ASSERT_EQ(status, 0) << c;
  for (const char* routine : kRoutines)
    EXPECT_NE(c.find(std::string(routine) + "("), std::string::npos) << routine;
  writeFile("graphics.c", std::string(kDeclarations) + c);
  CommandResult cc = runCommand("cc -fsyntax-only -Werror=implicit-function-declaration graphics.c",
                                "", true);
  EXPECT_EQ(cc.status, 0) << cc.output;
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
       "'PSET (1, 2), 3, 4' cannot be translated ! Please see the manual.\n",
       ""},
      {"SCREEN (0, 0), 640\n", 1,
       "ERROR in line 1: SCREEN (0, 0), 640\n"
       "'SCREEN (0, 0), 640' cannot be translated ! Please see the manual.\n",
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
