// The run sequence: a straight line of passes over the source, the
// translation loop and the output pass. A fatal error anywhere
// unwinds to here and becomes the exit status.
#include "driver/entry.h"

#include <cstdio>
#include <exception>

#include "analysis/renamed_names.h"
#include "analysis/passes.h"
#include "driver/assembly.h"
#include "driver/cmdline.h"
#include "core/files.h"
#include "driver/loop.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"

namespace vorn {

Translator::~Translator() {
  if (mainOutput) backToMain(*this);
  if (output) closeOutput(*this);
  if (procOutput) std::fclose(procOutput);
  if (cleanedCopy) std::fclose(cleanedCopy);
  if (workFileLock >= 0) releaseWorkFile(*this);
}

static void translate(Translator& t, const std::vector<std::string>& args) {
  startRun(t);
  readCommandLine(t, args);
  runPreprocessor(t);
  prescanSubsAndShared(t);
  collectVariables(t);
  noteRenamedNames(t);
  collectFileNumbers(t);
  writeWorkFile(t);
  writePrologue(t);
  translateWorkFile(t);  // ends with finishBody
  // The merge pass does the label pass's work too.
  if (t.opt.finalMerge) mergePass(t);
  else labelPass(t);
  finishRun(t);
}

int runVorn(const std::vector<std::string>& args, std::FILE* out, std::FILE* err,
            const std::string& programDir) {
  Translator t(out, err);
  t.programDir = programDir;
  int status = 0;
  bool stopped = true;
  try {
    translate(t, args);
    stopped = false;
  } catch (const FatalExit& e) {
    if (!e.message.empty()) say(t, e.message + "\n");
    status = e.status;
  } catch (const std::exception& e) {
    // A fault of the translator itself still ends with a message and a
    // failure status, never with a crash.
    sayErr(t, "vorn: internal error in line" + fmtD(t.lineNumber) + ": " + e.what() + "\n");
    status = 1;
  }
  // A run that stopped early (also with status 0, as some errors do)
  // leaves no partial output that make could take for done.
  if (stopped) removeFilesOfFailedRun(t);
  std::fflush(out);
  std::fflush(err);
  return status;
}

}  // namespace vorn
