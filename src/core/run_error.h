// Run-time errors of the generated program. Every one goes through the
// routine qb__error(code, line), which prints QuickBASIC's message for the
// code, " in line N" for a source line N > 0, and ends the program with
// status 1.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// QuickBASIC's error numbers, for the errors the translated program raises.
enum RunError : int {
  kErrReturnWithoutGosub = 3,
  kErrIllegalFunctionCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscriptOutOfRange = 9,
  kErrDivisionByZero = 11,
  // QuickBASIC has no message for a string longer than its storage; 15 is
  // a number it leaves without one.
  kErrStringTooLong = 15,
  kErrBadFileNumber = 52,
  kErrInputPastEndOfFile = 62,
};

// "qb__error(code, line)" for the statement being translated (no ";"), and
// the routine marked used.
std::string runErrorCall(Translator& t, int code);
// The same for a given source line (0: no line).
std::string runErrorCall(Translator& t, int code, int line);

}  // namespace vorn
