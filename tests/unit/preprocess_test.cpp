// vorn -b: free-form source translates like its canonical twin.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/support.h"

#ifdef VORN_TARN_DIR
namespace vorn {
namespace {

// Line by line the same program as kCanonical, so an edit here needs its twin there: `n%^2-1`
// against `n% ^ 2 - 1`, the apostrophe remark against `: REM`.
const char kFreeForm[] =
    "n%=3:x=n%^2-1\n"
    "dim a(5)\n"
    "for i=1 to n%:a(i)=i*-2:next i\n"
    "if x>=8 and a(1)<>0 then print \"x=\";x\n"
    "s$=\"a=b\"+left$(\"xyz\",2) ' joined\n"
    "print s$;a(n% mod 2)\n";
const char kCanonical[] =
    "n% = 3: x = n% ^ 2 - 1\n"
    "DIM a(5)\n"
    "FOR i = 1 TO n%: a(i) = i * -2: NEXT i\n"
    "IF x >= 8 AND a(1) <> 0 THEN PRINT \"x=\"; x\n"
    "s$ = \"a=b\" + LEFT$(\"xyz\", 2): REM joined\n"
    "PRINT s$; a(n% MOD 2)\n";

TEST(Preprocessor, FreeFormSourceTranslatesLikeItsCanonicalTwin) {
  const char* path = std::getenv("PATH");
  std::string oldPath = path ? path : "";
  // The tarn directory goes before the old PATH, so a lookup by name meets it first.
  setenv("PATH", (std::string(VORN_TARN_DIR) + ":" + oldPath).c_str(), 1);
  std::string twin, free;
  {
    test::TempDir dir;
    twin = test::translateSource(kCanonical, {});
  }
  {
    test::TempDir dir;
    // Starting at 1 makes a run that never reports a status fail.
    int status = 1;
    free = test::translateSource(kFreeForm, {"-b"}, &status);
    EXPECT_EQ(status, 0) << free;
    EXPECT_FALSE(test::fileExists("prog.trn"));
  }
  // Failed EXPECTs do not leave the test, so this restore is still reached.
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(free, twin);
}

}  // namespace
}  // namespace vorn
#endif
