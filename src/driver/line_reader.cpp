/*
 * Reads a text file line by line through one getline buffer, which grows as needed and is freed
 * with the stream in the destructor. With sourceLimits set, next also holds each line to the
 * limits on count, length and NUL bytes.
 */
#include "driver/line_reader.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "analysis/basic_string.h"
#include "driver/limits.h"
#include "driver/messages.h"
#include "driver/translator.h"

namespace vorn {

void cantOpen(Translator& t, const std::string& name) {
  fatalErr(t, 1, "Can't open file " + name);
}

LineReader::LineReader(Translator& t, const std::string& name, bool sourceLimits)
    : t_(t), sourceLimits_(sourceLimits) {
  file_ = std::fopen(name.c_str(), "r");
  struct stat st;
  // On POSIX systems fopen can open a directory for reading, so the type is checked here.
  if (file_ && (fstat(fileno(file_), &st) != 0 || S_ISDIR(st.st_mode))) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!file_) cantOpen(t, name);
  std::setvbuf(file_, nullptr, _IOFBF, kStreamBuffer);
}

LineReader::~LineReader() {
  if (file_) std::fclose(file_);
  std::free(buf_);
}

bool LineReader::next(std::string& line) {
  ssize_t n = getline(&buf_, &cap_, file_);
  if (n < 0) return false;
  if (n > 0 && buf_[n - 1] == '\n') --n;
  // "AB\r\n" has n = 4 and ends as 2, so the length check doesn't count line ends.
  if (n > 0 && buf_[n - 1] == '\r') --n;
  ++lineNumber_;
  if (sourceLimits_) checkSourceLine(n);
  line.assign(buf_, n);
  return true;
}

void LineReader::checkSourceLine(std::size_t n) {
  // lineNumber_ already counts this line, so line kMaxLines itself is refused.
  if (lineNumber_ >= kMaxLines)
    fatal(t_, 1, "Max. number of input lines" + fmtD(kMaxLines) + "  reached, aborting.");
  if (n > static_cast<std::size_t>(kMaxLineLength))
    fatal(t_, 1, "vorn: line" + fmtD(lineNumber_) + " is longer than" +
                     fmtD(kMaxLineLength) + " characters, aborting.");
  if (std::memchr(buf_, '\0', n))
    fatal(t_, 1, "vorn: line" + fmtD(lineNumber_) + " holds a NUL byte, aborting.");
}

}  // namespace vorn
