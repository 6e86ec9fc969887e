#include "core/def_letters.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/labels.h"

namespace vorn {

namespace {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The words that steer the letters. Every one is a reserved word.
enum class Key : unsigned char {
  None, Sub, Function, Type, End, Then, Else, Call, As, Declare, Const,
  Goto, Gosub, Restore, Resume, Return,  // labels follow
  DefInt, DefLng, DefSng, DefDbl, DefStr,
};

struct KeyWord {
  std::string_view text;
  Key key;
};

// In the order of their first letters (see kKeysFrom).
constexpr KeyWord kKeys[] = {
    {"AS", Key::As},         {"CALL", Key::Call},       {"CONST", Key::Const},
    {"DECLARE", Key::Declare}, {"DEFINT", Key::DefInt}, {"DEFLNG", Key::DefLng},
    {"DEFSNG", Key::DefSng}, {"DEFDBL", Key::DefDbl},   {"DEFSTR", Key::DefStr},
    {"END", Key::End},       {"ELSE", Key::Else},       {"FUNCTION", Key::Function},
    {"GOTO", Key::Goto},     {"GOSUB", Key::Gosub},     {"RESTORE", Key::Restore},
    {"RESUME", Key::Resume}, {"RETURN", Key::Return},   {"SUB", Key::Sub},
    {"TYPE", Key::Type},     {"THEN", Key::Then},
};

static_assert([] {
  for (std::size_t i = 1; i < std::size(kKeys); ++i)
    if (kKeys[i].text[0] < kKeys[i - 1].text[0]) return false;
  return true;
}());

bool equalsUpper(std::string_view word, std::string_view upper) {
  if (word.size() != upper.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (upperAscii(word[i]) != upper[i]) return false;
  return true;
}

// Where the keys of each first letter begin in kKeys; those of letter n
// end where those of letter n + 1 begin.
constexpr std::array<unsigned char, 27> kKeysFrom = [] {
  std::array<unsigned char, 27> from{};
  for (int letter = 0, k = 0; letter <= 26; ++letter) {
    while (k < static_cast<int>(std::size(kKeys)) && kKeys[k].text[0] - 'A' < letter) ++k;
    from[letter] = static_cast<unsigned char>(k);
  }
  return from;
}();

// The lengths of the keys of each first letter, as bits: most words are
// ruled out by their first letter and length alone.
constexpr std::array<std::uint16_t, 26> kKeyLengths = [] {
  std::array<std::uint16_t, 26> lengths{};
  for (const KeyWord& k : kKeys)
    lengths[static_cast<std::size_t>(k.text[0] - 'A')] |=
        static_cast<std::uint16_t>(1u << k.text.size());
  return lengths;
}();

// The key of `word` in any case; Key::None for every other word.
Key keyOf(std::string_view word) {
  if (word.size() < 2 || word.size() > 8) return Key::None;
  int letter = DefLetters::letterIndex(word[0]);
  if (letter < 0 || ((kKeyLengths[letter] >> word.size()) & 1u) == 0) return Key::None;
  for (int k = kKeysFrom[letter]; k < kKeysFrom[letter + 1]; ++k)
    if (equalsUpper(word, kKeys[k].text)) return kKeys[k].key;
  return Key::None;
}

// The type a DEFtype keyword gives, or '\0'.
char defTypeOf(Key key) {
  switch (key) {
    case Key::DefInt: return '%';
    case Key::DefLng: return '&';
    case Key::DefSng: return '!';
    case Key::DefDbl: return '#';
    case Key::DefStr: return '$';
    default: return '\0';
  }
}

// Statements whose names are none of the scope's variables, or that may
// come before the DEFtype statements in QuickBASIC's own layout.
bool isQuietStatement(Key key) {
  return key == Key::Declare || key == Key::Const || defTypeOf(key) != '\0';
}

bool isProcedure(Key key) { return key == Key::Sub || key == Key::Function; }

}  // namespace

bool DefLetters::followedByAs(std::string_view text, std::size_t p) {
  auto at = [text](std::size_t q) { return q < text.size() ? text[q] : '\0'; };
  if (at(p) == '(') {
    int depth = 0;
    for (; p < text.size(); ++p) {
      if (text[p] == '(') ++depth;
      if (text[p] == ')' && --depth == 0) break;
    }
    ++p;
  }
  if (at(p) != ' ') return false;
  while (at(p) == ' ') ++p;
  return at(p) == 'A' && at(p + 1) == 'S' && at(p + 2) == ' ';
}

char DefLetters::letterType(char letter) const {
  int i = letterIndex(letter);
  return i < 0 ? kNoDefType : current_[i];
}

// 'A-C, X' after the keyword: ranges and single letters, to the end of
// the statement.
void DefLetters::define(char type, std::string_view letters) {
  for (std::size_t i = 0; i < letters.size() && letters[i] != ':'; ++i) {
    int from = letterIndex(letters[i]);
    if (from < 0 || (i + 1 < letters.size() && std::isalnum(static_cast<unsigned char>(letters[i + 1]))))
      continue;
    int to = from;
    std::size_t j = i + 1;
    while (j < letters.size() && letters[j] == ' ') ++j;
    if (j < letters.size() && letters[j] == '-') {
      ++j;
      while (j < letters.size() && letters[j] == ' ') ++j;
      if (j < letters.size() && letterIndex(letters[j]) >= 0) to = letterIndex(letters[j]);
      i = j;
    }
    for (int c = from; c <= to; ++c) {
      carryChanges_ += current_[c] != type;
      current_[c] = type;
    }
  }
}

// The first word of a statement; true when nothing more is to be done
// with it (a procedure's head, a label).
bool DefLetters::startStatement(int key, std::string_view rest, std::size_t length,
                                std::size_t after) {
  Key k = static_cast<Key>(key);
  quietStatement_ = isQuietStatement(k) || inType_;
  if (char type = defTypeOf(k)) define(type, rest.substr(length));
  if (isProcedure(k)) {
    carryChanges_ += module_ != current_ || !inProcedure_;
    module_ = current_;
    procedureUsed_ = {};
    inProcedure_ = true;
    skipNext_ = k == Key::Sub;
    return true;
  }
  if (k == Key::Type) {
    carryChanges_ += !inType_;
    inType_ = quietStatement_ = true;
  }
  afterEnd_ = k == Key::End;
  return after < rest.size() && rest[after] == ':';  // a label
}

// The word after END: 'END SUB' leaves the procedure, 'END TYPE' the TYPE.
void DefLetters::endWord(int key) {
  Key k = static_cast<Key>(key);
  afterEnd_ = false;
  if (isProcedure(k)) {
    carryChanges_ += current_ != module_ || inProcedure_;
    current_ = module_;
    inProcedure_ = false;
  }
  if (k == Key::Type) {
    carryChanges_ += inType_;
    inType_ = false;
  }
}

DefLetters::Word DefLetters::anyWord(std::string_view rest, std::size_t length, char suffix) {
  std::string_view word = rest.substr(0, length);
  std::size_t after = length + (suffix != '\0');
  Key key = keyOf(word);
  if (atStart_) {
    atStart_ = false;
    if (startStatement(static_cast<int>(key), rest, length, after)) return {};
  } else if (afterEnd_) {
    endWord(static_cast<int>(key));
  }
  if (key != Key::None) {
    if (key == Key::Then || key == Key::Else) atStart_ = true;
    if (key >= Key::Goto && key <= Key::Return) skipRest_ = true;
    if (key == Key::Call || key == Key::As) skipNext_ = true;
    return {};
  }
  // One letter is no reserved word, with or without a suffix, and has
  // neither a '.' nor FN.
  if (length == 1) return name(rest, 0, after, suffix);
  if (isReservedWord(word, suffix)) return {};
  // A field of a record follows its TYPE; a DEF FN name the letter after FN.
  for (char c : word)  // most names are short: no library call
    if (c == '.') {
      skipNext_ = false;
      return {};
    }
  bool defFn = word.size() > 2 && upperAscii(word[0]) == 'F' && upperAscii(word[1]) == 'N';
  return name(rest, defFn ? 2 : 0, after, suffix);
}

void DefLetters::endStatement() {
  atStart_ = true;
  afterEnd_ = skipNext_ = skipRest_ = quietStatement_ = false;
}

}  // namespace vorn
