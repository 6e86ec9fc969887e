// Writing lines of the output body.
#pragma once

#include <string_view>

namespace vorn {

struct Translator;

// Writes `text` and a line end to the output file. Lines are collected and
// handed to the stream in blocks: whatever writes to t.output itself calls
// flushOutput first, so the file keeps the order of the writes.
void emit(Translator& t, std::string_view text);
// Writes `indent` + `text` and a line end.
void emitIndented(Translator& t, std::string_view text);
// Hands the collected lines to t.output.
void flushOutput(Translator& t);
// Flushes, closes t.output and clears it; false when closing failed.
bool closeOutput(Translator& t);
// With main-program lines after SUBs: a SUB's text goes to the SUB file
// (divert), the main program's to the output (back to main); at the end
// the SUB file follows the main program (append).
void divertToProcedures(Translator& t);
void backToMain(Translator& t);
void appendProcedures(Translator& t);
// Sets braceDepth and recomputes indent (no blanks for a negative depth).
void setBraceDepth(Translator& t, int depth);

}  // namespace vorn
