// Runs every BASIC program of tests/e2e and examples end to end: translate
// in-process, compile the C with every compiler of the matrix (gcc and
// clang-19 in their default and strict modes, gcc -std=gnu89, tcc), none of
// which may say a word, build it with cc and clang-19, run both builds and
// compare what they print with the program's own "REM expect:" lines.
//
// Directives, each a REM line of the program:
//   REM expect: text     one line of standard output (exact, blanks kept)
//   REM stderr: text     one line of standard error (checked when given)
//   REM stdin: text      one line of standard input
//   REM args: words      the program's command-line arguments
//   REM options: words   vorn's options
//   REM also: words      the program is translated, built and run once more
//                        with these options instead (one line a run)
//   REM cflags: words    extra flags for the compilers
//   REM status: n        the program's exit status (default 0)
//   REM sanitize: yes    also built with cc -fsanitize=address,undefined and
//                        run once more: the same results, no sanitizer report
//                        (VORN_SANITIZE_ALL=1 in the environment: every program)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/support.h"

namespace fs = std::filesystem;
using namespace vorn::test;

namespace {

struct Program {
  std::string path, expectOut, expectErr, input, args, cflags;
  std::vector<std::string> options;
  std::vector<std::vector<std::string>> otherOptions;  // of the "also" lines
  bool checkErr = false;
  bool sanitize = false;
  int status = 0;
};

bool directive(const std::string& line, const std::string& key, std::string& value) {
  std::string prefix = "REM " + key + ":";
  if (line.compare(0, prefix.size(), prefix) != 0) return false;
  value = line.substr(prefix.size());
  if (!value.empty() && value[0] == ' ') value.erase(0, 1);
  return true;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

Program load(const std::string& path) {
  Program p;
  p.path = path;
  std::ifstream f(path);
  std::string line, v;
  while (std::getline(f, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    line.erase(0, start);
    if (directive(line, "expect", v)) p.expectOut += v + "\n";
    else if (directive(line, "stderr", v)) p.expectErr += v + "\n", p.checkErr = true;
    else if (directive(line, "stdin", v)) p.input += v + "\n";
    else if (directive(line, "args", v)) p.args = v;
    else if (directive(line, "options", v)) p.options = words(v);
    else if (directive(line, "also", v)) p.otherOptions.push_back(words(v));
    else if (directive(line, "cflags", v)) p.cflags = v;
    else if (directive(line, "status", v)) p.status = std::stoi(v);
    else if (directive(line, "sanitize", v)) p.sanitize = v == "yes";
  }
  return p;
}

std::vector<std::string> programs() {
  std::vector<std::string> paths;
  for (const char* dir : {VORN_E2E_DIR, VORN_EXAMPLES_DIR}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".bas") paths.push_back(e.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The builds that run: the system's cc and clang-19, in their default modes.
const char* const kRunBuilds[] = {"cc", "clang-19"};

// The sanitizers end a program with their own statuses, apart from the
// status 1 of a run-time error.
const char kSanitized[] =
    "cc -g -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer";
const char kSanitizerEnv[] =
    "ASAN_OPTIONS=exitcode=97:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:exitcode=98 ";

class EndToEnd : public ::testing::TestWithParam<std::string> {};

// Translates, builds and runs the program with vorn's `options`.
void checkProgram(const Program& p, const std::vector<std::string>& options) {
  TempDir dir;
  std::string name = fs::path(p.path).stem().string();
  writeFile(name + ".bas", readFile(p.path));
  std::vector<std::string> args = options;
  args.push_back(name);
  RunResult tr = runVornCaptured(args);
  ASSERT_EQ(tr.status, 0) << "vorn failed on " << p.path << ":\n" << tr.out << tr.err;

  // Every compiler of the matrix takes the C without a diagnostic.
  EXPECT_EQ(matrixDiagnostics(name + ".c", p.cflags), "")
      << "the translation of " << p.path << "\n--- C ---\n" << readFile(name + ".c");
  std::vector<std::string> builds(std::begin(kRunBuilds), std::end(kRunBuilds));
  if (p.sanitize || std::getenv("VORN_SANITIZE_ALL") != nullptr) builds.push_back(kSanitized);
  for (const std::string& compiler : builds) {
    SCOPED_TRACE(compiler);
    bool sanitized = compiler == kSanitized;
    CommandResult cc = runCommand(compiler + " " + p.cflags + " -o prog " + name + ".c -lm", "", true);
    ASSERT_EQ(cc.status, 0) << compiler << " failed on the translation of " << p.path << ":\n"
                            << cc.output << "\n--- C ---\n" << readFile(name + ".c");
    CommandResult out = runCommand(std::string(sanitized ? kSanitizerEnv : "") + "timeout 20 ./prog " +
                                       p.args + " 2>stderr.txt",
                                   p.input);
    std::string err = readFile("stderr.txt");
    EXPECT_EQ(out.status, p.status) << p.path << "\n" << err;
    EXPECT_EQ(out.output, p.expectOut) << "standard output of " << p.path;
    if (p.checkErr) EXPECT_EQ(err, p.expectErr) << "standard error of " << p.path;
    if (sanitized) EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    if (sanitized) EXPECT_EQ(err.find("runtime error:"), std::string::npos) << err;
  }
}

TEST_P(EndToEnd, PrintsWhatTheProgramMeans) {
  Program p = load(GetParam());
  checkProgram(p, p.options);
  for (const std::vector<std::string>& options : p.otherOptions) {
    std::string shown;
    for (const std::string& o : options) shown += o + " ";
    SCOPED_TRACE("vorn " + shown);
    checkProgram(p, options);
  }
}

#ifdef VORN_TARN_DIR
// The pre-processor leaves every program in the editor's layout as it is,
// and changes nothing on a second run over its own output.
TEST_P(EndToEnd, PreprocessorKeepsCanonicalSourceAndIsIdempotent) {
  Program p = load(GetParam());
  TempDir dir;
  std::string source = readFile(p.path);
  writeFile("prog.bas", source);
  bool freeForm = std::find(p.options.begin(), p.options.end(), "-b") != p.options.end();
  bool cLines = std::find(p.options.begin(), p.options.end(), "-c") != p.options.end();
  std::string tarn = std::string(VORN_TARN_DIR) + "/tarn -q " + (cLines ? "-C " : "");
  ASSERT_EQ(runCommand(tarn + "prog.bas").status, 0);
  std::string once = readFile("prog.trn");
  if (!freeForm) EXPECT_EQ(once, source) << p.path;
  writeFile("again.bas", once);
  ASSERT_EQ(runCommand(tarn + "again.bas").status, 0);
  EXPECT_EQ(readFile("again.trn"), once) << p.path;
}
#endif

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string s = fs::path(info.param).parent_path().filename().string() + "_" +
                  fs::path(info.param).stem().string();
  for (char& c : s)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Programs, EndToEnd, ::testing::ValuesIn(programs()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EndToEnd);

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef VORN_TARN_DIR
  // Programs translated with -b find the pre-processor of the build tree.
  const char* path = std::getenv("PATH");
  setenv("PATH", (std::string(VORN_TARN_DIR) + ":" + (path ? path : "")).c_str(), 1);
#endif
  return RUN_ALL_TESTS();
}
