// PRINT USING, shared by the console and the file statements.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Writes the calls that print `list` (format; items) through the
// formatted-output routine onto the C stream `stream`.
void translateUsing(Translator& t, const std::string& stream, const std::string& list);

}  // namespace vorn
