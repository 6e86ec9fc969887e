// Type classification and name mangling.
#include <gtest/gtest.h>

#include "analysis/types.h"
#include "support/support.h"

namespace vorn {
namespace {

struct VartypCase {
  const char* operand;
  int code;
  bool literal;
};

// vartyp takes its operand by reference and may rewrite it, so it gets a copy. lit starts as true
// so that a false result must have been written by the call.
void expectCodes(test::TestTranslator& tt, const std::vector<VartypCase>& cases) {
  for (const VartypCase& c : cases) {
    std::string s = c.operand;
    bool lit = true;
    EXPECT_EQ(vartyp(tt.t, s, lit), c.code) << c.operand;
    EXPECT_EQ(lit, c.literal) << c.operand;
  }
}

// The codes 1 to 5 stand for the types of %, &, !, # and $, and 8 for that of ?. Operands with
// parentheses add 10, so N%(3) is 11 and A(I, J) is 13. Sums are 6, or 7 for strings. RND gives 14
// when it stands alone.
TEST(Vartyp, ClassifiesByLastCharacterAndForm) {
  test::TestTranslator tt;
  expectCodes(tt, {
      {"", 0, false},          {"a$", 5, false},        {"\"abc\"", 5, true},
      {"a$ + b$", 7, false},   {"x + 1", 6, false},     {"x*2", 3, false},
      {"2*x", 1, true},        {"A(I, J)", 13, false},  {"N%(3)", 11, false},
      {"LEN(a$)", 11, false},  {"Int(x)", 12, false},   {"Nint(x)", 12, false},
      {"LEFT$(a$, 2)", 15, false}, {"0", 1, true},      {"0.0", 3, true},
      {"a% + 1", 6, false},    {"a$+\"x\"", 7, true},   {"x", 3, false},
      {"n&", 2, false},        {"d#", 4, false},        {"b?", 8, false},
      {"N_%(5)", 10, false},   {"RND", 14, false},      {"RND(1)", 13, false},
      {"1E5", 3, true},        {"INF", 3, false},       {"-x", 3, false},
      {"a1_b%", 1, false},     {"Q9!", 3, false},       {"FNab$", 5, false},
  });
}

// C knows no ! suffix, so the literal is changed in place to a form it reads as a real number.
TEST(Vartyp, BangInALiteralBecomesAPoint) {
  test::TestTranslator tt;
  std::string s = "1!";
  bool lit;
  EXPECT_EQ(vartyp(tt.t, s, lit), 3);
  EXPECT_EQ(s, "1.");
}

TEST(Vartyp, OptionsChangeTheDefaults) {
  test::TestTranslator i;
  // With this option a name that begins with k is an integer, even with # or !, but & and $ still
  // win. x keeps its default type.
  i.t.opt.integerByInitial = true;
  expectCodes(i, {{"k", 1, false}, {"K(2)", 11, false}, {"k&", 2, false},
                  {"kname$", 5, false}, {"k#", 1, false}, {"k!", 1, false}, {"x", 3, false}});
  test::TestTranslator d;
  // Names that begin with d become double, even with !, while % still makes an integer.
  d.t.opt.dNamesDouble = true;
  expectCodes(d, {{"delta", 4, false}, {"D(3)", 14, false}, {"d%", 1, false}, {"d!", 4, false}});
  test::TestTranslator l;
  // Integer names and functions move from 1 to 2 and from 11 to 12; the literal 5 stays at 1.
  l.t.opt.longIntegers = true;
  expectCodes(l, {{"n%", 2, false}, {"LEN(a$)", 12, false}, {"N_%(1)", 10, false}, {"5", 1, true}});
  test::TestTranslator dd;
  // Single names become double, with or without !, but the literal 1.5 keeps its code 3.
  dd.t.opt.doubleReals = true;
  expectCodes(dd, {{"x", 4, false}, {"x!", 4, false}, {"x(1)", 14, false}, {"RND", 14, false},
                   {"1.5", 3, true}});
}

// The table of constants is consulted before the suffix: N$ gets 20, while M$, which is not in it,
// gets 5.
TEST(Vartyp, ConstNamesComeFirst) {
  test::TestTranslator tt;
  tt.t.consts.push_back({"#define N$ 5", "N$", false});
  expectCodes(tt, {{"N$", 20, false}, {"M$", 5, false}});
}

// A % or ! is a suffix when it directly follows a name or number. After a blank or a parenthesis
// it stays an operator, as in k % 3, and so does the != of a!=b. MID$ without a length gets LMAX
// as its third argument, also when nested.
TEST(Mangle, RewritesSuffixesOutsideStringsAndComments) {
  test::TestTranslator tt;
  struct Case { const char* in; const char* out; } cases[] = {
      {"PRINT a$; b%", "PRINT a_S; b_int"},
      {"x# = y& + 1", "x_double = y_long + 1"},
      {"q? = 1", "q_byte = 1"},
      {"MID$(s$, 3)", "MID_S(s_S, 3, LMAX)"},
      {"MID$(s$, 3, 2)", "MID_S(s_S, 3, 2)"},
      {"MID$(MID$(a$, 2), 1)", "MID_S(MID_S(a_S, 2, LMAX), 1, LMAX)"},
      {"printf(\"%s\",LEFT$(a$, 2));", "printf(\"%s\",LEFT_S(a_S, 2));"},
      {"\"cost in $\"", "\"cost in $\""},
      {"n% = 5 /* i% */", "n_int = 5 /* i% */"},
      {"5% )% k % 3", "5_int )% k % 3"},
      {"x$(1)", "x_S(1)"},
      {"x! = 1; if (a!=b)", "x_single = 1; if (a!=b)"},
      {"MID$(a$, 2) + \"(x%)\" + b%", "MID_S(a_S, 2, LMAX) + \"(x%)\" + b_int"},
      {"t$ = \"a\" /* \"b%\" */ + c#", "t_S = \"a\" /* \"b%\" */ + c_double"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    mangle(tt.t, s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

// A line whose C spelling is several times its own length, written into
// a buffer that held a short line before.
TEST(Mangle, LongGrowthKeepsTheWholeLine) {
  test::TestTranslator tt;
  // The 14 characters of each piece become 28, so the line grows from 840 to 1680.
  std::string in, expected;
  for (int k = 0; k < 60; ++k) {
    in += "x# MID$(a$, 1)";
    expected += "x_double MID_S(a_S, 1, LMAX)";
  }
  std::string out = "short";
  mangleInto(tt.t, "a%", out);
  // The buffer's old text is replaced and not added to.
  EXPECT_EQ(out, "a_int");
  mangleInto(tt.t, in, out);
  EXPECT_EQ(out, expected);
}

// The number suffixes vanish, so b% and b# would share the C name b; $ still becomes _S.
TEST(Mangle, StripsSuffixesWithS) {
  test::TestTranslator tt;
  tt.t.opt.stripSuffixes = true;
  std::string s = "b% = c& + d# + e? + f$";
  mangle(tt.t, s);
  EXPECT_EQ(s, "b = c + d + e + f_S");
}

}  // namespace
}  // namespace vorn
