// The translator's own string helpers and the splitter.
#include <gtest/gtest.h>

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "core/messages.h"
#include "support/support.h"

namespace vorn {
namespace {

// Positions count from 1. A slice that runs past the end is cut short, and a start just behind the
// last character gives an empty string. str puts a blank where a minus sign would stand and
// switches to an exponent at 1000000.
TEST(BasicStrings, SlicesAreOneBasedAndShortAtTheEnd) {
  EXPECT_EQ(basic::mid("abc", 2, 5), "bc");
  EXPECT_EQ(basic::mid("abc", 4, 2), "");
  EXPECT_EQ(basic::mid("abc", 2), "bc");
  EXPECT_EQ(basic::left("abc", 5), "abc");
  EXPECT_EQ(basic::right("abc", 5), "abc");
  EXPECT_EQ(basic::right("abc", 2), "bc");
  EXPECT_EQ(basic::space(-3), "");
  EXPECT_EQ(basic::str(10), " 10");
  EXPECT_EQ(basic::str(-2.5), "-2.5");
  EXPECT_EQ(basic::str(1000000), " 1E+06");
}

// Negative lengths and a start below 1 are errors here, whereas space(-3) is just empty. The
// message travels in the exception.
TEST(BasicStrings, ArgumentErrorsStopWithTheirMessages) {
  struct Case { std::function<void()> call; const char* message; } cases[] = {
      {[] { basic::mid("abc", 0, 1); }, "Error: in MID_S: start < 1"},
      {[] { basic::mid("abc", 1, -1); }, "Error: in MID_S: length < 0"},
      {[] { basic::left("abc", -1); }, "Error: in LEFT_S: length < 0"},
      {[] { basic::right("abc", -1); }, "Error: in RIGHT_S: length < 0"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.message;
    } catch (const FatalExit& e) {
      EXPECT_EQ(e.status, 1);
      EXPECT_EQ(e.message, c.message);
    }
  }
}

// The longest number at the start counts and the rest is ignored: "  -2.5e1x" is -25, and "12E" is
// 12 because no digits follow the E. INF, NAN and hexadecimal forms, which the C library's strtod
// would accept, give 0.
TEST(BasicStrings, ValReadsBasicNumbersOnly) {
  struct Case { const char* text; double value; } cases[] = {
      {"10 PRINT X", 10}, {"  -2.5e1x", -25}, {".5", 0.5}, {"1E5", 1e5},
      {"12E", 12},        {"INFO = 1", 0},    {"NAN$ = \"\"", 0},
      {"0x1A", 0},        {"abc", 0},         {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(basic::val(c.text), c.value) << c.text;
  // The fraction is cut off towards zero; rounding down would give -3.
  EXPECT_EQ(basic::intVal("-2.9"), -2);
}

TEST(BasicStrings, TrimRemovesBlanksOnly) {
  std::string s = "  \tab  ";
  trimBlanks(s);
  EXPECT_EQ(s, "\tab");
  s = "    ";
  trimBlanks(s);
  EXPECT_EQ(s, "");
}

// Items lose their outer blanks. Two delimiters in a row make no empty item, but a blank between
// them does: "a,,b" has two items, "a, ,b" three. Parentheses that do not balance give no items at
// all. A second delimiter of 0 means there is none.
TEST(Tokenix, SplitsOutsideStringsAndParentheses) {
  test::TestTranslator tt;
  struct Case {
    const char* text;
    char d1, d2;
    std::vector<std::string> items;
  } cases[] = {
      {"", ',', 0, {}},
      {"a, (b, c), \"x,y\"", ',', 0, {"a", "(b, c)", "\"x,y\""}},
      {"a,,b", ',', 0, {"a", "b"}},
      {", a", ',', 0, {"a"}},
      {"a, ,b", ',', 0, {"a", "", "b"}},
      {"f(1,2),g", ',', 0, {"f(1,2)", "g"}},
      {"a$;\"x;y\",b", ',', ';', {"a$", "\"x;y\"", "b"}},
      {"(1,2)-(3,4)", '-', ',', {"(1,2)", "(3,4)"}},
      {"a(1, b", ',', 0, {}},
      {"a), b, c", ',', 0, {}},
      {"N = 5", '=', 0, {"N", "5"}},
  };
  // One vector serves all cases, so the split has to drop the items of the case before.
  std::vector<std::string_view> views;
  for (const Case& c : cases) {
    int n = tokenix(tt.t, c.text, c.d1, c.d2);
    ASSERT_EQ(n, static_cast<int>(c.items.size())) << c.text;
    // The slots of tmp count from 1, hence the shift against the 0-based expected list.
    for (int i = 0; i < n; ++i) EXPECT_EQ(tt.t.tmp[i + 1], c.items[i]) << c.text;
    // The other forms of the split give the same items.
    EXPECT_EQ(splitItems(tt.t, c.text, c.d1, c.d2), c.items) << c.text;
    splitItemViews(tt.t, c.text, c.d1, c.d2, views);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.items) << c.text;
  }
}

// The second split fills slots 1 and 2 and leaves the 4 of the first in slot 3. A statement can
// thus split its coordinates and still read the arguments that followed them.
TEST(Tokenix, LaterSplitsKeepTheSlotsAboveTheirCount) {
  test::TestTranslator tt;
  tokenix(tt.t, "(0, 0), (9, 9), 4", ',');
  EXPECT_EQ(tokenix(tt.t, "0, 0", ','), 2);
  EXPECT_EQ(tt.t.tmp[3], "4");
}

// The list starts with one item and the loop adds 119, which makes exactly 120. One more item
// throws.
TEST(Tokenix, StopsPastTmaxItems) {
  test::TestTranslator tt;
  std::string list = "a";
  for (int i = 1; i < 120; ++i) list += ",a";
  EXPECT_EQ(tokenix(tt.t, list, ','), 120);
  list += ",a";
  EXPECT_THROW(tokenix(tt.t, list, ','), FatalExit);
}

// BASIC has no escapes, so the backslash before the closing quote is an ordinary character and the
// quote ends the literal. Left single, it would escape that quote in C.
TEST(Dblslash, DoublesTheBackslashesOfLiterals) {
  std::string s = "PRINT \"C:\\DIR\\\"";
  dblslash(s);
  EXPECT_EQ(s, "PRINT \"C:\\\\DIR\\\\\"");
  s = "a\\";
  dblslash(s);
  EXPECT_EQ(s, "a\\");
  s = "B% = A% \\ 2 + LEN(\"\\\")";  // the operator stays
  dblslash(s);
  EXPECT_EQ(s, "B% = A% \\ 2 + LEN(\"\\\\\")");
}

}  // namespace
}  // namespace vorn
