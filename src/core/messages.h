// Messages of the translator. A fatal error prints its message and unwinds
// to the entry, which turns it into the exit status; a warning returns.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Thrown by fatal(); only the entry catches it.
// A non-empty `message` is printed on standard output by the entry.
struct FatalExit {
  int status;
  std::string message;
};

// Writes `text` to standard output / standard error as it stands.
void say(Translator& t, const std::string& text);
void sayErr(Translator& t, const std::string& text);

// Prints `text` plus a line end on standard output, then ends the run.
[[noreturn]] void fatal(Translator& t, int status, const std::string& text);
// The same on standard error.
[[noreturn]] void fatalErr(Translator& t, int status, const std::string& text);
// Ends the run without a further message.
[[noreturn]] void stopRun(int status);

// Reports a statement that no translator handled and ends the run.
void cannotTranslate(Translator& t);

// Numbers as messages print them.
std::string fmtD(long n);       // C's "% d": a blank before a non-negative number
std::string fmtG7(double x);    // C's "% .7G"
std::string fmtG(double x);     // C's "% G", BASIC's STR$

}  // namespace vorn
