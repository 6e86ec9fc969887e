// The output file is made in three stages: the body is written front to
// back during translation; the label pass copies it through the work file,
// repairing labels before closing braces and dereferencing SUB parameters;
// the merge pass puts the header in front and renames BASIC names.
#include "driver/assembly.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/basic_string.h"
#include "analysis/decl.h"
#include "analysis/types.h"
#include "core/files.h"
#include "core/line_reader.h"
#include "core/output.h"
#include "analysis/scope_decls.h"
#include "core/translator.h"
#include "runtime_text/runtime.h"
#include "stmt/frames.h"

namespace vorn {

static const char kRoutinesMarker[] = "/* Translates of used QB's intrinsic functions: */";

void writePrologue(Translator& t) {
  // The body goes to a new file: the output (or a link of its name) is
  // only replaced, by rename, once the label pass has made it whole.
  t.output = createBeside(t, t.outputName, t.bodyName);
  std::setvbuf(t.output, nullptr, _IOFBF, kStreamBuffer);
  emit(t, "int main(int n__arg, char *argv[])");
  emit(t, "{");
  t.mainLineCount = 2;
  t.lineNumber = 0;
  t.scope = 0;
  t.scopes[0].isStatic = true;
  setBraceDepth(t, 1);
  bool written = writeScopeDecls(t, t.scopes[0].decls);
  written = writeExtraDecls(t, t.scopes[0].extraDecls) || written;
  for (const std::string& c : t.mainCLines) emit(t, " " + c);
  t.mainLineCount += static_cast<int>(t.mainCLines.size());
  if (written || !t.mainCLines.empty()) {
    emit(t, "");
    ++t.mainLineCount;
  }
  if (!t.subHandlers.empty()) {
    // ON ERROR GOTO inside a SUB: its errors come back here, to the
    // handler of the main program that the last ON ERROR named. An error
    // inside a procedure runs the main program again from here, above the
    // procedure's frame, only to run the handler.
    if (t.errorFrames) {
      emit(t, " if (qb__nested(n__arg, argv)) goto qb__handlers;");
      ++t.mainLineCount;
    }
    emit(t, " if (setjmp(qb__jb) != 0) goto qb__handlers;");
    ++t.mainLineCount;
  }
  t.keybInitLine = t.mainLineCount;
}

void finishBody(Translator& t) {
  if (t.subWritten) emit(t, "/*- User SUBs--End -*/");
  if (t.hdr.anyRoutine) {
    emit(t, "");
    emit(t, kRoutinesMarker);
    flushOutput(t);
    writeRuntimeTexts(t, t.output);
  }
  if (!closeOutput(t)) cantOpen(t, t.outputName);
}

// --- label and parameter pass ---

namespace {

// A label line held back until the next statement line shows whether it
// stands before a closing brace, with the comment lines that follow it.
struct PendingLabel {
  std::string label;
  std::vector<std::string> comments;
  bool held = false;

  void flush(LineWriter& out, bool beforeBrace) {
    if (!held) return;
    if (beforeBrace) {
      std::size_t colon = label.find(':');
      if (colon != std::string::npos) label.insert(label.begin() + colon + 1, ';');
    }
    out.put(label);
    for (const std::string& c : comments) out.put(c);
    comments.clear();
    held = false;
  }
};

bool isAsciiLetter(char c) { return isLetter(c); }

// Position of the next character from i at which dereference has something
// to decide: the closing quote inside a string, else a quote, a '/' or the
// first character of the name (every one for an empty name).
std::size_t nextUseCandidate(const std::string& line, std::size_t i, bool inString,
                             const std::string& param) {
  if (inString) return std::min(line.find('"', i), line.size());
  if (param.empty()) return i;
  char first = param[0];
  while (i < line.size() && line[i] != '"' && line[i] != '/' && line[i] != first) ++i;
  return i;
}

// Puts "*" before every use of `param` outside strings and comments; a
// record's field access 'c.x' becomes '(*c).x'.
void dereference(std::string& line, const std::string& param, bool record) {
  bool inString = false;
  for (std::size_t i = nextUseCandidate(line, 0, false, param); i < line.size();
       i = nextUseCandidate(line, i + 1, inString, param)) {
    if (line[i] == '"') inString = !inString;
    if (inString) continue;
    if (line.compare(i, 3, "/* ") == 0) return;
    if (line.compare(i, param.size(), param) != 0) continue;
    char after = i + param.size() < line.size() ? line[i + param.size()] : '\0';
    bool endsUse = after == ' ' || after == ',' || after == ')' || after == ';' || after == ']';
    bool field = record && after == '.';
    if (!(endsUse || field) || (i > 0 && (isAsciiLetter(line[i - 1]) || line[i - 1] == '.')))
      continue;
    if (field) {
      line.insert(i + param.size(), ")");
      line.insert(i, "(*");
      i += param.size() + 2;
      continue;
    }
    line.insert(line.begin() + i, '*');
    i += param.size();
  }
}

// The parameters of a SUB that its body uses through pointers: all but
// the strings; of a FUNCTION, its records. None for the main program
// and, as more SUB markers than scopes can only come from text the
// translator did not write, for such a marker.
struct PointerParam {
  const std::string* name;
  bool record;
};

std::vector<PointerParam> pointerParams(const Translator& t, int scope) {
  std::vector<PointerParam> params;
  if (scope == 0 || scope > kMaxSubs) return params;
  const Scope& s = t.scopes[scope];
  for (const std::string& p : s.params) {
    int code = vartypIn(t, scope, p);
    if (s.isFunction && code != kRecord) continue;
    if (code != kString && code != kStringElem && p.back() != ')')
      params.push_back({&p, code == kRecord});
  }
  return params;
}

void dereferenceParams(const Translator& t, const std::vector<PointerParam>& params,
                       std::string& line) {
  if (params.empty()) return;
  if (t.opt.cLines && startsWith(line, "C ")) return;
  for (const PointerParam& p : params) dereference(line, *p.name, p.record);
}

// The FOR limits a recursive procedure holds, at the top of its body.
void putHeldLimits(const Translator& t, int scope, LineWriter& out) {
  if (scope > kMaxSubs) return;
  for (const std::string& d : t.scopes[scope].heldLimits) out.put(" " + d);
}

}  // namespace

void labelPass(Translator& t) {
  LineReader in(t, t.bodyName, false);
  LineWriter out(rewriteWorkFile(t));
  int scope = 0, lineNumber = 0;
  std::vector<PointerParam> params;  // those of `scope` to dereference
  bool stop = false, framePassed = false;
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
          params = pointerParams(t, ++scope);
          framePassed = false;
          out.put(line);
          if (in.next(line)) out.put(line);
          if (in.next(line)) {
            out.put(line);
            if (line == "{") putHeldLimits(t, scope, out);
          }
          continue;
        } else if (startsWith(line, kFrameMarker)) {
          // The frame's wrapper passes the parameters on as it has them.
          framePassed = true;
        } else if (!framePassed) {
          dereferenceParams(t, params, line);
        }
      }
    }
    out.put(line);
    if (keybInit && lineNumber == t.keybInitLine) out.put(" keybd__init();");
  }
  pending.flush(out, false);
  if (!out.close()) cantOpen(t, t.workFileName);
  moveWorkFileToOutput(t);
  std::remove(t.bodyName.c_str());
  t.bodyName.clear();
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
  std::FILE* file = createWorkFile(t);
  writeHeader(t, file);
  LineWriter out(file);
  bool afterMarker = false;
  std::string line, scratch;
  while (in.next(line)) {
    renameBodyLine(t, line, scratch, afterMarker);
    out.put(line);
  }
  if (!out.close()) cantOpen(t, t.workFileName);
  moveWorkFileToOutput(t);
}

}  // namespace vorn
