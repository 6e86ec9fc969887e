// The in-process entry of the translator: one run, in the current directory.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vorn {

// Translates as "vorn args..." would and returns the exit status.
// Messages go to `out` (standard output) and `err` (standard error).
int runVorn(const std::vector<std::string>& args, std::FILE* out = stdout,
            std::FILE* err = stderr);

}  // namespace vorn
