// Reads tarn's command line. Options and the one input name may come in any
// order; an unknown option or a second file name makes the line unusable.
#include "options.h"

namespace tarn {

namespace {

bool applyOption(const std::string& word, Options& options) {
  if (word == "-C64" || word == "-c64") {
    options.crunched = true;
  } else if (word == "-C" || word == "-c") {
    options.cPassThrough = true;
  } else if (word == "-r") {
    options.removeLineNumbers = true;
  } else if (word == "-q") {
    options.quiet = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

ParsedArguments parseArguments(const std::vector<std::string>& words) {
  Options options;
  bool haveInput = false;
  for (const std::string& word : words) {
    // Help and version stop at once, whatever else the line holds.
    if (word == "-h" || word == "--help" || word == "-v" || word == "--version") {
      options.help = word == "-h" || word == "--help";
      options.version = !options.help;
      return {options, ""};
    }
    if (word.size() > 1 && word[0] == '-') {
      if (!applyOption(word, options)) return {std::nullopt, "unknown option " + word};
    } else if (haveInput) {
      return {std::nullopt, "more than one input file"};
    } else {
      options.inputName = word;
      haveInput = true;
    }
  }
  if (!haveInput) return {std::nullopt, "no input file"};
  return {options, ""};
}

std::string outputNameFor(const std::string& inputName) {
  const std::string extension = ".bas";
  std::string base = inputName;
  if (base.size() > extension.size() &&
      base.compare(base.size() - extension.size(), extension.size(), extension) == 0) {
    base.erase(base.size() - extension.size());
  }
  return base + ".trn";
}

}  // namespace tarn
