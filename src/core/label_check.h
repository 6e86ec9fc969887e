// Every jump target must be a label of its own scope, and no scope may
// define a label twice: C would refuse either. The output writer sees
// every body line; a label line ("Lab_10:") defines, a "goto Lab_X"
// refers. The references of a scope are checked when the scope closes.
#pragma once

#include <string_view>

namespace vorn {

struct Translator;

// Notes the labels a body line defines or refers to; stops the run at a
// label defined twice in one scope.
void noteLabels(Translator& t, std::string_view line);
// Stops the run at the first reference of the scope that names no label
// of it, and starts the next scope afresh.
void checkLabelReferences(Translator& t);

}  // namespace vorn
