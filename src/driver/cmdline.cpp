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

// One row serves both the parser and the help text, so an option added to the table is recognised
// and listed without further code. The second spelling may be null.
struct OptionRow {
  const char* words[2];
  bool Options::*flag;
  // What the flag is set to when the option is seen: false for options that switch something off,
  // so -p clears finalMerge.
  bool value;
  const char* help;  // one line of `vorn -h`
};

// In the order the words are tried; "-v", "-V" and "-h" are handled before.
const OptionRow kOptionTable[] = {
    {{"-i", "-int"}, &Options::integerByInitial, true, "names beginning with I to N are integers"},
    {{"-C64", "-c64"}, &Options::c64, true, "as -b, with tarn's -C64 (crunched Commodore-style source)"},
    {{"-p", "-post"}, &Options::finalMerge, false, "stop before the header pass (body only, BASIC names)"},
    {{"-l", "-long"}, &Options::longIntegers, true, "integers are C long"},
    {{"-d", "-double"}, &Options::doubleReals, true, "single-precision variables are C double"},
    {{"-b", "-tarn"}, &Options::preprocess, true, "run the pre-processor tarn first (free-form source)"},
    {{"-a", "-ansi"}, &Options::ansi, true, "accepted, changes nothing"},
    {{"-c", "-C"}, &Options::cLines, true, "lines 'C ', 'CG ', 'CH ', 'CM ' are C pass-through"},
    {{"-m", "-M"}, &Options::logicalAssign, false, "no logical translation of the right side of assignments"},
    {{"-t", "-T"}, &Options::noTerminalSetup, true, "no terminal set-up for INKEY$ (link your own INKEY_S)"},
    {{"-n", "-N"}, &Options::noDosMapping, true, "no DOS-to-Unix mapping of SHELL commands"},
    {{"-u", nullptr}, &Options::windowUpdate, false, "no window update after each drawing statement"},
    {{"-s", nullptr}, &Options::stripSuffixes, true, "strip the suffixes % & # ? instead of renaming them"},
    {{"-D", nullptr}, &Options::dNamesDouble, true, "names beginning with D are double precision"},
    {{"-r", nullptr}, &Options::removeLineNumbers, true, "pass -r to tarn (remove unused line numbers)"},
    {{"-Q", "-qb"}, &Options::qb, true, "QuickBASIC's values and number formats (use with -b)"},
};

// Serves as the head of the help text and as the error for a wrong number of file names.
const char kUsage[] = "Usage: vorn [-option [...]] input_file[.bas] [output_file]";

bool isHelp(const std::string& word) { return word == "-h" || word == "--help"; }
bool isVersion(const std::string& word) { return word == "-v" || word == "-V" || word == "--version"; }

// Pads the option words to 20 characters so the help texts line up: "-i, -int" has 8 and gets 12
// blanks. Words of 20 or more get one blank; the size test also keeps the unsigned subtraction
// from wrapping.
std::string helpLine(const std::string& words, const char* help) {
  return "  " + words + std::string(words.size() < 20 ? 20 - words.size() : 1, ' ') + help + "\n";
}

std::string helpText() {
  std::string text = std::string(kUsage) +
                     "\nTranslates a QuickBASIC program (input_file.bas) into one C file "
                     "(input_file.c\nunless output_file is given).\n\nOptions:\n";
  text += helpLine("-h, --help", "print this help and stop");
  text += helpLine("-v, -V, --version", "print the version on standard error and stop");
  for (const OptionRow& row : kOptionTable)
    text += helpLine(std::string(row.words[0]) + (row.words[1] ? std::string(", ") + row.words[1] : ""),
                     row.help);
  return text + "\nSee vorn(1), and the README's \"What vorn translates\" for the statements.\n";
}

// Returns false for an unknown word and leaves the options as they were; the caller reports it.
bool applyOption(Translator& t, const std::string& word) {
  for (const OptionRow& row : kOptionTable) {
    for (const char* w : row.words) {
      // The null test must come first, since comparing a std::string with a null pointer is
      // undefined.
      if (w && word == w) {
        t.opt.*row.flag = row.value;
        // runPreprocessor looks only at preprocess, so without this line -C64 alone would never
        // start tarn.
        if (row.flag == &Options::c64) t.opt.preprocess = true;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// The largest ordinary result, 86399, is far below 2^24, so the float holds it exactly.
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
  // Only minutes and seconds go into the name: "14:05:09" gives "tmp-05:09", and replacing the
  // colon at index 6 makes it "tmp-05-09".
  t.workFileStem = std::string("tmp-") + (hms + 3);
  t.workFileStem[6] = '-';
  removeStaleWorkFiles();
}

void readCommandLine(Translator& t, const std::vector<std::string>& args) {
  int words = 0;
  for (const std::string& word : args) {
    if (word.empty()) continue;
    // Empty words are not counted. Words after the twelfth are not looked at, whether options or
    // file names.
    if (++words > kMaxWords) break;
    if (isVersion(word)) {
      sayErr(t, std::string("Version: ") + kVersion + "\n");
      stopRun(0);
    }
    if (isHelp(word)) {
      say(t, helpText());
      stopRun(0);
    }
    // A word without a leading '-' is a file name wherever it stands among the options. An unknown
    // option is reported but does not end the run.
    if (word[0] != '-') t.fileNames.push_back(word);
    else if (!applyOption(t, word)) say(t, "vorn: Unrecognized option, ignored: " + word + "\n");
  }
  if (t.fileNames.size() != 1 && t.fileNames.size() != 2) fatal(t, 1, kUsage);
  const std::string& first = t.fileNames[0];
  t.baseName = first;
  // The suffix is matched in lower case only, and a name that is just ".bas" keeps it. Both "prog"
  // and "prog.bas" give the base "prog", hence "prog.bas" and "prog.c".
  if (first.size() > 4 && first.compare(first.size() - 4, 4, ".bas") == 0)
    t.baseName = first.substr(0, first.size() - 4);
  t.inputName = t.baseName + ".bas";
  t.outputName = t.fileNames.size() == 2 ? t.fileNames[1] : t.baseName + ".c";
  // Both refusals come before any pass opens the output, so the file named there is still
  // untouched.
  if (isSpecialFile(t.outputName))
    fatal(t, 1, "vorn: the output file " + t.outputName + " is no regular file, refused.");
  if (sameFile(t.inputName, t.outputName))
    fatal(t, 1, "vorn: the output file " + t.outputName + " is the input file, refused.");
  say(t, "vorn: translating  " + t.inputName + "  -->  " + t.outputName + "\n");
}

// tarn beside vorn first (installed: one bin folder; build tree:
// build/src/vorn and build/tarn/tarn), then on PATH.
static std::string tarnProgram(const Translator& t) {
  // With no program folder known, the bare name is returned.
  if (!t.programDir.empty())
    for (const char* relative : {"/tarn", "/../tarn/tarn"})
      if (isExecutableFile(t.programDir + relative)) return t.programDir + relative;
  return "tarn";
}

// Needs the names settled by readCommandLine, and must run before the passes that read inputName,
// because it changes that name.
void runPreprocessor(Translator& t) {
  if (!t.opt.preprocess) return;
  std::vector<std::string> args;
  if (t.opt.c64) args.push_back("-C64");
  if (t.opt.cLines) args.push_back("-C");
  if (t.opt.removeLineNumbers) args.push_back("-r");
  args.push_back("-q");
  args.push_back(t.inputName);
  t.preprocessedName = t.baseName + ".trn";
  // Checked before tarn runs: "prog.bas" with the output "prog.trn" would make both programs write
  // one file.
  if (sameFile(t.preprocessedName, t.outputName))
    fatal(t, 1, "vorn: the output file " + t.outputName + " is the pre-processor's file, refused.");
  int status = runProgram(tarnProgram(t), args);
  // -1 means that tarn could not be started; any other non-zero value is a failure of tarn itself.
  if (status == -1)
    fatal(t, 1, "vorn: can't run the pre-processor tarn: it is neither beside vorn nor on PATH");
  if (status != 0) fatal(t, 1, "vorn: the pre-processor tarn failed with status" + fmtD(status));
  // Reached only after tarn succeeded; from here on the ".trn" file is the source.
  t.preprocessed = true;
  t.inputName = t.preprocessedName;
}

void finishRun(Translator& t) {
  // The name is set by now, as runPreprocessor either stored it or ended the run.
  if (t.opt.preprocess) std::remove(t.preprocessedName.c_str());
  float elapsed = secondsOfDay() - t.startTime;
  say(t, "Translation done in" + fmtG7(elapsed) + " sec.\n");
}

}  // namespace vorn
