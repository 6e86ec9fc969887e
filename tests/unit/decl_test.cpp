// Declaration lines and array bounds.
#include <gtest/gtest.h>

#include "analysis/decl.h"
#include "core/messages.h"
#include "support/support.h"

namespace vorn {
namespace {

// Gives names of exactly `length` characters, the % included: names(2, 5) is "aaaa%, bbbb%". After
// 26 names the letters start again.
std::string names(int count, int length) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    std::string n = std::string(length - 1, 'a' + i % 26) + "%";
    list += (i ? ", " : "") + n;
  }
  return list;
}

TEST(Wrapnames, ShortListsStayOneLine) {
  test::TestTranslator tt;
  std::string list64(64, 'a');
  EXPECT_EQ(wrapnames(tt.t, list64, 3), 1);
  EXPECT_EQ(tt.t.tmp[1], list64);
  // 5 + 2 + 58 makes 65 characters, one more than the list above that still fits on one line.
  EXPECT_EQ(wrapnames(tt.t, "aaaaa, " + std::string(58, 'b'), 0), 2);
}

TEST(Wrapnames, ThirtyNamesOfFiveGiveFiveLinesOfSix) {
  test::TestTranslator tt;
  // Six names take 6 * 5 characters and 5 * 2 for the separators, 40 in all, so 30 names need 5
  // lines. The lines are stored from tmp[1] on.
  ASSERT_EQ(wrapnames(tt.t, names(30, 5), 3), 5);
  EXPECT_EQ(tt.t.tmp[1], "aaaa%, bbbb%, cccc%, dddd%, eeee%, ffff%");
}

TEST(Wrapnames, ANameTooLongForALineStops) {
  test::TestTranslator tt;
  std::string list = std::string(70, 'x') + ", y";
  try {
    wrapnames(tt.t, list, 0);
    FAIL();
  } catch (const FatalExit& e) {
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.message, "Error: in MID_S: length < 0");
  }
}

TEST(Writedecl, WritesStaticMangledLinesAndCountsThemInMain) {
  test::TestTranslator tt;
  tt.t.scopes[0].isStatic = true;
  writedecl(tt.t, " int  ", "n%, k%", 3);
  writedecl(tt.t, " char ", "a$[LMAX]", 1);
  EXPECT_EQ(tt.emitted(), " static int  n_int, k_int;\n static char a_S[LMAX];\n");
  EXPECT_EQ(tt.t.mainLineCount, 2);
  // Outside the main program the lines are not static here and get an initial value, and
  // mainLineCount must stay at 2.
  tt.t.scope = 1;
  writedecl(tt.t, " float ", "x", 0);
  writedecl(tt.t, " char ", "s$[LMAX]", 1);
  EXPECT_EQ(tt.emitted(), "  float x = 0;\n  char s_S[LMAX] = \"\";\n");
  EXPECT_EQ(tt.t.mainLineCount, 2);
}

TEST(Dimbounds, UpperBoundsBecomeElementCounts) {
  test::TestTranslator tt;
  // Indices start at 0, so an upper bound of 10 means 11 elements. Literals such as 10 are added
  // up at once, while N gets +1 appended. The comma inside g(2) or after it must not confuse the
  // bounds of f.
  struct Case { const char* in; const char* out; } cases[] = {
      {"a(10)", "a(11)"},           {"b$(5, 20)", "b$(6, 21)"},
      {"c(N)", "c(N+1)"},           {"d(0)", "d(0+1)"},
      {"e(2.9)", "e(3)"},           {"s$(10, |80)", "s$(11, |80+1)"},
      {"m(1 TO 10)", "m(2)"},       {"big(999999)", "big(1000000)"},
      {"k(10) AS INTEGER", "k(11)"}, {"f(g(2), 3)", "f(g(2)+1, 4)"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    dimbounds(tt.t, s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(Subscripts, SizesBecomeCDimensions) {
  test::TestTranslator tt;
  // A string array gets a last dimension for its characters: LMAX, or the size after the bar when
  // there is one. For the numeric n the part after the bar is dropped.
  struct Case { const char* in; const char* out; } cases[] = {
      {"a(11)", "a[11]"},
      {"b$(6, 21)", "b$[6][21][LMAX]"},
      {"s$(11, |80+1)", "s$[11][80+1]"},
      {"k%(5+1)", "k%[5+1]"},
      {"n(4, |9)", "n[4]"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    subscripts(tt.t, s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

}  // namespace
}  // namespace vorn
