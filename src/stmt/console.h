// Print and input lists, shared by the console, file, system and graphics
// statements.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {

struct Translator;

struct PrintFormat {
  std::string format;  // the text between the quotes of printf
  std::string args;    // empty, or ",a,b..."
  bool newline = true; // false when the list ended with ";"
};

// What a caller already knows of a list that is one item: its TypeCode
// and, for a string expression, its '+' operands (as splitItems gives
// them), so that they are not worked out again.
struct KnownItem {
  int code = 0;
  const std::vector<std::string>* operands = nullptr;
};

// Turns a BASIC print list (items separated by ';' and ',') into a printf
// format and argument list. May append a ';' to `list`. With integerSums
// (PRINT #), a sum or product of integers is printed as a long, without
// the round trip through a double. `known` applies when the whole list is
// its only item.
PrintFormat printfmt(Translator& t, std::string& list, bool integerSums = false,
                     const KnownItem* known = nullptr);

// Whether a print list must be printed item by item: it calls a FUNCTION
// or DEF FN of the program, and C evaluates one call's arguments in any
// order where BASIC goes from left to right.
bool printsInOrder(const Translator& t, std::string_view list);

// Prints a list with a call (`call` is the C up to the format, such as
// "fprintf(fp_1,") per TAB-separated piece, or per item with `eachItem`.
void printInPieces(Translator& t, const std::string& call, const std::string& list,
                   bool eachItem, bool integerSums);

// Writes indent + s__join(tws__S, line, n, ...); for a string expression,
// so that the caller can pass tws__S in its place.
void stagestr(Translator& t, const std::string& expression);

// The C statement that writes the print format `pf` of a string expression
// into `dest` (appended to what it holds when `append`), bounded by the
// string's storage: s__join(dest, line, n, a, b...); for pieces that are
// all strings, else a checked snprintf.
std::string joinStatement(Translator& t, const std::string& dest, const PrintFormat& pf,
                          bool append = false);
// The same statement appended to `out`.
void appendJoinStatement(Translator& t, std::string& out, std::string_view dest,
                         const PrintFormat& pf, bool append = false);

struct InputFormat {
  std::string format;
  std::string args;  // ",&a,b..." (the whole list for a single string)
  int count = 0;     // items, or -1 for one single string variable
  // " || q__inr(N%, -32768L, 32767L)" for each integer item, true when its
  // number lies outside the item's range.
  std::string rangeChecks;
  // "q__rng(N%, -32768L, 32767L, line);" for each, the overflow error.
  std::string rangeErrors;
  // STRING * n items among several, read into i__fix[k] first: their
  // BASIC forms and lengths, in order.
  std::vector<std::pair<std::string, std::string>> fixed;
};

// "{ char i__fix[2][LMAX] = {{0}};" before the read of a list with
// STRING * n items, and after it their qb__fixset lines and "}".
void openFixedTargets(Translator& t, const InputFormat& in);
void closeFixedTargets(Translator& t, const InputFormat& in);

// Turns a BASIC input list into a scanf format and addresses; console is
// true for the keyboard (INPUT), false for a file (INPUT #).
InputFormat inputfmt(Translator& t, const std::string& list, bool console);

}  // namespace vorn
