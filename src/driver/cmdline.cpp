// Options are whole words, compared case-sensitively; each command-line
// argument is one word (a name with blanks stays one name).
#include "driver/cmdline.h"

#include <ctime>

#include "core/basic_string.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

namespace {

struct OptionRow {
  const char* words[2];
  bool Options::*flag;
  bool value;
};

// In the order the words are tried; "-v" and "-V" are handled before.
const OptionRow kOptionTable[] = {
    {{"-i", "-int"}, &Options::integerByInitial, true},
    {{"-C64", "-c64"}, &Options::c64, true},
    {{"-p", "-post"}, &Options::finalMerge, false},
    {{"-l", "-long"}, &Options::longIntegers, true},
    {{"-d", "-double"}, &Options::doubleReals, true},
    {{"-b", "-tarn"}, &Options::preprocess, true},
    {{"-a", "-ansi"}, &Options::ansi, true},
    {{"-c", "-C"}, &Options::cLines, true},
    {{"-m", "-M"}, &Options::logicalAssign, false},
    {{"-t", "-T"}, &Options::noTerminalSetup, true},
    {{"-n", "-N"}, &Options::noDosMapping, true},
    {{"-u", nullptr}, &Options::windowUpdate, false},
    {{"-s", nullptr}, &Options::stripSuffixes, true},
    {{"-D", nullptr}, &Options::dNamesDouble, true},
    {{"-r", nullptr}, &Options::removeLineNumbers, true},
    {{"-Q", "-qb"}, &Options::qb, true},
};

const char kUsage[] = "Usage: vorn [-option [...]] input_file[.bas] [output_file]";

bool applyOption(Translator& t, const std::string& word) {
  for (const OptionRow& row : kOptionTable) {
    for (const char* w : row.words) {
      if (w && word == w) {
        t.opt.*row.flag = row.value;
        if (row.flag == &Options::c64) t.opt.preprocess = true;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

float secondsOfDay() {
  std::time_t now = std::time(nullptr);
  std::tm tm = *std::localtime(&now);
  return static_cast<float>(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
}

void startRun(Translator& t) {
  t.startTime = secondsOfDay();
  std::time_t now = std::time(nullptr);
  char hms[16];
  std::strftime(hms, sizeof hms, "%H:%M:%S", std::localtime(&now));
  t.workFileStem = std::string("tmp-") + (hms + 3);
  t.workFileStem[6] = '-';
  removeStaleWorkFiles();
}

void readCommandLine(Translator& t, const std::vector<std::string>& args) {
  int words = 0;
  for (const std::string& word : args) {
    if (word.empty()) continue;
    if (++words > kMaxWords) break;
    if (word == "-v" || word == "-V") {
      sayErr(t, std::string("Version: ") + kVersion + "\n");
      stopRun(0);
    }
    if (word[0] != '-') t.fileNames.push_back(word);
    else if (!applyOption(t, word)) say(t, "vorn: Unrecognized option, ignored: " + word + "\n");
  }
  if (t.fileNames.size() != 1 && t.fileNames.size() != 2) fatal(t, 1, kUsage);
  const std::string& first = t.fileNames[0];
  t.baseName = first;
  if (first.size() > 4 && first.compare(first.size() - 4, 4, ".bas") == 0)
    t.baseName = first.substr(0, first.size() - 4);
  t.inputName = t.baseName + ".bas";
  t.outputName = t.fileNames.size() == 2 ? t.fileNames[1] : t.baseName + ".c";
  if (sameFile(t.inputName, t.outputName))
    fatal(t, 1, "vorn: the output file " + t.outputName + " is the input file, refused.");
  say(t, "vorn: translating  " + t.inputName + "  -->  " + t.outputName + "\n");
}

void runPreprocessor(Translator& t) {
  if (!t.opt.preprocess) return;
  std::vector<std::string> args;
  if (t.opt.c64) args.push_back("-C64");
  if (t.opt.cLines) args.push_back("-C");
  if (t.opt.removeLineNumbers) args.push_back("-r");
  args.push_back("-q");
  args.push_back(t.inputName);
  t.preprocessedName = t.baseName + ".trn";
  if (sameFile(t.preprocessedName, t.outputName))
    fatal(t, 1, "vorn: the output file " + t.outputName + " is the pre-processor's file, refused.");
  int status = runProgram("tarn", args);
  if (status == -1) fatal(t, 1, "vorn: can't run the pre-processor tarn");
  if (status != 0) fatal(t, 1, "vorn: the pre-processor tarn failed with status" + fmtD(status));
  t.inputName = t.preprocessedName;
}

void finishRun(Translator& t) {
  if (t.opt.preprocess) std::remove(t.preprocessedName.c_str());
  float elapsed = secondsOfDay() - t.startTime;
  say(t, "Translation done in" + fmtG7(elapsed) + " sec.\n");
}

}  // namespace vorn
