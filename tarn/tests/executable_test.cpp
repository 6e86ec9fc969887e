// Runs of the tarn executable itself in a scratch folder: the .trn file
// beside the input, the report, and the exit status of every failure.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Starts the built program through the shell in a scratch folder and checks what a user would see:
// the exit status, both output streams and the written .trn file. TarnRun makes a fresh folder
// before each test and deletes it afterwards; tarn() runs one command there and hands back a
// RunResult. Inputs must be written before that call, and results read before TearDown removes
// them. TarnFailure puts prepared bad inputs in the same folder and takes its command lines from a
// table.
struct RunResult {
  int status;
  std::string out;
  std::string err;
};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeAll(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

class TarnRun : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    for (char& c : name) c = c == '/' ? '_' : c;  // parameterised names hold a slash
    dir_ = fs::temp_directory_path() / ("tarn-test-" + std::to_string(::getpid()) + "-" + name);
    // A folder left by an aborted run could have the same process id and name; an old .trn file in
    // it could make a test pass wrongly.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "src");
  }
  void TearDown() override { fs::remove_all(dir_); }

  RunResult tarn(const std::string& arguments) {
    // The cd comes first so that relative names in the arguments, the .trn file and both
    // redirected streams all land in dir_. The arguments go in unquoted, so the shell splits them
    // into words.
    const std::string command = "cd '" + dir_.string() + "' && '" TARN_EXECUTABLE "' " + arguments +
                                " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. An abnormal end becomes -1, which
    // matches neither the 0 nor the 1 that the tests expect.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(dir_ / "out.txt"), readAll(dir_ / "err.txt")};
  }

  fs::path dir_;
};

TEST_F(TarnRun, WritesTheTrnFileBesideTheInput) {
  writeAll(dir_ / "src/prog.bas", "a=1\nprint a\n");
  const RunResult run = tarn("-q src/prog.bas");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(readAll(dir_ / "src/prog.trn"), "a = 1\nPRINT a\n");
}

TEST_F(TarnRun, ReportsTheChangedLinesWithoutQ) {
  writeAll(dir_ / "prog.bas", "PRINT 1\nb=2\n");
  const RunResult run = tarn("prog.bas");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("line 2: b = 2"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("line 1"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("1 of 2 lines changed"), std::string::npos) << run.out;
}

TEST_F(TarnRun, KeepsCarriageReturnsAndAMissingLastLineEnd) {
  writeAll(dir_ / "prog.bas", "a=1\r\nb=2\r\nc=3");
  EXPECT_EQ(tarn("-q prog.bas").status, 0);
  EXPECT_EQ(readAll(dir_ / "prog.trn"), "a = 1\r\nb = 2\r\nc = 3");
}

TEST_F(TarnRun, PassesItsOptionsToTheRewriter) {
  // One input shows three options at work: -C copies the first line, -C64 splits FORI=1TO2 into
  // words, and -r drops the 10 because no jump goes there.
  writeAll(dir_ / "prog.bas", "C int k=0;\n10 FORI=1TO2:NEXT\n");
  EXPECT_EQ(tarn("-C64 -C -r -q prog.bas").status, 0);
  EXPECT_EQ(readAll(dir_ / "prog.trn"), "C int k=0;\nFOR I = 1 TO 2: NEXT\n");
}

TEST_F(TarnRun, ChangesNothingInItsOwnOutput) {
  writeAll(dir_ / "prog.bas", "if a<>b then ?a$;\" x\" ' show\n");
  ASSERT_EQ(tarn("-q prog.bas").status, 0);
  ASSERT_EQ(tarn("-q prog.trn").status, 0);
  // The second run writes prog.trn.trn, so the first result is still there to compare with.
  EXPECT_EQ(readAll(dir_ / "prog.trn.trn"), readAll(dir_ / "prog.trn"));
}

TEST_F(TarnRun, HelpAndVersionStopWithStatusZero) {
  for (const char* word : {"-h", "--help"}) {
    // No prog.bas exists here, so status 0 also shows that help does not need the input file.
    const RunResult run = tarn(std::string("-q ") + word + " prog.bas");
    EXPECT_EQ(run.status, 0) << word;
    EXPECT_EQ(run.err, "") << word;
    EXPECT_EQ(run.out.rfind("usage: tarn [-C64] [-C] [-r] [-q] input_file\n", 0), 0u) << run.out;
    for (const char* option : {"-C64", "-C", "-r", "-q", "-v", "-h"})
      EXPECT_NE(run.out.find(std::string("  ") + option), std::string::npos) << option;
  }
  for (const char* word : {"-v", "--version"}) {
    const RunResult run = tarn(word);
    EXPECT_EQ(run.status, 0) << word;
    EXPECT_EQ(run.err.rfind("Version: ", 0), 0u) << run.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "prog.trn"));
}

struct FailureCase {
  std::string title;
  std::string arguments;
  std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << "tarn " << c.arguments; }

class TarnFailure : public TarnRun, public testing::WithParamInterface<FailureCase> {
 protected:
  void SetUp() override {
    TarnRun::SetUp();
    writeAll(dir_ / "long.bas", "a=1\n" + std::string(1100, 'x') + "\n");
    std::string sum = "a";
    // The line fits when read and is too long only after blanks are added, so this case reaches
    // the length check on the rewritten text.
    for (int i = 0; i < 400; ++i) sum += "+a";  // 801 characters, 1601 once spaced
    writeAll(dir_ / "grows.bas", "a=1\n" + sum + "\n");
    writeAll(dir_ / "blocked.bas", "a=1\n");
    // A folder that already has the output's name makes opening it for writing fail, whatever
    // rights the user running the tests has.
    fs::create_directory(dir_ / "blocked.trn");
  }
};

TEST_P(TarnFailure, StopsWithStatusOneAndSaysWhy) {
  const RunResult run = tarn(GetParam().arguments);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The titles become part of the test names, so they must be unique and hold only characters that
// GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(
    Runs, TarnFailure,
    testing::Values(FailureCase{"MissingInput", "-q nothere.bas", "cannot read 'nothere.bas'"},
                    FailureCase{"NoInput", "-q", "usage: tarn"},
                    FailureCase{"UnknownOption", "-x prog.bas", "unknown option -x"},
                    FailureCase{"InputLineTooLong", "-q long.bas", "long.bas: line 2 is longer than 1023"},
                    FailureCase{"RewrittenLineTooLong", "-q grows.bas", "line 2 is longer than 1023"},
                    FailureCase{"UnwritableOutput", "-q blocked.bas", "cannot write 'blocked.trn'"}),
    [](const auto& info) { return info.param.title; });

}  // namespace
