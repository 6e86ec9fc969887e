// The in-process entry of the translator: one run, in the current directory.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vorn {

// Translates as "vorn args..." would and returns the exit status.
// Messages go to `out` (standard output) and `err` (standard error).
// `programDir` is the folder of the vorn executable, where the
// pre-processor is looked for first (empty: only on PATH).
int runVorn(const std::vector<std::string>& args, std::FILE* out = stdout,
            std::FILE* err = stderr, const std::string& programDir = {});

}  // namespace vorn
