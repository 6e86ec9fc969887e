// The DEFtype letters in force at each place of the source. QuickBASIC
// gives a name without a suffix the type of its first letter as the
// DEFINT, DEFLNG, DEFSNG, DEFDBL and DEFSTR statements above it set it (a
// procedure starts with the letters of the module text before it and
// keeps its own to itself); a name with the suffix of that type is the
// same variable. The clean-up of each line reports its words here, in
// order, so that every pass that reads the source sees the same names.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vorn {

class DefLetters {
 public:
  // The letter's type as a suffix character ('%', '&', '!', '#', '$');
  // kNoDefType where no DEFtype statement gave it one (SINGLE).
  static constexpr char kNoDefType = '.';

  DefLetters() {
    current_.fill(kNoDefType);
    module_ = current_;
  }

  // What the clean-up learns about a word outside strings and remarks.
  struct Word {
    bool dropSuffix = false;  // the suffix names the letter's own type
    bool conflict = false;    // the letter had another type at its first use
  };

  // `rest` is the rest of the line from the word on, `length` the length
  // of the name in it and `suffix` the suffix after the name ('\0' for
  // none). What follows tells a label (':'), a name declared with AS, and
  // the letters of a DEFtype statement.
  // A name of one letter inside a statement, the commonest word, is no
  // keyword nor reserved word: only its letter counts, without a call.
  Word word(std::string_view rest, std::size_t length, char suffix) {
    if (length == 1) {
      std::size_t after = 1 + (suffix != '\0');
      if (!atStart_ && !afterEnd_) return name(rest, 0, after, suffix);
      if (atStart_) return statementName(rest, after, suffix);
    }
    return anyWord(rest, length, suffix);
  }
  // A ':' outside strings, or the end of the line, ends the statement.
  void endStatement();

  // The place of a letter in the alphabet in either case, -1 for other bytes.
  static int letterIndex(char c) {
    char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z' ? lower - 'a' : -1;
  }
  char letterType(char letter) const;
  // What a line hands on to the clean-up of the lines after it is the
  // letters' types, the module's, and whether a procedure or a TYPE is
  // open. This counts the changes of them, so that a reader tells a line
  // that changed them by a look at the count before and after it.
  unsigned carryChanges() const { return carryChanges_; }
  // The type each letter had where the module text and the last procedure
  // first used a name beginning with it; 0 for letters unused.
  const std::array<char, 26>& moduleUses() const { return moduleUsed_; }
  const std::array<char, 26>& procedureUses() const { return procedureUsed_; }

 private:
  static bool isSingle(char type) { return type == '!' || type == kNoDefType; }
  // Whether ' AS ' follows in `text` from `p` on, after the bounds of an array.
  static bool followedByAs(std::string_view text, std::size_t p);

  Word anyWord(std::string_view rest, std::size_t length, char suffix);
  // A statement that begins with a name of one letter, no keyword: what
  // anyWord does with it, without the look-ups (an assignment, or a label
  // before ':').
  Word statementName(std::string_view rest, std::size_t after, char suffix) {
    atStart_ = afterEnd_ = false;
    quietStatement_ = inType_;
    if (after < rest.size() && rest[after] == ':') return {};
    return name(rest, 0, after, suffix);
  }
  // The name whose type letter is rest[letterAt], its suffix (if any)
  // ending before `after`.
  [[gnu::always_inline]] Word name(std::string_view rest, std::size_t letterAt, std::size_t after,
                                   char suffix) {
    Word result;
    bool skip = skipNext_ || skipRest_ || quietStatement_;
    skipNext_ = false;
    int letter = letterIndex(rest[letterAt]);
    if (letter < 0) return result;
    char type = current_[letter];
    // DECLARE lines and CONST names lose a '!' as ever: they are no
    // variables of the scope.
    if (suffix == '!') result.dropSuffix = isSingle(type) || quietStatement_;
    else if (suffix) result.dropSuffix = suffix == type;
    // A name declared AS a type does not take its letter's. A letter whose
    // type agrees with its first use has nothing to note: most names.
    if (!skip && !inType_ && !agreesWithUse(letter) && !followedByAs(rest, after))
      result.conflict = !use(letter);
    return result;
  }
  // Whether the letter was used before with the type it has now, so that
  // use() would change nothing and report no conflict.
  bool agreesWithUse(int letter) const {
    char used = (inProcedure_ ? procedureUsed_ : moduleUsed_)[letter];
    return used != 0 && (used == current_[letter] || (isSingle(used) && isSingle(current_[letter])));
  }
  void define(char type, std::string_view letters);
  // False when names of this letter had another type at their first use in
  // the scope: QuickBASIC would give them two types, vorn one per scope.
  bool use(int letter) {
    std::array<char, 26>& used = inProcedure_ ? procedureUsed_ : moduleUsed_;
    if (used[letter] == 0) {
      used[letter] = current_[letter];
      return true;
    }
    return used[letter] == current_[letter] ||
           (isSingle(used[letter]) && isSingle(current_[letter]));
  }
  // `key` is the word's steering key (def_letters.cpp), 0 for none.
  bool startStatement(int key, std::string_view rest, std::size_t length, std::size_t after);
  void endWord(int key);

  std::array<char, 26> current_{};
  std::array<char, 26> module_{};
  std::array<char, 26> moduleUsed_{};
  std::array<char, 26> procedureUsed_{};
  bool inProcedure_ = false;
  bool inType_ = false;
  unsigned carryChanges_ = 0;
  // Where the words of the statement stand.
  bool atStart_ = true;
  bool afterEnd_ = false;
  bool skipNext_ = false;   // a SUB name, a label after CALL, a type after AS
  bool skipRest_ = false;   // labels after GOTO and friends
  bool quietStatement_ = false;  // DECLARE, CONST, DEF...: no names of the scope
};

}  // namespace vorn
