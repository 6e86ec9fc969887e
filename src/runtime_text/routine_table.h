// The table of run-time routines: for each, the flag that selects it, its
// declaration line for the header and the C text appended to the body.
#pragma once

#include <optional>
#include <span>

#include "core/translator.h"

namespace vorn {

struct RuntimeRoutine {
  const char* name;
  // The routine's own flag; none for DBL, which the double ring selects.
  std::optional<Routine> flag;
  const char* declaration;  // nullptr: the routine has no declaration line
  const char* text;         // whole lines, each ending with a line end
  bool terminalSetup = false;  // left out with -t, declaration included
  bool raisesErrors = false;  // the text calls qb__error
};

// The routines in the order their texts are appended.
std::span<const RuntimeRoutine> runtimeRoutines();
// Their names in the order the declarations are written.
std::span<const char* const> declarationOrder();

}  // namespace vorn
