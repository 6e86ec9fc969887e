// The translation loop: reads the work file, splits every line into
// statements and dispatches each to the statement translators.
#pragma once

#include <string>

namespace vorn {

struct Translator;

void translateWorkFile(Translator& t);
// Translates one work file line, t.line (also used by tests).
void translateWorkLine(Translator& t);
// Translates t.stmt with the first translator of the table that takes it.
void dispatch(Translator& t);
// Closes the main program on the line after its last one.
void checkEndOfMain(Translator& t);

// The translators of the statements that belong to no family.
void translateRemark(Translator& t);
void translateEnd(Translator& t);
void translateLineLabel(Translator& t);
void translateAlphaLabel(Translator& t);

}  // namespace vorn
