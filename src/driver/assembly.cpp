// The output file is made in three stages: the body is written front to
// back during translation; the label pass copies it through the work file,
// repairing labels before closing braces and dereferencing SUB parameters;
// the merge pass puts the header in front and renames BASIC names.
#include "driver/assembly.h"

#include <cstdio>
#include <vector>

#include "analysis/basic_string.h"
#include "analysis/decl.h"
#include "analysis/types.h"
#include "driver/files.h"
#include "driver/line_reader.h"
#include "driver/output.h"
#include "driver/scope_decls.h"
#include "driver/translator.h"
#include "runtime_text/runtime.h"

namespace vorn {

static const char kRoutinesMarker[] = "/* Translates of used QB's intrinsic functions: */";

static void put(std::FILE* f, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), f);
  std::fputc('\n', f);
}

void writePrologue(Translator& t) {
  t.output = std::fopen(t.outputName.c_str(), "w");
  if (!t.output) cantOpen(t, t.outputName);
  std::setvbuf(t.output, nullptr, _IOFBF, kStreamBuffer);
  emit(t, used(t, Routine::COMMAND_S) ? "main(int n__arg, char *argv[])" : "main()");
  emit(t, "{");
  t.mainLineCount = 2;
  t.lineNumber = 0;
  t.scope = 0;
  t.scopes[0].isStatic = true;
  setBraceDepth(t, 1);
  bool written = writeScopeDecls(t, t.scopes[0].decls);
  for (const std::string& c : t.mainCLines) emit(t, " " + c);
  t.mainLineCount += static_cast<int>(t.mainCLines.size());
  if (written || !t.mainCLines.empty()) {
    emit(t, "");
    ++t.mainLineCount;
  }
  t.keybInitLine = t.mainLineCount;
}

void finishBody(Translator& t) {
  if (t.subWritten) emit(t, "/*- User SUBs--End -*/");
  if (t.hdr.anyRoutine) {
    emit(t, "");
    emit(t, kRoutinesMarker);
    writeRuntimeTexts(t, t.output);
  }
  std::FILE* f = t.output;
  t.output = nullptr;
  if (std::fclose(f) != 0) cantOpen(t, t.outputName);
}

// --- label and parameter pass ---

namespace {

// A label line held back until the next statement line shows whether it
// stands before a closing brace, with the comment lines that follow it.
struct PendingLabel {
  std::string label;
  std::vector<std::string> comments;
  bool held = false;

  void flush(std::FILE* out, bool beforeBrace) {
    if (!held) return;
    if (beforeBrace) {
      std::size_t colon = label.find(':');
      if (colon != std::string::npos) label.insert(colon + 1, ";");
    }
    put(out, label);
    for (const std::string& c : comments) put(out, c);
    comments.clear();
    held = false;
  }
};

bool isAsciiLetter(char c) { return isLetter(c); }

// Puts "*" before every use of `param` outside strings and comments.
void dereference(std::string& line, const std::string& param) {
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') inString = !inString;
    if (inString) continue;
    if (line.compare(i, 3, "/* ") == 0) return;
    if (line.compare(i, param.size(), param) != 0) continue;
    char after = i + param.size() < line.size() ? line[i + param.size()] : '\0';
    bool endsUse = after == ' ' || after == ',' || after == ')' || after == ';' || after == ']';
    if (!endsUse || (i > 0 && isAsciiLetter(line[i - 1]))) continue;
    line.insert(i, "*");
    i += param.size();
  }
}

void dereferenceParams(const Translator& t, int scope, std::string& line) {
  // More SUB markers than scopes can only come from text the translator
  // did not write; such a line is left alone.
  if (scope == 0 || scope > kMaxSubs) return;
  const Scope& s = t.scopes[scope];
  if (s.isFunction || s.params.empty()) return;
  if (t.opt.cLines && startsWith(line, "C ")) return;
  for (const std::string& p : s.params) {
    int code = vartyp(t, p);
    if (code != kString && code != kStringElem) dereference(line, p);
  }
}

}  // namespace

void labelPass(Translator& t) {
  LineReader in(t, t.outputName, false);
  std::FILE* out = rewriteWorkFile(t);
  int scope = 0, lineNumber = 0;
  bool stop = false;
  PendingLabel pending;
  bool keybInit = used(t, Routine::INKEY_S) && !t.opt.noTerminalSetup;
  std::string line;
  while (in.next(line)) {
    ++lineNumber;
    if (!stop) {
      if (startsWith(line, "Lab_")) {
        pending.flush(out, false);  // a label that only held a remark
        pending.label = line;
        pending.held = true;
        continue;
      }
      if (pending.held) {
        std::string text = trimmed(line);
        if (startsWith(text, "/*")) {
          pending.comments.push_back(line);
          continue;
        }
        pending.flush(out, startsWith(text, "}"));
      }
      if (line.size() > 2) {
        if (startsWith(line, "/*- User SUBs--End")) {
          stop = true;
        } else if (startsWith(line, "/*- User SUB--Star")) {
          ++scope;
          put(out, line);
          if (in.next(line)) put(out, line);
          continue;
        } else {
          dereferenceParams(t, scope, line);
        }
      }
    }
    put(out, line);
    if (keybInit && lineNumber == t.keybInitLine) put(out, " keybd__init();");
  }
  pending.flush(out, false);
  if (std::fclose(out) != 0) cantOpen(t, t.workFileName);
  moveWorkFileToOutput(t);
}

// --- final merge pass ---

// `scratch` holds the renamed text on its way back into `line`.
static void renameBodyLine(const Translator& t, std::string& line, std::string& scratch,
                           bool& afterMarker) {
  if (afterMarker) return;
  if (startsWith(line, "/* Trans")) {
    afterMarker = line.compare(0, 50, kRoutinesMarker) == 0;
  } else if (t.opt.cLines && startsWith(line, "C ")) {
    line[0] = ' ';
  } else {
    mangleInto(t, line, scratch);
    line.swap(scratch);
  }
}

void mergePass(Translator& t) {
  LineReader in(t, t.outputName, false);
  std::FILE* out = createWorkFile(t);
  writeHeader(t, out);
  bool afterMarker = false;
  std::string line, scratch;
  while (in.next(line)) {
    renameBodyLine(t, line, scratch, afterMarker);
    put(out, line);
  }
  if (std::fclose(out) != 0) cantOpen(t, t.workFileName);
  moveWorkFileToOutput(t);
}

}  // namespace vorn
