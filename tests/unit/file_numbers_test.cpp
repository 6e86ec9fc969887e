// File numbers as C text: literal numbers keep their streams, computed ones
// are looked up among the open files.
#include <gtest/gtest.h>

#include "core/file_numbers.h"
#include "support/support.h"

namespace vorn {
namespace {

TEST(FileNumbers, LiteralOrComputed) {
  // The expected C text of the stream and of the index for each spelling. The 5 in the computed
  // forms is the line number set below, which is passed on to the run-time call.
  struct Case {
    const char* text;
    const char* stream;
    const char* index;
  } cases[] = {
      {"1", "fp_1", "1"},
      {"#12", "fp_12", "12"},
      {" # 3 ", "fp_3", "3"},
      {"7.9", "fp_7", "7"},  // a fraction is cut off
      {"F", "qb__file(F, 5)", "qb__fno(F, 5)"},
      {"#N + 1", "qb__file(N + 1, 5)", "qb__fno(N + 1, 5)"},
      {"1 + F", "qb__file(1 + F, 5)", "qb__fno(1 + F, 5)"},
      {"FREEFILE", "qb__file(FREEFILE, 5)", "qb__fno(FREEFILE, 5)"},
  };
  for (const Case& c : cases) {
    test::TestTranslator tt;
    tt.t.lineNumber = 5;
    EXPECT_EQ(fileStreamText(tt.t, c.text), c.stream) << c.text;
    EXPECT_EQ(fileIndexText(tt.t, c.text), c.index) << c.text;
    // Only a computed number needs the table routine. The translator is new for each case, so a
    // mark left by an earlier case cannot hide a missing or unwanted one.
    EXPECT_EQ(used(tt.t, Routine::FILETABLE), !isLiteralFileNumber(c.text)) << c.text;
  }
}

// LEN ends the number only as a whole word: LENGTH% stays intact, and outer blanks are trimmed.
TEST(FileNumbers, OpenNumberEndsBeforeLen) {
  EXPECT_EQ(openNumberText("1 LEN = 20"), "1");
  EXPECT_EQ(openNumberText("F LEN=20"), "F");
  EXPECT_EQ(openNumberText(" LENGTH% "), "LENGTH%");
  EXPECT_EQ(openNumberText("N + 1"), "N + 1");
}

TEST(FileNumbers, LiteralStreamsAreRememberedOnce) {
  test::TestTranslator tt;
  literalStream(tt.t, 2);
  literalStream(tt.t, 5);
  literalStream(tt.t, 2);
  // The second request for 2 adds nothing, and the order is that of first use.
  EXPECT_EQ(tt.t.streamNumbers, (std::vector<int>{2, 5}));
}

}  // namespace
}  // namespace vorn
