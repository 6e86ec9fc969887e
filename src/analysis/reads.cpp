// One left-to-right walk over a line, with no statement split: ':', THEN
// and ELSE start a statement, and the first word of a statement decides
// which of its words can be variables.
#include "analysis/reads.h"

#include <array>
#include <cassert>
#include <cctype>
#include <cstring>
#include <string_view>

#include "core/basic_string.h"
#include "core/labels.h"

namespace vorn {

namespace {

// Character classes as tables: the scan asks for every character.
constexpr std::array<bool, 256> charClass(bool (*member)(unsigned char)) {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = member(static_cast<unsigned char>(c));
  return table;
}

constexpr std::array<bool, 256> kWordChars = charClass([](unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_';
});
constexpr std::array<bool, 256> kSuffixes = charClass([](unsigned char c) {
  return c == '%' || c == '&' || c == '!' || c == '#' || c == '$' || c == '?';
});

bool isWordChar(char c) { return kWordChars[static_cast<unsigned char>(c)]; }
bool isSuffix(char c) { return kSuffixes[static_cast<unsigned char>(c)]; }

// The characters of a name, with what the scan asks of a word: the walk
// over its characters tells whether they are all letters and whether
// one is a '.', without a second walk.
enum : unsigned char { kNameChar = 1, kLetterChar = 2, kDotChar = 4 };
constexpr std::array<unsigned char, 256> kNameClasses = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    if (kWordChars[c]) table[c] |= kNameChar;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) table[c] |= kLetterChar;
    if (c == '.') table[c] |= kDotChar;
  }
  return table;
}();

// What the main walk does at each character; kPass for the characters
// it only steps over (blanks, operators).
enum : unsigned char {
  kPass, kEnd, kQuote, kColon, kAmpersand, kDot, kOpen, kClose, kComma, kDigitStart, kLetterStart
};
constexpr std::array<unsigned char, 256> kScanClasses = [] {
  std::array<unsigned char, 256> table{};
  table[0] = table['\''] = kEnd;
  table['"'] = kQuote;
  table[':'] = kColon;
  table['&'] = kAmpersand;
  table['.'] = kDot;
  table['('] = kOpen;
  table[')'] = kClose;
  table[','] = kComma;
  for (int c = '0'; c <= '9'; ++c) table[c] = kDigitStart;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = table[c + 'a' - 'A'] = kLetterStart;
  return table;
}();

// Whether `word` is `upper` (capitals only) in any case: the scan
// compares words with keywords without an upper-case copy.
bool isWord(std::string_view word, std::string_view upper) {
  if (word.size() != upper.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// 'FN' in any case: the name of a DEF FN.
bool startsWithFn(std::string_view word) {
  return word.size() >= 2 && (word[0] | 0x20) == 'f' && (word[1] | 0x20) == 'n';
}

// Which words of a statement can be variables, by its first word.
enum class Part { kExpressions, kSubscriptsOnly, kNothing };

char upperFirst(std::string_view word) {
  char c = word[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// What the first word of a statement makes of the words after it. Each
// keyword is compared only with words of its first letter.
struct FirstWord {
  Part part = Part::kExpressions;
  bool remark = false;    // REM
  bool data = false;      // DATA
  bool line = false;      // LINE
  bool skipName = false;  // the SUB after CALL, the attribute after SET
  bool def = false;       // DEF FN
};

FirstWord firstWord(std::string_view w) {
  FirstWord f;
  switch (upperFirst(w)) {
    case 'R':
      f.remark = isWord(w, "REM");
      if (isWord(w, "REDIM")) f.part = Part::kSubscriptsOnly;
      break;
    case 'D':
      if (isWord(w, "DATA")) f.data = true;
      else if (isWord(w, "DIM")) f.part = Part::kSubscriptsOnly;
      else if (isWord(w, "DEF")) f.def = true;
      else if (isWord(w, "DECLARE") || isWord(w, "DEFINT") || isWord(w, "DEFLNG") ||
               isWord(w, "DEFSNG") || isWord(w, "DEFDBL") || isWord(w, "DEFSTR"))
        f.part = Part::kNothing;
      break;
    case 'C':
      if (isWord(w, "CONST") || isWord(w, "COMMON")) f.part = Part::kNothing;
      f.skipName = isWord(w, "CALL");
      break;
    case 'S':
      if (isWord(w, "SHARED") || isWord(w, "STATIC")) f.part = Part::kNothing;
      f.skipName = isWord(w, "SET");
      break;
    case 'E':
      if (isWord(w, "ERASE")) f.part = Part::kNothing;
      break;
    case 'O':
      if (isWord(w, "OPTION")) f.part = Part::kNothing;
      break;
    case 'T':
      if (isWord(w, "TYPE")) f.part = Part::kNothing;
      break;
    case 'L':
      f.line = isWord(w, "LINE");
      break;
    default:
      break;
  }
  return f;
}

// The rest of the statement after one of these names labels.
bool isJump(std::string_view w) {
  switch (upperFirst(w)) {
    case 'G':
      return isWord(w, "GOTO") || isWord(w, "GOSUB");
    case 'R':
      return isWord(w, "RESTORE") || isWord(w, "RESUME") || isWord(w, "RETURN") ||
             isWord(w, "RUN");
    default:
      return false;
  }
}

// THEN and ELSE begin a statement.
bool beginsStatement(std::string_view w) {
  char first = upperFirst(w);
  return (first == 'T' && isWord(w, "THEN")) || (first == 'E' && isWord(w, "ELSE"));
}

class Scanner {
 public:
  Scanner(const std::string& line, LineReads& reads)
      : s_(line), text_(line.c_str()), reads_(reads) {}

  void run() {
    blanks();
    while (isDigit(at(p_))) ++p_;  // a line number
    for (;;) {
      // Blanks and operators ask for nothing: they are passed in a run.
      const char* c = text_ + p_;
      unsigned char k;
      while ((k = kScanClasses[static_cast<unsigned char>(*c)]) == kPass) ++c;
      p_ = static_cast<std::size_t>(c - text_);
      switch (k) {
        case kEnd:
          return;
        case kQuote:
          skipString();
          break;
        case kColon:
          ++p_;
          newStatement();
          break;
        case kAmpersand:
          skipRadixNumber();
          break;
        case kDot:
          if (isDigit(at(p_ + 1))) {
            skipNumber();
          } else if (isLetter(at(p_ + 1))) {
            ++p_;  // a field of a record element: 'c(1).Suit'
            word();
          } else {
            ++p_;
          }
          break;
        case kOpen: ++depth_; ++p_; break;
        case kClose: --depth_; ++p_; break;
        case kComma:
          if (depth_ == 0) ++commas_;
          ++p_;
          break;
        case kDigitStart:
          skipNumber();
          break;
        default:  // a letter
          if (!takeWord()) return;
      }
    }
  }

 private:
  // The scan never steps past the end of the line, where c_str() has its
  // NUL: every step is over a character other than NUL.
  char at(std::size_t p) const {
    assert(p <= s_.size());
    return text_[p];
  }
  void blanks() {
    while (at(p_) == ' ' || at(p_) == '\t') ++p_;
  }

  void newStatement() {
    statementStart_ = true;
    part_ = Part::kExpressions;
    depth_ = commas_ = 0;
    lineStatement_ = skipName_ = false;
    fnParams_.clear();
  }

  void skipString() {
    std::size_t close = s_.find('"', p_ + 1);
    p_ = close == std::string_view::npos ? s_.size() : close + 1;
  }

  // '12', '.5', '1E-3', '2.5D+2', '70000&', '3#', and the C forms that
  // the source clean-up has made of some: '0x1F', '6L', '1.5f'.
  void skipNumber() {
    for (;;) {
      while (isWordChar(at(p_))) ++p_;
      char e = static_cast<char>(at(p_ - 1) & ~0x20);  // compared with letters only
      bool sign = at(p_) == '+' || at(p_) == '-';
      if (!(sign && (e == 'E' || e == 'D') && isDigit(at(p_ + 1)))) break;
      ++p_;
    }
    if (isSuffix(at(p_)) && at(p_) != '$' && at(p_) != '?') ++p_;
  }

  // '&H1F', '&O17', '&17'.
  void skipRadixNumber() {
    ++p_;
    if (std::strchr("HhOoBb", at(p_)) && at(p_) != 0) ++p_;
    while (isLetter(at(p_)) || isDigit(at(p_))) ++p_;
    if (at(p_) == '&') ++p_;
  }

  // A name with its suffix.
  std::string_view word() {
    std::size_t start = p_;
    while (isWordChar(at(p_))) ++p_;
    if (isSuffix(at(p_))) ++p_;
    return s_.substr(start, p_ - start);
  }

  // The same for a word the scan judges: every reserved word is two
  // letters or more, with at most a '$' at its end, so that names such
  // as 'X', 'I%' or 'A1' need no look-up.
  std::string_view word(bool& mayBeReserved, bool& dotted) {
    const char* start = text_ + p_;
    const char* p = start;
    unsigned char all = kLetterChar, any = 0;
    for (unsigned char k; (k = kNameClasses[static_cast<unsigned char>(*p)]) & kNameChar; ++p) {
      all &= k;
      any |= k;
    }
    char suffix = *p;
    bool suffixed = isSuffix(suffix);
    if (suffixed) ++p;
    std::size_t size = static_cast<std::size_t>(p - start);
    p_ += size;
    mayBeReserved = size >= 2 && (all & kLetterChar) && (!suffixed || suffix == '$');
    dotted = any & kDotChar;
    return std::string_view(start, size);
  }

  bool nextIs(char c) const {
    std::size_t p = p_;
    while (at(p) == ' ') ++p;
    return at(p) == c;
  }

  // The items between the '(' that follows and its ')'; 0 for '()'.
  int subscriptCount() const {
    std::size_t p = s_.find('(', p_) + 1;
    int depth = 1, count = 1;
    bool empty = true, quote = false;
    for (; p < s_.size() && depth > 0; ++p) {
      char c = s_[p];
      if (c == '"') quote = !quote;
      if (quote) continue;
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (c == ',' && depth == 1) ++count;
      if (c != ' ' && depth > 0) empty = false;
    }
    return empty ? 0 : count;
  }

  // At the end of the line, ':', a remark or ELSE.
  bool endsStatement() const {
    std::size_t p = p_;
    while (at(p) == ' ') ++p;
    char c = at(p);
    if (c == 0 || c == ':' || c == '\'') return true;
    return s_.compare(p, 4, "ELSE") == 0 && !isWordChar(at(p + 4));
  }

  // 'DEF FNArea (W, H) = W * H': the parameters are the macro's own.
  void skipFunctionHead() {
    blanks();
    std::size_t start = p_;
    std::string_view name = word();
    if (!startsWithFn(name)) {
      p_ = start;
      return;
    }
    blanks();
    if (at(p_) != '(') return;
    ++p_;
    // A blank may stand before the ')': 'DEF FNArea (W, H ) = W * H * K'
    // has the parameters W and H, and K is read.
    while (at(p_) != 0 && at(p_) != ')') {
      blanks();
      if (isLetter(at(p_))) fnParams_.push_back(word());
      else if (at(p_) != ')' && at(p_) != 0) ++p_;
    }
    if (at(p_) == ')') ++p_;
  }

  void skipData() {
    bool quote = false;
    while (at(p_) != 0 && (quote || at(p_) != ':')) quote ^= s_[p_++] == '"';
  }

  // Returns false where the rest of the line is a remark.
  bool takeWord() {
    bool mayBeReserved, dotted;
    std::string_view w = word(mayBeReserved, dotted);
    // Every word compared below is letters only, in any case; 'FN' is
    // tested on the word itself.
    bool reserved = mayBeReserved && isReservedWord(w);
    if (statementStart_) {
      statementStart_ = false;
      bool label = lineStart_ && at(p_) == ':' && !reserved;
      lineStart_ = false;
      if (label) return true;
      FirstWord first = firstWord(w);
      if (first.remark) return false;
      if (first.data) {
        skipData();
        return true;
      }
      part_ = first.part;
      lineStatement_ = first.line;
      skipName_ = first.skipName;
      if (first.def) skipFunctionHead();
      // A word alone: a label after THEN or ELSE, or a SUB without
      // arguments.
      if (!reserved && endsStatement()) return true;
    }
    if (reserved) {
      if (beginsStatement(w)) newStatement();
      if (isJump(w)) part_ = Part::kNothing;
      return true;
    }
    if (part_ == Part::kNothing || (part_ == Part::kSubscriptsOnly && depth_ == 0)) return true;
    if (skipName_) {
      skipName_ = false;
      return true;
    }
    if (startsWithFn(w) || dotted) return true;
    if (nextIs('(')) {
      if (int subscripts = subscriptCount()) reads_.elements.emplace_back(w, subscripts);
      return true;
    }
    // 'LINE (a, b)-(c, d), k, BF': the box, no variable.
    if (lineStatement_ && commas_ >= 2 && (isWord(w, "B") || isWord(w, "BF")) && endsStatement())
      return true;
    for (std::string_view p : fnParams_)
      if (p == w) return true;
    reads_.names.emplace_back(w);
    return true;
  }

  std::string_view s_;  // a view of its own: no reload of the line's size after each step
  const char* text_;    // its characters, NUL-terminated
  LineReads& reads_;
  std::size_t p_ = 0;
  bool statementStart_ = true;
  bool lineStart_ = true;
  Part part_ = Part::kExpressions;
  int depth_ = 0;
  int commas_ = 0;  // at depth 0, in this statement
  bool lineStatement_ = false;
  bool skipName_ = false;
  std::vector<std::string_view> fnParams_;
};

}  // namespace

void scanReads(ReadScanState& state, const std::string& line, LineReads& reads) {
  if (state.inType) {
    if (startsWith(line, "END TYPE")) state.inType = false;
    return;
  }
  if (startsWith(line, "TYPE ")) {
    state.inType = true;
    return;
  }
  Scanner(line, reads).run();
}

}  // namespace vorn
