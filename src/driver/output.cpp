/*
 * Writes lines to t.output and records which routines the translated program uses, with one flag
 * for any at all.
 */
#include "driver/output.h"

#include <cstdio>

#include "analysis/basic_string.h"
#include "driver/translator.h"

namespace vorn {

void emit(Translator& t, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), t.output);
  std::fputc('\n', t.output);
}

void emitIndented(Translator& t, std::string_view text) {
  std::fwrite(t.indent.data(), 1, t.indent.size(), t.output);
  emit(t, text);
}

// Change the depth through here: emitIndented writes the stored indent, which setting braceDepth
// alone would leave stale.
void setBraceDepth(Translator& t, int depth) {
  t.braceDepth = depth;
  t.indent = basic::space(depth);
}

bool used(const Translator& t, Routine r) { return t.routines[static_cast<int>(r)]; }

void markUsed(Translator& t, Routine r) {
  t.routines[static_cast<int>(r)] = true;
  t.hdr.anyRoutine = true;
}

}  // namespace vorn
