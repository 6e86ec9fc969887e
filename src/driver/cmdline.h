// The command line: options, file names, the announcement and the
// pre-processor.
#pragma once

#include <string>
#include <vector>

namespace vorn {

struct Translator;

inline constexpr const char* kVersion = VORN_VERSION;
inline constexpr int kMaxWords = 12;

// Takes the seconds since local midnight and the preferred work file name.
void startRun(Translator& t);
// Reads the options and file names, settles the file names and prints the
// announcement. May end the run (-v, usage).
void readCommandLine(Translator& t, const std::vector<std::string>& args);
// With -b (or -C64): runs tarn and makes its ".trn" output the input.
void runPreprocessor(Translator& t);
// With -b: removes the pre-processed file; prints the timing line.
void finishRun(Translator& t);

// Seconds since local midnight, in whole seconds.
float secondsOfDay();

}  // namespace vorn
