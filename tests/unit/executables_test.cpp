// The vorn executable as a user starts it: where it finds the
// pre-processor.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "support/support.h"

#if defined(VORN_EXECUTABLE) && defined(VORN_TARN_DIR)
namespace vorn {
namespace {

using test::readFile;
using test::runCommand;
using test::writeFile;

// Adds the shebang line and sets the mode with chmod, because the scripts are run as programs and
// a plain written file need not be executable.
void writeScript(const std::string& name, const std::string& text) {
  writeFile(name, "#!/bin/sh\n" + text);
  chmod(name.c_str(), 0755);
}

// A stand-in tarn that says who it is and copies the source.
std::string fakeTarn(const std::string& who) {
  // The for loop without a list walks the script's arguments and leaves the last one in f, so
  // options before the source name do not matter. With prog.bas last, the copy is named prog.trn.
  // /bin/cp is spelled out because the PATH given by the test holds only the fake tarn's
  // directory.
  return "echo " + who + " > tarn.who\nfor a; do f=$a; done\n/bin/cp \"$f\" \"${f%.bas}.trn\"\n";
}

TEST(Executable, FindsTarnInTheBuildTreeWithoutPath) {
  test::TempDir dir;
  writeFile("prog.bas", "x=1:print x\n");
  // With PATH pointing nowhere, a tarn that runs here cannot have come from PATH.
  test::CommandResult r =
      runCommand("PATH=/nonexistent " + std::string(VORN_EXECUTABLE) + " -b prog", "", true);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(readFile("prog.c").find(" x = 1;"), std::string::npos);
}

TEST(Executable, TakesTarnBesideItselfBeforeTheOneOnPath) {
  test::TempDir dir;
  mkdir("bin", 0755);
  mkdir("alone", 0755);
  mkdir("path", 0755);
  // Two copies outside the build tree: bin/vorn gets a tarn as its neighbour, alone/vorn gets none
  // and has to fall back to PATH.
  ASSERT_EQ(runCommand("cp " + std::string(VORN_EXECUTABLE) + " bin/vorn && cp bin/vorn alone/vorn")
                .status, 0);
  writeScript("bin/tarn", fakeTarn("beside"));
  writeScript("path/tarn", fakeTarn("path"));
  writeFile("prog.bas", "X = 1\n");
  const struct {
    const char* vorn;
    const char* who;
  } cases[] = {{"bin/vorn", "beside"}, {"alone/vorn", "path"}};
  for (const auto& c : cases) {
    // Both runs have the same PATH, so only the directory of the executable decides which script
    // writes tarn.who.
    test::CommandResult r = runCommand("PATH=" + dir.path() + "/path " + dir.path() + "/" +
                                           c.vorn + " -b prog", "", true);
    EXPECT_EQ(r.status, 0) << c.vorn << r.output;
    EXPECT_EQ(readFile("tarn.who"), std::string(c.who) + "\n") << c.vorn;
  }
  // The alone directory still has no tarn, and now PATH has none either: the run must fail with a
  // message.
  test::CommandResult r = runCommand("PATH=/nonexistent " + dir.path() + "/alone/vorn -b prog", "", true);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("vorn: can't run the pre-processor tarn"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace vorn
#endif
