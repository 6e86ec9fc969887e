#include "core/def_letters.h"

#include <cctype>
#include <string>

#include "core/labels.h"

namespace vorn {

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

int letterIndex(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

bool isSingle(char type) { return type == '!' || type == DefLetters::kNoDefType; }

// The type a DEFtype keyword gives, or '\0'.
char defTypeOf(const std::string& word) {
  if (word.size() != 6 || word.compare(0, 3, "DEF") != 0) return '\0';
  if (word == "DEFINT") return '%';
  if (word == "DEFLNG") return '&';
  if (word == "DEFSNG") return '!';
  if (word == "DEFDBL") return '#';
  if (word == "DEFSTR") return '$';
  return '\0';
}

// Statements whose names are none of the scope's variables, or that may
// come before the DEFtype statements in QuickBASIC's own layout.
bool isQuietStatement(const std::string& word) {
  return word == "DECLARE" || word == "CONST" || defTypeOf(word) != '\0';
}

}  // namespace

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
    for (int c = from; c <= to; ++c) current_[c] = type;
  }
}

// False when names of this letter had another type at their first use in
// the scope: QuickBASIC would give them two types, vorn one per scope.
bool DefLetters::use(int letter) {
  std::array<char, 26>& used = inProcedure_ ? procedureUsed_ : moduleUsed_;
  if (used[letter] == 0) {
    used[letter] = current_[letter];
    return true;
  }
  return used[letter] == current_[letter] ||
         (isSingle(used[letter]) && isSingle(current_[letter]));
}

DefLetters::Word DefLetters::word(std::string_view word, char suffix, bool beforeAs,
                                  bool beforeColon, std::string_view statement) {
  Word result;
  std::string u = upper(word);
  bool first = atStart_;
  atStart_ = false;
  if (first) {
    quietStatement_ = isQuietStatement(u) || inType_;
    if (char type = defTypeOf(u)) define(type, statement.substr(word.size()));
    if (u == "SUB" || u == "FUNCTION") {
      module_ = current_;
      procedureUsed_ = {};
      inProcedure_ = true;
      skipNext_ = u == "SUB";
      return result;
    }
    if (u == "TYPE") inType_ = quietStatement_ = true;
    afterEnd_ = u == "END";
    if (beforeColon) return result;  // a label
  } else if (afterEnd_) {
    afterEnd_ = false;
    if (u == "SUB" || u == "FUNCTION") {
      current_ = module_;
      inProcedure_ = false;
    }
    if (u == "TYPE") inType_ = false;
  }
  if (u == "THEN" || u == "ELSE") atStart_ = true;
  if (u == "GOTO" || u == "GOSUB" || u == "RESTORE" || u == "RESUME" || u == "RETURN")
    skipRest_ = true;
  if (u == "CALL" || u == "AS") skipNext_ = true;
  if ((suffix && isReservedWord(u + suffix)) || isReservedWord(u)) return result;
  bool skip = skipNext_ || skipRest_ || quietStatement_ || beforeAs;
  skipNext_ = false;
  // A field of a record follows its TYPE; a DEF FN name the letter after FN.
  if (word.find('.') != std::string_view::npos) return result;
  bool defFn = u.size() > 2 && u.compare(0, 2, "FN") == 0;
  int letter = letterIndex(word[defFn ? 2 : 0]);
  if (letter < 0) return result;
  char type = current_[letter];
  // DECLARE lines and CONST names lose a '!' as ever: they are no
  // variables of the scope.
  if (suffix == '!') result.dropSuffix = isSingle(type) || quietStatement_;
  else if (suffix) result.dropSuffix = suffix == type;
  if (!skip && !inType_) result.conflict = !use(letter);
  return result;
}

void DefLetters::endStatement() {
  atStart_ = true;
  afterEnd_ = skipNext_ = skipRest_ = quietStatement_ = false;
}

}  // namespace vorn
