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

// Every pass asks for nearly every word of the source, so the words sit in
// an open-addressing table built at compile time: a look-up hashes the word
// in upper case and compares it with one or two entries, without a copy.
constexpr std::size_t kSlots = 1024;  // a quarter full: probes stay short
constexpr std::uint8_t kNoEntry = 0xFF;
static_assert(std::size(kReserved) < kNoEntry);

constexpr std::size_t slotOf(std::uint32_t hash) { return hash & (kSlots - 1); }
constexpr std::size_t nextSlot(std::size_t i) { return (i + 1) & (kSlots - 1); }
constexpr std::uint32_t hashStep(std::uint32_t hash, char c) {
  return hash * 37u + static_cast<unsigned char>(c);
}

constexpr std::array<std::uint8_t, kSlots> kTable = [] {
  std::array<std::uint8_t, kSlots> table{};
  for (auto& slot : table) slot = kNoEntry;
  for (std::size_t n = 0; n < std::size(kReserved); ++n) {
    std::uint32_t hash = 0;
    for (char c : kReserved[n]) hash = hashStep(hash, c);
    std::size_t i = slotOf(hash);
    while (table[i] != kNoEntry) i = nextSlot(i);
    table[i] = static_cast<std::uint8_t>(n);
  }
  return table;
}();

constexpr std::uint32_t hashOf(std::string_view word) {
  std::uint32_t hash = 0;
  for (char c : word) hash = hashStep(hash, upperAscii(c));
  return hash;
}

// Whether `word`, with `extra` after it unless that is '\0', is in the
// table; `hash` is its hash.
constexpr bool inTable(std::uint32_t hash, std::string_view word, char extra) {
  std::size_t size = word.size() + (extra != '\0');
  for (std::size_t i = slotOf(hash); kTable[i] != kNoEntry; i = nextSlot(i)) {
    std::string_view entry = kReserved[kTable[i]];
    if (entry.size() != size) continue;
    std::size_t k = 0;
    while (k < word.size() && upperAscii(word[k]) == entry[k]) ++k;
    if (k == word.size() && (extra == '\0' || upperAscii(extra) == entry[k])) return true;
  }
  return false;
}

static_assert([] {
  for (std::string_view w : kReserved)
    if (!inTable(hashOf(w), w, '\0')) return false;
  return true;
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

// Most words that are asked about are names, and most names begin with
// two characters that no reserved word of their length begins with: the
// lengths of the reserved words by their first two letters rule them out
// before any hashing. Every reserved word begins with two letters.
constexpr std::size_t kOtherSecond = 26;

constexpr std::size_t secondIndex(char c) {
  char u = upperAscii(c);
  return u >= 'A' && u <= 'Z' ? static_cast<std::size_t>(u - 'A') : kOtherSecond;
}

static_assert(kLongest < 32);

constexpr std::array<std::array<std::uint32_t, kOtherSecond + 1>, 26> kLengthsByStart = [] {
  std::array<std::array<std::uint32_t, kOtherSecond + 1>, 26> lengths{};
  for (std::string_view w : kReserved)
    lengths[static_cast<std::size_t>(w[0] - 'A')][secondIndex(w[1])] |= 1u << w.size();
  return lengths;
}();

// Whether some reserved word of `size` characters begins with `first` and
// `second`.
constexpr bool mayBeReserved(char first, char second, std::size_t size) {
  char u = upperAscii(first);
  if (u < 'A' || u > 'Z' || size > kLongest) return false;
  return (kLengthsByStart[static_cast<std::size_t>(u - 'A')][secondIndex(second)] >> size) & 1u;
}

static_assert([] {
  for (std::string_view w : kReserved)
    if (!mayBeReserved(w[0], w[1], w.size()) || secondIndex(w[1]) == kOtherSecond) return false;
  return true;
}());

}  // namespace

bool isReservedWord(std::string_view word) {
  if (word.size() < 2 || !mayBeReserved(word[0], word[1], word.size())) return false;
  return inTable(hashOf(word), word, '\0');
}

bool isReservedWord(std::string_view word, char suffix) {
  if (suffix == '\0' || word.size() >= kLongest) return isReservedWord(word);
  if (word.size() + 1 < kShortestSuffixed) return isReservedWord(word);
  bool bare = word.size() >= 2 && mayBeReserved(word[0], word[1], word.size());
  bool suffixed = mayBeReserved(word[0], word[1], word.size() + 1);
  if (!bare && !suffixed) return false;
  std::uint32_t hash = hashOf(word);
  return (suffixed && inTable(hashStep(hash, upperAscii(suffix)), word, suffix)) ||
         (bare && inTable(hash, word, '\0'));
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
