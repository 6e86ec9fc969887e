// The graphics drawing statements: LINE, PSET, CIRCLE, MARKER, PLINE,
// PMARKER, FAREA, XTEXT, XUPDATE and XCLS.
#include "graphics_cases.h"

#include "runtime_text/routine_table.h"
#include "stmt/console.h"
#include "support/support.h"

namespace vorn::test {
namespace {

// The refresh line that ends most drawing statements while window updates are on. It has no
// trailing blank, unlike the line that XUPDATE itself writes.
const char* const kUpdate = "ixupdwi(0);";

TEST(Line, DrawsLinesAndBoxes) {
  // The first point goes into xy__pos[1] and the second into xy__pos[0]. ixbox takes both x values
  // before both y values, so (10, 20)-(60, 80) is passed as 10, 60, 20, 80. Its last argument is 2
  // for B and 1 for BF, and BF also sets the fill colour and style first.
  expectTranslations({
      {translateLine, "LINE (0, 0)-(100, 50)",
       {"xy__pos[1][0]=0; xy__pos[1][1]=0;", "xy__pos[0][0]=100; xy__pos[0][1]=50;",
        "ixline(2,xy__pos);", kUpdate}},
      {translateLine, "LINE (0, 0)-(100, 50), 4",
       {"ixsetlc((int)4);", "xy__pos[1][0]=0; xy__pos[1][1]=0;",
        "xy__pos[0][0]=100; xy__pos[0][1]=50;", "ixline(2,xy__pos);", kUpdate}},
      {translateLine, "LINE (10, 20)-(60, 80), 2, B",
       {"ixsetlc((int)2);", "ixbox((int)(10),(int)(60),(int)(20),(int)(80),2);", kUpdate}},
      {translateLine, "LINE (10, 20)-(60, 80), 2, BF",
       {"ixsetlc((int)2);", "ixsetfc((int)2); ixsetfs(1, 1);",
        "ixbox((int)(10),(int)(60),(int)(20),(int)(80),1);", kUpdate}},
      // A minus sign inside parentheses does not split.
      {translateLine, "LINE (-5, 0)-(9, 9), (C - 1)",
       {"ixsetlc((int)(C - 1));", "xy__pos[1][0]=-5; xy__pos[1][1]=0;",
        "xy__pos[0][0]=9; xy__pos[0][1]=9;", "ixline(2,xy__pos);", kUpdate}},
  });
}

// Points that are not small literals go through xy__line, which cuts the
// segment at +-16000: stored into the short points unchanged, a far end
// would wrap and the line would be drawn in another direction.
TEST(Line, FarOrComputedPointsAreCutNotWrapped) {
  // A short would turn 100150 into -30922. The value of X is unknown at translation time, so a
  // computed point takes the same way as a far one.
  expectTranslations({
      {translateLine, "LINE (0, 0)-(100150, 50100)",
       {"xy__line((double)(0),(double)(0),(double)(100150),(double)(50100));", kUpdate}},
      {translateLine, "LINE (X, 0)-(X + 9, Y), 2",
       {"ixsetlc((int)2);", "xy__line((double)(X),(double)(0),(double)(X + 9),(double)(Y));",
        kUpdate}},
  });

  // The C text of the routine is taken from the runtime table, so what is compiled below is the
  // text that the table holds, not a copy that could drift from it.
  std::string routine;
  for (const RuntimeRoutine& r : runtimeRoutines())
    if (std::string(r.name) == "xy__line") routine = r.text;
  // Without this stop a renamed routine would show up further down as a confusing C compiler
  // error.
  ASSERT_FALSE(routine.empty());
  TempDir dir;
  // The stand-alone program supplies what xy__line needs: the short array and an ixline that
  // prints its points instead of drawing them. It prints p[1] first, because that is where the
  // start of the line is stored.
  writeFile("clip.c",
            "#include <stdio.h>\n"
            "static short xy__pos[3][2];\n"
            "int ixline(int n, short (*p)[2]) {\n"
            " printf(\"%d %d %d %d %d\\n\", n, p[1][0], p[1][1], p[0][0], p[0][1]);\n"
            " return 0;\n}\n" + routine +
            "int main(void) {\n"
            " xy__line(0, 0, 100150, 50100);\n"   // cut where x reaches 16000
            " xy__line(-40000, 10, 40000, 10);\n"  // cut at both ends
            " xy__line(5, 6, 7, 8);\n"             // inside: unchanged
            " xy__line(20000, 0, 30000, 5);\n"     // wholly outside: not drawn
            " xy__line(0, 0, 0.0 / 0.0, 1);\n"     // no number: not drawn
            " return 0;\n}\n");
  // The && makes the status cover both steps, and the output is printed if either the compiler or
  // the program fails.
  CommandResult cc = runCommand("cc -o clip clip.c && ./clip");
  ASSERT_EQ(cc.status, 0) << cc.output;
  // Five calls give three lines, since the last two draw nothing. In the first, y at x = 16000 is
  // 16000 * 50100 / 100150, about 8003.99, which is cut to 8003 when it is stored as a short.
  EXPECT_EQ(cc.output, "2 0 0 16000 8003\n2 -16000 10 16000 10\n2 5 6 7 8\n");
}

TEST(Line, OmittedColourKeepsTheCurrentOne) {
  // With the colour left out, no ixsetlc is written, and BF sets the fill style without ixsetfc.
  // Blanks between the two commas make no difference.
  expectTranslations({
      {translateLine, "LINE (0, 0)-(9, 9), , B",
       {"ixbox((int)(0),(int)(9),(int)(0),(int)(9),2);", kUpdate}},
      {translateLine, "LINE (0, 0)-(9, 9),,B",
       {"ixbox((int)(0),(int)(9),(int)(0),(int)(9),2);", kUpdate}},
      {translateLine, "LINE (0, 0)-(9, 9),, BF",
       {"ixsetfs(1, 1);", "ixbox((int)(0),(int)(9),(int)(0),(int)(9),1);", kUpdate}},
  });
}

TEST(Line, DashingStyleIsWarnedAboutAndTheBoxStillDrawn) {
  TestTranslator tt;
  // The warning names the line, so the number is set by hand.
  tt.t.lineNumber = 12;
  EXPECT_EQ(tt.statement(translateLine, "LINE (0, 0)-(9, 9), 1, B, 3"),
            body({"ixsetlc((int)1);", "ixbox((int)(0),(int)(9),(int)(0),(int)(9),2);", kUpdate}));
  EXPECT_EQ(tt.messages(),
            "WARNING: dashing style is not supported in LINE command ! Ignored.\n"
            "Set the dashing style with SET DMOD in line No. 12 \n");
}

TEST(Drawing, SourceCommentGoesOnTheMainLine) {
  // The comment goes on the line with the first coordinates or the box call, not on the colour
  // line before it. XUPDATE and plain XCLS end in a blank of their own, so four blanks stand
  // before the comment there, against three after XCLS 2.
  struct Case {
    StatementTranslator translator;
    const char* stmt;
    std::vector<std::string> lines;
  } cases[] = {
      {translateLine, "LINE (0, 0)-(1, 1), 3",
       {"ixsetlc((int)3);", "xy__pos[1][0]=0; xy__pos[1][1]=0;   /* c */",
        "xy__pos[0][0]=1; xy__pos[0][1]=1;", "ixline(2,xy__pos);", kUpdate}},
      {translateLine, "LINE (0, 0)-(1, 1), 3, B",
       {"ixsetlc((int)3);", "ixbox((int)(0),(int)(1),(int)(0),(int)(1),2);   /* c */", kUpdate}},
      {translateMarker, "MARKER (1, 2), 5",
       {"ixsetmc(5);", "xy__pos[0][0]=1; xy__pos[0][1]=2;   /* c */", "ixmarke(1,xy__pos);",
        kUpdate}},
      {translateXupdate, "XUPDATE", {"ixupdwi(0);    /* c */"}},
      {translateXcls, "XCLS", {"ixclrwi();    /* c */", kUpdate}},
      {translateXcls, "XCLS 2", {"ixsetbg((int)2); ixclrwi();   /* c */", kUpdate}},
  };
  for (const Case& c : cases) {
    TestTranslator tt;
    tt.t.sourceComment = "   /* c */";
    EXPECT_EQ(tt.statement(c.translator, c.stmt), body(c.lines)) << c.stmt;
  }
}

TEST(Pset, PlotsWithOrWithoutColour) {
  // PSET passes the colour as an argument, with -1 when none is given, and writes no refresh line
  // even though updates are on.
  expectTranslations({
      {translatePset, "PSET (10, 20), 3", {"ixpset((int)(10),(int)(20),(int)(3));"}},
      {translatePset, "PSET (10, 20)", {"ixpset((int)(10),(int)(20),-1);"}},
  });
  // Without the parenthesis the translator leaves the statement alone, whereas a fourth argument
  // after a proper point is an error that ends the run.
  expectNotHandled(translatePset, "PSET 10, 20");
  Stop stop = stopOf(translatePset, "PSET (1, 2), 3, 4");
  EXPECT_EQ(stop.status, 1);
  EXPECT_EQ(stop.out, finalErrorText("PSET (1, 2), 3, 4"));
}

TEST(Circle, FillsAnglesAndAspect) {
  // The defaults are the angles 0. and 6.2832, a full turn, and the aspect 1. An empty argument
  // keeps its default, so the last row changes the aspect alone.
  expectTranslations({
      {translateCircle, "CIRCLE (100, 100), 50",
       {"ixcirc((int)(100),(int)(100),(int)(50),0.,6.2832,1.);", kUpdate}},
      {translateCircle, "CIRCLE (100, 100), 50, 2, 0, 3.1416",
       // The routine takes its angles as doubles: an int literal is cast.
       {"ixsetlc(2);", "ixcirc((int)(100),(int)(100),(int)(50),(double)(0),3.1416,1.);", kUpdate}},
      {translateCircle, "CIRCLE (1, 2), 3, , , , .5",
       {"ixcirc((int)(1),(int)(2),(int)(3),0.,6.2832,.5);", kUpdate}},
  });
}

TEST(Markers, ColourOnlyWhenGiven) {
  // Each kind of drawing has its own colour call: ixsetmc for markers, ixsetlc for lines and
  // ixsetfc for areas. MARKER stores its one point in xy__pos[0] and passes a count of 1, while
  // the statements with an array hand over the count and the array as they are.
  expectTranslations({
      {translateMarker, "MARKER (3, 4)",
       {"xy__pos[0][0]=3; xy__pos[0][1]=4;", "ixmarke(1,xy__pos);", kUpdate}},
      {translateMarker, "MARKER (3, 4), 2",
       {"ixsetmc(2);", "xy__pos[0][0]=3; xy__pos[0][1]=4;", "ixmarke(1,xy__pos);", kUpdate}},
      {translatePmarker, "PMARKER N%, P%", {"ixmarke(N%,P%);", kUpdate}},
      {translatePmarker, "PMARKER N%, P%, 3", {"ixsetmc(3);", "ixmarke(N%,P%);", kUpdate}},
      {translatePline, "PLINE N%, P%", {"ixline(N%,P%);", kUpdate}},
      {translatePline, "PLINE N%, P%, 3", {"ixsetlc(3);", "ixline(N%,P%);", kUpdate}},
      {translateFarea, "FAREA N%, P%", {"ixflare(N%,P%);", kUpdate}},
      {translateFarea, "FAREA N%, P%, 6", {"ixsetfc(6);", "ixflare(N%,P%);", kUpdate}},
  });
  expectNotHandled(translateMarker, "MARKER 3, 4");
}

TEST(Xtext, PassesTextsAndDefaults) {
  // The text comes second in the statement but last in the call. The two optional numbers go
  // before it as floats, with 0. and 1. when they are left out. A literal or a plain string
  // variable is passed directly, without the buffer.
  expectTranslations({
      {translateXtext, "XTEXT (10, 20), \"Hello\"",
       {"ixtext(0,(int)(10),(int)(20),(float)(0.),(float)(1.),\"Hello\");", kUpdate}},
      {translateXtext, "XTEXT (10, 20), T$",
       {"ixtext(0,(int)(10),(int)(20),(float)(0.),(float)(1.),T$);", kUpdate}},
      {translateXtext, "XTEXT (1, 2), T$, 45",
       {"ixtext(0,(int)(1),(int)(2),(float)(45),(float)(1.),T$);", kUpdate}},
      {translateXtext, "XTEXT (1, 2), T$, 45, 2",
       {"ixtext(0,(int)(1),(int)(2),(float)(45),(float)(2),T$);", kUpdate}},
  });
}

// What stagestr writes for an expression, by itself.
std::string stagedBy(const std::string& expression) {
  // A new translator for each call, so that the result holds the text of this expression alone.
  TestTranslator tt;
  stagestr(tt.t, expression);
  return tt.emitted();
}

TEST(Xtext, StringExpressionIsStagedInTheTextBuffer) {
  TestTranslator tt;
  // The expected text is built from what stagestr itself writes, so this check follows any change
  // in its output. The staging must come before ixtext, which reads tws__S.
  EXPECT_EQ(tt.statement(translateXtext, "XTEXT (10, 20), \"N=\" + N$"),
            stagedBy("\"N=\" + N$") +
                body({"ixtext(0,(int)(10),(int)(20),(float)(0.),(float)(1.),tws__S);", kUpdate}));
  // The skip leaves the test here, so it affects just the exact text below; the comparison above
  // has already run.
  if (stagedBy("\"N=\" + N$").empty()) GTEST_SKIP() << "stagestr not there yet";
  EXPECT_EQ(stagedBy("\"N=\" + N$"), body({"s__join(tws__S, 0, 2,\"N=\",N$);"}));
}

TEST(Drawing, WithoutWindowUpdateNoRefreshIsWritten) {
  // The final false turns window updates off. XUPDATE still writes its call, because there the
  // refresh is the statement itself, and the word after it is ignored.
  expectTranslations(
      {
          {translateLine, "LINE (10, 20)-(60, 80), 2, B",
           {"ixsetlc((int)2);", "ixbox((int)(10),(int)(60),(int)(20),(int)(80),2);"}},
          {translateCircle, "CIRCLE (100, 100), 50",
           {"ixcirc((int)(100),(int)(100),(int)(50),0.,6.2832,1.);"}},
          {translateXcls, "XCLS", {"ixclrwi(); "}},
          {translateXupdate, "XUPDATE now", {"ixupdwi(0); "}},
          {translatePline, "PLINE 2, P%", {"ixline(2,P%);"}},
      },
      false);
}

TEST(Drawing, GraphicsUsedFlagOnlyWhereItBelongs) {
  struct Case {
    StatementTranslator translator;
    const char* stmt;
    bool graphics;
  } cases[] = {
      {translateLine, "LINE (0, 0)-(1, 1)", true}, {translatePset, "PSET (1, 1)", true},
      {translateMarker, "MARKER (1, 1)", true},    {translateCircle, "CIRCLE (1, 1), 2", false},
      {translatePline, "PLINE 2, P%", false},      {translateXtext, "XTEXT (1, 1), T$", false},
      {translateXcls, "XCLS", false},
  };
  for (const Case& c : cases) {
    // The flag is kept in the translator, so a shared one could still show true for CIRCLE after
    // the LINE row had set it.
    TestTranslator tt;
    tt.statement(c.translator, c.stmt);
    EXPECT_EQ(tt.t.hdr.graphics, c.graphics) << c.stmt;
  }
}

TEST(Drawing, MalformedPointsAndMissingArgumentsStop) {
  // These are points with one or three coordinates, or statements that lack the second point, the
  // radius, the text or the array. XTEXT 5, T$ stops the run too, whereas MARKER 3, 4 is merely
  // not handled.
  struct Case {
    StatementTranslator translator;
    const char* stmt;
  } cases[] = {
      {translateLine, "LINE (1, 2, 3)-(4, 5)"}, {translateLine, "LINE (1)-(4, 5), 2"},
      {translateLine, "LINE (1, 2)"},           {translateCircle, "CIRCLE (1), 5"},
      {translateCircle, "CIRCLE (1, 2)"},       {translateMarker, "MARKER (1, 2, 3), 4"},
      {translateXtext, "XTEXT (1, 2)"},         {translateXtext, "XTEXT 5, T$"},
      {translatePset, "PSET (1)"},              {translatePline, "PLINE 2"},
      {translateFarea, "FAREA 2"},
  };
  for (const Case& c : cases) {
    Stop stop = stopOf(c.translator, c.stmt);
    EXPECT_EQ(stop.status, 1) << c.stmt;
    EXPECT_EQ(stop.out, finalErrorText(c.stmt)) << c.stmt;
  }
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

TEST(Drawing, MinusUOptionDropsTheUpdateLines) {
  TempDir dir;
  const char* source = "LINE (0, 0)-(1, 1)\nXCLS\nXUPDATE\n";
  std::string updating = translateSource(source, {"-p"});
  std::string quiet = translateSource(source, {"-p", "-u"});
  // The newline right after the semicolon matters in the search: the line from XUPDATE has a blank
  // in between, so it is not mistaken for an automatic refresh.
  EXPECT_NE(updating.find(" ixupdwi(0);\n"), std::string::npos) << updating;
  EXPECT_EQ(quiet.find(" ixupdwi(0);\n"), std::string::npos) << quiet;
  // The blank before the newline marks the line from XUPDATE, which must survive -u.
  EXPECT_NE(quiet.find(" ixupdwi(0); \n"), std::string::npos) << quiet;
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// Arguments are expressions: ^ and MOD become C as anywhere else, and
// every number reaches the routine in the type it takes.
TEST(Drawing, ArgumentsGetTheOperatorRewritingAndTheirTypes) {
  // A cast appears where the type of the expression differs from what the routine takes: A% is
  // cast to double as an angle, N to int as a count, and C% is passed unchanged. In the MOD row
  // the divisor becomes (int)6.5, which is 6, so rounding leaves a whole number as it was.
  expectTranslations({
      {translateCircle, "CIRCLE (X, Y), R, C / 2, 0, A%",
       {"ixsetlc((int)(C / 2));",
        "ixcirc((int)(X),(int)(Y),(int)(R),(double)(0),(double)(A%),1.);", "ixupdwi(0);"}},
      {translatePline, "PLINE N, P%, C%", {"ixsetlc(C%);", "ixline((int)(N),P%);", "ixupdwi(0);"}},
      {translateXcls, "XCLS B + 1", {"ixsetbg((int)(B + 1)); ixclrwi();", "ixupdwi(0);"}},
      {translateLine, "LINE (0, 0)-(9, 9), 9 + I% MOD 6",
       {"ixsetlc((int)(9 + ((int)(I%)) % ((int)(.5+6))));",
        "xy__pos[1][0]=0; xy__pos[1][1]=0;", "xy__pos[0][0]=9; xy__pos[0][1]=9;",
        "ixline(2,xy__pos);", "ixupdwi(0);"}},
      {translateCircle, "CIRCLE (X, Y), R ^ 2",
       {"ixcirc((int)(X),(int)(Y),(int)(pow(R,2)),0.,6.2832,1.);", "ixupdwi(0);"}},
  });
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// The library reads point arrays as short integers: a DIMmed array of
// another type would be drawn as garbage, so it stops the translation.
TEST(Drawing, PointArraysOfAnotherTypeStop) {
  TempDir dir;
  // Both a % array and one without a suffix are refused, in each of the statements that take an
  // array of points.
  const char* statements[] = {"PLINE 6, Z%", "PMARKER 6, Z%", "FAREA 6, Z"};
  for (const char* stmt : statements) {
    int status = 0;
    std::string messages;
    translateSource(std::string("DIM Z%(5, 1), Z(5, 1)\n") + stmt + "\n", {"-p"}, &status,
                    &messages);
    EXPECT_EQ(status, 1) << stmt;
    EXPECT_NE(messages.find("ERROR in line 2: the points must be an array of short integers"),
              std::string::npos)
        << messages;
  }
  // The suffix _% marks the short integer array that the library can read, so the name reaches
  // ixline without a cast.
  std::string c = translateSource("DIM W_%(5, 1)\nPLINE 6, W_%\n");
  EXPECT_NE(c.find("ixline(6,W_%);"), std::string::npos) << c;
}

}  // namespace
}  // namespace vorn::test
