// Arrays reached through a run-time descriptor (qb__arr): their element
// access, the bounds functions and the length of records.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Adds the current scope's descriptor arrays (its own, its array
// parameters and the main program's that it shares) to arrayNames and
// descriptorTypes.
void fillDescriptorArrays(Translator& t);

// Whether 'A(' of the current scope is reached through a descriptor.
bool isDescriptorArray(const Translator& t, const std::string& entry);

// Stops the run with "Wrong number of dimensions" when `count` subscripts
// or bounds do not fit the dimensions the array "A(" is known to have.
void checkDimensions(Translator& t, const std::string& entry, std::size_t count);
// The same for a DIM or REDIM of a descriptor array, whose count is then
// known to the statements after it.
void noteDimensions(Translator& t, const std::string& entry, std::size_t count);

// The element type of an array key 'A()' as C names it: "float",
// "char" (a string), "struct T_Card".
std::string elementCType(const Translator& t, const std::string& key);

// Rewrites, in `text`: A(i, j) of a descriptor array into
// (*(float*)qb__at(A, line, 2, (double)(i), (double)(j))), LBOUND and
// UBOUND into their values, LEN of a record or fixed string into its
// length.
void rewriteArrayForms(Translator& t, std::string& text);

}  // namespace vorn
