#include "core/labels.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <iterator>

#include "core/basic_string.h"

namespace vorn {

namespace {

// Sorted, for the reader.
constexpr std::string_view kReserved[] = {
    "ABS", "ACCESS", "ALIAS", "AND", "ANY", "APPEND", "AS", "ASC", "ATN", "BASE", "BEEP",
    "BINARY", "BLOAD", "BSAVE", "BYVAL", "CALL", "CALLS", "CASE", "CDBL", "CDECL", "CHAIN",
    "CHDIR", "CHR$", "CINT", "CIRCLE", "CLEAR", "CLNG", "CLOSE", "CLS", "COLOR", "COM",
    "COMMAND$", "COMMON", "CONST", "COS", "CSNG", "CSRLIN", "CVD", "CVDMBF", "CVI", "CVL",
    "CVS", "CVSMBF", "DATA", "DATE$", "DECLARE", "DEF", "DEFDBL", "DEFINT", "DEFLNG",
    "DEFSNG", "DEFSTR", "DIM", "DO", "DOUBLE", "DRAW", "ELSE", "ELSEIF", "END", "ENVIRON",
    "ENVIRON$", "EOF", "EPRINT", "EQV", "ERASE", "ERDEV", "ERDEV$", "ERL", "ERR", "ERROR",
    "EXIT", "EXP", "FAREA", "FIELD", "FILEATTR", "FILES", "FIX", "FOR", "FRE", "FREEFILE",
    "FUNCTION", "GCGET", "GET", "GETCOL", "GIFINFO", "GOSUB", "GOTO", "HEX$", "IF", "IMP",
    "INKEY$", "INP", "INPUT", "INPUT$", "INSTR", "INT", "INTEGER", "IOCTL", "IOCTL$", "IS",
    "KEY", "KILL", "LBOUND", "LCASE$", "LEFT$", "LEN", "LET", "LINE", "LIST", "LOADGIF",
    "LOC", "LOCAL", "LOCATE", "LOCK", "LOF", "LOG", "LONG", "LOOP", "LPOS", "LPRINT", "LSET",
    "LTRIM$", "MARKER", "MID$", "MKD$", "MKDIR", "MKDMBF$", "MKI$", "MKL$", "MKS$", "MKSMBF$",
    "MOD", "NAME", "NEXT", "NOT", "OCT$", "OFF", "ON", "OPEN", "OPTION", "OR", "OUT",
    "OUTPUT", "PAINT", "PALETTE", "PAUSE", "PCOPY", "PEEK", "PEN", "PLAY", "PLINE", "PMAP",
    "PMARKER", "POINT", "POKE", "POS", "PRESET", "PRINT", "PSET", "PUT", "RANDOM",
    "RANDOMIZE", "READ", "REDIM", "REM", "RESET", "RESTORE", "RESUME", "RETURN", "RIGHT$",
    "RMDIR", "RND", "RSET", "RTRIM$", "RUN", "SADD", "SAVEGIF", "SCREEN", "SEEK", "SEG",
    "SELECT", "SET", "SETMEM", "SGN", "SHARED", "SHELL", "SIGNAL", "SIN", "SINGLE", "SLEEP",
    "SOUND", "SPACE$", "SPC", "SQR", "STATIC", "STEP", "STICK", "STOP", "STR$", "STRIG",
    "STRING", "STRING$", "SUB", "SWAP", "SYSTEM", "TAB", "TAN", "THEN", "TIME$", "TIMER",
    "TO", "TROFF", "TRON", "TYPE", "UBOUND", "UCASE$", "UEVENT", "UNLOCK", "UNTIL", "USING",
    "VAL", "VARPTR", "VARPTR$", "VARSEG", "VIEW", "WAIT", "WEND", "WHILE", "WIDTH",
    "WINDOW", "WRITE", "XANIM", "XCLIP", "XCLOSE", "XCLS", "XCURSOR", "XGETGE", "XNOCLI",
    "XOR", "XPOINTER", "XREQST", "XSELWI", "XTEXT", "XTITLE", "XUPDATE", "XWARP",
    "XWINDOW",
};

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Letters in upper case, other bytes as they are: one load per character.
constexpr std::array<char, 256> kUpper = [] {
  std::array<char, 256> upper{};
  for (int c = 0; c < 256; ++c)
    upper[c] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return upper;
}();

constexpr char upperAscii(char c) { return kUpper[static_cast<unsigned char>(c)]; }

// Every pass asks for nearly every word of the source. The list is in
// alphabetical order and every word begins with two letters, so the words
// that begin with the same two letters stand together: a look-up compares
// the word, in upper case and without a copy, with those of its length in
// its group alone (a few at most).
constexpr std::size_t kOtherSecond = 26;

constexpr std::size_t secondIndex(char c) {
  char u = upperAscii(c);
  return u >= 'A' && u <= 'Z' ? static_cast<std::size_t>(u - 'A') : kOtherSecond;
}

constexpr std::size_t groupOf(char first, char second) {
  return static_cast<std::size_t>(upperAscii(first) - 'A') * (kOtherSecond + 1) +
         secondIndex(second);
}

constexpr std::size_t kGroups = 26 * (kOtherSecond + 1);

// Where each group begins in kReserved; group g ends where g + 1 begins.
constexpr std::array<std::uint8_t, kGroups + 1> kGroupStart = [] {
  std::array<std::uint8_t, kGroups + 1> start{};
  std::size_t n = 0;
  for (std::size_t g = 0; g <= kGroups; ++g) {
    while (n < std::size(kReserved) && groupOf(kReserved[n][0], kReserved[n][1]) < g) ++n;
    start[g] = static_cast<std::uint8_t>(n);
  }
  return start;
}();

static_assert(std::size(kReserved) < 256);
static_assert([] {
  for (std::size_t n = 0; n < std::size(kReserved); ++n) {
    std::string_view w = kReserved[n];
    if (w.size() < 2 || secondIndex(w[1]) == kOtherSecond) return false;
    if (n > 0 && groupOf(kReserved[n - 1][0], kReserved[n - 1][1]) > groupOf(w[0], w[1]))
      return false;
  }
  return true;
}());

// Whether `word`, with `extra` after it unless that is '\0', is in the
// list; word[0] is a letter and the word has two characters with `extra`.
constexpr bool inList(std::string_view word, char extra) {
  std::size_t size = word.size() + (extra != '\0');
  char second = word.size() > 1 ? word[1] : extra;
  std::size_t g = groupOf(word[0], second);
  for (std::size_t i = kGroupStart[g]; i < kGroupStart[g + 1]; ++i) {
    std::string_view entry = kReserved[i];
    if (entry.size() != size) continue;
    std::size_t k = 2;
    while (k < word.size() && upperAscii(word[k]) == entry[k]) ++k;
    if (k >= word.size() && (extra == '\0' || upperAscii(extra) == entry[size - 1])) return true;
  }
  return false;
}

static_assert([] {
  for (std::string_view w : kReserved)
    if (!inList(w, '\0') || !inList(w.substr(0, w.size() - 1), w.back())) return false;
  return !inList("PRIN", '\0') && !inList("PRINTS", '\0') && inList("print", '\0');
}());

constexpr std::size_t kLongest = [] {
  std::size_t n = 0;
  for (std::string_view w : kReserved) n = std::max(n, w.size());
  return n;
}();

// Few words end in a suffix, none of them short: 'X%' needs no look-up.
constexpr std::size_t kShortestSuffixed = [] {
  std::size_t n = kLongest;
  for (std::string_view w : kReserved)
    if (std::string_view("$%&!#").find(w.back()) != std::string_view::npos)
      n = std::min(n, w.size());
  return n;
}();

}  // namespace

bool isReservedWord(std::string_view word) {
  if (word.size() < 2 || word.size() > kLongest || !isLetter(word[0])) return false;
  return inList(word, '\0');
}

bool isReservedWord(std::string_view word, char suffix) {
  if (suffix == '\0' || word.size() >= kLongest) return isReservedWord(word);
  if (word.size() + 1 < kShortestSuffixed) return isReservedWord(word);
  if (!isLetter(word[0])) return false;
  return inList(word, suffix) || inList(word, '\0');
}

bool isLabelName(std::string_view text) {
  if (text.empty() || !isLetter(text[0])) return false;
  for (char c : text)
    if (!isLetter(c) && !isDigit(c) && c != '.') return false;
  return !isReservedWord(text);
}

std::string cLabel(std::string_view target) {
  std::string label = "Lab_";
  if (!target.empty() && isDigit(target[0])) return label.append(target);
  for (char c : upper(target)) label += c == '.' ? '_' : c;
  return label;
}

}  // namespace vorn
