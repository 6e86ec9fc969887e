// The rewriter: free-form BASIC lines in, lines in vorn's layout out, one
// output line for every input line. Line ends are not part of the lines.
#pragma once

#include <string>
#include <vector>

#include "options.h"

namespace tarn {

std::vector<std::string> rewriteSource(const std::vector<std::string>& lines, const Options& options);

// One line on its own; -r needs the whole program and does nothing here.
std::string rewriteLine(const std::string& line, const Options& options);

}  // namespace tarn
