// Names over the whole program: QuickBASIC does not tell "count" from
// "Count", and its editor writes every name as it was first typed. tarn
// does the same, so that vorn, which compares names exactly, sees one
// spelling. A SUB named at the start of a statement is a call without
// CALL: the blank before a "(" after it stays, since "(x)" is a value.
#pragma once

#include "line_numbers.h"

namespace tarn {

void canonicaliseNames(ProgramTokens& program);

}  // namespace tarn
