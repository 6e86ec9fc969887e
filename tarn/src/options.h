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
  bool help = false;               // -h, --help: print the options and stop
  bool version = false;            // -v, --version: print the version and stop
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

// What `tarn -h` prints: the usage and one line per option.
inline constexpr const char* kHelp =
    "usage: tarn [-C64] [-C] [-r] [-q] input_file\n"
    "Brings free-form BASIC source into the layout vorn reads and writes it to\n"
    "input_file without .bas, plus .trn.\n"
    "\n"
    "Options:\n"
    "  -h, --help          print this help and stop\n"
    "  -v, --version       print the version on standard error and stop\n"
    "  -C64, -c64          crunched source: keywords may run into names and numbers\n"
    "  -C, -c              lines 'C ', 'CG ', 'CH ', 'CM ' are C and stay as they are\n"
    "  -r                  remove the line numbers nothing jumps to\n"
    "  -q                  no report of the changed lines\n"
    "\n"
    "See tarn(1).\n";

}  // namespace tarn
