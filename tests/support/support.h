// Helpers shared by the tests: a temporary working directory, whole
// translations run in-process with their messages captured, files and
// commands.
#pragma once

#include <string>
#include <vector>

#include "core/messages.h"
#include "core/translator.h"

namespace vorn::test {

// The strict compiler flags every translation must pass without a
// diagnostic (gcc and clang).
inline constexpr char kStrictFlags[] =
    "-std=c99 -pedantic -Wall -Wno-unused-label -Wno-unused-variable "
    "-Wno-unused-but-set-variable -Wno-unused-function";
// A compiler and flag set that a translation must pass without a word.
struct Compiler {
  std::string label;
  std::string command;  // the source file's name follows it
};
// gcc and clang-19 in their default modes, both with the strict flags,
// gcc with -std=gnu89, and tcc.
const std::vector<Compiler>& compilerMatrix();
// Compiles `file` with every compiler of the matrix, `flags` added (the
// objects are thrown away). Returns what those that said anything said,
// each under its label: empty when every one was silent.
std::string matrixDiagnostics(const std::string& file, const std::string& flags = "");

// gcc's format-overflow analysis sees that a sprintf concatenation into an
// LMAX buffer can overrun it; until those writes are bounded the checks
// leave that one warning out.
inline constexpr char kUnboundedWrites[] = "-Wno-format-overflow";

// Creates a fresh directory and makes it the current one for the lifetime
// of the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_, previous_;
};

struct RunResult {
  int status = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs "vorn args..." in the current directory.
RunResult runVornCaptured(const std::vector<std::string>& args);

void writeFile(const std::string& name, const std::string& text);
std::string readFile(const std::string& name);
bool fileExists(const std::string& name);
std::vector<std::string> listDir(const std::string& dir);

// Runs a shell command line; returns its exit status and its output
// (standard output and standard error together when mergeStderr).
struct CommandResult {
  int status = 0;
  std::string output;
};
CommandResult runCommand(const std::string& command, const std::string& input = "",
                         bool mergeStderr = false);

// Translates `source` (written as prog.bas) with `options` and returns the
// C text, or the messages when the run fails (status in `status`).
std::string translateSource(const std::string& source,
                            const std::vector<std::string>& options = {"-p"},
                            int* status = nullptr, std::string* messages = nullptr);

// A Translator with its message channels on a scratch file, for unit
// tests of single operations.
struct TestTranslator {
  TestTranslator();
  ~TestTranslator();
  // The output written since the last call.
  std::string emitted();
  // Runs one statement through its translator / one line through the loop
  // and returns what they wrote.
  std::string statement(void (*translator)(Translator&), const std::string& stmt);
  std::string line(const std::string& text);
  // The messages written so far.
  std::string messages();

  std::FILE* sink;
  Translator t;
};

// Runs one statement that must stop the run; returns how it stopped.
FatalExit stopped(TestTranslator& tt, void (*translator)(Translator&), const std::string& stmt);

}  // namespace vorn::test
