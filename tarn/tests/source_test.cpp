// Whole programs through the rewriter: -r against the jumps of the whole
// program, and line ends kept as they came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewrite_source.h"
#include "source_text.h"

namespace tarn {
namespace {

// Feeds whole programs to rewriteSource, because whether -r may drop a line number depends on
// jumps elsewhere in the program. Each program row is used twice: its input must give the expected
// lines, and those lines must then come through unchanged under the same option. A second table
// checks splitLines and joinLines as a pair, and a last test pins the length limit at its exact
// edge.
struct ProgramCase {
  std::string title;
  bool removeLineNumbers;
  std::vector<std::string> input;
  std::vector<std::string> expected;
};

const std::vector<ProgramCase> kPrograms = {
    {"NumbersStayWithoutR", false,
     {"10 print 1", "20 goto 10"},
     {"10 PRINT 1", "20 GOTO 10"}},
    {"RKeepsJumpTargets", true,
     {"10 print 1", "20 goto 10", "30 gosub 60", "40 if x then 70 else 80", "50 end",
      "60 return", "70 print 7", "80 print 8", "90 on k goto 100, 110", "100 print",
      "110 print", "120"},
     {"10 PRINT 1", "GOTO 10", "GOSUB 60", "IF x THEN 70 ELSE 80", "END", "60 RETURN",
      "70 PRINT 7", "80 PRINT 8", "ON k GOTO 100, 110", "100 PRINT", "110 PRINT", ""}},
    {"RComparesWithoutLeadingZeros", true,
     {"10 x=1", "if x goto 010", "  20 y=2"},
     {"10 x = 1", "IF x GOTO 010", "  y = 2"}},
    {"QuickBasicGraphicsWords", false,
     {"preset step(1, 2), 3", "paint (5, 5), 1, 2", "view screen (0, 0)-(9, 9), , 1",
      "window (0,0)-(1,1)", "c = point(1, 2) + pmap(3, 0)", "draw \"u10\"", "wait 986, 8",
      "draw \"x\" + varptr$(a$)", "view print 2 to 9", "width 80, 60"},
     {"PRESET STEP (1, 2), 3", "PAINT (5, 5), 1, 2", "VIEW SCREEN (0, 0) - (9, 9),, 1",
      "WINDOW (0, 0) - (1, 1)", "c = POINT(1, 2) + PMAP(3, 0)", "DRAW \"u10\"", "WAIT 986, 8",
      "DRAW \"x\" + VARPTR$(a$)", "VIEW PRINT 2 TO 9", "WIDTH 80, 60"}},
    {"RIgnoresNumbersInStringsAndRemarks", true,
     {"10 print \"goto 20\"", "20 rem goto 10"},
     {"PRINT \"goto 20\"", "REM goto 10"}},
    {"LibraryNamesInCapitals", false,
     {"p=instr(ucase$(a$),lcase$(ltrim$(rtrim$(b$))))", "s$=string$(3,hex$(fix(x)))+oct$(8)",
      "mid$(s$,2)=\"x\"", "y#=cdbl(clng(csng(z)))"},
     {"p = INSTR(UCASE$(a$), LCASE$(LTRIM$(RTRIM$(b$))))",
      "s$ = STRING$(3, HEX$(FIX(x))) + OCT$(8)", "MID$(s$, 2) = \"x\"",
      "y# = CDBL(CLNG(CSNG(z)))"}},
    {"HardwareStatementsInCapitals", false,
     {"def seg = &h40", "x = peek(23) + inp(96)", "poke 23, 0: out 968, 0", "wait 986, 8",
      "sound 440, 9: play \"cde\"", "width 80: key off: beep"},
     {"DEF SEG = &h40", "x = PEEK(23) + INP(96)", "POKE 23, 0: OUT 968, 0", "WAIT 986, 8",
      "SOUND 440, 9: PLAY \"cde\"", "WIDTH 80: KEY OFF: BEEP"}},
    {"OutputStatementsInCapitals", false,
     {"print using \"##.##\"; x", "print #1, using f$; a$;", "write 1, a$", "write #2, x"},
     {"PRINT USING \"##.##\"; x", "PRINT #1, USING f$; a$;", "WRITE 1, a$", "WRITE #2, x"}},
    {"ErrorHandlingInCapitals", false,
     {"on error goto h", "error 5", "print err; erl", "resume next", "resume"},
     {"ON ERROR GOTO h", "ERROR 5", "PRINT ERR; ERL", "RESUME NEXT", "RESUME"}},
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.title; }

class Programs : public testing::TestWithParam<ProgramCase> {};

TEST_P(Programs, RewriteLineByLine) {
  Options options;
  options.removeLineNumbers = GetParam().removeLineNumbers;
  EXPECT_EQ(rewriteSource(GetParam().input, options), GetParam().expected);
}

// With -r this also shows that the numbers kept by the first pass are still seen as jump targets
// by the second.
TEST_P(Programs, AreStableOnTheirOutput) {
  Options options;
  options.removeLineNumbers = GetParam().removeLineNumbers;
  EXPECT_EQ(rewriteSource(GetParam().expected, options), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Whole, Programs, testing::ValuesIn(kPrograms),
                         [](const auto& info) { return info.param.title; });

struct SplitCase {
  std::string content;
  std::vector<std::string> texts;
};

// PrintToString writes \r and \n as escapes, so a failure report shows which line ends the case
// had.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << testing::PrintToString(c.content); }

class LineEnds : public testing::TestWithParam<SplitCase> {};

TEST_P(LineEnds, SplitWithoutTheirEndsAndJoinBackByteForByte) {
  const std::vector<SourceLine> lines = splitLines(GetParam().content);
  std::vector<std::string> texts;
  for (const SourceLine& line : lines) texts.push_back(line.text);
  EXPECT_EQ(texts, GetParam().texts);
  // The endings are not compared one by one; a wrong one shows up here, as a difference in the
  // joined text.
  EXPECT_EQ(joinLines(lines), GetParam().content);
}

// The third case mixes \r\n, a bare \n on an empty line and a last line without an end, so each
// line must keep its own ending.
INSTANTIATE_TEST_SUITE_P(Contents, LineEnds,
                         testing::Values(SplitCase{"a\nb\n", {"a", "b"}},
                                         SplitCase{"a\r\nb\r\n", {"a", "b"}},
                                         SplitCase{"a\r\n\nb", {"a", "", "b"}},
                                         SplitCase{"", {}}));

TEST(LineLength, VornReadsAtMost1023CharactersWithTheLineEnd) {
  const std::string fits(1022, 'x');
  // Both lines are exactly at the limit: 1022 characters plus \n make 1023, and so do 1023
  // characters with no line end.
  EXPECT_EQ(firstOverlongLine({{fits, "\n"}, {fits + "x", ""}}), std::nullopt);
  // The same 1022 characters with \r\n make 1024, one too many. The answer is 2, not 1, because
  // lines are counted from 1.
  EXPECT_EQ(firstOverlongLine({{"a", "\n"}, {fits, "\r\n"}}), 2u);
}

}  // namespace
}  // namespace tarn
