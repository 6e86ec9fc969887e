// Writing the output body: lines are collected and reach the stream in
// blocks, which saves a library call or three per line.
#include "core/output.h"

#include <cstdio>

#include "core/basic_string.h"
#include "core/label_check.h"
#include "core/line_reader.h"
#include "core/translator.h"

namespace vorn {

void emit(Translator& t, std::string_view text) {
  t.outputBlock.append(text);
  t.outputBlock += '\n';
  if (!text.empty() && text.substr(0, 2) != "/*") {
    ++t.codeLines;
    noteLabels(t, text);
  }
  if (t.outputBlock.size() >= kStreamBuffer) flushOutput(t);
}

void emitIndented(Translator& t, std::string_view text) {
  t.outputBlock.append(t.indent);
  emit(t, text);
}

void flushOutput(Translator& t) {
  // Without an open output the collected lines stay in the block for a later flush.
  if (!t.output || t.outputBlock.empty()) return;
  std::fwrite(t.outputBlock.data(), 1, t.outputBlock.size(), t.output);
  t.outputBlock.clear();
}

bool closeOutput(Translator& t) {
  flushOutput(t);
  std::FILE* f = t.output;
  t.output = nullptr;
  return std::fclose(f) == 0;
}

void divertToProcedures(Translator& t) {
  // A set mainOutput means the text is already diverted; saving again would lose the main stream.
  if (!t.lateMain || t.mainOutput) return;
  // Both streams share one block, so pending main lines must leave before the switch.
  flushOutput(t);
  // The temporary file is reused, so each later SUB follows the earlier ones.
  if (!t.procOutput) t.procOutput = std::tmpfile();
  if (!t.procOutput) return;  // the SUBs then stay where they stand
  t.mainOutput = t.output;
  t.output = t.procOutput;
}

void backToMain(Translator& t) {
  if (!t.mainOutput) return;
  flushOutput(t);
  t.output = t.mainOutput;
  t.mainOutput = nullptr;
}

void appendProcedures(Translator& t) {
  backToMain(t);
  if (!t.procOutput) return;
  // backToMain flushes only when it switches back; this puts pending main lines ahead of the SUBs
  // in the other case too.
  flushOutput(t);
  // Moves to the start for the copy; C also requires a repositioning between writing and reading
  // one stream.
  std::rewind(t.procOutput);
  char block[8192];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, t.procOutput)) > 0;)
    std::fwrite(block, 1, n, t.output);
  std::fclose(t.procOutput);
  t.procOutput = nullptr;
}

void setBraceDepth(Translator& t, int depth) {
  t.braceDepth = depth;
  t.indent = basic::space(depth);
}

bool used(const Translator& t, Routine r) { return t.routines[static_cast<int>(r)]; }

void markUsed(Translator& t, Routine r) {
  t.routines[static_cast<int>(r)] = true;
  // TIMER, DATE$ and TIME$ read the program's clock.
  if (r == Routine::TIMER || r == Routine::DATE_S || r == Routine::TIME_S)
    t.routines[static_cast<int>(Routine::CLOCK)] = true;
  t.hdr.anyRoutine = true;
}

}  // namespace vorn
