// The array-name list of the current scope.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Refills arrayNames from the SHARED arrays of the current scope.
void fillArrayNames(Translator& t);
// Appends an array name such as 'A(' unless the scope knows it.
void addArrayName(Translator& t, const std::string& name);

}  // namespace vorn
