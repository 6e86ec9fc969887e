// SELECT CASE blocks that can be a C switch: every CASE is a list of
// integer literals, each value once. The pre-scan finds them by the line of
// their SELECT CASE; the translation writes a switch for such a block when
// the selector is an integer as well.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vorn {

struct Translator;

struct SelectScan {
  struct Open {
    int line = 0;
    bool constant = true;  // every CASE so far holds integer literals only
    bool valued = false;   // a CASE with values has come
    std::vector<long> values;
  };
  std::vector<Open> open;                 // innermost last
  std::unordered_set<int> selectLines;    // lines that hold a SELECT CASE
  std::unordered_set<int> twiceLines;     // lines that hold two
};

// Notes one statement of the pre-scan: SELECT CASE, CASE or END SELECT.
void scanSelectStatement(Translator& t, SelectScan& s, std::string_view stmt, int lineNumber);

}  // namespace vorn
