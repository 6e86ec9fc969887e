// The structures (IF, FOR, WHILE, DO, ...) open at the current statement,
// innermost last, so that errors about structure can name the line where
// a structure opened. A translator that opens a block calls
// openStructure, one that closes it closeStructure; the end of the main
// program and of every SUB checks that nothing is left open.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vorn {

struct Translator;

// The kind and the message are literals of the statement translators:
// views of them cost no copy per block.
struct OpenStructure {
  std::string_view kind;      // "IF", "FOR", "WHILE", "DO", ...
  int line = 0;               // source line of the opening statement
  std::string statement;      // the opening statement as written
  std::string_view unclosed;  // what QuickBASIC says when it is never closed
};

// Records that the current statement opens a structure of `kind`;
// `unclosed` is the message when it is still open at the end of its
// scope ("FOR without NEXT"). Both are texts that outlive the run, as
// literals do.
void openStructure(Translator& t, std::string_view kind, std::string_view unclosed);

// Stops the run with `message` ("ELSE without IF") and the current line
// unless the innermost open structure is of one of `kinds`.
void requireStructure(Translator& t, std::initializer_list<std::string_view> kinds,
                      std::string_view message);

// Closes the innermost open structure, which must be of one of `kinds`;
// otherwise stops the run with `message` ("NEXT without FOR") and the
// current line. Returns the closed structure.
OpenStructure closeStructure(Translator& t, std::initializer_list<std::string_view> kinds,
                             std::string_view message);

// The innermost open structure, nullptr when none is open.
const OpenStructure* innermostStructure(const Translator& t);

// Stops the run when a structure is still open at the end of a scope;
// `where` names the end ("the main program", "SUB Plot").
void checkNothingOpen(Translator& t, const std::string& where);

}  // namespace vorn
