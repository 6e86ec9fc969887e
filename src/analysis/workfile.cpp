// The fourth analysis pass writes the work file, the trimmed copy of the
// source that the translation loop reads: one line per source line, so
// line numbers stay those of the source. C pass-through lines for the
// header and the main program are set aside here, and every ordinary line
// goes through the intrinsic scan.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/basic_string.h"
#include "analysis/passes.h"
#include "core/files.h"
#include "core/limits.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

static const char kEnlargeCmax[] = "vorn: Enlarge constant CMAX in vorn and recompile it.";

static void keepCLine(Translator& t, std::vector<std::string>& list,
                      const std::string& line, const char* what) {
  if (list.size() + 1 > kMaxCLines)
    fatal(t, 1, std::string("vorn: Max number of ") + what + " lines reached !\n" + kEnlargeCmax);
  list.push_back(basic::mid(line, 4));
}

// Returns false when the line is an ordinary one for the intrinsic scan.
static bool setAside(Translator& t, const std::string& line) {
  if (startsWith(line, "REM ")) return true;
  if (!t.opt.cLines) return false;
  if (startsWith(line, "C ")) return true;
  if (startsWith(line, "CG ") || startsWith(line, "CH ")) {
    keepCLine(t, t.headerCLines, line, "CH");
    return true;
  }
  if (startsWith(line, "CM ")) {
    keepCLine(t, t.mainCLines, line, "CM");
    return true;
  }
  return false;
}

static bool isNameChar(char c) {
  return isLetter(c) || isDigit(c) || c == '.' || c == '_' || c == '%' || c == '&' || c == '!' ||
         c == '#' || c == '$';
}

// Whether `name` stands in the line as a name of its own, outside strings
// and remarks.
static bool namesWord(const std::string& line, const std::string& name) {
  bool quote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quote = !quote;
    if (!quote && line.compare(i, 5, ": REM") == 0) return false;
    if (quote || line.compare(i, name.size(), name) != 0) continue;
    std::size_t end = i + name.size();
    if ((i == 0 || !isNameChar(line[i - 1])) && (end == line.size() || !isNameChar(line[end])))
      return true;
  }
  return false;
}

// A DEF FN is known from its definition on: a use in a line before it is
// QuickBASIC's "Function not defined".
static void checkDefinedBefore(Translator& t, const std::string& line) {
  for (const auto& [name, defined] : t.defFnHeads) {
    if (t.lineNumber >= defined || line.find(name) == std::string::npos) continue;
    if (namesWord(line, name))
      fatal(t, 1, "vorn: Function not defined in line No" + fmtD(t.lineNumber) + " :" + line +
                      "\nvorn: " + name + " is used before its DEF FN in line No" + fmtD(defined));
  }
}

// Most lines come through the scans as they were read.
static bool sameText(const std::string& line, std::string_view read) {
  return line.size() == read.size() && std::memcmp(line.data(), read.data(), read.size()) == 0;
}

void writeWorkFile(Translator& t) {
  // The flags start clear; GOSUB used, set by the variable collection
  // before this pass, must stay.
  t.routines = {};
  t.consts.clear();
  t.headerCLines.clear();
  t.mainCLines.clear();
  LineReader reader(t, t.inputName);
  LineWriter work(createWorkFile(t));
  // A clean line that the scans leave alone stays clean; the translation
  // loop cleans only the others again, and the lines that the source's
  // marks name (those the clean-up of the lines after them depends on).
  // The marks start as the source's; lines past them are marked.
  std::vector<bool> rewritten;
  if (reader.knowsCleanLines()) rewritten = t.cleanedLineChanges;
  const std::size_t sourceMarks = rewritten.size();
  std::size_t lines = 0;
  bool bareCalls = hasParameterlessFunction(t);
  const FunctionRounding rounding = functionRounding(t);
  std::string line;
  std::string_view clean;  // the line as read, valid until the next read
  int procedures = 0;
  while (reader.next(clean)) {
    clean = trimmedView(clean);
    // Cheaper than assign(): the buffer has room by now.
    line.clear();
    line.append(clean);
    t.lineNumber = reader.lineNumber();  // for the scan's messages
    // The scope whose names the line reads, as the variable collection
    // settled them.
    if (startsWith(line, "SUB ") || startsWith(line, "FUNCTION ")) t.scope = ++procedures;
    if (!setAside(t, line)) {
      if (!t.defFnHeads.empty()) checkDefinedBefore(t, line);
      if (bareCalls) writeBareFunctionCalls(t, line);
      if (!rounding.functions.empty()) roundFunctionArguments(t, rounding, line);
      scanIntrinsics(t, line);
      noteGraphicsScreen(t, line);
      noteTextViewport(t, line);
    }
    if (t.lateMain && (startsWith(line, "END SUB") || startsWith(line, "END FUNCTION"))) t.scope = 0;
    std::size_t i = lines++;
    if (i >= sourceMarks) rewritten.push_back(true);
    else if (!rewritten[i] && !sameText(line, clean)) rewritten[i] = true;
    work.put(line);
  }
  rewritten.resize(lines);
  t.scope = 0;
  if (!work.close()) cantOpen(t, t.workFileName);
  noteCleanedFile(t, t.workFileName, std::move(rewritten));
}

}  // namespace vorn
