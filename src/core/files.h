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

// Creates a new file beside `name` (name + ".XXXXXX", never an existing
// one) with the permissions a new file gets, opens it for writing and
// returns its name in `created`.
std::FILE* createBeside(Translator& t, const std::string& name, std::string& created);

// After a failed run: removes the body, the work file and the output this
// run made, and the pre-processor's file, so that no partial file is left.
void removeFilesOfFailedRun(Translator& t);

// Whether the name is a device, a pipe, a socket or a directory: an output
// there would be replaced by a regular file (or removed after a failure).
bool isSpecialFile(const std::string& name);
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
