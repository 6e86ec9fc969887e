// Keyword tables of the dialect, as data, and the look-ups over them.
#include "keywords.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tarn {

namespace {

// Holds the dialect's vocabulary as constant tables and answers three questions over them: what
// class a complete word has, whether a word is an attribute of SET, and how long a keyword
// starting at a given position is. The look-ups ignore case by folding the caller's text to upper
// case, never the table entries. A word's class carries its context rule: keywordLengthAt applies
// it to raw text, while assignRole in classify.cpp applies it to finished tokens, so a change of
// class affects both. Nothing here keeps state between calls.
struct WordEntry {
  std::string_view text;
  WordClass wordClass;
};

// assignRole turns Reserved words into keywords wherever they stand and Function words into
// functions. CallFunction words need a "(" next, and StatementWord words must start a statement
// without "=" after them, so programs can still use those as variable names.
constexpr WordClass R = WordClass::Reserved;
constexpr WordClass F = WordClass::Function;
constexpr WordClass C = WordClass::CallFunction;
constexpr WordClass S = WordClass::StatementWord;

// Entries must be in upper case, or no look-up finds them. A "$" belongs to the word: STRING is
// reserved, STRING$ is a function. A repeated word needs the same class in each place, because
// classOfWord stops at the first.
constexpr WordEntry kWords[] = {
    // statements and the words inside them
    {"REM", R}, {"END", R}, {"SUB", R}, {"FUNCTION", R}, {"SHARED", R},
    {"DECLARE", R}, {"CONST", R}, {"DIM", R}, {"IF", R}, {"THEN", R}, {"ELSE", R},
    {"ELSEIF", R}, {"DO", R}, {"WHILE", R}, {"UNTIL", R}, {"LOOP", R}, {"WEND", R},
    {"PRINT", R}, {"LINE", R}, {"INPUT", R}, {"LOCATE", R}, {"COLOR", R}, {"CLS", R},
    {"GOTO", R}, {"GOSUB", R}, {"CALL", R}, {"LET", R}, {"FOR", R}, {"TO", R},
    {"STEP", R}, {"NEXT", R}, {"OPEN", R}, {"OUTPUT", R}, {"APPEND", R}, {"RANDOM", R},
    {"BINARY", R}, {"AS", R}, {"CLOSE", R}, {"RETURN", R}, {"RANDOMIZE", R},
    {"SHELL", R}, {"EXIT", R}, {"STATIC", R}, {"INTEGER", R}, {"LONG", R},
    {"SINGLE", R}, {"DOUBLE", R}, {"STRING", R},
    // declarations, arrays, records and DATA
    {"DEFINT", R}, {"DEFLNG", R}, {"DEFSNG", R}, {"DEFDBL", R}, {"DEFSTR", R},
    {"TYPE", R}, {"DATA", R}, {"READ", R}, {"RESTORE", R}, {"REDIM", R}, {"ERASE", R},
    {"COMMON", R}, {"OPTION", R}, {"BASE", R},
    // QuickBASIC statements and the words inside them, beyond the dialect
    {"SELECT", R}, {"CASE", R}, {"IS", R}, {"DEF", R}, {"ON", R}, {"SWAP", R},
    {"BEEP", R}, {"SLEEP", R}, {"SYSTEM", R}, {"STOP", R}, {"WIDTH", R}, {"KEY", R},
    {"USING", R},
    {"USING", R}, {"WRITE", R}, {"SLEEP", R}, {"ERROR", R}, {"RESUME", R},
    {"KILL", R}, {"MKDIR", R}, {"RMDIR", R}, {"CHDIR", R}, {"LSET", R}, {"RSET", R},
    // PC hardware statements (translated as no-ops)
    {"OUT", R}, {"POKE", R}, {"DEF", R}, {"SEG", R}, {"PLAY", R}, {"SOUND", R},
    {"WIDTH", R}, {"KEY", R}, {"OFF", R}, {"WAIT", R}, {"BEEP", R},
    // operators written as words
    {"AND", R}, {"OR", R}, {"NOT", R}, {"XOR", R}, {"EQV", R}, {"IMP", R}, {"MOD", R},
    // graphics words that QuickBASIC reserves as well
    {"SCREEN", R}, {"CIRCLE", R}, {"PSET", R}, {"GET", R}, {"PUT", R}, {"PALETTE", R},
    {"XWINDOW", R},
    // QuickBASIC's own graphics and timing statements
    {"PRESET", R}, {"PAINT", R}, {"DRAW", R}, {"VIEW", R}, {"WINDOW", R}, {"WAIT", R},
    {"PCOPY", R},
    // intrinsic functions and values
    {"CINT", F}, {"INT", F}, {"ABS", F}, {"ATN", F}, {"SQR", F}, {"LOG", F}, {"SIN", F},
    {"COS", F}, {"TAN", F}, {"EXP", F}, {"DATE$", F}, {"TIME$", F}, {"TIMER", F},
    {"RND", F}, {"INKEY$", F}, {"SPACE$", F}, {"RIGHT$", F}, {"LEFT$", F}, {"MID$", F},
    {"STR$", F}, {"CHR$", F}, {"ASC", F}, {"VAL", F}, {"LEN", F}, {"SGN", F}, {"EOF", F},
    {"COMMAND$", F},
    // QuickBASIC functions beyond the dialect
    {"INSTR", F}, {"UCASE$", F}, {"LCASE$", F}, {"POINT", F}, {"PMAP", F},
    {"LBOUND", F}, {"UBOUND", F}, {"LTRIM$", F}, {"RTRIM$", F},
    {"STRING$", F}, {"HEX$", F}, {"OCT$", F}, {"FIX", F}, {"CLNG", F}, {"CSNG", F},
    {"CDBL", F}, {"PEEK", F}, {"INP", F}, {"TAB", F}, {"SPC", F}, {"POS", F},
    {"CSRLIN", F}, {"INPUT$", F}, {"ENVIRON$", F}, {"ERR", F}, {"ERL", F}, {"LOF", F},
    {"VARPTR$", F}, {"VARPTR", F},
    {"FREEFILE", F}, {"LOC", F}, {"SEEK", F},
    // the dialect's own functions, common names in other programs
    {"MIN", C}, {"MAX", C}, {"EXISTS", C},
    // the dialect's own statements
    {"EPRINT", S}, {"PAUSE", S}, {"MARKER", S}, {"PLINE", S}, {"PMARKER", S},
    {"XUPDATE", S}, {"XCLS", S}, {"XSELWI", S}, {"XCLOSE", S}, {"XCURSOR", S},
    {"GETCOL", S}, {"SET", S}, {"SAVEGIF", S}, {"LOADGIF", S}, {"GIFINFO", S},
    {"XTEXT", S}, {"FAREA", S}, {"GCGET", S}, {"XPOINTER", S}, {"XTITLE", S},
    {"XREQST", S}, {"XCLIP", S}, {"XNOCLI", S}, {"XWARP", S}, {"XGETGE", S},
    {"XANIM", S},
};

// The size must equal the number of names: with fewer, the remaining elements would be empty views
// and an empty word would count as an attribute.
constexpr std::array<std::string_view, 13> kSetAttributes = {
    "PLCI", "LCOL", "LWID", "PMTS", "PMCI", "FASI", "FACI",
    "TXCI", "TFON", "TXAL", "BG",   "DRMD", "DMOD"};

// Requires pos <= text.size(), since the unsigned subtraction would wrap around otherwise.
bool matchesAt(std::string_view text, std::size_t pos, std::string_view word) {
  if (text.size() - pos < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[pos + i])) != word[i]) return false;
  }
  return true;
}

bool parenFollows(std::string_view text, std::size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  return pos < text.size() && text[pos] == '(';
}

}  // namespace

std::string toUpper(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char is needed because std::toupper is undefined for negative char values
  // other than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Matches whole words only; an ordinary name gives nullopt, which equals none of the classes
// assignRole compares it with.
std::optional<WordClass> classOfWord(std::string_view word) {
  const std::string upper = toUpper(word);
  for (const WordEntry& entry : kWords) {
    if (entry.text == upper) return entry.wordClass;
  }
  return std::nullopt;
}

bool isSetAttribute(std::string_view word) {
  const std::string upper = toUpper(word);
  return std::find(kSetAttributes.begin(), kSetAttributes.end(), upper) != kSetAttributes.end();
}

// Returns 0 when no keyword applies. What follows the match isn't checked for a word boundary, so
// FORMAT gives 3, for FOR.
std::size_t keywordLengthAt(std::string_view text, std::size_t pos, bool atStatementStart) {
  std::size_t longest = 0;
  for (const WordEntry& entry : kWords) {
    // Only a strictly longer entry can replace the match, so table order doesn't matter: INPUT$
    // gives 6, not the 5 of INPUT.
    if (entry.text.size() <= longest || !matchesAt(text, pos, entry.text)) continue;
    if (entry.wordClass == WordClass::StatementWord && !atStatementStart) continue;
    // "MAX (a, b)" gives 3, but "MAX = 3" gives 0.
    if (entry.wordClass == WordClass::CallFunction && !parenFollows(text, pos + entry.text.size())) {
      continue;
    }
    longest = entry.text.size();
  }
  return longest;
}

}  // namespace tarn
