// DEF FN functions as the analysis passes see them. A DEF FN whose header
// has no '=' runs to END DEF and becomes a C function of its own; its body
// sees the main program's variables, so the names it uses are noted here
// and those of them that are main-program variables go to file scope.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Translator;

// 'DEF FNClamp% (v%, lo%)': a DEF FN of several lines (no '=' defines it).
bool opensDefFnBlock(const std::string& stmt);
// Whether the statement is a DEF FN of either form.
bool isDefFn(std::string_view stmt);
// The line up to its first ':' outside strings.
std::string firstStatement(const std::string& line);
// 0-based position of the '=' that defines a DEF FN, or npos.
std::size_t definingEquals(const std::string& s);

// The name and parameters of a DEF FN header, AS clauses cut off (their
// types are recorded for `scope` when it is not negative).
struct DefFnHead {
  std::string name;
  std::vector<std::string> params;
};
DefFnHead readDefFnHead(Translator& t, const std::string& stmt, int scope);

// Records where a DEF FN is defined first.
void noteDefFnHead(Translator& t, const std::string& name, int lineNumber);

// The names a body line uses, outside strings and remarks: 'x', 'a()' for
// a name followed by '(' and, for a field access 'c.x', also 'c'.
void addBodyNames(const std::string& line, std::vector<std::string>& names);

// The pre-scan of DEF FN lines. A DEF FN of several lines takes the next
// scope number, as a FUNCTION does, and makes the main program wait while
// its C function is written.
struct DefFnScan {
  int scope = 0;  // the DEF FN of several lines being read, 0 outside
  int line = 0;   // and its header's line
  std::string header;
  std::vector<std::string> params;   // its parameters
  std::vector<std::string> statics;  // its STATIC names
};
// Notes a DEF FN header, body or END DEF line; true when the line needs
// no other pre-scan.
bool scanDefFnLine(Translator& t, DefFnScan& s, const std::string& line, int lineNumber,
                   bool& inProc);
// Stops the run on a DEF FN that the file leaves open.
void checkDefFnsClosed(Translator& t, const DefFnScan& s);
// Once every line is read: the names of each DEF FN body that are main
// arrays stay in its shared list and become the header's; scalars are
// settled by the variable collection.
void settleDefFns(Translator& t);

[[noreturn]] void defFnError(Translator& t, int lineNumber, const std::string& line,
                             const std::string& what);

}  // namespace vorn
