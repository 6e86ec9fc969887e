// The translator's own file handling, all through library calls: the work
// file (created exclusively and locked while a run owns it), removal of
// stale work files, replacing the output and starting the pre-processor.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vorn {

struct Translator;

// Removes the work files that no running translation holds.
void removeStaleWorkFiles();

// Creates a fresh work file, preferring workFileStem + ".vrt", and opens it
// for writing. The run holds its lock until releaseWorkFile.
std::FILE* createWorkFile(Translator& t);
// Reopens the run's own work file for writing from its start.
std::FILE* rewriteWorkFile(Translator& t);
// Moves the work file over the output file and releases it.
void moveWorkFileToOutput(Translator& t);
void releaseWorkFile(Translator& t);

// Whether two names refer to the same existing file (or are equal).
bool sameFile(const std::string& a, const std::string& b);

// The folder of the running executable: what the system says, else the
// folder of `argv0` when it names one; empty when neither does.
std::string executableDir(const char* argv0);

// Whether `name` is a regular file this process may execute.
bool isExecutableFile(const std::string& name);

// Runs `program` with `args`, looked up on PATH unless it holds a '/'; returns its exit status,
// or -1 when it cannot be started.
int runProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace vorn
