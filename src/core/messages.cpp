/*
 * Writes message text to the translator's two message streams and ends a run by throwing
 * FatalExit. The fatal forms print their text first and then throw with an empty message, so the
 * entry has nothing left to print.
 */
#include "core/messages.h"

#include <cstdio>

#include "core/basic_string.h"
#include "core/limits.h"
#include "core/translator.h"

namespace vorn {

void say(Translator& t, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), t.msgOut);
}

void sayErr(Translator& t, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), t.msgErr);
}

void stopRun(int status) { throw FatalExit{status, {}}; }

void fatal(Translator& t, int status, const std::string& text) {
  say(t, text + "\n");
  stopRun(status);
}

void fatalErr(Translator& t, int status, const std::string& text) {
  sayErr(t, text + "\n");
  stopRun(status);
}

void checkLimit(Translator& t, std::size_t count, std::size_t limit,
                const char* message, int status) {
  if (count > limit) fatal(t, status, message);
}

static std::string format(const char* fmt, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, x);
  return buf;
}

// The blank flag reserves the sign's place: 7 gives " 7" and -7 gives "-7", so callers put no
// blank before the number.
std::string fmtD(long n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "% ld", n);
  return buf;
}

std::string fmtG7(double x) { return format("% .7G", x); }
std::string fmtG(double x) { return format("% G", x); }

void cannotTranslate(Translator& t) {
  // A handled statement returns to the caller; otherwise the throw in stopRun leaves this
  // function.
  if (t.handled) return;
  say(t, "ERROR in line" + basic::str(t.lineNumber) + ": " + t.line + "\n");
  say(t, "'" + t.stmt + "' cannot be translated ! See \"What vorn translates\" in the README.\n");
  stopRun(1);
}

}  // namespace vorn
