/*
 * Runs the translator inside the test process and other programs through the shell, and turns what
 * they write into strings a test can compare. The helpers that take relative names share the
 * process's current directory, so a TempDir has to exist before they are called. TestTranslator
 * instead keeps one translator alive between calls and collects its output file after each
 * statement or line, so state set by one call is still there for the next.
 */
#include "support/support.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "driver/entry.h"
#include "driver/loop.h"
#include "core/output.h"

namespace vorn::test {

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, so this has to be a writable array.
  char tmpl[] = "/tmp/vorn-test-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  char cwd[4096];
  previous_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
  if (chdir(path_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

TempDir::~TempDir() {
  // The directory is left before it is deleted; if that fails, it stays on disk.
  if (chdir(previous_.c_str()) != 0) return;
  std::string cmd = "rm -rf '" + path_ + "'";
  if (std::system(cmd.c_str()) != 0) return;
}

// Closes f as well, which deletes a tmpfile, so the caller must not use it afterwards.
static std::string slurp(std::FILE* f) {
  std::string s;
  std::rewind(f);
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

RunResult runVornCaptured(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  RunResult r;
  r.status = runVorn(args, out, err);
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

void writeFile(const std::string& name, const std::string& text) {
  std::ofstream f(name, std::ios::binary);
  f << text;
}

std::string readFile(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool fileExists(const std::string& name) {
  struct stat st;
  // lstat does not follow links, so a dangling symbolic link counts as existing, as does a
  // directory.
  return lstat(name.c_str(), &st) == 0;
}

// Names come in readdir's order, unsorted; a directory that cannot be opened gives an empty list.
std::vector<std::string> listDir(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (struct dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

CommandResult runCommand(const std::string& command, const std::string& input,
                         bool mergeStderr) {
  std::string inName = "/tmp/vorn-in-" + std::to_string(getpid());
  writeFile(inName, input);
  // The parentheses make both redirections cover the whole command line, even one with several
  // commands.
  std::string full = "(" + command + ") <" + inName + (mergeStderr ? " 2>&1" : "");
  CommandResult r;
  std::FILE* p = popen(full.c_str(), "r");
  if (!p) return {-1, ""};
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  int status = pclose(p);
  // A shell ended by a signal has no exit status and is reported as -1.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::remove(inName.c_str());
  return r;
}

const std::vector<Compiler>& compilerMatrix() {
  static const std::vector<Compiler> list = {
      {"gcc", "gcc"},
      {"clang-19", "clang-19"},
      {"gcc strict", std::string("gcc ") + kStrictFlags + " " + kUnboundedWrites},
      {"clang-19 strict", std::string("clang-19 ") + kStrictFlags},
      {"gcc -std=gnu89", "gcc -std=gnu89"},
      {"tcc", "tcc"},
  };
  return list;
}

std::string matrixDiagnostics(const std::string& file, const std::string& flags) {
  std::string said;
  for (const Compiler& c : compilerMatrix()) {
    CommandResult r = runCommand(c.command + " " + flags + " -c -o /dev/null " + file, "", true);
    // A compiler that fails silently is reported too, through its status.
    if (r.status != 0 || !r.output.empty())
      said += "--- " + c.label + " (status " + std::to_string(r.status) + ")\n" + r.output;
  }
  return said;
}

std::string translateSource(const std::string& source, const std::vector<std::string>& options,
                            int* status, std::string* messages) {
  writeFile("prog.bas", source);
  std::vector<std::string> args = options;
  args.push_back("prog");
  RunResult r = runVornCaptured(args);
  if (status) *status = r.status;
  if (messages) *messages = r.out + r.err;
  return r.status == 0 ? readFile("prog.c") : r.out + r.err;
}

// sink is declared before t, so it is open when t takes it for both message channels.
TestTranslator::TestTranslator() : sink(std::tmpfile()), t(sink, sink) {
  t.output = std::tmpfile();
}

TestTranslator::~TestTranslator() { std::fclose(sink); }

}  // namespace vorn::test

namespace vorn::test {

static std::string drain(std::FILE* f) {
  std::fflush(f);
  std::string s;
  std::rewind(f);
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  return s;
}

// Swaps in a new file after reading, so the next call returns only later output.
std::string TestTranslator::emitted() {
  flushOutput(t);
  std::string s = drain(t.output);
  std::fclose(t.output);
  t.output = std::tmpfile();
  return s;
}

std::string TestTranslator::messages() {
  std::string s = drain(sink);
  // Messages accumulate; going back to the end lets later ones append instead of overwriting.
  std::fseek(sink, 0, SEEK_END);
  return s;
}

std::string TestTranslator::statement(void (*translator)(Translator&), const std::string& stmt) {
  t.handled = false;
  t.stmt = stmt;
  translator(t);
  return emitted();
}

std::string TestTranslator::line(const std::string& text) {
  t.line = text;
  translateWorkLine(t);
  return emitted();
}

}  // namespace vorn::test

namespace vorn::test {

FatalExit stopped(TestTranslator& tt, void (*translator)(Translator&), const std::string& stmt) {
  try {
    tt.statement(translator, stmt);
  } catch (const FatalExit& e) {
    return e;
  }
  // ADD_FAILURE records the failure without leaving the function, so a default FatalExit is
  // returned.
  ADD_FAILURE() << stmt << " did not stop the run";
  return {};
}

}  // namespace vorn::test
