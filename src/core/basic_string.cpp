/*
 * Trims blanks, matches parentheses and gives BASIC's slices and number reading over C++ strings.
 * The copying slices wrap the view versions where there is one, so both share the same checks, and
 * a bad argument throws FatalExit through one helper. Number reading rests on a single scanner
 * that measures the numeric prefix; the value, the length and the truncated integer all follow
 * from it and so agree on where a number ends.
 */
#include "core/basic_string.h"

#include <cmath>
#include <cstdlib>

#include "core/messages.h"

namespace vorn {

void trimOuterBlanks(std::string& s) {
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) {
    s.clear();
    return;
  }
  std::size_t last = s.find_last_not_of(' ');
  // The tail goes first: erasing the front would shift the text and make `last` point to the wrong
  // place.
  s.erase(last + 1);
  s.erase(0, first);
}

std::size_t closingParen(std::string_view s, std::size_t open) {
  int depth = 0;
  bool quote = false;
  for (std::size_t p = open; p < s.size(); ++p) {
    // A doubled quote inside a literal flips the flag twice, so the scan is still inside the
    // string after it.
    if (s[p] == '"') quote = !quote;
    if (quote) continue;
    if (s[p] == '(') ++depth;
    if (s[p] == ')' && --depth == 0) return p;
  }
  return std::string_view::npos;
}

std::string trimmed(std::string_view s) { return std::string(trimmedView(s)); }

namespace basic {

[[noreturn]] static void stringError(const char* message) {
  throw FatalExit{1, message};
}

std::string_view midView(std::string_view s, long start, long n) {
  if (n < 0) stringError("Error: in MID_S: length < 0");
  if (start < 1) stringError("Error: in MID_S: start < 1");
  // Keeps substr from throwing on a start past the end; a long n needs no such test, as substr
  // cuts it.
  if (start > static_cast<long>(s.size())) return {};
  return s.substr(start - 1, static_cast<std::size_t>(n));
}

std::string mid(std::string_view s, long start, long n) {
  return std::string(midView(s, start, n));
}

std::string_view leftView(std::string_view s, long n) {
  if (n < 0) stringError("Error: in LEFT_S: length < 0");
  return s.substr(0, static_cast<std::size_t>(n));
}

std::string left(std::string_view s, long n) { return std::string(leftView(s, n)); }

std::string right(std::string_view s, long n) {
  if (n < 0) stringError("Error: in RIGHT_S: length < 0");
  std::size_t len = s.size();
  std::size_t take = static_cast<std::size_t>(n) < len ? n : len;
  return std::string(s.substr(len - take));
}

std::string space(long n) { return n > 0 ? std::string(n, ' ') : std::string(); }

std::string str(double x) { return fmtG(x); }

// Length of the BASIC number at the start of s: [sign] digits [. digits]
// [E [sign] digits], with at least one digit before the exponent.
static std::size_t numberLength(std::string_view s) {
  std::size_t i = 0, digits = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // An E counts only with a digit behind it: '12E+' has length 2, '12E+5' has 5.
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

static std::size_t leadingBlanks(std::string_view s) {
  std::size_t start = 0;
  while (start < s.size() && (s[start] == ' ' || s[start] == '\t')) ++start;
  return start;
}

double val(std::string_view s) {
  std::string_view rest = s.substr(leadingBlanks(s));
  std::size_t n = numberLength(rest);
  if (n == 0) return 0;
  // strtod sees just the measured prefix, so '0x1F' reads as 0 and not as hexadecimal 31.
  return std::strtod(std::string(rest.substr(0, n)).c_str(), nullptr);
}

std::size_t valLength(std::string_view s) {
  std::size_t start = leadingBlanks(s);
  std::size_t n = numberLength(s.substr(start));
  // Blanks alone count as 0; '  12AB' gives 4.
  return n ? start + n : 0;
}

long intVal(std::string_view s) {
  double v = std::trunc(val(s));
  // LONG_MAX itself is no double: the nearest one, 2^63, is already too big.
  if (v >= static_cast<double>(LONG_MAX)) return LONG_MAX;
  // LONG_MIN is a power of two and exact as a double, so only smaller values need clamping before
  // the cast.
  if (v < LONG_MIN) return LONG_MIN;
  return static_cast<long>(v);
}

}  // namespace basic
}  // namespace vorn
