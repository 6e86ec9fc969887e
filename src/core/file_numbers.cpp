/*
 * Turns the file number of a BASIC statement into C text. A literal number becomes a fixed stream
 * name or a plain integer, while any other expression becomes a run-time call that carries the
 * source line number, with the routines marked as used. Both paths first drop the blanks and a
 * leading '#'.
 */
#include "core/file_numbers.h"

#include <algorithm>

#include "core/basic_string.h"
#include "core/translator.h"

namespace vorn {

static std::string withoutHash(const std::string& text) {
  std::string number = trimmed(text);
  if (!number.empty() && number[0] == '#') number = trimmed(number.substr(1));
  return number;
}

bool isLiteralFileNumber(const std::string& text) {
  std::string number = withoutHash(text);
  // A fraction is cut off, as the header's numbers always were.
  std::size_t digits = 0;
  while (digits < number.size() && isDigit(number[digits])) ++digits;
  // A digit must come before the point: '1.7' is literal and later read as 1, '.5' is not.
  if (digits == 0) return false;
  if (digits < number.size() && number[digits] == '.') ++digits;
  while (digits < number.size() && isDigit(number[digits])) ++digits;
  return digits == number.size();
}

std::string openNumberText(const std::string& afterHash) {
  for (std::size_t p = afterHash.find(" LEN"); p != std::string::npos;
       p = afterHash.find(" LEN", p + 1)) {
    // The end of the text counts as a blank. '1 LEN = 128' gives '1', but in 'N + LENGTH' the
    // search goes on.
    char after = p + 4 < afterHash.size() ? afterHash[p + 4] : ' ';
    if (after == ' ' || after == '=') return trimmed(afterHash.substr(0, p));
  }
  return trimmed(afterHash);
}

std::string literalStream(Translator& t, long n) {
  int number = static_cast<int>(n);
  // Each number is listed once, however many statements name it.
  if (std::find(t.streamNumbers.begin(), t.streamNumbers.end(), number) == t.streamNumbers.end())
    t.streamNumbers.push_back(number);
  return "fp_" + std::to_string(n);
}

std::string fileStreamText(Translator& t, const std::string& text) {
  std::string number = withoutHash(text);
  if (isLiteralFileNumber(number)) return literalStream(t, basic::intVal(number));
  markUsed(t, Routine::FILETABLE);
  markUsed(t, Routine::qb_error);
  return "qb__file(" + number + ", " + std::to_string(t.lineNumber) + ")";
}

}  // namespace vorn

namespace vorn {

std::string fileIndexText(Translator& t, const std::string& text) {
  std::string number = withoutHash(text);
  // Unlike fileStreamText, this adds nothing to streamNumbers, since the index names no stream.
  if (isLiteralFileNumber(number)) return std::to_string(basic::intVal(number));
  markUsed(t, Routine::FILETABLE);
  markUsed(t, Routine::qb_error);
  return "qb__fno(" + number + ", " + std::to_string(t.lineNumber) + ")";
}

}  // namespace vorn
