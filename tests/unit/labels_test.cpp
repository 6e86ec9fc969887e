// Labels and their C names.
#include <gtest/gtest.h>

#include "core/labels.h"

namespace vorn {
namespace {

TEST(Labels, CNamesAreTheNameInUpperCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"10", "Lab_10"}, {"010", "Lab_010"}, {"Again", "Lab_AGAIN"},
      {"again", "Lab_AGAIN"}, {"Next.Turn", "Lab_NEXT_TURN"}, {"L2", "Lab_L2"},
  };
  for (const auto& [target, label] : cases) EXPECT_EQ(cLabel(target), label) << target;
}

TEST(Labels, ReservedWordsAreNoLabels) {
  for (const char* word : {"CLS", "cls", "DO", "LOOP", "ELSE", "RETURN", "XUPDATE", "SWAP", "STOP"})
    EXPECT_FALSE(isLabelName(word)) << word;
  for (const char* name : {"Again", "Plot", "TimeLog", "Do2", "Next.Turn"})
    EXPECT_TRUE(isLabelName(name)) << name;
  for (const char* text : {"", "2A", "A$", "A B", "A:"}) EXPECT_FALSE(isLabelName(text)) << text;
}

// The first and last words of the list and of a letter, with and without
// their suffix, in any case; near misses are no reserved words.
TEST(Labels, ReservedWordsInAnyCase) {
  for (const char* word : {"ABS", "abs", "XWINDOW", "XWinDow", "CHR$", "chr$", "MKSMBF$",
                           "RANDOMIZE", "LTRIM$", "LBOUND", "KEY", "UBOUND"})
    EXPECT_TRUE(isReservedWord(word)) << word;
  for (const char* word : {"", "A", "ABSX", "AB", "CHR", "XWINDOWS", "ZZZ", "_X", "1ABS",
                           "RANDOMIZERANDOMIZE", "Ä", "QUIT", "YIELD", "LOCX", "PR1NT", "A1",
                           "P.RINT", "LO", "LONGS"})
    EXPECT_FALSE(isReservedWord(word)) << word;
}

// A name and its type suffix: reserved with the suffix or without it.
TEST(Labels, ReservedWordsWithASuffix) {
  const std::pair<const char*, char> reserved[] = {
      {"MID", '$'}, {"mid", '$'}, {"PRINT", '%'}, {"LEN", '\0'}, {"Inkey", '$'}, {"XWINDOW", '#'},
      {"RANDOMIZE", '%'},
  };
  for (const auto& [word, suffix] : reserved) EXPECT_TRUE(isReservedWord(word, suffix)) << word;
  const std::pair<const char*, char> names[] = {
      {"X", '$'}, {"CHR", '#'}, {"MID", '\0'}, {"MKSMBF", '%'}, {"XWINDO", '$'}, {"", '$'},
  };
  for (const auto& [word, suffix] : names) EXPECT_FALSE(isReservedWord(word, suffix)) << word;
}

}  // namespace
}  // namespace vorn
