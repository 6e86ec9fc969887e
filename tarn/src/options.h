// The command line of tarn: "tarn [-C64] [-C] [-r] [-q] input_file".
// parseArguments turns the words after the program name into Options,
// or tells why they cannot be used.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarn {

struct Options {
  bool crunched = false;           // -C64: keywords may run into names and numbers
  bool cPassThrough = false;       // -C: "C ", "CG ", "CH ", "CM " lines stay as they are
  bool removeLineNumbers = false;  // -r: drop line numbers nothing jumps to
  bool quiet = false;              // -q: no report of the changes
  std::string inputName;
};

struct ParsedArguments {
  std::optional<Options> options;  // empty when the words are not usable
  std::string problem;             // what was wrong, for the message
};

ParsedArguments parseArguments(const std::vector<std::string>& words);

// The file tarn writes: the input name without a trailing ".bas", plus ".trn".
std::string outputNameFor(const std::string& inputName);

inline constexpr const char* kUsage = "usage: tarn [-C64] [-C] [-r] [-q] input_file";

}  // namespace tarn
