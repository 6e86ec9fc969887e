// Types that names get from DEFtype, AS clauses and TYPE records, as
// vartyp reads them.
#include <gtest/gtest.h>

#include "analysis/declared.h"
#include "analysis/types.h"
#include "core/messages.h"
#include "support/support.h"

namespace vorn {
namespace {

TEST(DefType, LetterRangesGiveSuffixlessNamesTheirType) {
  test::TestTranslator tt;
  ASSERT_TRUE(applyDefType(tt.t, 0, "DEFINT A-C, k"));
  ASSERT_TRUE(applyDefType(tt.t, 0, "DEFSTR S - T"));
  EXPECT_FALSE(applyDefType(tt.t, 0, "DEF FNA (X) = X"));
  tt.t.arrayNames = {"bx("};
  const std::pair<const char*, int> cases[] = {
      {"alpha", kInteger}, {"Count", kInteger}, {"k", kInteger}, {"sname", kString},
      {"t", kString},      {"u", kSingle},      {"a#", kDouble}, {"c&", kLong},
      {"bx(3)", kIntElem}, {"sqrt(x)", kSingleElem},  // an intrinsic keeps its type
      {"RND", kDoubleElem},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(vartyp(tt.t, std::string(name)), code) << name;
}

TEST(AsClause, IsCutOffAndGivesTheType) {
  test::TestTranslator tt;
  tt.t.records.push_back({"Card", {{"Suit", {kString, "9", ""}}, {"Value", {kInteger, "", ""}}}});
  struct Case {
    const char* item;
    const char* rest;
    int code;
    const char* length;
    const char* record;
  } cases[] = {
      {"x AS INTEGER", "x", kInteger, "", ""},
      {"a(1 TO 5) AS LONG", "a(1 TO 5)", kLong, "", ""},
      {"n AS STRING * 8", "n", kString, "8", ""},
      {"f AS STRING*LEN8", "f", kString, "LEN8", ""},
      {"d AS card", "d", kRecord, "", "card"},
  };
  for (const Case& c : cases) {
    std::string item = c.item;
    DeclaredType type;
    ASSERT_TRUE(takeAsClause(tt.t, item, type)) << c.item;
    EXPECT_EQ(item, c.rest);
    EXPECT_EQ(type.code, c.code) << c.item;
    EXPECT_EQ(type.fixedLength, c.length) << c.item;
    EXPECT_EQ(type.record, c.record) << c.item;
  }
  std::string plain = "a(5)";
  DeclaredType type;
  EXPECT_FALSE(takeAsClause(tt.t, plain, type));
}

TEST(AsClause, AnUnknownTypeStopsTheRun) {
  test::TestTranslator tt;
  tt.t.lineNumber = 3;
  tt.t.line = "DIM p AS Pointer";
  std::string item = "p AS Pointer";
  DeclaredType type;
  try {
    takeAsClause(tt.t, item, type);
    ADD_FAILURE() << "an unknown type did not stop the run";
  } catch (const FatalExit& e) {
    EXPECT_EQ(e.status, 1);
  }
  EXPECT_EQ(tt.messages(), "vorn: unknown type Pointer in line No 3 :DIM p AS Pointer\n");
}

// Fields are classed by their own type, whatever the record's name says;
// a '.' in a name that is no record is an ordinary character.
TEST(Records, FieldsAreClassedByTheirType) {
  test::TestTranslator tt;
  tt.t.records.push_back({"Point", {{"x", {kInteger, "", ""}}, {"y", {kDouble, "", ""}}}});
  tt.t.records.push_back({"Card", {{"Suit", {kString, "9", ""}}, {"Pos", {kRecord, "", "Point"}}}});
  declareName(tt.t, 0, "c", {kRecord, "", "Card"});
  declareName(tt.t, 0, "deck()", {kRecord, "", "Card"});
  tt.t.arrayNames = {"deck("};
  const std::pair<const char*, int> cases[] = {
      {"c", kRecord},          {"c.Suit", kString},     {"c.Pos.y", kDouble},
      {"deck(i).Pos.x", kInteger}, {"deck(2)", kRecordElem}, {"alpha.beta", kSingle},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(vartyp(tt.t, std::string(name)), code) << name;
  EXPECT_EQ(byteLength(tt.t, {kRecord, "", "Card"}), "19");
  std::string length;
  EXPECT_TRUE(fixedStringLength(tt.t, "deck(3).Suit", length));
  EXPECT_EQ(length, "9");
}

// A SUB sees the main program's declared names only when it shares them.
TEST(Declared, ScopesSeeSharedNamesOfTheMainProgram) {
  test::TestTranslator tt;
  declareName(tt.t, 0, "total", {kLong, "", ""});
  declareName(tt.t, 0, "count", {kInteger, "", ""});
  tt.t.scopes[1].shared = {"total"};
  tt.t.dimShared = {"count"};
  declareName(tt.t, 2, "total", {kDouble, "", ""});
  EXPECT_EQ(vartypIn(tt.t, 1, "total"), kLong);
  EXPECT_EQ(vartypIn(tt.t, 1, "count"), kInteger);
  EXPECT_EQ(vartypIn(tt.t, 2, "total"), kDouble);
  EXPECT_EQ(vartypIn(tt.t, 3, "total"), kSingle);
}

// A STRING * n name has its length, in its own scope and in a SUB that
// shares it; other strings have none.
TEST(Declared, FixedStringsHaveTheirLength) {
  test::TestTranslator tt;
  std::string length;
  declareName(tt.t, 0, "name", {kString, "", ""});
  EXPECT_FALSE(fixedStringLength(tt.t, "name", length));
  declareName(tt.t, 0, "code", {kString, "8", ""});
  declareName(tt.t, 0, "cells()", {kString, "2", ""});
  EXPECT_FALSE(fixedStringLength(tt.t, "name", length));
  EXPECT_TRUE(fixedStringLength(tt.t, "code", length));
  EXPECT_EQ(length, "8");
  EXPECT_TRUE(fixedStringLength(tt.t, "cells(3)", length));
  EXPECT_EQ(length, "2");
  tt.t.scope = 1;
  EXPECT_FALSE(fixedStringLength(tt.t, "code", length));
  tt.t.scopes[1].shared = {"code"};
  EXPECT_TRUE(fixedStringLength(tt.t, "code", length));
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// A whole record stands only where a record is taken; elsewhere the
// translation stops, before the C compiler could.
TEST(RecordUse, WholeRecordsOnlyWhereRecordsAreTaken) {
  const std::string types =
      "TYPE P\nX AS INTEGER\nEND TYPE\nTYPE Q\nY AS INTEGER\nEND TYPE\n"
      "DIM c AS P, d AS P, e AS Q, deck(3) AS P\n";
  const std::pair<const char*, const char*> cases[] = {
      {"PRINT c", "vorn: Type mismatch in line No 8 :PRINT c"},
      {"c = 1", "vorn: Type mismatch in line No 8 :c = 1"},
      {"x = c + 1", "vorn: Type mismatch in line No 8 :x = c + 1"},
      {"c = e", "vorn: Type mismatch in line No 8 :c = e"},
      {"PRINT deck(1)", "vorn: Type mismatch in line No 8 :PRINT deck(1)"},
      {"c.Nope = 1", "vorn: Element not defined in line No 8 :c.Nope = 1"},
      {"c = d", ""},
      {"deck(2) = c", ""},
      {"PRINT deck(1).X; LEN(c); \"c\"", ""},
  };
  for (const auto& [stmt, message] : cases) {
    test::TempDir dir;
    int status = 0;
    std::string messages;
    test::translateSource(types + stmt + "\n", {"-p"}, &status, &messages);
    EXPECT_EQ(status, *message ? 1 : 0) << stmt << "\n" << messages;
    if (*message) EXPECT_NE(messages.find(message), std::string::npos) << messages;
  }
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// Under DEFINT, 'i' and 'i%' are one variable, and 'x!' beside DEFINT X
// another. A letter whose type a DEFtype statement changes between two
// uses in one scope would make one spelling two variables: refused with
// the line.
TEST(DefType, SuffixOfTheLettersTypeNamesTheSameVariable) {
  struct Case {
    const char* source;
    const char* message;  // "" when the translation succeeds
  };
  const Case cases[] = {
      {"DEFINT I\ni = 1\ni% = 2\nPRINT i\n", ""},
      {"DEFINT I\ni = 1\nj% = 2\nPRINT i\n", ""},
      {"x = 1\nDEFINT A-Z\nSUB s\ny = 2\nEND SUB\n", ""},
      {"x = 1\nDEFINT X\nx = 2\n",
       "vorn: SYNTAX ERROR in line No 3 :x = 2\nvorn: names beginning with X have another type"},
      {"DEFINT X\nx! = 1.5\nx = x! * 2\nPRINT x!; x\n", ""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    int status = 0;
    std::string messages;
    test::translateSource(c.source, {"-p"}, &status, &messages);
    EXPECT_EQ(status, *c.message ? 1 : 0) << c.source << "\n" << messages;
    if (*c.message) EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
  }
}

}  // namespace
}  // namespace vorn
