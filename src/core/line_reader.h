// Reads a source or work file line by line. A line end is "\n" or "\r\n"
// (a DOS file reads like its Unix twin); a last line without a line end
// counts. Lines longer than the slot, NUL bytes and too many lines stop the
// run with a message that names the line. LineWriter is its counterpart
// for the passes that copy a file line by line.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/def_letters.h"
#include "core/limits.h"

namespace vorn {

struct Translator;

// Buffer size of the translator's streams: a few large reads and writes
// per pass instead of many small ones.
inline constexpr std::size_t kStreamBuffer = 1 << 16;

// Collects lines and hands them to the stream in blocks of kStreamBuffer.
// What is collected reaches the stream also when a run stops half-way.
class LineWriter {
 public:
  explicit LineWriter(std::FILE* file) : file_(file) { buf_.reserve(kStreamBuffer + 1024); }
  ~LineWriter() { flush(); }
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // Writes `line` and a line end.
  void put(std::string_view line) {
    buf_.append(line);
    buf_ += '\n';
    if (buf_.size() >= kStreamBuffer) flush();
  }
  // Writes what is collected and closes the stream; false on failure.
  bool close();
  // Hands what is collected to the stream, which stays open.
  void flush();

 private:
  std::FILE* file_;
  std::string buf_;
};

// A growable block of bytes whose new bytes are left as they are: a
// reader writes every byte before it looks at it, and clearing 64 KB for
// each of a run's readers was half of a small translation's time.
class ReadBuffer {
 public:
  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  void resize(std::size_t n) {
    auto grown = std::make_unique_for_overwrite<char[]>(n);
    if (size_ > 0) std::memcpy(grown.get(), bytes_.get(), std::min(n, size_));
    bytes_ = std::move(grown);
    size_ = n;
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
};

class LineReader {
 public:
  // Opens `name` for reading; "Can't open file" and status 1 on failure,
  // also for a directory. Source limits (line length, line count, NUL
  // bytes) apply to the source and the work file, not to the output.
  LineReader(Translator& t, const std::string& name, bool sourceLimits = true);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads the next line into `line`; false at the end of the file.
  bool next(std::string& line) {
    std::string_view whole;
    if (!takeLine(whole)) return nextSlow(line);
    // Cheaper than assign() into the caller's buffer, which has room by now.
    line.clear();
    line.append(whole);
    if (cleansOrCopies_) finish(line);
    return true;
  }
  // The same without a copy: `line` views the reader's own text and stays
  // valid until the next call.
  bool next(std::string_view& line) {
    if (!takeLine(line)) return nextSlow(line);
    if (cleansOrCopies_) finish(line);
    return true;
  }
  int lineNumber() const { return lineNumber_; }
  // Whether an earlier read left the marks of the lines the clean-up
  // changes in the translator's cleanedLineChanges.
  bool knowsCleanLines() const { return known_; }
  // The DEFtype letters as the lines read so far leave them.
  const DefLetters& defLetters() const { return letters_; }

 private:
  // A line that the buffer holds whole and that keeps the limits, taken
  // without a call: most lines. The others take the long way, which
  // reads on or stops the run.
  bool takeLine(std::string_view& line) {
    const char* text = buf_.data() + pos_;
    const char* nl = static_cast<const char*>(std::memchr(text, '\n', end_ - pos_));
    if (!nl) return false;
    std::size_t n = static_cast<std::size_t>(nl - text);
    std::size_t after = pos_ + n + 1;
    if (n > 0 && text[n - 1] == '\r' && !readsCopy_) --n;
    if (sourceLimits_ && (lineNumber_ + 1 >= kMaxLines ||
                          n > static_cast<std::size_t>(kMaxLineLength) || nul_ < pos_ + n))
      return false;
    pos_ = after;
    ++lineNumber_;
    line = std::string_view(text, n);
    return true;
  }
  bool nextSlow(std::string& line);
  bool nextSlow(std::string_view& line);
  void finish(std::string& line);
  void finish(std::string_view& line);
  bool refill();
  std::size_t readCopy(char* to, std::size_t size);
  bool nextRaw(std::string_view& line);
  bool knownClean(std::size_t i) const;
  void takeCopy();
  void startCopy();
  void keepCopy();
  void clean(std::string& line);
  void keepLineChanges();
  [[noreturn]] void sourceLineError(std::size_t n);

  Translator& t_;
  std::FILE* file_ = nullptr;
  // The translator's clean copy of the source, read in its place: not
  // closed here.
  bool readsCopy_ = false;
  long long copyOffset_ = 0;  // where this reader stands in the copy
  // The file is read in blocks; [pos_, end_) is not yet handed out.
  ReadBuffer buf_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  // The first NUL byte at or after pos_, or end_: one search per block
  // instead of one per line. (A line that held it has stopped the run.)
  std::size_t nul_ = 0;
  bool atEnd_ = false;
  int lineNumber_ = 0;
  bool sourceLimits_;
  // With -Q the work file keeps the literal forms its first clean-up gave
  // (they mark QuickBASIC's types) and is not cleaned again.
  bool clean_;
  bool cleansOrCopies_ = false;  // a line read needs finish()
  // The file's name, size and time; whether the translator already holds
  // the lines that the clean-up changes, else those found so far.
  std::string identity_;
  bool known_ = false;
  std::vector<bool> changes_;
  DefLetters letters_;
  // The first whole read writes the clean lines to a file of their own,
  // which the later reads of the source take as they stand.
  std::FILE* copyFile_ = nullptr;
  std::unique_ptr<LineWriter> copy_;
  // The clean text of the line handed out as a view.
  std::string cleaned_;
};

// Tells the readers of file `name`, just written, which of its lines the
// clean-up may change (the others are clean already). The clean copy of
// the file read before goes.
void noteCleanedFile(Translator& t, const std::string& name, std::vector<bool> changes);

// The message of every open failure.
[[noreturn]] void cantOpen(Translator& t, const std::string& name);

}  // namespace vorn
