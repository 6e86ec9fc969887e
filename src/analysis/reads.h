// The names a source line reads. BASIC gives a variable that is never
// assigned 0 or "": C still needs its declaration, so the collect pass
// takes every name that stands as a plain variable in an expression.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {

// What the scan carries from line to line: the fields of a TYPE block are
// no variables.
struct ReadScanState {
  bool inType = false;
};

// What one line reads: plain names, and elements 'x(i, j)' with their
// subscript count (arrays or functions: the caller tells them apart).
// The names are views of the line scanned, valid while it is.
struct LineReads {
  std::vector<std::string_view> names;
  std::vector<std::pair<std::string_view, int>> elements;
  void clear() {
    names.clear();
    elements.clear();
  }
};

// Appends to `reads` the candidate variables of one trimmed line: words
// that are not reserved, not followed by '(' (arrays and functions), not
// FN names, not a record field after '.', not a dotted name, not labels
// (a line's own, or the targets of GOTO, GOSUB, RESTORE, RESUME, RETURN,
// RUN, THEN and ELSE), and not inside string literals, remarks, DATA,
// declarations (DECLARE, DEFtype, CONST, SHARED, STATIC, COMMON, ERASE,
// OPTION, TYPE) or the names of DIM and REDIM (their subscripts count).
// Words followed by '(' go to the elements, unless reserved, FN names or
// whole arrays 'x()'. SUB, FUNCTION, CONST and array names are left to
// the caller.
void scanReads(ReadScanState& state, const std::string& line, LineReads& reads);

}  // namespace vorn
