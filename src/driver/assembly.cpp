// The output file is made in two stages: the body is written front to
// back during translation; the merge pass copies it through the work file
// behind the header, repairing labels before closing braces,
// dereferencing SUB parameters and renaming BASIC names (the label pass
// does the first two alone, for a run that stops before the header).
#include "driver/assembly.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/basic_string.h"
#include "analysis/decl.h"
#include "analysis/renamed_names.h"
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
  // COMMAND$ in a SUB or inside an expression reads the arguments here.
  if (used(t, Routine::COMMAND_S)) {
    emit(t, " q__argc = n__arg; q__argv = argv;");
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

// --- label and parameter pass, and the merge ---

namespace {

// Where the label pass puts its lines: into the output as they are or,
// in the merge, with the BASIC names renamed up to the run-time routines.
class BodyWriter {
 public:
  BodyWriter(const Translator& t, std::FILE* file, bool rename)
      : t_(t), out_(file), rename_(rename) {}

  void put(std::string_view line) { out_.put(rename_ ? renamed(line) : line); }
  bool close() { return out_.close(); }

 private:
  // The text of `line` that the merge writes: a view of the line itself or
  // of line_ or renamed_.
  std::string_view renamed(std::string_view line);

  const Translator& t_;
  LineWriter out_;
  bool rename_;
  bool afterMarker_ = false;
  // The line being renamed and its renamed text.
  std::string line_, renamed_;
};

// Only a name with a type suffix, or MID$, is renamed: a look-up table,
// as find_first_of searches the set once for every character.
constexpr CharSet kSuffixChar = charSet("$%&#?!");

bool holdsSuffix(std::string_view line) { return holdsAny(line, kSuffixChar); }

std::string_view BodyWriter::renamed(std::string_view line) {
  // As in every file vorn reads, "\r\n" ends a line: a '\r' still at the
  // end of a body line goes.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (afterMarker_) return line;
  if (startsWith(line, "/* Trans")) {
    afterMarker_ = line.compare(0, 50, kRoutinesMarker) == 0;
    return line;
  }
  if (t_.opt.cLines && startsWith(line, "C ")) {
    line_.assign(line);
    line_[0] = ' ';
    return line_;
  }
  if (!holdsSuffix(line) && !mayHoldRenamedName(t_, line)) return line;
  // Cheaper than assign(): the buffer has room by now.
  line_.clear();
  line_.append(line);
  mangleInto(t_, line_, renamed_);
  return renamed_;
}

// A label line held back until the next statement line shows whether it
// stands before a closing brace, with the comment lines that follow it.
struct PendingLabel {
  std::string label;
  std::vector<std::string> comments;
  std::size_t commentCount = 0;  // comments[0, commentCount) are held
  bool held = false;

  void hold(std::string_view line) {
    label.assign(line);
    held = true;
  }
  void holdComment(std::string_view line) {
    if (commentCount == comments.size()) comments.emplace_back();
    comments[commentCount++].assign(line);
  }
  void flush(BodyWriter& out, bool beforeBrace) {
    if (!held) return;
    if (beforeBrace) {
      std::size_t colon = label.find(':');
      if (colon != std::string::npos) label.insert(label.begin() + colon + 1, ';');
    }
    out.put(label);
    for (std::size_t i = 0; i < commentCount; ++i) out.put(comments[i]);
    commentCount = 0;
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

// `line` with the parameters dereferenced; `scratch` holds the text when
// that changes it.
std::string_view dereferenceParams(const Translator& t, const std::vector<PointerParam>& params,
                                   std::string_view line, std::string& scratch) {
  if (params.empty()) return line;
  if (t.opt.cLines && startsWith(line, "C ")) return line;
  // Most lines name none of them: a search for each is cheaper than the
  // walk through the line that decides each use.
  bool named = false;
  for (const PointerParam& p : params) named = named || line.find(*p.name) != line.npos;
  if (!named) return line;
  scratch.assign(line);
  for (const PointerParam& p : params) dereference(scratch, *p.name, p.record);
  return scratch;
}

// The FOR limits a recursive procedure holds, at the top of its body.
void putHeldLimits(const Translator& t, int scope, BodyWriter& out) {
  if (scope > kMaxSubs) return;
  for (const std::string& d : t.scopes[scope].heldLimits) out.put(" " + d);
}

// Copies the body to `out`, repairing labels before closing braces and
// dereferencing SUB parameters.
void copyBody(Translator& t, BodyWriter& out) {
  LineReader in(t, t.bodyName, false);
  int scope = 0, lineNumber = 0;
  std::vector<PointerParam> params;  // those of `scope` to dereference
  bool stop = false, framePassed = false;
  PendingLabel pending;
  bool keybInit = used(t, Routine::INKEY_S) && !t.opt.noTerminalSetup;
  std::string scratch;
  std::string_view line;
  while (in.next(line)) {
    ++lineNumber;
    if (!stop) {
      if (startsWith(line, "Lab_")) {
        pending.flush(out, false);  // a label that only held a remark
        pending.hold(line);
        continue;
      }
      if (pending.held) {
        std::string_view text = trimmedView(line);
        if (startsWith(text, "/*")) {
          pending.holdComment(line);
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
          line = dereferenceParams(t, params, line, scratch);
        }
      }
    }
    out.put(line);
    if (keybInit && lineNumber == t.keybInitLine) out.put(" keybd__init();");
  }
  pending.flush(out, false);
}

// The body is done with once its copy is the output.
void replaceOutput(Translator& t, BodyWriter& out) {
  if (!out.close()) cantOpen(t, t.workFileName);
  moveWorkFileToOutput(t);
  std::remove(t.bodyName.c_str());
  t.bodyName.clear();
}

}  // namespace

void labelPass(Translator& t) {
  BodyWriter out(t, rewriteWorkFile(t), false);
  copyBody(t, out);
  replaceOutput(t, out);
}

// --- final merge pass ---

// The label pass with the header in front and the names renamed: one
// pass over the body instead of a second one over the output.
void mergePass(Translator& t) {
  std::FILE* file = rewriteWorkFile(t);
  writeHeader(t, file);
  BodyWriter out(t, file, true);
  copyBody(t, out);
  replaceOutput(t, out);
}

}  // namespace vorn
