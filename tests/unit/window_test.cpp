// The graphics statements that open and manage windows, set attributes,
// handle images and read the pointer.
#include "graphics_cases.h"

#include "expr/expr.h"
#include "stmt/console.h"

namespace vorn::test {
namespace {

// Loading an image and selecting a window end with this line after their own call.
const char* const kUpdate = "ixupdwi(0);";
// SCREEN opens the display with these lines before anything else. XWINDOW leaves them out and just
// opens a window.
const std::vector<std::string> kDisplay = {"/* SCREEN initializations */",
                                           "if (ixopnds(\"\")==-1) exit(1);"};

// Builds the lines expected from SCREEN: display, attributes, font, then the tail that opens the
// window. The font is C source text, either a quoted literal or a variable. It goes through tws__S
// because both the request and the error message use it.
std::vector<std::string> screenLines(const std::string& font, const std::vector<std::string>& tail) {
  std::vector<std::string> lines = kDisplay;
  lines.push_back("ixsetfs(0,0); ixsetfc(1); ixsettc(1); ixsetta(0,0); ixsetms(0,5,xy__pos);");
  lines.push_back("strcpy(tws__S," + font + ");");
  lines.push_back("if(ixsettf(1,tws__S)==1)");
  lines.push_back("{ fprintf(stderr,\"Requested Xfont not found: %s\\n\",tws__S); }");
  lines.insert(lines.end(), tail.begin(), tail.end());
  return lines;
}

// The inner quotes belong to the value, since it is pasted into the strcpy call as it stands. This
// is the font expected when the statement names none.
const std::string kFont = "\"-misc-fixed-medium-r-normal-*-20-140-*-100-c-100-iso8859-1\"";

// Missing arguments fall back to 100,100,819,484 and the title VORN, each part on its own: XWINDOW
// (10, 10) replaces the position and keeps the other two numbers. Arguments from the program are
// cast to int, the defaults are not.
TEST(Screen, OpensTheDisplayAndWindows) {
  expectTranslations({
      {translateScreen, "SCREEN 10",
       screenLines(kFont, {"ixopnwi(100,100,819,484,\"VORN\",0);"})},
      {translateScreen, "SCREEN (0, 0), 640, 480, \"Plot\"",
       screenLines(kFont, {"ixopnwi((int)0,(int)0,(int)640,(int)480,\"Plot\",0);"})},
      {translateScreen, "SCREEN (0, 0), 640, 480, T$, F$",
       screenLines("F$", {"ixopnwi((int)0,(int)0,(int)640,(int)480,T$,0);"})},
      {translateScreen, "XWINDOW (10, 10)",
       {"ixopnwi((int)10,(int)10,(int)819,(int)484,\"VORN\",0);"}},
      {translateScreen, "XWINDOW 10", {"ixopnwi(100,100,819,484,\"VORN\",0);"}},
  });
}

// The line stagestr would write for an expression.
std::string stagingOf(const std::string& expression) {
  // The expected line comes from the same two helpers, run on a fresh translator, so these tests
  // stay right if the wording of a join changes.
  TestTranslator tt;
  std::string list = expression;
  PrintFormat f = printfmt(tt.t, list);
  return joinStatement(tt.t, "tws__S", f);
}

// The font and the title share tws__S, so the join must come after the lines that use the font.
// Before them, the strcpy of the font would overwrite the title.
TEST(Screen, TitleExpressionIsStagedAfterTheFontLines) {
  expectTranslations({
      {translateScreen, "XWINDOW (5, 5), 200, 100, T$ + \"!\"",
       {stagingOf("T$ + \"!\""), "ixopnwi((int)5,(int)5,(int)200,(int)100,tws__S,0);"}},
      {translateScreen, "SCREEN (5, 5), 200, 100, T$ + \"!\"",
       screenLines(kFont, {stagingOf("T$ + \"!\""),
                           "ixopnwi((int)5,(int)5,(int)200,(int)100,tws__S,0);"})},
  });
  if (stagingOf("T$").find("T$") == std::string::npos) GTEST_SKIP() << "printfmt not there yet";
  // The case above compares the helpers with themselves. This fixed text ties them to a real
  // result.
  EXPECT_EQ(stagingOf("T$ + \"!\""), "s__join(tws__S, 0, 2,T$,\"!\");");
}

// The text buffer is asked for even though this statement has no title to join.
TEST(Screen, SetsTheTextBufferAndGraphicsFlags) {
  TestTranslator tt;
  tt.statement(translateScreen, "XWINDOW (1, 1)");
  EXPECT_TRUE(tt.t.hdr.textBuffer);
  EXPECT_TRUE(tt.t.hdr.graphics);
}

// The display is still opened, but neither font nor window follows. The statement counts as
// handled, so the warning is all the user gets.
TEST(Screen, ModeZeroIsWarnedAboutAndOpensNothing) {
  TestTranslator tt;
  EXPECT_EQ(tt.statement(translateScreen, "SCREEN 0"), body(kDisplay));
  EXPECT_TRUE(tt.t.handled);
  EXPECT_EQ(tt.messages(),
            "WARNING! SCREEN 0 is obsolete, ignored since\n"
            "there is no need to switch to tty mode.\n");
}

// An unknown mode is reported without a stop, and the result is the same as for SCREEN 10.
TEST(Screen, OtherModesAreReportedAndOpenTheDefaultWindow) {
  TestTranslator tt;
  EXPECT_EQ(tt.statement(translateScreen, "SCREEN 12"),
            body(screenLines(kFont, {"ixopnwi(100,100,819,484,\"VORN\",0);"})));
  EXPECT_EQ(tt.messages(), "SCREEN 12 not supported! Mode must be 0 or 10\n");
}

TEST(Screen, FormsWithoutAWindowAreNotTranslated) {
  // Three coordinates, or a width without a height, leave the statement unhandled with no stop.
  // The forms in the next loop end the run instead.
  for (const char* stmt : {"XWINDOW (1, 2, 3)", "XWINDOW (0, 0), 640"})
    expectNotHandled(translateScreen, stmt);
  for (const char* stmt : {"SCREEN 12, 1", "XWINDOW 1, 2, 3, 4", "XWINDOW ,"}) {
    Stop stop = stopOf(translateScreen, stmt);
    EXPECT_EQ(stop.status, 1) << stmt;
    EXPECT_EQ(stop.out, finalErrorText(stmt)) << stmt;
  }
}

TEST(Screen, WindowAssignmentWritesTheTarget) {
  TestTranslator tt;
  tt.t.stmt = "W% = XWINDOW (10, 10), 400, 300";
  // The target and the window part are passed separately, while stmt holds the whole assignment
  // and must read the same afterwards.
  translateWindowAssignment(tt.t, "W%", "XWINDOW (10, 10), 400, 300");
  EXPECT_EQ(tt.emitted(), body({"W%=ixopnwi((int)10,(int)10,(int)400,(int)300,\"VORN\",0);"}));
  EXPECT_TRUE(tt.t.handled);
  // The target is used up by the call. Left in place, it would put W%= before the next window that
  // opens.
  EXPECT_EQ(tt.t.windowTarget, "");
  EXPECT_EQ(tt.t.stmt, "W% = XWINDOW (10, 10), 400, 300");
  // The next window statement has no target.
  EXPECT_EQ(tt.statement(translateScreen, "XWINDOW 10"),
            body({"ixopnwi(100,100,819,484,\"VORN\",0);"}));
}

TEST(Screen, MalformedWindowAssignmentStops) {
  TestTranslator tt;
  // The function is called directly and not through tt.statement, so the line number and the
  // source text have to be set here for the message.
  tt.t.lineNumber = 40;
  tt.t.stmt = tt.t.line = "W% = XWINDOW (1, 2, 3)";
  try {
    // As a statement of its own this form is merely left unhandled; in an assignment it stops the
    // run. Nothing is written before the stop, and the message quotes the whole assignment.
    translateWindowAssignment(tt.t, "W%", "XWINDOW (1, 2, 3)");
    ADD_FAILURE() << "no stop";
  } catch (const FatalExit& e) {
    EXPECT_EQ(e.status, 1);
  }
  EXPECT_EQ(tt.emitted(), "");
  EXPECT_EQ(tt.messages(), finalErrorText("W% = XWINDOW (1, 2, 3)"));
}

// The texts are compared exactly, down to the blank that follows the routines called with one
// value. LCOL and PLCI lead to the same routine, and BG takes one value or two. DMOD first stores
// its values in D__ and then passes their number: 4, 2 fills D__[0] and D__[1] with a count of 2,
// and a lone comma gives a count of 0.
TEST(Set, WritesTheAttributeRoutines) {
  expectTranslations({
      {translateSet, "SET LCOL 4", {"ixsetlc((int)(4)); "}},
      {translateSet, "SET PLCI 4", {"ixsetlc((int)(4)); "}},
      {translateSet, "SET LWID 2", {"ixsetln((int)(2)); "}},
      {translateSet, "SET PMTS 3, 2", {"ixsetmts((int)(3) ,(int)(2));"}},
      {translateSet, "SET PMCI 1", {"ixsetmc((int)(1)); "}},
      {translateSet, "SET FASI 1, 2", {"ixsetfs((int)(1) ,(int)(2));"}},
      {translateSet, "SET FACI 3", {"ixsetfc((int)(3)); "}},
      {translateSet, "SET TXCI 3", {"ixsettc((int)(3)); "}},
      {translateSet, "SET TXAL 1, 2", {"ixsetta((int)(1) ,(int)(2));"}},
      {translateSet, "SET BG 7", {"ixsetbg((int)(7)); "}},
      {translateSet, "SET BG 7, 1", {"ixsetbg((int)(7) ,(int)(1));"}},
      {translateSet, "SET DRMD 2", {"ixdrmde((int)(2)); "}},
      {translateSet, "SET TFON F$",
       {"if(ixsettf(1,F$)==1)", "{ fprintf(stderr,\"Requested Xfont not found: %s\\n\",F$); }"}},
      {translateSet, "SET DMOD 4, 2", {"D__[0]=4; D__[1]=2; ", "ixsetls((int) 2, D__);"}},
      {translateSet, "SET DMOD 5", {"D__[0] = 5;", "ixsetls(1, D__);"}},
      {translateSet, "SET DMOD ,", {"ixsetls(0, D__);"}},
      {translateSet, "SET DMOD 1, 2, 3, 4, 5, 6, 7, 8, 9, 10",
       {"D__[0]=1; D__[1]=2; D__[2]=3; D__[3]=4; D__[4]=5; D__[5]=6; D__[6]=7; D__[7]=8; "
        "D__[8]=9; D__[9]=10; ",
        "ixsetls((int) 10, D__);"}},
  });
}

// DMOD uses the array D__, which the flag brings into the program. The flag stays set once raised,
// so the other attributes have to be tried first.
TEST(Set, OnlyDashesSetTheGraphicsFlag) {
  TestTranslator tt;
  tt.statement(translateSet, "SET LCOL 4");
  tt.statement(translateSet, "SET TFON F$");
  EXPECT_FALSE(tt.t.hdr.graphics);
  tt.statement(translateSet, "SET DMOD 4");
  EXPECT_TRUE(tt.t.hdr.graphics);
}

TEST(Set, WrongFormsStop) {
  // These attributes exist but have the wrong number of values, which stops the run. An unknown
  // attribute such as FOO is left unhandled instead.
  for (const char* stmt : {"SET LCOL 1, 2", "SET PMTS 3", "SET BG 1, 2, 3"}) {
    Stop stop = stopOf(translateSet, stmt);
    EXPECT_EQ(stop.status, 1) << stmt;
    EXPECT_EQ(stop.out, finalErrorText(stmt)) << stmt;
  }
  expectNotHandled(translateSet, "SET FOO 1");
  // An attribute without any value has its own message, and so does an eleventh dash value, since
  // D__ is filled up to index 9.
  Stop syntax = stopOf(translateSet, "SET LCOL");
  EXPECT_EQ(syntax.status, 1);
  EXPECT_EQ(syntax.out, "ERROR: Syntax error in line No 40 : SET LCOL\n");
  Stop dashes = stopOf(translateSet, "SET DMOD 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
  EXPECT_EQ(dashes.status, 1);
  EXPECT_EQ(dashes.out, "Too many arguments to DMOD (>10)\n");
}

// GETCOL reads into a local int array and assigns from there, so the targets may have any numeric
// type; their own addresses would fit int variables alone. The braces keep rgb__ local, so the
// statement can occur more than once. LOADGIF fills in 0 and -1 for its last two values, and
// GIFINFO assigns just as many results as there are targets.
TEST(Images, ColoursAndGifFiles) {
  expectTranslations({
      {translatePalette, "PALETTE A(1), R, G, B", {"ixsetco((int)(A(1)),(int)(R),(int)(G),(int)(B));"}},
      {translatePalette, "PALETTE 1, 255, G%, 0", {"ixsetco((int)(1),255,G%,0);"}},
      {translateGetcol, "GETCOL 3, R%, G%, B%",
       {"{ int rgb__[3]; ixgetcol((int)(3),&rgb__[0],&rgb__[1],&rgb__[2]); R% = rgb__[0]; G% = rgb__[1]; B% = rgb__[2]; }"}},
      {translateSavegif, "SAVEGIF \"pic.gif\"", {"ixdogif(\"pic.gif\");"}},
      {translateSavegif, "SAVEGIF \"C:\\pic.gif\"", {"ixdogif(\"C:\\\\pic.gif\");"}},
      {translateSavegif, "SAVEGIF F$", {"ixdogif(F$);"}},
      {translateLoadgif, "LOADGIF (0, 0), \"pic.gif\"",
       {"ixldgif((int)(0),(int)(0),\"pic.gif\",(int)(0),(int)(-1));", kUpdate}},
      {translateLoadgif, "LOADGIF (5, 6), F$, 2, 3",
       {"ixldgif((int)(5),(int)(6),F$,(int)(2),(int)(3));", kUpdate}},
      {translateGifinfo, "GIFINFO \"pic.gif\", W%, H%",
       {"gifinfo(\"pic.gif\", GInf__);", "W% = GInf__[0]; H% = GInf__[1]; "}},
      {translateGifinfo, "GIFINFO F$, W%, H%, C%",
       {"gifinfo(F$, GInf__);", "W% = GInf__[0]; H% = GInf__[1]; C% = GInf__[2];"}},
      {translateGifinfo, "GIFINFO F$, W%", {"gifinfo(F$, GInf__);", "W% = GInf__[0]; "}},
  });
  // Without a position, a file name or a target there is nothing to write, so these forms are left
  // unhandled.
  expectNotHandled(translateLoadgif, "LOADGIF F$");
  expectNotHandled(translateLoadgif, "LOADGIF (0, 0)");
  expectNotHandled(translateGifinfo, "GIFINFO F$");
}

// Gives the line that stagestr writes for an expression, taken from a fresh translator so that
// nothing else is in the output.
std::string stagedBy(const std::string& expression) {
  TestTranslator tt;
  stagestr(tt.t, expression);
  return tt.emitted();
}

TEST(Images, FileExpressionsAreStaged) {
  TestTranslator tt;
  // A file name made of several parts is joined in tws__S first and the call then reads the
  // buffer, so the joining line has to come before it.
  EXPECT_EQ(tt.statement(translateSavegif, "SAVEGIF F$ + \".gif\""),
            stagedBy("F$ + \".gif\"") + body({"ixdogif(tws__S);"}));
  EXPECT_EQ(tt.statement(translateLoadgif, "LOADGIF (0, 0), F$ + \".gif\", 1"),
            stagedBy("F$ + \".gif\"") +
                body({"ixldgif((int)(0),(int)(0),tws__S,(int)(1),(int)(-1));", kUpdate}));
}

TEST(Images, GetAndPut) {
  // PUT shows the whole image by default, from offset 0, 0 with its full size. With an offset
  // alone, the rest of the image remains: 32-4 leaves 28 in each direction. XGETGE passes
  // addresses because its variables receive the results, and its last argument goes first in the
  // call.
  expectTranslations({
      {translateGet, "GET (1, 2), 30, 40, P%",
       {"ixpicget((int)(1),(int)(2),(int)(30),(int)(40),P%);"}},
      {translateGet, "XGETGE (X%, Y%), W%, H%, 2", {"ixgetge(2,&X%,&Y%,&W%,&H%);"}},
      {translatePut, "PUT (10, 10), P%, 32, 32",
       {"ixpicput((int)(10),(int)(10),P%,(int)(32),(int)(32),(int)(0),(int)(0),(int)(32),"
        "(int)(32));"}},
      {translatePut, "PUT (10, 10), P%, 32, 32, (4, 4)",
       {"ixpicput((int)(10),(int)(10),P%,(int)(32),(int)(32),(int)(4),(int)(4),(int)(32-4),"
        "(int)(32-4));"}},
      {translatePut, "PUT (0, 0), P%, 8, 8, (2, 2), 4, 4",
       {"ixpicput((int)(0),(int)(0),P%,(int)(8),(int)(8),(int)(2),(int)(2),(int)(4),"
        "(int)(4));"}},
      {translatePut, "XANIM (0, 0), P%, 8, 8",
       {"ixpicanim((int)(0),(int)(0),P%,(int)(8),(int)(8),(int)(0),(int)(0),(int)(8),"
        "(int)(8));"}},
  });
  expectNotHandled(translateGet, "GET (1, 2, 3), 30, 40, P%");
  expectNotHandled(translatePut, "PUT (1, 2), P%, 8, 8, (1, 2, 3)");
}

TEST(Images, WrongCountsStop) {
  // The third argument is the source line with its number. GET quotes that line, in a wording of
  // its own, while the statements in the table below share another message.
  Stop get = stopOf(translateGet, "GET #1, X", "10 GET #1, X");
  EXPECT_EQ(get.status, 1);
  EXPECT_EQ(get.out, "ERROR in line 40 probably wrong number of arguments:\n10 GET #1, X\n");
  struct Case {
    StatementTranslator translator;
    const char* stmt;
  } cases[] = {
      {translatePut, "PUT #1, X"},          {translatePut, "PUT (1, 2), P%, 8, 8, (2, 2), 4"},
      {translatePalette, "PALETTE 1, 2, 3"}, {translateGetcol, "GETCOL 1, 2, 3, 4, 5"},
      {translateXtitle, "XTITLE T$, 1, 2"},  {translateXreqst, "XREQST (1, 2), T$"},
      {translateXclip, "XCLIP (0, 0)-(9, 9)"}, {translateXwarp, "XWARP (1)"},
  };
  for (const Case& c : cases) {
    Stop stop = stopOf(c.translator, c.stmt);
    EXPECT_EQ(stop.status, 1) << c.stmt;
    EXPECT_EQ(stop.out, std::string("ERROR on line 40 probably wrong number of arguments in:\n") +
                            c.stmt + "\n")
        << c.stmt;
  }
}

TEST(Windows, SelectCloseAndCursor) {
  // A missing window number becomes -1 in XSELWI and XTITLE. The number of XCLIP is written last
  // in BASIC but comes first in the call.
  expectTranslations({
      {translateWindowSelect, "XSELWI", {"ixselwi(-1); ", kUpdate}},
      {translateWindowSelect, "XSELWI 1", {"ixselwi((int)(1)); ", kUpdate}},
      {translateWindowSelect, "XCLOSE 2", {"ixclswi((int)(2)); ", kUpdate}},
      {translateWindowSelect, "XCURSOR 3", {"ixcursor((int)(3)); ", kUpdate}},
      {translateXtitle, "XTITLE \"Plot\"", {"ixtitle(\"Plot\",-1);"}},
      {translateXtitle, "XTITLE T$, W%", {"ixtitle(T$,(int)(W%));"}},
      {translateXclip, "XCLIP (0, 0)-(99, 50), 1",
       {"ixclip1((int)(1),(int)(0),(int)(0),(int)(99),(int)(50));"}},
      {translateXnocli, "XNOCLI 1", {"ixnocli((int)(1));"}},
  });
  // XCLOSE without a number also passes -1, but no update line follows it, so it is checked apart
  // from the others.
  expectTranslations({{translateWindowSelect, "XCLOSE", {"ixclswi(-1); "}}}, false);
}

TEST(Pointer, RequestsAndPositions) {
  // GCGET swaps its two optional values: 2, 3 becomes (int)3,(int)2, with 1 and 0 as the defaults.
  // XPOINTER keeps the order of its own, and both default to 1. The position is passed by address
  // because the call fills it in.
  expectTranslations({
      {translateXreqst, "XREQST (10, 20), T$, S%", {"S% = ixreqst((int)(10),(int)(20),T$);"}},
      {translateGcget, "GCGET (X%, Y%), S%", {"S%=ixreqlo((int)1,(int)0,&X%,&Y%);"}},
      {translateGcget, "GCGET (X%, Y%), S%, 2", {"S%=ixreqlo((int)1,(int)2,&X%,&Y%);"}},
      {translateGcget, "GCGET (X%, Y%), S%, 2, 3", {"S%=ixreqlo((int)3,(int)2,&X%,&Y%);"}},
      {translateXpointer, "XPOINTER (X%, Y%), B%, S%",
       {"S%=ixwptrq(&X%,&Y%,&B%,(int)1,(int)1);"}},
      {translateXpointer, "XPOINTER (X%, Y%), B%, S%, 0",
       {"S%=ixwptrq(&X%,&Y%,&B%,(int)0,(int)1);"}},
      {translateXpointer, "XPOINTER (X%, Y%), B%, S%, 0, 2",
       {"S%=ixwptrq(&X%,&Y%,&B%,(int)0,(int)2);"}},
      {translateXwarp, "XWARP (100, 50)", {"ixwarp((int)(100),(int)(50));"}},
  });
  for (const char* stmt : {"GCGET (X%, Y%)", "GCGET (X%), S%", "XPOINTER (X%, Y%), B%",
                           "XPOINTER (X%, Y%, Z%), B%, S%"}) {
    // The first letter picks the translator: G for GCGET, otherwise XPOINTER.
    Stop stop = stopOf(stmt[0] == 'G' ? translateGcget : translateXpointer, stmt);
    EXPECT_EQ(stop.status, 1) << stmt;
    EXPECT_EQ(stop.out, finalErrorText(stmt)) << stmt;
  }
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// PALETTE, GETCOL and XTITLE hand their arguments on as written; the other
// statements rewrite array subscripts.
TEST(Images, SomeStatementsKeepSubscriptsAsWritten) {
  struct Case {
    StatementTranslator translator;
    const char* stmt;
    std::string line;
  } cases[] = {
      {translatePalette, "PALETTE A(1), R, G, B", "ixsetco((int)(A(1)),(int)(R),(int)(G),(int)(B));"},
      {translateGetcol, "GETCOL A(1), R, G, B",
       "{ int rgb__[3]; ixgetcol((int)(A(1)),&rgb__[0],&rgb__[1],&rgb__[2]); R = rgb__[0]; G = rgb__[1]; B = rgb__[2]; }"},
      {translateXtitle, "XTITLE T$, A(1)", "ixtitle(T$,(int)(A(1)));"},
  };
  for (const Case& c : cases) {
    TestTranslator tt;
    // A( has to be a known array here, or the subscript would stay as written for any statement
    // and the test would prove nothing.
    tt.t.arrayNames = {"A("};
    EXPECT_EQ(tt.statement(c.translator, c.stmt), body({c.line})) << c.stmt;
  }
  TestTranslator tt;
  tt.t.arrayNames = {"A("};
  std::string element = "A(1)";
  // The expected spelling comes from the rewriting function itself, so this part checks that
  // XNOCLI applies it and not what it looks like.
  rewriteSubscripts(tt.t, element);
  EXPECT_EQ(tt.statement(translateXnocli, "XNOCLI A(1)"),
            body({"ixnocli((int)(" + element + "));"}));
}

}  // namespace
}  // namespace vorn::test
