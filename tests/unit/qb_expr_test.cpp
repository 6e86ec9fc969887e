// The -Q expression parser: BASIC text in, C text and QuickBASIC type out.
#include <gtest/gtest.h>

#include "core/source_text.h"
#include "expr/qb_expr.h"
#include "stmt/qb_console.h"
#include "support/support.h"

namespace vorn {
namespace {

// One row of the table below: `in` is handed to qbExpression, and the C text must equal `out` to
// the character, parentheses and spaces included.
struct Case {
  const char* in;
  const char* out;
  QbType type;
};

// Arithmetic is done in a wider C type and then narrowed by a helper: `I% + 1` adds as long inside
// qb__int, `N& * 2` multiplies as double inside qb__lng. A sum with a Single stays a double
// expression though its type is Single. The sign binds looser than a power on its left and tighter
// on its right: `-2 ^ 2` negates the power, `4 ^ -2` negates the exponent.
TEST(QbExpression, TypesAndCText) {
  test::TestTranslator tt;
  // This number comes back as the last argument of the arithmetic helpers, as in `qb__div(7, 2,
  // 9)`, so changing it means changing the rows.
  tt.t.lineNumber = 9;
  const Case cases[] = {
      {"5", "5", QbType::Integer},
      {"07", "(7)", QbType::Integer},
      {"40000", "40000L", QbType::Long},
      {"3000000000", "3000000000.0", QbType::Double},
      {".1", ".1f", QbType::Single},
      {"2!", "2.f", QbType::Single},
      {"1.5E-3", "1.5E-3f", QbType::Single},
      {"3.14159265", "3.14159265", QbType::Double},
      {"1D3", "1E3", QbType::Double},
      {"7#", "7.0", QbType::Double},
      {"5&", "5L", QbType::Long},
      {"&HFFFF", "(-1)", QbType::Integer},
      {"&HFFFF&", "(65535L)", QbType::Long},
      {"&O17", "(15)", QbType::Integer},
      {"I% + 1", "qb__int((long)(I%) + (1), 9)", QbType::Integer},
      {"N& * 2", "qb__lng((double)(N&) * (2), 9)", QbType::Long},
      {"X + 1", "((double)(X) + (1))", QbType::Single},
      {"7 / 2", "qb__div(7, 2, 9)", QbType::Single},
      {"7# / 2", "qb__div(7.0, 2, 9)", QbType::Double},
      {"-7 MOD 3", "qb__mod((-(7)), 3, 9)", QbType::Integer},
      {"A \\ 2", "qb__idiv(A, 2, 9)", QbType::Long},
      {"2 ^ 3", "qb__sng(qb__pow(2, 3, 9), 9)", QbType::Single},
      {"-2 ^ 2", "(-(qb__sng(qb__pow(2, 2, 9), 9)))", QbType::Single},
      {"4 ^ -2", "qb__sng(qb__pow(4, (-(2)), 9), 9)", QbType::Single},
      {"2# ^ 0.5", "qb__pow(2.0, 0.5f, 9)", QbType::Double},
      {"A > 1", "(A) > (1)", QbType::Integer},
      {"(A > 1) * 5", "qb__int((long)((-(((A) > (1))))) * (5), 9)", QbType::Integer},
      {"A > 1 AND B < 2", "((A) > (1) && (B) < (2))", QbType::Integer},
      {"FLAGS% AND 4", "((FLAGS%) & (4))", QbType::Integer},
      {"NOT 0", "(~(0))", QbType::Integer},
      {"NOT A > 1", "!((A) > (1))", QbType::Integer},
      {"NOT 1.5", "(~(qb__lr(1.5f, 9)))", QbType::Long},
      {"5 XOR 1", "((5) ^ (1))", QbType::Integer},
      {"A EQV B", "(~((qb__lr(A, 9)) ^ (qb__lr(B, 9))))", QbType::Long},
      {"A IMP B", "(~(qb__lr(A, 9)) | (qb__lr(B, 9)))", QbType::Long},
      {"A$ = \"x\"", "strcmp(A$, \"x\") == 0", QbType::Integer},
      {"A$ <> B$", "strcmp(A$, B$) != 0", QbType::Integer},
      {"X = .1#", "qb__sng(X, 9) == (.1)", QbType::Integer},
      {"CINT(2.5)", "qb__cint(2.5f, 9)", QbType::Integer},
      {"Nint(X)", "qb__cint(X, 9)", QbType::Integer},
      {"CLNG(X)", "qb__lr(X, 9)", QbType::Long},
      {"STR$(D#)", "qb__str(D#, 16)", QbType::String},
      {"LEFT$(A$, 2)", "LEFT$(A$, 2)", QbType::String},
      {"MID$(A$, X / 2, 1)", "MID$(A$, qb__lr(qb__div(X, 2, 9), 9), 1)", QbType::String},
      {"sqrt(D#)", "sqrt(D#)", QbType::Double},
      {"EOF(1)", "eof(fp_1)", QbType::Integer},
      {"fabs((double)-3)", "fabs((double)((-(3))))", QbType::Integer},
      {"\"a\\b\"", "\"a\\\\b\"", QbType::String},
  };
  for (const Case& c : cases) {
    std::optional<QbValue> v = qbExpression(tt.t, c.in);
    // ASSERT leaves the test when there is no value, since the next lines dereference it.
    ASSERT_TRUE(v.has_value()) << c.in;
    EXPECT_EQ(v->c, c.out) << c.in;
    // A result marked `truth` is a bare C condition such as `(A) > (1)` and counts as Integer
    // here, whatever its `type` says. The casts let gtest compare and print plain numbers.
    EXPECT_EQ(static_cast<int>(v->truth ? QbType::Integer : v->type), static_cast<int>(c.type))
        << c.in;
  }
}

// Without the option `.1` and `2!` come out as `.1f` and `2.f`; with it both lose the f, and the
// sum is typed Double instead of Single.
TEST(QbExpression, WithDoubleRealsLiteralsAreDoubles) {
  test::TestTranslator tt;
  tt.t.opt.doubleReals = true;
  std::optional<QbValue> v = qbExpression(tt.t, ".1 + 2!");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->c, "((double)(.1) + (2.))");
  EXPECT_EQ(static_cast<int>(v->type), static_cast<int>(QbType::Double));
}

// With -Q the clean-up of source lines keeps each literal's type in its C
// form, and the parser reads the type back.
TEST(QbExpression, CleanedLiteralsKeepTheirTypes) {
  // The type has to survive in the spelling alone. In these rows a lower-case e marks a Double
  // (`3#` becomes `3.e0`), while `1.5E3` keeps its capital E and stays Single; L marks a Long.
  // `010` loses its leading zero, which would otherwise make it octal in C.
  test::TestTranslator tt;
  tt.t.opt.qb = true;
  const struct {
    const char* source;
    const char* cleaned;
    QbType type;
  } cases[] = {
      {"1D3", "1.e3", QbType::Double},          {"2.5D-3", "2.5e-3", QbType::Double},
      {"3#", "3.e0", QbType::Double},           {"1.5#", "1.5e0", QbType::Double},
      {"7&", "7L", QbType::Long},               {"7%", "7", QbType::Integer},
      {"7!", "7.", QbType::Single},             {"12345678!", "12345678.f", QbType::Single},
      {"1.5E3", "1.5E3", QbType::Single},       {"3.14159265", "3.14159265", QbType::Double},
      {"&HFFFF", "0xFFFF", QbType::Integer},    {"&HFFFF&", "0xFFFFL", QbType::Long},
      {"&O17", "017", QbType::Integer},         {"010", "10", QbType::Integer},
      {"0.5", "0.5", QbType::Single},           {"0", "0", QbType::Integer},
  };
  // Two steps per row: the literal is cleaned inside an assignment, then the expected cleaned form
  // alone goes to the parser.
  for (const auto& c : cases) {
    std::string line = std::string("X = ") + c.source;
    cleanSourceLine(tt.t, line, 1);
    EXPECT_EQ(line, std::string("X = ") + c.cleaned) << c.source;
    std::optional<QbValue> v = qbExpression(tt.t, c.cleaned);
    ASSERT_TRUE(v.has_value()) << c.cleaned;
    EXPECT_EQ(static_cast<int>(v->type), static_cast<int>(c.type)) << c.cleaned;
  }
  // Here the values count, not only the types: 0xFFFF without an L is a 16-bit Integer with every
  // bit set, so -1, and 017 is octal, 1 * 8 + 7 = 15.
  EXPECT_EQ(qbExpression(tt.t, "0xFFFF")->c, "(-1)");
  EXPECT_EQ(qbExpression(tt.t, "017")->c, "(15)");
}

// With `opt.qb` left unset the type marks are not kept: the & falls off `7&` and `&HFFFF&`, `3#`
// shrinks to `3.`, and `010` keeps its zero.
TEST(QbExpression, WithoutQLiteralsAreCleanedAsBefore) {
  test::TestTranslator tt;
  std::string line = "X = 1D3 + 3# + 7& + &HFFFF& + 010";
  cleanSourceLine(tt.t, line, 1);
  EXPECT_EQ(line, "X = 1E3 + 3. + 7 + 0xFFFF + 010");
}

// One parsed value gives two texts. C yields 1 for a true comparison and BASIC -1, so the value
// text negates it; the condition text leaves it bare, as only zero or nonzero matters there.
TEST(QbExpression, ComparisonsAreMinusOneAsValues) {
  test::TestTranslator tt;
  std::optional<QbValue> v = qbExpression(tt.t, "X > 10");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(qbValueText(*v), "(-((X) > (10)))");
  EXPECT_EQ(qbConditionText(*v), "(X) > (10)");
}

TEST(QbExpression, AssignmentsRoundToTheTargetType) {
  test::TestTranslator tt;
  tt.t.lineNumber = 4;
  const struct {
    const char* in;
    QbType target;
    const char* out;
  } cases[] = {
      {"2.5", QbType::Integer, "qb__cint(2.5f, 4)"},
      {"N&", QbType::Integer, "qb__int(N&, 4)"},
      {"X", QbType::Long, "qb__lr(X, 4)"},
      {"I%", QbType::Long, "I%"},
      {"I% > 1", QbType::Single, "(-((I%) > (1)))"},
      {"1D300", QbType::Single, "qb__sng(1E300, 4)"},
      {"X * 2", QbType::Single, "((double)(X) * (2))"},
  };
  for (const auto& c : cases) {
    std::optional<QbValue> v = qbExpression(tt.t, c.in);
    ASSERT_TRUE(v.has_value()) << c.in;
    EXPECT_EQ(qbConvert(tt.t, *v, c.target), c.out) << c.in;
  }
}

// A text the parser does not read is left to the default rewriting.
TEST(QbExpression, GivesUpOnWhatItDoesNotRead) {
  // Giving up means an empty optional, not an exception: the rows hold concatenations, unfinished
  // or unclosed texts, two operands without an operator, and strings mixed with numbers.
  test::TestTranslator tt;
  for (const char* in : {"A$ + B$", "A$ = B$ + C$", "1 +", "(A", "A B", "X = \"s\"", "5 AND \"x\""})
    EXPECT_FALSE(qbExpression(tt.t, in).has_value()) << in;
}

TEST(QbExpression, StrCallsInStringTextsFormatAsQuickBasic) {
  test::TestTranslator tt;
  // The last STR$ stands inside a literal and must stay as it is. The second argument of qb__str
  // follows the type of the value: 0 for the Integer `N%`, 7 for the Single quotient. The 0 ending
  // qb__div is the line number, which this test never sets.
  std::string text = "\"n=\" + STR$(N%) + STR$(1 / 3) + \"STR$(x)\"";
  qbRewriteStr(tt.t, text);
  EXPECT_EQ(text, "\"n=\" + qb__str(N%, 0) + qb__str(qb__div(1, 3, 0), 7) + \"STR$(x)\"");
}

TEST(QbExpression, WriteNumbersGetTheirTypesDigits) {
  test::TestTranslator tt;
  // An empty optional turns into "" here, so a refusal shows up as a failed comparison.
  EXPECT_EQ(qbWriteNumber(tt.t, "1 / 3").value_or(""), "qb__wstr(qb__div(1, 3, 0), 7)");
  EXPECT_EQ(qbWriteNumber(tt.t, "D# * 2").value_or(""), "qb__wstr(((double)(D#) * (2)), 16)");
  // A comparison is written as a number, hence negated to -1 and given the Integer's 0 digits.
  EXPECT_EQ(qbWriteNumber(tt.t, "A > 1").value_or(""), "qb__wstr((-((A) > (1))), 0)");
  EXPECT_FALSE(qbWriteNumber(tt.t, "A$").has_value());
}

}  // namespace
}  // namespace vorn
