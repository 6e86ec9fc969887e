// WRITE, shared by the console and the file statements.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Writes the fprintf that WRITEs `list` onto the C stream `stream`.
void translateWriteList(Translator& t, const std::string& stream, const std::string& list);

}  // namespace vorn
