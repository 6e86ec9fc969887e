// INKEY$ in a real terminal: the translated program runs on a
// pseudo-terminal (script(1)), switches it to raw mode, reads single keys
// and maps the calibrated sequences of special keys to their PC codes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/support.h"

namespace vorn {
namespace {

// The byte sequences of F1..F12, Insert, Home, Page Up, Delete, End,
// Page Down, Up, Left, Down, Right, one per line, as an xterm sends them.
const char kCalibration[] =
    "\033OP\n\033OQ\n\033OR\n\033OS\n\033[15~\n\033[17~\n\033[18~\n\033[19~\n\033[20~\n"
    "\033[21~\n\033[23~\n\033[24~\n\033[2~\n\033[H\n\033[5~\n\033[3~\n\033[F\n\033[6~\n"
    "\033[A\n\033[D\n\033[B\n\033[C\n";

const char kProgram[] =
    "PRINT \"press\"\n"
    "K$ = INKEY$\n"
    "PRINT \"got \"; K$\n"
    "K$ = INKEY$\n"
    "F1$ = CHR$(1) + CHR$(59)\n"
    "IF K$ = F1$ THEN PRINT \"F1\"\n"
    "K$ = INKEY$\n"
    "PRINT \"up\"; ASC(MID$(K$, 2, 1))\n"
    "END\n";

// With the calibration file, and without one (the built-in sequences of
// the common terminals; nothing is said).
TEST(Terminal, InkeyReadsKeysInRawModeAndMapsSpecialKeys) {
  if (test::runCommand("command -v script >/dev/null").status != 0) GTEST_SKIP() << "no script(1)";
  test::TempDir dir;
  ASSERT_EQ(mkdir("home", 0755), 0);
  ASSERT_EQ(mkdir("bare", 0755), 0);
  test::writeFile("home/.kbcalib", kCalibration);
  int status = 1;
  test::translateSource(kProgram, {}, &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(test::runCommand("cc -w -o prog prog.c -lm").status, 0);
  for (const char* home : {"home", "bare"}) {
    // One key at a time, as a user types them.
    test::CommandResult run = test::runCommand(
        "(sleep 0.3; printf 'x'; sleep 0.3; printf '\\033OP'; sleep 0.3; printf '\\033[A'; "
        "sleep 0.5) | HOME=$PWD/" + std::string(home) +
        " timeout 10 script -qec ./prog /dev/null | tr -d '\\r'");
    EXPECT_EQ(run.output, "press\ngot x\nF1\nup 72 \n") << home;
  }
}

// VIEW PRINT makes rows 2 to 4 the terminal's scrolling region with the
// cursor on its first row; CLS then clears those rows alone, CLS 0 the
// whole screen; VIEW PRINT alone gives all rows back, and a program that
// ends inside a region gives the terminal back whole.
TEST(Terminal, ViewPrintScrollsAndClearsItsRowsAlone) {
  test::TempDir dir;
  int status = 1;
  test::translateSource("VIEW PRINT 2 TO 4\nPRINT \"a\"\nCLS\nCLS 0\nVIEW PRINT\nCLS\n"
                        "VIEW PRINT 3 TO 3\nEND\n",
                        {}, &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(test::runCommand("cc -w -o prog prog.c -lm").status, 0);
  std::string rows;
  for (int row = 2; row <= 4; ++row) rows += "\033[" + std::to_string(row) + ";1H\033[2K";
  EXPECT_EQ(test::runCommand("./prog").output,
            "\033[2;4r\033[2;1H" "a\n" + rows + "\033[2;1H" "\033[2J\033[2;1H"
            "\033[r\033[1;1H" "\033[2J\033[1;1H" "\033[3;3r\033[3;1H" "\0337\033[r\0338");
}

}  // namespace
}  // namespace vorn
