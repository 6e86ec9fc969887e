// The lexical clean-up of source lines: what it rewrites, what it leaves
// alone, and that a clean line is its own clean-up.
#include <gtest/gtest.h>

#include <vector>

#include "core/def_letters.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "core/source_text.h"
#include "core/translator.h"
#include "support/support.h"

namespace vorn {
namespace {

TEST(SourceText, CleanUpRewritesOnlyWhatCCannotTake) {
  test::TestTranslator tt;
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"X = 1", "X = 1"},
      {"PRINT \"a'b\"; A$", "PRINT \"a'b\"; A$"},
      {"X = 1 ' note", "X = 1: REM note"},
      {"' note", "REM note"},
      {"10 'note", "10 REM note"},
      {"GOTO 20: 'x", "GOTO 20: REM x"},
      {"X! = Y! + 2", "X = Y + 2"},
      {"X = 3# + 2.5! + 70000& + 7%", "X = 3. + 2.5 + 70000 + 7"},
      {"X = 1D3 + 2d-4 + 1e5 + 1E5", "X = 1E3 + 2E-4 + 1E5 + 1E5"},
      {"X = .5 + 1.", "X = .5 + 1."},
      {"X = 2E", "X = 2E"},
      {"X% = 1%: Y = X%", "X% = 1: Y = X%"},
      {"A = &HFF + &o17 + &17", "A = 0xFF + 017 + 017"},
      {"A = &HFFFF + &H8000", "A = -1 + -32768"},
      {"A = 5 - &HFFFF", "A = 5 - (-1)"},
      {"A = &HFFFF& + &HFFFFFFFF&", "A = 0xFFFF + -1"},
      {"PRINT \"open", "PRINT \"open\""},
      {"REM it's 3# @", "REM it's 3# @"},
      {"DATA 1#, it's", "DATA 1#, it's"},
      {"X = 1: REM 2!", "X = 1: REM 2!"},
      {"REMARK! = 2#", "REMARK = 2."},
      {"A1! = B2#", "A1 = B2#"},
  };
  for (const auto& c : cases) {
    std::string line = c.in;
    cleanSourceLine(tt.t, line, 1);
    EXPECT_EQ(line, c.out) << c.in;
    std::string again = line;
    cleanSourceLine(tt.t, again, 1);
    EXPECT_EQ(again, line) << "cleaned twice: " << c.in;
  }
}

TEST(SourceText, CharacterWithoutUseOutsideAStringStopsTheRun) {
  test::TestTranslator tt;
  for (const char* text : {"X = 1 @ 2", "A(1] = 2", "X = \"a\" ~"}) {
    std::string line = text;
    EXPECT_THROW(cleanSourceLine(tt.t, line, 3), FatalExit) << text;
  }
  std::string quoted = "PRINT \"@~|{}\"";
  cleanSourceLine(tt.t, quoted, 3);
  EXPECT_EQ(quoted, "PRINT \"@~|{}\"");
}

std::vector<std::string> readAll(Translator& t, const std::string& name) {
  LineReader reader(t, name);
  std::vector<std::string> lines;
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  return lines;
}

// Later reads of a source take the lines the first read found clean as
// they are; a file written anew in between is cleaned anew.
TEST(SourceText, EveryReadOfASourceGivesTheCleanLines) {
  test::TempDir dir;
  test::TestTranslator tt;
  test::writeFile("prog.bas", "X! = 1 ' a\nPRINT X\nY = 2#\n");
  const std::vector<std::string> clean = {"X = 1: REM a", "PRINT X", "Y = 2."};
  EXPECT_EQ(readAll(tt.t, "prog.bas"), clean);
  EXPECT_EQ(readAll(tt.t, "prog.bas"), clean);
  test::writeFile("prog.bas", "PRINT X!\nX = 1 ' a\nPRINT 3#\nZ! = 4\n");
  const std::vector<std::string> changed = {"PRINT X", "X = 1: REM a", "PRINT 3.", "Z = 4"};
  EXPECT_EQ(readAll(tt.t, "prog.bas"), changed);
  EXPECT_EQ(readAll(tt.t, "prog.bas"), changed);
}

// The later reads give exactly the lines of the first: a '\r' that is
// left at the end of a remark stays, and so do the -Q forms of the number
// literals, which a second clean-up would write anew ('3.e0' is not its
// own clean-up). Both forms of next() agree.
TEST(SourceText, LaterReadsGiveTheLinesOfTheFirst) {
  test::TempDir dir;
  for (bool qb : {false, true}) {
    test::TestTranslator tt;
    tt.t.opt.qb = qb;
    test::writeFile("prog.bas", "REM a\r\r\nX = 3# + 7& ' b\r\nPRINT \"c\r\n");
    const std::vector<std::string> first = readAll(tt.t, "prog.bas");
    const std::vector<std::string> clean =
        qb ? std::vector<std::string>{"REM a\r", "X = 3.e0 + 7L: REM b", "PRINT \"c\""}
           : std::vector<std::string>{"REM a\r", "X = 3. + 7: REM b", "PRINT \"c\""};
    EXPECT_EQ(first, clean) << qb;
    EXPECT_EQ(readAll(tt.t, "prog.bas"), clean) << qb;
    LineReader reader(tt.t, "prog.bas");
    std::vector<std::string> viewed;
    for (std::string_view line; reader.next(line);) viewed.emplace_back(line);
    EXPECT_EQ(viewed, clean) << qb;
  }
}

// Two later reads at once, one inside the other, each give every line.
TEST(SourceText, LaterReadsAtOnceEachGiveEveryLine) {
  test::TempDir dir;
  test::TestTranslator tt;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "X = " + std::to_string(i) + "# ' n\n";
  test::writeFile("prog.bas", text);
  const std::vector<std::string> clean = readAll(tt.t, "prog.bas");
  ASSERT_EQ(clean.size(), 5000u);
  EXPECT_EQ(clean[7], "X = 7.: REM n");
  LineReader outer(tt.t, "prog.bas");
  std::vector<std::string> lines;
  for (std::string line; outer.next(line);) {
    lines.push_back(line);
    if (lines.size() == 2500) EXPECT_EQ(readAll(tt.t, "prog.bas"), clean);
  }
  EXPECT_EQ(lines, clean);
}

// Under DEFtype statements a line's clean-up depends on the lines before
// it: every read follows them anew.
TEST(SourceText, EveryReadFollowsTheDefTypeStatements) {
  test::TempDir dir;
  test::TestTranslator tt;
  test::writeFile("prog.bas",
                  "DEFINT I\nPRINT 1\nI% = 2: X! = 3\nSUB P\nDEFLNG I\nPRINT 2\nI& = 1\n"
                  "END SUB\nPRINT 3\nI% = 4: I& = 5\n");
  const std::vector<std::string> clean = {"DEFINT I", "PRINT 1",  "I = 2: X = 3",
                                          "SUB P",    "DEFLNG I", "PRINT 2",
                                          "I = 1",    "END SUB",  "PRINT 3",
                                          "I = 4: I& = 5"};
  EXPECT_EQ(readAll(tt.t, "prog.bas"), clean);
  EXPECT_EQ(readAll(tt.t, "prog.bas"), clean);
}

// A TYPE block is part of what the clean-up of later lines depends on:
// its fields are no variables of the module, on every read.
TEST(SourceText, EveryReadFollowsTheTypeBlocks) {
  test::TempDir dir;
  test::TestTranslator tt;
  test::writeFile("prog.bas", "DEFINT A-Z\nTYPE Rec\nV! AS SINGLE\nEND TYPE\nV% = 1: W! = 2\n");
  const std::vector<std::string> clean = {"DEFINT A-Z", "TYPE Rec", "V AS SINGLE", "END TYPE",
                                          "V = 1: W! = 2"};
  EXPECT_EQ(readAll(tt.t, "prog.bas"), clean);
  EXPECT_EQ(readAll(tt.t, "prog.bas"), clean);
}

// Read in order, the lines follow their DEFtype statements: a name with
// the suffix of its letter's type is the bare name; a procedure starts
// with the module's letters and keeps its own to itself. Keywords and
// record fields keep their suffixes; a DEF FN name goes by the letter
// after FN.
TEST(SourceText, NameWithItsLettersSuffixIsTheBareName) {
  test::TestTranslator tt;
  DefLetters letters;
  const struct {
    const char* in;
    const char* out;
  } lines[] = {
      {"X% = 1: X! = 2", "X% = 1: X = 2"},
      {"DIM SHARED Map(8, 8) AS INTEGER, Name AS STRING", "DIM SHARED Map(8, 8) AS INTEGER, Name AS STRING"},
      {"DECLARE SUB Move (A%, B)", "DECLARE SUB Move (A%, B)"},
      {"DEFINT I-N: DEFSTR S", "DEFINT I-N: DEFSTR S"},
      {"DECLARE SUB Show (K!, J%)", "DECLARE SUB Show (K, J)"},
      {"K! = 1.5: K% = K! * 2: CONST N! = 2", "K! = 1.5: K = K! * 2: CONST N = 2"},
      {"I% = 1: S$ = \"a\": K& = 3", "I = 1: S = \"a\": K& = 3"},
      {"PRINT CHR$(65); MID$(S$, 1); c.n% ; FNs$(2); FNk%", "PRINT CHR$(65); MID$(S, 1); c.n% ; FNs(2); FNk"},
      {"SUB P (J%)", "SUB P (J)"},
      {"DEFLNG I", "DEFLNG I"},
      {"I& = I% + 1", "I = I% + 1"},
      {"END SUB", "END SUB"},
      {"I& = I% + 1", "I& = I + 1"},
      {"Map(1, 1) = N$ + Name", "Map(1, 1) = N$ + Name"},
  };
  for (const auto& c : lines) {
    std::string line = c.in;
    cleanSourceLine(tt.t, line, 1, letters);
    EXPECT_EQ(line, c.out) << c.in;
  }
}

// A letter takes its type where a name first uses it: a label, a TYPE's
// field and a name declared AS a type are no such use; a later DEFtype
// that gives a used letter another type stops the run at the next use.
TEST(SourceText, ALetterKeepsTheTypeOfItsFirstUse) {
  test::TestTranslator tt;
  DefLetters letters;
  for (const char* ok : {"A: X = 1", "TYPE R", "C AS INTEGER", "END TYPE", "DIM B AS STRING",
                         "DEFINT A-C", "A = 2: B = 3", "C = 4", "X = X + 1"}) {
    std::string line = ok;
    EXPECT_NO_THROW(cleanSourceLine(tt.t, line, 1, letters)) << ok;
  }
  std::string line = "DEFSTR X";
  cleanSourceLine(tt.t, line, 1, letters);
  line = "X = \"s\"";
  EXPECT_THROW(cleanSourceLine(tt.t, line, 2, letters), FatalExit);
  EXPECT_EQ(letters.moduleUses()[0], '%');
  EXPECT_EQ(letters.moduleUses()[23], DefLetters::kNoDefType);
}

// Parentheses pair outside string literals; a remark or DATA is not looked
// at, and a ')' before its '(' is a fault however the rest counts.
TEST(SourceText, ParenthesesPairOutsideStrings) {
  test::TestTranslator tt;
  for (const char* stmt : {"PRINT \"(\"; (A + 1)", "X = A(B(1), C)", "PRINT \"a\" + \")(\"",
                           "REM (", "DATA (, )(", "PRINT \"(", "X = 1"})
    EXPECT_NO_THROW(checkParentheses(tt.t, stmt)) << stmt;
  for (const char* stmt : {"X = (1 + 2", "X = 1) + (2", "X = A((1)", "PRINT \")\"; )"})
    EXPECT_THROW(checkParentheses(tt.t, stmt), FatalExit) << stmt;
}

// With -Q a literal that C reads with its QuickBASIC type stays as it is
// written, and a line of such literals is reported unchanged: the reader
// takes it as it stands on every later read.
TEST(SourceText, WithQPlainLiteralsLeaveTheLineUnchanged) {
  test::TestTranslator tt;
  tt.t.opt.qb = true;
  const struct {
    const char* in;
    const char* out;  // nullptr: unchanged
  } lines[] = {
      {"X = 10 + 2.5 * .5 - 0", nullptr},
      {"Y = 1.5E3 + 1E-2: PRINT 100; X", nullptr},
      {"X = 010", "X = 10"},
      {"X = 1e3", "X = 1E3"},
      {"X = 7% + 8", "X = 7 + 8"},
      {"X = 2 + 1D3", "X = 2 + 1.e3"},
  };
  for (const auto& c : lines) {
    std::string line = c.in;
    DefLetters letters;
    EXPECT_EQ(cleanSourceLine(tt.t, line, 1, letters), c.out != nullptr) << c.in;
    EXPECT_EQ(line, c.out ? c.out : c.in) << c.in;
  }
}

}  // namespace
}  // namespace vorn
