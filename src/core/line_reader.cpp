#include "core/line_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/basic_string.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/source_text.h"
#include "core/translator.h"

namespace vorn {

// A file's name, size and time: a file written anew differs in one of them.
static std::string identity(const std::string& name, const struct stat& st) {
  return name + '\n' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) +
         '.' + std::to_string(st.st_mtim.tv_nsec);
}

void noteCleanedFile(Translator& t, const std::string& name, std::vector<bool> changes) {
  struct stat st;
  if (stat(name.c_str(), &st) != 0) return;
  t.cleanedFile = identity(name, st);
  t.cleanedLineChanges = std::move(changes);
  if (t.cleanedCopy) std::fclose(t.cleanedCopy);
  t.cleanedCopy = nullptr;
}

void cantOpen(Translator& t, const std::string& name) {
  fatalErr(t, 1, "Can't open file " + name);
}

LineReader::LineReader(Translator& t, const std::string& name, bool sourceLimits)
    : t_(t),
      sourceLimits_(sourceLimits),
      clean_(sourceLimits && !(t.opt.qb && name == t.workFileName)) {
  file_ = std::fopen(name.c_str(), "r");
  struct stat st;
  if (file_ && (fstat(fileno(file_), &st) != 0 || S_ISDIR(st.st_mode))) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!file_) cantOpen(t, name);
  if (clean_) {
    identity_ = identity(name, st);
    known_ = identity_ == t.cleanedFile;
    if (known_ && t.cleanedCopy) takeCopy();
    else if (!known_) startCopy();
  }
  // The reader does its own buffering in blocks of kStreamBuffer (the
  // copy has none since it was made).
  if (!readsCopy_) std::setvbuf(file_, nullptr, _IONBF, 0);
  buf_.resize(kStreamBuffer);
  cleansOrCopies_ = clean_ || copy_;
}

LineReader::~LineReader() {
  if (!readsCopy_) std::fclose(file_);
  copy_.reset();
  if (copyFile_) std::fclose(copyFile_);
}

// The copy holds the clean lines, checked against the source limits
// already: they are taken as they stand, '\r' at their ends included.
void LineReader::takeCopy() {
  std::fclose(file_);
  file_ = t_.cleanedCopy;
  readsCopy_ = true;
  clean_ = false;
  sourceLimits_ = false;
}

// Without a temporary file the later reads clean the lines again.
void LineReader::startCopy() {
  copyFile_ = std::tmpfile();
  if (!copyFile_) return;
  std::setvbuf(copyFile_, nullptr, _IONBF, 0);
  copy_ = std::make_unique<LineWriter>(copyFile_);
}

// A copy that did not reach its file whole is no copy.
void LineReader::keepCopy() {
  if (!copy_) return;
  copy_.reset();
  if (std::ferror(copyFile_)) {
    std::fclose(copyFile_);
  } else {
    if (t_.cleanedCopy) std::fclose(t_.cleanedCopy);
    t_.cleanedCopy = copyFile_;
  }
  copyFile_ = nullptr;
}

// Moves the unread rest to the front and reads the next block behind it;
// the buffer doubles when one line fills it. False when nothing was added.
bool LineReader::refill() {
  if (atEnd_) return false;
  std::size_t rest = end_ - pos_;
  std::memmove(buf_.data(), buf_.data() + pos_, rest);
  pos_ = 0;
  end_ = rest;
  if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);
  std::size_t n = readsCopy_ ? readCopy(buf_.data() + end_, buf_.size() - end_)
                             : std::fread(buf_.data() + end_, 1, buf_.size() - end_, file_);
  if (n == 0) atEnd_ = true;
  end_ += n;
  const void* nul = std::memchr(buf_.data(), '\0', end_);
  nul_ = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buf_.data()) : end_;
  return n > 0;
}

// Each reader of the copy reads at its own offset, so that two of them
// never take each other's lines.
std::size_t LineReader::readCopy(char* to, std::size_t size) {
  ssize_t n;
  do n = pread(fileno(file_), to, size, copyOffset_);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return 0;
  copyOffset_ += n;
  return static_cast<std::size_t>(n);
}

// A line that the clean-up left alone on an earlier read of the file, and
// that changed nothing the clean-up of later lines depends on (DEFtype
// statements, procedures), is taken as it is.
inline bool LineReader::knownClean(std::size_t i) const {
  const std::vector<bool>& changes = t_.cleanedLineChanges;
  return known_ && i < changes.size() && !changes[i];
}

// The next line as the file holds it, checked against the limits.
bool LineReader::nextRaw(std::string_view& line) {
  const char* nl = nullptr;
  std::size_t scanned = 0;  // bytes after pos_ known to hold no line end
  while (!(nl = static_cast<const char*>(
               std::memchr(buf_.data() + pos_ + scanned, '\n', end_ - pos_ - scanned)))) {
    scanned = end_ - pos_;
    // A source line already too long is reported without reading on to
    // its end, which may never come (/dev/zero).
    if (sourceLimits_ && scanned > static_cast<std::size_t>(kMaxLineLength) + 1) {
      ++lineNumber_;
      sourceLineError(scanned);
    }
    if (!refill()) break;
  }
  if (!nl && pos_ == end_) {
    keepLineChanges();
    return false;
  }
  std::size_t start = pos_;
  const char* text = buf_.data() + start;
  std::size_t n = nl ? static_cast<std::size_t>(nl - text) : end_ - start;
  pos_ += nl ? n + 1 : n;
  if (n > 0 && text[n - 1] == '\r' && !readsCopy_) --n;
  ++lineNumber_;
  bool withinLimits = lineNumber_ < kMaxLines && n <= static_cast<std::size_t>(kMaxLineLength) &&
                      nul_ >= start + n;
  if (sourceLimits_ && !withinLimits) sourceLineError(n);
  line = std::string_view(text, n);
  return true;
}

bool LineReader::nextSlow(std::string& line) {
  std::string_view raw;
  if (!nextRaw(raw)) return false;
  line.clear();
  line.append(raw);
  finish(line);
  return true;
}

bool LineReader::nextSlow(std::string_view& line) {
  if (!nextRaw(line)) return false;
  finish(line);
  return true;
}

// Most lines of a file read again are clean already: the test is inline.
void LineReader::finish(std::string& line) {
  if (clean_ && !knownClean(static_cast<std::size_t>(lineNumber_) - 1)) clean(line);
  if (copy_) copy_->put(line);
}

void LineReader::finish(std::string_view& line) {
  if (clean_ && !knownClean(static_cast<std::size_t>(lineNumber_) - 1)) {
    cleaned_.clear();
    cleaned_.append(line);
    clean(cleaned_);
    line = cleaned_;
  }
  if (copy_) copy_->put(line);
}

void LineReader::clean(std::string& line) {
  if (known_) {
    cleanSourceLine(t_, line, lineNumber_, letters_);
    return;
  }
  unsigned before = letters_.carryChanges();
  bool changed = cleanSourceLine(t_, line, lineNumber_, letters_);
  changes_.push_back(changed || letters_.carryChanges() != before);
}

// At the end of a first whole read, the marks go to the translator.
void LineReader::keepLineChanges() {
  if (!clean_ || known_) return;
  t_.cleanedFile = identity_;
  t_.cleanedLineChanges = std::move(changes_);
  known_ = true;
  keepCopy();
}

// The first limit that the line of length n breaks, in this order.
void LineReader::sourceLineError(std::size_t n) {
  if (lineNumber_ >= kMaxLines)
    fatal(t_, 1, "Max. number of input lines" + fmtD(kMaxLines) + "  reached, aborting.");
  if (n > static_cast<std::size_t>(kMaxLineLength))
    fatal(t_, 1, "vorn: line" + fmtD(lineNumber_) + " is longer than" +
                     fmtD(kMaxLineLength) + " characters, aborting.");
  fatal(t_, 1, "vorn: line" + fmtD(lineNumber_) + " holds a NUL byte, aborting.");
}

void LineWriter::flush() {
  if (!file_ || buf_.empty()) return;
  std::fwrite(buf_.data(), 1, buf_.size(), file_);
  buf_.clear();
}

bool LineWriter::close() {
  flush();
  std::FILE* f = file_;
  file_ = nullptr;
  return std::fclose(f) == 0;
}

}  // namespace vorn
