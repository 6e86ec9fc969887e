// The whole run of the tarn program: command line, reading the input,
// rewriting, writing base name + ".trn" and reporting. Returns the exit
// status: 0 when the .trn file was written, 1 otherwise.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarn {

int runTarn(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tarn
