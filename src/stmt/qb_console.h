// The -Q forms of the print and input lists.
#pragma once

#include <optional>
#include <string>

namespace vorn {

struct Translator;

// The calls that print `list` on `stream` ("stdout", "fp_1") as one C
// statement, its subscripts rewritten; nothing for a list these calls do
// not print (PRINT USING, an unknown form).
std::optional<std::string> qbPrintCalls(Translator& t, const std::string& stream,
                                        const std::string& list);

// A numeric WRITE item as the C text of QuickBASIC's digits without blanks
// ("qb__wstr(X, 7)"), its subscripts rewritten; nothing for a string or a
// form the parser does not read.
std::optional<std::string> qbWriteNumber(Translator& t, const std::string& item);

// The variables of an INPUT list: one kind letter each (s, i, l, f, d) and
// their C arguments (", A$, &N"); nothing for a variable of another type
// or a STRING * n.
struct QbInputList {
  std::string kinds;
  std::string args;
};
std::optional<QbInputList> qbInputList(Translator& t, const std::string& list);

}  // namespace vorn
