// The resume points that the translation loop puts around the statements
// of a program with an ON ERROR handler: the main program's, and those of
// its procedures, which keep error frames.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Before a statement: writes its number and retry label; false when the
// statement gets none.
bool beginResumePoint(Translator& t);
// After a statement that got a resume point: its "next" label.
void endResumePoint(Translator& t);
// Whether the statement is one of its own for RESUME (no label, no
// declaration).
bool countsForResume(const std::string& s);
// Before the first such statement of a line that calls a routine which can
// fail without knowing its line: qb__ln = N, which its message then names.
void noteErrorLine(Translator& t);
// At a procedure's start and before each way out of it: its error frame,
// in a program whose errors resume inside procedures.
void openErrorFrame(Translator& t);
void closeErrorFrame(Translator& t);
// At the end of the main program: the jumps back of RESUME and RESUME NEXT.
void writeResumeDispatch(Translator& t);

}  // namespace vorn
