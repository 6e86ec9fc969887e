#include "core/labels.h"

#include <algorithm>
#include <unordered_set>
#include <iterator>
#include <cctype>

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

}  // namespace

// Every pass asks for every word of the source: a hash look-up of the
// word in upper case, in a buffer of its own.
bool isReservedWord(std::string_view word) {
  static constexpr std::size_t kLongest = [] {
    std::size_t n = 0;
    for (std::string_view w : kReserved) n = std::max(n, w.size());
    return n;
  }();
  static const std::unordered_set<std::string_view> kWords(std::begin(kReserved),
                                                           std::end(kReserved));
  if (word.empty() || word.size() > kLongest) return false;
  char buffer[kLongest];
  for (std::size_t i = 0; i < word.size(); ++i)
    buffer[i] = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
  return kWords.count(std::string_view(buffer, word.size())) != 0;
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
